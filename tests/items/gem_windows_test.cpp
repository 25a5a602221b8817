// The gem window: its tabs, the gem tab's slots, holes and bag, and the gem tips.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_logic.h"
#include "items/gems/gem_panel.h"
#include "items/gems/gem_tips.h"
#include "items/gems/synthesis_logic.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

// The gem window is driven here as a player would use it: server replies fill the gem logic, taps
// go to widgets by path, and the checks read texts, messages and the bytes of the requests sent. A
// tap only sends a request; the bag and the holes change when a test feeds in the matching reply,
// so the same hole can be tapped twice in one state. Reading the requests or the messages empties
// them, and each check sees just what came since the one before.
constexpr int16_t GEM = 1089;
// The last two digits of an id are the gem's level: 1105 is an attack gem of level 5, 1302 a
// defence gem of level 2. In a request body the low byte comes first, so 1105, which is 0x0451,
// reads 5104.
constexpr int ATK1 = 1101, ATK2 = 1102, ATK3 = 1103, ATK5 = 1105, ATK12 = 1112, DEF1 = 1301, DEF2 = 1302;
/// The weapon's holes: slot 1, position 12. Slot 2 is the armour, position 6, for defence gems.
constexpr int WEAPON_HOLE1 = 56, WEAPON_HOLE2 = 57;
/// The ring's, position 11, take attack gems too.
constexpr int RING_HOLE1 = 51, RING_HOLE2 = 52;

class GemWindows : public ItemsTest {
protected:
    // The logics are added before the login hooks run, so that the hooks reach them. What the
    // login sent is then taken and dropped, or the first call of requests() would return it along
    // with the test's own.
    GemWindows() {
        BaseAssets::loadTemplates({});
        finishLoads();
        addLogic<DistributeLogic>();
        logic = addLogic<GemLogic>();
        addLogic<SynthesisLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
    }
    void reply(uint8_t act, std::vector<int64_t> values) { receiveGemReply(net, act, values); }
    // Action 7 puts a stack in the bag and leaves the holes alone, just as inlay() leaves the bag
    // alone. A test that wants a gem moved from one to the other has to feed both replies.
    void bag(int id, int amount) { reply(7, {id, amount, 0}); }
    void inlay(int id, int key) { reply(2, {id, 1, key}); }
    // The total level reached is told by the server and is not summed from the inlaid gems, so a
    // test can set it apart from what the holes hold.
    void maxLevel(int level) { reply(10, {level}); }
    /// The gem requests as their bodies in hex.
    Lines requests() { return net.takeBodies(GEM); }
    // The window opens on synthesis, so the gem tab has to be tapped before its panel exists as an
    // opened page.
    Ref<GemPanel> openGemTab() {
        openDialog(GameFunID::GEM_BASE);
        tap("tabGem");
        return UIMgr::GetOpenedUI<GemPanel>(GameFunID::GEM_PANEL);
    }
    // Holes count from 1. An empty child leaves the path ending in a slash, which the tests use to
    // tap the hole itself.
    static std::string hole(int n, std::string_view child) {
        return "GemPanel/left/centre/GemInlayRender" + std::to_string(n) + "/" + std::string(child);
    }

    Ref<GemLogic> logic;
};

TEST_F(GemWindows, OpensOnSynthesisByItsOwnIdAndHostsOnePageAtATime) {
    openDialog(GameFunID::GEM_BASE);
    EXPECT_TRUE(shows("gemdialog/frontpanel/SynthesisPanel"));
    EXPECT_EQ(textOf("tabSynthesis/txtName"), "[f7fafb]合成[-]");
    EXPECT_EQ(textOf("tabGem/txtName"), "[5d6b9f]宝石[-]");

    tap("tabGem");
    EXPECT_TRUE(shows("gemdialog/frontpanel/GemPanel"));
    EXPECT_FALSE(shows("SynthesisPanel")) << "the gem page is of another family, and closes the page before";
    EXPECT_TRUE(shows("gemdialog/header/btnQuestion"));
    tap("tabSynthesis");
    EXPECT_FALSE(shows("GemPanel"));
    EXPECT_FALSE(shows("gemdialog/header/btnQuestion")) << "synthesis has no help";

    GemDialog::OpenOnTab(GameFunID::GEM_PANEL);
    settle();
    EXPECT_TRUE(shows("gemdialog/frontpanel/GemPanel")) << "told the tab, the window opens on it";
    UIMgr::CloseDialog(GemDialog::opened(), true);
    settle();
    // GetPanel() finds the page even when it is not open, so its flag can still be read after the
    // window has gone.
    EXPECT_FALSE(UIMgr::GetPanel(GameFunID::GEM_PANEL)->isOpened) << "its pages close with it";
}

