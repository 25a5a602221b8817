// The forge dialog, its worn picker and its pages, against the sample tables.

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/forge/equip_bless_panel.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_extraction_panel.h"
#include "items/forge/equip_package_panel.h"
#include "items/forge/equip_player_panel.h"
#include "items/logic/item_actions.h"
#include "items/slot/item_render_fields.h"
#include "meta/shops/consumer_guide_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using namespace GameFunID;

constexpr uint32_t PROTECT_STONE = 95000015, GILDING_STONE = 95000062;

class ForgeTest : public ItemsTest {
protected:
    ForgeTest() {
        BaseAssets::loadTemplates({});
        finishLoads();
        // The transfer opens at level 60, and its refusal is put together from name and error:
        // "转移" and "需要60级". The row goes in before the logic is added and the login hooks run.
        addRow("client_distribute", {{"id", EQUIP_TRANSFER},
                                     {"name", "转移"},
                                     {"field", 3},
                                     {"opentype", 1},
                                     {"level", 60},
                                     {"link", "250000"},
                                     {"error", "需要60级"}});
        addLogic<DistributeLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
    }

    static Ref<EquipDialog> openForge(int funID) {
        openDialog(funID);
        settle();
        return EquipDialog::opened();
    }
    static Ref<EquipPlayerPanel> picker() { return EquipPlayerPanel::opened(); }
    static std::string cellLabel(uint32_t slot) {
        return textOf(fmt::format("equipPlayerPanel/equipListContainer/=ItemRender{}", slot));
    }
    // Plays a reply of the forge: the action byte, then four 64-bit numbers, written even when
    // they are 0, so the body has the same length whatever the action.
    void reportForge(uint8_t action, uint64_t data0, uint64_t data1 = 0, uint64_t data2 = 0, uint64_t data3 = 0) {
        ByteArray body = bytes();
        body.writeByte(action).writeUInt64(data0).writeUInt64(data1).writeUInt64(data2).writeUInt64(data3);
        net.receive(1120, body);
    }
    // Gilding stays at 0, and the requests that the new levels cause are dropped, so a later
    // takeRequests shows what the test itself set off.
    void reportSlot(uint32_t slot, uint8_t strength, uint8_t addition = 0, uint8_t bless = 0) {
        reportLevels({slot}, {strength, addition, bless, 0, 0});
        takeRequests();
    }
    // Needs a piece worn in the slot: without one, as for slot 13 in the picker's test, there is
    // no cell to tap.
    static void tapSlot(uint32_t slot) {
        tap(picker()->cellAt(slot)->displayObject());
        settle();
    }
};

TEST_F(ForgeTest, EveryOpeningChoosesItsTabByTheFunctionID) {
    wear(piece(12, 4, 4));
    openForge(EQUIP_STRENGTHEN);
    EXPECT_TRUE(shows("equipStrengthenPanel"));
    EXPECT_EQ(picker()->type(), FORGE_TYPE::STRENGTHEN);
    EXPECT_EQ(textOf("equipStrengthenPanel/txtEquipPlaceName"), "武器");
    // Closed before the next opening, so that the second one has to choose its tab afresh.
    EquipDialog::opened()->back();
    settle();

    openForge(EQUIP_BLESS);
    EXPECT_TRUE(shows("equipBlessPanel"));
    EXPECT_FALSE(shows("equipStrengthenPanel"));
    tap("tabs/tabSuperAddition");
    EXPECT_TRUE(shows("equipSuperAdditionPanel"));
    EXPECT_FALSE(shows("equipBlessPanel"));
    EXPECT_EQ(picker()->type(), FORGE_TYPE::SUPER_ADDITION);
}

TEST_F(ForgeTest, AClosedTabGivesWayToThePreviousOne) {
    openForge(EQUIP_BASE);
    // The hero is below level 60 here, so the tab is refused; the page and currentType both stay
    // on the addition.
    tap("tabs/tabTransfer");
    EXPECT_TRUE(shows("equipSuperAdditionPanel"));
    EXPECT_EQ(EquipDialog::opened()->currentType, FORGE_TYPE::SUPER_ADDITION);
    EXPECT_EQ(messages->take(), Lines{"转移需要60级"});
}

