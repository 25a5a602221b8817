#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_main.h"
#include "items/attributes/base_attribute.h"

namespace jade {

class ByteArray;
class PetInfo;
class PlayerBaseAttribute;
class PlayerPercentAttribute;

/// The hero's own record (GameMain::playerInfo): who the hero is, the numbers that the server keeps, and the root of
/// the attribute tree. One object serves the whole process; each later login updates it in place.
class PlayerInfo final : public BaseAttribute, public HeroIdentity {
public:
    /// The numbers that the server keeps. They are not the attribute types of the tree.
    enum IDEAL_ITEM_TYPE : int32_t {
        ATTRIB_NONE = -1,
        ATTRIB_LIFE = 1,
        ATTRIB_MAXLIFE = 2,
        ATTRIB_EXP = 5,
        ATTRIB_LEV = 6,
        ATTRIB_MONEY = 7,
        ATTRIB_MONEY2 = 8,
        ATTRIB_EMONEY = 9,
        ATTRIB_EMONEY2 = 10,
        ATTRIB_MONEYSAVED = 11,
        ATTRIB_PRESTIGE = 12,
        ATTRIB_USERLIFEBANK = 13,
        ATTRIB_ADULT = 15,
        ATTRIB_ONLINETIME = 16,
        ATTRIB_REIKI = 17,
        ATTRIB_SOUL_SPIRIT = 18,
        ATTRIB_TUISHEN_SCORE = 19,
        ATTRIB_GLORY = 20,
        ATTRIB_PK_VALUE = 21,
        ATTRIB_PETLIFEBANK = 26,
        ATTRIB_ANGER = 27,
        ATTRIB_CREATETIME = 28,
        ATTRIB_PACKAGECOUNT = 29,
        ATTRIB_STORAGECOUNT = 30,
        ATTRIB_TREASURESCORE = 31,
        ATTRIB_ESSENCE = 32,
        ATTRIB_PRACTICEEXP = 33,
        ATTRIB_LOVE_VALUE = 34,
        ATTRIB_SPAR = 35,
        ATTRIB_ZENSOUL = 36,
        ATTRIB_HUNLI = 37,
        ATTRIB_LINGLI = 38,
        ATTRIB_REINCARNATION = 39,
        ATTRIB_VIT = 40,
        ATTRIB_MEDAL = 41,
        ATTRIB_TIMEPIONT = 42,
    };

    static constexpr uint32_t PK_MODE_PEACE = 1;
    static constexpr uint32_t PK_MODE_CATCH = 2;
    static constexpr uint32_t PK_MODE_GANG = 3;
    static constexpr uint32_t PKMODE_COUNTRY = 4;
    static constexpr uint32_t PK_MODE_TEAM = 5;
    static constexpr uint32_t PK_MODE_PKALL = 6;
    static constexpr uint32_t PK_MODE_SERVER = 7;

    static constexpr uint32_t ANGER_FULL_VALUE = 1000;

    PlayerInfo();

    /// Reads the user information (command 1006).
    static Ref<PlayerInfo> fromBytes(ByteArray& bytes);
    /// Takes over all that the user information carries. Numbers that `playerInfo` lacks stay.
    void update(const PlayerInfo& playerInfo);
    using BaseAttribute::update;
    /// Applies the pairs of IDEAL_ITEM_TYPE and new value of an attribute change (command 1009).
    void UpdateFromArray(const std::vector<std::pair<int32_t, int64_t>>& changes);

    // From the user information, like `id` and `name`
    std::string mate;
    std::string master;
    uint32_t profession = 0;
    uint32_t sex = 0;
    uint32_t country = 0;  ///< The camp.
    uint32_t adult = 0;
    uint32_t onLinetime = 0;
    int32_t brennicDY = 0;  ///< The publishing platform's privilege.

    // Kept by other features
    uint32_t pkMode = 0;
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    uint32_t gangCon = 0;  ///< The guild contribution.

