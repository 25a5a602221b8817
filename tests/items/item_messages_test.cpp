// What the server's reports do to the client's tables.

#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "items/equip/equip_attribute.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "net/messages/msg_utils.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr uint16_t DROP = 1, EQUIP = 3, UNEQUIP = 6, AMOUNT = 13, DESTROY = 14;
// The first three are actions of a pack report and the last two name the pack, so reportPack takes
// one of each, as in CHECK_IN, STORAGE.
constexpr uint8_t PAGE = 2, CHECK_IN = 3, CHECK_OUT = 4, STORAGE = 10, SOLD = 20;
constexpr uint64_t STRANGER = 77;

// One item as text: id, owner, type, amount and position 201, which is the storage, then zeros. A
// blank follows the last field too, as in the text of ItemUtils::Encoder.
std::string itemText(uint64_t id, uint32_t type, int amount) {
    return fmt::format("{} {} {} {} 201 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ", id, HERO_ID, type, amount);
}

/// Notes the events and what the windows are told, each with the item's id.
class ItemMessages : public ItemsTest {
protected:
    ItemMessages() {
        using namespace ItemEvents;
        for (const auto event : {ITEM_CLIENT_ADDED, ITEM_CLIENT_DROPED, ITEM_COUNT_CHANGE, ITEM_EQUIP, ITEM_UN_EQUIP,
                                 ITEM_OTHER_ITEM, XIANMENG_ITEMADD}) {
            GameMain::evtMgr->listen(event, noter(event.name));
        }
        items().bag.added.connect(noter("bag+"));
        items().bag.updated.connect(noter("bag~"));
        items().bag.dropped.connect(noter("bag-"));
        items().bag.equipped.connect(noter("body+"));
        items().bag.unequipped.connect(noter("body-"));
        ItemStorageLogic::instance->OnAddItem.connect(noter("storage+"));
        ItemStorageLogic::instance->OnUpdateItem.connect(noter("storage~"));
        // This signal hands over a bare id where the others hand over the item, so noter() does
        // not fit it.
        ItemStorageLogic::instance->OnDropItem.connect(unowned([this](uint64_t id) { note("storage-", id); }));
        ItemInfoLogic::instance->earned.connect(unowned([this](const Ref<ItemInfo>&, int n) { gains.push_back(n); }));
    }

    void note(std::string_view what, uint64_t id) { told_.push_back(fmt::format("{}:{}", what, id)); }
    // The callback holds the word as a view, so the text has to outlive the connection, as a
    // literal does.
    Callback<void(const Ref<ItemInfo>&)> noter(std::string_view what) {
        return unowned([this, what](const Ref<ItemInfo>& item) { note(what, item->id); });
    }
    // Empties the list as it returns it, so an expectation covers what came since the last call; a
    // bare told() discards the notes of the preparation.
    std::string told() { return join(std::exchange(told_, {}), " "); }

    static std::string idsOf(const ItemTable& table) {
        std::vector<uint64_t> ids;
        for (const auto& [id, item] : table) ids.push_back(id);
        return join(ids, " ");
    }

    std::vector<int> gains;

private:
    Lines told_;
};

TEST_F(ItemMessages, RequestsHaveTheirLayouts) {
    MsgItem::split(5, 9, 3);
    // Little-endian: 3f00 is action 63, then 5 and 9 take eight bytes each and the amount 3 takes
    // four. The raw body fixes these widths, which the decoded form below does not show.
    EXPECT_EQ(net.takeBodies(1012), Lines{"3f000500000000000000090000000000000003000000"});

    MsgItem::decompose(5, 9);
    MsgItem::equipLock(5);
    MsgItem::unEquip(9, 12);
    MsgItem::Extraction(5, -1);
    MsgItem::enchant(1, 2);
    MsgItem::Transfer(5, 6);
    // The two arguments change places on the way: 5, 9 goes out as 9, 5 behind the action 21.
    ItemLogic::RequestOtherGodSwordEquipInfo(5, 9);
    EXPECT_EQ(takeRequests(),
              (Lines{"1012(55, 5, 9, 0)", "1012(64, 5, 1000001, 0)", "1012(6, 0, 9, 12)", "1120(5, 5, -1, 0, 0)",
                     "1120(6, 1, 2, 0, 0)", "1120(7, 5, 6, 0, 0)", "1073(21, 9, 5)"}));
}

