/*
 * Fills the invite dialog with online friends or guild members and sends an invitation for one
 * pressed row or for all shown rows. Opening takes the kind from the panel's data, selects the
 * friend tab, asks for new lists and draws what is already held. Both update methods return unless
 * the panel is open on their tab, drop the hero and players below the needed level, and pass the
 * rest to one fill over a growing pool of row clones.
 */
#include "social/team/team_invite_player_panel.h"

#include <algorithm>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/friends/friend_const.h"
#include "social/friends/friend_info.h"
#include "social/friends/friend_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "social/team/team_strings.h"
#include "ui/controls/tabbar.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Out of sight until the table places it.
constexpr float HIDDEN_HEIGHT = 5000;
// Must match the position of the friend toggle in the list given to the Tabbar; any other index
// counts as the guild tab.
constexpr int FRIEND_TAB = 0;

}  // namespace

void TeamInvitePlayerRender::SetData(int64_t playerID, const std::string& name, uint32_t level, uint32_t profession,
                                     bool invited) {
    id = playerID;
    txtName->setText(name);
    txtLevel->setText(toText(level));
    txtProfession->setText(MyJson::GetString(Profession::GetProfData(profession), "name"));
    SetInviteState(invited);
}

void TeamInvitePlayerRender::SetInviteState(bool invited) {
    btnInvite->node()->setActive(!invited);
    btnInvited->setActive(invited);
}

// Id 0 marks a row without a player: the press handler and the one-click invite both skip it. The
// invite mark is left alone, since SetData sets it when the row is used again.
void TeamInvitePlayerRender::clearData() {
    id = 0;
    txtName->setText("");
    txtLevel->setText("");
    txtProfession->setText("");
}

void TeamInvitePlayerPanel::onUIReady() {
    // The table's first child is the template that rowAt clones, so it stays hidden and must
    // remain first.
    fields->playerList->node()->children().front()->setActive(false);
    topTabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabFriendList, fields->tabGangMemberList}, 0);
    topTabbar_->selectHandler = {this, [this](const Ref<Toggle>&) { onSelectList(); }};
    fields->btnAutoInvite->onClick.connect(this, [this] { onAutoInvite(); });
    fields->btnClose->onClick.connect(this, [this] {
        invitedPlayerList_.clear();
        Close();
    });
}

void TeamInvitePlayerPanel::onOpened() {
    // Opened without data, the panel keeps the kind it had.
    if (!data.isNull()) type_ = static_cast<int>(data.asInteger());
    topTabbar_->SetSelectedIndex(FRIEND_TAB);
    if (FriendLogic::instance) FriendLogic::instance->QueryGoodFriendList();
    if (XianmengLogic::instance && XianmengLogic::instance->hasXianmeng())
        XianmengLogic::instance->OnQueryXianmengMemberList();
    UpdateFriendList();
}

void TeamInvitePlayerPanel::onClosed() {
    invitedPlayerList_.clear();
}

void TeamInvitePlayerPanel::onSelectList() {
    if (topTabbar_->selectedIndex == FRIEND_TAB) return UpdateFriendList();
    UpdateGangMemberList();
}

// The level a player needs to be listed, 0 for no limit. Only a room sets one, from its dungeon's
// row or else its activity. With 40, a friend of level 39 is left out and one of level 40 is
// listed.
int TeamInvitePlayerPanel::getNeedLevel() const {
    const Ref<RoomInfoAction> room = RoomLogic::instance ? RoomLogic::instance->myRoom : nullptr;
    if (!room || type_ != KIND_ROOM) return 0;
    if (const Ref<Row> row = DuplicateUtils::GetDuplicateByType(room->typeID)) return MyJson::GetInt(row, "needlevel");
    // An activity room names its activity by the dungeon type's leading digits.
    if (room->roomType == RoomInfoAction::TYPE_ACTIVITY)
        return MyJson::GetInt(DBUtils::GetDailyActivities(room->actType()), "minlev");
    return 0;
}

void TeamInvitePlayerPanel::UpdateFriendList() {
    // Updates of the other tab's list leave the rows alone.
    if (!fields || !isOpened || topTabbar_->selectedIndex != FRIEND_TAB || !FriendLogic::instance) return;
    const int need = getNeedLevel();
    std::vector<Player> players;
    for (const Ref<FriendInfo>& friendInfo : FriendLogic::instance->GetFriendListBy(RELATION_GOODFRIENDS)) {
        if (!friendInfo->isOnline || friendInfo->id == GameMain::playerInfo->id) continue;
        if (need >= 1 && static_cast<int>(friendInfo->level) < need) continue;
        const auto id = static_cast<int64_t>(friendInfo->id);
        // Without this lookup a refill while the panel is open would offer the invite button again
        // for a friend already invited.
        const bool invited =
            std::find(invitedPlayerList_.begin(), invitedPlayerList_.end(), id) != invitedPlayerList_.end();
        players.push_back({id, friendInfo->name, friendInfo->level, friendInfo->profession, invited});
    }
    fill(players);
}

