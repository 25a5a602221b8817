/*
 * Checks how an item is made from a type id, a server record or a text, and how its attributes are
 * summed. The fixture starts the core on an empty database and adds a few rows, and the expected
 * numbers follow from these and from the hero's level 57. Attributes are compared as number=value
 * pairs, in which 11 is atk, 13 def and 15 life. The icon test stands outside the fixture and uses
 * the sample assets.
 */
#include <gtest/gtest.h>

#include "assets/data/my_json.h"
#include "core/lua/lua_mgr.h"
#include "engine/render/texture.h"
#include "items/model/item_grid_attribute.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"

namespace jade {
namespace {

using test::addRow;
using test::valuesOf;

constexpr int HELMET = 10'234'567;
constexpr auto TYPES = "client_zr_base_itemtype";

class Items : public testing::Test {
protected:
    Items() {
        test::startCore();
        test::openEmptyGameDB();
        test::createHero(57);
        addRow(TYPES,
               {{"id", HELMET}, {"name", "冠"}, {"equipposition", 1}, {"color", 6}, {"life", 333}, {"atk", 100}});
        // The plus is a percentage of the main attribute: 333 * 1.125 = 374.6, cut to the 374
        // expected below.
        addRow("client_zr_base_equipstrengthen", {{"id", 2}, {"plus", 12.5}});
        addRow("client_zr_base_equippropertyadd", {{"id", 3}, {"life", 30}, {"atk", 999}});
        addRow("client_zr_base_equipbless", {{"id", 4}, {"life", 4}});
        addRow("client_zr_base_equipdeification",
               {{"id", 20101}, {"attribvalue1", 1550}, {"attribtype2", 23}, {"attribvalue2", 7}});
        for (const auto& [id, power, fightpower] :
             {std::tuple(2005, 40, 0), {21005, 5, 11}, {33001, 150, 0}, {20001, 200, 0}, {22301, 3, 0}}) {
            addRow("client_zr_base_equiprandom", {{"id", id}, {"power", power}, {"fightpower", fightpower}});
        }
    }
};

TEST_F(Items, TheTypeIdTellsTheSortAndAMissingRowReadsAsNothing) {
    const auto helmet = ItemInfo::FromTypeID(HELMET), unknown = ItemInfo::FromTypeID(95'000'001);
    // Both numbers are cut out of the id's digits: 10234567 has sort 1 and type 23, 95000001 sort
    // 9 and type 500, so they are known even without a row.
    EXPECT_EQ(std::tuple(helmet->itemSort(), helmet->itemType(), helmet->name()), std::tuple(1, 23, "冠"));
    EXPECT_EQ(std::tuple(unknown->itemSort(), unknown->itemType(), unknown->name()), std::tuple(9, 500, ""));
    EXPECT_EQ(unknown->fightPower(), 0);
    for (const auto& [id, isEquip] :
         {std::pair(9'999'999, false), {19'999'999, true}, {20'000'000, false}, {-HELMET, false}}) {
        EXPECT_EQ(ItemInfo::FromTypeID(id)->IsUserEquip(), isEquip) << id;
    }
    EXPECT_FALSE(ItemUtils::GetItemData("1 or 1=1"));
    EXPECT_TRUE(ItemUtils::GetItemData("10234567"));
}

TEST_F(Items, ARecordBecomesAnItemAndItsTextReadsBack) {
    // The id is 0x8000000000000007, beyond a signed 64-bit number, so it must stay unsigned all
    // the way into the text.
    ByteArray bytes = test::bytes(
        "01 0700000000000080 0900000000000000 c72a9c00 0200 32 02000000 03000000 04000000"
        "00000000 d5070000 d5070000 00000000 63000000"
        "0b fbffffff 00 00000000 00 00000000 00 00000000 00 00000000 0f 06000000");
    bytes.setPosition(0);
    const auto item = ItemInfo::FromAction(ItemInfoActionInfo::fromBytes(bytes));
    // Checked here because the text form does not carry it.
    EXPECT_EQ(item->equipLockTime, 4u);
    // Two random properties of the same row 2005 stay apart in the list but add up to one
    // attribute, 2 * 40 = 80.
    EXPECT_EQ(std::pair(item->propertyList.size(), item->property().size()), std::pair(2ul, 1ul));

    const std::string text = "9223372036854775815 9 10234567 2 50 2 3 0 2005 2005 0 99 11 -5 0 0 0 0 0 0 0 0 15 6 ";
    EXPECT_EQ(ItemUtils::Encoder(item), text);
    const auto linked = ItemInfo::FromBuff(text);
    EXPECT_EQ(ItemUtils::Encoder(linked), text);
    EXPECT_EQ(valuesOf(*linked), "11=100 13=80 15=333");
    // Refused are an empty text, one without its last field, a negative id and a leading blank.
    for (const std::string& bad : {std::string(), text.substr(0, text.size() - 3), "-" + text, " " + text}) {
        EXPECT_FALSE(ItemInfo::FromBuff(bad)) << bad;
    }
}

TEST_F(Items, AnotherPlayersItemIsOneThatNeverExpires) {
    ByteArray bytes =
        test::bytes("0500000000000000 c72a9c00 d5070000 00000000 00000000 00000000 01000000 02000000 03000000");
    bytes.setPosition(0);
    EXPECT_EQ(ItemUtils::Encoder(ItemInfo::FromOtherEquipItemInfo(OtherItemInfo::FromBytes(bytes))),
              "5 0 10234567 1 0 2 0 2005 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 ");
}

TEST_F(Items, AnItemExpiresAtItsInstantInAnyZone) {
    const auto item = make<ItemInfo>();
    EXPECT_FALSE(item->IsDiableByTime());
    item->time = 5000;
    GameMain::timerMgr->setServerTime(4999);
    EXPECT_FALSE(item->IsDiableByTime());
    GameMain::timerMgr->setServerTime(5000);
    EXPECT_TRUE(item->IsDiableByTime());
}

TEST_F(Items, CopyingKeepsWhatTheServerDoesNotSend) {
    const auto held = ItemInfo::FromTypeID(1), update = ItemInfo::FromTypeID(HELMET);
    int changes = 0;
    held->AddListener(AttribEvent::ATTRIB_CHANGED, {held, [&] { ++changes; }});
    held->ownerid = 9;
    held->gems = {1};
    held->setAdd(0);
    // Read before the copy, while the type has no row, so the life is worked out as 0 once. The
    // copy must have it worked out again, giving 374.
    EXPECT_EQ(held->life(), 0);
    update->setStrengthen(2);
    held->copy(*update);
    EXPECT_EQ(std::tuple(changes, held->ownerid, held->gems.size(), held->life()), std::tuple(2, 9u, 1u, 374));
}

TEST_F(Items, SlotLevelsRaiseTheMainAttributeAndDeificationNeedsADemonPiece) {
    const auto item = ItemInfo::FromTypeID(HELMET);
    item->setStrengthen(2);
    item->setAdd(3);
    item->setBless(4);
    item->setTogoldtype(2);
    item->setTogoldlevel(1);
    // Strengthening gives 374, add 30 and bless 4, together 408. The 999 atk of the add row is
    // ignored, as life is the main attribute, and the deification has no effect before the colour
    // is 7.
    EXPECT_EQ(valuesOf(*item), "11=100 15=408");
    // 20 percent of the base 333, cut to 66.
    EXPECT_EQ(item->GetPropertyStrengthen(20), 66);
    item->setColor(7);
    item->DataChanged();
    // 1550 gives 15 whole percent of the base: 15 more atk, and 49 more life on top of the 408.
    // The row's second pair is added as it stands, 23=7.
    EXPECT_EQ(valuesOf(*item), "11=115 15=457 23=7");
    EXPECT_EQ(valuesOf(*ItemUtils::GetCompareItemInfo(item)), "11=100 15=333");
}

TEST_F(Items, RandomPropertiesByKind) {
    const auto item = ItemInfo::FromTypeID(HELMET);
    item->resolveOtherString("2005 21005 33001 20001 22301 7");
    // At level 57 a power of 150 hundredths per level gives 85 life, and 200 percent of the base
    // gives 200 atk and 666 life. So the random life is 85 + 666 = 751, and 1084 with the base
    // 333. The 7 has no row and adds nothing.
    EXPECT_EQ(valuesOf(*item), "11=300 13=40 15=1084 35=3");
    EXPECT_EQ(item->fightPower(), 2140);
    EXPECT_EQ(valuesOf(*item->randomProperty()), "11=200 13=40 15=751");
    // 11 fixed, 100 defence, 29 life, 55 for the share of the base, 150 damage taken
    EXPECT_EQ(item->CalcFightPower(), 345u);
}

TEST_F(Items, TheServersOwnAttributesCountForYuanGodItemsAndGodSwords) {
    addRow(TYPES, {{"id", 20'000'001}, {"equipposition", 27}});
    // 95000001 ignores the attribute, 20000002 takes its 5 once, and 20000001, with place 27 in
    // its row, takes it twice.
    for (const auto& [type, values] : {std::pair(95'000'001, ""), {20'000'002, "11=5"}, {20'000'001, "11=10"}}) {
        const auto item = ItemInfo::FromTypeID(type);
        item->attribs[5] = {11, 5};
        EXPECT_EQ(valuesOf(*item), values);
    }
}

TEST_F(Items, PreloadedFashionRowsAreWhole) {
    addRow(TYPES, {{"id", 99'010'001}, {"exhibition", 16}});
    ItemUtils::QueryFashionDressItem();
    EXPECT_EQ(MyJson::GetInt(ItemUtils::GetItemData(99'010'001), "exhibition"), 16);
}

TEST_F(Items, OpenedSlotsGrantTheirRows) {
    addRow("client_zr_base_packageopen", {{"id", 1062}, {"atk", 4}});
    addRow("client_zr_base_packageopen", {{"id", 2028}, {"def", 1}});
    GameMain::playerInfo->setPackageCount(2);
    EXPECT_EQ(valuesOf(*make<ItemGridAttribute>()), "11=4 13=1");
}

TEST_F(Items, ScriptsShareTheItem) {
    // Lua counts from 1, so propertyList[1] is the first entry. The item handed back to C++ must
    // still have the def of 40 that the script gave it through row 2005.
    const Value item = LuaMgr::DoString(R"(
        local item = jade.ItemInfo.FromTypeID(10234567)
        item.strengthen = 2
        item:resolveOther({2005, 0, 0, 0, 0})
        assert(item.name == "冠" and item.life == 374 and item.propertyList[1].propertyData.power == 40)
        assert(jade.GameMain.playerInfo.level == 57 and jade.GameMain.playerInfo.name == "青莲")
        return item)")
                           .at(0);
    EXPECT_EQ(item.as<Ref<ItemInfo>>()->def(), 40);
}

TEST(SampleItems, EquipmentMedicinesAndCurrenciesHaveIcons) {
    test::startAssets();
    int icons = 0;
    for (const int id : {10'123'014, 10'068'006, 10'190'000, 40'004'006, 95'000'001, 7}) {
        // The callback refers to the local counter, so the loads have to finish before the test
        // returns.
        ItemUtils::LoadIconTexture(id, unowned([&](const Ref<Texture>& icon) { icons += icon ? 1 : 0; }));
    }
    test::finishLoads();
    EXPECT_EQ(icons, 6);
}

}  // namespace
}  // namespace jade
