/*
 * Keeps the quick panel at the left edge: its tabs, its collapsing, its team rows and the targets
 * of the guides' fingers. Opening fills the tasks and the team and listens for dialogs, which hide
 * the panel until all are closed. Taps pass through two steps: selecting a tab swaps the panels,
 * and a further tap on the armed tab opens its dialog. Whatever a hero changed here, the tab, the
 * arming or the collapse, is put back at closing.
 */
#include "hud/quick/main_quick.h"

#include <algorithm>

#include "assets/data/db_utils.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "hud/gate/distribute_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_utils.h"
#include "social/team/team_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

// The frame, the tabs and the team. The tracker is in main_quick_tasks.cpp.

namespace jade {
namespace {

/// Of the way from the middle of the screen to its top.
constexpr float HEIGHT_ON_SCREEN = 0.235f;
constexpr float EDGE_GAP = 2;
constexpr float COLLAPSE_SECONDS = 0.5f;

/// The tracker stays beside a talk.
bool hidesTracker(int dialogID) {
    return dialogID != GameFunID::NPC_DIALOG && dialogID != GameFunID::SITUATION_PLOT_TALK;
}

bool isBranchTask(const Ref<Row>& row) {
    return TaskUtils::sortOf(row) == TaskInfo::SORT_BRANCH;
}

bool isLoopTask(const Ref<Row>& row) {
    return TaskUtils::sortOf(row) == TaskInfo::SORT_LOOP;
}

// Ties the guides to this panel's widgets. Only a hero of level 1 gets the mark for accepting the
// first task; the others point at the same place with other texts.
void registerHotspots(const MainQuickFields& fields) {
    using namespace GuideConst;
    using namespace GuideStrings;
    const auto mark = [](const char* id, const char* tips, const Ref<Widget>& target) {
        HotspotMgr::Instance().RegisterHotspot(id, tips, target, {}, LAYER_TYPE_SCENE_TASK, DIR_TYPE_LEFT_DOWN);
    };
    if (GameMain::playerInfo->level() == 1) mark(TASK_MAIN_QUICK_ACCEPT, TASK_ACCEPT, fields.guidePos);
    for (const char* id : {RIDE_GO_ON_TASK, EQUIP_GO_ON_TASK, SKILL_GO_ON_TASK}) mark(id, GO_ON_TASK, fields.guidePos);
    mark(QUVARDEN_MAIN_ICON, QUVARDEN_DAILYDUPLICATE_STEP_1, fields.guidePos);
    // Last, so that a guide started by the check finds its target registered.
    GuideLogic::CheckAllGuide();
}

}  // namespace

// The newer layout is taken when the resource table has it, and the plain one otherwise.
std::string MainQuick::getUIResource() {
    return DBUtils::HasUIRes("MainQuick_new") ? "MainQuick_new" : "MainQuick";
}

void MainQuick::onUIReady() {
    // The list starts with the line that the layout itself brings.
    taskLines_ = {fields->taskLine};
    // Noted before a tween has moved the part. Collapsing and closing both measure from this
    // place.
    taskPartShowPos_ = fields->taskPart->node()->localPosition();
    tabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabTask, fields->tabTeam}, 0);
    tabbar_->selectHandler = {this, &MainQuick::onSelectTabbar};

    onTap(fields->btnColl, {this, &MainQuick::onClickColl});
    onTap(fields->btnExp, {this, &MainQuick::onClickColl});
    onTap(fields->tabTask->node(), {this, [this] { onTabClick(Tab::Task); }});
    // The team panel and the button for a new team count as taps on the team's tab, so they arm it
    // and open its dialog in the same way.
    for (const Ref<Node>& node :
         {Ref<Node>(fields->tabTeam->node()), Ref<Node>(fields->teamPanel), Ref<Node>(fields->btnQuickCreateTeam)}) {
        onTap(node, {this, [this] { onTabClick(Tab::Team); }});
    }
    onTap(fields->boxClose, {this, [this] { fields->secondPanel->setActive(false); }});
    for (size_t i = 0; i < fields->objBtnGotoList.size(); ++i) {
        onTap(fields->objBtnGotoList[i], {this, [this, i] { onClickGoto(i); }});
    }
}

void MainQuick::onOpened() {
    UpdateTask();
    UpdateTeam();
    showTeamTab();
    fields->secondPanel->setActive(false);
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { showTeamTab(); });
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, &MainQuick::onDialogOpened);
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { SetActive(true); });
}

