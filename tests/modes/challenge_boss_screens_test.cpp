/*
 * Drives the boss dialog, its tips, the death panel and the world boss trace through taps and
 * server messages, and reads back texts, requests and drawing order. The fixture adds the boss
 * logic before the hero enters the world; messages go to that logic, and the screens show what it
 * holds. Opening a screen takes time to complete, so most tests settle before they look, and those
 * that leave it out do so to catch a screen still on its way. Several tests watch the camera of
 * the 3D figures, which has to be off while a tip or the death panel stands over the dialog.
 */
#include "combat/target/target_boss_panel.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "items/slot/item_render.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/god_boss_dead_panel.h"
#include "modes/bosses/wild_boss_panel.h"
#include "modes/bosses/world_boss_trace_panel.h"
#include "net/byte_array.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "support/world.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// The wait is cut into steps of at most 100 ms, each its own call: 1300 becomes thirteen steps,
// and 250 becomes 100, 100 and 50. Zero or less does nothing.
void advance(int ms) {
    for (int left = ms; left > 0; left -= 100) FrameLoop::advance(std::min(left, 100));
}

// A boss of the wild tab. The same number names it in the 3015 messages, in the dialog's figure
// and in the kill record.
constexpr int32_t OX = 12001;

class BossScreens : public WorldTest {
protected:
    // The logic is added before the hero enters, and the requests sent up to then are dropped, so
    // that a test's first take holds its own.
    BossScreens() {
        hub = addLogic<ChallengeBossLogic>();
        enterWorld(50);
        net.takeActions();
    }

    Ref<ChallengeBossDialog> open(int funID, const Value& param = {}) {
        return openDialog(funID, param).as<ChallengeBossDialog>();
    }
    /// The boss queries sent since the last take.
    Lines bossQueries() {
        // The comma in the prefix matters: "2031(1," matches a query for bosses but not
        // "2031(10)", the buying of a kill. The other requests are taken and lost with this call.
        Lines queries;
        for (const std::string& action : net.takeActions()) {
            if (action.starts_with("2031(1,")) queries.push_back(action);
        }
        return queries;
    }

    Ref<ChallengeBossLogic> hub;
};

TEST_F(BossScreens, OpensTheTabOfItsFunctionIdAndAsksForItsBosses) {
    // The base id is no tab of its own: the dialog moves on to the wild tab and its function id
    // says so. The query's second number is the kind of boss, 2 for wild and 1 for world.
    // Comparing whole lists also shows that each opening asks once.
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_BASE);
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WILD_PANEL);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 2)"});
    EXPECT_TRUE(find("challengebossdialog/objDizuo")->activeInHierarchy());

    tap("challengebossdialog/leftTab/togWorld");
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WORLD);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 1)"});

    // The dialog is closed and settled first, so the next opening starts afresh and has to send
    // its query again.
    dialog->Close();
    settle();
    open(GameFunID::CHALLENGE_BOSS_WORLD);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 1)"}) << "it opens on the world tab again";
}

TEST_F(BossScreens, ShowsTheSelectedBossOnceAndHidesItForTheTrials) {
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_WORLD);
    dialog->ChangeMonsterModel(OX);
    const Ref<Entity> model = dialog->model();
    ASSERT_TRUE(model);
    // The same entity must come back, not an equal one: a second load would put a new figure in
    // its place.
    dialog->ChangeMonsterModel(OX);
    EXPECT_EQ(dialog->model(), model) << "the same boss is not loaded again";

    tap("challengebossdialog/leftTab/togTrials");
    // The trials may be refused in this set-up, so both outcomes are checked: either the figure is
    // gone and its type is back to 0, or the world tab is still the current one.
    if (dialog->funID == GameFunID::CHALLENGE_BOSS_TRIALS) {
        EXPECT_FALSE(dialog->model());
        EXPECT_EQ(dialog->curShowMonsterType(), 0);
        EXPECT_FALSE(find("challengebossdialog/objDizuo")->activeSelf());
    } else {
        EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WORLD) << "a refused tab leaves the one shown";
    }
}

