/*
 * Drives the bag window and what opens beside or over it: the storage, the shop, the buy box, the
 * offers of new pieces and the quick-use window. A test puts items into the bag as the server
 * would, taps or swipes on the screen, and reads the slots, texts or requests that follow. Windows
 * move and repeat with time, so time must pass between such an action and its check. Taking
 * requests or messages empties their queue, which is why they are often taken and dropped just
 * before the step that counts.
 */
#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "engine/render/camera.h"
#include "hud/gate/distribute_logic.h"
#include "items/bag/package_dialog.h"
#include "items/bag/package_panel.h"
#include "items/bag/storage_panel.h"
#include "items/forge/equip_gather_panel.h"
#include "items/logic/item_actions.h"
#include "items/panels/fast_use_items_tip.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/shops/mall_buy_panel.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "widgets/input/hit_area.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"

namespace jade::test {
namespace {

using namespace GameFunID;
using Numbers = std::vector<int>;

constexpr uint32_t PURSE = 95002002, BOX = 95002003;

class BagTest : public ItemsTest {
public:
    BagTest() {
        BaseAssets::loadTemplates({});
        finishLoads();
    }

    // Gives the window a second to come to rest. The slots returned belong to the open panel, so a
    // test that closes the bag must call this again and not keep the old reference.
    static PagedSlots& openBag() {
        openDialog(PACAKGE_BASE);
        pass(1000);
        return *UIMgr::GetOpenedUI<PackagePanel>(PACAKGE_PANEL)->fields->pages;
    }
    // Counts each settle() as 100 milliseconds and rounds up: pass(250) settles three times.
    static void pass(int milliseconds) {
        for (int passed = 0; passed < milliseconds; passed += 100) settle();
    }
    // Lists the types in slot order and leaves out slots without an item, so a gap does not show
    // in the result.
    static Numbers typesIn(const PagedSlots& pages) {
        Numbers types;
        for (const Ref<ItemRender>& slot : pages.slots()) {
            if (slot->data.info) types.push_back(slot->data.id);
        }
        return types;
    }
    // A negative distance drags to the left and brings the next page. The wait at the end lets the
    // page come to rest, so that positions can be read at once.
    static void swipe(float pixels) {
        pressAt(screenPointOf(find("PackagePanel/scrollView")));
        dragBy({pixels, 0});
        release();
        pass(1500);
    }
    // The index counts within the shown page, not within the whole bag.
    static void tapSlot(const PagedSlots& pages, size_t index) {
        tap(pages.shownSlots().at(index)->displayObject());
        settle();
    }
};

TEST_F(BagTest, TheNewPieceWindowFliesAwayEvenBeforeTheWornSetIsKnown) {
    // Right after a relogin the worn set is not known yet: the window shows empty positions, and still goes.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, EquipGatherPanel::SHOWN_UP_TO_LEVEL);
    // The first turn has nothing worn and the second has a piece in position 1, so both ways of
    // filling the window must also end in its leaving.
    for (const bool known : {false, true}) {
        if (known) wear(piece(1, 0, 0));
        EquipGatherPanel::ShowFor(1);
        pass(200);
        ASSERT_TRUE(EquipGatherPanel::opened()) << known;
        EXPECT_EQ(EquipGatherPanel::opened()->slotAt(1)->data.info != nullptr, known);
        pass(3000);
        EXPECT_FALSE(EquipGatherPanel::opened()) << known;
    }
}

// Putting on a piece shows the next piece's offer in the same tip at once, while the window of the first still
// stands: the offer's button takes its taps all over, and nothing of it lies under the window.
TEST_F(BagTest, TheNewPieceWindowLeavesTheNextOfferFree) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, EquipGatherPanel::SHOWN_UP_TO_LEVEL);
    const auto offered = receive(piece(2, 0, 1));
    pass(500);
    EquipGatherPanel::ShowFor(1);
    pass(200);
    ASSERT_TRUE(EquipGatherPanel::opened());

    const Ref<Node> button = find("remindItemTips/btnConfirm");
    const Rect rect = transformRect(button->at<HitArea>("")->rect(), button.get(), nullptr);
    const Ref<Camera> camera = Camera::forLayer(button->layer());
    // Each corner is drawn a twentieth of the way towards the centre, so that the points lie just
    // inside the button and not on its border. On a button 200 wide that is 5 in from the side.
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point(camera->worldToScreen({glm::mix(corner, rect.center(), 0.05f), button->position().z}));
        const Ref<HitArea> taker = HitArea::at(point);
        // A child of the button may take the tap as well; anything else there, or nothing, means
        // that part of the button is covered.
        EXPECT_TRUE(taker && taker->node()->isInside(button.get()))
            << "at " << point.x << ", " << point.y << ": " << (taker ? taker->node()->path() : "nothing");
    }
    takeRequests();
    tap("remindItemTips/btnConfirm");
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1012(2, {}, 1000001, 2)", offered->id)});
}