void MainQuick::delaySetPosition() {
    // The half width keeps the whole panel on the screen. With a width of 300 and a scale of 1, x
    // is 2 + 150 = 152 from the left edge; with the top edge at 360, y is 360 * 0.235 = 84.6.
    placeAt(Pivot::Left, {EDGE_GAP * GameConfig::UI_SCALE.x + static_cast<float>(width / 2),
                          screenEdge(Pivot::Top).y * HEIGHT_ON_SCREEN});
    // A dialog may have opened before this panel began to listen, so the one already there is
    // treated as if its event had just come.
    if (UIMgr::HasDialogOpened() && !UIMgr::linkedDialog().empty())
        onDialogOpened(UIMgr::linkedDialog().front()->funID);
    markLineGuides();
    registerHotspots(*fields);
}

/// The fairy island's guide speaks of the branch tasks, and the loop tasks' guide of the loop task. The layout keeps a
/// place for their finger, the line below the main task's; a finishable task or a loop above the branch tasks pushes
/// their first line down from it, and a finishable task pushes the loop task's. Each finger goes with its line.
void MainQuick::pointLineGuides(const RowList& rows) {
    const auto lineOf = [&](bool (*isWanted)(const Ref<Row>&)) {
        const auto found = std::ranges::find_if(rows, isWanted);
        const size_t line = static_cast<size_t>(found - rows.begin());
        return found == rows.end() ? Ref<Widget>() : taskLines_.at(line)->node()->at<Widget>("");
    };
    const Ref<Widget> branchLine = lineOf(isBranchTask), loopLine = lineOf(isLoopTask);
    // Most updates leave the lines where they are, and then nothing is registered again.
    if (branchLine == branchLine_ && loopLine == loopLine_) return;
    branchLine_ = branchLine;
    loopLine_ = loopLine;
    markLineGuides();
    // A finger that is showing already has to be told of its new target, after markLineGuides has
    // registered it.
    HotspotMgr::Instance().RefreshPointer(GuideConst::BRANCH_TASK_FAIRY_ISLAND_BUTTON);
    HotspotMgr::Instance().RefreshPointer(GuideConst::LOOP_TASK_ROOT);
}

// False while the panel is closed, whatever tasks the hero has.
bool MainQuick::showsBranchTask() {
    return isOpened && std::ranges::any_of(tasksToShow(), isBranchTask);
}

void MainQuick::markLineGuides() {
    using namespace GuideConst;
    const auto markLine = [this](const char* id, const char* tips, const Ref<Widget>& line) {
        // With no line of its own, either guide falls back to the place that the layout keeps.
        const Ref<Widget> target = line ? line : Ref<Widget>(fields->branchTaskGuidePos);
        HotspotMgr::Instance().RegisterHotspot(id, tips, target, {}, LAYER_TYPE_SCENE_TASK, DIR_TYPE_LEFT_DOWN);
    };
    markLine(BRANCH_TASK_FAIRY_ISLAND_BUTTON, GuideStrings::BRANCH_TASK_FIARY_ISLAND_STEP_1, branchLine_);
    markLine(LOOP_TASK_ROOT, GuideStrings::STR_LOOP_TASK_ROOT, loopLine_);
}

void MainQuick::onClosed() {
    mark(0);
    // The next hero to open it may be another: it starts on the tasks, with no tab armed.
    tabbar_->SetSelectedItem(fields->tabTask);
    armedTab_ = Tab::None;
    // A collapse may be under way. Stopping it first keeps it from moving the part away again, and
    // the next opening starts expanded.
    Tween::stopAll(fields->taskPart->node());
    fields->taskPart->node()->setLocalPosition(taskPartShowPos_);
    showCollapsed(false);
    for (const Ref<MainTeamMemberRender>& row : fields->teamMembers) row->releaseHead();
}

void MainQuick::onDialogOpened(int dialogID) {
    // Nothing is done for a talk. Otherwise the panel stays hidden until DIALOG_ALL_CLOSED, not
    // just until this dialog closes.
    if (hidesTracker(dialogID)) SetActive(false);
}

// Sets the state and the two buttons together, so that just the one for the opposite move can be
// tapped. The part itself is not moved here.
void MainQuick::showCollapsed(bool isColl) {
    isColl_ = isColl;
    fields->btnColl->setActive(!isColl);
    fields->btnExp->setActive(isColl);
}