TEST_F(GemWindows, APageThatIsStillLoadingGoesWithTheWindowAndWithItsTab) {
    openDialog(GameFunID::GEM_BASE);
    DialogUtils::CloseAllDialog();
    settle();
    const auto opens = [] { return UIMgr::GetOpenedUI<CoreUI>(GameFunID::SYNTHESIS_PANEL) != nullptr; };

    // Opened again, the page waits for its atlas; a relogin closes all in the meantime.
    DialogUtils::OpenDialog(GameFunID::GEM_BASE);
    // No settle() stands between opening and closing, because the page has to be caught while it
    // loads. Without this check the test could pass on a page that had already arrived and was
    // closed in the ordinary way.
    ASSERT_EQ(UIMgr::GetPanel(GameFunID::SYNTHESIS_PANEL)->state, UIState::LOADING);
    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_FALSE(opens()) << "the window went, and its page with it";

    DialogUtils::OpenDialog(GameFunID::GEM_BASE);
    // The tab changes while the synthesis page is still on its way. When its load ends, it must
    // not open beside the gem page.
    GemDialog::OpenOnTab(GameFunID::GEM_PANEL);
    settle();
    EXPECT_TRUE(shows("gemdialog/frontpanel/GemPanel"));
    EXPECT_FALSE(opens()) << "another tab was chosen before the page arrived";
}

// The first four holes each stand in a different state: hole 1 holds level 3 with a level 5 gem in
// the bag, hole 2 is empty, hole 3 holds the top level, and hole 4 is locked by the hero's level.
TEST_F(GemWindows, TheHolesShowWhatCanBeDoneWithThem) {
    maxLevel(5);
    bag(ATK1, 3);
    bag(ATK5, 1);
    inlay(ATK3, WEAPON_HOLE1);
    inlay(ATK12, WEAPON_HOLE1 + 2);
    openGemTab();
    EXPECT_TRUE(shows(hole(1, "btnReplace"))) << "a better gem in the bag goes before an upgrade";
    EXPECT_FALSE(shows(hole(1, "btnUpLevel")));
    EXPECT_EQ(textOf(hole(1, "gemLevel/txtLevel")), "Lv 3");
    EXPECT_TRUE(shows(hole(2, "imgGreenAdd")));
    for (const char* button : {"btnReplace", "btnUpLevel", "btnCannotUpLevel"})
        EXPECT_FALSE(shows(hole(3, button))) << "a gem at the top level: " << button;
    EXPECT_TRUE(shows(hole(4, "imgLockLevel"))) << "hole 4 opens at level 60";
    EXPECT_EQ(textOf(hole(4, "imgLockLevel/txtOpenNeedLevel")), "60级");

    tap(hole(2, "imgGreenAdd"));
    // Action 2 with 0x0451 = 1105, the best attack gem of the bag, and 0x39 = 57, the key of hole
    // 2.
    EXPECT_EQ(requests(), Lines{"02"
                                "5104000000000000"
                                "3900000000000000"
                                "0000000000000000"});
    tap(hole(1, "btnReplace"));
    // The first tap got no reply, so gem 1105 is still in the bag and is sent again. Action 5
    // empties hole 56 before action 2 fills it.
    EXPECT_EQ(requests(), (Lines{"05"
                                 "3800000000000000"
                                 "0000000000000000"
                                 "0000000000000000",
                                 "02"
                                 "5104000000000000"
                                 "3800000000000000"
                                 "0000000000000000"}))
        << "out, then the best of the bag in";

    tap(hole(5, ""));
    EXPECT_EQ(messages->take(), Lines{"人物等级达到80级开启该位置"});
    // The inlaid levels add up to 3 + 12 = 15, yet this slot stays shut: its gate reads the 5
    // given by maxLevel(), which is below 10.
    tap("GemPanel/left/slotsBottom/GemEquipPosRender13");
    tap(hole(1, ""));
    EXPECT_EQ(messages->take(), Lines{"该部位还未开启镶嵌功能"}) << "the riding slots open at a total of 10";
}