TEST_F(BossScreens, APersonalTabBelowItsFirstLayerSaysSoAndLeavesATabShown) {
    // The level is lowered after the hero has entered and before the dialog opens, which puts the
    // tab's first layer out of reach.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 35);
    addLogic<ChallengeDreamlandLogic>();
    Messages messages;
    const std::vector<std::string> tooLow{"等级不足，无法进入环境"};
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_DREAMLAND);
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WILD_PANEL) << "the forge's shortcut opens no empty dialog";
    EXPECT_TRUE(UIMgr::GetPanel(GameFunID::CHALLENGE_BOSS_WILD_PANEL));
    EXPECT_EQ(messages.take(), tooLow);

    // The refusal is told again at each try, once: the notice of the first was taken above, so
    // this list holds the tap's alone.
    tap("challengebossdialog/leftTab/togSelf");
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WILD_PANEL) << "the wild tab stays";
    EXPECT_EQ(messages.take(), tooLow);
}

TEST_F(BossScreens, ABossCellShowsWhenItComesBackAndIsResetInThePool) {
    // The time type sets the unit of the time left. Type 0 counts in milliseconds, so 61000 is
    // 00:01:01, and type 1 in seconds, so 90 is 00:01:30. At 1000 ms type 0 already says 等待刷新, and
    // at 0 type 1 says 已刷新 though the boss is not alive. For a living boss the time is ignored.
    const struct {
        bool alive;
        int timeType;
        double left;
        std::string line;
    } cases[] = {
        {false, 0, 1000, "[ff0000]等待刷新[-]"}, {false, 0, 61000, "[6bff1b]00:01:01后刷新[-]"},
        {false, 1, 0, "[6bff1b]已刷新[-]"},      {false, 1, 90, "[6bff1b]00:01:30后刷新[-]"},
        {true, 0, 5000, "[6bff1b]已刷新[-]"},
    };
    for (const auto& c : cases) {
        const Ref<ChallengeBossSelectRender> cell = ChallengeBossSelectRender::Request();
        cell->monsterType = OX;
        cell->monsterName = "蛮牛王";
        cell->monsterLevel = 10;
        cell->isAlive = c.alive;
        cell->timeType = c.timeType;
        cell->leftTime = c.left;
        // The fields are plain values until this call writes them into the labels, so it has to
        // come after the last of them is set.
        cell->Update();
        EXPECT_EQ(cell->fields()->txtRefreshTime->text(), c.line) << c.left;
        EXPECT_EQ(cell->fields()->txtBossName->text(), c.alive ? "[ff9600]蛮牛王[-]" : "[929196]蛮牛王[-]");
        EXPECT_EQ(cell->fields()->objGrayBg->activeSelf(), !c.alive);
        ChallengeBossSelectRender::Release(cell);
    }

    const Ref<ChallengeBossSelectRender> cell = ChallengeBossSelectRender::Request();
    int picked = -1;
    // Values other than the defaults, so that a field which the release forgets to reset shows up
    // in the cell that comes back.
    cell->index = 3;
    cell->isSelect = true;
    cell->onBossSelectHandler = {cell.get(), [&](int index) { picked = index; }};
    ChallengeBossSelectRender::Release(cell);
    ChallengeBossSelectRender::Release(cell);  // twice: nothing more happens
    const Ref<ChallengeBossSelectRender> again = ChallengeBossSelectRender::Request();
    EXPECT_EQ(again, cell) << "the pool hands the released cell out again";
    EXPECT_EQ(again->index, 0);
    EXPECT_FALSE(again->isSelect);
    // A handler that stayed would let the next list's cell call into the one that used it before.
    EXPECT_FALSE(again->onBossSelectHandler);
    EXPECT_TRUE(again->monsterName.empty());
    // Neither release nor reuse may call the handler as though a boss had been picked.
    EXPECT_EQ(picked, -1);
}

