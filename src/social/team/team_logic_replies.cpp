#include "social/team/team_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "combat/status/status_types.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/quick/main_quick.h"
#include "hud/settings/system_set_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "social/messages/message_logic.h"
#include "social/team/detail/team_helpers.h"
#include "social/team/msg_team.h"
#include "social/team/room_logic.h"
#include "social/team/team_apply_dialog.h"
#include "social/team/team_dialog.h"
#include "social/team/team_invite_player_panel.h"
#include "social/team/team_strings.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace team_detail;

namespace {

using namespace TeamString;

/// The refresh of the team dialog after the in-team status changed.
constexpr int DELAY_UPDATE_DIALOG_MS = 100;
/// An application or an invitation: the other player's id, name and level.
constexpr size_t LEAST_FIELDS = 3;
/// More fields than these make an invitation into a room.
constexpr size_t TEAM_INVITE_FIELDS = 3;
/// A team invitation, its kind marker included, has fewer.
constexpr size_t ROOM_INVITE_LEAST = 5;

/// The fields of an application or invitation, with the sender's id, or nothing for a text that is not one.
std::optional<std::pair<uint64_t, TeamLogic::Fields>> fieldsOf(const std::string& text) {
    if (text.empty()) return {};
    TeamLogic::Fields fields = split(text, '|');
    const auto id = fields.size() >= LEAST_FIELDS ? tryParseNumber<uint64_t>(fields[0]) : std::nullopt;
    if (!id) {
        logWarning("team: a request without sender \"{}\"", text);
        return {};
    }
    return std::pair{*id, std::move(fields)};
}

/// Takes the last entry of that id out of the list.
Ref<TeamMemberInfo> takeOut(TeamInfoAction& team, uint64_t id) {
    for (auto it = team.infos.rbegin(); it != team.infos.rend(); ++it) {
        if ((*it)->id != id) continue;
        Ref<TeamMemberInfo> member = *it;
        team.infos.erase(std::next(it).base());
        return member;
    }
    return nullptr;
}

/// Lists a request and shows its dialog. One already listed shows the dialog again only while it is closed: a close
/// that answers nothing (the applications' close button, a dungeon's exit that closes every dialog) keeps what it
/// lists, and nothing else shows those requests. A renewed request takes the place of the listed one; else the first
/// stays.
void listAndShow(std::map<uint64_t, TeamLogic::Fields>& list, uint64_t id, TeamLogic::Fields&& fields,
                 Signal<>& changed, int funID, bool renewed = false) {
    const bool listed = list.contains(id);
    if (!listed || renewed) {
        list.insert_or_assign(id, std::move(fields));
        changed();
    }
    if (listed && UIMgr::GetOpenedDialog(funID)) return;
    DialogUtils::OpenDialog(funID);
}

}  // namespace

// Replies

void TeamLogic::updateCurrentTeamList() {
    teamChanged();
    if (const Ref<MainQuick> quick = UIMgr::GetOpenedUI<MainQuick>(GameFunID::MAIN_QUICK)) quick->UpdateTeam();
}

void TeamLogic::OnTeamListAction(const TeamListAction& page) {
    teamListArrived(page);
}

void TeamLogic::OnTeamUserListAction(const TeamUserListAction& page) {
    userListArrived(page);
}

void TeamLogic::OnTeamInfoAction(const Ref<TeamInfoAction>& team) {
    if (team->infos.empty() || !findIn(*team, heroID())) {
        logWarning("team: a team {} without the hero", team->teamid);
        return;
    }
    const size_t oldCount = myTeam_ ? myTeam_->infos.size() : 0;
    myTeam_ = team;
    if (team->infos.size() > oldCount) {
        const std::string& firstName = team->infos.front()->name;
        if (isLeader()) {
            tell(STATUS_TEAM[1], firstName);
        } else {
            const Ref<TeamMemberInfo> leader = GetLeaderInfo();
            if (!leader) return;
            if (team->infos.front()->id != heroID()) {
                tell(STATUS_TEAM[1], firstName);
            } else {
                tell(STATUS_TEAM[2], leader->name);
            }
        }
        nearbyStale();
    }
    if (const Ref<TeamMemberInfo> hero = takeOut(*team, heroID())) team->infos.insert(team->infos.begin(), hero);
    teamNum_ = memberCount();
    if (team->infos.size() > 1) queryAllTeammatePos();
    updateCurrentTeamList();
}

void TeamLogic::OnTeamAction(const TeamAction& action) {
    switch (action.act) {
        case TeamAction::TEAM_ACT_LEAVE: onLeaveTeam(action.id, action.data); break;
        case TeamAction::TEAM_ACT_SET_LEADER: onSetLeader(action.id, action.data); break;
        case TeamAction::TEAM_ACT_KICKOUT: onKickout(action.data); break;
        case TeamAction::TEAM_ACT_DUPREPLY: refreshBoxData(action.id, action.data); break;
        case TeamAction::TEAM_ACT_LEADERCANCELDUP: closeMsgBox(); break;
        case TeamAction::TEAM_ACT_TEAMDUPQUERY: showBox(static_cast<int32_t>(action.data)); break;
        default: break;
    }
    updateCurrentTeamList();
}

