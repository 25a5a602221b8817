#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "social/team/team_records.h"

namespace jade {

struct ActionInfo;

/// The hero's team, exactly as the server last reported it, and the team's requests with the checks that go before
/// them. The only writer of the team state; panels read it and hear of its changes through the signals.
class TeamLogic final : public LogicBase {
public:
    using Fields = std::vector<std::string>;
    /// Monster experience bonus in percent, by member count.
    static constexpr std::array<int32_t, 6> TEAM_EXP_ADD{0, 0, 5, 10, 15, 20};
    /// The kind markers that close an invitation's fields.
    static constexpr auto INVITE_CREATE = "1", INVITE_JOIN = "2";

    static inline Handle<TeamLogic> instance;

    /// The team changed: the team dialog's my-team list and the main screen's team view redraw.
    Signal<> teamChanged;
    /// The team dialog redraws the tab it shows.
    Signal<> refreshRequested;
    /// Somebody joined: the nearby pages the dialog shows are asked again.
    Signal<> nearbyStale;
    Signal<TeamListAction> teamListArrived;
    Signal<TeamUserListAction> userListArrived;
    /// An entry left one of the lists; an open dialog of that list refills.
    Signal<> applyListChanged;
    Signal<> inviteListChanged;

    static bool IsTeamOpen() { return true; }
    static bool isUserTeamOpen(int /*level*/) { return true; }

    // Requests
    void CreateTeam(int32_t teamType);
    void Invite(uint64_t playerID);
    void snedInvite(uint64_t playerID, int act);
    void JoinTeam(uint64_t teamID);
    void JoinUserTeam(uint64_t playerID);
    void LeaveTeam();
    void KickoutMember(uint64_t memberID);
    void SetLeader(uint64_t memberID);
    void AcceptJoinApply(uint64_t applicantID, bool automatic);
    void ApplyInviteMember(uint64_t inviterID, bool automatic = false, bool unused = false);
    void ApplyInviteCreate(uint64_t inviterID, bool automatic);
    void QueryTeamList(int page, int count);
    void QueryTeamUserList(int page, int count);
    void QueryTeamUserPos(uint64_t playerID, int64_t param);
    void queryAllTeammatePos();

    // Questions
    const Ref<TeamInfoAction>& myTeam() const { return myTeam_; }
    bool hasTeam() const { return hasTeam_; }
    int32_t teamNum() const { return teamNum_; }
    /// The members counted, not the count the server last sent.
    int memberCount() const { return myTeam_ ? static_cast<int>(myTeam_->infos.size()) : 0; }
    bool isLeader() const;
    bool isTeammate(uint64_t playerID) const;
    Ref<TeamMemberInfo> GetLeaderInfo() const;
    std::string getNamebyID(uint64_t playerID) const;
    const std::map<uint64_t, Fields>& applyList() const { return applyList_; }
    const std::map<uint64_t, Fields>& inviteList() const { return inviteList_; }
    const std::map<uint64_t, TeamMemberPosInfo>& teamMatesPos() const { return teamMatesPos_; }
    int32_t curMapIndex() const { return curMapIndex_; }
    void DeleteInviteItem(uint64_t inviterID);
    void ClearInviteList();
    void ClearApplyList();
    void HideInviteHint() {}
    void HideApplyHint() {}
    static std::string hintInviteTips();
    static std::string hintApplyTips();
    std::string getTipsContent() const;

    // The player's switches, kept with the system settings.
    bool refuseInvite() const;
    void setRefuseInvite(bool on);
    bool autoApply() const;
    void setAutoApply(bool on);
    bool autoInvite() const;
    void setAutoInvite(bool on);

    /// The one-click invite's cool-down: false while it runs.
    bool isCanAutoInvite = true;

    // From the team message class
    void OnTeamListAction(const TeamListAction& page);
    void OnTeamAction(const TeamAction& action);
    void OnTeamInfoAction(const Ref<TeamInfoAction>& team);
    void OnTeamUserListAction(const TeamUserListAction& page);
    void OnTeamInviteMember(const std::string& text);
    void OnTeamInviteCreateTeam(const std::string& text);
    void OnTeamAskJoinTeam(const std::string& text);
    void onQueryPlayerPos(const ActionInfo& info);

    /// Hands the teammates on the hero's map to the open small map; an empty list clears its markers.
    void showTeammatesPositions();
    /// The vote box's answer: agreed unless `refused`.
    void msgboxResult(bool agreed);

private:
    void init() override;
    void onRelogin() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    bool refusedOnMap() const;
    void send(int act, uint64_t id, uint64_t data = 0);
    void updateCurrentTeamList();
    void onLeaveTeam(uint64_t teamID, uint64_t leaverID);
    void onSetLeader(uint64_t teamID, uint64_t leaderID);
    void onKickout(uint64_t memberID);
    void showBox(int32_t mapIndex);
    void refreshBoxData(uint64_t memberID, uint64_t answer);
    void closeMsgBox();
    bool voteBoxShows() const;
    void delayUpdateDialog();
    void handToSmallMap(const std::vector<TeamMemberPosInfo>& positions);

    Ref<TeamInfoAction> myTeam_;
    bool hasTeam_ = false;
    int32_t teamNum_ = 0;
    std::map<uint64_t, Fields> applyList_;
    std::map<uint64_t, Fields> inviteList_;
    std::map<uint64_t, TeamMemberPosInfo> teamMatesPos_;
    int32_t curMapIndex_ = -1;
    bool _dontCare = false;
    /// The text of the vote box while it is ours.
    std::string voteText_;
    Timer delayUpdateDialogTimer_;
};

}  // namespace jade
