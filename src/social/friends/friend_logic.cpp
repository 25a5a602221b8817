/*
 * Keeps the hero's relations in memory and stands between the interface and the server. Requests
 * are checked against the store and sent through MsgFriend; the store changes when the matching
 * On... handler runs, which then redraws the open views through UpdateFriend. Requests from other
 * players wait in a queue of their own, shown one at a time through a hint. The hints exist only
 * from LoginOK until the next relogin, so code that touches them has to bear null.
 */
#include "social/friends/friend_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/settings/system_set_logic.h"
#include "net/messages/msg_string.h"
#include "social/chat/chat_logic.h"
#include "social/friends/friend_apply_dialog.h"
#include "social/friends/friend_panel.h"
#include "social/friends/friend_strings.h"
#include "social/friends/msg_friend.h"
#include "social/mail/email_dialog.h"
#include "social/messages/message_logic.h"
#include "social/team/team_invite_player_panel.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int LIST_QUERY_PERIOD_MS = 30000;

// What the server's news of an addition is about
constexpr uint32_t HERO_ADDED_PLAYER = 0;
constexpr uint32_t PLAYER_ADDED_HERO = 1000;

void tell(FriendString::Message message) {
    MessageLogic::ShowErrorMessage(FriendString::FRIENDS_MESS[message]);
}

// Always gives false, so that a caller can tell the player and leave in one statement.
bool refuse(FriendString::Message reason) {
    tell(reason);
    return false;
}

// A null entry, meaning a player who is not in the store, has no relation at all.
bool isRelated(const Ref<FriendInfo>& info, RELATION_TYPE relation) {
    return info && info->relation == relation;
}

void refreshListPanel() {
    if (const Ref<FriendPanel> panel = FriendPanel::opened()) panel->UpdateFriendList();
}

}  // namespace

void FriendLogic::init() {
    instance = this;
    DialogUtils::Register<EmailDialog>(GameFunID::SOCIALITY_FRIEND);
    DialogUtils::Register<FriendApplyDialog>(GameFunID::SOCIALITY_FRIEND_APPLY);
    GameMain::commander->regisiter<MsgFriend>();
    // The name is the piece before the first '|': "Ann|x" marks Ann as offline.
    MsgString::route(MsgString::STRING_TYPE_CHAT_NOUSER,
                     {this, [this](const std::string& text) { OnFriendOffline(split(text, '|').front()); }});
    // Both kinds of private chat come through ChatLogic: messages that arrived go to AddMessage,
    // while voice texts go out through SendMessage with the flag that skips the length check.
    ChatLogic::privateMessage.connect(this, &FriendLogic::AddMessage);
    ChatLogic::privateVoice.connect(
        this, [this](const std::string& friendName, const std::string& text) { SendMessage(friendName, text, true); });
}

void FriendLogic::LoginOK() {
    LogicBase::LoginOK();
    // Asks for the lists once, without starting the periodic check, which runs for the friends'
    // page.
    delayCheckType();
    HintMiniLogic& hints = *HintMiniLogic::Instance;
    hintInfo_ =
        hints.RegisterHint(GameFunID::SOCIALITY_FRIEND_APPLY, false, {this, &FriendLogic::openAddFriendMessageBox});
    privateChatHintInfo_ =
        hints.RegisterHint(GameFunID::SOCIALITY_FRIEND, false, {this, &FriendLogic::openFriendPanel});
    // Whatever arrived before the hints existed
    showAddRequests();
    if (!lastSendMessageFriend.empty()) privateChatHintInfo_->setCount(1);
}

void FriendLogic::onRelogin() {
    delayInvitePanel_.clear();
    friends.clear();
    friendMessageDatas.clear();
    lastSendMessageFriend.clear();
    addMeList_.clear();
    heldMessages_.clear();
    // With null hints showAddRequests does nothing, and requests simply gather until LoginOK
    // registers new hints and shows them.
    hintInfo_ = privateChatHintInfo_ = nullptr;
    lastSendTime_ = 0;
}

Ref<FriendInfo> FriendLogic::find(uint64_t id) const {
    const auto found = friends.find(id);
    return found == friends.end() ? nullptr : found->second;
}

// Walks the whole store, as it is keyed by id. Should two entries bear one name, the first in
// store order is found.
Ref<FriendInfo> FriendLogic::GetFriendBy(const std::string& name) const {
    for (const auto& [id, info] : friends) {
        if (info->name == name) return info;
    }
    return nullptr;
}

