// The requests about items, and what refuses them.

#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr auto TYPES = "client_zr_base_itemtype";
// Tests give this type its row themselves, so stack size, links and rules are theirs to choose;
// neighbouring ids such as MADE_UP + 1 serve the same way.
constexpr uint32_t MADE_UP = 95009001;

class ItemUse : public ItemsTest {
protected:
    /// What using the item shows and sends.
    Lines use(const Ref<ItemInfo>& item) {
        items().UseItem(item, HERO_ID);
        return outcome();
    }
    // Drains both queues, messages first and then requests, whatever order they came in. A later
    // call therefore sees only what happened since this one.
    Lines outcome() {
        Lines lines = messages->take();
        for (const std::string& request : takeRequests()) lines.push_back(request);
        return lines;
    }
    // Settles first because the box that a use asks for is not up until then; tapping at once
    // would miss the button.
    Lines answer(const char* button) {
        settle();
        tap(button);
        return outcome();
    }
    // The last number is the slot to wear the item in; it stays 0 unless the caller names one, as
    // the weapon test does with 12.
    static Lines sentUse(const Ref<ItemInfo>& item, int slot = 0) {
        return {fmt::format("1012(2, {}, 1000001, {})", item->id, slot)};
    }
    // Fills the 60 slots with tokens, which do not stack, so each one takes a slot. It only adds:
    // a bag that is already fuller stays as it is.
    void leaveFreeSlots(int count) {
        while (std::ssize(items().itemPack) < 60 - count) receive(TOKEN);
    }
};

TEST_F(ItemUse, CountsAndRoom) {
    addRow(TYPES, {{"id", MADE_UP}, {"flag", 2}, {"overlapamount", 10}});
    // Nothing of the type is in the bag yet, so 21 at 10 a stack needs 10 + 10 + 1, three slots.
    EXPECT_EQ(items().checkItemNeedCount(MADE_UP, 21), 3u);
    const auto stale = receive(MADE_UP, 10);
    const auto fresh = receive(MADE_UP, 7);
    // The stacks of 10 and 7 leave room for 3. So 3 need no slot, 4 leave 1 over and need one, 13
    // leave exactly 10 and still need one, and 14 leave 11 and need two.
    for (const auto& [amount, slots] : std::map<uint32_t, uint32_t>{{0, 0}, {3, 0}, {4, 1}, {13, 1}, {14, 2}}) {
        EXPECT_EQ(items().checkItemNeedCount(MADE_UP, amount), slots) << amount;
    }
    EXPECT_EQ(items().checkItemNeedCount(TOKEN, 4), 4u);
    // A stack size of 0 in the row is treated as one item a slot, so 4 items need 4 slots, and the
    // bad row is logged.
    addRow(TYPES, {{"id", MADE_UP + 1}, {"flag", 2}, {"overlapamount", 0}});
    EXPECT_EQ(items().checkItemNeedCount(MADE_UP + 1, 4), 4u);
    EXPECT_TRUE(logged("stacks up to 0"));

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 12);
    EXPECT_EQ(items().CheckItemCountInPackage(MADE_UP), 17u);
    // Type 5 is no item in the bag: its count is read from the hero's ATTRIB_EMONEY. Type 7 has no
    // such source here and counts 0.
    EXPECT_EQ(items().CheckItemCountInPackage(5), 12u);
    EXPECT_EQ(items().CheckItemCountInPackage(7), 0u);
    // A time of 1 is long past, so the stack has expired. The plain lookup still returns it as the
    // first of its type, while the other skips it for the next usable one.
    stale->time = 1;
    EXPECT_EQ(items().GetItemByType(MADE_UP), stale);
    EXPECT_EQ(items().GetItemUnDisabaleByType(MADE_UP), fresh);
}

