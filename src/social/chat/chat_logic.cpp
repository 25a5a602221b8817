/*
 * Keeps the chat's messages and sends the hero's own. An incoming line goes through `OnMessage`,
 * which turns it into a message, plays it if it is a voice clip, stores it and shows it in an open
 * window. Outgoing text passes the checks of `SendMessage` and leaves through `confirmSendText`,
 * which adds the pending link. That link is shared state: `InsertChatTag` sets it, and `onSending`
 * clears it together with the input.
 */
#include "social/chat/chat_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/text/pattern.h"
#include "core/text/text.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_dialog.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr size_t HISTORY_LENGTH = 3;

// Milliseconds between two texts
constexpr int COOL_DOWN = 3000;
constexpr int HORN_COOL_DOWN = 20000;
/// On the channels that many read, for a hero below `TRUSTED_LEVEL`.
constexpr int NEWCOMER_COOL_DOWN = 10000;
constexpr int TRUSTED_LEVEL = 50;

// At level 49 a hero waits 10000 ms on the global channel, at level 50 only 3000. The horn's wait
// is 20000 at any level.
int coolDownOf(int channel) {
    switch (channel) {
        case MsgMessage::CHL_GLOBAL:
        case MsgMessage::CHL_COUNTRY:
        case MsgMessage::CHL_GANG:
            return GameMain::playerInfo->level() < TRUSTED_LEVEL ? NEWCOMER_COOL_DOWN : COOL_DOWN;
        case MsgMessage::CHL_SPECIAL: return HORN_COOL_DOWN;
        default: return COOL_DOWN;
    }
}

void showError(ChatString::ChatError error) {
    MessageLogic::ShowErrorMessage(ChatString::PANEL_CHAT_ERROR[error]);
}

/// Null until the dialog has first shown.
Ref<ChatPanel> chatPanel() {
    const Ref<ChatDialog> dialog = ChatLogic::chatDialog();
    return dialog ? dialog->chatPanel() : nullptr;
}

// Only while the window is open, whereas `chatPanel` also returns the panel of a window that has
// been closed but still exists.
Ref<ChatPanel> openedPanel() {
    return UIMgr::GetOpenedDialog(GameFunID::CHAT_BASE) ? chatPanel() : nullptr;
}

}  // namespace

void ChatLogic::init() {
    instance = this;
    DialogUtils::Register<ChatDialog>(GameFunID::CHAT_BASE);
    MessageLogic::chatLine.connect(this, &ChatLogic::OnMessage);
    MessageLogic::sending.connect(this, &ChatLogic::onSending);
    clearStore();
}

void ChatLogic::onRelogin() {
    // Nothing else takes this dialog off the stack.
    if (const auto dialog = UIMgr::GetOpenedDialog(GameFunID::CHAT_BASE)) UIMgr::toggleOff(dialog);
    // What the last role left written, with the link to his item, is not the next role's to send.
    onSending();
    history.clear();
    clearStore();
    resetVoice();
}

void ChatLogic::clearStore() {
    allMessageDatas.clear();
    channelMessageDatas.clear();
    // Each known channel gets an empty list up front, because `OnMessage` takes a channel without
    // an entry for an unknown one.
    for (const int channel : ChatConst::ALL_CHANNEL_IDS) channelMessageDatas[channel] = {};
}

Ref<ChatDialog> ChatLogic::chatDialog() {
    return UIMgr::GetDialogByType<ChatDialog>(GameFunID::CHAT_BASE);
}

void ChatLogic::OnMessage(const TalkRecord& line) {
    const bool keepsChannel = channelMessageDatas.contains(line.channel) || line.channel == MsgMessage::CHL_PRIVATE ||
                              line.channel == MsgMessage::CHL_SPECIALUSERINFO;
    const auto data = make<ChatMessageData>();
    // A line on a channel that has no list and is not one of the two exceptions is shown among the
    // system tips, not lost.
    data->channel = keepsChannel ? line.channel : MsgMessage::CHL_USERSYSTEMTIPS;
    data->senderID = line.sender;
    data->senderProfession = line.profession;
    data->senderName = line.senderName == MsgMessage::TAG_SYSTEM ? ChatString::CHAT_SYSTEM_NAME : line.senderName;
    data->message = ChatUtils::GetChatPattern(line.text);
    data->receiverName = line.receiverName;
    // Checked before private messages branch off, so that their voice clips are recognised and
    // offered for playing too.
    if (checkVoiceMessage(*data)) AutoPlayVoice(data);
    if (data->channel == MsgMessage::CHL_PRIVATE) return privateMessage(data);

    keep(data);
    if (const Ref<ChatPanel> panel = openedPanel()) panel->AddMessage(data);
    if (data->channel != MsgMessage::CHL_USERSYSTEMTIPS) messageKept(data);
}

void ChatLogic::keep(const Ref<ChatMessageData>& data) {
    // These messages have no list of their own and share the global one, though `data->channel`
    // keeps its value.
    const int listed = data->channel == MsgMessage::CHL_SPECIALUSERINFO ? MsgMessage::CHL_GLOBAL : data->channel;
    // Room is made before the new message goes in: a list of 50 drops to 49 and is back at 50
    // after the push.
    CheckAndRemoveOverstepMessage(allMessageDatas);
    CheckAndRemoveOverstepMessage(channelMessageDatas[listed]);
    allMessageDatas.push_back(data);
    // Only the list of all messages is extended here. The channel's own list changes through the
    // table that the script returns for this message.
    takeChannelLists(luaMsgChannelCheck_(data));
}

