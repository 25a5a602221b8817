/*
 * Builds small tables and a made-up worn set, then reads the summed bonuses back as text such as
 * "21=1 22=20", property number first and value second. The fixture's total keeps no pieces of its
 * own: it asks a callback for the worn set, which the tests fill slot by slot and change in place.
 * Rows therefore have to stand in their tables before the total is read. The last test does
 * without the fixture and hands slot levels to the logics through an event.
 */
#include "items/equip/equip_attribute.h"

#include <gtest/gtest.h>

#include "assets/data/my_json.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"

namespace jade {
namespace {

using test::addRow;
using test::valuesOf;

class Equipment : public testing::Test {
protected:
    Equipment() {
        test::openEmptyGameDB();
        for (const char* table : {"equipstrengthen", "equipstrengthsuit", "equippropertysuit", "equipblesssuit",
                                  "equiprandomsuit", "equiprandom", "equipdeification"}) {
            test::clearTable(std::string("client_zr_base_") + table);
        }
    }

    // The type id is derived from the slot, so slot 12 gives 10000012. Its row is added first,
    // since the item is then made from that id.
    Ref<ItemInfo> wear(uint32_t slot, int color = 0, int set = 0, int atk = 0) {
        const int type = 10'000'000 + static_cast<int>(slot);
        addRow("client_zr_base_itemtype",
               {{"id", type}, {"equipposition", slot}, {"color", color}, {"equipsettype", set}, {"atk", atk}});
        return worn[slot] = ItemInfo::FromTypeID(type);
    }