TEST_F(ItemUse, TheBagFullTipMayBeLimited) {
    const Lines tip{"你的背包空间不足2格, 请清理背包"};
    leaveFreeSlots(1);
    EXPECT_TRUE(items().CheckPackageCount(1));
    // With false the check refuses silently. Had it left a tip or started the waiting time, the
    // first round of the loop below would not find exactly one.
    EXPECT_FALSE(items().CheckPackageCount(2, false));
    // The waits add up: a tip at 0, none after 29000 ms, one again at 30100 ms. The refusal at
    // 29000 does not start the wait anew, or the last round would stay silent.
    for (const auto& [wait, shown] : {std::pair{0, tip}, {29000, {}}, {1100, tip}}) {
        FrameLoop::advance(wait);
        EXPECT_FALSE(items().CheckPackageCount(2));
        EXPECT_EQ(messages->take(), shown);
    }
    // Asked straight after the last tip, within the waiting time, TIPS_ALWAYS shows it all the
    // same.
    items().CheckPackageCount(2, true, ItemLogic::TIPS_ALWAYS);
    EXPECT_EQ(messages->take(), tip);
}

TEST_F(ItemUse, Refusals) {
    for (const int id : {95001375, 95001045, 95001048}) addRow(TYPES, {{"id", id}, {"flag", 8}});
    addRow(TYPES, {{"id", MADE_UP}, {"flag", 8}, {"profmask", 2}});
    wear(piece(1, 0, 0));
    // Life and the blood bank are both put at their limits, which is what makes the herb and
    // 40012001 pointless to use.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LIFE, hero().life());
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_USERLIFEBANK, 1'000'000'000);
    const std::map<uint32_t, std::string> refusals{
        {HERB, "生命值已满"},
        {40012001, "血库储存血量已达上限"},
        {95001375, "坐骑7阶才可使用"},
        {95001045, "坐骑6阶才可使用坐骑入魔丹！"},
        {95001048, "神翼4阶才可使用神翼神化丹！"},
        {piece(1, 3, 0), "等级不足，无法使用该物品"},
        {STONE, "该物品不可以使用"},
        {MADE_UP, "职业不符 无法使用该物品！"},
    };
    // The whole outcome is compared, so a refusal must be one message with no request beside it.
    for (const auto& [type, refusal] : refusals) EXPECT_EQ(use(receive(type)), Lines{refusal});

    // Takes the obstacles away: life is low, the bank is one below its limit, and mount level 7
    // meets both the 7 and the 6 asked for. The wing item is left out below because nothing here
    // raises the wing.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LIFE, 1);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_USERLIFEBANK, 999'999'999);
    items().growth.mountLevel = unowned([] { return 7; });
    for (const uint32_t type : {HERB, 40012001u, 95001375u, 95001045u}) {
        const auto item = items().GetItemByType(type);
        EXPECT_EQ(use(item), sentUse(item));
        // No answer has changed life, bank or mount since the use that was sent, so the expiry
        // alone turns the same item into a refusal.
        item->time = 1;
        EXPECT_EQ(use(item), Lines{"该道具已经过时失效"});
    }
}

TEST_F(ItemUse, EachKindHasItsRequest) {
    const auto othersWeapon = receive(piece(12, 0, 0) + 1);
    // A weapon goes out with its slot, 12, where the other items use 0.
    EXPECT_EQ(use(othersWeapon), sentUse(othersWeapon, 12));
    // This type is used as a whole stack: the request carries the item's id 2, as the second one
    // received, its type and all 12 pieces.
    EXPECT_EQ(use(receive(95002002, 12)), Lines{"1010(3105, 1000001, 2, 95002002, 12)"});

    Value opened;
    // The link's leading number is the key the dialog is registered under. Using the item opens it
    // with the target of the client_specialuse row, 31, and sends nothing to the server.
    DialogUtils::Register(9990000, unowned([&](int, const Value& param, bool) { opened = param; }));
    addRow(TYPES, {{"id", MADE_UP}, {"linktype", "9990000-1"}});
    addRow("client_specialuse", {{"id", MADE_UP}, {"type", 2}, {"target", 31}});
    EXPECT_EQ(use(receive(MADE_UP)), Lines{});
    EXPECT_EQ(opened, Value(31));
    addRow(TYPES, {{"id", MADE_UP + 1}, {"linktype", "20100"}});
    addLogic<DistributeLogic>();  // the fashion tab is behind the gate
    runLoginHooks();
    // The login hooks send requests of their own; they are thrown away here so that the outcome
    // below holds just the use.
    takeRequests();
    const auto dress = receive(MADE_UP + 1);
    EXPECT_EQ(use(dress), sentUse(dress));

    ItemLogic::DropItem(receive(TOKEN));
    EXPECT_EQ(outcome(), Lines{"该物品不可丢弃"});
    ItemLogic::DropItem(othersWeapon);
    EXPECT_EQ(outcome(), Lines{"1012(1, 1, 0, 0)"});
}

