/*
 * Feeds hand-built answers about other players through the record readers and the fake network,
 * then checks what ProfileLogic keeps of them. The builders write the fields in the order in which
 * the readers take them, so a change of layout has to be made on both sides. The first two tests
 * call FromBytes directly; the fixture's tests deliver such bytes as QUERY_OTHER messages, whose
 * first byte tells which kind of answer follows.
 */
#include "core/constants/game_fun_id.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_logic.h"
#include "net/commander.h"
#include "net/messages/msg_utils.h"
#include "net/messages/util_records.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"

namespace jade::test {
namespace {

constexpr int16_t QUERY_OTHER = 1073;
constexpr uint64_t ALICE = 7001, BOB = 7002;

// Writes one block of nine ints, 36 bytes: the fight power, then 1 to 8. The differing values show
// a field read from the wrong place; atk comes right after the power and so reads as 1. Returning
// the array lets calls nest: attributes(attributes(data, 0), 0) writes two blocks in a row.
ByteArray& attributes(ByteArray& data, int32_t fightPower) {
    data.writeInt(fightPower);
    for (int i = 0; i < 8; ++i) data.writeInt(i + 1);
    return data;
}

/// A base record of 655 bytes, or cut before its halo block.
ByteArray baseRecord(uint64_t id, uint8_t wingHide = 0, bool whole = true) {
    ByteArray data = bytes();
    data.writeByte(OtherAction::QUERYOTHER_BY_ID).writeObjectId(id).writeNameString("踏雪").writeByte(3).writeByte(68);
    data.writeNameString("青莲").writeByte(0);
    attributes(attributes(data, 0), 0).writeInt(0).writeInt(12);
    for (int i = 0; i < 8; ++i) data.writeByte(0);
    data.writeInt(0).writeByte(0);
    // This block becomes playerAttrib. The other blocks of the record carry a fight power of 0, so
    // reading the wrong one fails the test.
    attributes(data, 98765).writeByte(25).writeInt(0).writeByte(34).writeByte(2).writeInt(0);
    // The 5 is the wing's id. With wingHide at 1 the reader gives wingId 0 instead.
    data.writeByte(20).writeByte(5).writeInt(0).writeByte(wingHide);
    data.writeInt(0).writeByte(0).writeByte(0).writeInt(0);
    data.writeByte(1).writeInt(1000).writeByte(3).writeInt(0).writeInt(0);
    attributes(data, 0);
    // The reader drops the zeros of the first six, leaving {4, 9, 6, 2}, and splits 37 into moon 3
    // and star 7.
    for (const int32_t property : {4, 0, 9, 0, 6, 2, 37}) data.writeInt(property);
    data.writeNameString("").writeInt(0);
    attributes(data, 0).writeInt(0);
    // Seven values equal to their positions; the last one, 6, is found in titlePersent under 124.
    for (int i = 0; i < 7; ++i) data.writeInt(i);
    data.writeInt(0);
    for (int i = 0; i < 10; ++i) data.writeInt(0);
    data.writeInt(0);
    for (int i = 0; i < 3; ++i) data.writeByte(0);
    data.writeInt(0)
        .writeByte(0)
        .writeInt(17)
        .writeInt(0)
        .writeInt(0)
        .writeObjectId(0)
        .writeInt(0)
        .writeInt(0)
        .writeInt(0);
    // A record may end here: the fields behind this point then read as 0, while pkValue, written
    // before it, keeps its 17.
    if (!whole) return data;
    data.writeByte(4).writeByte(2).writeInt(300).writeInt(400).writeByte(0).writeByte(0);
    attributes(data, 0).writeInt(500).writeInt(600).writeByte(1);
    return data;
}

// Builds an equipment answer with one entry for each type. Of the five closing bytes of an entry
// the tests read back the first as strengthen 5 and the second as addition 2. The count is a
// single byte, so a list may hold at most 255 types.
ByteArray equipment(uint64_t owner, std::vector<uint32_t> types) {
    ByteArray data = bytes();
    data.writeByte(OtherAction::QUERYOTHER_EQUIP).writeObjectId(owner).writeByte(static_cast<uint8_t>(types.size()));
    for (const uint32_t type : types) {
        data.writeObjectId(1).writeUInt(type);
        for (int i = 0; i < 7; ++i) data.writeUInt(0);
        data.writeByte(5).writeByte(2).writeByte(1).writeByte(0).writeByte(0);
    }
    return data;
}

// Builds a gem answer with a single slot and gem. Gems travel apart from the equipment and are
// joined to it when the list of the same owner arrives.
ByteArray gems(uint64_t owner, uint8_t slot, uint16_t gem) {
    return bytes()
        .writeByte(OtherAction::QUERYOTHER_GEMSTONE)
        .writeObjectId(owner)
        .writeByte(1)
        .writeByte(slot)
        .writeUShort(gem);
}

class Profile : public ItemsTest {
protected:
    // The message handlers are registered before the logic logs in. What the login itself sends is
    // thrown away at the end, so that a test finds just the requests it caused.
    Profile() {
        GameMain::commander->regisiter<MsgUtils>(MsgUtils::HeroUpdater());
        logic = addLogic<ProfileLogic>();
        runLoginHooks();
        net.takeSent();
    }