FriendList FriendLogic::GetFriendListBy(int32_t relation) const {
    FriendList group;
    for (const auto& [id, info] : friends) {
        if (info->relation == relation) group.push_back(info);
    }
    return group;
}

// True means only that a request went out. The new relation appears in the store once the server
// has answered.
bool FriendLogic::AddFriend(uint64_t id, const std::string& name) {
    // The limit comes first and holds for both ways of adding, by id and by name.
    if (GetFriendListBy(RELATION_GOODFRIENDS).size() >= FriendConst::FRIENDS_MAX) {
        return refuse(FriendString::TOO_MANY_FRIENDS);
    }
    if (id == 0) {
        // By name, only the hero's own name is refused here; whether that player is already a
        // friend or an enemy is not looked up.
        if (name == GameMain::playerInfo->name) return refuse(FriendString::NOT_ONESELF);
        MsgFriend::AddFriendByName(name);
        return true;
    }
    const Ref<FriendInfo> known = find(id);
    if (isRelated(known, RELATION_GOODFRIENDS)) return refuse(FriendString::ALREADY_FRIENDS);
    if (isRelated(known, RELATION_ENEMYS)) return refuse(FriendString::IS_ENEMY);
    if (id == GameMain::heroId()) return refuse(FriendString::NOT_ONESELF);
    // Somebody on the blacklist already has a relation, so it is changed rather than added.
    isRelated(known, RELATION_BLACKLIST) ? MsgFriend::ChangeFriend(id, RELATION_GOODFRIENDS)
                                         : MsgFriend::AddFriendByid(id);
    return true;
}

void FriendLogic::AddStranger(uint64_t id, const std::string& name) {
    // An entry that exists is kept whatever its relation, so a friend who writes is not turned
    // into a stranger.
    if (friends.contains(id)) return;
    const Ref<FriendInfo> stranger = friends[id] = make<FriendInfo>();
    stranger->id = id;
    stranger->name = name;
    stranger->relation = RELATION_STRANGER;
    // Taken as online until the server says otherwise; SendMessage would refuse an answer to an
    // offline entry.
    stranger->isOnline = true;
    // The entry is stored before the question is sent, because news of an id that is not in the
    // store is ignored.
    MsgFriend::QueryStrangerInfo(id, name);
}

void FriendLogic::AddBlackList(uint64_t id) {
    if (isRelated(find(id), RELATION_BLACKLIST)) return tell(FriendString::ALREADY_BLACKLISTED);
    if (GetFriendListBy(RELATION_BLACKLIST).size() >= FriendConst::FRIENDS_BLACK_MAX) {
        return tell(FriendString::BLACKLIST_FULL);
    }
    if (id == 0) return;
    // The entry keeps its old relation until OnChangefriend brings the new one.
    MsgFriend::ChangeFriend(id, RELATION_BLACKLIST);
    UpdateFriend();
}

void FriendLogic::RemoveFriend(uint64_t id) {
    const Ref<FriendInfo> info = find(id);
    // The request names the relation to end, so it is read from the store. Strangers and unknown
    // ids have none to end and send nothing.
    if (info && info->relation != RELATION_STRANGER) MsgFriend::RemoveFriend(id, info->relation);
}

void FriendLogic::QueryGoodFriendList() {
    MsgFriend::QueryFriends(RELATION_GOODFRIENDS);
}

void FriendLogic::EnabledCheckFriendList(bool on) {
    if (!on) return delayCheck_.clear();
    delayCheck_.setInterval({this, &FriendLogic::delayCheckType}, LIST_QUERY_PERIOD_MS);
    delayCheckType();
}

// Strangers are left out: they are asked about one by one, in AddStranger and hold.
void FriendLogic::delayCheckType() {
    for (const int32_t kind : {RELATION_GOODFRIENDS, RELATION_ENEMYS, RELATION_BLACKLIST})
        MsgFriend::QueryFriends(kind);
}

bool FriendLogic::isShowFriendAddTips() const {
    // The stored setting is the opposite of this one: isPlayerInteract2 set means that requests
    // are turned away. The setter inverts it again, and the pair for private messages works alike
    // with isPlayerInteract3.
    return !SystemSetLogic::instance->isPlayerInteract2;
}

void FriendLogic::setShowFriendAddTips(bool on) {
    SystemSetLogic::instance->SetPlayerInteract2(!on);
}

