-- Hands the followed wild bosses, which the server keeps in a client-control slot, to the boss hub.

local Slot = jade.ClientControlAction

SlotOwners = SlotOwners or {}
SlotOwners[Slot.TYPE_BOSS_NOTICE] = function(text) jade.ChallengeBossLogic.Instance:initIsNeedNotices(text) end

-- The wild kills that the scripts count follow the kills left that the server reports.
jade.GameMain.evtMgr:listenLua("challengeboss_wild_atk_num", function(left)
    local hub = jade.ChallengeBossLogic.Instance
    if hub then hub.luaAddWildBossAtkTimes = left end
end)