TEST_F(BagTest, TabsGroupAndSortAndANewItemTakesTheFirstGap) {
    // Received in mixed order, so the order expected below comes from the bag's own sorting: the
    // pieces, then the goods for use, then the rest.
    for (const uint32_t type : {STONE, PURSE, piece(2, 0, 1), KEY, HERB, piece(1, 0, 1)}) receive(type);
    const PagedSlots& pages = openBag();
    EXPECT_EQ(typesIn(pages), (Numbers{10011000, 10021000, 40001001, 95002002, 95000001, 95000014}));
    EXPECT_EQ(textOf("tabAll/txtName"), "[f7fafb]全  部[-]");
    tap("tabUseable");
    EXPECT_EQ(typesIn(pages), (Numbers{40001001, 95002002}));
    // Only the colour code of the label differs from the one above: the tab is no longer the
    // chosen one.
    EXPECT_EQ(textOf("tabAll/txtName"), "[5d6b9f]全  部[-]");
    tap("tabItem");
    EXPECT_EQ(typesIn(pages), (Numbers{95000001, 95000014, 95002002}));

    // Item 4 is the key, 95000001, and leaves the first place of this tab empty. The piece does
    // not show here, so the token takes that place, although its type is the highest of the three.
    report(ItemAction::ITEMACT_DROP, 4);
    receive(piece(3, 0, 1));
    receive(TOKEN);
    EXPECT_EQ(typesIn(pages), (Numbers{95002006, 95000014, 95002002}));
    // Six items came, one was dropped and two came after it: 7 of 60.
    EXPECT_TRUE(shows("PackagePanel/=7/60"));
    tap("tabUseable");
    receive(piece(4, 0, 1));  // usable too, but a piece keeps to the tab of the equipment
    EXPECT_EQ(typesIn(pages), (Numbers{40001001, 95002002}));
}

TEST_F(BagTest, PagesTurnWithinBoundsAndOnlyTheNextSlotCountsDown) {
    hero().setPackageCount(3);
    items().packageLockTime = 5000;
    const PagedSlots& pages = openBag();
    const auto slots = pages.slots();
    // The bag has 60 slots and 3 opened ones, so 62 is the last free slot, 63 is the one being
    // opened, and from 64 on a slot is locked without a countdown.
    EXPECT_EQ(slots[62]->data.id, RenderData::STATE_NONE_DATA);
    EXPECT_EQ(slots[63]->data.lockTime, 5000);
    EXPECT_EQ(slots[64]->data.id, RenderData::STATE_LOCKED);
    EXPECT_EQ(slots[64]->data.lockTime, -1);

    Numbers visited;
    // The first swipe goes back from page one and must change nothing. Eight swipes forward then
    // reach the last page, at 175, with one to spare, and the last swipe turns back to 150.
    for (const int way : {1, -1, -1, -1, -1, -1, -1, -1, -1, 1}) {
        swipe(static_cast<float>(100 * way));
        visited.push_back(pages.shownSlots().front()->data.index);
        EXPECT_NO_THROW(screenPointOf(pages.shownSlots().front()->displayObject()));
        EXPECT_NO_THROW(screenPointOf(pages.shownSlots().back()->displayObject()));
    }
    EXPECT_EQ(visited, (Numbers{0, 25, 50, 75, 100, 125, 150, 175, 175, 150}));
    // 200 slots were paged through, yet only 75 exist, which is three pages of 25: the slots are
    // reused as pages turn.
    EXPECT_EQ(pages.slots().size(), 75u);
}

// The bag's window shows the slots of one page, their glow too, and no edge of the pages beside it.
TEST_F(BagTest, ThePagesBesideTheShownOneKeepOutOfItsWindow) {
    const PagedSlots& pages = openBag();
    // On the second page there is a neighbour on both sides to check.
    swipe(-100);
    const Rect window = find("PackagePanel/pages")->get<Widget>()->rectIn(nullptr);
    const auto shown = pages.shownSlots();
    ASSERT_EQ(shown.front()->data.index, 25);
    for (const Ref<ItemRender>& slot : pages.slots()) {
        const Rect glow = slot->displayObject()->find("effect")->get<Widget>()->rectIn(nullptr);
        const bool inside = glow.min.x >= window.min.x && glow.max.x <= window.max.x;
        const bool outside = glow.max.x <= window.min.x || glow.min.x >= window.max.x;
        // A slot that the window's edge cuts is neither inside nor outside, so it fails whichever
        // of the two is expected.
        EXPECT_TRUE(std::ranges::find(shown, slot) != shown.end() ? inside : outside) << slot->data.index;
    }
}

