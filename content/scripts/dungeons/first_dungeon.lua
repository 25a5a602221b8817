-- The first dungeon's task: a tap on its line opens the daily dungeons, whose first card leads to the guardian of
-- the isle, as a run on foot cannot reach a dungeon's map. Once he has fallen the line hands the task in as any other.

local FIRST_DUNGEON_TASK = 4210

function taskLogic_OnMainQuickTaskLineClick(taskID)
    if taskID ~= FIRST_DUNGEON_TASK then return false end
    local task = jade.TaskLogic.instance:GetTaskInfo(taskID)
    if not task or task.state ~= jade.TaskInfo.STATE_ACCEPT then return false end
    jade.GameMain.evtMgr:dispatch("lua_open_dialog", jade.GameFunID.DUPLICATE_SELF_DAILY, nil, false)
    return true
end