TEST_F(ItemUse, ScriptsAndHandlersComeFirst) {
    // For 2 pieces the function returns true, for 3 it returns the number 3. Lua takes 3 as true
    // in a condition, yet only a real true ends the use here; with 3 the ordinary refusal follows.
    LuaMgr::DoString("function WorldLogicUseItemLua(item) return item.amount == 2 or item.amount end");
    EXPECT_EQ(use(receive(STONE, 2)), Lines{});
    EXPECT_EQ(use(receive(STONE, 3)), Lines{"该物品不可以使用"});

    // Two handlers stand on one type, one returning true and one false. The same 3 stones that
    // were refused above now pass without message or request.
    items().RegisiterUseItem(STONE, unowned([] { return true; }));
    items().RegisiterUseItem(STONE, unowned([] { return false; }));
    EXPECT_EQ(use(receive(STONE, 3)), Lines{});
}

TEST_F(ItemUse, OpeningMayTakeRoomAndGold) {
    const auto chest = receive(95002004);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 19);
    EXPECT_EQ(use(chest), Lines{});
    settle();
    // The gold is one short of the price of 20, so the shortage dialog comes instead of the
    // question. It is closed before the chest is tried again.
    EmoneyShortageDialog::opened()->Close();

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 20);
    EXPECT_EQ(use(chest), Lines{});
    settle();
    EXPECT_EQ(textOf("MessageBox5/txtContent"), "[bdd6ea]花费[6BFF1B]20[-]元宝打开[-][ff8916]【鎏金宝箱】[-]？");
    EXPECT_EQ(answer("btnConfirm"), sentUse(chest));

    // Gold is still enough, but one free slot is not: the room is checked before the question, and
    // the refusal comes at once.
    leaveFreeSlots(1);
    EXPECT_EQ(use(chest), Lines{"你的背包空间不足2格, 请清理背包"});
}

TEST_F(ItemUse, ASpareGiftIsConvertedOnlyWhenAgreed) {
    // Builds a gift whose kind decides its treatment, with target 31 and a worth of 4 stones a
    // piece, and puts 3 of it in the bag.
    const auto giftOfKind = [&](uint32_t kind) {
        addRow(TYPES, {{"id", MADE_UP + kind}, {"name", "礼"}, {"color", 1}});
        addRow("client_specialuse",
               {{"id", MADE_UP + kind}, {"type", kind}, {"target", 31}, {"itemtype", STONE}, {"itemcount", 4}});
        return receive(MADE_UP + kind, 3);
    };
    const auto pet = giftOfKind(6), star = giftOfKind(3), weapon = giftOfKind(1);
    // With no isSpare hook set, the pet gift is sent without a question and the star gift is
    // refused.
    EXPECT_EQ(use(pet), sentUse(pet));
    EXPECT_EQ(use(star), Lines{"该物品不可以使用"});

    // From here a gift aimed at 31 counts as spare for these three kinds, so using it first asks
    // whether to convert it. Cancelling sends nothing.
    for (const int kind : {1, 3, 6}) items().growth.isSpare[kind] = unowned([](int target) { return target == 31; });
    EXPECT_EQ(use(pet), Lines{});
    EXPECT_EQ(answer("btnCancel"), Lines{});
    use(star);
    EXPECT_EQ(answer("btnConfirm"), sentUse(star));

    std::pair<int, uint32_t> converted;
    // The weapon gift is converted through this hook. It gets the target, 31, and the 3 gifts of
    // the stack, not the 12 stones (3 times 4) that the question promises.
    items().growth.changeUpgradeStarStone = unowned([&](int type, uint32_t amount) { converted = {type, amount}; });
    use(weapon);
    settle();
    EXPECT_EQ(textOf("MessageBox5/txtContent"),
              "[6bff1b]礼[-]使用之后可获得[0ab7ff]强化石[-]X12\n[ff0000]该行为不可逆，是否确认?[-]");
    answer("btnConfirm");
    EXPECT_EQ(converted, std::pair(31, 3u));

    // Kind 2 and target 31 add up to 33, so the script returns true and takes over the use before
    // any question or request.
    LuaMgr::DoString("function WorldLogicUseSpecailItemLua(_, _, _, kind, target) return kind + target == 33 end");
    EXPECT_EQ(use(giftOfKind(2)), Lines{});
}

