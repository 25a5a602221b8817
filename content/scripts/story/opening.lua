-- The cues of the opening that no task gives, and the record of the camera scenes that have played.

local events = jade.GameMain.evtMgr

local FIRST_MAP = 1001
local BRIDGE_TASK, SETS_OUT_FOR_THE_BRIDGE, BRIDGE_IS_BROKEN = 4004, 4004001, 1000010
local GAP_FIRST_COLUMN, GAP_LAST_COLUMN = 217, 220

SlotOwners = SlotOwners or {}
SlotOwners[jade.ClientControlAction.TYPE_COMPLETE_SCENE_ANIM_TASDKIDS] = function(text)
    jade.SituationLogic.instance:OnSceneAnimCompleteData(text)
end

events:listenLua("chapter_task_completed", function(chapter)
    if chapter == 1 and jade.MapLogic.instance.pMapID == FIRST_MAP then
        jade.SituationLogic.instance:StartSituation(jade.SituationsConst.SITUAITON_FIRST_ENTERMAP)
    end
end)

-- The hero blinks across the end of the bridge while its task is under way. A game started again on the way there
-- does not play the task's first situation again, so the watch also begins with a login on that task. It watches
-- nobody else: a listener on every step of every hero costs the long sessions their memory.
local function isBridgeUnderWay()
    local task = jade.TaskLogic.instance:GetTaskInfo(BRIDGE_TASK)
    return task ~= nil and task.state == jade.TaskInfo.STATE_ACCEPT
end

local function watchBridge()
    if not isBridgeUnderWay() then
        events:cancelLua("player_moving", watchBridge)
        return
    end
    local column = jade.GameMain.player.nodeX
    local isAtTheGap = column >= GAP_FIRST_COLUMN and column <= GAP_LAST_COLUMN
    if jade.MapLogic.instance.pMapID ~= FIRST_MAP or not isAtTheGap then return end
    events:cancelLua("player_moving", watchBridge)
    jade.TaskLogic.instance:StopAutoTask()
    jade.MapLogic.instance:StopAutoRun()
    jade.SpecialExpressionLogic.instance:guideUseTeleport()
    jade.SituationLogic.instance:StartSituation(BRIDGE_IS_BROKEN)
end

local function startWatchingBridge()
    events:cancelLua("player_moving", watchBridge)
    events:listenLua("player_moving", watchBridge)
end

events:listenLua("situations_end", function(id)
    if id == SETS_OUT_FOR_THE_BRIDGE then startWatchingBridge() end
end)
events:listenLua("distribute_delay_check_login_ok_completed", function()
    if isBridgeUnderWay() then startWatchingBridge() else events:cancelLua("player_moving", watchBridge) end
end)