bool FriendLogic::isReciveFriendMessage() const {
    return !SystemSetLogic::instance->isPlayerInteract3;
}

void FriendLogic::setReciveFriendMessage(bool on) {
    SystemSetLogic::instance->SetPlayerInteract3(!on);
}

// An addType other than these two is ignored.
void FriendLogic::OnAddfriend(uint64_t id, uint32_t addType, const std::string& name) {
    if (addType == PLAYER_ADDED_HERO) onOtherPlayerAddMe(id, name);
    if (addType == HERO_ADDED_PLAYER) OnAddFriendSucceed(id);
}

void FriendLogic::OnAddFriendSucceed(uint64_t id) {
    // Without an entry there is neither a notice nor a change.
    if (!friends.contains(id)) return;
    tell(FriendString::ADDED);
    OnChangefriend(id, RELATION_GOODFRIENDS);
}

void FriendLogic::OnChangefriend(uint64_t id, int32_t relation) {
    if (const Ref<FriendInfo> info = find(id)) {
        info->relation = FriendInfo::relationOf(relation);
        // A request from one who has become a friend by another way waits for nothing.
        const auto isTheirs = [id](const AddRequest& request) { return request.id == id; };
        // erase_if gives the number removed, so the hint is redrawn only when a request really
        // went.
        if (info->relation == RELATION_GOODFRIENDS && std::erase_if(addMeList_, isTheirs)) showAddRequests();
        UpdateFriend();
    }
}

void FriendLogic::OnUpdataFriendInfo(uint64_t id, uint64_t data) {
    if (const Ref<FriendInfo> info = find(id)) {
        info->UpdateInfo(data);
        UpdateFriend();
    }
}

void FriendLogic::OnUpdataFriendsInfo(uint64_t id, bool isOnline) {
    if (const Ref<FriendInfo> info = find(id)) {
        info->isOnline = isOnline;
        UpdateFriend();
    }
}

void FriendLogic::OnFriendOffline(const std::string& name) {
    if (const Ref<FriendInfo> info = GetFriendBy(name)) info->isOnline = false;
    refreshListPanel();
}

void FriendLogic::UpdateFriend() {
    refreshListPanel();
    // The invite panel is looked up when the timer fires, not now, so one that has closed in the
    // meantime is passed over.
    delayInvitePanel_.setTimeout(
        {this,
         [] {
             if (const auto panel = UIMgr::GetOpenedUI<TeamInvitePlayerPanel>(GameFunID::TEAM_INVITE_FRIEND))
                 panel->UpdateFriendList();
         }},
        INVITE_PANEL_DELAY_MS);
}

void FriendLogic::onOtherPlayerAddMe(uint64_t id, const std::string& name) {
    const auto isTheirs = [id](const AddRequest& request) { return request.id == id; };
    // A second request from the same id is dropped while the first still waits, so the count tells
    // players and not attempts.
    if (!isShowFriendAddTips() || std::any_of(addMeList_.begin(), addMeList_.end(), isTheirs)) return;
    addMeList_.push_back({id, name});
    showAddRequests();
}

void FriendLogic::showAddRequests() {
    if (!hintInfo_) return;
    hintInfo_->setCount(static_cast<int>(addMeList_.size()));
    // A tap zeroes the count, which alone would hide the requests that still wait.
    hintInfo_->setNeedShow(!addMeList_.empty());
    if (addMeList_.empty()) return;
    const AddRequest& first = addMeList_.front();
    // The parameter describes the oldest request: whether the player is not yet a friend, then id
    // and name. With Ann and Bo waiting, the count is 2 and the parameter is Ann's; after a tap
    // the count is 1 and it is Bo's.
    hintInfo_->param = Value::list(!isRelated(find(first.id), RELATION_GOODFRIENDS), first.id, first.name);
}

void FriendLogic::openAddFriendMessageBox() {
    // The tapped request leaves the queue, and showAddRequests then puts the next one on the hint
    // or hides it.
    if (!addMeList_.empty()) addMeList_.erase(addMeList_.begin());
    showAddRequests();
}

void FriendLogic::openFriendPanel() {
    // Only zeroes the count of the private chat hint; no page is opened here.
    if (privateChatHintInfo_) privateChatHintInfo_->setCount(0);
}

std::string FriendLogic::takeLastWriter() {
    openFriendPanel();
    // The name is handed over once: a second call gives an empty string until another message
    // waits.
    return std::exchange(lastSendMessageFriend, "");
}

}  // namespace jade