TEST_F(ForgeTest, ThePickerLabelsTheSlotsOfEachKind) {
    wear(piece(12, 4, 4));
    wear(piece(1, 4, 3));
    // Three different levels, so that a label shows which of them it read: +3 for strengthening,
    // Lv.5 for blessing.
    reportSlot(12, 3, 2, 5);
    receive(STONE, 2);
    openForge(EQUIP_STRENGTHEN);
    const auto cell = [](uint32_t slot) { return picker()->cellAt(slot); };
    EXPECT_EQ(cell(12)->fields()->txtAmount->text(), "[dde3ea]+3  ");
    EXPECT_TRUE(picker()->CanUpgradeOfEquip(12));
    EXPECT_FALSE(cell(13));

    tap("tabs/tabBless");
    EXPECT_EQ(cell(12)->fields()->txtAmount->text(), "Lv.5");
    EXPECT_EQ(cell(12)->fields()->iconEquipPlaceMark->spriteName(), "equip_place_mark_light12");
    // On the blessing tab the cell stands for the slot and not for the piece: the place mark is
    // lit and the item's icon is hidden.
    EXPECT_FALSE(cell(12)->fields()->icon->node()->activeSelf());

    tap("tabs/tabStrengthen");
    // The kind is set on the picker itself, because the transfer's tab would be refused at this
    // level.
    picker()->SetType(FORGE_TYPE::TRANSFER);
    EXPECT_TRUE(cell(1)->fields()->icon->isGray());
    EXPECT_FALSE(cell(12)->fields()->icon->isGray());
    EXPECT_EQ(cell(12)->fields()->txtAmount->text(), "");
    EXPECT_FALSE(picker()->CanUpgradeOfEquip(12));
    picker()->SetType(FORGE_TYPE::UPGRADE_QUALITY);
    EXPECT_TRUE(cell(1)->fields()->icon->isGray()) << "a purple helmet, which gilding does not take";
    EXPECT_FALSE(cell(12)->fields()->icon->isGray()) << "an orange weapon, which becomes a golden one";
}

TEST_F(ForgeTest, StrengthenShowsTheChanceAndOffersTheProtectStone) {
    wear(piece(12, 4, 4));
    reportSlot(12, 7);
    receive(STONE, 9);
    receive(PROTECT_STONE, 1);
    openForge(EQUIP_STRENGTHEN);
    EXPECT_EQ(textOf("equipStrengthenPanel/txtSuccessRate"), "成功率：82%");
    EXPECT_TRUE(shows("equipStrengthenPanel/labelFailedTip"));
    EXPECT_TRUE(shows("equipStrengthenPanel/checkBoxUseItemLevelProtect"));
    EXPECT_EQ(textsIn("equipStrengthenPanel/propertyRender1"), (Lines{"强化", "7", "8"}));

    tap("equipStrengthenPanel/checkBoxUseItemLevelProtect");
    tap("equipStrengthenPanel/btnStrengthen");
    // The ticked box puts the protect stone's id into the fourth number of the request, which is 0
    // when the box is not ticked.
    EXPECT_EQ(takeRequests(), Lines{"1120(1, 12, 0, 95000015, 0)"});
    // The slot's lower level arrives before the reply; the page then has to offer 6 to 7 in place
    // of 7 to 8.
    reportSlot(12, 6);
    reportForge(1, 1, 6, 0, 1);
    EXPECT_EQ(textsIn("equipStrengthenPanel/propertyRender1"), (Lines{"强化", "6", "7"}));
}

