/*
 * Sends wing requests and hands the replies to WingLogic, using one set of action numbers for both
 * directions.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

/// Command 1119: every reply goes to the wing logic by its action byte.
class WingCommand final : public MsgBase {
public:
    // These values travel in the message, so they have to stay equal to the server's.
    static constexpr int QUERY_WING_INFO = 1;
    static constexpr int UPDATE_WING_WISH = 2;
    static constexpr int QUERY_WING_SKIN = 3;
    static constexpr int WING_PELLET = 4;
    static constexpr int QUERY_WING_SKILL = 5;
    static constexpr int WING_UP_LEVEL = 11;
    static constexpr int WING_UNREAL = 12;
    static constexpr int WING_SKIN_UPSTAR = 13;
    static constexpr int WING_SUCCINCT = 14;
    static constexpr int WING_SKILL_LEARN = 15;
    static constexpr int WING_SUCCINCT_CONFIRM = 16;
    static constexpr int WING_SHOW_HIDE = 17;
    static constexpr int WING_MULTI = 18;

    WingCommand();

    // What the two values mean depends on the action; unused ones go as zero.
    static void sendWingAction(int action, int32_t target, int32_t params1);

private:
    void onWing(ByteArray& data);
};

}  // namespace jade
