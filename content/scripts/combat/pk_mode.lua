-- The server's word on the hero's PK mode: at a login, on a map that forces one, and in answer to a change.

local ACTION_CHANGE_PKMODE = 29

ActionHandlers = ActionHandlers or {}
ActionHandlers[ACTION_CHANGE_PKMODE] = function(action)
    local hero = jade.GameMain.playerInfo
    -- The first word is no change, and so is not announced.
    if hero.pkMode == 0 then hero.pkMode = action.param1 end
    jade.GameMain.evtMgr:dispatch("player_pkmode_change", action.param1)
    jade.BattleLogic.instance:RefreshTargetEnemy()
end

-- A player's name takes its colour from two statuses.

local Status = jade.StatusCellInfo
local WHITE, YELLOW, RED = 0, 1, 100

local function colorOf(id)
    if jade.StatusLogic.hasStatus(id, Status.STATUS_PK_RED) then return RED end
    return jade.StatusLogic.hasStatus(id, Status.STATUS_YELLOWNAME) and YELLOW or WHITE
end

jade.GameMain.evtMgr:listenLua("status_changed", function(id, changed)
    for _, status in ipairs(changed) do
        if status == Status.STATUS_PK_RED or status == Status.STATUS_YELLOWNAME then
            local player = jade.MapLogic.instance:getActor(id)
            if player then player:SetRoleNameColor(colorOf(id)) end
        end
    end
end)