TEST_F(ForgeTest, WithoutProtectStonesTheBoxCannotBeTicked) {
    wear(piece(12, 4, 4));
    reportSlot(12, 9);
    openForge(EQUIP_STRENGTHEN);
    tap("equipStrengthenPanel/checkBoxUseItemLevelProtect");
    // The tick is taken back with a message. No strengthening stone is in the bag either, so the
    // button below sends nothing.
    EXPECT_FALSE(find("equipStrengthenPanel/checkBoxUseItemLevelProtect")->get<Toggle>()->value());
    EXPECT_EQ(messages->take(), Lines{"祝福石数量不足，无法勾选！"});
    tap("equipStrengthenPanel/btnStrengthen");
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(ForgeTest, AddingAllRaisesOnlyTheLowestSlots) {
    for (const uint32_t slot : {1, 2, 3}) wear(piece(slot, 4, 4));
    reportSlot(1, 0, 5);
    reportSlot(2, 0, 3);
    reportSlot(3, 0, 3);
    // The other slots are raised to 9 so that 3 is the lowest addition; left at 0 they would stand
    // below slots 2 and 3.
    for (const uint32_t slot : {4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19}) reportSlot(slot, 0, 9);
    reportForge(4, 0, 0, 0, 80);
    openForge(EQUIP_SUPER_ADDITION);
    tapSlot(2);
    EXPECT_EQ(textsIn("equipSuperAdditionPanel/costPanel"), (Lines{"消耗精华：", "[00FF00]40[-]"}));
    tap("equipSuperAdditionPanel/btnAddAll");
    // The 80 essence pays twice the 40 shown, once for slot 2 and once for slot 3. Slot 1, already
    // at 5, is not asked for.
    EXPECT_EQ(takeRequests(), (Lines{"1120(2, 2, 0, 0, 0)", "1120(2, 3, 0, 0, 0)"}));
    // A reply to the addition whose numbers are all 0 plays the failure effect.
    reportForge(2, 0, 0, 0);
    EXPECT_TRUE(shows("equipSuperAdditionPanel/failedEffect"));
}

TEST_F(ForgeTest, ThePointerOnTheAdditionWaitsWhileTheSourcesOfEssenceCoverIt) {
    addLogic<ConsumerGuideLogic>();
    addLogic<GuideLogic>();
    wear(piece(12, 4, 4));
    openForge(EQUIP_SUPER_ADDITION);
    tapSlot(12);
    tap("equipSuperAdditionPanel/btnAdd");
    ASSERT_TRUE(shows("ItemGuideTips")) << "no essence";

    // The step stands at a place of the window, not on the button's widget.
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.PointerToSpot({"equip_btn_addition"});
    FrameLoop::advance(300);
    settle();
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "it would point through the sources at a button that takes no tap";
    tap("ItemGuideTips/btnClose");
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
    // The manager is one shared instance, so its progress is dropped here; otherwise the pointer
    // could reach into the next test.
    spots.forgetProgress();
}

TEST_F(ForgeTest, ABurstOfBlessingsMakesOneRefresh) {
    for (const uint32_t slot : {1, 2, 3}) wear(piece(slot, 4, 4));
    reportSlot(1, 0, 0, 4);
    reportSlot(2, 0, 0, 2);
    reportSlot(3, 0, 0, 2);
    // Slots 2 and 3 are the lowest with blessing 2; the rest stand at 3 or 4, so two requests go
    // out.
    for (const uint32_t slot : {4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19}) reportSlot(slot, 0, 0, 3);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 100000);
    openForge(EQUIP_BLESS);
    tapSlot(1);
    tap("equipBlessPanel/btnBlessAll");
    FrameLoop::advance(100);
    EXPECT_EQ(takeRequests(), (Lines{"1120(3, 2, 0, 0, 0)", "1120(3, 3, 0, 0, 0)"}));
    const Ref<EquipBlessPanel> page = UIMgr::GetOpenedUI<EquipBlessPanel>(EQUIP_BLESS);
    reportSlot(2, 0, 0, 3);
    reportForge(3, 2);
    // The reply alone does not end the round: the flag is still set right after it and clears
    // within the next 700 milliseconds, which leaves room for further replies to join the same
    // refresh.
    EXPECT_TRUE(page->isBlessAllAtPrev);
    FrameLoop::advance(700);
    EXPECT_FALSE(page->isBlessAllAtPrev);
}