TEST_F(ItemMessages, ARelogInForgetsAllAndAsksAgain) {
    const int64_t bare = hero().fightPower();
    wear(piece(1, 0, 3));
    receive(HERB, 5);
    items().QueryStorage();
    // The storage has been asked for already, so this sends nothing. The reset must forget that
    // too, or the query after the login hooks would stay silent.
    items().QueryStorage();
    EXPECT_EQ(takeRequests(), Lines{"1016(1, 4, 10, 0, 0, 0)"});
    EXPECT_GT(hero().fightPower(), bare);

    items().ResetLoginState();
    ItemInfoLogic::instance->ResetLoginState();
    EXPECT_TRUE(items().itemOwn.empty() && items().itemPack.empty() && items().wornBy().empty());
    EXPECT_EQ(hero().fightPower(), bare);

    runLoginHooks();
    items().QueryStorage();
    Lines requests = takeRequests();
    // Left out of the comparison. The order of the rest is compared, and it matters that the item
    // query 1010(2) precedes the countdown query 1010(2079), whose answer ends the item
    // description after a reconnect.
    std::erase(requests, "1039(1)");
    EXPECT_EQ(requests, (Lines{"1010(4, 1000001, 0, 0, 0)", "1010(2, 1000001, 0, 0, 0)", "1010(2079, 1000001, 1, 0, 0)",
                               "1120(0, 0, 0, 0, 0)", "1065(2, 10, 0)", "1065(2, 11, 0)", "1065(2, 12, 0)",
                               "1065(2, 13, 0)", "1065(1, 14)", "1016(1, 4, 10, 0, 0, 0)"}));
}

TEST_F(ItemMessages, AStackComesGrowsShrinksAndGoes) {
    const auto herbs = receive(HERB, 5);
    // An add for an id already held is ignored: the amount stays 5 and nothing is told, so the
    // first gain below is 8 - 5 = 3.
    receive(HERB, 9, 50, herbs->id);
    EXPECT_EQ(told(), "bag+:1 itemAdded:1 item_count_change:1");

    // From 5 to 8 is a gain of 3; from 8 to 6 is told as a change and earns nothing.
    for (const uint16_t amount : {8, 6}) {
        describe({.id = 3, .itemId = 1, .ownerId = HERO_ID, .type = HERB, .amount = amount, .position = 50});
        EXPECT_EQ(told(), "bag~:1 item_count_change:1");
    }
    // A report of the amount alone sets 20 without counting the 14 more as a gain.
    report(AMOUNT, 1, 20);
    EXPECT_EQ(herbs->amount, 20u);
    EXPECT_EQ(gains, (std::vector{5, 3}));

    report(DROP, 1);
    EXPECT_EQ(told(), "bag~:1 item_count_change:1 bag-:1 item_count_change:1 itemDroped:1");
    EXPECT_TRUE(items().itemOwn.empty());
}

TEST_F(ItemMessages, AReconnectTakesInWhatTheBagSpentOrGainedMeanwhile) {
    const auto stones = receive(STONE, 496);
    const auto keys = receive(KEY, 33);
    constexpr uint32_t HELMET = piece(1, 0, 3);
    const auto worn = wear(HELMET);
    told();
    gains.clear();

    // The line broke after the server took two stones and gave a key; the new one brings the user information again.
    runReconnectHooks();
    const Lines asked = takeRequests();
    EXPECT_NE(std::ranges::find(asked, "1010(2, 1000001, 0, 0, 0)"), asked.end()) << testing::PrintToString(asked);
    // After a reconnect an add for a held id is taken as its new state, where it would otherwise
    // be ignored. The key below grows from 33 to 34, yet that one is not counted as a gain.
    receive(STONE, 494, 50, stones->id);
    receive(KEY, 34, 50, keys->id);
    // The worn piece comes back unchanged and must cause no event, neither for the bag nor for the
    // body.
    receive(HELMET, 1, static_cast<uint8_t>(worn->position), worn->id);
    EXPECT_EQ(std::pair(stones->amount, keys->amount), std::pair(494u, 34u));
    EXPECT_EQ(told(), "bag~:1 item_count_change:1 bag~:2 item_count_change:2");
    EXPECT_TRUE(gains.empty());

    // Once a stack has been described again, a further add of it is no news, as before the break.
    receive(STONE, 7, 50, stones->id);
    EXPECT_EQ(stones->amount, 494u);
    EXPECT_EQ(told(), "");
}

