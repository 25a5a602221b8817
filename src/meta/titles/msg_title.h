/*
 * Declares the title message: static senders for the requests and one handler for the replies.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

/// Command 1029: the hero's titles. Every reply goes to ProfileTitleLogic::OnTitleAction.
class MsgTitle final : public MsgBase {
public:
    // The same codes name the action in requests and in replies. ProfileTitleLogic acts on replies
    // with codes 1, 2, 3, 5 and 6 and ignores 4.
    static constexpr uint8_t TITLEACT_QUERY = 1;
    static constexpr uint8_t TITLEACT_AWARD = 2;
    static constexpr uint8_t TITLEACT_RELEASE = 3;
    static constexpr uint8_t TITLEACT_QUERYOTHER = 4;
    static constexpr uint8_t TITLEACT_EQUIP = 5;
    static constexpr uint8_t TITLEACT_UNEQUIP = 6;

    MsgTitle();

    static void sendAction(uint8_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4);
    static void QueryTitleInfo();
    static void QueryTitleEquip(int32_t titleID);
    static void QueryTitleUnequip(int32_t titleID);

private:
    void onTitle(ByteArray& data);
};

}  // namespace jade
