// The fashion tab, its combine tab and its suit tip, fed with the replies of action 2091.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "meta/fashion/fashion_dress_attribute_tip.h"
#include "meta/fashion/fashion_dress_combine_panel.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_panel.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

// Action 2091 carries both the requests and their replies, and its first number tells the kind;
// 3068 brings the list of dresses.
constexpr int DRESS = 2091, DRESSES = 3068;

class FashionPanels : public ItemsTest {
protected:
    FashionPanels() {
        addLogic<DistributeLogic>();
        logic = addLogic<FashionDressLogic>();
        runLoginHooks();
        DialogUtils::RegisterPanel<FashionDressPanel>(GameFunID::FASHION_DRESS);
        // Dress 6 is the one with parts: 15 is 0b1111, all four bits set. The others have none, so
        // none of them can be worn, and no dress is worn at the start.
        net.receiveString(DRESSES,
                          "17,0,0,0,0,0;1,0,0,0,0,0;2,0,0,0,0,0;6,15,0,0,0,0;14,0,0,0,0,0;12,0,0,0,0,0;"
                          "13,0,0,0,0,0;7,0,0,0,0,0;8,0,0,0,0,0;9,0,0,0,0,0;10,0,0,0,0,0;11,0,0,0,0,0");
        net.takeSent();
    }
    Ref<FashionDressPanel> panel() { return UIMgr::GetOpenedUI<FashionDressPanel>(GameFunID::FASHION_DRESS); }

    Ref<FashionDressLogic> logic;
};

TEST_F(FashionPanels, OpensOnTheDressThatTheLinkNames) {
    // The link picks the dress to show, in place of the panel's own choice.
    openPanel(GameFunID::FASHION_DRESS, "1-3");
    settle();
    EXPECT_EQ(textOf("FashionDressPanel/txtDressName"), "玄甲天衣");
    EXPECT_EQ(textOf("txtSuitAttrDesc"),
              "[c][E8A55F]生命：[-][E5F500]+500(2件套)[-]\n"
              "[c][E8A55F]攻击：[-][E5F500]+80(3件套)[-]\n")
        << "its row has no four-part bonus";
    EXPECT_EQ(textOf("txtItemsDesc1"), "[FF0000]未激活");
    EXPECT_FALSE(shows("btnWear"));
}

TEST_F(FashionPanels, KeepsTheDressShownThroughAReplyWhileNoneIsWorn) {
    openPanel(GameFunID::FASHION_DRESS, "1-3");
    settle();
    // A reply that activates one part refreshes the panel. With no worn dress to return to, it
    // must stay on the one the player is reading. One part is not the whole suit, so btnWear stays
    // hidden.
    net.receiveAction(DRESS, {5, 2, 1, 2506021530});
    FrameLoop::advance(600);
    EXPECT_EQ(textOf("FashionDressPanel/txtDressName"), "玄甲天衣");
    EXPECT_EQ(textOf("txtItemsDesc1"), "[6bff1b]已激活");
    EXPECT_FALSE(shows("btnWear"));

    // This is dress 6, which has its parts, so it can be put on.
    tap("dresses1/btnDress3");
    EXPECT_EQ(textOf("FashionDressPanel/txtDressName"), "紫霞仙袍");
    tap("btnWear");
    EXPECT_EQ(net.takeActions(), Lines{"2091(2, 6)"});
    // The reply repeats the request's kind 2 and dress 6; after it the label takes the button's
    // place.
    net.receiveAction(DRESS, {2, 6, 0});
    FrameLoop::advance(600);
    EXPECT_TRUE(shows("labelEquiping"));
    EXPECT_FALSE(shows("btnWear"));
}

TEST_F(FashionPanels, TellsWhetherTheActivityOfALinkIsOn) {
    openPanel(GameFunID::FASHION_DRESS, "3-3");
    settle();
    EXPECT_EQ(textOf("FashionDressPanel/txtDressName"), "开服礼服");
    EXPECT_FALSE(shows("itemRenders1/ItemRender")) << "a dress of one piece shows no parts";
    // The tap reads the activity's state and gives a message when it is not on.
    tap("txtGetDressDesc");
    EXPECT_EQ(messages->take(), Lines{"活动未开启!"});
}

TEST_F(FashionPanels, ACombineSendsOnceAndSurvivesAStrangeResult) {
    DialogUtils::RegisterPanel<FashionDressCombinePanel>(GameFunID::FASHION_DRESS_COMBINE);
    // Two items fill the combine's two places, and one page is enough to show them.
    receive(99010071);
    receive(99010082);
    const Ref<FashionDressCombinePanel> combine =
        openPanel(GameFunID::FASHION_DRESS_COMBINE).as<FashionDressCombinePanel>();
    settle();
    EXPECT_EQ(combine->pageCount, 1);
    tap("page0/slot0");
    tap("page0/slot1");
    EXPECT_EQ(textOf("txtCheckCount"), "[Bdd6ea]选择2件 [00FF00](2/2)[-] 时装熔炼为随机一件新时装[-]");
    tap("btnCombine");
    // The first press starts the spin, and until a result comes further presses send nothing.
    tap("btnCombine");
    EXPECT_EQ(net.takeActions(), Lines{"2091(4, 1, 99010071, 99010082)"}) << "a second press during the spin";
    // 12 matches no place on the wheel. The spin must still end and the picks be cleared, or the
    // panel would stay locked.
    net.receiveAction(DRESS, {4, 12});
    EXPECT_FALSE(combine->isTurning) << "a result outside 0 to 8 is dropped";
    EXPECT_EQ(combine->checkCount, 0);
}

// Leaving a dungeon closes every dialog by itself, while the player may be reading the fashion's attributes.
TEST_F(FashionPanels, TheSuitTipGoesWithEveryDialogClosedByItself) {
    FashionDressAttributeTip::instance()->Open();
    settle();
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(shows("FashionDressAttributeTip")) << "opened over the main screen, it has no dialog to go with";
    // Closed by hand, since no dialog takes it along; left open, it would blur the second half.
    FashionDressAttributeTip::instance()->Close();
    settle();

    BaseAssets::loadTemplates({});  // the bag's own page
    finishLoads();
    // The tab must be marked visible for the whole dialog to open on it.
    DistributeLogic::otherFunIDs[GameFunID::FASHION_DRESS] = DistributeLogic::VISIBLE;
    openDialog(GameFunID::FASHION_DRESS);
    // Opened from within a dialog this time, so the tip must go when that dialog is closed.
    tap("btnSuitAttribute");
    ASSERT_TRUE(shows("FashionDressAttributeTip"));
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_FALSE(shows("FashionDressAttributeTip")) << "the tip stayed over the main screen";
}

}  // namespace
}  // namespace jade::test
