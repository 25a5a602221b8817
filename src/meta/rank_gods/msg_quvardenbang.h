#pragma once

#include "net/msg_base.h"

namespace jade {

struct ActionInfo;

/// The rank of gods (command 1130), and its daily part, which travels as generic action 3084.
class MsgQuvardenbang final : public MsgBase {
public:
    enum Act : uint8_t {
        QUERY = 1,
        UP_LEV,
        GET_TARGET_AWARD,
        SKILL_UP,
        EXP_ADD,
        QUERY_TARGET_INFOS,
        TARGET_UPDATE,
    };
    /// Sub-actions of action 3084.
    enum Daily : int { QUERYYESEXP = 1, QUERYTODAYPROGRESS, BACKEXP, QUERYBOX, AWARDBOX };

    MsgQuvardenbang();

    static void Query() { sendQuvardenbangAction(QUERY, 0); }
    static void Uplevel() { sendQuvardenbangAction(UP_LEV, 0); }
    static void sendQuvardenbangAction(uint8_t act, int32_t target);
    static void QueryDailyBox();
    /// `index` is the box number, 1 to 4.
    static void AwardDailyBox(int index);
    static void QueryTodayProgress();

    void onQuvardenbangDailyAction(const ActionInfo& action);

private:
    void onQuvardenbangAction(ByteArray& data);
};

}  // namespace jade
