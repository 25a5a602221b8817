#pragma once

#include "assets/data/db_helper.h"
#include "hud/panels/hud_panel.h"
#include "hud/quick/main_quick_task_line.h"
#include "hud/quick/main_team_member_render.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct MainQuickFields : Fields {
    Field<Widget> taskPart{this, "taskPart"};
    Field<Toggle> tabTask{this, "tabTask"};
    Field<Toggle> tabTeam{this, "tabTeam"};
    Field<Node> btnColl{this, "btnColl"};
    Field<Node> btnExp{this, "btnExp"};

    Field<Node> taskPanel{this, "taskPanel"};
    Field<ScrollView> taskView{this, "taskPanel/view"};
    Field<MainQuickTaskLine> taskLine{this, "taskLine"};
    /// Where the guides point.
    Field<Widget> guidePos{this, "guidePos"};
    Field<Widget> branchTaskGuidePos{this, "branchTaskGuidePos"};

    Field<Node> teamPanel{this, "teamPanel"};
    Field<Node> memberList{this, "memberList"};
    FieldList<MainTeamMemberRender> teamMembers{this, "memberList"};
    Field<Node> btnQuickCreateTeam{this, "btnQuickCreateTeam"};

    Field<Node> secondPanel{this, "secondPanel"};
    Field<Node> boxClose{this, "secondPanel/box"};
    Field<Widget> menuBg{this, "secondPanel/menuBg"};
    Field<Grid> myGrid{this, "secondPanel/menuBg/scrollView"};
    FieldList<Node> objBtnGotoList{this, "secondPanel/menuBg/scrollView"};
};
JADE_FIELDS(MainQuickFields, "MainQuick");

/// The left edge of the main screen: the task tracker and the team, under two tabs. The task logic opens it.
class MainQuick final : public HudPanel<MainQuickFields> {
public:
    /// More lines than these scroll.
    static constexpr int MAX_COUNT_ONE_PAGE = 3;

    /// Rebuilds the lines: the main task, then what can be handed in, adventures, loops and the rest.
    void UpdateTask();
    /// Marks the lines of a loop task's sort, or with 0 none, unless the auto task is running.
    void setSelectSort(uint32_t selectSort);
    void setAutoSelectMainTask();
    void SetMainTaskLineGuideStatus(bool isShow);
    /// Offers other things to do, to a hero who is too young for the main task.
    void OpenSecondPanel();

    void UpdateTeam();
    /// The leader comes first. An empty list is no team.
    void showTeam(std::vector<MainTeamMemberRender::Member> members, uint64_t leaderID);

    /// It is collapsed to the edge of the screen.
    bool isHideInMain() const { return isColl_; }
    /// A branch task has a line, which the fairy island's guide points at.
    bool showsBranchTask();

private:
    enum class Tab { None, Task, Team };

    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void onDialogOpened(int dialogID);
    void onClickColl();
    void showCollapsed(bool isColl);
    void showTeamTab();
    void onSelectTabbar();
    void onTabClick(Tab tab);

    RowList tasksToShow();
    void mark(uint32_t sort);
    void pointLineGuides(const RowList& rows);
    void markLineGuides();
    void onClickGoto(size_t index);

    Ref<Tabbar> tabbar_;
    /// All that were ever needed; the first is the layout's own.
    std::vector<Ref<MainQuickTaskLine>> taskLines_;
    uint32_t curSelectTaskSort_ = 0;
    /// A further tap on this tab opens its dialog.
    Tab armedTab_ = Tab::None;
    bool isColl_ = false;
    Vec3 taskPartShowPos_;
    /// The lines of the first branch task and of the loop task, each null for the layout's place.
    Ref<Widget> branchLine_;
    Ref<Widget> loopLine_;
};

}  // namespace jade
