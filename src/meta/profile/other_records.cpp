/*
 * Decodes the server's records about another player from a byte stream into plain structs. Each
 * reader takes its values strictly in sequence and leaves the stream at the next one, so the order
 * of the reads is the message format. Larger records call the readers of smaller ones for the
 * blocks nested in them. Lists come with a fixed length, with a count in front, or as text that
 * takes up the rest of the record and therefore has to be read last.
 * `OtherAttributeInfo::FromClient` fills the same struct from a local attribute instead, so both
 * sources can be shown alike.
 */
#include "meta/profile/other_records.h"

#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/attributes/base_attribute.h"
#include "net/byte_array.h"

namespace jade {
namespace {

// Attribute types in the order in which their values travel; the message holds only the values.
// Moving, adding or removing a type here files the later values under wrong types and, if the
// length changes, shifts everything read afterwards.
constexpr int TITLE_SPECIAL_TYPES[] = {27, 30, 36, 40, 28, 29, 34, 35, 26, 25};
constexpr int TITLE_PERCENT_TYPES[] = {111, 113, 115, 121, 122, 123, 124};
// Has the same rule as the title tables: 34 values, read in this order by `OtherSpecial`. It
// shares types with the title table but orders its tail differently, so the two are not
// interchangeable.
constexpr int DETAIL_SPECIAL_TYPES[] = {27, 30, 36, 40, 28, 29, 34, 35, 38, 39, 31, 32, 61, 65, 62, 66, 63,
                                        67, 64, 68, 51, 56, 52, 57, 53, 58, 55, 60, 26, 25, 69, 70, 45, 46};
// The number of slots in the message, not of properties kept: empty slots travel as 0.
constexpr int COUPLE_PROPERTY_COUNT = 6;
/// The couple's moon and star travel as moon × 10 + star.
constexpr int COUPLE_MOON_UNIT = 10;
// Used for both the ordinary and the awakened skills of the god weapons.
constexpr int GOD_WEAPON_SKILL_COUNT = 5;
constexpr int HALLOWS_SOUL_COUNT = 8;
constexpr int PET_SKILL_COUNT = 4;
constexpr int PET_EQUIP_COUNT = 10;

// Reads exactly `count` values; a count of 0 gives an empty list and leaves the stream where it
// was.
std::vector<uint8_t> readBytes(ByteArray& bytes, int count) {
    std::vector<uint8_t> values;
    for (int i = 0; i < count; ++i) values.push_back(bytes.readByte());
    return values;
}

std::vector<int32_t> readInts(ByteArray& bytes, int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(bytes.readInt());
    return values;
}

// Pairs the n-th value of the stream with the n-th type of the table, whose length the template
// takes from the array. With the title table the first value goes under 27 and the second under
// 30. Zeros are stored too, so each type has an entry, and iterating the map gives ascending types
// instead of the message's order.
template <size_t N>
std::map<int, int32_t> readByTypes(ByteArray& bytes, const int (&types)[N]) {
    std::map<int, int32_t> values;
    for (const int type : types) values[type] = bytes.readInt();
    return values;
}

}  // namespace

// Initialisers in braces are evaluated from left to right, so the member order of the struct is
// also the reading order. Reordering the members together with this list would change what is read
// into each. The fight power travels as an ordinary int although its member has 64 bits.
OtherAttributeInfo OtherAttributeInfo::FromBytes(ByteArray& bytes) {
    return {.fightPower = bytes.readInt(),
            .atk = bytes.readInt(),
            .def = bytes.readInt(),
            .life = bytes.readInt(),
            .hit = bytes.readInt(),
            .dodge = bytes.readInt(),
            .crit = bytes.readInt(),
            .critenacity = bytes.readInt(),
            .ignore = bytes.readInt()};
}

// Keeps the fight power in its 64-bit member, while the other values are narrowed to 32 bits, the
// width that `FromBytes` fills them with.
OtherAttributeInfo OtherAttributeInfo::FromClient(BaseAttribute& attribute) {
    return {.fightPower = attribute.fightPower(),
            .atk = static_cast<int32_t>(attribute.atk()),
            .def = static_cast<int32_t>(attribute.def()),
            .life = static_cast<int32_t>(attribute.life()),
            .hit = static_cast<int32_t>(attribute.hit()),
            .dodge = static_cast<int32_t>(attribute.dodge()),
            .crit = static_cast<int32_t>(attribute.crit()),
            .critenacity = static_cast<int32_t>(attribute.critenacity()),
            .ignore = static_cast<int32_t>(attribute.ignore())};
}

// Takes ten ints, one for each type of the table, with no count or owner in front.
OtherTitleSpecialAttributeInfo OtherTitleSpecialAttributeInfo::FromBytes(ByteArray& bytes) {
    return {.specialAttribute = readByTypes(bytes, TITLE_SPECIAL_TYPES)};
}

// Reads one long record: a part that is always present, then three trailing blocks that may be
// absent. Even a value of no interest has to be read or skipped, because the next one is found
// only by position.
OtherBaseInfoAction OtherBaseInfoAction::FromBytes(ByteArray& bytes) {
    OtherBaseInfoAction info;
    info.playerID = bytes.readObjectId();
    info.szName = bytes.readNameString();
    info.prof = bytes.readByte();
    info.level = bytes.readByte();
    info.gangName = bytes.readNameString();
    info.bodyLevel = bytes.readByte();
    // Body and gem attributes have the same layout and follow each other directly, so swapping the
    // two lines would still read without error but exchange the values.
    info.bodyAttrib = OtherAttributeInfo::FromBytes(bytes);
    info.gemAttrib = OtherAttributeInfo::FromBytes(bytes);
    info.gemResDouleDmg = bytes.readInt();
    info.gemAllLevel = bytes.readInt();
    info.strengthSuit = bytes.readByte();
    info.additionSuit = bytes.readByte();
    info.blessSuit = bytes.readByte();
    info.randAttributeSuit = bytes.readByte();
    info.useStrengthGodStone = bytes.readByte();
    info.useAdditionGodStone = bytes.readByte();
    info.fashionCount = bytes.readByte();
    info.fashionId = bytes.readByte();
    info.fashionPower = bytes.readInt();
    info.fashionHideFlag = bytes.readByte();
    info.playerAttrib = OtherAttributeInfo::FromBytes(bytes);
    info.fableLevel = bytes.readByte();
    info.fablePower = bytes.readInt();
    info.rideStar = bytes.readByte();
    info.rideId = bytes.readByte();
    info.ridePower = bytes.readInt();
    info.wingLevel = bytes.readByte();
    info.wingId = bytes.readByte();
    info.wingPower = bytes.readInt();
    info.wingHideFlag = bytes.readByte();
    // A hidden wing is kept as no wing. This has to wait until here because the flag comes after
    // the id in the stream. The hide flags of fashion and godarms are only stored and leave their
    // ids alone.
    if (info.wingHideFlag == 1) info.wingId = 0;
    info.petTypeId = bytes.readInt();
    info.petLevel = bytes.readByte();
    info.petStar = bytes.readByte();
    info.petPower = bytes.readInt();
    info.godWeaponCount = bytes.readByte();
    info.godWeaponId = bytes.readInt();
    info.godWeaponStar = bytes.readByte();
    info.godWeaponPower = bytes.readInt();
    info.equipedLoveknotTypeID = bytes.readInt();
    info.coupleAttrib = OtherAttributeInfo::FromBytes(bytes);
    // All six slots are read even when empty, which keeps the reader aligned for the value after
    // them. Only the non-zero ones are kept, without their slot: 5, 0, 7, 0, 0, 0 becomes 5, 7.
    for (int i = 0; i < COUPLE_PROPERTY_COUNT; ++i) {
        if (const int32_t property = bytes.readInt(); property != 0) info.coupleRandomProps.push_back(property);
    }
    const int32_t couple = bytes.readInt();
    // 37 gives moon 3 and star 7, so a star takes a single digit.
    info.coupleMoon = couple / COUPLE_MOON_UNIT;
    info.coupleStar = couple % COUPLE_MOON_UNIT;
    info.mateName = bytes.readNameString();
    info.titleid = bytes.readInt();
    info.titleAttrib = OtherAttributeInfo::FromBytes(bytes);
    // Four bytes stand before each of the two keyed blocks and are not kept. Without the skip they
    // would be taken for the first type's value and push the others out of place.
    bytes.skip(4);
    info.titlePersent = readByTypes(bytes, TITLE_PERCENT_TYPES);
    bytes.skip(4);
    info.titleSpecialAttrib = OtherTitleSpecialAttributeInfo::FromBytes(bytes);
    info.titleCount = bytes.readInt();
    info.godarmsType = bytes.readByte();
    info.godarmsStar = bytes.readByte();
    info.godarmsLevel = bytes.readByte();
    info.godarmsFight = bytes.readInt();
    info.godarmsHideFlag = bytes.readByte();
    info.pkValue = bytes.readInt();
    info.achieveLevel = bytes.readInt();
    info.quvardenbangLevel = bytes.readInt();
    info.mateId = bytes.readObjectId();
    info.yuangodTotalStar = bytes.readInt();
    info.yuangodId = bytes.readInt();
    info.yuangodFight = bytes.readInt();
    // Older servers end the record early. What follows each optional block is read only while bytes remain too,
    // so that a shorter record is taken as far as it goes instead of failing at its end.
    if (bytes.bytesAvailable() < 1) return info;
    info.haloTotalStar = bytes.readByte();
    info.haloId = bytes.readByte();
    info.haloFight = bytes.readInt();
    // A record that ends here keeps the halo values just read; the later fields stay as `info` was
    // constructed. The blocks build on each other, so none can be sent without those before it.
    if (bytes.bytesAvailable() < 1) return info;
    info.godBookFight = bytes.readInt();
    info.dujieStep = bytes.readByte();
    info.dujieStar = bytes.readByte();
    info.dujieAttrib = OtherAttributeInfo::FromBytes(bytes);
    if (bytes.bytesAvailable() < 1) return info;
    info.godSwordFight = bytes.readInt();
    info.targeFightPower = bytes.readInt();
    info.country = bytes.readByte();
    return info;
}

// The owner's id comes once in front and is copied into each entry, so a piece of equipment can be
// used apart from the list. A count of 0 gives an empty list, which no longer tells whose it was.
std::vector<OtherEquips> OtherEquips::FromBytes(ByteArray& bytes) {
    const uint64_t owner = bytes.readObjectId();
    std::vector<OtherEquips> list;
    for (int count = bytes.readByte(); count > 0; --count) {
        // The item record is read whole before the five bytes that belong to this entry, as the
        // braces keep the written order.
        list.push_back({.playerId = owner,
                        .baseItem = OtherItemInfo::FromBytes(bytes),
                        .strength = bytes.readByte(),
                        .addition = bytes.readByte(),
                        .bless = bytes.readByte(),
                        .deificateType = bytes.readByte(),
                        .deificateLevel = bytes.readByte()});
    }
    return list;
}

OtherRideSoul OtherRideSoul::FromBytes(ByteArray& bytes) {
    return {.rideSoulID = bytes.readInt(), .rideSoulLevel = bytes.readInt()};
}

// Has no fight power, unlike `OtherAttributeInfo`, so the two readers can't replace each other;
// `OtherRides` reads the souls' fight power separately.
OtherRideSoulAttributeInfo OtherRideSoulAttributeInfo::FromBytes(ByteArray& bytes) {
    return {.atk = bytes.readInt(),
            .def = bytes.readInt(),
            .life = bytes.readInt(),
            .hit = bytes.readInt(),
            .dodge = bytes.readInt(),
            .crit = bytes.readInt(),
            .critEnacity = bytes.readInt(),
            .ignore = bytes.readInt()};
}

// The braces read the opening values, and the statements after them continue at that point in the
// stream. Nothing may be read between or moved across the two parts.
OtherRides OtherRides::FromBytes(ByteArray& bytes) {
    OtherRides rides{.allStar = bytes.readByte(),
                     .unrealType = bytes.readByte(),
                     .gods = bytes.readUShort(),
                     .evil = bytes.readUShort()};
    rides.skillLevels = readBytes(bytes, SKILL_COUNT);
    rides.attribute = OtherAttributeInfo::FromBytes(bytes);
    rides.unrealNum = bytes.readByte();
    // Souls, like the skins below, have no count in the message: their number is fixed by the
    // struct's constants, so changing a constant changes the format expected.
    for (int i = 0; i < SOUL_COUNT; ++i) rides.rideSouls.push_back(OtherRideSoul::FromBytes(bytes));
    rides.rideSoulFightPower = bytes.readInt();
    rides.rideSoulSuitId = bytes.readInt();
    rides.rideSoulAttribute = OtherRideSoulAttributeInfo::FromBytes(bytes);
    for (int i = 0; i < SKIN_COUNT; ++i) rides.rides.push_back(bytes.readUShort());
    // A complete equipment record with its own owner id and count, not a bare list of items.
    rides.equips = OtherEquips::FromBytes(bytes);
    return rides;
}

// Shares `SKILL_COUNT` with the rides, so a change of that constant also alters how wings and
// hallows are read.
OtherWing OtherWing::FromBytes(ByteArray& bytes) {
    OtherWing wing{.playerId = bytes.readObjectId(),
                   .level = bytes.readByte(),
                   .unrealType = bytes.readByte(),
                   .gods = bytes.readUShort(),
                   .evil = bytes.readUShort(),
                   .unrealNum = bytes.readByte()};
    wing.skillLevels = readBytes(bytes, OtherRides::SKILL_COUNT);
    wing.attribute = OtherAttributeInfo::FromBytes(bytes);
    // Takes the remaining bytes, so no field can follow it. The parts stay text: "3|5" becomes "3"
    // and "5".
    wing.wings = split(bytes.readRestString(), '|');
    return wing;
}

OtherFashionDress OtherFashionDress::FromBytes(ByteArray& bytes) {
    OtherFashionDress fashion{.dressId = bytes.readByte(), .dressCount = bytes.readByte()};
    fashion.attribute = OtherAttributeInfo::FromBytes(bytes);
    // These two bytes stand between the attributes and the closing text and must be taken first,
    // or they would end up in the list of dresses.
    fashion.rankShowId = bytes.readByte();
    fashion.dressFlag = bytes.readByte();
    fashion.dresses = split(bytes.readRestString(), '|');
    return fashion;
}

// Carries no owner id because it is read only as a block inside `OtherGodWeapons`, which has one.
OtherGodWeaponsWake OtherGodWeaponsWake::FromBytes(ByteArray& bytes) {
    OtherGodWeaponsWake wake{.pellet = bytes.readInt(), .level = bytes.readInt()};
    wake.attribute = OtherAttributeInfo::FromBytes(bytes);
    wake.skills = readInts(bytes, GOD_WEAPON_SKILL_COUNT);
    return wake;
}

OtherGodWeapons OtherGodWeapons::FromBytes(ByteArray& bytes) {
    OtherGodWeapons weapons{.playerId = bytes.readObjectId()};
    weapons.attribute = OtherAttributeInfo::FromBytes(bytes);
    weapons.skills = readInts(bytes, GOD_WEAPON_SKILL_COUNT);
    // The awakening sits in the middle of the record and has to consume exactly its own bytes,
    // since the weapon count comes right after it.
    weapons.awakeInfo = OtherGodWeaponsWake::FromBytes(bytes);
    weapons.activeCount = bytes.readByte();
    // The length comes from the byte before: a count of 2 reads two ints, and 0 leaves the list
    // empty.
    weapons.weapons = readInts(bytes, weapons.activeCount);
    return weapons;
}

// All its lists have fixed lengths and no text closes the record, so every read here advances by a
// known number of values.
OtherHallows OtherHallows::FromBytes(ByteArray& bytes) {
    OtherHallows hallows{.playerId = bytes.readObjectId(),
                         .level = bytes.readByte(),
                         .gods = bytes.readUShort(),
                         .evil = bytes.readUShort()};
    hallows.skillLevels = readBytes(bytes, OtherRides::SKILL_COUNT);
    hallows.souls = readInts(bytes, HALLOWS_SOUL_COUNT);
    hallows.attribute = OtherAttributeInfo::FromBytes(bytes);
    return hallows;
}

// Soul attributes come before the pet's own; both have the same layout, so only the order tells
// them apart. The closing text lists the pets: "12|3-15|0" gives `petList` 12, 15 and
// `petPillList` 12 to 3, 15 to 0. As the hyphen separates items, a negative number can't be
// written in it.
OtherPet OtherPet::FromBytes(ByteArray& bytes) {
    OtherPet pet{.playerId = bytes.readObjectId(),
                 .type = bytes.readInt(),
                 .petLevel = bytes.readByte(),
                 .petStar = bytes.readByte(),
                 .petAwakeLevel = bytes.readByte(),
                 .petAwakeStar = bytes.readByte(),
                 .petPower = bytes.readInt()};
    pet.petSkillLevel = readInts(bytes, PET_SKILL_COUNT);
    pet.petEquips = readInts(bytes, PET_EQUIP_COUNT);
    pet.petSoulattribute = OtherAttributeInfo::FromBytes(bytes);
    pet.attribute = OtherAttributeInfo::FromBytes(bytes);
    // "type|pills" items joined by hyphens; anything else is skipped.
    for (const std::string& item : split(bytes.readRestString(), '-')) {
        const std::vector<std::string> parts = split(item, '|');
        // An item without exactly two parts is passed over silently; one with two parts that are
        // not both numbers is logged as well. Either way the pets after it are still read.
        if (parts.size() != 2) continue;
        const auto type = tryParseNumber(parts[0]), pills = tryParseNumber(parts[1]);
        if (!type || !pills) {
            logWarning("a pet of another player that is no \"type|pills\": {}", item);
            continue;
        }
        // A type that appears twice is listed twice here, while the map keeps only its last pill
        // count.
        pet.petList.push_back(*type);
        pet.petPillList[*type] = *pills;
    }
    return pet;
}

// Starts with three names in a row, the player's, the mate's and the gang's, which only their
// order tells apart. The keyed block after them has no length of its own in the stream; the five
// ints at the end are found only if the table matches the message.
OtherSpecial OtherSpecial::FromBytes(ByteArray& bytes) {
    OtherSpecial special{.playerID = bytes.readObjectId(),
                         .szName = bytes.readNameString(),
                         .mateName = bytes.readNameString(),
                         .gangName = bytes.readNameString(),
                         .pkValue = bytes.readInt()};
    special.special = readByTypes(bytes, DETAIL_SPECIAL_TYPES);
    special.bnVip = bytes.readInt();
    special.vip = bytes.readInt();
    special.matePlatVipInfo = bytes.readInt();
    special.mateVip = bytes.readInt();
    special.camp = bytes.readInt();
    return special;
}

// Works like the equipment list: one owner id, a count, then a position and a gem type for each
// stone, with the owner copied into each entry.
std::vector<OtherGemStone> OtherGemStone::fromBytes(ByteArray& bytes) {
    const uint64_t owner = bytes.readObjectId();
    std::vector<OtherGemStone> list;
    for (int count = bytes.readByte(); count > 0; --count) {
        list.push_back({.playerId = owner, .position = bytes.readByte(), .gemType = bytes.readUShort()});
    }
    return list;
}

// All fields are read whatever `isExist` says, so a caller has to look at it before using the
// others. The name takes the rest of the record and therefore comes last.
OtherGang OtherGang::fromBytes(ByteArray& bytes) {
    return {.isExist = bytes.readInt(),
            .gangId = bytes.readObjectId(),
            .lev = bytes.readInt(),
            .gangName = bytes.readRestString()};
}

}  // namespace jade