TEST_F(GemWindows, AHoleOpensAtTheLevelReachedWhileTheWindowStands) {
    maxLevel(5);
    bag(ATK1, 1);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 79);
    openGemTab();
    EXPECT_TRUE(shows(hole(5, "imgLockLevel")));

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 80);
    // The new level is set before the event goes out, so a listener that reads the hero finds 80.
    // The window is not reopened, so the lock can only go by way of this event.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 79, 80);
    EXPECT_FALSE(shows(hole(5, "imgLockLevel")));
    tap(hole(5, "imgGreenAdd"));
    EXPECT_EQ(messages->take(), Lines{}) << "no word of a level already reached";
    EXPECT_EQ(requests().size(), 1u) << "the gem of the bag goes in";
}

TEST_F(GemWindows, TheRedPointFollowsAHoleThatTheLevelOpensBehindTheWindows) {
    const auto lit = [] { return DistributeLogic::GetData(GameFunID::GEM_BASE)->IsShowNotify(); };
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 30);
    // 8 is the sum of the four level 2 gems below, and it stays under the 10 that opens the riding
    // slots. The stirrups take attack gems too; were they open, their empty holes could light the
    // point too early.
    maxLevel(8);
    // Both pieces that take attack gems have their two holes of level 30 filled; one gem raises none of them.
    for (const int key : {WEAPON_HOLE1, WEAPON_HOLE2, RING_HOLE1, RING_HOLE2}) inlay(ATK2, key);
    // A level 1 gem is no better than the inlaid ones, so it replaces none, and raising a level 2
    // gem costs the worth of two level 1 gems.
    bag(ATK1, 1);
    ASSERT_FALSE(lit());

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 40);
    // No window is open here, so the point has to be worked out again by the logics that hear the
    // event.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 30, 40);
    EXPECT_TRUE(lit()) << "the third holes open at 40, and the gem goes in";
}

TEST_F(GemWindows, UpgradingAsksFirstUntilTheBoxSaysNot) {
    maxLevel(5);
    // Raising a level 3 gem takes the worth of four level 1 gems. Two of level 2 cover that
    // exactly, so the five of level 1 do not appear in the cost.
    bag(ATK2, 2);
    bag(ATK1, 5);
    inlay(ATK3, WEAPON_HOLE1);
    openGemTab();
    tap(hole(1, "btnUpLevel"));
    EXPECT_EQ(textOf("GemUpgradeConfirmDialog/txtDesc"),
              "[0ab7ff]3级攻击宝石Lv.3[-][bdd6ea]升级到[-][0ab7ff]4级攻击宝石Lv.4[-]");
    EXPECT_EQ(textOf("GemUpgradeConfirmDialog/txtCost"), "[6bff1b]2级攻击宝石Lv.2 [6bff1b]x2[-][-]\n");
    tap("GemUpgradeConfirmDialog/btnCancel");
    EXPECT_TRUE(requests().empty());
    tap(hole(1, "btnUpLevel"));
    tap("GemUpgradeConfirmDialog/cbNoNotice");
    tap("GemUpgradeConfirmDialog/btnConfirm");
    // Action 11 names hole 56 and 0x0450 = 1104, the gem the hole is to hold afterwards. The gems
    // to be spent are not part of the request.
    EXPECT_EQ(requests(), Lines{"0b"
                                "3800000000000000"
                                "5004000000000000"
                                "0000000000000000"});
    EXPECT_FALSE(logic->isShowUpgradeConfirm);
    // With no reply fed in, the hole still holds its level 3 gem and keeps its upgrade button.
    tap(hole(1, "btnUpLevel"));
    EXPECT_FALSE(shows("GemUpgradeConfirmDialog"));
    EXPECT_EQ(requests().size(), 1u) << "asked no more";
}