class ExtractionTest : public ForgeTest {
protected:
    static EquipExtractionPanel& page() { return *EquipDialog::opened()->equipExtractionPanel; }
    static std::vector<uint64_t> marked() {
        std::vector<uint64_t> ids;
        // The ids come in the order of the slots, which is the order the expectations are written
        // in. Empty slots have no info and are passed over before their mark is read.
        for (const Ref<ItemRender>& slot : EquipDialog::opened()->equipPackagePanel->fields->pages->slots()) {
            if (slot->data.info && slot->data.isSelectedArrowhead) ids.push_back(slot->data.info->id);
        }
        return ids;
    }
};

TEST_F(ExtractionTest, TheBoxesMarkByColourAndKindAndAreSaved) {
    const uint64_t green = receive(piece(2, 0, 1))->id, ring = receive(piece(11, 0, 1))->id;
    const uint64_t blueRing = receive(piece(11, 0, 2))->id;
    receive(piece(1, 0, 5));
    openForge(EQUIP_EXTRACTION);
    // The ring has the same colour as the green piece and is still left out: its kind is marked by
    // other boxes.
    EXPECT_EQ(marked(), (std::vector<uint64_t>{green}));
    tap("equipExtranctionPanle/checkBoxRideEquipBlue");
    EXPECT_EQ(marked(), (std::vector<uint64_t>{green, blueRing}));
    // The tick changes the second number from 0 to 4 and leaves the first at 8, so the kinds are
    // saved apart from each other.
    EXPECT_EQ(takeRequests(), (Lines{"1065(2, 14, 8-0-0-0)", "1065(2, 14, 8-4-0-0)"}));
    EXPECT_TRUE(shows("equipExtranctionPanle/gainPanel"));
    (void)ring;
}

// The picker's window shows no glow of the pages beside the shown one, on either side.
TEST_F(ExtractionTest, ThePickersPagesBesideTheShownOneKeepTheirGlowOut) {
    openForge(EQUIP_EXTRACTION);
    const PagedSlots& pages = *EquipDialog::opened()->equipPackagePanel->fields->pages;
    pressAt(screenPointOf(find("equipPackagePanel/scrollView")));
    dragBy({-100, 0});
    release();
    FrameLoop::advance(1500);
    settle();
    // Both this rectangle and the glow's are taken with a null reference, so they share one space.
    // A glow that just touches the window's edge is allowed.
    const Rect window = find("equipPackagePanel/pages")->get<Widget>()->rectIn(nullptr);
    const auto shown = pages.shownSlots();
    // Makes sure that the drag turned the page: the first slot of the second page has the size of
    // one page as its index, counted from 0. On the first page there would be no neighbour on the
    // left to check.
    ASSERT_EQ(shown.front()->data.index, EquipPackagePanel::COUNT_ONE_PAGE);
    for (const Ref<ItemRender>& slot : pages.slots()) {
        if (std::ranges::find(shown, slot) != shown.end()) continue;
        const Rect glow = slot->displayObject()->find("effect")->get<Widget>()->rectIn(nullptr);
        EXPECT_TRUE(glow.max.x <= window.min.x || glow.min.x >= window.max.x) << slot->data.index;
    }
}

