/*
 * Shows the conversation with one player and sends what the hero writes to them.
 * `SelectFriendToChat` stores the name, points the voice buttons at it and rebuilds the list from
 * the conversations in `FriendLogic`; later messages come through `AppendMessage`.
 * `chatFriendName_` ties these together, as it decides both where a text goes and which messages
 * are let in. Tapped links are parsed once and dispatched by their kind.
 */
#include "social/friends/friend_chat_panel.h"

#include "core/constants/game_fun_id.h"
#include "core/lua/lua_hook.h"
#include "hud/gate/distribute_logic.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_utils.h"
#include "social/chat/voice/voice_button.h"
#include "social/friends/friend_logic.h"
#include "social/friends/friend_strings.h"
#include "social/team/room_links.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int SCROLL_DELAY_MS = 60;

LuaHook luaCheckShowBtnVoice{"ChatLogic.CheckShowBtnVoice"};

// The system channel wins over the sender. A sender id of 0 is never taken for the hero, even
// while the hero's own id is 0.
MESSAGE_RENDER_TYPE getMessageRenderTypeBy(int channel, uint64_t senderID) {
    if (channel == MsgMessage::CHL_USERSYSTEMTIPS) return MESSAGE_RENDER_TYPE::SYSTEM_MESSAGE;
    return senderID != 0 && senderID == GameMain::heroId() ? MESSAGE_RENDER_TYPE::SELF_MESSAGE
                                                           : MESSAGE_RENDER_TYPE::OTHER_PLAYER_MESSAGE;
}

/// A flight may name, behind its place, a feature that must be open.
bool isFlightOpen(const ChatLink& link) {
    // An empty field leaves the flight open, and so does a number below 1. Any other number is put
    // to `DistributeLogic`, and a text that is no number shuts the flight.
    constexpr size_t FEATURE_FIELD = 7;
    if (link.text(FEATURE_FIELD).empty()) return true;
    const auto funID = link.number(FEATURE_FIELD);
    return funID && (*funID < 1 || DistributeLogic::IsOpen(*funID, false));
}

void openDialog(const ChatLink& link) {
    const auto funID = link.number(3), parameter = link.number(4);
    // Both fields must be numbers, and the feature must be open, before the dialog is asked for.
    if (funID && parameter && DistributeLogic::IsOpen(*funID, true)) DialogUtils::OpenDialog(*funID, *parameter);
}

}  // namespace

void FriendChatPanel::onBound() {
    // The script hook is given the button's present state, and its answer becomes the new one. The
    // layout may lack this button, hence the check.
    if (btnVoiceNew) btnVoiceNew->setActive(luaCheckShowBtnVoice.ask(btnVoiceNew->activeSelf()));
    list->linkClicked.connect(this, &FriendChatPanel::onClickLink);
    txtInput->characterLimit = ChatConst::MAX_MESSAGE_CHARACTER_COUNT;
    txtInput->onChange.connect(this, &FriendChatPanel::updateInputWordNum);
    txtInput->onSubmit.connect(this, &FriendChatPanel::onSendMessage);
    btnSend->onClick.connect(this, &FriendChatPanel::onSendMessage);
    // Shows the count for the initial text, before any change has been reported.
    updateInputWordNum();
}

void FriendChatPanel::SelectFriendToChat(const std::string& name) {
    node()->setActive(true);
    // A text left from a refusal was written to the last partner, not to this one.
    if (name != chatFriendName_) {
        txtInput->setValue("");
        updateInputWordNum();
    }
    chatFriendName_ = name;
    // Bound anew at each selection, since the voice buttons take the recipient's name here.
    VoiceButton::on(btnVoice, MsgMessage::CHL_PRIVATE, name);
    if (btnVoiceNew) VoiceButton::on(btnVoiceNew, MsgMessage::CHL_PRIVATE, name);
    UpdateMessageByFriendName(name);
}

void FriendChatPanel::UpdateMessageByFriendName(const std::string& name) {
    txtTitleName->setText(formatText(FriendString::FRIEND_CHAT_TITLE, name));
    list->clearAllMeessage();
    list->hideUntilScrolled();
    const auto& conversations = FriendLogic::instance->friendMessageDatas;
    // `find` adds nothing for a player without messages; their list just stays empty.
    if (const auto found = conversations.find(name); found != conversations.end()) {
        for (const Ref<ChatMessageData>& message : found->second) addMessageRenderBy(message);
    }
    // Runs for an empty conversation too, because the list has been told to stay hidden until it
    // scrolls.
    list->moveScrollToLast(SCROLL_DELAY_MS);
}

bool FriendChatPanel::AppendMessage(const Ref<ChatMessageData>& message) {
    // A closed panel answers false even for its last partner. Nothing is lost to the view, as the
    // next selection rebuilds the list from the stored conversations.
    if (!isOpened() || FriendLogic::partnerOf(*message) != chatFriendName_) return false;
    addMessageRenderBy(message);
    list->moveScrollToLast(SCROLL_DELAY_MS);
    return true;
}

void FriendChatPanel::addMessageRenderBy(const Ref<ChatMessageData>& message) {
    list->addMessageRenderBy(message, getMessageRenderTypeBy(message->channel, message->senderID));
}

void FriendChatPanel::updateInputWordNum() {
    txtInputWordNum->setText(ChatUtils::byteCount(txtInput->value()));
}

void FriendChatPanel::onSendMessage() {
    // A text of blanks alone is trimmed to nothing, so it is not sent and stays in the input.
    const std::string text = trim(txtInput->value());
    // A refused text stays in the input, to be sent again or shortened, as in the chat window.
    if (!text.empty() && FriendLogic::instance->SendMessage(chatFriendName_, text)) txtInput->setValue("");
}

void FriendChatPanel::onClickLink(const std::string& url) {
    const ChatLink link(url);
    // The kinds exclude one another, so at most one of these branches acts, and an unknown kind
    // does nothing.
    if (link.kind() == "item") ChatLinks::linkItem(link);
    if (link.kind() == "itemid") links_->linkItemID(link);
    if (link.kind() == "player") ChatLinks::showPlayerMenuList(link);
    // Unlike the other kinds, `dlg` is handled in this file, by the helper above.
    if (link.kind() == "dlg") openDialog(link);
    // The feature check comes first, so a shut feature keeps the flight from being started at all.
    // For other kinds `flown` stays false whatever the check says.
    const bool flown = isFlightOpen(link) && ((link.kind() == "fly" && ChatLinks::linkFly(link)) ||
                                              (link.kind() == "flytonpc" && ChatLinks::linkToFly(link)));
    // The social window covers the whole map: left open, it would hide the flight the player asked for.
    if (flown) DialogUtils::CloseDialog(GameFunID::SOCIALITY_FRIEND);
    if (link.kind() == "gem") ChatLinks::openGemTips(link);
    if (link.kind() == "team") RoomLinks::joinRoom(link);
}

}  // namespace jade