    Ref<ProfileLogic> logic;
};

TEST(OtherRecords, ReadTheWholeBaseRecordAndASHorterOne) {
    ByteArray whole = baseRecord(ALICE);
    // Steps over the kind byte, since FromBytes expects to start behind it.
    whole.setPosition(1);
    const OtherBaseInfoAction info = OtherBaseInfoAction::FromBytes(whole);
    EXPECT_EQ(whole.position(), 656) << "the kind, then 655 bytes";
    EXPECT_EQ(info.szName, "踏雪");
    EXPECT_EQ(info.playerAttrib.fightPower, 98765);
    EXPECT_EQ(info.playerAttrib.atk, 1);
    EXPECT_EQ(info.wingId, 5);
    EXPECT_EQ(info.coupleRandomProps, (std::vector<int32_t>{4, 9, 6, 2}));
    EXPECT_EQ(info.coupleMoon, 3);
    EXPECT_EQ(info.coupleStar, 7);
    EXPECT_EQ(info.titlePersent.at(124), 6);
    EXPECT_EQ(info.pkValue, 17);
    EXPECT_EQ(info.haloFight, 300);
    EXPECT_EQ(info.godSwordFight, 500);
    EXPECT_EQ(info.country, 1);

    ByteArray hidden = baseRecord(ALICE, 1, false);
    hidden.setPosition(1);
    const OtherBaseInfoAction shorter = OtherBaseInfoAction::FromBytes(hidden);
    EXPECT_EQ(shorter.wingId, 0) << "a hidden wing";
    EXPECT_EQ(shorter.haloFight, 0);
    EXPECT_EQ(shorter.country, 0);
    EXPECT_EQ(shorter.pkValue, 17);
}

TEST(OtherRecords, SplitTheRestTexts) {
    // Entries are parted by '-', the two numbers of an entry by '|'. In 3|5-7|0-9 the 9 has no
    // second number and is dropped from both results, as is 3|x, whose second number cannot be
    // read; the 0 of 7|0 is a value and stays.
    struct Case {
        std::string rest;
        std::vector<int32_t> pets;
        std::map<int32_t, int32_t> pills;
    };
    for (const Case& test :
         std::vector<Case>{{"3|5-7|0-9", {3, 7}, {{3, 5}, {7, 0}}}, {"3|x-7|2", {7}, {{7, 2}}}, {"", {}, {}}}) {
        ByteArray data = bytes().writeObjectId(ALICE).writeInt(30);
        // Filler of 8 + 16 + 40 = 64 bytes up to the attribute blocks. It must follow the record's
        // layout, or the text is read from the wrong place.
        for (int i = 0; i < 8 + 4 * 4 + 10 * 4; ++i) data.writeByte(0);
        attributes(attributes(data, 0), 0).writeString(test.rest);
        data.setPosition(0);
        const OtherPet pet = OtherPet::FromBytes(data);
        EXPECT_EQ(pet.petList, test.pets) << test.rest;
        EXPECT_EQ(pet.petPillList, test.pills) << test.rest;
    }
    ByteArray wing = bytes().writeObjectId(ALICE);
    for (int i = 0; i < 13; ++i) wing.writeByte(0);
    attributes(wing, 0);
    wing.setPosition(0);
    EXPECT_EQ(OtherWing::FromBytes(wing).wings, (std::vector<std::string>{""}));
}

TEST_F(Profile, KeepsTheLastFivePlayersMovingAReturningOneToTheEnd) {
    // After the first five the list is 1 2 3 4 5; the second 2 makes it 1 3 4 5 2, and 6 pushes
    // out 1, now the oldest.
    for (const uint64_t id : {1, 2, 3, 4, 5, 2, 6}) net.receive(QUERY_OTHER, baseRecord(id));
    std::vector<uint64_t> ids;
    for (const OtherBaseInfoAction& info : logic->otherPlayers()) ids.push_back(info.playerID);
    EXPECT_EQ(ids, (std::vector<uint64_t>{3, 4, 5, 2, 6}));
    EXPECT_EQ(logic->OtherPlayerBaseInfo()->playerID, 6u);
}

TEST_F(Profile, AsksForGemsBeforeEquipmentAndLendsOnlyTheOwnersGems) {
    logic->RequestOtherAllEquipInfo(BOB, 0, false);
    // A body is the kind byte, then the player's id with its low byte first: 5a 1b is 0x1b5a, or
    // 7002, Bob. Gems go first because they must be known when the equipment arrives.
    EXPECT_EQ(net.takeBodies(QUERY_OTHER),
              (std::vector<std::string>{"0c5a1b0000000000000000000000000000", "025a1b0000000000000000000000000000"}));

    const uint32_t helmet = piece(1, 1, 1), armour = piece(6, 1, 1);
    // Slot 1 is the helmet's own slot, so nothing but the owner's id keeps this gem off Bob's
    // helmet.
    net.receive(QUERY_OTHER, gems(ALICE, 1, 1103));
    net.receive(QUERY_OTHER, equipment(BOB, {helmet}));
    ASSERT_TRUE(items().wornAt(1, BOB));
    EXPECT_TRUE(items().wornAt(1, BOB)->gems.empty()) << "Alice's gems";
    EXPECT_EQ(items().wornAt(1, BOB)->strengthen(), 5u);

    net.receive(QUERY_OTHER, gems(BOB, 6, 1202));
    net.receive(QUERY_OTHER, equipment(BOB, {armour}));
    EXPECT_FALSE(items().wornAt(1, BOB)) << "the new list replaces the old";
    EXPECT_EQ(items().wornAt(6, BOB)->gems, (std::vector<int>{1202}));
    EXPECT_EQ(logic->otherPlayerEquipPart.at(6).addition, 2u);
}

TEST_F(Profile, KeepsAPartOnlyForThePlayerItWasAskedFor) {
    logic->RequestOtherRideInfo(ALICE, false);
    // The owner's id stands near the end, behind 120 + 8 + 32 + 100 = 260 bytes of filler. A
    // reader off by a few bytes would get another owner, and the mount would not be found under
    // Alice.
    ByteArray ride = bytes().writeByte(OtherAction::QUERYOTHER_RIDE).writeByte(23).writeByte(2);
    for (int i = 0; i < 10; ++i) ride.writeByte(0);
    attributes(ride, 4321).writeByte(0);
    for (int i = 0; i < 15 * 8 + 8 + 32 + 100; ++i) ride.writeByte(0);
    net.receive(QUERY_OTHER, ride.writeObjectId(ALICE).writeByte(0));
    ASSERT_TRUE(logic->GetOtherRides(ALICE));
    EXPECT_EQ(logic->GetOtherRides(ALICE)->attribute.fightPower, 4321);
    EXPECT_FALSE(logic->GetOtherRides(BOB)) << "Alice's mount is no mount of Bob's";
}

TEST_F(Profile, RefusesAPartOfAPlayerWithoutIt) {
    // Collects the texts shown to the player. Of the five checks below two refuse, and those two
    // leave a text each; the granted ones leave none.
    Messages messages;
    EXPECT_FALSE(logic->CheckOtherSystemOpenCondition(GameFunID::PROFILE_RIDE_PANEL, ALICE)) << "nothing known yet";
    net.receive(QUERY_OTHER, baseRecord(ALICE, 1));
    EXPECT_TRUE(logic->CheckOtherSystemOpenCondition(GameFunID::PROFILE_RIDE_PANEL, ALICE));
    EXPECT_FALSE(logic->CheckOtherSystemOpenCondition(GameFunID::PROFILE_WING_PANEL, ALICE)) << "hidden";
    EXPECT_TRUE(logic->CheckOtherSystemOpenCondition(GameFunID::PROFILE_GOD_WEAPON_PANEL, ALICE));
    EXPECT_TRUE(logic->CheckOtherSystemOpenCondition(GameFunID::PROFILE_PACKAGE_PANEL, ALICE));
    EXPECT_EQ(messages.take(), (std::vector<std::string>{"坐骑系统尚未开启！", "尚未拥有神翼！"}));
}

TEST_F(Profile, SurvivesARecordCutShort) {
    // Keeps the first 100 bytes of the record, far less than the part that must be there. The read
    // fails with a logged fault, and no half-read player is stored.
    ByteArray cut = baseRecord(ALICE);
    ByteArray shorter = bytes();
    shorter.writeString(std::string_view(reinterpret_cast<const char*>(cut.datas().data()), 100));
    net.receive(QUERY_OTHER, shorter);
    EXPECT_TRUE(faulted("ByteArray"));
    EXPECT_FALSE(logic->OtherPlayerBaseInfo());
}

}  // namespace
}  // namespace jade::test
