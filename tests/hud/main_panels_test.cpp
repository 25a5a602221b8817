/*
 * Drives the main screen's panels through their nodes and compares places, texts and visibility
 * with what a player should see. A test prepares rows, functions and logics, calls enter() to
 * bring up the screen, then taps, drags, sends events or changes the window. Animations and
 * loading need time, so a check follows wait(), settle() or FrameLoop::advance() where the result
 * isn't immediate. The joystick's snapping and the menu's choice of entries are plain calculations
 * and are tested without the screen.
 */
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "hud/head/role_info_line_pop_list.h"
#include "hud/main_screen_fixture.h"
#include "hud/menus/menu_list.h"
#include "hud/panels/bottom_exp_panel.h"
#include "hud/panels/joystick_ctrl.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "hud/panels/main_top_right_panel.h"
#include "meta/recharge/first_charge_tips.h"
#include "meta/recharge/recharge_logic.h"
#include "modes/battlefield/battle_field_trace_panel.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "social/chat/chat_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

// The field given to addFunction(): functions of the first appear in activityIconContainer, those
// of the second in moduleIconContainer.
constexpr int ACTIVITY = 1, TOOL = 2;

TEST_F(MainScreenTest, ModuleIconsCloseRanks) {
    addFunction(1, TOOL, "1|1", 1);
    addFunction(2, TOOL, "1|2", 99);
    addFunction(3, TOOL, "1|3", 1);
    addFunction(4, TOOL, "3|1", 1);
    addFunction(GameFunID::PACAKGE_BASE, 3, "", 1);
    enter();

    // The package has a button of its own, so its red point must not light the button that opens
    // the module icons; the effect on icon 4, which lies behind that button, must.
    DistributeLogic::showRedPoint(GameFunID::PACAKGE_BASE, 5, true);
    EXPECT_TRUE(shows("btnPackage/redPoint") && !shows("btnOpenModuleIcons/redPoint"));
    DistributeLogic::showEffect(4, 5, true);
    EXPECT_TRUE(shows("btnOpenModuleIcons/redPoint"));

    tap("btnOpenModuleIcons");
    // Icons stand 118 apart and rows 110. Function 2 is closed at level 99, so 3 takes the second
    // place at -48 - 118 = -166. Row 2 has no icons, so the one sorted "3|1" moves up to the
    // second row at -48 - 110 = -158.
    EXPECT_EQ(placeOf("moduleIconContainer/1"), Vec2(-48, -48));
    EXPECT_EQ(placeOf("moduleIconContainer/3"), Vec2(-166, -48));
    EXPECT_EQ(placeOf("moduleIconContainer/4"), Vec2(-48, -158));
    EXPECT_TRUE(shows("moduleIconContainer/4/effect") && !shows("moduleIconContainer/2"));
    // An icon that is switched off gives up its place at once, and 3 moves to the front.
    DistributeLogic::enableIcon(1, false);
    EXPECT_EQ(placeOf("moduleIconContainer/3"), Vec2(-48, -48));
}

TEST_F(MainScreenTest, ActivityIconsFoldAndCount) {
    addFunction(1, ACTIVITY, "1|1", 1);
    addFunction(2, ACTIVITY, "1|2", 1);
    addFunction(GameFunID::DUPLICATE_BASE, ACTIVITY, "1|3", 1);
    addFunction(4, ACTIVITY, "2|1", 51, {{"isdirect", 1}});
    addFunction(GameFunID::QUVAR_DEN_BASE, ACTIVITY, "", 1);
    enter();
    MainTopRightPanel& panel = *WorldLogic::topRightPanel;
    // Activity icons run leftwards in steps of 120, so the third stands at -240. The mask reaches
    // 100 further, to -340, and is one row deep as long as function 4 in the second row is closed.
    EXPECT_EQ(placeOf("activityIconContainer/170000"), Vec2(-240, 0));
    EXPECT_EQ(panel.fields->mask->rect().min, Vec2(-340, -100));

    DistributeLogic::showRedPoint(GameFunID::DUPLICATE_BASE, 1, true);
    // Counts are kept by the first argument and added up: 2 + 3 = 5. A new count for 8 replaces
    // the 3, and the sum of 152 is shown as 99.
    panel.RefreshDupNotifyCount(7, 2);
    panel.RefreshDupNotifyCount(8, 3);
    EXPECT_EQ(textOf("170000/txtRedPonitCount"), "5");
    panel.RefreshDupNotifyCount(8, 150);
    EXPECT_EQ(textOf("170000/txtRedPonitCount"), "99");

    panel.SetQuvardenAndBossBtnState(false);
    tap("btnCloseActivityList");
    EXPECT_FALSE(panel.IsUnfold());
    // Level 51 opens function 4, and the folded list unfolds to show it. The button hidden earlier
    // must stay hidden through that.
    reach(51);
    EXPECT_TRUE(panel.IsUnfold());
    EXPECT_FALSE(shows("btnQuvarden"));
    panel.SetQuvardenAndBossBtnState(true);
    // Allowing both buttons isn't enough: the boss button also needs its function, which this test
    // never adds.
    EXPECT_TRUE(shows("btnQuvarden") && !shows("btnChallengeBoss"));

    // A list left folded must not carry over into the next login.
    panel.ActivityIconList(false);
    GameMain::logicMgr->ResetLoginState();
    EXPECT_TRUE(panel.IsUnfold());
}

