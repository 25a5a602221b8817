/*
 * Links mail traffic to the rest of the game: arriving mails and the server's answers become
 * events, and requests go out as an action byte followed by a mail id.
 */
#include "social/mail/msg_email.h"

#include "core/game_main.h"
#include "social/mail/email_info.h"

namespace jade {

MsgEmail::MsgEmail() {
    raise(Commands::MSG_EMAILINFO, EmailEvent::EVT_EMAIL_ACCEPT, &EmailInfo::fromBytes);
    handle(Commands::MSG_EMAIL, {this, &MsgEmail::onEmail});
}

void MsgEmail::sendEmailAction(Act act, uint64_t mailID) {
    send(request(Commands::MSG_EMAIL).writeByte(act).writeObjectId(mailID));
}

void MsgEmail::onEmail(ByteArray& data) {
    // The mail id is read only for the three handled actions; a message with another leading byte
    // raises no event.
    switch (data.readByte()) {
        case MAILACT_READ: return GameMain::evtMgr->dispatch(EmailEvent::EVT_EMAIL_READED, data.readObjectId());
        case MAILACT_DELETE: return GameMain::evtMgr->dispatch(EmailEvent::EVT_EMAIL_DELETE, data.readObjectId());
        case MAILACT_AWARD_ACCESS: return GameMain::evtMgr->dispatch(EmailEvent::EVT_EMAIL_AWARD, data.readObjectId());
        default: return;
    }
}

}  // namespace jade
