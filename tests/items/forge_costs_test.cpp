// The forge's upgrade pages count their materials while they stand, against the sample tables.

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/forge/equip_god_stone_tips.h"
#include "items/forge/equip_player_panel.h"
#include "items/logic/item_logic.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "widgets/controls/toggle.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using namespace GameFunID;

constexpr uint32_t GILDING_STONE = 95000062;

class ForgeCosts : public ItemsTest {
protected:
    // The templates are loaded and the login hooks run before a page opens; messages sent
    // meanwhile are dropped. A million in money keeps money from being the reason of a refusal.
    ForgeCosts() {
        BaseAssets::loadTemplates({});
        finishLoads();
        addLogic<DistributeLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1000000);
    }

    /// The "have/need" figures that a page shows.
    static Lines costs(const std::string& page) {
        Lines shown = textsIn(page);
        // A cost is known by its grey slash, as in "[f53914]0[-][d8d8d8]/4[-]", so the other texts
        // of the page drop out.
        std::erase_if(shown, [](const std::string& text) { return text.find("[d8d8d8]/") == std::string::npos; });
        return shown;
    }
};

TEST_F(ForgeCosts, TheLevelUpgradeCountsItsMaterialWhileThePageStands) {
    wear(piece(12, 3, 5));
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_LEVEL, 12);
    // The colour of the first figure follows the comparison: f53914 while 0 is short of 4, 72f256
    // once 9 covers it. Nothing here asks the page to refresh, so it has to follow the bag by
    // itself.
    EXPECT_EQ(costs("equipUpgradeLevelPanel"), Lines{"[f53914]0[-][d8d8d8]/4[-]"});
    receive(GILDING_STONE, 9);  // picked up by the fight behind the window
    EXPECT_EQ(costs("equipUpgradeLevelPanel"), Lines{"[72f256]9[-][d8d8d8]/4[-]"});
}

TEST_F(ForgeCosts, TheColourUpgradeCountsItsMaterialsWhileThePageStands) {
    wear(piece(12, 3, 4));  // orange, level 60
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_QUALITY, "6930100|12");
    EXPECT_EQ(costs("equipUpgradeQualityPanel"), Lines{"[f53914]0[-][d8d8d8]/2[-]"});
    receive(GILDING_STONE, 9);  // picked up by the fight behind the window
    EXPECT_EQ(costs("equipUpgradeQualityPanel"), Lines{"[72f256]9[-][d8d8d8]/2[-]"});
}

TEST_F(ForgeCosts, TheGodStoneTipCountsTheStonesThatComeWhileItStands) {
    EquipGodStoneTips::instance()->Show(FORGE_TYPE::STRENGTHEN, 0, true, hero().id);
    settle();
    EXPECT_EQ(textOf("txtInPackCount"), "0");
    // The tip is not shown a second time: the count has to move from 0 to 3 in the one that
    // already stands.
    receive(ItemLogic::GODSTONE_STRENGTH_ITEMID, 3);  // picked up by the fight behind the tip
    EXPECT_EQ(textOf("txtInPackCount"), "3");
}

TEST_F(ForgeCosts, TheAutoBuyTickStaysWhileTheStoneIsSoldOnTheSpot) {
    wear(piece(12, 4, 4));
    receive(STONE, 5);
    openDialog(EQUIP_STRENGTHEN);
    settle();
    tap("equipStrengthenPanel/checkBoxAutoBuyCostItem");
    ASSERT_TRUE(find("equipStrengthenPanel/checkBoxAutoBuyCostItem")->get<Toggle>()->value());
    tap("equipStrengthenPanel/btnStrengthen");
    EXPECT_EQ(takeRequests(), Lines{"1120(1, 12, 0, 0, 0)"});
    // The slot's new level comes first, then the forge's reply. The page then offers 1 to 2, and
    // the tick has to outlive that change.
    reportLevels({12}, {1, 0, 0, 0, 0});
    ByteArray reply = bytes();
    reply.writeByte(1).writeUInt64(1).writeUInt64(1).writeUInt64(0).writeUInt64(0);
    net.receive(1120, reply);
    settle();
    EXPECT_EQ(textsIn("equipStrengthenPanel/propertyRender1"), (Lines{"强化", "1", "2"}));
    EXPECT_TRUE(find("equipStrengthenPanel/checkBoxAutoBuyCostItem")->get<Toggle>()->value())
        << "the next stroke buys its stone as the last one did";
}

TEST_F(ForgeCosts, EssenceAboveTwoBillionStillPaysForAnAddition) {
    // The essence is the server's word without a sign: three billion of it is no debt.
    wear(piece(12, 4, 4));
    // Three billion is above 2147483647; cut to a signed 32-bit number it would be -1294967296,
    // and the 10 for an addition could not be paid. The header shows it as 30 times a hundred
    // million.
    ByteArray counters = bytes();
    counters.writeByte(4).writeUInt64(0).writeUInt64(0).writeUInt64(0).writeUInt64(3'000'000'000u);
    net.receive(1120, counters);
    openDialog(EQUIP_SUPER_ADDITION);
    settle();
    tap(EquipPlayerPanel::opened()->cellAt(12)->displayObject());
    settle();
    EXPECT_EQ(textOf("equipDialog/header/txtMoney"), "30亿");
    EXPECT_EQ(textsIn("equipSuperAdditionPanel/costPanel"), (Lines{"消耗精华：", "[00FF00]10[-]"}));
    net.takeSent();
    tap("equipSuperAdditionPanel/btnAdd");
    EXPECT_EQ(takeRequests(), Lines{"1120(2, 12, 0, 0, 0)"});
}

TEST_F(ForgeCosts, TheWholeAdditionComesAtItsLevelReachedWhileThePageStands) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 49);
    wear(piece(12, 4, 4));
    openDialog(EQUIP_SUPER_ADDITION);
    settle();
    tap(EquipPlayerPanel::opened()->cellAt(12)->displayObject());
    settle();
    ASSERT_TRUE(shows("equipSuperAdditionPanel/addBtnPanel/btnDisabledAddAll"));
    // The level is set before the event is sent, so whatever the page reads from the hero on
    // hearing it is already 50. At 49 the disabled button stands, at 50 the live one takes its
    // place.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 50);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 49, 50);
    EXPECT_FALSE(shows("equipSuperAdditionPanel/addBtnPanel/btnDisabledAddAll"));
    EXPECT_TRUE(shows("equipSuperAdditionPanel/addBtnPanel/btnAddAll"));
}

}  // namespace
}  // namespace jade::test
