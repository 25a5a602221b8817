/*
 * Sends the hero's task requests and NPC talks to the server and turns the answers into events.
 * The constructor pairs each of the two commands with a parser and an event, so replies reach
 * listeners such as TaskLogic already decoded. Task actions go out through SendTaskAction, while
 * talks are written field by field in TalkToNPC.
 */
#include "quests/tasks/msg_task.h"

#include "core/constants/system_const.h"
#include "core/map/map_const.h"
#include "quests/tasks/task_events.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int INPUT_BYTES = 32;

/// The id by which the server knows an NPC on the hero's line.
uint64_t onCurrentLine(uint64_t npcID) {
    const int line = MapLogic::instance ? MapLogic::instance->line() : 0;
    if (npcID == SystemConst::NPCID_FARAWAY || line < 2 || npcID >= GameMapConst::LINE_NPC_VALUE) return npcID;
    return GameMapConst::LINE_NPC_VALUE + npcID * 10 + line;
}

}  // namespace

MsgTask::MsgTask() {
    raise(Commands::MSG_TASK, TaskEvents::TASK_ACTION, &TaskActionInfo::fromBytes);
    raise(Commands::MSG_DIALOG, TaskEvents::TASK_NPC, &TaskNPCActionInfo::fromBytes);
}

void MsgTask::TalkToNPC(uint64_t npcID, uint8_t action, uint32_t option, uint64_t taskID, std::string_view input) {
    ByteArray& bytes = request(Commands::MSG_DIALOG).writeByte(action).writeUInt(0).writeUInt64(onCurrentLine(npcID));
    send(bytes.writeUInt(option).writeUInt64(taskID).writeString(input, INPUT_BYTES).writeByte(0));
}

void MsgTask::QueryAllTask() {
    SendTaskAction({.id = TaskActionInfo::TASKACT_QUERYALLTASK});
}

void MsgTask::DropTask(uint64_t taskID) {
    SendTaskAction({.id = TaskActionInfo::TASKACT_DROPTASK, .data = taskID, .num = 1});
}

void MsgTask::NotifyTaskFailed(uint64_t taskID) {
    SendTaskAction({.id = TaskActionInfo::TASKACT_TASK_FAILED, .data = taskID, .num = 1});
}

void MsgTask::UpdateTask(uint64_t taskID, uint8_t state) {
    SendTaskAction({.id = TaskActionInfo::TASKACT_TASK_STATE, .data = taskID, .num = state});
}

void MsgTask::RemoteFinish(uint64_t taskID, uint64_t finishNPCID, uint8_t moneyType) {
    // Filled by position, so the order must stay that of TaskActionInfo: id, data, target, num.
    // The NPC id goes out as given, without onCurrentLine.
    SendTaskAction({TaskActionInfo::TASKACT_REMOTE_FINISH, taskID, finishNPCID, moneyType});
}

void MsgTask::DirectFinish(uint64_t taskID, uint64_t finishNPCID, uint8_t moneyType) {
    SendTaskAction({TaskActionInfo::TASKACT_DIRECT_FINISH, taskID, finishNPCID, moneyType});
}

void MsgTask::SendTaskAction(const TaskActionInfo& info) {
    send(info.toBytes(request(Commands::MSG_TASK)));
}

}  // namespace jade