TEST_F(ItemUse, AReceivedItemIsOfferedWithinItsRule) {
    addRow(TYPES, {{"id", MADE_UP}, {"name", "礼"}, {"flag", 10}, {"batch", "2|5|10|80"}, {"rid", "key"}});
    addRow(TYPES, {{"id", MADE_UP + 1}, {"flag", 10}, {"batch", "2|1|51|80"}});
    // The rule asks for at least 5 pieces, so these 4 raise no offer even after a second.
    receive(MADE_UP, 4);
    receive(MADE_UP + 1);
    FrameLoop::advance(1000);
    EXPECT_FALSE(shows("remindItemTips"));

    // Raises the first item, id 1, from 4 to 6 pieces. That passes the 5 of the rule, and the
    // offer then sends the whole stack.
    describe({.id = 3, .itemId = 1, .ownerId = HERO_ID, .type = MADE_UP, .amount = 6, .position = 50});
    FrameLoop::advance(520);
    EXPECT_EQ(answer("remindItemTips/btnConfirm"), Lines{"1010(3105, 1000001, 1, 95009001, 6)"});
}

TEST_F(ItemUse, AnOfferUsesTheStackThatTheBagHoldsWhenTapped) {
    addRow(TYPES, {{"id", MADE_UP}, {"name", "礼"}, {"flag", 10}, {"batch", "2|5|10|80"}, {"rid", "key"}});
    const Ref<ItemInfo> offered = receive(MADE_UP, 6);
    const Ref<ItemInfo> other = receive(MADE_UP, 3);
    // The offer must stand before the merge is reported; otherwise it would be made for the merged
    // stack from the start.
    FrameLoop::advance(520);
    // 整理 merges the offered stack into the other one while the offer stands.
    report(13, other->id, 9);
    report(1, offered->id);
    EXPECT_EQ(answer("remindItemTips/btnConfirm"),
              Lines{fmt::format("1010(3105, 1000001, {}, 95009001, 9)", other->id)});
}

TEST_F(ItemUse, ArrangingMergesUntilTheServerStops) {
    // Nothing can merge yet: 999 is a full stack, the bound herbs do not mix with unbound ones,
    // and tokens do not stack.
    receive(HERB, 30);
    receive(HERB, 999);
    receive(HERB, 40)->flag = ItemInfo::ITEMFLAG_BIND;
    receive(TOKEN);
    receive(TOKEN);
    EXPECT_FALSE(items().AutoOverlapItem(ItemLogic::GRID_PACKAGE));

    receive(HERB, 50);
    // The sixth item, 50 herbs, can join the first, 30. Each round the first call sends that merge
    // and the second ends the arranging with false, which lets the next round ask again. The fake
    // server merges nothing, so the request repeats.
    for (int arranging = 0; arranging < 2; ++arranging) {
        EXPECT_TRUE(items().AutoOverlapItem(ItemLogic::GRID_PACKAGE));
        EXPECT_FALSE(items().AutoOverlapItem(ItemLogic::GRID_PACKAGE));
        EXPECT_EQ(takeRequests(), Lines{"1012(60, 1, 6, 0)"});
    }
    EXPECT_FALSE(items().AutoOverlapItem(ItemLogic::GRID_STORAGE));
}

