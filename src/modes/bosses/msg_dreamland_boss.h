#pragma once

#include "net/msg_base.h"

namespace jade {

/// The dreamland's command: an action, two signed 64-bit values and a text, both ways. Replies go to
/// `ChallengeDreamlandLogic`.
class MsgDreamlandBoss final : public MsgBase {
public:
    static constexpr int QUERY_BOSS = 1, QUERY_TIME = 2, ENTER_MAP = 3, LEAVE_MAP = 4, USERBEKILLED = 5, FIRST_KILL = 6;

    MsgDreamlandBoss();

    static void ToQueryAllBossDeadTime(int64_t mapID) { sendAchieveAction(QUERY_BOSS, mapID, 0); }
    static void ToQueryTimeleft() { sendAchieveAction(QUERY_TIME, 0, 0); }
    /// The spot travels as x * 10000 + y.
    static void ToEnter(int64_t mapID, int64_t x, int64_t y);
    static void ToExit() { sendAchieveAction(LEAVE_MAP, 0, 0); }
    static void ToQueryFirstBossKill(int64_t mapID) { sendAchieveAction(FIRST_KILL, mapID, 0); }

private:
    static void sendAchieveAction(int action, int64_t value1, int64_t value2, std::string_view text = {});
    void onDreamland(ByteArray& data);
};

}  // namespace jade
