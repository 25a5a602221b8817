/*
 * Declares the mail events and the message class that raises them, so that listeners depend on the
 * events and not on the byte layout.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

class EmailInfo;

namespace EmailEvent {
inline constexpr Event<Ref<EmailInfo>> EVT_EMAIL_ACCEPT{"evt_email_accept"};
/// These carry the mail's id.
inline constexpr Event<uint64_t> EVT_EMAIL_READED{"evt_email_readed"};
inline constexpr Event<uint64_t> EVT_EMAIL_DELETE{"evt_email_delete"};
inline constexpr Event<uint64_t> EVT_EMAIL_AWARD{"evt_email_award"};
}  // namespace EmailEvent

class MsgEmail final : public MsgBase {
public:
    // Counting from 1 gives read 2, delete 3 and award 4; these numbers travel as bytes, so their
    // order must stay.
    enum Act : uint8_t { MAILACT_QUERY = 1, MAILACT_READ, MAILACT_DELETE, MAILACT_AWARD_ACCESS };

    MsgEmail();

    static void sendEmailAction(Act act, uint64_t mailID = 0);

private:
    void onEmail(ByteArray& data);
};

}  // namespace jade
