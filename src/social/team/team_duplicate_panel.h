#pragma once

#include <map>
#include <string>

#include "social/team/room_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// One member of the hero's room: head, name, fight power, ready state, and the leave or kick button.
struct TeamDuplicatePlayerRender : Fields {
    Field<Node> leaderTag{this, "leaderIcon"};
    Field<TextureWidget> iconHead{this, "playerlIcon"};
    Field<Label> txtName{this, "txtPlayerName"};
    Field<Node> labelReady{this, "labelReady"};
    Field<Node> labelNotReady{this, "labelNoReady"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<Button> btnLeave{this, "btnLeave"};
    Field<Button> btnKickout{this, "btnKickout"};

    uint64_t id = 0;
    std::string headRid;
    Callback<void(uint64_t)> kickoutHandler;
    Action leaveHandler;

    void SetData(const RoomMemberInfo& member, bool isLeader, bool heroLeads);
    void Hide();
    /// Lets the head picture go.
    void Reset();

private:
    void onBound() override;
};

/// One open room of a list page: its leader's head and name with the count, the fight power it asks, a lock.
struct TeamDuplicateTeamRender : Fields {
    Field<TextureWidget> iconHead{this, "playerlIcon"};
    Field<Label> txtName{this, "txtPlayerName"};
    Field<Label> txtNeedFightPower{this, "txtFightPower"};
    Field<Button> btnJoin{this, "btnJoin"};
    Field<Node> imgLock{this, "iconLock"};

    uint64_t id = 0;
    std::string headRid;
    RoomListInfo roomListInfo;
    Callback<void(const RoomListInfo&)> joinHandler;

    void SetData(const RoomListInfo& room);
    void Hide();
    void Reset();

private:
    void onBound() override;
};

struct TeamDuplicateTeamPanelFields : Fields {
    Field<Table> memberList{this, "memberList"};
    FieldList<TeamDuplicatePlayerRender> renderList{this, "memberList"};
    Field<Toggle> checkboxAutoStart{this, "checkboxAutoStart"};
    Field<Button> btnTalk{this, "btnTalk"};
    Field<Button> btnInvite{this, "btnInvite"};
    Field<Button> btnStartFight{this, "btnStartFight"};
    Field<Button> btnReady{this, "btnReady"};
    Field<Button> btnCancelReady{this, "btnCancelReady"};
};

struct TeamDuplicateJoinPanelFields : Fields {
    Field<ScrollView> listScrollView{this, "listScrollView"};
    Field<Table> teamList{this, "listScrollView/teamList"};
    FieldList<TeamDuplicateTeamRender> renderList{this, "listScrollView/teamList"};
    Field<Toggle> checkboxCanJoinAvalible{this, "checkboxCanJoinAvalible"};
    Field<Button> btnCreateTeam{this, "btnCreateTeam"};
    Field<Button> btnMatch{this, "btnMatch"};
};

struct TeamDuplicateCreatePanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtDuplicateName{this, "txtDuplicateName"};
    Field<Toggle> checkboxPowerLimite{this, "checkboxPowerLimite"};
    Field<TextInput> txtInputPowerLimite{this, "txtInputPowerLimite"};
    Field<Toggle> checkBoxFullAutoStart{this, "checkBoxFullAutoStart"};
    Field<Toggle> checkBoxPassWord{this, "checkBoxPassWord"};
    Field<TextInput> txtInputPassWord{this, "txtInputPassWord"};
    Field<Button> btnConfirmCreateTeam{this, "btnConfirmCreateTeam"};
};

struct TeamDuplicatePanelFields : Fields {
    Field<TeamDuplicateJoinPanelFields> joinPanel{this, "joinPanel"};
    Field<TeamDuplicateTeamPanelFields> teamPanel{this, "teamPanel"};
    Field<TeamDuplicateCreatePanelFields> createTeamPanel{this, "createTeamPanel"};
    Field<Label> txtTitle{this, "txtTitle"};
};
JADE_FIELDS(TeamDuplicatePanelFields, "TeamDuplicatePanel");