TEST_F(BossScreens, TheKillRecordListsTheNewestFiveKillersFirst) {
    // After the first four fields each killer takes four: time, name, a number that the tip does
    // not show, and fight power. They arrive as 12, 13 and 11 o'clock, so the order on the screen
    // has to come from sorting. With three killers known, the last two rows show the placeholder.
    net.receiveString(
        3015, "2=12001=0=20261229120000=20261229120000=甲=1=100=20261229130000=乙=2=200=20261229110000=丙=3=300=");
    ASSERT_TRUE(hub->bossInfos.contains(OX));
    ChallengeBossKillRecordTip::Instance()->Open(OX);
    settle();
    const Lines expected[] = {{"13:00:00", "乙", "200"},
                              {"12:00:00", "甲", "100"},
                              {"11:00:00", "丙", "300"},
                              {"00:00:00", "暂无", "0"},
                              {"00:00:00", "暂无", "0"}};
    for (int row = 0; row < 5; ++row) {
        const std::string at =
            fmt::format("ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo{}/", row + 1);
        EXPECT_EQ((Lines{textOf(at + "txtTime"), textOf(at + "txtPlayerName"), textOf(at + "txtFightPower")}),
                  expected[row]);
    }
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "the boss's figure would stand over the fight powers";
}

TEST_F(BossScreens, AnotherTabTakesTheTipsOfTheLastOneAway) {
    open(GameFunID::CHALLENGE_BOSS_WORLD);
    // There is no settle between this opening and the tap, so the tab changes before the tip has
    // come up. It must not appear afterwards.
    ChallengeBossKillRecordTip::Instance()->Open(OX);  // still on its way
    tap("challengebossdialog/leftTab/togWild");
    settle();
    EXPECT_FALSE(ChallengeBossKillRecordTip::opened());
    EXPECT_FALSE(shows("ChallengeBossKillRecordTip"));
    // The second case is a tip already standing. It has to be gone as soon as the other tab is
    // opened, without a settle in between.
    ChallengeBossOutBurstTip::Instance()->Open();
    settle();
    open(GameFunID::CHALLENGE_BOSS_WORLD);  // as a link does, under the tip's veil
    EXPECT_FALSE(ChallengeBossOutBurstTip::opened());
}

TEST_F(BossScreens, TheLuckyBurstTipFollowsTheKindOfEachNewMessage) {
    // The text is the count, then the last lucky player's name. The name is empty here, and the
    // tip shows 暂无 for it.
    net.receiveString(3088, "12|");
    ChallengeBossOutBurstTip::Instance()->Open();
    settle();
    EXPECT_FALSE(GameMain::ui3DCamera->enabled());
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtCount"), "[bdd6ea]当前累计：[-][6bff1b]12[-]");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtOHName"), "[bdd6ea]上次欧皇：[-][fff22a]暂无[-]");
    // The message has another id than the one before, and the open tip takes over its count and
    // name without being opened again.
    net.receiveString(3087, "40|王五");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtCount"), "[bdd6ea]当前累计：[-][6bff1b]40[-]");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtOHName"), "[bdd6ea]上次欧皇：[-][fff22a]王五[-]");
}

