-- The rank of gods' battlefield source leads to the battlefield's tab of the boss hall.

jade.GameMain.evtMgr:listenLua("battlefield_enter", function()
    jade.GameMain.evtMgr:dispatch("lua_open_dialog", jade.GameFunID.CHALLENGE_BOSS_BATTLE_FIELD, nil, false)
end)
