-- dialog funid=6930000 layout=EquipUpgradeDialog
-- The upgrade window: a tab for each kind of quality upgrade that is open, and one for the equipment level. Each tab
-- shows the worn picker and its page under the dialog.

local UPGRADE, PICKER, QUALITY, LEVEL = 6930000, 250800, 6930100, 6930500
local WEAPON = 12
local TABS = {
    {name = "tabGilding", funID = 6930100, forgeType = 5},
    {name = "tabRefining", funID = 6930200, forgeType = 8},
    {name = "tabDemon", funID = 6930300, forgeType = 9},
    {name = "tabGod", funID = 6930400, forgeType = 10},
    {name = "tabLevel", funID = 6930500, forgeType = 7},
}

local dialog
-- Where the layout's column puts the tabs, top to bottom: the open ones take these in turn, so that a kind that has
-- not opened yet leaves no hole in the column.
local places
luaui6930000 = {}

local function widget(name, class)
    return dialog.displayObject:findDescendant(name):get(class)
end

local function openPanel(funID, param)
    jade.GameMain.evtMgr:dispatch("lua_open_panel", funID, dialog.displayObject:at("page"), dialog, param)
end

local function showTab(tab)
    dialog.funID = tab.funID
    openPanel(PICKER, tab.forgeType)
    local panelID = tab.funID == LEVEL and LEVEL or QUALITY
    local param = panelID == LEVEL and WEAPON or (tab.funID .. "|" .. WEAPON)
    local panel = jade.UIMgr.GetPanel(panelID)
    if panelID == QUALITY and panel and panel.isOpened then
        -- An open page takes the new kind without opening again.
        panel.data = param
        panel:UpdatePanel()
    else
        openPanel(panelID, param)
    end
end

function luaui6930000.luaInit()
    dialog = jade.UIMgr.GetDialogLua(UPGRADE)
    dialog.dialogType = jade.DIALOG_TYPE.FULL_SCREEN
end

function luaui6930000.luaUIReady()
    dialog:useHeader(dialog.displayObject:at("header")):SetBtnQuestionActive(false)
    -- The forge's backdrop, from the forge's pictures.
    local backdrop = widget("bg", "TextureWidget")
    jade.TextureMgr.showTexture(backdrop, "equip/" .. backdrop.textureName)
    places = {}
    for i, tab in ipairs(TABS) do
        places[i] = dialog.displayObject:findDescendant(tab.name).localPosition
        widget(tab.name, "Toggle"):onChange(function(toggle)
            if toggle.value then showTab(tab) end
        end)
    end
end

-- Shows the open tabs in the column, and gives the one to choose: the kind last shown, else the first.
local function layTabs()
    local chosen, shown = nil, 0
    for _, tab in ipairs(TABS) do
        local open = jade.DistributeLogic.IsOpen(tab.funID)
        local node = dialog.displayObject:findDescendant(tab.name)
        node:setActive(open)
        if open then
            shown = shown + 1
            node.localPosition = places[shown]
        end
        if open and (not chosen or tab.funID == dialog.funID) then chosen = tab end
    end
    return chosen
end

-- The hero fights on behind the window: 魔炼 and 神炼 take their places at the levels he reaches there. This script
-- runs again for each new window, and the listener of the window before, which may be gone, goes with it; a window
-- closed while it loaded is gone too, and must not be asked.
local events = jade.GameMain.evtMgr
if UpgradeDialogTabs then events:cancelLua("distribute_change_open_all", UpgradeDialogTabs) end
function UpgradeDialogTabs()
    if jade.isAlive(dialog) and dialog.isOpened then layTabs() end
end
events:listenLua("distribute_change_open_all", UpgradeDialogTabs)

function luaui6930000.luaOpened()
    local chosen = layTabs()
    if not chosen then return end
    local toggle = widget(chosen.name, "Toggle")
    if toggle.value then showTab(chosen) else toggle.value = true end
end

luaui6930000.luaReopen = luaui6930000.luaOpened

function luaui6930000.luaClose()
    for _, funID in ipairs({QUALITY, LEVEL, PICKER}) do jade.GameMain.evtMgr:dispatch("lua_close_panel", funID) end
end