// The storage's window shows no glow of the pages beside the shown one, on either side.
TEST_F(BagTest, TheStoragePagesBesideTheShownOneKeepTheirGlowOut) {
    openBag();
    tap("btnStorage");
    pass(1000);
    const PagedSlots& pages = *UIMgr::GetOpenedUI<StoragePanel>(PACAKGE_STORAGE)->fields->pages;
    // The swipe is written out here because swipe() presses on the bag's own scroll view.
    pressAt(screenPointOf(find("StoragePanel/scrollView")));
    dragBy({-100, 0});
    release();
    pass(1500);
    const Rect window = find("StoragePanel/pages")->get<Widget>()->rectIn(nullptr);
    const auto shown = pages.shownSlots();
    // A storage page holds 30 slots, where a page of the bag holds 25.
    ASSERT_EQ(shown.front()->data.index, 30);
    for (const Ref<ItemRender>& slot : pages.slots()) {
        if (std::ranges::find(shown, slot) != shown.end()) continue;
        const Rect glow = slot->displayObject()->find("effect")->get<Widget>()->rectIn(nullptr);
        EXPECT_TRUE(glow.max.x <= window.min.x || glow.min.x >= window.max.x) << slot->data.index;
    }
}

TEST_F(BagTest, ArrangingStopsAtAnUnmergedPairAndCoolsDownWhileClosed) {
    // Two stacks of one type ask to be merged. The test sends no answer, so the stacks stay as
    // they are, and arranging must not go on asking for the same pair.
    receive(STONE, 5);
    receive(STONE, 7);
    openBag();
    takeRequests();
    tap("btnArrage");
    pass(2000);
    EXPECT_EQ(takeRequests().size(), 1u);

    messages->take();
    // Still cooling down: the tap brings a message to the player.
    tap("btnArrage");
    EXPECT_EQ(messages->take().size(), 1u);
    tap("header/btnClose");
    // The cool-down must run out while the window is closed, so that the bag opens again without
    // its mask and the next tap sends a request.
    pass(32000);
    openBag();
    EXPECT_FALSE(shows("arrageMask"));
    takeRequests();
    tap("btnArrage");
    EXPECT_EQ(takeRequests().size(), 1u);
}

TEST_F(BagTest, TheSidePanelDecidesWhatATapDoes) {
    receive(KEY);
    receive(95000217);
    const PagedSlots& pages = openBag();
    tap("btnStorage");
    EXPECT_FALSE(shows("PackageEquipPanel"));
    EXPECT_FALSE(PackageDialog::opened()->playerModel()->Active());
    takeRequests();
    tapSlot(pages, 0);
    // The fourth number is the item's id: 1 for the key received first, and 2 for the other item
    // further down.
    EXPECT_EQ(takeRequests(), Lines{"1016(3, 4, 10, 1, 0, 0)"});

    tap("btnShop");
    EXPECT_FALSE(shows("StoragePanel"));
    // The key is still in slot 0, since no answer from the server has moved it.
    tapSlot(pages, 0);
    // With the toggle set before confirming, the next sale goes out without a question, as the tap
    // on slot 1 shows.
    tap(find("MessageBox")->getInChildren<Toggle>()->node());
    tap("MessageBox/btnConfirm");
    EXPECT_EQ(takeRequests().back(), "1016(3, 3, 20, 1, 0, 0)");
    tapSlot(pages, 1);
    EXPECT_EQ(takeRequests().back(), "1016(3, 3, 20, 2, 0, 0)");

    tap("btnCloseShop");
    // With neither storage nor shop beside the bag, the same tap only opens the item's tip.
    tapSlot(pages, 0);
    EXPECT_TRUE(shows("ItemTips"));
    DialogUtils::CloseAllDialog();
    EXPECT_FALSE(shows("ItemTips"));
}

TEST_F(BagTest, TheShopRefusesAGiftWithoutAPriceWithoutAskingFirst) {
    receive(95001369);  // 首充感恩礼包: orange, and "不可出售" in its tip
    const PagedSlots& pages = openBag();
    tap("btnShop");
    // Both queues are emptied here, so that what is read below comes from the tap alone.
    takeRequests();
    messages->take();
    tapSlot(pages, 0);
    EXPECT_FALSE(shows("MessageBox"));
    const Lines sent = takeRequests();
    EXPECT_EQ(std::ranges::count_if(sent, [](const std::string& line) { return line.starts_with("1016(3,"); }), 0);
    EXPECT_EQ(messages->take(), Lines{"该物品不能进行买卖"});
}