TEST_F(ExtractionTest, ClosingTheQuestionUnmarksTheHeldPiecesAndSendsNothing) {
    wear(piece(1, 0, 2));
    wear(piece(2, 1, 2));
    const uint64_t spare = receive(piece(2, 0, 1))->id;
    receive(piece(1, 2, 3));
    openForge(EQUIP_EXTRACTION);
    // The purple helmet is better than the worn one, so marking it makes the button ask first.
    // When the question is closed, its mark goes and the spare's stays.
    tap("equipExtranctionPanle/checkBoxEquipPurple");
    EXPECT_EQ(marked().size(), 2U);
    takeRequests();
    tap("equipExtranctionPanle/btnExtranction");
    EXPECT_TRUE(shows("MessageBox5"));
    tap("MessageBox5/btnClose");
    FrameLoop::advance(500);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(marked(), (std::vector<uint64_t>{spare}));
    EXPECT_FALSE(page().isExtraction);
    EXPECT_TRUE(shows("equipExtranctionPanle/btnExtranction"));
}

TEST_F(ExtractionTest, AQueueThatEndsInAPieceGoneFreesTheButton) {
    for (const uint32_t slot : {2, 3}) wear(piece(slot, 1, 2));
    const uint64_t first = receive(piece(2, 0, 1))->id, second = receive(piece(3, 0, 1))->id;
    openForge(EQUIP_EXTRACTION);
    takeRequests();
    // The second piece goes after the opening has marked it, so the queue may still name it when
    // its turn comes.
    report(ItemAction::ITEMACT_DROP, second);
    tap("equipExtranctionPanle/btnExtranction");
    FrameLoop::advance(120);
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1120(5, {}, 1, 0, 0)", first)});
    // The first piece leaves the bag before the reply to its extraction arrives. No further
    // request follows, and isExtraction still has to fall back to false, or the page would go on
    // waiting for a reply that never comes.
    report(ItemAction::ITEMACT_DROP, first);
    reportForge(5, first);
    FrameLoop::advance(400);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_FALSE(page().isExtraction);
}

TEST_F(ExtractionTest, ARefillOfThePagesReportsThatNothingIsMarked) {
    receive(piece(2, 0, 1));
    openForge(EQUIP_EXTRACTION);
    EXPECT_TRUE(shows("equipExtranctionPanle/btnExtranction"));
    // Filling the pages again drops the marks, and the button has to follow into its disabled
    // form.
    EquipDialog::opened()->equipPackagePanel->SetEquipInfo();
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(shows("equipExtranctionPanle/btnDisabledExtranction"));
}

TEST_F(ForgeTest, EachUpgradeKindRefusesTheWrongPieceWithItsReason) {
    struct Case {
        std::string opening;
        uint32_t weapon;
        std::string refusal;
    };
    // An opening joins the function's number and the slot with a bar. The golden weapon of the
    // third case has the right colour but too low a level, and the last case, with an empty
    // refusal, is accepted.
    const std::vector<Case> cases{
        {"6930100|12", piece(12, 3, 3), "60级以上的橙色装备才能镀金！"},
        {"6930200|12", piece(12, 3, 6), "只有金色装备才能精炼！"},
        {"6930200|12", piece(12, 2, 5), "60级以上金色装备才能精炼！"},
        {"6930400|12", piece(12, 4, 7), "100级以上的魔装才能进行神炼！"},
        {"6930100|12", 19124000, ""},
    };
    for (const Case& each : cases) {
        wear(each.weapon);
        openPanel(EQUIP_PLAYER);
        openPanel(EQUIP_UPGRADE_QUALITY, each.opening);
        EXPECT_EQ(messages->take(), each.refusal.empty() ? Lines{} : Lines{each.refusal}) << each.opening;
        // An accepted piece shows the button and a refused one does not, so one expectation serves
        // both.
        EXPECT_EQ(shows("equipUpgradeQualityPanel/btnUpgradeQuality"), each.refusal.empty()) << each.opening;
        UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_UPGRADE_QUALITY));
        UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_PLAYER));
        settle();
    }
}

