#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "items/model/item_records.h"

namespace jade {

class BaseAttribute;
class ByteArray;

/// One part's attributes and fight power, as the answers about another player carry them (36 bytes). The views of
/// the hero's own parts fill one too, for the overview tips.
struct OtherAttributeInfo {
    int64_t fightPower = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t life = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t critenacity = 0;
    int32_t ignore = 0;

    static OtherAttributeInfo FromBytes(ByteArray& bytes);
    static OtherAttributeInfo FromClient(BaseAttribute& attribute);
};

/// The titles' special attributes, by attribute type (40 bytes).
struct OtherTitleSpecialAttributeInfo {
    std::map<int, int32_t> specialAttribute;

    static OtherTitleSpecialAttributeInfo FromBytes(ByteArray& bytes);
};

/// Who another player is and what each of their parts is worth (kind 1; 655 bytes when whole).
struct OtherBaseInfoAction {
    uint64_t playerID = 0;
    std::string szName;
    uint8_t prof = 0;
    uint8_t level = 0;
    std::string gangName;
    uint8_t bodyLevel = 0;
    OtherAttributeInfo bodyAttrib;
    OtherAttributeInfo gemAttrib;
    int32_t gemResDouleDmg = 0;
    int32_t gemAllLevel = 0;
    uint8_t strengthSuit = 0;
    uint8_t additionSuit = 0;
    uint8_t blessSuit = 0;
    uint8_t randAttributeSuit = 0;
    uint8_t useStrengthGodStone = 0;
    uint8_t useAdditionGodStone = 0;
    uint8_t fashionCount = 0;
    uint8_t fashionId = 0;
    int32_t fashionPower = 0;
    uint8_t fashionHideFlag = 0;
    OtherAttributeInfo playerAttrib;
    uint8_t fableLevel = 0;
    int32_t fablePower = 0;
    uint8_t rideStar = 0;
    uint8_t rideId = 0;
    int32_t ridePower = 0;
    uint8_t wingLevel = 0;
    uint8_t wingId = 0;  ///< 0 also while the wing is hidden.
    int32_t wingPower = 0;
    uint8_t wingHideFlag = 0;
    int32_t petTypeId = 0;
    uint8_t petLevel = 0;
    uint8_t petStar = 0;
    int32_t petPower = 0;
    uint8_t godWeaponCount = 0;
    int32_t godWeaponId = 0;
    uint8_t godWeaponStar = 0;
    int32_t godWeaponPower = 0;
    int32_t equipedLoveknotTypeID = 0;
    OtherAttributeInfo coupleAttrib;
    std::vector<int32_t> coupleRandomProps;  ///< Without the zeros.
    int32_t coupleMoon = 0;
    int32_t coupleStar = 0;
    std::string mateName;
    int32_t titleid = 0;
    OtherAttributeInfo titleAttrib;
    /// By base attribute type + 100: 111, 113, 115, 121 to 124.
    std::map<int, int32_t> titlePersent;
    OtherTitleSpecialAttributeInfo titleSpecialAttrib;
    int32_t titleCount = 0;
    uint8_t godarmsType = 0;
    uint8_t godarmsStar = 0;
    uint8_t godarmsLevel = 0;
    int32_t godarmsFight = 0;
    uint8_t godarmsHideFlag = 0;
    int32_t pkValue = 0;
    int32_t achieveLevel = 0;
    int32_t quvardenbangLevel = 0;
    uint64_t mateId = 0;
    int32_t yuangodTotalStar = 0;
    int32_t yuangodId = 0;
    int32_t yuangodFight = 0;
    uint8_t haloTotalStar = 0;
    uint8_t haloId = 0;
    int32_t haloFight = 0;
    int32_t godBookFight = 0;
    uint8_t dujieStep = 0;
    uint8_t dujieStar = 0;
    OtherAttributeInfo dujieAttrib;
    int32_t godSwordFight = 0;
    int32_t targeFightPower = 0;
    uint8_t country = 0;  ///< 1 and 2 are the two camps.

    static OtherBaseInfoAction FromBytes(ByteArray& bytes);
};

/// One worn piece of another player, with the levels of its slot (45 bytes).
struct OtherEquips {
    uint64_t playerId = 0;  ///< The owner, the same for every entry of a list.
    OtherItemInfo baseItem;
    uint8_t strength = 0;
    uint8_t addition = 0;
    uint8_t bless = 0;
    uint8_t deificateType = 0;
    uint8_t deificateLevel = 0;

    /// The owner, a count, then the entries (kind 2, and the end of a mount's record).
    static std::vector<OtherEquips> FromBytes(ByteArray& bytes);
};

struct OtherRideSoul {
    int32_t rideSoulID = 0;
    int32_t rideSoulLevel = 0;

    static OtherRideSoul FromBytes(ByteArray& bytes);
};

/// The mount souls' attributes, without a fight power (32 bytes).
struct OtherRideSoulAttributeInfo {
    int32_t atk = 0;
    int32_t def = 0;
    int32_t life = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t critEnacity = 0;
    int32_t ignore = 0;

