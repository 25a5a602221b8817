#pragma once

#include <vector>

#include "assets/textures/texture_slot.h"
#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "social/team/team_records.h"
#include "ui/controls/page_turn_render.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tabbar;

/// One member of the hero's team, or an empty place with an invite button.
struct TeamMemberRender : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "labelLevel"};
    Field<Node> leaderTag{this, "leaderIcon"};
    Field<Button> btnInvite{this, "btnInvite"};
    Field<Button> btnClose{this, "btnKickOutTeam"};
    Field<Node> roleRootPosition{this, "modelRootPosition"};
    uint64_t memberId = 0;
    std::string memberName;
    /// The member's figure over `roleRootPosition`, with the profession and suit that it was built for.
    PreviewModel memberModel;
    uint32_t modelProfession = 0;
    std::string modelSuit;
    Timer timerTaskId;

    void ClearData();
    void SetData(const TeamMemberInfo& member, bool isLeader, bool heroLeads);
    void Hide();
    /// The body that a member wears: the fashion dress's, else the clothes item's model, else the clothes id itself.
    static std::string getClothIdBy(int32_t fashionType, int32_t cloth);

private:
    void showMemberModel(const TeamMemberInfo& member, const std::string& suit);
    void releaseModel();
    void onDestroy() override { releaseModel(); }
};

struct TeamMyTeamPanelFields : Fields {
    Field<Table> memberList{this, "memberList"};
    FieldList<TeamMemberRender> memberRenders{this, "memberList"};
    Field<Toggle> checkBoxAutoJoin{this, "checkBoxAutoJoin"};
    Field<Toggle> checkBoxAutoAgree{this, "checkBoxAutoAgree"};
    Field<Button> btnCreateTeam{this, "btnCreateTeam"};
    Field<Button> btnLeaveTeam{this, "btnLeaveTeam"};
    Field<Node> noTeamTip{this, "noTeamTip"};
    Field<TextureWidget> noTeamTipBg{this, "noTeamTipBg"};
};

/// One nearby team.
struct TeamNearTeamRender : Fields {
    Field<Label> txtLeaderName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<Label> txtMemberCount{this, "txtCount"};
    Field<Button> btnApply{this, "btnApply"};
    Field<Node> bg{this, "bg"};
    uint64_t id = 0;

    void SetData(const TeamListInfo& team);
};

/// One nearby player.
struct TeamNearPlayerRender : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtProfession{this, "txtProfession"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<Button> btnInvite{this, "btnInvite"};
    Field<Node> btnInvited{this, "imbAlready"};
    Field<Node> bg{this, "bg"};
    uint64_t id = 0;

    void SetData(const TeamUserListInfo& player);
};

struct TeamNearTeamPanelFields : Fields {
    Field<Table> teamList{this, "teamList"};
    FieldList<TeamNearTeamRender> renderList{this, "teamList"};
    Field<Button> btnCreateTeam{this, "btnCreateTeam"};
    Field<Button> btnUpdate{this, "btnUpdate"};
    Field<PageTurnRender> pageTurnRender{this, "pageTurn"};
};

struct TeamNearPlayerPanelFields : Fields {
    Field<Table> playerList{this, "playerList"};
    FieldList<TeamNearPlayerRender> renderList{this, "playerList"};
    Field<Button> btnCreateTeam{this, "btnCreateTeam"};
    Field<Button> btnUpdate{this, "btnUpdate"};
    Field<PageTurnRender> pageTurnRender{this, "pageTurn"};
};

struct TeamDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Toggle> tabMyTeam{this, "tabMyTeam"};
    Field<Toggle> tabNearTeam{this, "tabNearTeam"};
    Field<Toggle> tabNearPlayer{this, "tabNearPlayer"};
    Field<TeamMyTeamPanelFields> myTeamPanel{this, "myTeamPanel"};
    Field<TeamNearTeamPanelFields> nearTeamPanel{this, "nearTeamPanel"};
    Field<TeamNearPlayerPanelFields> nearPlayerPanel{this, "nearPlayerPanel"};
};
JADE_FIELDS(TeamDialogFields, "teamDialog");

/// The my-team tab: four places, the create and leave buttons and the two automatic answers.
class TeamMyTeamPanel final : public Object {
public:
    explicit TeamMyTeamPanel(Ref<TeamMyTeamPanelFields> fields);

    bool isOpen() const;
    void Open();
    void Close();
    void Update();
    void refreshCheckBox();

private:
    void onInvite();
    void onShowMenuList(uint64_t memberID, const std::string& name);

    Ref<TeamMyTeamPanelFields> viewData_;
    TextureSlot background_;
};

/// A tab of nearby teams or players: pages of seven that the server sends, kept by page while the tab shows.
template <class PanelFields, class Page>
class TeamNearPanel : public Object {
public:
    static constexpr int ITEM_COUNT = 7;

    explicit TeamNearPanel(Ref<PanelFields> fields);

    bool isOpen() const;
    void Open();
    void Close();
    /// Asks the page that the turner shows.
    void UpdateList();
    void OnPage(const Page& page);
    /// Redraws the page shown from what is kept.
    void Update();

protected:
    virtual void query(int page) = 0;
    virtual void clicked(uint64_t id) = 0;

    Ref<PanelFields> viewData_;
    /// By page number.
    std::map<int, Page> teams_;
};

class TeamNearTeamPanel final : public TeamNearPanel<TeamNearTeamPanelFields, TeamListAction> {
public:
    using TeamNearPanel::TeamNearPanel;

private:
    void query(int page) override;
    void clicked(uint64_t teamID) override;
};

class TeamNearPlayerPanel final : public TeamNearPanel<TeamNearPlayerPanelFields, TeamUserListAction> {
public:
    using TeamNearPanel::TeamNearPanel;

private:
    void query(int page) override;
    void clicked(uint64_t playerID) override;
};

/// The team dialog: my team, nearby teams and nearby players, one tab each.
class TeamDialog final : public DialogOf<TeamDialogFields> {
public:
    void RefreshData();
    void UpdateTeamList();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onSelectTabLeft();
    void HideAllPanel();

    Ref<Tabbar> tabLeft_;
    Ref<TeamMyTeamPanel> myTeamPanel_;
    Ref<TeamNearTeamPanel> nearTeamPanel_;
    Ref<TeamNearPlayerPanel> nearPlayerPanel_;
};

}  // namespace jade