TEST_F(ForgeTest, AHerosOwnWeaponRisesIntoItsNextColourAndItsNextLevel) {
    // Only the forge's own weapons had a next grade; a hero's orange and golden swords answered "数据错误，操作失败！".
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1000000);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 80);
    receive(GILDING_STONE, 20);
    const uint64_t orange = wear(piece(12, 3, 4))->id;  // level 60
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_QUALITY, "6930100|12");
    EXPECT_EQ(messages->take(), Lines{});
    takeRequests();
    tap("equipUpgradeQualityPanel/btnUpgradeQuality");
    // The upgrade names the piece by its id, where strengthening names the slot.
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1120(8, {}, 0, 0, 0)", orange)});
    UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_UPGRADE_QUALITY));
    UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_PLAYER));
    settle();

    const uint64_t golden = wear(piece(12, 3, 5))->id;  // the next level asks for 80
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_LEVEL, 12);
    EXPECT_EQ(messages->take(), Lines{});
    takeRequests();
    tap("equipUpgradeLevelPanel/btnUpgradeLevel");
    EXPECT_EQ(messages->take(), Lines{});
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1120(9, {}, 0, 0, 0)", golden)});
}

TEST_F(ForgeTest, APieceWithNoNextGradeIsRefusedAloudOnlyWhenThePlayerTapsIt) {
    constexpr uint32_t LONE = 19'124'100;  // orange, with no golden piece to become
    addRow("client_zr_base_itemtype",
           {{"id", LONE}, {"color", 4}, {"reqlevel", 80}, {"equipposition", 12}, {"rid", "weapon_1_4"}});
    wear(LONE);
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_QUALITY, "6930100|12");
    EXPECT_EQ(messages->take(), Lines{}) << "the tab opened on the weapon by itself";
    EXPECT_FALSE(shows("equipUpgradeQualityPanel/btnUpgradeQuality"));
    tapSlot(12);
    // The refusal that passed in silence on opening is spoken once the player's tap asks for it.
    EXPECT_EQ(messages->take(), Lines{"数据错误，操作失败！"});
    EXPECT_FALSE(shows("equipUpgradeQualityPanel/btnUpgradeQuality"));
    EXPECT_TRUE(shows("equipUpgradeQualityPanel/btnDisabledUpgradeQuality"));
}

TEST_F(ForgeTest, TheLevelUpgradeAsksWhetherTheHeroCanWearTheNextLevel) {
    // Money is plentiful, so the refusal comes from the hero's level, which is below 100; nothing
    // is sent.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1000000);
    receive(STONE, 20);
    wear(19125001);  // golden, level 80; the next level asks for 100
    openPanel(EQUIP_PLAYER);
    openPanel(EQUIP_UPGRADE_LEVEL, 12);
    tap("equipUpgradeLevelPanel/btnUpgradeLevel");
    EXPECT_EQ(messages->take(), Lines{"升级后的装备等级人物无法穿戴，无法继续升级！"});
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(ForgeTest, TheStrengthenCostFollowsTheBagWhileThePageIsOpen) {
    wear(piece(12, 4, 4));
    reportSlot(12, 7);
    openForge(EQUIP_STRENGTHEN);
    const auto costs = [] {
        Lines shown = textsIn("equipStrengthenPanel");
        std::erase_if(shown, [](const std::string& text) { return text.find("[d8d8d8]/") == std::string::npos; });
        return shown;
    };
    // At level 7 a stroke takes 1 protect stone and 3 strengthening stones, and the page lists
    // them in that order.
    EXPECT_EQ(costs(), (Lines{"[f53914]0[-][d8d8d8]/1[-]", "[f53914]0[-][d8d8d8]/3[-]"}));
    receive(STONE, 9);  // the fight behind the window picks them up: the page counts them, and the box now ticks
    receive(PROTECT_STONE, 1);
    EXPECT_EQ(costs(), (Lines{"[72f256]1[-][d8d8d8]/1[-]", "[72f256]9[-][d8d8d8]/3[-]"}));
    tap("equipStrengthenPanel/checkBoxUseItemLevelProtect");
    EXPECT_TRUE(find("equipStrengthenPanel/checkBoxUseItemLevelProtect")->get<Toggle>()->value());
}

}  // namespace
}  // namespace jade::test