void TeamLogic::onLeaveTeam(uint64_t teamID, uint64_t leaverID) {
    if (!myTeam_) {
        teamNum_ = 0;
        return;
    }
    if (teamID != myTeam_->teamid) return;
    // The leader's question to enter a dungeon goes with him, or with the hero: nobody would take up its answer.
    if ((leaverID == heroID() || leaverID == myTeam_->leaderid) && voteBoxShows()) closeMsgBox();
    if (leaverID == heroID()) {
        myTeam_ = nullptr;
        teamNum_ = 0;
    } else {
        const Ref<TeamMemberInfo> leaver = takeOut(*myTeam_, leaverID);
        if (leaver) tell(TEAM_NOTICE_STRING[6], leaver->name);
        teamNum_ = memberCount();
        // The server's count, which a leave leaves as it was, tells a team that had no one else: two who part
        // hear of it once.
        if (leaver && myTeam_->num <= 1) tell(STATUS_TEAM[0], leaver->name);
    }
    teamChanged();
    teamMatesPos_.clear();
    showTeammatesPositions();
}

void TeamLogic::onSetLeader(uint64_t teamID, uint64_t leaderID) {
    if (!myTeam_ || teamID != myTeam_->teamid || leaderID == myTeam_->leaderid) return;
    myTeam_->leaderid = leaderID;
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    if (isLeader() && steps && steps->curCommonDuplicateConfig() &&
        steps->curStepStatus() == CommonStepDuplicateLogic::STATUS_BEFORE) {
        steps->SetToNextStepLoop();
    }
    if (const Ref<TeamMemberInfo> leader = findIn(*myTeam_, leaderID)) tell(TEAM_NOTICE_STRING[7], leader->name);
    refreshRequested();
}

void TeamLogic::onKickout(uint64_t memberID) {
    if (memberID == heroID()) {
        if (voteBoxShows()) closeMsgBox();
        myTeam_ = nullptr;
        teamMatesPos_.clear();
        showTeammatesPositions();
        tell(TEAM_NOTICE_STRING[8], TEAM_NOTICE_STRING[9]);
    } else if (myTeam_) {
        if (const Ref<TeamMemberInfo> kicked = takeOut(*myTeam_, memberID)) tell(TEAM_NOTICE_STRING[8], kicked->name);
        teamMatesPos_.erase(memberID);
        showTeammatesPositions();
    } else {
        return;
    }
    teamNum_ = memberCount();
    refreshRequested();
}

void TeamLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    if (roleID != heroID() ||
        std::find(changedIDs.begin(), changedIDs.end(), StatusTypes::STATUS_TEAM) == changedIDs.end()) {
        return;
    }
    const bool inTeam = StatusLogic::heroHas(StatusTypes::STATUS_TEAM);
    if (inTeam == hasTeam_) return;
    if (!inTeam && myTeam_) {
        onLeaveTeam(myTeam_->teamid, heroID());
        updateCurrentTeamList();
    }
    hasTeam_ = !hasTeam_;
    delayUpdateDialog();
    teamNum_ = memberCount();
}

void TeamLogic::delayUpdateDialog() {
    if (delayUpdateDialogTimer_.pending()) return;
    delayUpdateDialogTimer_.setTimeout({this, [this] { refreshRequested(); }}, DELAY_UPDATE_DIALOG_MS);
}

// Applications and invitations

void TeamLogic::OnTeamAskJoinTeam(const std::string& text) {
    auto request = fieldsOf(text);
    if (!request || !isLeader()) return;
    auto& [id, fields] = *request;
    if (autoApply()) return AcceptJoinApply(id, true);
    listAndShow(applyList_, id, std::move(fields), applyListChanged, GameFunID::TEAM_APPLY);
}

void TeamLogic::OnTeamInviteCreateTeam(const std::string& text) {
    if (refuseInvite()) return;
    auto request = fieldsOf(text);
    if (!request || myTeam_) return;
    auto& [id, fields] = *request;
    fields.emplace_back(INVITE_CREATE);
    if (autoInvite()) return ApplyInviteCreate(id, true);
    inviteList_.insert_or_assign(id, std::move(fields));
    inviteListChanged();
}

void TeamLogic::OnTeamInviteMember(const std::string& text) {
    if (refuseInvite()) return;
    auto request = fieldsOf(text);
    if (!request) return;
    auto& [id, fields] = *request;
    const bool intoRoom = fields.size() > TEAM_INVITE_FIELDS;
    if (intoRoom ? RoomLogic::instance && RoomLogic::instance->hasRoom() : static_cast<bool>(myTeam_)) return;
    fields.emplace_back(INVITE_JOIN);
    if (autoInvite() && fields.size() < ROOM_INVITE_LEAST) return ApplyInviteMember(id);
    // The inviter stands in one team or room at a time: an earlier invitation of his, kept unanswered, would take the
    // hero to where the inviter no longer is.
    listAndShow(inviteList_, id, std::move(fields), inviteListChanged, GameFunID::TEAM_INVITE_PLAYER, true);
}

}  // namespace jade
