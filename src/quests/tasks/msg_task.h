#pragma once

#include "net/msg_base.h"
#include "quests/tasks/task_info.h"

namespace jade {

/// The task actions (1018) and the talks with NPCs (1015). Replies are raised as the events of TaskEvents.
class MsgTask final : public MsgBase {
public:
    MsgTask();

    /// `npcID` may be the NPC's table id on any line.
    static void TalkToNPC(uint64_t npcID, uint8_t action = TaskNPCActionInfo::DIALOG_ACTIVE, uint32_t option = 0,
                          uint64_t taskID = 0, std::string_view input = {});

    static void QueryAllTask();
    static void DropTask(uint64_t taskID);
    static void NotifyTaskFailed(uint64_t taskID);
    static void UpdateTask(uint64_t taskID, uint8_t state);
    static void RemoteFinish(uint64_t taskID, uint64_t finishNPCID, uint8_t moneyType);
    static void DirectFinish(uint64_t taskID, uint64_t finishNPCID, uint8_t moneyType);
    static void SendTaskAction(const TaskActionInfo& info);
};

}  // namespace jade