TEST_F(ItemMessages, AReconnectLetsGoOfTheStacksUsedUpMeanwhile) {
    const auto stones = receive(STONE, 496);
    const auto herbs = receive(HERB, 1);
    told();
    gains.clear();

    // The line broke after the server had spent the last herb; the item query describes the stones alone, and the
    // answer to the countdown query, asked right after it, tells that the description is complete.
    runReconnectHooks();
    takeRequests();
    receive(STONE, 496, 50, stones->id);
    EXPECT_EQ(idsOf(items().itemPack), fmt::format("{} {}", stones->id, herbs->id)) << "the answer may still come";
    // Ends the description: the herb, which it did not name, is dropped now with the same three
    // notes as an ordinary drop, and the stones stay.
    net.receiveAction(2079, {-1});
    EXPECT_EQ(idsOf(items().itemPack), toText(stones->id));
    EXPECT_FALSE(items().itemOwn.count(herbs->id));
    EXPECT_EQ(told(), fmt::format("bag-:{0} item_count_change:{0} itemDroped:{0}", herbs->id));
    EXPECT_TRUE(gains.empty());

    // Outside a reconnect the countdown lets go of nothing.
    const auto key = receive(KEY, 1);
    told();
    net.receiveAction(2079, {-1});
    EXPECT_TRUE(items().itemPack.count(key->id));
    EXPECT_EQ(told(), "");
}

TEST_F(ItemMessages, WhatWasOnlyMovedIsNoGain) {
    // Merges 1 and 1, so the add of a stack of 2 brings nothing new, while the next one, of 3,
    // counts again. C++ leaves open which argument is received first, but both are single herbs.
    ItemLogic::overlapItem(receive(HERB, 1), receive(HERB, 1));
    gains.clear();
    receive(HERB, 2);
    receive(HERB, 3);
    // Item 40 goes into the storage and out again, so its arrival in the bag under the same id is
    // a move and adds no 4 to gains.
    reportPack(CHECK_IN, STORAGE, 0, itemText(40, STONE, 4));
    reportPack(CHECK_OUT, STORAGE, 40);
    receive(STONE, 4, 50, 40);
    EXPECT_EQ(gains, std::vector{3});

    addRow("client_zr_base_itemtype", {{"id", 95009001}, {"name", "贺礼"}, {"sort", 3}, {"color", 2}});
    receive(95009001, 2);
    EXPECT_EQ(messages->take(), Lines{"[c][f7f6ef]恭喜获得 [c][0ab7ff]贺礼[-]x[c][0ab7ff]2[-][-]"});
}

TEST_F(ItemMessages, WearingSwapsThePiecesAndTheirLevels) {
    // The levels belong to the slot and not to the piece: strengthen 4, add 5 and bless 6 pass to
    // what is worn in slot 1, and a piece taken off reads 0.
    reportLevels({1}, {4, 5, 6, 0, 0});
    const auto old = wear(piece(1, 0, 1));
    const auto better = receive(piece(1, 1, 1));
    told();
    takeRequests();

    // The report names the new piece alone. The client itself first returns the old one to the
    // bag, at position 50, and then takes the new one out. The swap tells no body-; that comes
    // below, when the slot is left empty.
    report(EQUIP, better->id, 1);
    EXPECT_EQ(told(),
              "ItemUnEquip:1 bag+:1 itemAdded:1 item_count_change:1 "
              "bag-:2 item_count_change:2 ItemEquip:2 body+:2");
    EXPECT_EQ(std::tuple(old->position, old->strengthen(), old->add(), old->bless()), std::tuple(50, 0, 0, 0));
    EXPECT_EQ(std::tuple(better->position, better->strengthen(), better->add(), better->bless()),
              std::tuple(1, 4, 5, 6));
    EXPECT_EQ(idsOf(items().itemPack), "1");
    EXPECT_EQ(takeRequests(), Lines{"1065(1, 10)"});

    // The id is 0, so the piece has to be found by its slot.
    report(UNEQUIP, 0, 1);
    EXPECT_EQ(told(), "ItemUnEquip:2 body-:2 bag+:2 itemAdded:2 item_count_change:2");
    EXPECT_EQ(items().equipAttribute->fightPower(), 0);
}

