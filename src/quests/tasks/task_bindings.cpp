/*
 * Makes the task system reachable from Lua: its records, events, texts and helpers, the requests
 * to the server, and the logic objects that run tasks, NPC talks and pick-ups. Scripts address
 * these entries by name, so renaming or removing one breaks the scripts that use it, and the C++
 * compiler won't notice. What the server decides, such as a task's id, state and completions, is
 * read-only here; scripts ask for a change through MsgTask or TaskLogic.
 */
#include "core/lua/lua_constants.h"
#include "items/model/item_info.h"
#include "quests/npc/npc_logic.h"
#include "quests/pickup/drop_item_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "world/actors/map_item.h"

namespace jade {

LUA_CLASS(TaskInfo) {
    LUA_READONLY(id);
    LUA_READONLY(state);
    LUA_READONLY(times);
    LUA_READONLY(remianTime);
    LUA_MEMBER(quality);
    LUA_MEMBER(tracked);
    LUA_MEMBER(unTracked);
    // Getters over the capped counters, not the raw ones: with 7 stored and an amount of 5 in the
    // row, a script reads 5. They offer no way to set a counter.
    LUA_GETTER(progress1);
    LUA_GETTER(progress2);
    LUA_GETTER(progress3);
    LUA_CONSTANT(STATE_NONE);
    LUA_CONSTANT(STATE_ACCEPT);
    LUA_CONSTANT(STATE_FINISHABLE);
    LUA_CONSTANT(STATE_FINISHED);
    LUA_CONSTANT(STATE_ACCEPTABLE);
    LUA_CONSTANT(OP_ACCEPT);
    LUA_CONSTANT(OP_FINISH);
}

LUA_CLASS(TaskActionInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(data);
    LUA_MEMBER(target);
    LUA_MEMBER(num);
    LUA_READONLY(tasks);
}

LUA_CLASS(TaskNPCActionInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(npc);
    LUA_MEMBER(option);
    LUA_MEMBER(task);
    LUA_MEMBER(text);
}

LUA_CLASS(ChapterInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(finishable);
    LUA_MEMBER(finished);
    LUA_MEMBER(isFinish);
    LUA_MEMBER(param1);
    LUA_MEMBER(param2);
    LUA_MEMBER(param3);
    LUA_MEMBER(param4);
    LUA_MEMBER(param5);
}

LUA_NAMESPACE(TaskEvents) {
    // Chapter replies have no event in this list; scripts can read the stored results from
    // TaskLogic's chapterInfos.
    LUA_CONSTANTS(TASK_ACTION, TASK_NPC, TASK_NPC_DIALOG_OPENWINDOW, TASK_ACCEPT, TASK_FINISHABLE, TASK_COMPLETE,
                  TASK_DATA_CHANGE, TASK_CHAPTER_REFRESH, TASK_GANG_ADD, TASK_QUERY_OVER, TASK_PANEL_CLICK);
}

LUA_NAMESPACE(TaskStrings) {
    LUA_CONSTANTS(DIALOG_NPC_BUTTON_TALK_TASK, DIALOG_NPC_BUTTON_CLICK_TASK, TASK_SPECIAL_2, TASK_SPECIAL_3,
                  TASK_SPECIAL_4, TASK_TITLE_FIRST_STRINGS_0, TASK_TITLE_FIRST_STRINGS_1, TASK_CONTENT_ACCEPT_STRINGS_9,
                  STRING_GATHER_OR_USEING_NOTICE);
}

LUA_NAMESPACE(TaskUtils) {
    LUA_MEMBER(GetTaskData);
    LUA_MEMBER(GetAllTaskDatas);
    LUA_MEMBER(GetLoopRootTask);
    LUA_MEMBER(GetLoopGangTask);
    LUA_MEMBER(GetChapterOpenData);
    LUA_MEMBER(GetChapterShowData);
    LUA_MEMBER(getChapterType);
}

LUA_CLASS(MsgTask) {
    // A bound function loses its C++ default arguments, so they are repeated here for the last
    // four parameters: action, option, taskID and input. Keep them equal to those in the
    // declaration, or scripts and C++ will send different requests for the same short call.
    LUA_MEMBER(TalkToNPC).defaults(TaskNPCActionInfo::DIALOG_ACTIVE, 0, 0, "");
    LUA_MEMBER(QueryAllTask);
    LUA_MEMBER(DropTask);
    LUA_MEMBER(NotifyTaskFailed);
    LUA_MEMBER(UpdateTask);
    LUA_MEMBER(RemoteFinish);
    LUA_MEMBER(DirectFinish);
}

LUA_CLASS(TaskLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(NEWBIE_TASK_ID);
    LUA_CONSTANT(noviceLevel);
    LUA_READONLY(maxMainTaskID);
    LUA_READONLY(myTasks);
    LUA_READONLY(trackTasks);
    LUA_READONLY(acceptableTasks);
    LUA_READONLY(currentMainTask);
    LUA_READONLY(npcState);
    LUA_READONLY(chapterInfos);
    // Writable, unlike the lists above. TaskLogic compares it with the tasks in each update to
    // choose what the auto task goes on with, and 0 means that no task is set.
    LUA_MEMBER(execTaskID);
    LUA_GETTER(isFinishedNewbie);
    LUA_GETTER(IsDelayAutoTask);
    LUA_MEMBER(GetTaskInfo);
    LUA_MEMBER(GetTaskInfoFromAll);
    LUA_MEMBER(GetAvailableTask);
    LUA_MEMBER(IsTaskFinished);
    LUA_MEMBER(IsTaskFinishedSpecial);
    LUA_MEMBER(AcceptTargetTask);
    LUA_MEMBER(FinishTargetTask);
    // Sends a request and leaves the local record alone, so a script that reads the state right
    // after the call still sees the old one.
    LUA_MEMBER(SetTaskFinishable);
    LUA_MEMBER(getAutoTask);
    LUA_MEMBER(AutoFindTaskToDo);
    LUA_MEMBER(StartAutoTask).defaults("");
    LUA_MEMBER(StopAutoTask);
    LUA_MEMBER(AutoTalk);
    LUA_MEMBER(AnswerNPC).defaults("");
    LUA_MEMBER(TalkToRoleNPC);
    // A second script name for setNPCState, which is also bound under its own name below. Both
    // must stay as long as scripts use both.
    type.function("updateNPCStateInViewport", &TaskLogic::setNPCState);
    LUA_MEMBER(GatherByMonsterType);
    LUA_MEMBER(Gather);
    LUA_MEMBER(UseItem);
    LUA_MEMBER(isShowGather);
    LUA_MEMBER(ShowStageActorPanel);
    LUA_MEMBER(RemoveStageActorPanel);
    LUA_MEMBER(UpdateTaskBySimulator);
    LUA_MEMBER(GetGatherTaskDataByMonsterType);
    LUA_MEMBER(GatherItem);
    LUA_MEMBER(UseingItem);
    LUA_MEMBER(checkOpenMainQuick);
    LUA_MEMBER(setNPCState);
    LUA_MEMBER(describeForReport);
    LUA_MEMBER(markOf);
    LUA_MEMBER(selectTrackerSort);
    LUA_MEMBER(suggestOtherTasks);
    LUA_MEMBER(trackedState);
    LUA_MEMBER(updateTracker);
    LUA_MEMBER(yieldToPlayer);
}

LUA_CLASS(AutoTask) {
    LUA_MEMBER(isNeedABoss);
    LUA_GETTER(isProcessing);
    // The task that the auto task itself is running. It is a separate value from TaskLogic's
    // execTaskID, and scripts can't set it here.
    LUA_GETTER(execTaskID);
    LUA_GETTER(currentStepNPCID);
    LUA_MEMBER(CheckIsNeedAutoTask);
}

LUA_CLASS(NPCLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(CurrentNPCID);
    LUA_MEMBER(TextInfo);
    LUA_MEMBER(ActionInfo);
    LUA_MEMBER(AutoTalk);
    LUA_MEMBER(TalkTo);
    LUA_MEMBER(Answer).defaults("");
    LUA_MEMBER(AnswerNPC).defaults("");
    LUA_MEMBER(AutoTalkToCurrentNPC);
    LUA_MEMBER(greet);
}

LUA_NAMESPACE(DropItemLogic) {
    LUA_MEMBER(PickUpAllMapItem);
    LUA_MEMBER(checkItemCanPick);
    LUA_MEMBER(PickUpMapItem);
    LUA_MEMBER(pickUpNow);
}

}  // namespace jade