void MainQuick::onClickColl() {
    showCollapsed(!isColl_);
    // Runs when the move has ended and reads `isColl_` at that time, not the value at the tap.
    const auto tellLines = [this] {
        for (const Ref<MainQuickTaskLine>& line : taskLines_) line->onMainQuickColl(isColl_);
    };
    // Reckoned from the noted place rather than the present one, so taps in mid-move add up to no
    // drift. With the place at x = 10 and a width of 260, collapsing goes to -250 and expanding
    // back to 10.
    const Vec3 goal = taskPartShowPos_ - Vec3(isColl_ ? fields->taskPart->width() : 0, 0, 0);
    Tween::stopAll(fields->taskPart->node());
    Tween::move(fields->taskPart->node(), goal, COLLAPSE_SECONDS)->ease(Ease::OutCubic)->onComplete({this, tellLines});
}

/// The team's tab is there while the gate shows the team's function.
void MainQuick::showTeamTab() {
    const bool shown = DistributeLogic::IsView(GameFunID::TEAM_MY_TEAM);
    fields->tabTeam->node()->setActive(shown);
    // Were the hidden tab left selected, the team panel would stay up with no tab to match it.
    if (!shown && fields->tabTeam->value()) tabbar_->SetSelectedItem(fields->tabTask);
}

void MainQuick::onSelectTabbar() {
    const bool isTeam = fields->tabTeam->value();
    fields->taskPanel->setActive(!isTeam);
    fields->teamPanel->setActive(isTeam);
    // A change of tab disarms, so a tap made on the other tab earlier cannot open a dialog now.
    armedTab_ = Tab::None;
    // The team's rows are drawn afresh each time they come into view.
    if (isTeam) UpdateTeam();
}

void MainQuick::onTabClick(Tab tab) {
    const int dialogID = tab == Tab::Task ? GameFunID::TASK_BASE : GameFunID::TEAM_MY_TEAM;
    // A function that is not open returns here and arms nothing.
    if (!DistributeLogic::IsOpen(dialogID, true)) return;
    // The first tap only arms: `armedTab_` goes from None to Team and no dialog opens. The second
    // finds Team there and opens the team dialog. A tap on the other tab in between arms that one
    // instead.
    if (std::exchange(armedTab_, tab) == tab) DialogUtils::OpenDialog(dialogID);
}

void MainQuick::UpdateTeam() {
    const Ref<TeamInfoAction> team = TeamLogic::instance ? TeamLogic::instance->myTeam() : nullptr;
    // No team, or no team logic yet, clears the rows and offers the button for a new team.
    if (!team) return showTeam({}, 0);
    // The team logic's own list, leader first, as the team dialog keeps it too.
    std::stable_partition(team->infos.begin(), team->infos.end(),
                          [&](const Ref<TeamMemberInfo>& member) { return member->id == team->leaderid; });
    std::vector<MainTeamMemberRender::Member> members;
    for (const Ref<TeamMemberInfo>& member : team->infos) {
        members.push_back({.id = member->id,
                           .name = member->name,
                           .level = member->level,
                           .profession = static_cast<uint32_t>(member->prof),
                           .life = member->curlife,
                           .maxLife = member->maxlife});
    }
    showTeam(std::move(members), team->leaderid);
}

// Puts the leader first whatever order the caller used, and leaves the others in theirs. An empty
// list swaps the rows for the button that creates a team.
void MainQuick::showTeam(std::vector<MainTeamMemberRender::Member> members, uint64_t leaderID) {
    // The team may change before the layout is ready; there is nothing to draw on then.
    if (!fields) return;
    fields->memberList->setActive(!members.empty());
    fields->btnQuickCreateTeam->setActive(members.empty());
    // Not the ranges form, whose result clang 14 cannot build from libstdc++ 12.
    std::stable_partition(members.begin(), members.end(),
                          [leaderID](const auto& member) { return member.id == leaderID; });
    // The number of rows is fixed by the layout. With four rows and two members, rows 0 and 1 are
    // filled and rows 2 and 3 hidden; a member beyond the last row is not shown.
    for (size_t i = 0; i < fields->teamMembers.size(); ++i) {
        fields->teamMembers[i]->node()->setActive(i < members.size());
        if (i < members.size()) fields->teamMembers[i]->SetData(members[i], members[i].id == leaderID);
    }
}

}  // namespace jade
