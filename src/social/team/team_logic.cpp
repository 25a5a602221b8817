#include "social/team/team_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "combat/status/status_types.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/quick/main_quick.h"
#include "hud/settings/system_set_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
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
#include "world/map_dialog/map_panel.h"

namespace jade {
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

uint64_t heroID() {
    return GameMain::playerInfo->id;
}

void tell(std::string_view text) {
    MessageLogic::ShowErrorMessage(std::string(text));
}

template <class... Args>
void tell(std::string_view pattern, const Args&... args) {
    MessageLogic::ShowErrorMessage(formatText(pattern, args...));
}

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

Ref<TeamMemberInfo> findIn(const TeamInfoAction& team, uint64_t id) {
    const auto found = std::find_if(team.infos.begin(), team.infos.end(),
                                    [id](const Ref<TeamMemberInfo>& member) { return member->id == id; });
    return found == team.infos.end() ? nullptr : *found;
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

}  // namespace

void TeamLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgTeam>();
    MsgString::route(MsgString::STRING_TYPE_INVITE_MEMBER, {this, &TeamLogic::OnTeamInviteMember});
    MsgString::route(MsgString::STRING_TYPE_INVITE_CREATETEAM, {this, &TeamLogic::OnTeamInviteCreateTeam});
    MsgString::route(MsgString::STRING_TYPE_ASK_JOIN_TEAM, {this, &TeamLogic::OnTeamAskJoinTeam});
    MsgAction::route(MsgAction::ACTION_QUERY_PLAYER_POS, {this, &TeamLogic::onQueryPlayerPos});
    DialogUtils::Register<TeamDialog>(GameFunID::TEAM_MY_TEAM);
    DialogUtils::Register<TeamDialog>(GameFunID::TEAM_NEAR_TEAM);
    DialogUtils::Register<TeamDialog>(GameFunID::TEAM_NEAR_PLAYER);
    DialogUtils::Register<TeamInviteListDialog>(GameFunID::TEAM_INVITE_PLAYER);
    DialogUtils::Register<TeamApplyDialog>(GameFunID::TEAM_APPLY);
    DialogUtils::RegisterPanel<TeamInvitePlayerPanel>(GameFunID::TEAM_INVITE_FRIEND);
}

void TeamLogic::onRelogin() {
    delayUpdateDialogTimer_.clear();
    hasTeam_ = false;
    teamNum_ = 0;
    _dontCare = false;
    curMapIndex_ = -1;
    myTeam_ = nullptr;
    applyList_.clear();
    inviteList_.clear();
    teamMatesPos_.clear();
    voteText_.clear();
}

// Requests

bool TeamLogic::refusedOnMap() const {
    const Ref<MapLogic> map = MapLogic::instance;
    if (!map || CurrentMap::IsTeamAble(map->pMapID())) return false;
    tell(TEAM_NOTICE_STRING[13]);
    return true;
}

void TeamLogic::send(int act, uint64_t id, uint64_t data) {
    MsgTeam::SendTeamAction({.act = act, .id = id, .data = data});
}

bool TeamLogic::isLeader() const {
    return myTeam_ && myTeam_->leaderid == heroID();
}

void TeamLogic::CreateTeam(int32_t teamType) {
    if (myTeam_) return tell(TEAM_NOTICE_STRING[0]);
    if (refusedOnMap()) return;
    send(TeamAction::TEAM_ACT_CREATE, 0, static_cast<uint64_t>(int64_t{teamType}));
}

void TeamLogic::Invite(uint64_t playerID) {
    if (refusedOnMap()) return;
    if (!myTeam_) {
        CreateTeam(0);
    } else if (!isLeader()) {
        return tell(TEAM_NOTICE_STRING[2]);
    } else if (memberCount() >= TeamConst::MAX_MEMBER_COUNT) {
        return tell(TEAM_NOTICE_STRING[3]);
    }
    tell(TEAM_NOTICE_STRING[21]);
    snedInvite(playerID, TeamAction::TEAM_ACT_INVITE_MEMBER);
}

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
    if (inviteList_.erase(playerID)) inviteListChanged();
    send(TeamAction::TEAM_ACT_JOIN_USER_TEAM, playerID);
}

void TeamLogic::LeaveTeam() {
    if (!myTeam_) return;
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->pMapID() != map->realMapId()) {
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
    if (memberID == heroID()) return tell(TEAM_NOTICE_STRING[18]);
    send(TeamAction::TEAM_ACT_KICKOUT, myTeam_->teamid, memberID);
}