TEST_F(BossScreens, TheWildTabShowsTheChosenBossAndAsksBeforeBuyingAKill) {
    // The boss and the times must be known before the dialog opens: the tab then chooses boss
    // 12001 by itself, and the 3 is the first number of 3/5.
    net.receiveString(3015, "2=12001=1=0=");
    net.receiveAction(146, {3, 0});
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_BASE);
    settle();
    const Ref<WildBossPanel> tab = UIMgr::GetPanel(GameFunID::CHALLENGE_BOSS_WILD_PANEL).as<WildBossPanel>();
    ASSERT_TRUE(tab && tab->isOpened);
    EXPECT_EQ(tab->selectMonsterType(), OX);
    EXPECT_EQ(textOf("WildBossPanel/leftAwardTimes"), "[72f256]3[-][bdd6ea]/5[-]");
    // Four drops for four places: the stone, the pill and the two fragments.
    int shown = 0;
    // Places without a drop may stay in the tree switched off, so the active children are counted
    // and not the children.
    for (const Ref<Node>& child : find("WildBossPanel/dropItems")->children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);

    // The prefix is wider than the one in the fixture: a boss query or a second purchase sent with
    // the first would show up in the list and fail the comparison.
    const auto purchases = [this] {
        Lines bought;
        for (const std::string& action : net.takeActions()) {
            if (action.starts_with("2031(")) bought.push_back(action);
        }
        return bought;
    };
    // The first two kills cost 50: with 50 bound ingots they are paid in bound ingots.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 50);
    // The two sides of the limit: 50 bound ingots cover the price of 50, while 49 do not and the
    // question names 元宝 instead. The request is the same in both cases, so the currency shows in
    // the question alone.
    for (const uint64_t bound : {50u, 49u}) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, bound);
        net.takeActions();
        tap("WildBossPanel/btnAddTimes");
        settle();
        EXPECT_EQ(textOf("MessageBox4/Panel/content/txtContent"),
                  bound == 50 ? "[bdd6ea]是否消耗50绑元购买1次获奖次数\n（今日还可购买1/1次）[-]"
                              : "[bdd6ea]是否消耗50元宝购买1次获奖次数\n（今日还可购买1/1次）[-]");
        tap("MessageBox4/Panel/btnConfirm");
        settle();
        EXPECT_EQ(purchases(), Lines{"2031(10)"}) << bound;
    }
    // The bound ingots still stand at 49 from the loop's last round, so now neither kind covers
    // the price of 50.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 0);
    tap("WildBossPanel/btnAddTimes");
    settle();
    tap("MessageBox4/Panel/btnConfirm");
    settle();
    EXPECT_EQ(purchases(), Lines{}) << "too few ingots open the shortage dialog instead";
    dialog->Close();
}

TEST_F(BossScreens, TheDeathPanelGivesTheRewardOfTheRankAtTheHerosLevel) {
    // The cases sit at the edges: rank 1 goes from 95020283 to 95020286 between levels 59 and 60,
    // and ranks 10 and 11 are tried at levels 119 and 120. Rank 0, which a short record leaves,
    // gets an award too.
    const struct {
        int64_t position;
        int level;
        int32_t award;
    } cases[] = {{1, 59, 95020283}, {1, 60, 95020286},   {11, 120, 95020293},
                 {5, 80, 95020288}, {10, 119, 95020291}, {0, 100, 95020290}};
    for (const auto& c : cases) {
        EXPECT_EQ(GodBossDeadPanel::awardOf(c.position, c.level), c.award) << c.position << " at " << c.level;
    }

    // Without a guild the contribution is dropped; a short record is read as far as it goes.
    net.receiveString(3092, "1|500|8|30|2|8|5|77|9|3");
    settle();
    const Ref<GodBossDeadPanel> panel = GodBossDeadPanel::opened();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->xianmengcon, 0);
    EXPECT_EQ(panel->position, 3);
    EXPECT_EQ(textOf("GodBossDeadPanel/Panel/content/txtDesc"),
              "[bdd6ea]本次世界BOSS战斗中,伤害排位第[72f256]3[-]名[-]");
    std::vector<bool> shown;
    for (const Ref<ItemRender>& slot : panel->awards()) shown.push_back(slot->displayObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(panel->awards().at(3)->data.id, 95020282);

    // A point near the screen's corner, away from the panel's content, so the tap lands on the
    // background.
    const Vec2 corner{20, 20};
    tapAt(corner);
    settle();
    EXPECT_TRUE(GodBossDeadPanel::opened()) << "the background takes no taps at first";
    advance(1300);
    tapAt(corner);
    settle();
    EXPECT_FALSE(GodBossDeadPanel::opened());

    // The record breaks off long before the rank, which then stays 0, and the panel opens all the
    // same.
    net.receiveString(3092, "1|2");
    settle();
    ASSERT_TRUE(GodBossDeadPanel::opened());
    EXPECT_EQ(GodBossDeadPanel::opened()->position, 0);
    advance(GodBossDeadPanel::AUTO_CLOSE_MS);
    settle();
    EXPECT_FALSE(GodBossDeadPanel::opened()) << "it closes by itself";

    net.receiveString(3092, "1|500|8|30|2|8|5|77|9|3");
    settle();
    // The reward's own tip is opened on top this time. Nobody closes it, so it has to go when the
    // panel's time runs out.
    tapAt(screenPointOf(GodBossDeadPanel::opened()->awards().at(3)->displayObject()));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    advance(GodBossDeadPanel::AUTO_CLOSE_MS);
    settle();
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed after the panel";
}

