#pragma once

#include "net/msg_base.h"

namespace jade {

/// The quiz (command 1062). Requests carry an act and four 64-bit values; replies an act and four 32-bit ones, all of
/// which go to the quiz logic.
class MsgAnswer final : public MsgBase {
public:
    static constexpr int16_t MSG_ANSWER_INFO = 1, MSG_ANSWER_QUEST = 2, MSG_ANSWER_ANSWER = 3, MSG_ANSWER_USE = 4,
                             MSG_ANSWER_ENTER = 5, MSG_ANSWER_STATE = 6, MSG_ANSWER_EXIT = 7, MSG_ANSWER_RANK = 8,
                             MSG_ANSWER_MYINFO = 9;

    MsgAnswer();

    static void sendQueryInfo() { sendMessage(MSG_ANSWER_INFO); }
    static void sendQueryQuest() { sendMessage(MSG_ANSWER_QUEST); }
    static void sendQueryAnswer(int32_t choice, int32_t question) { sendMessage(MSG_ANSWER_ANSWER, choice, question); }
    static void sendQueryEnter() { sendMessage(MSG_ANSWER_ENTER); }
    static void sendQueryExit() { sendMessage(MSG_ANSWER_EXIT); }
    static void sendQueryRank() { sendMessage(MSG_ANSWER_RANK); }
    static void sendQueryMyinfo() { sendMessage(MSG_ANSWER_MYINFO); }
    static void sendMessage(int16_t act, int64_t data1 = 0, int64_t data2 = 0, int64_t data3 = 0, int64_t data4 = 0);

private:
    void onAnswer(ByteArray& data);
};

}  // namespace jade