void TeamLogic::SetLeader(uint64_t memberID) {
    if (!myTeam_) return;
    if (!isLeader()) return tell(TEAM_NOTICE_STRING[2]);
    send(TeamAction::TEAM_ACT_SET_LEADER, myTeam_->teamid, memberID);
}

void TeamLogic::AcceptJoinApply(uint64_t applicantID, bool automatic) {
    if (refusedOnMap()) return;
    if (!myTeam_) return automatic ? void() : tell(TEAM_NOTICE_STRING[1]);
    if (!isLeader()) return automatic ? void() : tell(TEAM_NOTICE_STRING[2]);
    if (memberCount() >= TeamConst::MAX_MEMBER_COUNT) return automatic ? void() : tell(TEAM_NOTICE_STRING[3]);
    if (applyList_.erase(applicantID)) applyListChanged();
    send(TeamAction::TEAM_ACT_ACCEPT_JOINAPPLY, applicantID);
}

void TeamLogic::ApplyInviteMember(uint64_t inviterID, bool /*automatic*/, bool /*unused*/) {
    if (refusedOnMap()) return;
    if (inviteList_.erase(inviterID)) inviteListChanged();
    send(TeamAction::TEAM_ACT_APPLY_MEMBER, inviterID);
}

void TeamLogic::ApplyInviteCreate(uint64_t inviterID, bool automatic) {
    if (refusedOnMap()) return;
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
        if (member->id != heroID()) QueryTeamUserPos(member->id, 1);
    }
}

// Questions

bool TeamLogic::isTeammate(uint64_t playerID) const {
    return myTeam_ && findIn(*myTeam_, playerID);
}

Ref<TeamMemberInfo> TeamLogic::GetLeaderInfo() const {
    return myTeam_ ? findIn(*myTeam_, myTeam_->leaderid) : nullptr;
}

std::string TeamLogic::getNamebyID(uint64_t playerID) const {
    if (!myTeam_ || myTeam_->infos.size() < 2) return {};
    const Ref<TeamMemberInfo> member = findIn(*myTeam_, playerID);
    return member ? member->name : std::string();
}

void TeamLogic::DeleteInviteItem(uint64_t inviterID) {
    if (inviteList_.erase(inviterID)) inviteListChanged();
}

void TeamLogic::ClearInviteList() {
    inviteList_.clear();
    inviteListChanged();
}

void TeamLogic::ClearApplyList() {
    applyList_.clear();
    applyListChanged();
}

std::string TeamLogic::hintInviteTips() {
    return SystemStrings::HINT_TIPS_STRINGS[2];
}

std::string TeamLogic::hintApplyTips() {
    return SystemStrings::HINT_TIPS_STRINGS[3];
}

std::string TeamLogic::getTipsContent() const {
    const int count = std::clamp(memberCount(), 0, static_cast<int>(TEAM_EXP_ADD.size()) - 1);
    return replaceAll(TEAM_BUFF_TIPS_MODEL, "%1", toText(TEAM_EXP_ADD[static_cast<size_t>(count)]));
}

bool TeamLogic::refuseInvite() const {
    return SystemSetLogic::instance && SystemSetLogic::instance->isPlayerInteract0;
}

void TeamLogic::setRefuseInvite(bool on) {
    if (SystemSetLogic::instance) SystemSetLogic::instance->SetPlayerInteract0(on);
}

bool TeamLogic::autoApply() const {
    return SystemSetLogic::instance ? SystemSetLogic::instance->isPlayerInteract4 : true;
}

void TeamLogic::setAutoApply(bool on) {
    if (SystemSetLogic::instance) SystemSetLogic::instance->SetPlayerInteract4(on);
}

bool TeamLogic::autoInvite() const {
    return SystemSetLogic::instance ? SystemSetLogic::instance->isPlayerInteract5 : true;
}

void TeamLogic::setAutoInvite(bool on) {
    if (SystemSetLogic::instance) SystemSetLogic::instance->SetPlayerInteract5(on);
}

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
    if (leaverID == heroID()) {
        myTeam_ = nullptr;
        teamNum_ = 0;
    } else {
        const Ref<TeamMemberInfo> leaver = takeOut(*myTeam_, leaverID);
        if (leaver) tell(TEAM_NOTICE_STRING[6], leaver->name);
        teamNum_ = memberCount();
        if (leaver && teamNum_ <= 1) tell(STATUS_TEAM[0], leaver->name);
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
    if (applyList_.contains(id)) return;
    applyList_.emplace(id, std::move(fields));
    applyListChanged();
    DialogUtils::OpenDialog(GameFunID::TEAM_APPLY);
}