TEST_F(BagTest, AGoodsBuyBoxGoesWithTheShopAndTheNextGoodOpensItAgain) {
    DialogUtils::RegisterPanel<MallBuyPanel>(MALL_BUY);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 100);  // ten herbs
    const auto openShop = [this] {
        openBag();
        tap("btnShop");
        // The goods come from the server, so this answer is given at every opening of the shop;
        // without it there would be no slot to tap.
        net.receive(1013, bytes("0300000000000000 00").writeString("40001001"));
        settle();
    };
    openShop();
    tap("ShopPanel/shopItemRender[0]");
    // Raised to 2 so that a box which kept its old state would show at the second opening, where 1
    // is expected.
    tap("MallBuyDialog/btnPlus");
    EXPECT_EQ(textOf("MallBuyDialog/imgNumberBg/txtAmount"), "2");

    // As a dialog that comes over the bag does (the reconnect's among them): the bag and its shop close under it.
    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_FALSE(shows("MallBuyDialog")) << "left on the main screen";

    openShop();
    tap("ShopPanel/shopItemRender[0]");
    EXPECT_EQ(textOf("MallBuyDialog/imgNumberBg/txtAmount"), "1") << "a fresh box, above the bag";
    takeRequests();
    tap("MallBuyDialog/btnBuy");
    EXPECT_EQ(takeRequests().size(), 1u);
}

TEST_F(BagTest, TheFunctionIdChoosesTheTabAndTheModel) {
    addLogic<AchieveLogic>();  // the achievement tab draws from it, as in the game
    // The function is not open yet, so the dialog shows no tab for it and falls back to the bag
    // itself.
    openDialog(ACHIEVE);
    EXPECT_FALSE(shows("tabAchieve") || shows("tabFashionDress") || shows("tabTitle") || shows("tabProfile"));
    EXPECT_EQ(PackageDialog::opened()->funID, PACAKGE_BASE);
    DialogUtils::CloseAllDialog();

    DistributeLogic::otherFunIDs[ACHIEVE] = DistributeLogic::VISIBLE;
    openDialog(ACHIEVE);
    EXPECT_TRUE(shows("tabAchieve"));
    EXPECT_FALSE(PackageDialog::opened()->playerModel());
    EXPECT_FALSE(shows("btnQuestion"));
    // The dialog already stands at the achievements, and asking for the storage does not change
    // its function.
    openDialog(PACAKGE_STORAGE);
    EXPECT_EQ(PackageDialog::opened()->funID, ACHIEVE);
    // Going back to the bag must bring back the model, which the achievements tab does without.
    openBag();
    EXPECT_TRUE(PackageDialog::opened()->playerModel());
    EXPECT_FALSE(shows("btnCuiqu")) << "the forge's";
    tap("btnEquipProperty");
    EXPECT_TRUE(shows("RankEnhanceAttrTips/txtCurrAttrName"));
}

TEST_F(BagTest, TheModelChangesClothesAsArmourGoesOnAndOff) {
    const Ref<ItemInfo> armour = receive(piece(ItemLogic::ITEMPOSITION_CLOTH, 0, 8));  // a god piece has its own suit
    openBag();
    const Ref<RolePlayer>& model = PackageDialog::opened()->playerModel();
    EXPECT_EQ(model->suit, "0");
    // Plays the server's report that the armour is worn. The model changes on that report, while
    // the bag is open, and not on a tap.
    report(ItemAction::ITEMACT_EQUIP, armour->id, ItemLogic::ITEMPOSITION_CLOTH);
    settle();
    EXPECT_EQ(model->suit, "90003");
    report(ItemAction::ITEMACT_UNEQUIP, armour->id, ItemLogic::ITEMPOSITION_CLOTH);
    settle();
    EXPECT_EQ(model->suit, "0");
    EXPECT_TRUE(model->Active());
}

TEST_F(BagTest, ADestroyedPieceLeavesTheOpenPanel) {
    const Ref<ItemInfo> ring = wear(piece(11, 0, 1));
    openBag();
    // The plus sign marks an empty place, so it is hidden as long as the ring is worn.
    const Ref<Node> plus = find("places")->at("ItemRender11/Jiahao");
    EXPECT_FALSE(plus->activeSelf());
    report(ItemAction::ITEMACT_DROPEQUIPMENT, ring->id, 11);
    settle();
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_TRUE(plus->parent()->findDescendant("iconEquipPlaceMark")->activeSelf());
}

