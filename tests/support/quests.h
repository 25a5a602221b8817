#pragma once

#include "engine/loop/frame_loop.h"
#include "quests/tasks/task_logic.h"
#include "support/messages.h"
#include "support/world.h"

namespace jade::test {

/// The task logics on the test field, with no tasks but those that a test adds. ELDER stands beside the hero, SMITH 30
/// nodes away and MAYOR on OTHER_MAP; the wolves live at (50, 50), the boars at (60, 20) and the herbs at (40, 30).
class QuestTest : public WorldTest {
public:
    using Lines = std::vector<std::string>;

    static constexpr int OTHER_MAP = 1901;
    static constexpr uint32_t ELDER = 901, SMITH = 902, MAYOR = 903, NOBODY = 5;
    static constexpr uint32_t BOAR = 11003, HERB = 13001;

    /// A record of the server.
    struct Record {
        uint64_t id;
        uint8_t state;
        std::array<uint16_t, 3> progress{};
        uint16_t times = 0;
        uint16_t seconds = 0;
    };

    QuestTest();

    /// A main task of any level, in which the elder sends the hero to talk to the smith, unless `cells` say otherwise.
    static void addTask(uint64_t id, std::initializer_list<Row::Entry> cells = {});

    /// Command 1018: an update by default. No time passes.
    void report(const std::vector<Record>& records, uint8_t action = TaskActionInfo::TASKACT_UPDATETASK,
                uint64_t data = 0);
    /// The answer to the query of all tasks, and the refresh that follows.
    void hold(const std::vector<Record>& records);
    /// Logged in at `level` with the world's loads done and the main screen up, holding `records`.
    void enterHolding(const std::vector<Record>& records, int level = 60);
    /// Command 1015.
    void npcSays(uint8_t action, uint64_t npcID, int option, uint64_t taskID, std::string_view text);

    /// What was sent since the last take: "task(action, data, num)", "npc(action, npc, option, task[, text])" and the
    /// generic actions as "25(7)". Steps of a walk are left out.
    Lines takeRequests();
    /// The auto task's current and pending steps: "run 1900 50,50", "kill 11004 x3", "talk 902".
    static Lines steps();
    /// Leaves the bag with so many free slots.
    static void fillBag(int freeSlots);

    static TaskLogic& tasks() { return *TaskLogic::instance; }

    Ref<Messages> messages = make<Messages>();
};

}  // namespace jade::test