void TeamLogic::OnTeamInviteCreateTeam(const std::string& text) {
    if (refuseInvite()) return;
    auto request = fieldsOf(text);
    if (!request || myTeam_) return;
    auto& [id, fields] = *request;
    fields.emplace_back(INVITE_CREATE);
    if (autoInvite()) return ApplyInviteCreate(id, true);
    if (inviteList_.contains(id)) return;
    inviteList_.emplace(id, std::move(fields));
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
    if (inviteList_.contains(id)) return;
    inviteList_.emplace(id, std::move(fields));
    inviteListChanged();
    DialogUtils::OpenDialog(GameFunID::TEAM_INVITE_PLAYER);
}

// Positions

void TeamLogic::onQueryPlayerPos(const ActionInfo& info) {
    if (info.param5 != 1 || !hasTeam_ || !myTeam_ || myTeam_->infos.size() < 2) return;
    const auto playerID = static_cast<uint64_t>(info.param1);
    const int64_t here = MapLogic::instance ? MapLogic::instance->realMapId() : 0;
    std::vector<TeamMemberPosInfo> onThisMap;
    for (const Ref<TeamMemberInfo>& member : myTeam_->infos) {
        if (member->id == playerID) teamMatesPos_[playerID] = {info.param2, info.param3, info.param4};
        const auto known = teamMatesPos_.find(member->id);
        if (known != teamMatesPos_.end() && known->second.mapId == here) onThisMap.push_back(known->second);
    }
    handToSmallMap(onThisMap);
}

void TeamLogic::showTeammatesPositions() {
    const int64_t here = MapLogic::instance ? MapLogic::instance->realMapId() : 0;
    std::vector<TeamMemberPosInfo> onThisMap;
    for (const auto& [id, position] : teamMatesPos_) {
        if (position.mapId == here) onThisMap.push_back(position);
    }
    handToSmallMap(onThisMap);
}

void TeamLogic::handToSmallMap(const std::vector<TeamMemberPosInfo>& positions) {
    const Ref<MapPanel> map = UIMgr::GetOpenedUI<MapPanel>(GameFunID::LITTLE_MAP);
    if (!map) return;
    std::vector<glm::u16vec2> nodes;
    for (const TeamMemberPosInfo& position : positions)
        nodes.emplace_back(static_cast<uint16_t>(position.posX), static_cast<uint16_t>(position.posY));
    map->setTeammatesPos(nodes);
}

// The dungeon vote

void TeamLogic::showBox(int32_t mapIndex) {
    curMapIndex_ = mapIndex;
    if (!myTeam_) return;
    if (!isLeader()) {
        const auto name = nameObj.find(mapIndex);
        std::string text = replaceAll(LEADER_INVITE, "%1", getNamebyID(myTeam_->leaderid));
        voteText_ = replaceAll(text, "%2", name == nameObj.end() ? std::string_view() : name->second);
        _dontCare = false;
        MessageBox::instance()->Show(voteText_, {this, &TeamLogic::msgboxResult});
        return;
    }
    const bool allAgreed = std::all_of(myTeam_->infos.begin(), myTeam_->infos.end(), [](const Ref<TeamMemberInfo>& m) {
        return m->id == heroID() || m->status == TeamMemberInfo::AGREED;
    });
    if (!allAgreed) return;
    for (const Ref<TeamMemberInfo>& member : myTeam_->infos) member->status = TeamMemberInfo::WAITING;
}

void TeamLogic::msgboxResult(bool agreed) {
    voteText_.clear();
    if (std::exchange(_dontCare, false) || !myTeam_) return;
    send(TeamAction::TEAM_ACT_DUPREPLY, myTeam_->teamid, agreed ? TeamMemberInfo::AGREED : TeamMemberInfo::REFUSED);
}

bool TeamLogic::voteBoxShows() const {
    // Asked while it is still loading, too.
    const Ref<MessageBox> box = MessageBox::existing();
    return box && !voteText_.empty() && box->data.toString() == voteText_;
}

void TeamLogic::refreshBoxData(uint64_t memberID, uint64_t answer) {
    if (answer == TeamMemberInfo::REFUSED && voteBoxShows()) {
        _dontCare = true;
        voteText_.clear();
        MessageBox::existing()->Close();
        tell(COMBIN_MODEL, getNamebyID(memberID), PASS);
        return;
    }
    if (!isLeader()) return;
    if (const Ref<TeamMemberInfo> member = findIn(*myTeam_, memberID)) member->status = static_cast<int32_t>(answer);
    showBox(curMapIndex_);
}

void TeamLogic::closeMsgBox() {
    _dontCare = true;
    if (!voteBoxShows()) return;
    voteText_.clear();
    MessageBox::existing()->Close();
}

}  // namespace jade
