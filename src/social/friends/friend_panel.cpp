/*
 * Joins the friend groups, the chat and the emoji picker into one page. Opening it starts the
 * regular list queries and closing it stops them. The conversation comes from the page's
 * parameter, from the last writer or from a tap in the list, and each way ends in
 * UpdateChatByFriendName. The target entry is marked through hasMessage for as long as the page
 * shows it as target.
 */
#include "social/friends/friend_panel.h"

#include "assets/data/db_utils.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "social/chat/chat_strings.h"
#include "social/friends/friend_logic.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

constexpr Vec2 PAGE_POSITION{180, 0};

}  // namespace

Ref<FriendPanel> FriendPanel::opened() {
    return UIMgr::GetOpenedUI<FriendPanel>(GameFunID::SOCIALITY_FRIEND);
}

std::string FriendPanel::getUIResource() {
    // The newer layout is used only where the resources have it.
    return DBUtils::HasUIRes("FriendPanel_new") ? "FriendPanel_new" : "FriendPanel";
}

void FriendPanel::Open(const Value& param, int id) {
    CoreUI::Open(param, id);
    FriendLogic::instance->EnabledCheckFriendList(true);
}

void FriendPanel::Close() {
    CoreUI::Close();
    FriendLogic::instance->EnabledCheckFriendList(false);
}

void FriendPanel::onUIReady() {
    for (const Ref<TextureWidget>& picture : displayObject->getAllInChildren<TextureWidget>()) {
        // A widget with the texture name "bg" loads "friend/bg"; those without a name are left
        // alone.
        if (!picture->textureName.empty()) showTexture(*picture, "friend/" + picture->textureName);
    }
    fields->friendListPanel->onSelectFriend.connect(this, &FriendPanel::UpdateChatByFriendName);
    fields->friendChatPanel->btnEmoji->onClick.connect(this, &FriendPanel::onOpenEmojiPanel);
    fields->friendEmojiPanel->onSelectEmojiCallBack = {this, &FriendPanel::onSelectEmoji};
}

void FriendPanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void FriendPanel::onOpened() {
    FriendLogic::instance->EnabledCheckFriendList(true);
    showWantedChat();
}

void FriendPanel::onClosed() {
    fields->friendListPanel->Reset();
    // Takes the mark off the entry, which lives on in the store after the page has closed.
    setTarget(nullptr);
}

void FriendPanel::showWantedChat() {
    // Taken even when the parameter names somebody else, so any opening clears the waiting name
    // and its hint.
    const std::string lastWriter = FriendLogic::instance->takeLastWriter();
    showChatWith(data.isNull() ? lastWriter : data.toString());
}

// FriendLogic::keep calls this after it has noted the writer; earlier there would be no name to
// take.
void FriendPanel::TakeWaitingWriter() {
    // A page that stands on no conversation turns to whoever writes, as its opening would have.
    if (!fields->friendChatPanel->isOpened()) showChatWith(FriendLogic::instance->takeLastWriter());
}

void FriendPanel::showChatWith(const std::string& name) {
    // The mark is set before the list is filled, so that the list is drawn with it.
    setTarget(name.empty() ? nullptr : FriendLogic::instance->GetFriendBy(name));
    UpdateFriendList();
    // A name that is not in the store leaves the target null: no group unfolds, but the chat still
    // turns to that name.
    if (targetFriendInfo_) fields->friendListPanel->OpenGroupBy(targetFriendInfo_->relation);
    if (!name.empty()) return UpdateChatByFriendName(name);
    fields->friendChatPanel->Close();
    fields->objectUnSelectFriend->setActive(true);
}

void FriendPanel::setTarget(const Ref<FriendInfo>& info) {
    // Cleared before the new mark is set, so choosing the same entry again leaves it marked.
    if (targetFriendInfo_) targetFriendInfo_->hasMessage = false;
    targetFriendInfo_ = info;
    if (info) info->hasMessage = true;
}

void FriendPanel::UpdateChatByFriendName(const std::string& name) {
    // The waiting message is read once its conversation is chosen.
    if (name == FriendLogic::instance->lastSendMessageFriend) FriendLogic::instance->takeLastWriter();
    fields->objectUnSelectFriend->setActive(false);
    fields->friendChatPanel->SelectFriendToChat(name);
}

void FriendPanel::onSelectEmoji(const std::string& name) {
    // Without a conversation there is no input to add to, and the emoji is dropped.
    if (!fields->friendChatPanel->isOpened()) return;
    fields->friendChatPanel->AppendInputText(formatText(ChatString::EMOJI_FORMAT_MODE, name));
}

}  // namespace jade