TEST_F(ItemMessages, APieceTakesItsDeificationBonusWithIt) {
    // The bonus needs all four of these slots: with slot 7 empty three pieces are left and it
    // disappears whole.
    reportLevels({2, 3, 5, 7}, {0, 0, 0, 1, 1});
    for (const uint32_t slot : {2, 3, 5, 7}) wear(piece(slot, 0, 7));
    BaseAttribute& bonus = *items().equipAttribute->equipToGoldSuitAttribute;
    EXPECT_EQ(valuesOf(bonus), "15=4000");

    report(UNEQUIP, 0, 7);
    EXPECT_EQ(valuesOf(bonus), "");
    report(EQUIP, 4, 7);
    EXPECT_EQ(valuesOf(bonus), "15=4000");

    told();
    // Destroying a worn piece bypasses the bag: unlike taking it off, it tells no bag+.
    report(DESTROY, 0, 7);
    EXPECT_EQ(valuesOf(bonus), "");
    EXPECT_EQ(told(), "ItemUnEquip:4 body-:4");
    EXPECT_TRUE(items().itemPack.empty());
}

TEST_F(ItemMessages, OtherPlayersItemsStayTheirs) {
    // The hero's own slot 1 gets high levels, which would show on the stranger's helmet if they
    // were applied without regard to the owner.
    reportLevels({1}, {9, 9, 9, 1, 1});
    describe({.id = 2, .itemId = 5, .ownerId = STRANGER, .type = piece(1, 0, 7), .amount = 1, .position = 1});
    describe({.id = 1, .itemId = 6, .ownerId = STRANGER, .type = HERB, .amount = 1, .position = 50});
    const auto helmet = items().wornAt(1, STRANGER);
    EXPECT_EQ(std::tuple(helmet->strengthen(), helmet->add(), helmet->bless(), helmet->togold()),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(items().itemOwn.empty() && items().itemPack.empty());

    describe({.id = 4, .itemId = 7, .ownerId = STRANGER, .type = HERB});
    // Message 1073 is handled by MsgUtils, which has to be registered before it arrives; it ends
    // in the same event as an item report of action 4.
    GameMain::commander->regisiter<MsgUtils>(MsgUtils::HeroUpdater());
    net.receive(1073, bytes("03").writeObjectId(8).writeInt(HERB).writeString("", 28));
    EXPECT_EQ(told(), "item_other:7 item_other:8");

    // Both are added as the stranger's equipment, yet position 50 is in the bag and does not count
    // as worn, while 21 does.
    items().AddOtherPlayerEquips({.ownerId = STRANGER, .type = HERB, .position = 50});
    items().AddOtherPlayerEquips({.ownerId = STRANGER, .type = 21000123, .position = 21});
    EXPECT_FALSE(items().IsEquipPosition(STRANGER, 50));
    EXPECT_TRUE(items().IsEquipPosition(STRANGER, 21));
}

TEST_F(ItemMessages, YuanGodPiecesGoToTheScripts) {
    LuaMgr::DoString(
        "seen = ''; function onYuanGodEquipAdd(item) seen = seen .. item.id end; function s() return seen end");
    // At position 51 the item reaches the script but causes no event, and receive() comes back
    // empty. It still uses up id 1, so the events below start at 2.
    EXPECT_FALSE(receive(21000001, 1, 51));
    receive(21000001, 1, 21);
    // Position 21 is taken, so the item there is unequipped before this one is equipped.
    receive(21000002, 1, 21);
    EXPECT_EQ(told(), "ItemEquip:2 ItemUnEquip:2 ItemEquip:3");
    EXPECT_EQ(LuaHook("s")().toString(), "123");
}

TEST_F(ItemMessages, DepotPricesFallWithAge) {
    // In milliseconds. NOW is 22:13 UTC, so 17 hours earlier is still the same UTC day, though on
    // a clock eight hours ahead it would be the day before.
    constexpr int64_t NOW = 1'700'000'000'000, HOUR = 3'600'000, DAY = 24 * HOUR;
    GameMain::timerMgr->setServerTime(NOW);  // the expiry is UTC, as the servers' own clock
    const std::vector<std::tuple<int64_t, uint32_t, uint32_t>> cases{{HOUR, 1, 3200},        {17 * HOUR, 1, 3200},
                                                                     {-DAY - HOUR, 1, 3200}, {DAY + HOUR, 2, 2400},
                                                                     {9 * DAY, 5, 480},      {-3 * DAY, 5, 480}};
    for (const auto& [age, day, price] : cases) {
        // The report carries an expiry and no age. With 20 days to last, a piece one hour old
        // expires in 19 days and 23 hours. A negative age lies ahead of the clock: 25 hours ahead
        // still reads as day 1, three days ahead as day 5.
        const auto expiry = static_cast<uint64_t>(NOW - age + 20 * DAY);
        describe({.id = 6, .itemId = 3, .type = piece(1, 2, 4), .position = 73, .time = expiry});
        const auto item = items().xianmengExchangeItems.at(3);
        EXPECT_EQ(std::pair(item->param1, item->param2), std::pair(day, price)) << age;
    }
}

TEST_F(ItemMessages, BadReportsAreLoggedAndChangeNothing) {
    const auto helmet = receive(piece(1, 0, 1));
    told();
    report(EQUIP, helmet->id, 0);
    report(EQUIP, helmet->id, 201);
    EXPECT_TRUE(logged("slot 201, which does not exist"));
    // No item is 99 and nothing is worn in slot 1, so an action finds nothing whether it goes by
    // the id or by the slot.
    for (const uint16_t action : {DROP, EQUIP, UNEQUIP, AMOUNT, DESTROY}) report(action, 99, 1);
    describe({.id = 3, .itemId = 99, .ownerId = HERO_ID, .type = HERB, .amount = 5, .position = 50});
    reportPack(CHECK_OUT, STORAGE, 99);
    reportPack(CHECK_OUT, SOLD, 99);
    EXPECT_TRUE(logged("update of item 99, which is gone"));
    EXPECT_EQ(told(), "");
    EXPECT_EQ(std::pair(idsOf(items().itemPack), helmet->position), std::pair(std::string("1"), 50u));

    // An unknown type is logged but kept, unlike the reports above: item 2 takes its place in the
    // bag.
    receive(12345678);
    EXPECT_TRUE(logged("unknown type 12345678"));
    EXPECT_EQ(idsOf(items().itemPack), "1 2");
}

TEST_F(ItemMessages, AnItemThatArrivedInStorageCanLeaveIt) {
    // Position 201 files the item in the storage; these arrivals are told neither as bag+ nor as
    // storage+.
    receive(STONE, 5, 201);
    receive(STONE, 6, 201);
    // From here each report has to find its item in the storage: the update and the amount tell
    // storage~, the check-out and the drop storage-.
    describe({.id = 3, .itemId = 1, .ownerId = HERO_ID, .type = STONE, .amount = 7, .position = 201});
    report(AMOUNT, 2, 3);
    reportPack(CHECK_OUT, STORAGE, 1);
    report(DROP, 2);
    EXPECT_EQ(told(), "storage~:1 storage~:2 storage-:1 storage-:2");

    receive(STONE, 7, 50, 1);
    EXPECT_EQ(idsOf(items().itemPack), "1");
    EXPECT_EQ(idsOf(items().itemOwn), "1");
    EXPECT_EQ(idsOf(items().itemStorage), "");
}

TEST_F(ItemMessages, TheStorageComesInPages) {
    // The escape character parts the records, and the unreadable one is skipped. The literal is
    // split before "broken" because b is a hex digit and would be read into the escape. The last
    // argument says that more follows, so after page 3 page 4 is asked for.
    reportPack(PAGE, STORAGE, 0, itemText(5, HERB, 1) + "\x1b" + "broken\x1b" + itemText(6, HERB, 2) + "\x1b", 3, true);
    EXPECT_EQ(takeRequests(), Lines{"1016(1, 4, 10, 4, 0, 0)"});
    reportPack(PAGE, STORAGE, 0, itemText(7, HERB, 3), 4);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(told(), "storage+:5 storage+:6 storage+:7");
}

TEST_F(ItemMessages, AReconnectAsksAgainForAStorageOnceAskedFor) {
    // Never opened before the break: still asked for only when the window opens.
    runReconnectHooks();
    EXPECT_EQ(std::ranges::count(takeRequests(), "1016(1, 4, 10, 0, 0, 0)"), 0);

    // Its list came, and then the line broke with a check-in unanswered: the list is asked for whole again.
    items().QueryStorage();
    reportPack(PAGE, STORAGE, 0, itemText(5, HERB, 1), 0);
    takeRequests();
    told();
    runReconnectHooks();
    EXPECT_EQ(std::ranges::count(takeRequests(), "1016(1, 4, 10, 0, 0, 0)"), 1);
    // Page 0 starts the list anew, so item 5 is dropped and added again before 6 joins it.
    reportPack(PAGE, STORAGE, 0, itemText(5, HERB, 1) + "\x1b" + itemText(6, HERB, 2), 0);
    EXPECT_EQ(idsOf(items().itemStorage), "5 6");
    EXPECT_EQ(told(), "storage-:5 storage+:5 storage+:6");

    // Asked for again, and the line broke once more before the answer: still asked for, where the window stayed
    // empty until the next login.
    runReconnectHooks();
    EXPECT_EQ(std::ranges::count(takeRequests(), "1016(1, 4, 10, 0, 0, 0)"), 1);
    // No answer came to the request just counted; that the storage was once asked for has to
    // outlast the break by itself.
    runReconnectHooks();
    EXPECT_EQ(std::ranges::count(takeRequests(), "1016(1, 4, 10, 0, 0, 0)"), 1);
}

TEST_F(ItemMessages, TheShopListsGoodsAndTheLatestSales) {
    // The goods come as type ids parted by blanks. 5555 has no row and leaves an empty entry, so a
    // reader of the list has to expect nulls.
    net.receive(1013, bytes("0300000000000000 00").writeString("40001001 5555"));
    EXPECT_TRUE(items().itemShop.size() == 2 && items().itemShop[0] && !items().itemShop[1]);
    net.receive(1013, bytes("0300000000000000 00"));
    EXPECT_TRUE(items().itemShop.empty());

    addRow("client_zr_base_itemtype", {{"id", 95009001}, {"price", 25}});
    // The newest sale goes to the front and 36 are kept, so after 37 sales id 1 has dropped off
    // the end.
    for (uint64_t id = 1; id <= 37; ++id) reportPack(CHECK_IN, SOLD, 0, itemText(id, 95009001, 3));
    const auto& sold = items().itemShopOwn;
    EXPECT_EQ(std::tuple(sold.size(), sold.front()->id, sold.back()->id), std::tuple(36, 37, 2));
    // 3 pieces at 25 make 75; the sale pays 7, a tenth rounded down, whereas buying them back
    // below costs the full 75.
    EXPECT_EQ(messages->take().back(), "出售成功，获得铜币7");

    // Asks for item 9. Item 8 leaves the list as well but without a message, so the message
    // depends on the request; 36 - 2 = 34 remain.
    MsgItem::buyItemOwn(3, 9, SOLD);
    reportPack(CHECK_OUT, SOLD, 8);
    reportPack(CHECK_OUT, SOLD, 9);
    EXPECT_EQ(messages->take(), Lines{"回购成功，消耗铜币75"});
    EXPECT_EQ(sold.size(), 34u);
}

}  // namespace
}  // namespace jade::test