/// The members of the hero's room, and the buttons to invite, shout, get ready and start.
class TeamDuplicateTeamPanel final : public Object {
public:
    static constexpr size_t ITEM_COUNT = 4;

    explicit TeamDuplicateTeamPanel(Ref<TeamDuplicateTeamPanelFields> fields);

    void Open();
    void Close();
    bool isOpen() const;
    void Update();
    void Dispose();

    void onTalk();
    void onStartFight();

private:
    void onInvite();

    Ref<TeamDuplicateTeamPanelFields> viewData_;
    /// Server time of the last shout, in ms; 0 before the first.
    double prevTalkTime_ = 0;
};

/// The rooms of one dungeon difficulty, four a page, asked again every two seconds, while the hero has no room.
class TeamDuplicateJoinPanel final : public Object {
public:
    static constexpr size_t ITEM_COUNT = 4;
    static constexpr int AUTO_QUERY_DELAY_TIME = 2000;

    explicit TeamDuplicateJoinPanel(Ref<TeamDuplicateJoinPanelFields> fields);

    /// Splits a team type id into the dungeon type and room type to list, and asks the first page.
    void setDuplicateID(int64_t teamTypeID);
    void Open();
    void Close();
    bool isOpen() const;
    void OnRoomListAction(const RoomListAction& page);
    void Update();
    void Dispose();

    int currentPage() const { return currentPage_; }
    int totalPage() const { return totalPage_; }

    void onCreateTeam();
    void onMatchTeam();
    void onClickJoin(const RoomListInfo& room);

private:
    void query(int page);
    void autoQuery();
    void onScrollEnd();
    void onClickCheckBox();

    Ref<TeamDuplicateJoinPanelFields> viewData_;
    Timer queryTimer_;
    int32_t duplicateID_ = -1;
    int32_t roomType_ = -1;
    /// By page number.
    std::map<int, RoomListAction> rooms_;
    int currentPage_ = 1;
    int totalPage_ = 1;
};

/// The form that creates a room: a least fight power, the automatic start and an optional password.
class TeamDuplicateCreatePanel final : public Object {
public:
    static constexpr size_t PASSWORD_LENGTH = 6;

    explicit TeamDuplicateCreatePanel(Ref<TeamDuplicateCreatePanelFields> fields);

    void Open(int32_t duplicateType, int32_t roomType);
    void Close();
    bool isOpen() const;
    void Dispose();

    void onCreateTeam();

private:
    void setDefautView();
    static void activeInput(TextInput& input, bool on);

    Ref<TeamDuplicateCreatePanelFields> viewData_;
    int32_t duplicateId_ = 0;
    int32_t roomType_ = 0;
};

/// The rooms of a team dungeon difficulty: the ones to join while the hero has none, else the hero's own.
class TeamDuplicatePanel final : public PanelOf<TeamDuplicatePanelFields> {
public:
    /// Dungeon type × 100 + room type: which rooms to list; 0 for none.
    int64_t duplicateID = 0;

    void UpdateTeamInfo();
    void OpenCreateTeamPanel(int32_t duplicateType, int32_t roomType);
    void UpdateRoomListBy(const RoomListAction& page);

    const Ref<TeamDuplicateTeamPanel>& teamPanel() const { return teamPanel_; }
    const Ref<TeamDuplicateJoinPanel>& joinPanel() const { return joinPanel_; }
    const Ref<TeamDuplicateCreatePanel>& teamCreatePanel() const { return teamCreatePanel_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override { UpdateTeamInfo(); }
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    Ref<TeamDuplicateTeamPanel> teamPanel_;
    Ref<TeamDuplicateJoinPanel> joinPanel_;
    Ref<TeamDuplicateCreatePanel> teamCreatePanel_;
};

}  // namespace jade
