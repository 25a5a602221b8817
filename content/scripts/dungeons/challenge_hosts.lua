-- The dialogs of the solo challenges. Each feature registers its page as a panel under its own function id; the
-- dialog of its family shows that page, and closes it with itself. An id with a remainder of 100 names a variant:
-- 220201 shows the page 220200 with the data 1.

ChallengeHosts = {}

local function pageOf(funID)
    local variant = funID % 100
    if variant == 0 then return funID, nil end
    return funID - variant, variant
end

function ChallengeHosts.host(family, title)
    local dialog, shown
    local hooks = {}

    local function showPage()
        local page, variant = pageOf(dialog.funID)
        if shown and shown ~= page then jade.GameMain.evtMgr:dispatch("lua_close_panel", shown) end
        shown = page
        local data = dialog.data
        if data == nil then data = variant end
        jade.GameMain.evtMgr:dispatch("lua_open_panel", page, dialog.displayObject:at("page"), dialog, data)
    end

    function hooks.luaInit()
        dialog = jade.UIMgr.GetDialogLua(family)
        dialog.dialogType = jade.DIALOG_TYPE.FULL_SCREEN
    end

    function hooks.luaUIReady()
        dialog:useHeader(dialog.displayObject:at("header")):SetBtnQuestionActive(false)
        dialog.displayObject:at("header/txtTitle"):get("Label").text = title
    end

    hooks.luaOpened = showPage
    hooks.luaReopen = showPage

    function hooks.luaClose()
        if shown then jade.GameMain.evtMgr:dispatch("lua_close_panel", shown) end
        shown = nil
    end

    return hooks
end

-- The hall's red points follow the notices of its features.
local function refreshHall()
    local hall = jade.UIMgr.GetDialogLua(jade.GameFunID.DUPLICATE_BASE)
    if jade.isAlive(hall) and hall.isOpened then hall:updateNotify() end
end
jade.GameMain.evtMgr:listenLua("clg_hall_red_point_event", refreshHall)
jade.GameMain.evtMgr:listenLua("duplicate_count_changed", refreshHall)
