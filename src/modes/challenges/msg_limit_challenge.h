#pragma once

#include "net/msg_base.h"

namespace jade {

/// The limit challenge's command. A request is an act byte and four signed 64-bit values; a reply is an act byte, three
/// signed 64-bit values whose low 32 bits count, and a text to the end.
class MsgLimitChallenge final : public MsgBase {
public:
    static constexpr int QUERY_PASS = 1;
    static constexpr int QUERY_KILL = 2;
    static constexpr int QUERY_SELF = 3;
    static constexpr int QUERY_CHALLENGE = 4;
    static constexpr int QUERY_SWEEP = 5;
    static constexpr int QUERY_EXIT = 6;
    static constexpr int QUERY_RESULT = 7;

    MsgLimitChallenge();

    static void queryLimitChallenge(int act, int32_t data1, int32_t data2);
    static void sendMessage(int act, int64_t data1, int64_t data2, int64_t data3, int64_t data4);

private:
    void onLimitChallenge(ByteArray& data);
};

}  // namespace jade