TEST_F(GemWindows, TheBagShowsTheSlotsKindFirstAndItsTipsOfferTheInlay) {
    maxLevel(5);
    // The replies come in mixed order, and the bag lists ATK2, ATK1, DEF2, DEF1. Attack gems lead
    // because the weapon is the slot chosen when the tab opens.
    bag(DEF2, 1);
    bag(ATK1, 4);
    bag(DEF1, 2);
    bag(ATK2, 1);
    openGemTab();
    EXPECT_EQ(textOf("GemItemRender1/txtLevel"), "Lv2");
    EXPECT_EQ(textOf("GemItemRender2/txtCount"), "4");
    EXPECT_FALSE(shows("GemItemRender2/imgCannotUse"));
    EXPECT_EQ(textOf("GemItemRender3/txtLevel"), "Lv2") << "then the others, by falling id";
    EXPECT_TRUE(shows("GemItemRender3/imgCannotUse"));
    // The filter leaves out gems that the chosen slot cannot take, so the third place, which held
    // a defence gem, is now empty.
    tap("GemPanel/right/bagArea/cbOnlyInlay");
    EXPECT_FALSE(shows("GemItemRender3/icon"));

    tap("GemItemRender2");
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "the bag's hero would stand over the texts";
    EXPECT_EQ(textOf("GemTip/txtPositions"), "武器、戒指、马镫");
    EXPECT_EQ(textOf("GemTip/txtLevel"), "等级：1级");
    EXPECT_TRUE(shows("GemTip/attr1"));
    EXPECT_FALSE(shows("GemTip/attr2"));
    tap("GemTip/btnInlay");
    EXPECT_EQ(requests(), Lines{"02"
                                "4d04000000000000"
                                "3800000000000000"
                                "0000000000000000"})
        << "into the first hole that can take a gem";
    EXPECT_FALSE(shows("GemTip"));

    // Opened from a filled hole, the same tip offers to take the gem out instead of putting it in.
    inlay(ATK1, WEAPON_HOLE1);
    tap(hole(1, ""));
    ASSERT_TRUE(shows("GemTip/btnUnInlay"));
    EXPECT_FALSE(shows("GemTip/btnInlay"));
    tap("GemTip/btnUnInlay");
    EXPECT_EQ(requests(), Lines{"05"
                                "3800000000000000"
                                "0000000000000000"
                                "0000000000000000"});
}

TEST_F(GemWindows, TheTotalLevelTipAtNothingAndAtTheTop) {
    openGemTab();
    tap("GemPanel/left/btnSuit");
    EXPECT_EQ(textOf("GemAllLevelTip/content/current/txtCurrent"), "[edc790]宝石总等级[-] [6bff1b](0/0)[-]");
    EXPECT_EQ(textOf("GemAllLevelTip/content/next/txtNext"), "[edc790]宝石总等级[-] [f74354](0/5)[-]");
    EXPECT_TRUE(shows("content/current/rows/row2"));
    EXPECT_FALSE(shows("content/current/rows/row3")) << "only attack, defence and life show at 0";
    tap("GemAllLevelTip/btnClose");

    // Fourteen gems of level 12 make 168, just past the last step of 160; thirteen would make only
    // 156. The tip shows the step on both sides, not the 168. Inlay replies are taken as they
    // come, whatever kind the hole accepts.
    for (int key = 1; key <= 14; ++key) inlay(ATK12, key);
    tap("GemPanel/left/btnSuit");
    EXPECT_EQ(textOf("GemAllLevelTip/content/current/txtCurrent"), "[edc790]宝石总等级[-] [6bff1b](160/160)[-]");
    EXPECT_FALSE(shows("GemAllLevelTip/content/next")) << "no step above the top";
}

// Leaving a dungeon closes every dialog by itself, while the player may be reading a gem that a piece's tip showed.
TEST_F(GemWindows, AGemTipOfADialogGoesWithEveryDialogClosedByItself) {
    // The second argument ties the tip to the open dialogs. With false it outlives
    // CloseAllDialog(), so it is closed by hand before the next case.
    GemTip::Open(GemInfo::From(ATK1, 1), false);
    settle();
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(shows("GemTip")) << "a chat link's tip over the main screen, with no dialog to go with";
    GemTip::opened()->Close();

    openDialog(GameFunID::PACAKGE_BASE);
    inlay(ATK1, WEAPON_HOLE1);
    GemTip::Open(logic->GetInlayGemInfo(1, 1), true);
    settle();
    ASSERT_TRUE(shows("GemTip"));
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_FALSE(shows("GemTip")) << "the tip stayed over the main screen";
}

}  // namespace
}  // namespace jade::test