TEST_F(BossScreens, TheDeathPanelHidesTheFigureOfTheBossDialogOpenedUnderIt) {
    // A boss fallen just before its window's end: the hero is sent home with the panel up, to the world tab.
    net.receiveString(3092, "1|500|8|30|2|8|5|77|9|1");
    settle();
    ASSERT_TRUE(GodBossDeadPanel::opened());
    // The dialog opens after the panel and loads its figure while the panel is up. Neither step
    // may switch the camera back on; that has to wait for the panel's closing.
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_WORLD);
    dialog->ChangeMonsterModel(OX);
    settle();
    ASSERT_TRUE(dialog->model());
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "the boss's figure stood over the panel and its button";
    advance(GodBossDeadPanel::AUTO_CLOSE_MS);
    settle();
    ASSERT_FALSE(GodBossDeadPanel::opened());
    EXPECT_TRUE(GameMain::ui3DCamera->enabled()) << "the figure shows again once the panel has gone";
}

// The inspire question belongs to the trace, and the boss's bar, opened on the same layer after the trace, lay over
// the question and its close button.
TEST_F(BossScreens, TheInspireQuestionStandsOverTheBossBar) {
    // Entering the arena opens the trace, which the assertion below relies on.
    enterWorldBossArena();
    net.receiveString(3015, "1=16101=1=");
    ASSERT_TRUE(hub->worldBossTracePanel() && hub->worldBossTracePanel()->isOpened);
    TargetBossPanel::instance()->Show(addMonster(900, 16101, 42, 42, 1000).as<Role>());
    settle();
    // The rank is read anew at each call, since opening the question changes it. The higher rank
    // is drawn on top.
    const auto rank = [](const char* piece) { return find(piece)->get<Panel>()->drawRank(); };
    // Without the bar on top at first, the comparison after the tap would prove nothing.
    ASSERT_GT(rank("TargetBossPanel"), rank("WorldBossTracePanel")) << "the bar opened last";

    tap("WorldBossTracePanel/btnInspire");
    ASSERT_TRUE(shows("WorldBossTracePanel/goInspireTip"));
    EXPECT_GT(rank("WorldBossTracePanel"), rank("TargetBossPanel"));
    tap("WorldBossTracePanel/goInspireTip/btnTipClose");
    EXPECT_FALSE(shows("WorldBossTracePanel/goInspireTip")) << "its close button takes the tap";
}

