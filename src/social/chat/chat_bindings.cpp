/*
 * Registers the chat's classes, functions and constants with Lua, so that scripts can read the
 * message store, send text and drive the window and the voice clips. Maps from C++ are converted
 * to tables on the way. The names given here are the ones that scripts use, so renaming a member
 * breaks the scripts that call it.
 */
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_dialog.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "social/chat/voice/voice_record_state_panel.h"

namespace jade {
namespace {

// Copies a map into a new table whose keys are text: channel 0 would become "0".
// `ChatLogic::takeChannelLists` parses such keys back into numbers.
template <class Map>
Ref<Row> asTable(const Map& map) {
    const auto table = make<Row>();
    for (const auto& [key, value] : map) table->set(toText(key), toValue(value));
    return table;
}

}  // namespace

LUA_CLASS(ChatLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(allMessageDatas);
    LUA_READONLY(history);
    // Each read builds a new table, so an entry that a script sets in it does not reach the
    // logic's own map. Changed lists come back through the table that the script's channel check
    // returns.
    type.property("channelMessageDatas", [](ChatLogic& logic) { return asTable(logic.channelMessageDatas); });
    // Gives a script a new, empty list of the native type, which it can fill and hand back.
    type.function("luaList", [](ChatLogic&) { return ChatMessages(); });
    LUA_MEMBER(chatDialog);
    // The default stands for the last parameter: a script that leaves it out sends typed text,
    // which is subject to the length check.
    LUA_MEMBER(SendMessage).defaults(false);
    LUA_MEMBER(confirmSendText);
    LUA_MEMBER(InsertChatTag).defaults("");
    LUA_MEMBER(directInsertStr);
    LUA_MEMBER(ClearInputTagInfo);
    LUA_MEMBER(StartRecord).defaults("");
    LUA_MEMBER(StopRecord);
    LUA_MEMBER(SendRecord);
    LUA_MEMBER(StartPlayVoice);
    LUA_MEMBER(StopAutoPlayVoice);
    LUA_MEMBER(IsWifiOfNetwork);
    LUA_MEMBER(isAutoPlayBy);
    LUA_MEMBER(AutoPlayVoice);
    LUA_MEMBER(OnMessage);
    LUA_MEMBER(checkVoiceMessage);
    // The native function changes its argument in place. This wrapper trims its own parameter and
    // returns it, so a script must go on with the returned list.
    type.function("CheckAndRemoveOverstepMessage", [](ChatMessages list) {
        ChatLogic::CheckAndRemoveOverstepMessage(list);
        return list;
    });
}

LUA_CLASS(ChatMessageData) {
    LUA_READONLY(channel);
    LUA_READONLY(senderID);
    LUA_READONLY(senderProfession);
    LUA_READONLY(senderName);
    LUA_READONLY(message);
    LUA_READONLY(receiverName);
    LUA_READONLY(isVoice);
    LUA_READONLY(voiceTime);
    LUA_READONLY(voiceFileUrl);
    LUA_READONLY(voiceSpeechText);
}

LUA_CLASS(ChatDialog) {
    // Can be null: the panel exists only once the window's layout has loaded.
    LUA_GETTER(chatPanel);
    LUA_MEMBER(onOpenEmojiPanel);
    LUA_MEMBER(onOpenPackagePanel);
}

LUA_CLASS(ChatPanel) {
    LUA_MEMBER(AddMessage);
    LUA_MEMBER(UpdateMessageByChannelID);
    LUA_MEMBER(getInputString);
    LUA_MEMBER(AppendInputText);
    LUA_MEMBER(AppendTagInput);
    LUA_MEMBER(ClearInput);
}

LUA_CLASS(ChatVoiceMgr) {
    LUA_MEMBER(instance);
    LUA_MEMBER(LogOut);
    LUA_MEMBER(StartAudioRecord);
    LUA_MEMBER(StopAudioRecord).defaults("");
    LUA_MEMBER(UploadVoiceFile).defaults("");
    LUA_MEMBER(DownLoadVoiceFile);
    LUA_MEMBER(StartPlayVoice);
    LUA_MEMBER(StopPlayVoice);
    LUA_MEMBER(GetFilePathBy);
}

LUA_NAMESPACE(ChatUtils) {
    // Converted once, at registration, so the table does not follow later changes to the map.
    type.constant("inTag", asTable(ChatUtils::inTag));
    LUA_MEMBER(GetLinkString);
    LUA_MEMBER(GetChatPattern);
}

LUA_NAMESPACE(ChatConst) {
    LUA_CONSTANTS(CHANNEL_ALL_ID, ALL_CHANNEL_IDS, CHAT_LEVEL_LIMIT, TALK_LIMIT_LEVEL, FRIEND_CHAT_LIMIT_LEVEL,
                  REDPACKET_CHATCD, MAX_MESSAGE_CHARACTER_COUNT, MAX_SHOW_MESSAGE_COUNT, EMOJI_COUNT);
}

LUA_NAMESPACE(ChatString) {
    type.constant("MSG_CHANNEL_NAME", asTable(ChatString::MSG_CHANNEL_NAME));
    type.constant("MSG_CHANNEL_BG_SPRITE_NAME", asTable(ChatString::MSG_CHANNEL_BG_SPRITE_NAME));
    LUA_CONSTANTS(PANEL_CHAT_ERROR, SYS_CHAR_ERROR, SYS_CHAR_LEVEL_ERROR, EMOJI_TEXT);
}

}  // namespace jade