TEST_F(ItemUse, StoringAndFetching) {
    const auto herbs = receive(HERB, 5);
    receive(HERB, 5)->flag = ItemInfo::ITEMFLAG_BIND;
    items().PutItemInStorage(receive(TOKEN));
    items().PutItemInStorage(herbs);
    EXPECT_EQ(outcome(), (Lines{"该物品不能存仓库", "1016(3, 4, 10, 1, 0, 0)"}));

    // Fetching also asks to merge item 4 into item 1, the unbound herbs in the bag; the bound
    // stack of the same type is passed over.
    const auto stored = receive(HERB, 5, 201);
    items().GetItemFromStorage(stored);
    EXPECT_EQ(outcome(), (Lines{"1016(4, 4, 10, 4, 0, 0)", "1012(60, 1, 4, 0)"}));

    // With the stack above these make 28, which fills the storage. The bag is filled too, so both
    // directions are refused.
    for (int i = 1; i < 28; ++i) receive(HERB, 5, 201);
    leaveFreeSlots(0);
    items().PutItemInStorage(herbs);
    items().GetItemFromStorage(stored);
    EXPECT_EQ(outcome(), (Lines{"仓库剩余格子数不足[FF0000]1[-]", "你的背包空间不足1格, 请清理背包"}));
}

TEST_F(ItemUse, BuyingAndSelling) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 60);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 40);
    // The price is 10 times 10, and the two kinds of copper, 60 and 40, cover it exactly. No
    // server answer takes copper away, so the second purchase can be paid from the same 100.
    items().BuyItem(HERB, 10, 10);
    items().BuyItemOwn(7, 10, 10);
    items().SellItem(receive(HERB));
    items().QueryShopItems();
    items().QueryMyShopItems();
    EXPECT_EQ(outcome(), (Lines{"1012(4, 3, 40001001, 10)", "1016(4, 3, 20, 7, 0, 0)", "1016(3, 3, 20, 1, 0, 0)",
                                "1013(3, 0)", "1016(1, 3, 20, 0, 0, 0)"}));

    // 512 times 2^23 is 2^32. The price has to be worked out in more than 32 bits, or it would
    // look free and be sent.
    items().BuyItem(HERB, 512, 1 << 23);  // 0 in 32 bits
    items().BuyItem(TOKEN, 61, 0);
    items().BuyItemOwn(7, 101, 1);
    items().SellItem(receive(TOKEN));
    EXPECT_EQ(outcome(), (Lines{"铜币不足，无法购买", "你的背包空间不足61格, 请清理背包", "当前铜币不足[FF0000]101[-]",
                                "该物品不能进行买卖"}));

    // The first recharge's gift and weapon have no price ("不可出售") though nothing else forbids their sale: they were
    // sold for nothing, "出售成功，获得铜币0".
    for (const uint32_t gift : {95001369u, 10124101u}) {
        items().SellItem(receive(gift));
        EXPECT_EQ(outcome(), Lines{"该物品不能进行买卖"}) << gift;
    }
}

