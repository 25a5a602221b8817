/*
 * Registers the team's messages and dialogs, answers questions about the hero's team, keeps the
 * teammates' positions and runs the vote before a dungeon. Stored positions on the hero's map go
 * to the small map while it is open. In a vote a member gets a box whose answer msgboxResult
 * sends, while the leader's side collects the answers as they arrive. The message box is shared,
 * so voteText_ tells whether the one showing is the vote's, and _dontCare keeps a close made by
 * the code from being sent as an answer.
 */
#include "social/team/team_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/settings/system_set_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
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
#include "world/map_dialog/map_panel.h"

namespace jade {

using namespace team_detail;

namespace {

using namespace TeamString;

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

// Drops what belonged to the previous login without raising a signal. The timer goes too, so a
// refresh still pending does not fire afterwards.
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

// Questions

bool TeamLogic::isTeammate(uint64_t playerID) const {
    // True for the hero's own id as well, since the member list includes him.
    return myTeam_ && findIn(*myTeam_, playerID);
}

Ref<TeamMemberInfo> TeamLogic::GetLeaderInfo() const {
    return myTeam_ ? findIn(*myTeam_, myTeam_->leaderid) : nullptr;
}

std::string TeamLogic::getNamebyID(uint64_t playerID) const {
    // A team of one gives no names, not even the hero's.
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
    // The clamp keeps the index inside the table's six entries: three members give 10 percent, and
    // seven would be read as five and give 20.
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
    // Without the settings logic, applications are accepted automatically.
    return SystemSetLogic::instance ? SystemSetLogic::instance->isPlayerInteract4 : true;
}

// These two switches live in the system settings.
void TeamLogic::setAutoApply(bool on) {
    SystemSetLogic::keepSwitch(&SystemSettings::SetPlayerInteract4, on);
}

bool TeamLogic::autoInvite() const {
    return SystemSetLogic::instance ? SystemSetLogic::instance->isPlayerInteract5 : true;
}

void TeamLogic::setAutoInvite(bool on) {
    SystemSetLogic::keepSwitch(&SystemSettings::SetPlayerInteract5, on);
}

// Positions

void TeamLogic::onQueryPlayerPos(const ActionInfo& info) {
    if (info.param5 != 1 || !hasTeam_ || !myTeam_ || myTeam_->infos.size() < 2) return;
    const auto playerID = static_cast<uint64_t>(info.param1);
    const int64_t here = MapLogic::instance ? MapLogic::instance->realMapId() : 0;
    std::vector<TeamMemberPosInfo> onThisMap;
    for (const Ref<TeamMemberInfo>& member : myTeam_->infos) {
        // Stored inside the loop, so a report about somebody outside the team is never kept, and
        // before the lookup below, so this report already counts. A teammate who moved to another
        // map drops out of the markers here.
        if (member->id == playerID) teamMatesPos_[playerID] = {info.param2, info.param3, info.param4};
        const auto known = teamMatesPos_.find(member->id);
        if (known != teamMatesPos_.end() && known->second.mapId == here) onThisMap.push_back(known->second);
    }
    handToSmallMap(onThisMap);
}

// Does not check membership, so whoever removes a member must also remove his stored position
// before calling this.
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
    // Coordinates are narrowed to 16 bits and must lie within 0 to 65535.
    for (const TeamMemberPosInfo& position : positions)
        nodes.emplace_back(static_cast<uint16_t>(position.posX), static_cast<uint16_t>(position.posY));
    map->setTeammatesPos(nodes);
}

// The dungeon vote

void TeamLogic::showBox(int32_t mapIndex) {
    // Kept so that refreshBoxData can repeat the leader's check for the same dungeon.
    curMapIndex_ = mapIndex;
    if (!myTeam_) return;
    if (!isLeader()) {
        const auto name = nameObj.find(mapIndex);
        std::string text = replaceAll(LEADER_INVITE, "%1", getNamebyID(myTeam_->leaderid));
        voteText_ = replaceAll(text, "%2", name == nameObj.end() ? std::string_view() : name->second);
        // closeMsgBox may have left the flag set with no box open; the answer to this new vote
        // would then be dropped.
        _dontCare = false;
        MessageBox::instance()->Show(voteText_, {this, &TeamLogic::msgboxResult});
        return;
    }
    // The hero is skipped because as leader he casts no vote. With B agreed and C still waiting
    // this is false; C's agreement makes it true.
    const bool allAgreed = std::all_of(myTeam_->infos.begin(), myTeam_->infos.end(), [](const Ref<TeamMemberInfo>& m) {
        return m->id == heroID() || m->status == TeamMemberInfo::AGREED;
    });
    if (!allAgreed) return;
    // Cleared for the next vote, which would otherwise start with everybody agreed.
    for (const Ref<TeamMemberInfo>& member : myTeam_->infos) member->status = TeamMemberInfo::WAITING;
}

void TeamLogic::msgboxResult(bool agreed) {
    voteText_.clear();
    // The exchange stands first so that the flag is used up even without a team, and silences one
    // result only.
    if (std::exchange(_dontCare, false) || !myTeam_) return;
    send(TeamAction::TEAM_ACT_DUPREPLY, myTeam_->teamid, agreed ? TeamMemberInfo::AGREED : TeamMemberInfo::REFUSED);
}

bool TeamLogic::voteBoxShows() const {
    // Asked while it is still loading, too.
    const Ref<MessageBox> box = MessageBox::existing();
    return box && !voteText_.empty() && box->data.toString() == voteText_;
}

// A refusal closes the hero's own vote box, if it shows, and names who refused. Otherwise only the
// leader acts: he records the answer and checks again whether all have agreed.
void TeamLogic::refreshBoxData(uint64_t memberID, uint64_t answer) {
    if (answer == TeamMemberInfo::REFUSED && voteBoxShows()) {
        // Set before Close, so that a result reported by the closing box is not sent as the hero's
        // answer.
        _dontCare = true;
        voteText_.clear();
        MessageBox::existing()->Close();
        tell(COMBIN_MODEL, getNamebyID(memberID), PASS);
        return;
    }
    if (!isLeader()) return;
    // Relies on isLeader being false without a team, as the team is dereferenced here. An answer
    // from somebody no longer listed changes nothing.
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
