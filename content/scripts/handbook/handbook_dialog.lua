-- dialog funid=9000000 layout=HandbookDialog
-- The player's handbook: a full-screen dialog with two tab pages, and the model for dialogs that only a script defines.

local HANDBOOK, LEGEND = 9000000, 9010000
local PAGES = {tabBasics = 9000100, tabGrowth = 9000200}

local dialog
luaui9000000 = {}

local function widget(name, class)
    return dialog.displayObject:findDescendant(name):get(class)
end

-- The pages are in different tab groups, so each closes the other.
local function showPage(funID)
    dialog.funID = funID
    jade.GameMain.evtMgr:dispatch("lua_open_panel", funID, dialog.displayObject:at("page"), dialog, nil)
end

function luaui9000000.luaInit()
    dialog = jade.UIMgr.GetDialogLua(HANDBOOK)
    dialog.dialogType = jade.DIALOG_TYPE.FULL_SCREEN
end

function luaui9000000.luaUIReady()
    dialog:useHeader(dialog.displayObject:at("header")):SetBtnQuestionActive(false)
    for tab, funID in pairs(PAGES) do
        widget(tab, "Toggle"):onChange(function(toggle)
            if toggle.value then showPage(funID) end
        end)
    end
    widget("btnLegend", "Button"):onClick(function()
        jade.GameMain.evtMgr:dispatch("lua_open_dialog", LEGEND, nil, false)
    end)
end

function luaui9000000.luaOpened()
    local tab = dialog.funID == PAGES.tabGrowth and "tabGrowth" or "tabBasics"
    widget(tab, "Toggle"):setValueSilently(true)
    showPage(PAGES[tab])
end

luaui9000000.luaReopen = luaui9000000.luaOpened

function luaui9000000.luaClose()
    for _, funID in pairs(PAGES) do jade.GameMain.evtMgr:dispatch("lua_close_panel", funID) end
end

-- For the pages' scripts: the hooks of a page that lists these topics.
function luaui9000000.page(funID, topics)
    return {
        luaUIReady = function()
            local list = jade.UIMgr.GetPanel(funID).displayObject:at("topics")
            for i, topic in ipairs(topics) do
                local cell = list:at("topic" .. i)
                cell:at("section/Label"):get("Label").text = topic[1]
                cell:at("txtBody"):get("Label").text = topic[2]
            end
        end,
    }
end