    /// The state before the latest batch of changes, by which gains are told. Null on that copy itself.
    Ref<PlayerInfo> oldPlayerInfo;
    /// On the copy: the fight power that the main screen last showed.
    int64_t lastFightPower = 0;

    const Ref<PlayerPercentAttribute> playerPercentAttribute;
    const Ref<PlayerBaseAttribute> playerBaseAttribute;

    /// The hero's pets, in the order they first arrived; a new login's record leaves them.
    std::vector<Ref<PetInfo>> pets;
    std::map<uint64_t, Ref<PetInfo>> petsByID;
    /// A pet of a known id updates the kept record, which it answers; any other is appended.
    Ref<PetInfo> AddPetInfo(const Ref<PetInfo>& pet);
    Ref<PetInfo> GetPetInfoById(uint64_t id) const;
    /// The last of that type.
    Ref<PetInfo> GetPetInfoByType(int32_t type) const;
    /// The last pet at the fight position, or null.
    Ref<PetInfo> FightingPetInfo() const;
    void ClearPets();

    /// 0 for a number that the server has not sent.
    uint64_t GetIdealItemCountBy(int32_t type) const;
    void SetIdealItemCount(int32_t type, uint64_t count) { idealItems_[type] = count; }

    uint16_t level() const { return static_cast<uint16_t>(number(ATTRIB_LEV)); }
    /// The hero's level; 0 before the first login has brought the hero's record.
    static int heroLevel() { return GameMain::playerInfo ? GameMain::playerInfo->level() : 0; }
    uint64_t exp() const { return GetIdealItemCountBy(ATTRIB_EXP); }
    /// The life that is left; `life()` is the most that the hero can have.
    int32_t serverlife() const { return static_cast<int32_t>(number(ATTRIB_LIFE)); }
    int32_t userLifeBank() const { return static_cast<int32_t>(number(ATTRIB_USERLIFEBANK)); }
    uint32_t money() const { return number(ATTRIB_MONEY); }
    uint32_t money2() const { return number(ATTRIB_MONEY2); }
    uint32_t emoney() const { return number(ATTRIB_EMONEY); }
    uint32_t emoney2() const { return number(ATTRIB_EMONEY2); }
    uint32_t moneySaved() const { return number(ATTRIB_MONEYSAVED); }
    uint32_t reiki() const { return number(ATTRIB_REIKI); }
    uint32_t rideSoulSpirit() const { return number(ATTRIB_SOUL_SPIRIT); }
    uint32_t glory() const { return number(ATTRIB_GLORY); }
    uint32_t pkValue() const { return number(ATTRIB_PK_VALUE); }
    uint32_t anger() const { return number(ATTRIB_ANGER); }
    uint32_t essence() const { return number(ATTRIB_ESSENCE); }
    uint32_t loveValue() const { return number(ATTRIB_LOVE_VALUE); }
    uint32_t vit() const { return number(ATTRIB_VIT); }
    uint32_t medal() const { return number(ATTRIB_MEDAL); }

    /// The open slots of bag and storage, the free ones included.
    int packageCount() const;
    int storageCount() const;
    /// How many slots have been bought beyond the free ones.
    void setPackageCount(int bought) { boughtPackageSlots_ = bought; }
    void setStorageCount(int bought) { boughtStorageSlots_ = bought; }

    uint32_t vipLevel() const;
    /// The experience gained since level 1.
    uint64_t totalExp() const;
    /// Counts both kinds of copper.
    bool HasEnoughMoney(int64_t need) const { return int64_t{money()} + money2() >= need; }
    /// Whether this is a staff account.
    bool IsPMorGM() const;

private:
    void calcAttribute() override;
    uint32_t number(int32_t type) const { return static_cast<uint32_t>(GetIdealItemCountBy(type)); }

    std::map<int32_t, uint64_t> idealItems_;
    int32_t boughtPackageSlots_ = 0;
    int32_t boughtStorageSlots_ = 0;
};

using IDEAL_ITEM_TYPE = PlayerInfo::IDEAL_ITEM_TYPE;

}  // namespace jade