/// A channel that the script's table leaves out keeps its list, and whatever is no list of messages is passed over.
void ChatLogic::takeChannelLists(const Value& lists) {
    const Ref<Row> table = lists.objectIf<Row>();
    if (!table) return;
    for (const auto& [key, list] : *table) {
        const auto channel = tryParseNumber(key);
        if (const auto messages = messagesIn(list); channel && messages) channelMessageDatas[*channel] = *messages;
    }
}

void ChatLogic::CheckAndRemoveOverstepMessage(ChatMessages& list) {
    // Removes one message at most, the oldest, so a list that is far too long shrinks by one per
    // call.
    if (list.size() >= ChatConst::MAX_SHOW_MESSAGE_COUNT) list.erase(list.begin());
}

bool ChatLogic::checkVoiceMessage(ChatMessageData& data) {
    // "voice_message[3200][abc]hello" gives time 3200, address "abc" and words "hello". The words
    // may be empty, the address may not.
    static const Pattern VOICE(R"(^voice_message\[(\d+)\]\[(.+)\](.*)$)");
    const auto match = VOICE.find(data.message);
    if (!match) return false;
    data.isVoice = true;
    // Digits that do not parse as a number of this type count as 0, and the message still is a
    // voice message.
    data.voiceTime = tryParseNumber<uint32_t>(match->groups[1]).value_or(0);
    data.voiceFileUrl = match->groups[2];
    data.voiceSpeechText = match->groups[3];
    return true;
}

void ChatLogic::SendMessage(int channel, const std::string& text, bool isVoilce) {
    // Noted before any check, since `confirmSendText` has no channel parameter and scripts can
    // call it on their own.
    sendMessageChannel_ = channel;
    // One time of sending serves all channels, but the wait is that of the channel now chosen.
    // Five seconds after a team message, a hero of level 20 may write to the team again but not to
    // the global channel.
    if (!GameMain::playerInfo->IsPMorGM() && timerMgr->serverTime() - lastSendTime_ < coolDownOf(channel)) {
        return showError(ChatString::TOO_OFTEN);
    }
    const std::string trimmed = trim(text);
    // Text for a voice clip skips the length check; blank text is dropped without an error.
    if (trimmed.empty() || (!isVoilce && !ChatUtils::checkLength(trimmed))) return;
    // The horn belongs to the scripts.
    if (channel != MsgMessage::CHL_SPECIAL) confirmSendText(trimmed);
}

void ChatLogic::confirmSendText(const std::string& text) {
    // Recorded before the message goes out, because `onSending` clears the link fields that the
    // entry copies.
    addHistory(text);
    const int sendFlag = inTagNum() > 0 ? MessageLogic::NOT_CHECKLENGTH_FLAG : 0;
    // Only the typed text is escaped. The link is appended as it is, since escaping would spoil
    // its markup, and the flag lifts the length check for the bytes it adds.
    MessageLogic::instance->SendMessage(sendMessageChannel_, "", ChatUtils::escape(text) + inTagString_, 0, sendFlag);
    lastSendTime_ = timerMgr->serverTime();
}

void ChatLogic::addHistory(const std::string& text) {
    // Sending a text again moves it to the end instead of listing it twice. Only the text is
    // compared, so the newer link replaces the older.
    std::erase_if(history, [&](const auto& entry) { return entry.front() == text; });
    history.push_back({text, inTagString_, inTagName_, toText(inTagNum())});
    if (history.size() > HISTORY_LENGTH) history.erase(history.begin());
}

void ChatLogic::onSending() {
    // A closed window's panel is cleared too, so that old text does not come back when it reopens.
    if (const Ref<ChatPanel> panel = chatPanel()) panel->ClearInput();
    ClearInputTagInfo();
}

void ChatLogic::InsertChatTag(const std::string& type, uint64_t id, const std::string& name, const std::string& ext,
                              uint32_t color, const std::string& preStr) {
    // Where the hero may not write the input is hidden: a link put there would wait unseen for another tab.
    if (const Ref<ChatPanel> panel = openedPanel(); panel && !panel->mayWrite()) return;
    // An empty input means that the player has deleted the visible tag. The link behind it is
    // dropped first, or it would block the new one as a second link.
    if (const Ref<ChatPanel> panel = chatPanel(); panel && panel->getInputString().empty()) ClearInputTagInfo();
    if (inTagNum() > 0) return showError(ChatString::ONE_LINK_ONLY);
    const std::string tag = ChatUtils::visibleTag(type, name);
    // Cut at the input's limit, the tag would go out as plain text and its link unseen.
    const Ref<ChatPanel> panel = openedPanel();
    if (panel && !ChatUtils::fitsInput(panel->getInputString() + preStr + tag)) return;
    // Stored even when no window is open; the link then waits for the next text that
    // `confirmSendText` sends.
    inTagName_ = tag;
    inTagString_ = ChatUtils::GetLinkString(type, id, name, ext, color);
    if (panel) panel->AppendTagInput(inTagName_, preStr);
}

void ChatLogic::directInsertStr(const std::string& tag) {
    if (const Ref<ChatPanel> panel = openedPanel(); panel && panel->mayWrite()) panel->AppendInputText(tag);
}

void ChatLogic::ClearInputTagInfo() {
    inTagName_.clear();
    inTagString_.clear();
}

}  // namespace jade
