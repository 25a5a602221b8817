#pragma once

#include <set>

#include "core/logic/logic_base.h"
#include "quests/tasks/task_info.h"

namespace jade {

/// The hero's talk with an NPC of this map: the way there, the requests, and what `NPCDialog` shows. To reach an NPC
/// on any map, use `TaskLogic::AutoTalk`.
class NPCLogic final : public LogicBase {
public:
    /// The hero talks from this many nodes away.
    static constexpr int TALK_RANGE = 5;

    static inline Handle<NPCLogic> instance;

    /// The NPC who spoke last, what it said, and the choice that it offered.
    uint64_t CurrentNPCID = 0;
    std::string TextInfo;
    TaskNPCActionInfo ActionInfo;
    /// The player has answered in the window, so the main tasks of that NPC follow by themselves.
    bool AutoTalk = false;

    /// Walks up to the NPC, and asks the server what it has to say.
    void TalkTo(uint64_t npcID);
    /// Walks up to the NPC, then `AnswerNPC`.
    void Answer(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand = {});
    /// An option that equals the task's id stands for whatever is due: the window offers to accept the task or to hand
    /// it in, without asking the server.
    void AnswerNPC(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand = {});
    /// Runs the main task that the current NPC takes back or gives; false when there is none, or no `AutoTalk`.
    bool AutoTalkToCurrentNPC();

    /// Plays the NPC's greeting, once a login.
    void greet(uint64_t npcID);

private:
    void init() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void closeDialog();

    void onNPCAction(const TaskNPCActionInfo& action);
    void onText(uint64_t npcID, const std::string& text);
    void onLink(const TaskNPCActionInfo& link);
    bool offerTask(uint64_t npcID, uint64_t taskID);

    std::set<uint64_t> npcPlaySoundList_;
};

}  // namespace jade