TEST_F(MainScreenTest, TheBossButtonCountsDownToTheFirstBoss) {
    addFunction(GameFunID::CHALLENGE_BOSS_BASE, ACTIVITY, "", 1);
    enter();
    double second = 30'000;
    const Ref<MainTopRightNoticeTime> notice = MainTopRightNoticeTime::Instance();
    // Times are in milliseconds. The first boss stays at 95 seconds, so the second, whose time the
    // loop changes through the reference, is the nearer one and sets the text.
    notice->AddNoticeMonster(1, unowned([] { return 95'000.0; }));
    notice->AddNoticeMonster(2, unowned([&second] { return second; }));
    for (const auto& [left, text] : {std::pair{30'000, "00:30"}, {800, "00:00"}, {0, "[6bff1b]已刷新[-]"}}) {
        second = left;
        // The step is longer than a second, so a clock that ticks once a second has read the new
        // time. Parts of a second are cut off: 800 shows as "00:00", and the word for a boss that
        // has appeared comes at 0.
        FrameLoop::advance(1100);
        EXPECT_EQ(textOf("noticeTime/txtTime"), text);
    }
    // The line goes once no boss is left to count down to.
    notice->RemoveNoticeTime(1);
    notice->RemoveNoticeTime(2);
    EXPECT_FALSE(shows("noticeTime"));
}

// A desktop window can change its shape while the main screen stands: its parts go to the corners of the new one, and
// the experience bar spans its width, rather than keeping the places of the first while the window grows around them,
// with a dialog's coming and going sending them back there.
TEST_F(MainScreenTest, ThePartsKeepToTheCornersOfAWindowThatChangesShape) {
    enter();
    const glm::ivec2 first = Screen::size();
    const auto onScreen = [](const char* path) {
        return Vec2(GameMain::uiCamera->worldToScreen(find(path)->position()));
    };
    // Each shape multiplies the first size, not the one before: wider, narrower, taller, and back
    // to the start. The last finds parts that moved out but did not return.
    for (const Vec2& shape : {Vec2(1.4f, 1), Vec2(0.7f, 1), Vec2(1, 1.4f), Vec2(1, 1)}) {
        const Vec2 size = glm::floor(Vec2(first) * shape);
        Screen::setSize(size);
        wait(100);
        // The first pass checks right after the resize, the second after a dialog has come and
        // gone, since the panels move away and back for it and could return to outdated places.
        for (const int dialogs : {0, 1}) {
            const std::string at = formatText("{0}x{1}, after {2} dialogs", size.x, size.y, dialogs);
            // Screen y grows upwards, so the top left corner is {0, size.y} and the bottom left
            // {0, 0}. One pixel is allowed for rounding.
            EXPECT_LE(glm::distance(onScreen("RoleInfoPanel"), {0, size.y}), 1) << at;
            EXPECT_LE(glm::distance(onScreen("MainJoystickPanel"), {0, 0}), 1) << at;
            EXPECT_LE(glm::distance(onScreen("MainBottomRightPanel"), {size.x, 0}), 1) << at;
            // The bar is measured by its right end, because its position alone wouldn't show
            // whether it was stretched.
            const Vec3 end = find("BottomExpPanel/expPart")->get<Widget>()->worldPoint(Pivot::Right);
            EXPECT_NEAR(GameMain::uiCamera->worldToScreen(end).x, size.x, 2) << at;

            GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
            wait(500);
            GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, 1);
            wait(500);
        }
    }
}

// The bubble hangs under the first-recharge icon, placed when the icons arrive; a wider window moves them.
TEST_F(MainScreenTest, TheFirstRechargeBubbleStaysUnderItsIconWhenTheWindowChangesShape) {
    addFunction(GameFunID::FIRST_CHARGE, ACTIVITY, "1|1", 1);
    addLogic<RechargeLogic>();
    enter();
    FirstChargeTips::instance()->Show(FirstChargeTips::KIND_RECHARGE);
    settle();
    const Ref<Node> bubble = FirstChargeTips::opened()->displayObject;
    const Ref<Node> icon = WorldLogic::topRightPanel->GetModuleIconRender(GameFunID::FIRST_CHARGE)->spriteIcon->node();
    // The first shape keeps the size and checks the original placement; the second widens the
    // window and checks that the bubble followed.
    for (const Vec2& shape : {Vec2(1, 1), Vec2(1.4f, 1)}) {
        Screen::setSize(glm::floor(Vec2(Screen::size()) * shape));
        wait(100);
        EXPECT_LE(glm::distance(Vec2(bubble->position()), Vec2(icon->position())), 0.01f) << shape.x;
    }
}

// Back from a dungeon the icons unfold and the bubble is offered at once, while they still slide in from the right.
TEST_F(MainScreenTest, TheFirstRechargeBubbleOfferedAsTheIconsUnfoldEndsUnderItsIcon) {
    addFunction(GameFunID::FIRST_CHARGE, ACTIVITY, "1|1", 1);
    addLogic<RechargeLogic>();
    enter();
    const Ref<MainTopRightPanel> panel = WorldLogic::topRightPanel;
    panel->ActivityIconList(false);
    // The folding has to finish first, so that the list slides in over its full way.
    wait(1000);
    panel->ActivityIconList(true);
    // After 30 milliseconds the icons are still moving. A bubble placed once at the icon's present
    // position would be left behind, so the comparison waits for the end of the slide.
    wait(30);
    FirstChargeTips::instance()->Show(FirstChargeTips::KIND_RECHARGE);
    wait(1000);
    const Ref<Node> icon = panel->GetModuleIconRender(GameFunID::FIRST_CHARGE)->spriteIcon->node();
    EXPECT_LE(glm::distance(Vec2(FirstChargeTips::opened()->displayObject->position()), Vec2(icon->position())), 0.01f);
}

TEST_F(MainScreenTest, TheTallTracesStandBelowThePKModesPill) {
    // They take the task tracker's place, centred at its height, and are taller: their tops rose over the pill.
    addLogic<ChallengeBossLogic>();
    addLogic<ChallengeDreamlandLogic>();
    DialogUtils::RegisterPanel<BattleFieldTracePanel>(GameFunID::TRACE_BATTLE_FIELD);
    enter();
    // Both rectangles are taken with rectIn(nullptr) and so share one space, although the widgets
    // hang under different parents. With y upwards, a trace stands below when its upper edge is no
    // higher than the pill's lower one.
    const Rect pill = find("RoleInfoPanel/btnPKModel")->get<Widget>()->rectIn(nullptr);
    const auto standsBelow = [&](const char* top) {
        EXPECT_LE(find(top)->get<Widget>()->rectIn(nullptr).max.y, pill.min.y) << top << " covers the pill";
    };
    // These two are opened by hand; the world boss's trace is checked after entering its arena.
    for (const auto& [funID, top] : {std::pair{GameFunID::TRACE_BATTLE_FIELD, "BattleFieldTracePanel/tracePanel"},
                                     {GameFunID::TRACE_DREAMLAND_BOSS, "DreamlandTracePanel/tracePart"}}) {
        DialogUtils::OpenPanel(funID, GameMain::GameFixedUI, nullptr, {});
        settle();
        standsBelow(top);
    }

    // The world boss's shows its line of time in an arena, in the boss's evening.
    enterWorldBossArena();
    standsBelow("WorldBossTracePanel/goTopPart");
}

TEST_F(MainScreenTest, AnIconShowsTheTextureLastAskedForAndSurvivesAMissingOne) {
    addBundle("uitexture/mainuiIcon/slow", {{"slow.png", Image::filled(2, 2, {}).encodePng()}});
    addFunction(1, ACTIVITY, "1|1", 1, {{"iconid", ""}});
    enter();
    const Ref<ModuleIconRender> icon = WorldLogic::topRightPanel->GetModuleIconRender(1);
    const Ref<Texture> standard = icon->texIcon->mainTexture();
    ASSERT_TRUE(standard);

    // The second request comes before the first has loaded. Without a check of which was asked for
    // last, the slow texture would arrive later and replace the right one.
    icon->ChangeIocn("slow");
    icon->ChangeIocn("1");
    settle();
    EXPECT_EQ(icon->texIcon->mainTexture(), standard);
    // A texture that can't be found is reported as a fault, and the icon keeps the picture it had
    // rather than going blank.
    icon->ChangeIocn("nowhere");
    settle();
    EXPECT_TRUE(faulted("nowhere"));
    EXPECT_EQ(icon->texIcon->mainTexture(), standard);
}

TEST_F(MainScreenTest, ExperienceRunsToTheEndOfTheOldLevelFirst) {
    addRow("client_zr_base_levupexp", {{"id", 5}, {"exp", 1000}});
    addRow("client_zr_base_levupexp", {{"id", 6}, {"exp", 2000}});
    createHero(5)->SetIdealItemCount(PlayerInfo::ATTRIB_EXP, 900);
    enter();
    // The bar fills gradually, so it is read after it has come to rest at 900 / 1000.
    wait(2000);
    const BottomExpPanelFields& bar = *WorldLogic::expPanel->fields;
    EXPECT_FLOAT_EQ(bar.pbExp->value(), 0.9f);
    EXPECT_TRUE(shows("mark8"));

    // The old record has to be copied before the new values are set: it tells the bar which level
    // and experience it starts from.
    record().oldPlayerInfo->update(record());
    record().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 6);
    record().SetIdealItemCount(PlayerInfo::ATTRIB_EXP, 500);
    WorldLogic::OnExpChanged();
    // The text changes at once while the bar still runs.
    EXPECT_EQ(textOf("curAndTotalExp"), "[6bff1b]500[-]/2000");
    FrameLoop::advance(100);
    // After 100 milliseconds the bar is about halfway from 0.9 to the full 1. Heading straight for
    // the new value, it would have fallen below 0.9 instead.
    EXPECT_NEAR(bar.pbExp->value(), 0.95, 0.02);
    FrameLoop::advance(800);
    // In the new level it fills from the start to 500 / 2000 = 0.25, which passes the second mark
    // but not the third.
    EXPECT_FLOAT_EQ(bar.pbExp->value(), 0.25f);
    EXPECT_TRUE(shows("mark2") && !shows("mark3"));
}

TEST_F(MainScreenTest, AReconnectShowsTheExperienceGainedMeanwhile) {
    addRow("client_zr_base_levupexp", {{"id", 5}, {"exp", 1000}});
    createHero(5)->SetIdealItemCount(PlayerInfo::ATTRIB_EXP, 300);
    enter();
    wait(2000);
    EXPECT_EQ(textOf("curAndTotalExp"), "[6bff1b]300[-]/1000");

    // A task handed in as the line broke: the new connection's record holds its experience.
    record().SetIdealItemCount(PlayerInfo::ATTRIB_EXP, 700);
    // Nothing calls OnExpChanged() here, so the reconnect itself must bring the text and the bar
    // up to date.
    runReconnectHooks();
    wait(2000);
    EXPECT_EQ(textOf("curAndTotalExp"), "[6bff1b]700[-]/1000");
    EXPECT_FLOAT_EQ(WorldLogic::expPanel->fields->pbExp->value(), 0.7f);
}

TEST_F(MainScreenTest, ANewMapIsNamedEvenOnTheSameCell) {
    addMap(1901, {{"name", "幽谷"}, {"linemap", 6}});
    enter();
    EXPECT_EQ(textOf("txtMapLocation"), "旷野");
    // The hero arrives on the same coordinates, so a label refreshed only when the cell changes
    // would keep the old name.
    changeMap(1901, START_X, START_Y);
    finishMapChange();
    EXPECT_EQ(textOf("txtMapLocation"), "幽谷");

    tap("goLinePopList");
    // The background is sized for the map's six lines.
    EXPECT_EQ(find("scLinePart/bg")->get<Widget>()->height(), 240);
    // Messages from entering the map are dropped, so that what is found below was sent by the tap.
    net.takeSent();
    tap("btnLine[2]");
    // The buttons count from 0, so the one with index 2 is the third line.
    EXPECT_EQ(textOf("goLinePopList/txtValue"), "三线");
    EXPECT_FALSE(shows("scLinePart"));
    EXPECT_FALSE(net.takeActions().empty());
    EXPECT_EQ(RoleInfoLinePopList::GetLineContent(101), "一十一线");
}

// Checks the nearest of eight directions, 45 degrees apart, and the fallback, which is the
// neighbour on the side the stick leans to. At 31 degrees the diagonal at 45 is nearest and, as 31
// is less than 45, the fallback is straight right; at 59 it is straight up.
TEST(Joystick, SnapsToEightDirections) {
    struct Case {
        float degrees;
        glm::ivec2 direction, fallback;
    };
    for (const Case& c : {Case{10, {1, 0}, {1, 1}}, Case{31, {1, 1}, {1, 0}}, Case{59, {1, 1}, {0, 1}},
                          Case{100, {0, 1}, {-1, 1}}, Case{200, {-1, 0}, {-1, -1}}, Case{-50, {1, -1}, {0, -1}}}) {
        const float angle = glm::radians(c.degrees);
        const auto heading = JoystickCtrl::FormatHV({std::cos(angle), std::sin(angle)});
        EXPECT_EQ(heading->direction, c.direction) << c.degrees;
        EXPECT_EQ(heading->fallback, c.fallback) << c.degrees;
    }
}

TEST_F(MainScreenTest, TheStickWalksOnlyWhenItIsPushed) {
    enter();
    const Vec3 start = hero().position();
    pressAt({400, 380});
    FrameLoop::advance(1000);
    // Holding the stick for a second without pushing it must not move the hero.
    EXPECT_EQ(hero().position(), start);

    dragBy({300, 0});
    FrameLoop::advance(1000);
    // The finger moved 300, but the knob stops at 120 from the centre.
    EXPECT_EQ(placeOf("knob"), Vec2(120, 0));
    release();
    FrameLoop::advance(1000);
    // A push to the right lowers the hero's x in the world and leaves z nearly alone.
    EXPECT_LT(hero().position().x, start.x - 2);
    EXPECT_NEAR(hero().position().z, start.z, 1);
    EXPECT_EQ(hero().action(), AnimationType::STAND);
    // The press was elsewhere, so the stick must be found at its resting place after the release.
    EXPECT_EQ(placeOf("Joystick"), Vec2(220, 210));
}

TEST_F(MainScreenTest, AttackersStackUpAndLeave) {
    enter();
    const auto names = [] {
        // Entries move when the list changes; their heights mean something once that is over.
        FrameLoop::advance(600);
        std::map<float, std::string> byHeight;
        // The map sorts by height, so the names read from the lowest entry to the highest.
        // Inactive entries are passed over.
        for (const Ref<Node>& entry : find("enemys")->children()) {
            if (entry->activeSelf()) byHeight[entry->localPosition().y] = entry->at<Label>("txtName")->text();
        }
        std::string upwards;
        for (const auto& entry : byHeight) upwards += entry.second;
        return upwards;
    };
    // The letter serves as the id, so the second "d" is the same player and adds no entry. Three
    // fit: "a" is pushed out, and the newest stands lowest.
    for (const char* name : {"a", "b", "c", "d", "d"}) WorldLogic::AddAttackEnemy(addPlayer(*name, 31, 31, name)->id);
    EXPECT_EQ(names(), "dcb");

    WorldLogic::RemoveAttackEnemy('d', true);
    WorldLogic::RemoveAttackEnemy('c', true);
    // After 600 milliseconds "c" has gone while "d" is still shown; it needs the longer wait
    // below.
    EXPECT_EQ(names(), "db");
    FrameLoop::advance(2500);
    EXPECT_EQ(names(), "b");
    // The delayed clearing takes effect for a dead hero, so "b" must outlast it here.
    WorldLogic::RemoveAllAttakEnemyDelay();
    FrameLoop::advance(5000);
    EXPECT_EQ(names(), "b") << "the hero is alive";
}

TEST_F(MainScreenTest, TheChatStripKeepsTheLastFiveInView) {
    enter();
    const auto say = [](int channel, const std::string& text, bool isVoice = false) {
        const auto message = make<ChatMessageData>();
        message->channel = channel;
        message->senderName = "青莲";
        message->message = message->voiceSpeechText = text;
        message->isVoice = isVoice;
        // Hands the message over directly, as if it had been received and kept; no connection is
        // involved.
        ChatLogic::messageKept(message);
    };
    say(2000, "first");
    say(2011, "公告");
    say(2003, "来了", true);
    say(2000, "/emoji_3$/emoji_0$/emoji_38$");
    say(2000, std::string(120, 'x'));
    say(2005, "last");

    const Lines texts = textsIn("contentList");
    // Five messages with two texts each, the channel and the line, make ten. The first of the six
    // is gone.
    ASSERT_EQ(texts.size(), 10u);
    // The notice has no sender, a voice message shows its recognised text behind a tag, and of the
    // three emoji codes one turns into a word.
    EXPECT_EQ(Lines(texts.begin(), texts.begin() + 6),
              (Lines{"[6f2f00]系统[-]", "公告", "队伍", "[94DCF1][青莲][-]:[语音消息]来了", "世界",
                     "[94DCF1][青莲][-]:[大笑]"}));
    // The fifth line stands at 4 * 28 = 112 below the top, so the message of 120 letters before it
    // hasn't pushed it down.
    EXPECT_EQ(placeOf("05_2005").y, -112);
}

// Compares the ids of the entries in their order, since that is the order on the menu. A relation
// left out of the braces keeps its default.
TEST(MenuList, OffersWhatTheRelationAllows) {
    struct Case {
        int mode;
        MenuList::Relation relation;
        const char* ids;
    };
    // The team's leader gets 7 and 6, which a member doesn't. For a friend 4 stands in place of 3,
    // and 18 is added. A hero of post 2 gets 10 to 13 for a player of post 3 but not for one of
    // post 1, so the lower number ranks higher.
    const Case cases[] = {
        {MENULIST_MODE_ITEM, {}, "1 2 3 16 17"},
        {MENULIST_MODE_TEAM_IN, {.hasTeam = true, .leadsTeam = true}, "1 2 3 7 6 16 17"},
        {MENULIST_MODE_TEAM_IN, {.hasTeam = true}, "1 2 3 16 17"},
        {MENULIST_MODE_FRIEND, {.isKnown = true, .isFriend = true}, "1 2 4 16 17 18"},
        {MENULIST_MODE_XIANMENG, {.heroPost = 2, .playerPost = 1}, "1 2 3 17 4 5"},
        {MENULIST_MODE_XIANMENG, {.heroPost = 2, .playerPost = 3}, "1 2 3 10 11 12 13 17 4 5"},
        {MENULIST_MODE_XIANMENG, {.hasTeam = true, .heroPost = 1}, "1 2 3 8 9 17 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(join(MenuList::entriesFor(c.mode, c.relation), " "), c.ids);
}

TEST_F(MainScreenTest, TheMenuStaysOnTheScreen) {
    enter();
    // The hero has no menu for himself.
    MenuList::Show(MENULIST_MODE_NORMAL, HERO_ID, "青莲");
    settle();
    EXPECT_FALSE(shows("MenuList"));

    const auto openAt = [](Vec2 point, int mode) {
        // Show() takes a place in the world, while the expected places are in the dialog layer, so
        // the point is converted on the way in.
        const Vec3 world = GameMain::GameDialogUI->toWorld({point, 0});
        MenuList::Show(mode, 77, "过客", world.x, world.y);
        settle();
        return glm::round(placeOf("MenuList"));
    };
    EXPECT_EQ(openAt({100, 400}, MENULIST_MODE_NORMAL), Vec2(100, 400));
    // Too far to the right, the menu is pushed back from 900 to 720; too low, it is lifted by its
    // height of 212 to -188.
    EXPECT_EQ(openAt({900, -400}, MENULIST_MODE_NORMAL), Vec2(720, -400 + 212)) << "three entries rise from the point";
    EXPECT_EQ(textsIn("MenuList"), (Lines{"窗口私聊", "加为好友", "拉黑名单"})) << "no profiles and no flowers";

    std::vector<Value> profiles;
    DialogUtils::Register(GameFunID::PROFILE_OTHER_DIALOG,
                          unowned([&](int, const Value& param, bool) { profiles.push_back(param); }));
    openAt({100, 400}, MENULIST_MODE_NORMAL);
    EXPECT_EQ(textsIn("MenuList"), (Lines{"查看资料", "窗口私聊", "加为好友", "拉黑名单"}));
    tap("MenuList/01");
    // Choosing an entry closes the menu and opens the dialog once.
    EXPECT_FALSE(shows("MenuList"));
    EXPECT_EQ(profiles.size(), 1u);
}

}  // namespace
}  // namespace jade::test
