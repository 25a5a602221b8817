#pragma once

#include <array>

#include "net/msg_base.h"

namespace jade {

/// The step dungeons' one command. A request and a reply share a layout: an action, six signed 64-bit values and a
/// text; each reply is read whole before its action is looked at.
class MsgDuplicate final : public MsgBase {
public:
    static constexpr int32_t MSG_DUPLICATE_ACT_REQENTER = 1;
    static constexpr int32_t MSG_DUPLICATE_ACT_STARTSTEP = 2;
    static constexpr int32_t MSG_DUPLICATE_ACT_REQLEAVE = 3;
    static constexpr int32_t MSG_DUPLICATE_ACT_STEPINFO = 4;
    static constexpr int32_t MSG_DUPLICATE_ACT_STEPFINISH = 5;
    static constexpr int32_t MSG_DUPLICATE_ACT_REQDRAW = 6;
    static constexpr int32_t MSG_DUPLICATE_ACT_QUERY = 7;
    static constexpr int32_t MSG_DUPLICATE_ACT_QUERYTIME = 8;
    static constexpr int32_t MSG_DUPLICATE_ACT_FAIL = 9;
    static constexpr int32_t MSG_DUPLICATE_ACT_SWEEP = 10;
    static constexpr int32_t MSG_DUPLICATE_ACT_SWEEP_FINISH = 11;
    static constexpr int32_t MSG_DUPLICATE_ACT_TOTALAWARD = 12;

    using Values = std::array<int64_t, 6>;

    MsgDuplicate();

    static void ToEnter(int duplicateID, int difficulty, int relationID);
    static void ToNextStep();
    static void ToExit();
    static void ToDraw(int index);
    static void ToQueryDuplicate(int duplicateID);
    static void ToQueryDuplicateTopTime(int duplicateID, int difficulty);
    static void ToQuickFight(int duplicateID, int difficulty, int times);

    static void sendAction(int32_t action, const Values& values = {}, std::string_view text = {});

private:
    void onDuplicate(ByteArray& data);
};

}  // namespace jade