TEST_F(BagTest, AWornPieceShowsTheBindingThatWearingItBrought) {
    const Ref<ItemInfo> ring = wear(piece(11, 0, 1));
    openBag();
    const Ref<Node> bound = find("places")->at("ItemRender11")->findDescendant("iconBind");
    EXPECT_FALSE(bound->activeSelf());
    // The same ring is described again, now with the binding flag. The slot is already drawn, so
    // it must take the change over without the bag being opened again.
    describe({.id = ItemInfoActionInfo::ITEMINFO_UPDATE,
              .itemId = ring->id,
              .ownerId = HERO_ID,
              .type = piece(11, 0, 1),
              .amount = 1,
              .position = 11,
              .flag = ItemInfo::ITEMFLAG_BIND});
    settle();
    EXPECT_TRUE(bound->activeSelf());
}

TEST_F(BagTest, QuickUseRunsUntilStoppedAndSumsItsYield) {
    const Ref<ItemInfo> boxes = receive(BOX, 5);
    takeRequests();
    items().FastUseItem(boxes, HERO_ID);
    settle();
    EXPECT_FALSE(takeRequests().empty());
    pass(1000);
    // One use goes out about every 200 milliseconds, which makes 5 in a second, give or take one
    // at the edges.
    EXPECT_NEAR(takeRequests().size(), 5, 1);
    receive(STONE, 2);
    receive(KEY, 3);
    receive(STONE, 4);
    // The stones add up, 2 + 4 = 6, and stay in the place of their first arrival, before the 3
    // keys.
    EXPECT_EQ(textsIn("FastUseItemsTip/items"), (Lines{"6", "3"}));

    pass(500);
    tap("btnUse");
    takeRequests();
    pass(1000);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(textOf("btnUse/Label"), "继续使用");
    report(ItemAction::ITEMACT_SYNCHRO_AMOUNT, boxes->id, 2);  // the answer to a use sent just before the stop
    EXPECT_EQ(textOf("txtExpendCount"), "2");
    tap("btnUse");
    // A tap beside the window does not close it during a run: the mask is there to be tapped again
    // below, after the boxes are gone, and only then does the window close.
    tap("FastUseItemsTip/bgMask");
    report(ItemAction::ITEMACT_DROP, boxes->id);
    pass(300);
    EXPECT_FALSE(shows("btnUse"));
    tap("FastUseItemsTip/bgMask");
    EXPECT_FALSE(FastUseItemsTip::existing());
}

TEST_F(BagTest, AnOfferThatABoxBringsWaitsForTheQuickUseWindow) {
    // The offer's card would lie over the last goods of the grid, which the player has yet to read.
    const Ref<ItemInfo> boxes = receive(BOX, 2);
    items().FastUseItem(boxes, HERO_ID);
    settle();
    ASSERT_TRUE(FastUseItemsTip::opened());
    const auto offered = receive(piece(2, 0, 1));
    // The last boxes are gone, so the run is over, but the window still stands with its goods and
    // goes on holding the offer back.
    report(ItemAction::ITEMACT_DROP, boxes->id);
    pass(500);
    ASSERT_TRUE(shows("FastUseItemsTip/notice"));
    EXPECT_FALSE(shows("remindItemTips"));

    tap("FastUseItemsTip/bgMask");
    pass(500);
    EXPECT_FALSE(FastUseItemsTip::existing());
    takeRequests();
    tap("remindItemTips/btnConfirm");
    EXPECT_EQ(takeRequests(), Lines{fmt::format("1012(2, {}, 1000001, 2)", offered->id)});
}

TEST_F(BagTest, QuickUseNeedsTheLevelAndTheRoom) {
    // One level above the hero's 50, so the window must not open at all.
    addRow("client_zr_base_itemtype", {{"id", 95009001}, {"reqlevel", 51}});
    // One use would bring 60 items into a bag of 60 that already holds two. The window does open,
    // but no request goes out.
    addRow("client_zr_base_itemtype", {{"id", 95009002}, {"generatecount", 60}, {"rid", "key"}});
    const Ref<ItemInfo> tooHigh = receive(95009001), tooBig = receive(95009002);
    takeRequests();
    items().FastUseItem(tooHigh, HERO_ID);
    EXPECT_FALSE(FastUseItemsTip::existing());
    items().FastUseItem(tooBig, HERO_ID);
    pass(1000);
    EXPECT_TRUE(shows("=停止使用"));
    EXPECT_EQ(takeRequests(), Lines{});
}

}  // namespace
}  // namespace jade::test