    static OtherRideSoulAttributeInfo FromBytes(ByteArray& bytes);
};

/// Another player's mount (kind 4).
struct OtherRides {
    static constexpr int SKILL_COUNT = 6;
    static constexpr int SOUL_COUNT = 15;
    static constexpr int SKIN_COUNT = 50;

    uint8_t allStar = 0;
    uint8_t unrealType = 0;
    uint16_t gods = 0;
    uint16_t evil = 0;
    std::vector<uint8_t> skillLevels;
    OtherAttributeInfo attribute;
    uint8_t unrealNum = 0;
    std::vector<OtherRideSoul> rideSouls;
    int32_t rideSoulFightPower = 0;
    int32_t rideSoulSuitId = 0;
    OtherRideSoulAttributeInfo rideSoulAttribute;
    std::vector<uint16_t> rides;  ///< The skins owned; zeros pad the fifty.
    std::vector<OtherEquips> equips;

    static OtherRides FromBytes(ByteArray& bytes);
};

/// Another player's wing (kind 5).
struct OtherWing {
    uint64_t playerId = 0;
    uint8_t level = 0;
    uint8_t unrealType = 0;
    uint16_t gods = 0;
    uint16_t evil = 0;
    uint8_t unrealNum = 0;
    std::vector<uint8_t> skillLevels;
    OtherAttributeInfo attribute;
    std::vector<std::string> wings;  ///< The skins owned, as the text carried them.

    static OtherWing FromBytes(ByteArray& bytes);
};

/// Another player's fashion dresses (kind 6).
struct OtherFashionDress {
    uint8_t dressId = 0;
    uint8_t dressCount = 0;
    OtherAttributeInfo attribute;
    uint8_t rankShowId = 0;  ///< Shown when no dress is worn.
    uint8_t dressFlag = 0;
    std::vector<std::string> dresses;

    static OtherFashionDress FromBytes(ByteArray& bytes);
};

struct OtherGodWeaponsWake {
    int32_t pellet = 0;
    int32_t level = 0;
    OtherAttributeInfo attribute;
    std::vector<int32_t> skills;

    static OtherGodWeaponsWake FromBytes(ByteArray& bytes);
};

/// Another player's god weapons (kind 7).
struct OtherGodWeapons {
    uint64_t playerId = 0;
    OtherAttributeInfo attribute;
    std::vector<int32_t> skills;
    OtherGodWeaponsWake awakeInfo;
    uint8_t activeCount = 0;
    /// Star ids, or above 1000000 the long keys: weapon × 10000 + star × 100 + pills.
    std::vector<int32_t> weapons;

    static OtherGodWeapons FromBytes(ByteArray& bytes);
};

/// Another player's hallows (kind 8; 87 bytes).
struct OtherHallows {
    uint64_t playerId = 0;
    uint8_t level = 0;
    uint16_t gods = 0;
    uint16_t evil = 0;
    std::vector<uint8_t> skillLevels;
    std::vector<int32_t> souls;
    OtherAttributeInfo attribute;

    static OtherHallows FromBytes(ByteArray& bytes);
};

/// Another player's fighting pet, and the pets owned (kind 10).
struct OtherPet {
    uint64_t playerId = 0;
    int32_t type = 0;
    uint8_t petLevel = 0;
    uint8_t petStar = 0;
    uint8_t petAwakeLevel = 0;
    uint8_t petAwakeStar = 0;
    int32_t petPower = 0;
    std::vector<int32_t> petSkillLevel;
    std::vector<int32_t> petEquips;
    OtherAttributeInfo petSoulattribute;
    OtherAttributeInfo attribute;
    std::vector<int32_t> petList;            ///< Pet types, in the text's order.
    std::map<int32_t, int32_t> petPillList;  ///< Pills by pet type.

    static OtherPet FromBytes(ByteArray& bytes);
};

/// Another player's special attributes (kind 11; 360 bytes).
struct OtherSpecial {
    uint64_t playerID = 0;
    std::string szName;
    std::string mateName;
    std::string gangName;
    int32_t pkValue = 0;
    std::map<int, int32_t> special;
    int32_t bnVip = 0;
    int32_t vip = 0;
    int32_t matePlatVipInfo = 0;
    int32_t mateVip = 0;
    int32_t camp = 0;

    static OtherSpecial FromBytes(ByteArray& bytes);
};

/// A gem in another player's equipment.
struct OtherGemStone {
    uint64_t playerId = 0;
    uint8_t position = 0;  ///< The slot that holds it.
    uint16_t gemType = 0;

    /// The owner, a count, then the entries (kind 12).
    static std::vector<OtherGemStone> fromBytes(ByteArray& bytes);
};

/// Another player's guild (kind 13, which the scripts read).
struct OtherGang {
    int32_t isExist = 0;
    uint64_t gangId = 0;
    int32_t lev = 0;
    std::string gangName;

    static OtherGang fromBytes(ByteArray& bytes);
};

}  // namespace jade
