/*
 * Checks how the main screen presents what the hero gains or may soon join: cards for newly opened
 * functions, the next goal, the forecast of timed activities and the preview of a new mount. Cases
 * fill the client tables, enter the world and then raise the level, set the server clock or let a
 * Lua function answer. Much of it concerns order on the screen: cards come one after another, and
 * cards and the fight-power banner wait while a preview stands. Rows have to be in place before
 * the step that reads them, which is why they are added ahead of `enter`.
 */
#include "assets/loading/load_mgr.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "hud/forecast/activity_predict_panel.h"
#include "hud/main_screen_fixture.h"
#include "hud/notices/power_update_panel.h"
#include "hud/previews/activity_preview_panel.h"

namespace jade::test {
namespace {

// Values for the `field` column of the function rows.
constexpr int TOOL = 2, OTHER = 3;

// Moves the server clock to a time on one fixed day. The difference may be negative, so a case can
// also turn the clock back. It is taken from the zoned date and time, hence the zone is subtracted
// before the clock is set.
void setClock(int hour, int minute, int second = 0) {
    const DateTime time = DateTime::of(2030, 5, 6, hour, minute, second);
    const double ahead = static_cast<double>(time - GameMain::timerMgr->serverDateTime());
    GameMain::timerMgr->setServerTime(GameMain::timerMgr->serverTime() + ahead - GameMain::timerMgr->serverZone());
}

// Counts the active nodes directly under the UI root, where the models stand, whether a dialog or
// the main screen put them there.
int shownModels() {
    return static_cast<int>(std::ranges::count_if(GameMain::RootUIActor->children(), &Node::activeSelf));
}

TEST_F(MainScreenTest, OpeningsAreAnnouncedInTurnWithOrWithoutAnIcon) {
    addFunction(1, OTHER, "", 51);
    // The picture can't be found, which must neither hold up the announcement nor leave the card
    // without a texture.
    addFunction(2, TOOL, "1|1", 51, {{"iconid", "@nowhere"}});
    enter();
    std::vector<int> opened;
    GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, [&opened](int id) { opened.push_back(id); });

    reach(51);
    EXPECT_EQ(textOf("DistributePanel/txtTitle"), "功能1");
    const Vec2 home = placeOf("DistributePanel/icon");
    // A tap cuts the first card short: its opening is announced at once and the second card takes
    // its place.
    tap("DistributePanel/card");
    EXPECT_EQ(opened, std::vector{1});
    EXPECT_EQ(textOf("DistributePanel/txtTitle"), "功能2");
    EXPECT_TRUE(faulted("nowhere"));
    EXPECT_TRUE(find("DistributePanel/iconTexture")->get<TextureWidget>()->mainTexture());

    // The second card is left alone. After 3200 ms its icon has left its place but the opening
    // isn't announced yet; that comes with the end of the flight, within the next 800 ms.
    FrameLoop::advance(3200);
    EXPECT_NE(placeOf("DistributePanel/icon"), home);
    EXPECT_EQ(opened, std::vector{1});
    FrameLoop::advance(800);
    EXPECT_EQ(opened, (std::vector{1, 2}));
    EXPECT_FALSE(shows("DistributePanel"));
}

TEST_F(MainScreenTest, AnOpeningsCardHidesTheModelsUnderItUntilItsIconHasFlown) {
    addFunction(1, OTHER, "", 51);
    enter();
    reach(51);
    ASSERT_TRUE(shows("DistributePanel"));
    // The camera is switched off as a whole, so it must be on again once the card has gone or no
    // model would be seen afterwards.
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "a dialog's model would stand over the card";
    FrameLoop::advance(4000);
    EXPECT_FALSE(shows("DistributePanel"));
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());
}

TEST_F(MainScreenTest, AnOpeningWaitsForTheShowThatTheLastOneBrought) {
    // The show of a new mount stands over the fly-ins, on the messages' layer: one that played under it went unread.
    addRow("client_zr_base_ridingtype", {{"id", 1}, {"rid3d", "horse"}, {"scaleui", 1.5}, {"rotationui", 220}});
    addFunction(1, OTHER, "", 51);
    addFunction(2, OTHER, "", 51);
    addFunction(3, OTHER, "", 52);
    enter();
    // The show is opened from within the announcement itself, so it is already there when the
    // second card would be due.
    GameMain::evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, [](int id) {
        if (id == 1) ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, 1, 12345);
    });
    reach(51);
    tap("DistributePanel/card");
    wait(500);
    ASSERT_TRUE(shows("ActivityPreviewPanel"));
    EXPECT_FALSE(shows("DistributePanel"));
    // However long the show stands, the next waits, rather than running out its three seconds under it.
    wait(4000);
    EXPECT_FALSE(shows("DistributePanel"));

    tap("ActivityPreviewPanel/btnClose");
    wait(100);
    EXPECT_FALSE(ActivityPreviewPanel::existing());
    EXPECT_TRUE(shows("DistributePanel"));
    EXPECT_EQ(textOf("DistributePanel/txtTitle"), "功能2");

    // A mount that opens without a fly-in of its own shows at once; a level won meanwhile waits for it the same way.
    tap("DistributePanel/card");
    // Opened by hand, because the listener above answers to function 1 alone.
    ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, 1, 12345);
    wait(500);
    reach(52);
    wait(500);
    EXPECT_FALSE(shows("DistributePanel"));
    tap("ActivityPreviewPanel/btnClose");
    wait(100);
    EXPECT_EQ(textOf("DistributePanel/txtTitle"), "功能3");
}