void TeamInvitePlayerPanel::UpdateGangMemberList() {
    if (!fields || !isOpened || topTabbar_->selectedIndex == FRIEND_TAB) return;
    const int need = getNeedLevel();
    std::vector<Player> players;
    if (XianmengLogic::instance) {
        for (const auto& [id, member] : XianmengLogic::instance->xianmengMember) {
            if (member->online != 1 || member->id == GameMain::playerInfo->id) continue;
            if (need >= 1 && member->level < need) continue;
            players.push_back({static_cast<int64_t>(member->id), member->name, static_cast<uint32_t>(member->level),
                               member->profession, false});
        }
    }
    fill(players);
}

// Adds clones until the index exists and never removes any, so a row keeps its place in the pool.
// With three rows, index 3 makes one clone named "row4".
Ref<TeamInvitePlayerRender> TeamInvitePlayerPanel::rowAt(size_t index) {
    while (memberRenderList_.size() <= index) {
        const Ref<Node> rows = fields->playerList->node();
        const Ref<Node> node = rows->children().front()->clone(rows);
        node->setLocalScale(Vec3(1));
        node->setLocalPosition({0, HIDDEN_HEIGHT, 0});
        node->setName(formatText("row{0}", memberRenderList_.size() + 1));
        AddUISprites(node);
        const Ref<TeamInvitePlayerRender> row = bindFields<TeamInvitePlayerRender>(node);
        // The id is read when the button is pressed, not captured, because a pooled row shows
        // different players over time.
        row->btnInvite->onClick.connect(row.get(), [this, handle = Handle<TeamInvitePlayerRender>(row)] {
            if (!handle || !handle->id) return;
            handle->SetInviteState(true);
            onInvitePlayer(handle->id);
        });
        memberRenderList_.push_back(row);
    }
    return memberRenderList_[index];
}

void TeamInvitePlayerPanel::fill(const std::vector<Player>& players) {
    for (size_t i = 0; i < players.size(); ++i) {
        const Ref<TeamInvitePlayerRender> row = rowAt(i);
        const Player& player = players[i];
        row->SetData(player.id, player.name, player.level, player.profession, player.invited);
        row->bg->setActive(i % 2 == 0);
        row->node()->setActive(true);
    }
    // Surplus rows are emptied and hidden: with five in the pool and three players, these are
    // indexes 3 and 4.
    for (size_t i = players.size(); i < memberRenderList_.size(); ++i) {
        memberRenderList_[i]->clearData();
        memberRenderList_[i]->node()->setActive(false);
    }
    // Comes after the rows are shown or hidden; new clones wait at HIDDEN_HEIGHT until this places
    // them.
    fields->playerList->Reposition();
    // A list refilled, of the other tab or after players left, starts at its top.
    fields->listScrollView->ResetPosition();
}

// An id is remembered once, however often it is invited, but the request goes out on each call.
void TeamInvitePlayerPanel::onInvitePlayer(int64_t id) {
    if (std::find(invitedPlayerList_.begin(), invitedPlayerList_.end(), id) == invitedPlayerList_.end())
        invitedPlayerList_.push_back(id);
    if (type_ == KIND_ROOM && RoomLogic::instance) return RoomLogic::instance->InviteMember(static_cast<uint64_t>(id));
    if (type_ == KIND_TEAM && TeamLogic::instance) TeamLogic::instance->Invite(static_cast<uint64_t>(id));
}

void TeamInvitePlayerPanel::onAutoInvite() {
    TeamLogic& teams = *TeamLogic::instance;
    // While the cool-down runs, the script hook gives the milliseconds left and nobody is invited.
    // The division drops the fraction, so 4500 is shown as 4. Without a hook, or with no result
    // from it, the invitations go ahead.
    if (!teams.isCanAutoInvite && luaIsAutoInviteTime_) {
        const ValueList left = luaIsAutoInviteTime_.results();
        if (!left.empty()) {
            const int ms = tryParseNumber<int>(left[0].toString()).value_or(0);
            return MessageLogic::ShowErrorMessage(formatText(TeamString::TEAM_INVITE_STR, ms / 1000));
        }
    }
    for (const Ref<TeamInvitePlayerRender>& row : memberRenderList_) {
        if (row->id == 0 || !row->node()->activeSelf()) continue;
        row->SetInviteState(true);
        onInvitePlayer(row->id);
    }
    // Starts the cool-down after the invitations are sent. Nothing in this panel sets the flag
    // back to true.
    teams.isCanAutoInvite = false;
    luaUpdateAutoTeamInviteProgress_.results();
}

}  // namespace jade