TEST_F(ItemUse, UnlockingCostsTimeKeysOrGold) {
    // Opens the question for a slot of the bag (1) or the storage (2) and returns its text once
    // the window is up.
    const auto ask = [](int grid, int slot) {
        items().OpenMasterKey(grid, slot);
        settle();
        return textOf("OpenMasterKeyTips/txtContent");
    };
    // A countdown of 0 makes the next slot free, so slot 61, the first past the 60 open ones,
    // costs no keys.
    net.receiveAction(2079, {0});
    EXPECT_EQ(ask(1, 61), "[EDC790][EDC790]本次免费[-]立即开启");
    const std::string gains = "[BDD6EA]攻击[-]: [6bff1b]+2[-]    [BDD6EA]生命[-]: [6bff1b]+20[-]    ";
    EXPECT_EQ(textOf("txtContent2"), "[EDC790]本次开启:[-]\n\n" + gains);
    EXPECT_EQ(answer("btnConfirm"), (Lines{gains, "1010(2079, 1000001, 2, 1, 0)"}));

    receive(KEY, 2);
    // Slot 63 opens three slots. Two keys pay for two of them and 5 gold for the third. Of the 90
    // minutes shown, 2400 seconds, or 40 minutes, are the running countdown.
    net.receiveAction(2079, {2400});
    EXPECT_EQ(ask(1, 63),
              "[EDC790][BDD6EA]在线1小时30分钟后开启[6bff1b]3[-]个格子\n\n"
              "消耗[6bff1b]2个万能钥匙[-]和[6bff1b]5 元宝[-]立即开启");
    EXPECT_EQ(answer("btnConfirm"), Lines{});
    EmoneyShortageDialog::opened()->Close();

    // The storage has 28 open slots, so slot 30 opens two. One request goes out for each, and both
    // read the same.
    EXPECT_EQ(ask(2, 30), "[EDC790]消耗[6bff1b]2个万能钥匙[-]立即开启");
    tap("btnConfirm");
    EXPECT_EQ(takeRequests(), Lines(2, "1010(2079, 1000001, 2, 2, 2)"));
    net.receiveAction(2079, {-1});
    EXPECT_EQ(items().packageLockTime, -1);
}

TEST_F(ItemUse, ASlotClickedAgainBeforeItsUnlocksAreAnsweredOpensNothingMore) {
    // The open count is behind until the answers come: confirming slot 63 again opened three slots past it.
    receive(KEY, 6);
    net.receiveAction(2079, {2400});
    items().OpenMasterKey(1, 63);
    EXPECT_EQ(answer("btnConfirm").back(), "1010(2079, 1000001, 2, 1, 3)");
    // Three requests are still unanswered, so the slot counts as being opened and the click brings
    // no window.
    items().OpenMasterKey(1, 63);
    settle();
    EXPECT_FALSE(shows("OpenMasterKeyTips"));
    EXPECT_EQ(takeRequests(), Lines{});

    // Answered (the fake server opens nothing): the same click may be confirmed again.
    for (int answered = 0; answered < 3; ++answered) net.receiveAction(2079, {2400});
    items().OpenMasterKey(1, 63);
    EXPECT_EQ(answer("btnConfirm").back(), "1010(2079, 1000001, 2, 1, 3)");
}

TEST_F(ItemUse, UnlocksLostInABreakHoldNoSlotBackAfterTheReconnect) {
    const auto keys = receive(KEY, 6);
    net.receiveAction(2079, {2400});
    items().OpenMasterKey(1, 63);
    EXPECT_EQ(answer("btnConfirm").back(), "1010(2079, 1000001, 2, 1, 3)");

    // The line broke after the first of the three was answered; the new connection asks for the items, then for the
    // countdown.
    net.receiveAction(2079, {2400});
    // Two of the three requests will now get no answer. Reconnecting has to forget them, or slot
    // 63 would stay held back for good.
    runReconnectHooks();
    const Lines asked = takeRequests();
    EXPECT_NE(std::ranges::find(asked, "1010(2079, 1000001, 1, 0, 0)"), asked.end()) << testing::PrintToString(asked);
    // The same stack comes back under its old id, with all 6 keys, as the item list of the new
    // connection would bring it.
    receive(KEY, 6, 50, keys->id);
    net.receiveAction(2079, {2400});

    items().OpenMasterKey(1, 63);
    settle();
    ASSERT_TRUE(shows("OpenMasterKeyTips")) << "a locked slot tapped after the reconnect is answered";
    EXPECT_EQ(answer("btnConfirm").back(), "1010(2079, 1000001, 2, 1, 3)");
}

}  // namespace
}  // namespace jade::test
