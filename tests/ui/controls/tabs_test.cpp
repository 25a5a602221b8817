/*
 * Exercises a row of three toggles from a sample sheet in three ways: as a Tabbar that reports
 * selections, as a TabAnimation that slides the tabs in, and as the target of a single
 * SigleUIAnimation. The animation tests step the frame loop by fixed times and compare each tab
 * with its home position, and with whether its hit area is enabled, since a moving tab must not
 * take clicks.
 */
#include "ui/controls/control_sheet.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tab_animation.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"

namespace jade {
namespace {

struct TabsTest : test::SheetTest {
    float offsetOf(int tab) const { return tabs[tab]->node()->localPosition().x - homes[tab]; }
    bool takesClicks(int tab) const { return tabs[tab]->node()->get<HitArea>()->enabled(); }
    void slideIn() { animation->ShowTabMove1(DIRECTION_TYPE::LEFT_TO_RIGHT, 200, 0.1f, 0.3f); }

    std::vector<Ref<Toggle>> tabs = sheet->at("tabs")->getAllInChildren<Toggle>();
    std::array<float, 3> homes{-182, 0, 182};
    Ref<TabAnimation> animation = make<TabAnimation>(tabs);
};

TEST_F(TabsTest, TheBarReportsEachTabThatGoesOnButNotTheFirst) {
    const Ref<Tabbar> bar = make<Tabbar>(tabs, 2);
    std::vector<int> reported;
    // The handler is connected after the bar has been given its first tab, and selectedIndex still
    // reads 0 although the third toggle is on.
    bar->selectHandler = {bar, [&] { reported.push_back(bar->selectedIndex); }};
    test::settle();
    EXPECT_TRUE(tabs[2]->value());
    EXPECT_EQ(bar->selectedIndex, 0);

    test::tap("tab2");
    // The tap has already selected 1, so setting 1 again reports nothing; 3 and -1 are out of
    // range and are ignored; only 0 adds a second report.
    for (const int index : {1, 3, -1, 0}) bar->SetSelectedIndex(index);
    EXPECT_EQ(reported, (std::vector{1, 0}));
    EXPECT_FALSE(tabs[2]->value());

    const Ref<Tabbar> other = make<Tabbar>();
    bar->RemoveTab(tabs[2]);
    other->AddTab(tabs[2]);
    // The moved tab now belongs to the other bar, so turning it on neither switches off the first
    // tab nor reaches the old handler.
    test::tap("tab3");
    EXPECT_TRUE(tabs[0]->value());
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TabsTest, ActiveTabsSlideInOneAfterAnother) {
    tabs[1]->node()->setActive(false);
    slideIn();
    FrameLoop::advance(180);
    EXPECT_GT(offsetOf(0), -200);
    EXPECT_EQ(offsetOf(1), 0);
    EXPECT_EQ(offsetOf(2), -200);
    FrameLoop::advance(280);
    EXPECT_EQ(offsetOf(0), 0);
    // At 460 ms the tab is home but still takes no clicks; they come back by 560 ms. The inactive
    // tab was left out, so it kept its place and its clicks throughout.
    EXPECT_FALSE(takesClicks(0));
    EXPECT_TRUE(takesClicks(1));
    FrameLoop::advance(100);
    EXPECT_TRUE(takesClicks(0));
}

TEST_F(TabsTest, AnInterruptedShowLeavesTheTabsAtHomeAndClickable) {
    slideIn();
    FrameLoop::advance(180);
    // The second show starts while tabs are displaced. Home must not be taken from where they
    // happen to be, or they would end up short of it.
    slideIn();
    FrameLoop::advance(1000);
    for (const int tab : {0, 1, 2}) EXPECT_EQ(offsetOf(tab), 0);

    slideIn();
    FrameLoop::advance(180);
    animation->Clear();
    FrameLoop::advance(40);
    for (const int tab : {0, 1, 2}) EXPECT_TRUE(offsetOf(tab) == 0 && takesClicks(tab));
}

// A Dispose before the first show changes nothing, so the next show still starts at -200. After a
// show it is final: even a tab added later stays where it is.
TEST_F(TabsTest, DisposingCountsOnlyAfterAShow) {
    animation->Dispose();
    slideIn();
    EXPECT_EQ(offsetOf(0), -200);
    animation->Dispose();
    animation->AddTab(tabs[0]->node());
    slideIn();
    EXPECT_EQ(offsetOf(0), 0);
}

TEST_F(TabsTest, AMoveInPlayedTwiceCompletesOnce) {
    const Ref<SigleUIAnimation> move = make<SigleUIAnimation>(tabs[0]->node());
    int completed = 0;
    move->moveCompleteCallBack = {move, [&] { ++completed; }};
    move->boxColliders = tabs[0]->node()->getAllInChildren<HitArea>();
    move->endPos = {-82, 0, 0};
    move->duration = 0.2f;
    move->PlayMoveAnimation();
    EXPECT_EQ(offsetOf(0), 0);
    FrameLoop::advance(100);
    move->PlayMoveAnimation();
    FrameLoop::advance(160);
    // The replay at 100 ms restarts the 200 ms run, so at 260 ms clicks are still off. The first
    // run must not complete as well, hence one callback. The end is -82 - (-182) = 100 from home.
    EXPECT_FALSE(takesClicks(0));
    FrameLoop::advance(200);
    EXPECT_EQ(offsetOf(0), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(takesClicks(0));
}

}  // namespace
}  // namespace jade
