/*
 * Exposes the mailbox, the fields of a mail and the mail message to Lua. Scripts may call the
 * requests and list queries but get a mail's fields read-only, so changing a mail still takes a
 * request and the server's reply.
 */
#include "core/lua/lua_binder.h"
#include "social/mail/email_info.h"
#include "social/mail/email_logic.h"
#include "social/mail/msg_email.h"

namespace jade {

LUA_CLASS(EmailLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(QueryEmail);
    LUA_MEMBER(ReadEmail);
    LUA_MEMBER(DeleteEmail);
    LUA_MEMBER(AwardEmailPrize);
    LUA_MEMBER(awardEmailPrizeandCheck);
    LUA_MEMBER(EmailInfos);
    LUA_MEMBER(EmailInfosUnReaded);
    LUA_MEMBER(EmailInfosReaded);
    LUA_MEMBER(EmailInfosUnget);
    LUA_MEMBER(hasRoomFor);
    LUA_MEMBER(sortEmail);
}

LUA_CLASS(EmailInfo) {
    LUA_READONLY(id);
    LUA_READONLY(sendID);
    LUA_READONLY(sendName);
    LUA_READONLY(acceptID);
    LUA_READONLY(readed);
    LUA_READONLY(sendTime);
    LUA_READONLY(deleteTime);
    LUA_READONLY(isHaveAttach);
    LUA_READONLY(needEMoney);
    LUA_READONLY(resources);
    LUA_READONLY(title);
    LUA_READONLY(flag);
    LUA_READONLY(content);
}

LUA_CLASS(MsgEmail) {
    LUA_CONSTANT(MAILACT_QUERY);
    LUA_CONSTANT(MAILACT_READ);
    LUA_CONSTANT(MAILACT_DELETE);
    LUA_CONSTANT(MAILACT_AWARD_ACCESS);
    // The default fills in the mail id, so a script can send MAILACT_QUERY with the action alone,
    // as QueryEmail does.
    LUA_MEMBER(sendEmailAction).defaults(0);
}

}  // namespace jade