TEST_F(MainScreenTest, TheNextGoalIsPreviewed) {
    addFunction(1, OTHER, "", 52, {{"goal", 1}, {"goalindex", 1}, {"isdirect", 1}});
    addFunction(2, OTHER, "", 60,
                {{"goal", 2}, {"goalindex", 2}, {"isdirect", 1}, {"restype", 6}, {"res", "11004"}, {"desc", "很强"}});
    enter();
    // Goal 1 names no model, so it is previewed by its name and its level.
    EXPECT_EQ(textsIn("distributeIconPreViewPanel"), (Lines{"[ffe8bc]功能1[-]", "[6bff1b]52级[-]开启"}));

    // Reaching 52 fulfils goal 1, and goal 2 takes over with a model in place of the text.
    reach(52);
    EXPECT_FALSE(shows("distributeIconPreViewPanel"));
    EXPECT_EQ(shownModels(), 1);
    tap("distributepreview");
    EXPECT_EQ(textOf("DistributePreviewTips/txtContent"), "很强");
    // The main screen's model gives way to the dialog's, so the count stays at 1, and it returns
    // when the dialog closes.
    EXPECT_EQ(shownModels(), 1) << "the dialog's alone";
    tap("DistributePreviewTips/btnClose");
    wait(300);
    EXPECT_EQ(shownModels(), 1);

    // With the last goal reached there is nothing left to preview.
    reach(60);
    EXPECT_FALSE(shows("distributepreview"));
    EXPECT_EQ(shownModels(), 0);
}

TEST_F(MainScreenTest, TheForecastCountsToTheStartAndToTheEnd) {
    addRow("client_dailyactivities",
           {{"id", 7}, {"name", "论道"}, {"icon", "double_exp"}, {"time", "10:00:00-10:30:00"}});
    enter();
    // The function returns two Lua globals, so a later `DoString` changes its answer without
    // defining it again.
    LuaMgr::DoString("id = 7 function timeLimitedAcitvityLogic_GetCurrentActivityID() return id, tomorrow end");
    struct Case {
        int hour, minute, tomorrow;
        const char* text;
    };
    // The activity runs from 10:00 to 10:30. At 9:30 half an hour is left to the start, and hours
    // are written only when there are any, as at 8:00. At 11:00 the start is tomorrow's, 23 hours
    // away. At 10:25 five minutes are left to the end. By 10:45 the period is over and the text is
    // still that of 10:25, so the last two cases must keep their order.
    for (const Case& c : {Case{9, 30, 0, "30:00 开始"}, Case{8, 0, 0, "02:00:00 开始"}, Case{11, 0, 1, "23:00:00 开始"},
                          Case{10, 25, 0, "05:00 结束"}, Case{10, 45, 0, "05:00 结束"}}) {
        LuaMgr::DoString(fmt::format("tomorrow = {}", c.tomorrow));
        setClock(c.hour, c.minute);
        ActivityPredictPanel::Show();
        settle();
        EXPECT_EQ(textOf("timeShow"), fmt::format("[00ff00]{}[-]", c.text));
    }
    // The id arrives as text. One that is more than a number must find nothing, though the table
    // has a row that its condition would match.
    EXPECT_FALSE(TimeActivityUtils::GetOneTimeLimitedActivityData("0 or 1=1"));

    // Id 0 stands for no current activity, and showing the forecast then removes the panel left
    // from the loop.
    LuaMgr::DoString("id = 0");
    ActivityPredictPanel::Show();
    EXPECT_FALSE(ActivityPredictPanel::existing());
}