    // Declared before the total, whose callback reads it through this: members are destroyed in
    // reverse order, so the set outlives its reader.
    WornSet worn;
    Ref<EquipAttribute> total = make<EquipAttribute>(unowned([this] { return worn; }));
};

TEST_F(Equipment, PiecesAddUpAndReportTheirChangesButRidingGearDoesNot) {
    addRow("client_zr_base_equiprandom", {{"id", 21001}, {"fightpower", 9}});
    addRow("client_zr_base_equipstrengthen", {{"id", 1}, {"plus", 50}});
    wear(12, 0, 0, 10)->resolveOther({21001});
    wear(18, 0, 0, 1000);
    EXPECT_EQ(total->fightPower(), 59);
    worn[12]->setStrengthen(1);
    // The 50 percent of strengthening level 1 lift the attack from 10 to 15, while the 9 from the
    // random row stays. The 1000 attack in slot 18 is absent from both results, and no refresh is
    // called by hand between them.
    EXPECT_EQ(valuesOf(*total), "2=9 11=15");
}

TEST_F(Equipment, SetsAndOpenPropertiesGiveTheirBonuses) {
    for (const int set : {1, 2}) {
        addRow("client_zr_base_equipset_type", {{"id", set},
                                                {"property1", 20 + set},
                                                {"power1", 1},
                                                {"property2", 22 + set},
                                                {"power2", 2},
                                                {"property3", 24 + set},
                                                {"power3", 3}});
    }
    for (const int count : {12, 4, 8}) addRow("client_zr_base_equiprandomsuit", {{"id", count}, {"def", count}});
    for (const uint32_t slot : {1, 2}) wear(slot, 3, 1);
    for (const uint32_t slot : {3, 4, 5}) wear(slot, 3, 2);
    // Two pieces of set 1 give its first bonus, 21=1; three of set 2 give the first and the
    // second, 22=1 and 24=2. The suit rows are not summed: 8 applies alone, not 4 + 8.
    EXPECT_EQ(valuesOf(*total), "13=8 21=1 22=1 24=2");
}

TEST_F(Equipment, LowSuitStepsNeedSomeSlotsAndHighOnesAll) {
    for (const auto& [step, pieces] : {std::pair(10, 16), {3, 2}, {5, 4}}) {
        addRow("client_zr_base_equipstrengthsuit", {{"id", step}, {"num", pieces}, {"def", step}});
    }
    for (const uint32_t slot : ItemPositions::EQUIPPART_INDEX) wear(slot);
    // How many slots are at level 12, and the step that this reaches.
    for (const auto& [slots, step] : {std::pair(1, 0), {2, 3}, {15, 5}, {16, 10}}) {
        // Slots raised in an earlier round stay at 12, so the cases have to run in rising order.
        // With 15 slots the step of 10, which wants 16, is out of reach and 5 applies.
        for (int i = 0; i < slots; ++i) worn[ItemPositions::EQUIPPART_INDEX[i]]->setStrengthen(12);
        total->equipStrengthSuitAttribute->DataChanged();
        EXPECT_EQ(total->def(), step);
    }
}

TEST_F(Equipment, OneDeificationTypeCountsAtEachStep) {
    for (const int type : {1, 2}) {
        addRow("client_zr_base_equipdeificationsuit", {{"id", type},
                                                       {"attribtype1", 21},
                                                       {"attribvalue1", type},
                                                       {"attribtype2", 22},
                                                       {"attribvalue2", 10 * type},
                                                       {"attribtype3", 23},
                                                       {"attribvalue3", 100}});
    }
    for (const uint32_t slot : ItemPositions::EQUIPPART_INDEX) {
        wear(slot, 7)->setTogold(1);
        worn[slot]->setTogoldtype(slot <= 5 ? 1 : 2);
    }
    // With both types counted, property 21 would be 1 + 2 = 3. Type 1 supplies the first step and
    // type 2 the second, and the 100 of the third is not reached.
    EXPECT_EQ(valuesOf(*total), "21=1 22=20");
}

TEST_F(Equipment, GodStoneStepsAreTheFirstRowOfEachCount) {
    int level = 0;
    for (const int stones : {0, 0, 1, 1, 2, 2, 2, 3}) {
        addRow("client_zr_base_equipstrengthen", {{"id", ++level}, {"goddan", stones}});
    }
    std::vector<int> levels;
    for (const auto& row : EquipUtils::equipGodStoneStrengthLevel2Num()) levels.push_back(MyJson::GetInt(row, "id"));
    // Levels 1 and 2 have no stones and are left out; 3, 5 and 8 are where the count first becomes
    // 1, 2 and 3.
    EXPECT_EQ(levels, (std::vector{3, 5, 8}));

    addRow("client_equippropertyaddthen", {{"id", 3}, {"atk", 0}, {"def", 25}, {"life", 40}});
    // The zero attack is passed over and the defence is taken, not the life; a level without a row
    // gives 0.
    EXPECT_EQ(EquipPartLogic::GetPartAdditionProperty(3), 25);
    EXPECT_EQ(EquipPartLogic::GetPartAdditionProperty(4), 0);
}

TEST(SlotLevels, AreKeptUntilTheRelogin) {
    test::FakeNetwork network;
    test::addLogic<ItemLogic>();
    const auto logic = test::addLogic<EquipPartLogic>();
    ByteArray bytes = test::bytes("04 01 09 09 09 09 09  01 02 03 05 01 02  10 00 04 07 00 00  c8 01 01 01 01 01");
    bytes.setPosition(0);
    GameMain::evtMgr->dispatch(ItemEvents::EQUIP_PARTINFO, EquipPartInfo::FromBytes(bytes));

    const EquipPartInfo helmet = logic->equipPart(1);
    EXPECT_EQ(std::tuple(helmet.strength, helmet.togold, helmet.togoldLevel), std::tuple(2, 1, 2));
    EXPECT_EQ(std::pair(logic->equipAddLevel(), logic->onBlessLevel()), std::pair(7, 12));
    std::string queries;
    for (const std::string& body : network.takeBodies(1065)) queries += body.substr(0, 4) + " ";
    EXPECT_EQ(queries, "010b 010c 010d ");

    logic->ResetLoginState();
    EXPECT_EQ(logic->onBlessLevel(), 0);
}

}  // namespace
}  // namespace jade
