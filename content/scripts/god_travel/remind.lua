-- God travel's pet is advertised beside the map from the start, and again after each login, since a relogin clears
-- the switch; the quest logic decides when the reminder stands there.

local function wantReminder()
    jade.NotifyLogic.IsShowGodTravelRemindTips = true
end

wantReminder()
jade.GameMain.evtMgr:listenLua("distribute_delay_check_login_ok_completed", function()
    wantReminder()
    local tasks = jade.TaskLogic.instance
    if tasks then tasks:ShowStageActorPanel() end
end)
