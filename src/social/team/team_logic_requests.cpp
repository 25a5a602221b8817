/*
 * Turns the hero's team requests into messages for the server. A call first checks the map and the
 * team held in myTeam_, shows a notice from TEAM_NOTICE_STRING where it refuses aloud, and
 * otherwise passes one act with its ids to send(). The team itself is not changed here. Answering
 * an invitation or an application also drops it from its pending list before the answer goes out.
 */
#include "social/team/team_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "core/text/text.h"
#include "hud/settings/system_set_logic.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "social/team/detail/team_helpers.h"
#include "social/team/msg_team.h"
#include "social/team/room_logic.h"
#include "social/team/team_apply_dialog.h"
#include "social/team/team_dialog.h"
#include "social/team/team_invite_player_panel.h"
#include "social/team/team_strings.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace team_detail;

namespace {

using namespace TeamString;

}  // namespace

// Requests

bool TeamLogic::refusedOnMap() const {
    // Tells the player itself when it returns true, so callers simply return. Without a map
    // instance nothing is refused.
    const Ref<MapLogic> map = MapLogic::instance;
    if (!map || CurrentMap::IsTeamAble(map->pMapID())) return false;
    tell(TEAM_NOTICE_STRING[13]);
    return true;
}

// What id and data hold depends on the act: a join puts the team in id, an invitation the player,
// and a kick-out the team in id with the member in data.
void TeamLogic::send(int act, uint64_t id, uint64_t data) {
    MsgTeam::SendTeamAction({.act = act, .id = id, .data = data});
}

// Also false without a team, so callers test myTeam_ first when the two cases need different
// notices.
bool TeamLogic::isLeader() const {
    return myTeam_ && myTeam_->leaderid == heroID();
}

void TeamLogic::CreateTeam(int32_t teamType) {
    if (myTeam_) return tell(TEAM_NOTICE_STRING[0]);
    if (refusedOnMap()) return;
    // Widening through int64_t keeps the sign: a type of -1 would travel as 64 set bits.
    send(TeamAction::TEAM_ACT_CREATE, 0, static_cast<uint64_t>(int64_t{teamType}));
}

void TeamLogic::Invite(uint64_t playerID) {
    if (refusedOnMap()) return;
    if (!myTeam_) {
        // The create request must go out ahead of the invitation sent below. Nothing here waits
        // for the new team.
        CreateTeam(0);
    } else if (!isLeader()) {
        return tell(TEAM_NOTICE_STRING[2]);
    } else if (memberCount() >= TeamConst::MAX_MEMBER_COUNT) {
        return tell(TEAM_NOTICE_STRING[3]);
    }
    // Shown when the request is made, without waiting for an answer.
    tell(TEAM_NOTICE_STRING[21]);
    snedInvite(playerID, TeamAction::TEAM_ACT_INVITE_MEMBER);
}

// Repeats the map check for direct callers, but leaves rank and team size to them.
void TeamLogic::snedInvite(uint64_t playerID, int act) {
    if (refusedOnMap()) return;
    send(act, playerID);
}

void TeamLogic::JoinTeam(uint64_t teamID) {
    if (refusedOnMap()) return;
    if (myTeam_) return tell(TEAM_NOTICE_STRING[0]);
    tell(TEAM_NOTICE_STRING[20]);
    send(TeamAction::TEAM_ACT_JOIN, teamID);
}

void TeamLogic::JoinUserTeam(uint64_t playerID) {
    if (refusedOnMap()) return;
    if (myTeam_) return tell(TEAM_NOTICE_STRING[0]);
    // The change is signalled only if an invitation from this player was really pending.
    if (inviteList_.erase(playerID)) inviteListChanged();
    send(TeamAction::TEAM_ACT_JOIN_USER_TEAM, playerID);
}

void TeamLogic::LeaveTeam() {
    if (!myTeam_) return;
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->pMapID() != map->realMapId()) {
        // The box answers later, when the team may already be gone, so the callback tests myTeam_
        // again before it sends.
        MessageBox::instance()->Show(std::string(TEAM_NOTICE_STRING[16]), {this, [this](bool toLeaveTeam) {
                                                                               if (toLeaveTeam && myTeam_)
                                                                                   send(TeamAction::TEAM_ACT_LEAVE, 0);
                                                                           }});
        return;
    }
    send(TeamAction::TEAM_ACT_LEAVE, 0);
    teamNum_ = memberCount();
}

void TeamLogic::KickoutMember(uint64_t memberID) {
    if (!myTeam_) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    // The leader cannot remove himself this way; LeaveTeam is his way out.
    if (memberID == heroID()) return tell(TEAM_NOTICE_STRING[18]);
    send(TeamAction::TEAM_ACT_KICKOUT, myTeam_->teamid, memberID);
}

void TeamLogic::SetLeader(uint64_t memberID) {
    if (!myTeam_) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    send(TeamAction::TEAM_ACT_SET_LEADER, myTeam_->teamid, memberID);
}

// With automatic set, refusals over the team's state stay silent, though the map notice still
// shows. The application leaves the list only after every check has passed, so a refused one can
// be accepted later.
void TeamLogic::AcceptJoinApply(uint64_t applicantID, bool automatic) {
    if (refusedOnMap()) return;
    if (!myTeam_) return automatic ? void() : tell(TEAM_NOTICE_STRING[1]);
    if (!isLeader()) return automatic ? void() : tell(TEAM_NOTICE_STRING[2]);
    if (memberCount() >= TeamConst::MAX_MEMBER_COUNT) return automatic ? void() : tell(TEAM_NOTICE_STRING[3]);
    if (applyList_.erase(applicantID)) applyListChanged();
    send(TeamAction::TEAM_ACT_ACCEPT_JOINAPPLY, applicantID);
}

// Neither flag has an effect, and being in a team already does not stop the answer.
void TeamLogic::ApplyInviteMember(uint64_t inviterID, bool /*automatic*/, bool /*unused*/) {
    if (refusedOnMap()) return;
    if (inviteList_.erase(inviterID)) inviteListChanged();
    send(TeamAction::TEAM_ACT_APPLY_MEMBER, inviterID);
}

void TeamLogic::ApplyInviteCreate(uint64_t inviterID, bool automatic) {
    if (refusedOnMap()) return;
    // Returns before the erase, so the invitation stays pending while the hero has a team.
    if (myTeam_) return automatic ? void() : tell(TEAM_NOTICE_STRING[0]);
    if (inviteList_.erase(inviterID)) inviteListChanged();
    send(TeamAction::TEAM_ACT_APPLY_CREATE, inviterID);
}

void TeamLogic::QueryTeamList(int page, int count) {
    MsgTeam::SendTeamListAction({.page = page, .flag = 0, .num = count});
}

void TeamLogic::QueryTeamUserList(int page, int count) {
    MsgTeam::SendTeamUserListAction({.page = page, .flag = 0, .num = count});
}

void TeamLogic::QueryTeamUserPos(uint64_t playerID, int64_t param) {
    MsgAction::QueryPlayerPos(static_cast<int64_t>(playerID), param);
}

void TeamLogic::queryAllTeammatePos() {
    if (!myTeam_) return;
    for (const Ref<TeamMemberInfo>& member : myTeam_->infos) {
        // The hero needs no query for himself: a team of four gives three messages.
        if (member->id != heroID()) QueryTeamUserPos(member->id, 1);
    }
}

}  // namespace jade
