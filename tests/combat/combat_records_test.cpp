/*
 * Checks the combat records against bytes written out by hand, and the damage arithmetic against
 * worked numbers. The wire tests decode a hex string, compare the fields and encode again, which
 * pins field order, widths and the little-endian layout in both directions. The other tests cover
 * the pooling of casts, skills built from table rows or text, and how skill ids are put together.
 * Those that need tables open the game database themselves, as there is no shared fixture.
 */
#include <gtest/gtest.h>

#include "combat/playback/magic_hurt.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_records.h"
#include "combat/use/magic_type_logic.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/hero.h"

namespace jade::test {
namespace {

TEST(CombatRecords, AnActionIsTheSameBothWays) {
    // One byte of action, 8 of user, 2 of type, 8 of target and two signed 4-byte params: 6800 is
    // 0x68, or 104, and feffffff is -2.
    constexpr auto WIRE =
        "01"
        "0700000000000000"
        "6800"
        "0900000000000000"
        "21000000"
        "feffffff";
    ByteArray in = bytes(WIRE);
    // Decoding reads from the current position, so the array is wound back to its first byte.
    in.setPosition(0);
    const auto action = MagicActionInfo::fromBytes(in);
    EXPECT_EQ(std::tuple(action.action, action.userID, action.type, action.targetID, action.param1, action.param2),
              std::tuple(1, 7u, 104, 9u, 33, -2));
    ByteArray out;
    EXPECT_EQ(toHex(action.toBytes(out)), WIRE);
}

TEST(CombatRecords, TheLastHitOfACastMayLackItsNode) {
    // Twelve fields' worth of layout in short: 0edb0000 is 0xdb0e, or 56078, and the byte 02
    // announces two hits. A hit's node packs column times 1000 plus row, so 39300000 is 12345,
    // column 12 and row 345. The second hit stops after its damage of 5, with no node behind it.
    const std::string wire =
        "0700000000000000"
        "0900000000000000"
        "0c00"
        "2200"
        "6900"
        "0300"
        "0edb0000"
        "02"
        "0404"
        "0900000000000000"
        "64000000"
        "39300000"
        "4000"
        "0a00000000000000"
        "05000000";
    ByteArray in = bytes(wire);
    in.setPosition(0);
    const Ref<MagicEffectInfo> cast = MagicEffectInfo::fromBytes(in);
    EXPECT_EQ(std::tuple(cast->nodeX, cast->nodeY, cast->type, cast->level, cast->param),
              std::tuple(12, 34, 105, 3, 56078u));
    ASSERT_EQ(cast->effectNum(), 2);
    const MagicDamageInfo& hit = *cast->effects[0];
    EXPECT_EQ(std::tuple(hit.type, hit.userID, hit.data1, hit.nodeX, hit.nodeY), std::tuple(1028, 9u, 100, 12, 345));
    ByteArray out;
    // Encoding always writes the node, so the missing one comes back as four zero bytes.
    EXPECT_EQ(toHex(cast->toBytes(out)), wire + "00000000");
}

TEST(CombatRecords, ACastReturnsToItsPoolWithItsLastLease) {
    const Ref<MagicEffectInfo> cast = MagicEffectInfo::Request();
    cast->isClientEffect = true;
    cast->addDamage(0, 9, 5);
    // Two leases share the cast. Dropping the first leaves it alive, and dropping the second gives
    // it back to the pool.
    MagicEffectLease attack(cast);
    MagicEffectLease hit = attack;
    attack = {};
    EXPECT_TRUE(cast->alive());
    hit = {};
    // The cast is already back, so this release must not enter it a second time; a null release
    // does nothing either.
    MagicEffectInfo::Release(cast);
    MagicEffectInfo::Release(nullptr);
    EXPECT_EQ(MagicEffectInfo::EffectCount(), "1/1/1");
    EXPECT_EQ(MagicDamageInfo::EffectCount(), "1/1/1");
    // The pool hands out the same object again, and it must come back emptied of its hits and
    // flags.
    ASSERT_EQ(MagicEffectInfo::Request(), cast);
    EXPECT_TRUE(cast->effects.empty() && !cast->isClientEffect);
}

TEST(CombatRecords, StatusCellsGoOutLastFirst) {
    const std::string head =
        "02"
        "0700000000000000"
        "02";
    // Type 0xce is 206 with a time of 1000 (e803), and the 3 behind it goes with a duration of
    // 3000. The other cell has 500 (f401) followed by zeros and keeps 500.
    const std::string stun =
        "ce000000"
        "05000000"
        "e803000000000000"
        "03000000"
        "02000000"
        "01000000";
    const std::string team =
        "0b000000"
        "00000000"
        "f401000000000000"
        "00000000"
        "00000000"
        "00000000";
    ByteArray in = bytes(head + stun + team);
    in.setPosition(0);
    const auto info = StatusActionInfo::fromBytes(in);
    EXPECT_EQ(info.infos.at(0)->duration, 3000u);
    EXPECT_EQ(info.infos.at(1)->duration, 500u);
    ByteArray out;
    // Cells are written from the last to the first, so a decoded record doesn't encode to the
    // bytes it came from.
    EXPECT_EQ(toHex(info.toBytes(out)), head + team + stun);
}

TEST(CombatRecords, ALearnedSkillComesFromTheWireAndFromText) {
    openGameDB();
    // The last field, dc05, is the cooldown of 1500. It is not part of the text form, which holds
    // just the five values before it.
    ByteArray in = bytes("0700000000000000 0800000000000000 69000000 0300 0a000000 dc050000");
    in.setPosition(0);
    const Ref<MagicInfo> skill = MagicInfo::fromBytes(in);
    EXPECT_EQ(std::tuple(skill->cooldownsecs, skill->index), std::tuple(1500, 5));
    EXPECT_EQ(MagicInfo::encode(*skill), "7 8 105 3 10");
    EXPECT_EQ(MagicInfo::encode(*MagicInfo::decode("7 8 105 3 10")), "7 8 105 3 10");
    // Two of the five values are too few, and decoding throws instead of filling in the rest.
    EXPECT_ANY_THROW(MagicInfo::decode("7 8"));
}

TEST(CombatRecords, APassiveSkillGrantsItsRowAndALentOneNothing) {
    openGameDB();
    addRow("client_zr_base_magictypeeffect", {{"type", 4901}, {"sort", 8}});
    addRow("client_zr_base_magictype", {{"id", 4901001}, {"fightpower", 70}, {"power", 990001}});
    addRow("client_zr_base_magictype", {{"id", 4901002}, {"fightpower", 90}, {"power", 990002}});
    // The row fills slots 0 and 8 only, so the reader must go on past the empty slots between
    // them.
    addRow("client_zr_base_otherattrib",
           {{"id", 990001}, {"attrib0type", 11}, {"attrib0value", 4}, {"attrib8type", 15}, {"attrib8value", 100}});
    EXPECT_EQ(valuesOf(*MagicInfo::fromSkill(4901001)), "2=70 11=4 15=100");
    // The two attributes raise the row's own 70 by 55.
    EXPECT_EQ(MagicInfo::fromSkill(4901001)->fightPower(), 125);
    // No attribute row is added for 990002, which leaves the skill with its fight power alone.
    EXPECT_EQ(valuesOf(*MagicInfo::fromSkill(4901002)), "2=90");
    const Ref<MagicInfo> lent = MagicInfo::fromSkill(4901001);
    lent->isSimulatorMagic = true;
    EXPECT_EQ(lent->fightPower(), 0);
}

TEST(CombatRecords, TypeOneHasOneId) {
    openGameDB();
    // Type 1 ignores the level in its id. Other types give type times 1000 plus level, so 105 at
    // level 3 is 105003.
    EXPECT_EQ(SkillUtils::BuildSkillID(1, 7), 1u);
    EXPECT_EQ(SkillUtils::GetSkillType(1), 1);
    EXPECT_TRUE(SkillUtils::GetSkillRecord(1, 0));
    EXPECT_EQ(SkillUtils::BuildSkillID(105, 3), 105003u);
    EXPECT_FALSE(SkillUtils::GetSkillRecord(SkillUtils::GetSkillID(105)));
    EXPECT_TRUE(SkillUtils::IsCrimeSkill(998));
}

TEST(Damage, WorkedValues) {
    // Power counts in ten-thousandths, so 5000 halves the result, and the constant is added at the
    // end: 35 % of 110 is 38 after truncation, plus 2 makes 40.
    struct Case {
        int64_t attack;
        int32_t defence, power, constant, damage;
    };
    const Case cases[] = {
        {10000, 0, 10000, 0, 3500},     // at most 35 % of the attack
        {10000, 19000, 10000, 0, 749},  // at least 7.5 %, of which single precision loses one
        {10000, 0, 5000, 0, 1750},     {10000, 19000, 5000, 0, 374},
        {12345, 1000, 8000, 0, 3455},  {10000, 12000, 10000, 0, 1999},  // between the limits
        {110, 0, 10000, 2, 40},                                         // a new hero's first blow
        {10000, 0, 0, 25, 25},         {0, 500, 10000, 0, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MagicTypeLogic::damageOf(each.attack, each.defence, each.power, each.constant), each.damage)
            << each.attack << " against " << each.defence << " with " << each.power;
    }
}

TEST(Damage, PhasesAddUp) {
    // The phases are a sixth, a third and whatever remains, each division truncating towards zero:
    // 100 gives 16, 33 and 100 - 49 = 51. Taking the rest last keeps the sum exact for negative
    // and very large damage too.
    EXPECT_EQ(MagicHurtBasic::splitDamage(100), (std::array{16, 33, 51}));
    EXPECT_EQ(MagicHurtBasic::splitDamage(-7), (std::array{-1, -2, -4}));
    EXPECT_EQ(MagicHurtBasic::splitDamage(2'000'000'000), (std::array{333'333'333, 666'666'666, 1'000'000'001}));
}

}  // namespace
}  // namespace jade::test