TEST_F(MainScreenTest, TheForecastOpenedOnADungeonsMapStaysHiddenThere) {
    addRow("client_dailyactivities",
           {{"id", 7}, {"name", "论道"}, {"icon", "double_exp"}, {"time", "10:00:00-10:30:00"}});
    constexpr int DUNGEON = MapIDConst::DUPLICATE_MAP_ID_START;
    addMap(DUNGEON);
    enter();
    LuaMgr::DoString("function timeLimitedAcitvityLogic_GetCurrentActivityID() return 7, 0 end");
    setClock(9, 30);
    changeMap(DUNGEON, 20, 20);
    finishMapChange();
    ActivityPredictPanel::Show();  // as the gate's answers at a login come after the arrival
    settle();
    // The panel must be open, or the next check would pass merely because nothing was there to
    // hide.
    ASSERT_TRUE(ActivityPredictPanel::opened());
    EXPECT_FALSE(shows("forecast")) << "the town's forecast over a dungeon";
}

TEST_F(MainScreenTest, TheGateFindsThePeriodOfTheMoment) {
    clearTable("client_godexpsource");
    const auto everyDay = [](int id, const char* time) {
        addRow("client_godexpsource",
               {{"id", id}, {"type", 1}, {"time", time}, {"directopen", "0"}, {"day", "0"}, {"directnoopen", "-1"}});
    };
    everyDay(1, "20:00-21:00|10:00-12:00");
    everyDay(2, "11:00-11:30");
    // Not today.
    addRow("client_godexpsource", {{"id", 3}, {"type", 1}, {"time", "08:00-09:30"}, {"directopen", "0"}});
    enter();
    DistributeLogic& gate = *DistributeLogic::instance;
    gate.updateActivityData();
    // Seconds to a start later today are negative, seconds to an end positive. At 9:00 the start
    // at 10:00 is 3600 away, though row 1 lists 20:00 first. At 11:00 both rows run, and row 2
    // wins with the 1800 left to 11:30. At 13:00 it is seven hours to 20:00. At 22:00 the day's
    // periods are over, and 43200 is the twelve hours to 10:00 next morning, given as positive.
    for (const auto& [hour, expected] : {std::pair{9, "1 -3600"}, {11, "2 1800"}, {13, "1 -25200"}, {22, "1 43200"}}) {
        setClock(hour, 0);
        gate.getCurrentActivity();
        EXPECT_EQ(fmt::format("{} {}", gate.currentActivityTimeData->id, gate.currentActivityTimeData->leftTime),
                  expected);
    }
}

TEST_F(MainScreenTest, AMountIsPresentedUntilADialogOpens) {
    addRow("client_zr_base_ridingtype", {{"id", 1}, {"rid3d", "horse"}, {"scaleui", 1.5}, {"rotationui", 220}});
    enter();
    ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, 1, 12345);
    wait(500);
    EXPECT_EQ(textOf("ActivityPreviewPanel/btnClose/Label"), "领取坐骑");
    EXPECT_EQ(placeOf("ActivityPreviewPanel/btnClose"), Vec2(-120, -350));
    EXPECT_FALSE(shows("btnShare"));
    EXPECT_EQ(shownModels(), 1);

    // The event alone removes the preview together with its model. The preference stands at 1 by
    // then, although the button was never tapped.
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    EXPECT_FALSE(ActivityPreviewPanel::existing());
    EXPECT_EQ(shownModels(), 0);
    EXPECT_EQ(Preferences::getInt("GuideMount1000001"), 1);
}

// A level won behind a new mount's preview rolled its change over the preview's own 战力, at the same place.
TEST_F(MainScreenTest, AFightPowerChangeWaitsForTheGainsPreview) {
    addRow("client_zr_base_ridingtype", {{"id", 1}, {"rid3d", "horse"}, {"scaleui", 1.5}, {"rotationui", 220}});
    enter();
    // The banner isn't part of the fixture, so it is made from its layout here. The load finishes
    // during the wait below, which is why the instance is checked before it is used.
    LoadMgr::instance->LoadResource("ui/PowerUpdatePanel", LoadType::PREFAB, unowned([](LoadTask& task) {
                                        PowerUpdatePanel::create(task.getResource<Node>());
                                    }));
    ActivityPreviewPanel::Show(ActivityPreviewPanel::RIDE, 1, 1840);
    wait(500);
    ASSERT_TRUE(PowerUpdatePanel::instance);
    PowerUpdatePanel::instance->UpdateFightPower(11893, 11693);
    // Shown at once, it would stand a second later.
    wait(1000);
    EXPECT_FALSE(shows("PowerUpdatePanel")) << "rolled over the preview's fight power";
    // Four seconds in all, longer than the banner stays when nothing covers it, so the change must
    // be held back and not played unseen.
    wait(3000);
    EXPECT_FALSE(shows("PowerUpdatePanel"));

    tap("ActivityPreviewPanel/btnClose");
    wait(400);
    EXPECT_FALSE(ActivityPreviewPanel::existing());
    EXPECT_TRUE(shows("PowerUpdatePanel")) << "shown once the preview has gone";
}

}  // namespace
}  // namespace jade::test