TEST_F(BossScreens, TheWorldBossMapKeepsItsTraceRankingAndLetsTheExitRunEndWithIt) {
    constexpr int64_t KUNLUN = 30102;
    // Builds one ranking entry in the order in which it is read. The kind tells the rows of the
    // ranking (2) from the hero's own place (1). The zero byte is added as a string of its own
    // because one inside a literal would end the text there, and the "x" after it must not reach
    // the name.
    const auto entry = [](uint8_t kind, uint16_t position, int64_t score, const char* name) {
        ByteArray bytes;
        bytes.writeByte(kind).writeByte(12).writeInt64(9).writeUShort(position).writeInt64(score);
        // The name ends at its zero byte.
        bytes.writeInt(0).writeInt(0).writeInt(0).writeString(std::string(name) + std::string(1, '\0') + "x");
        return bytes;
    };
    net.receive(1031, entry(2, 1, 500, "甲"));
    EXPECT_TRUE(hub->playerRankInfos().empty()) << "no entry is kept outside the arena";

    addMap(KUNLUN, {{"exportsx", 52}, {"exportsy", 78}});
    changeMap(KUNLUN, 40, 40);
    finishMapChange();
    settle();
    const Ref<WorldBossTracePanel> trace = hub->worldBossTracePanel();
    ASSERT_TRUE(trace && trace->isOpened);
    // Place 3 is left out on purpose: its row has to stay blank and must not be filled by the
    // entry of place 4. The damage is 1000 less the place, so place 4 shows 996.
    for (const auto& [position, name] : {std::pair{1, "甲"}, {2, "乙"}, {4, "丁"}}) {
        net.receive(1031, entry(2, static_cast<uint16_t>(position), 1000 - position, name));
    }
    // Place 2 comes again under another name and replaces 乙. The entry after it is of kind 1, so
    // it sets the hero's own rank to 7 and adds no row.
    net.receive(1031, entry(2, 2, 990, "戊"));
    net.receive(1031, entry(1, 7, 42, "我"));
    // The first tap already slides the content out of the way, and the other button brings it back.
    const Ref<Node> part = find("WorldBossTracePanel/goTracePart");
    const float shownAt = part->localPosition().x;
    // Thirty frames of 20 ms, 600 ms in all, let the slide run to its end before the position is
    // read.
    const auto slideOver = [] {
        for (int frame = 0; frame < 30; ++frame) FrameLoop::advance(20);
    };
    tap("WorldBossTracePanel/btnOpen");
    slideOver();
    EXPECT_FLOAT_EQ(part->localPosition().x, shownAt - 400);
    EXPECT_TRUE(shows("WorldBossTracePanel/btnClose") && !shows("WorldBossTracePanel/btnOpen"));
    tap("WorldBossTracePanel/btnClose");
    slideOver();
    EXPECT_FLOAT_EQ(part->localPosition().x, shownAt);

    tap("WorldBossTracePanel/goTracePart/togDamage");
    const std::string rows = "WorldBossTracePanel/goTracePart/goContentDamage/goDamageRender";
    EXPECT_EQ(textOf(rows + "1/txtName"), "[ff3838]甲[-]");
    EXPECT_EQ(textOf(rows + "2/txtName"), "[ff8916]戊[-]") << "a later entry takes its place";
    EXPECT_EQ(textOf(rows + "4/txtDamage"), "[bdd6ea]996[-]");
    EXPECT_EQ(find(rows + "3/txtName")->get<Label>()->text(), "");
    EXPECT_EQ(textOf("WorldBossTracePanel/goTracePart/goContentDamage/txtSeftRank"),
              "[8aa9c2]我的排名：[-][d5c557]7[-]");

    // The boss list that only scripts show: a cell a world boss, alive or not as reported.
    net.receiveString(3015, "1=16101=1=");
    trace->initWorldTraceLifeRenders();
    trace->UpdateContentBossPart();
    // The message names 16101 alone, yet there is a cell for 16102 too; a boss that was not
    // reported counts as not alive.
    ASSERT_EQ(trace->lifeRenders().size(), 2u);
    EXPECT_TRUE(trace->lifeRenders().at(16101)->isSurvice);
    EXPECT_FALSE(trace->lifeRenders().at(16102)->isSurvice);

    // A run to the exit that the panel outlives must not take the hero out of another map.
    trace->onBtnExitClick();
    // The run to the exit has begun by now, and what it sent is dropped, so the check at the end
    // looks at what follows the map change.
    net.takeActions();
    changeMap(FIELD, START_X, START_Y);
    finishMapChange();
    settle();
    EXPECT_FALSE(trace->isOpened);
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::CHALLENGE_BOSS_BASE)) << "the world tab comes back";
    // The end of the run is reported by hand after the hero has left. A listener that the trace
    // left behind would answer it with 2031(4).
    GameMain::evtMgr->dispatch(CommonEvent::MAP_AUTORUN_END, WalkEndType{});
    for (const std::string& action : net.takeActions()) EXPECT_NE(action, "2031(4)");
}

}  // namespace
}  // namespace jade
