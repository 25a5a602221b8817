-- panel funid=5010000 layout=VersionNoticePanel
-- The notices of this version, opened from the login screen.

local VERSION_NOTICE_PANEL = 5010000

luaui5010000 = {}

function luaui5010000.luaInit()
    jade.UIMgr.GetPanel(VERSION_NOTICE_PANEL).coversModels = true
end

function luaui5010000.luaUIReady()
    local panel = jade.UIMgr.GetPanel(VERSION_NOTICE_PANEL)
    local root = panel.displayObject
    for _, name in ipairs{"btnClose", "btnConfirm"} do
        root:at(name):get("Button"):onClick(function() panel:CloseAndDispose() end)
    end

    local list = root:at("scroll/notices")
    for _, notice in ipairs(jade.VersionNoticeUtils.GetVersionNoticeDatas() or {}) do
        local cell = list:child(0):clone(list)
        cell:at("section/Label"):get("Label").text = notice.title or ""
        cell:at("txtBody"):get("Label").text = notice.content or ""
        cell:setActive(true)
    end
end
