/*
 * Exposes the message hub, two of its floats, the chat message class and the talk record to Lua.
 * Scripts show or send texts through MessageLogic and pick a destination with the channel
 * constants of MsgMessage. The member names are what scripts call, so renaming one breaks them.
 */
#include "core/lua/lua_binder.h"
#include "social/messages/message_floats.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "social/messages/msg_message.h"

namespace jade {

LUA_CLASS(MessageLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(NO_FILTER_FLAG);
    LUA_CONSTANT(NOT_CHECKLENGTH_FLAG);
    LUA_READONLY(messageUserInfo);
    LUA_READONLY(messageError);
    LUA_MEMBER(ShowErrorMessage);
    LUA_MEMBER(ShowUserInfoMessage);
    LUA_MEMBER(ShowGainMessage);
    LUA_MEMBER(ShowSystemMessage);
    // A bound function does not carry its C++ default arguments, so they are given again here.
    LUA_MEMBER(ShowUserSpecialMessage).defaults(false);
    LUA_MEMBER(ShowFlowerMessage);
    LUA_MEMBER(FilterWord);
    // The two zeros stand for the trailing color and sendFlag.
    LUA_MEMBER(SendMessage).defaults(0, 0);
}

LUA_CLASS(MessageUserInfo) {
    LUA_MEMBER(ShowMessage);
}

LUA_CLASS(MessageError) {
    LUA_MEMBER(ShowMessage);
}

LUA_CLASS(MsgMessage) {
    LUA_CONSTANT(CHL_GLOBAL);
    LUA_CONSTANT(CHL_COUNTRY);
    LUA_CONSTANT(CHL_ROOM);
    LUA_CONSTANT(CHL_TEAM);
    LUA_CONSTANT(CHL_PRIVATE);
    LUA_CONSTANT(CHL_GANG);
    LUA_CONSTANT(CHL_SYSTEMTIPS);
    LUA_CONSTANT(CHL_SYSTEMBROADCAST);
    LUA_CONSTANT(CHL_USERINFO);
    LUA_CONSTANT(CHL_USERSYSTEMTIPS);
    LUA_CONSTANT(CHL_CROSSERVER);
    LUA_MEMBER(TalkToLite).defaults("");
}

LUA_CLASS(TalkRecord) {
    // Of the classes bound here, only this one can be constructed by scripts.
    type.constructor<>();
    LUA_MEMBER(color);
    LUA_MEMBER(channel);
    LUA_MEMBER(style);
    LUA_MEMBER(time);
    LUA_MEMBER(sender);
    LUA_MEMBER(vip);
    LUA_MEMBER(senderBrennicDY);
    LUA_MEMBER(sendFlag);
    LUA_MEMBER(senderName);
    LUA_MEMBER(profession);
    LUA_MEMBER(receiverName);
    LUA_MEMBER(text);
}

LUA_NAMESPACE(MessageUtils) {
    LUA_MEMBER(FormatString).defaults(0);
    LUA_MEMBER(MessageAnalyse).defaults(0);
}

}  // namespace jade
