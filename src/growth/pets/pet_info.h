#pragma once

#include <string>

#include "items/attributes/base_attribute.h"

namespace jade {

class ByteArray;
class MagicInfo;

/// One pet record of command 1063, 125 bytes. Only records of the hero's pets (`PETINFO_ADD`) are acted on.
class PetInfoAction final : public Object {
public:
    static constexpr int PETINFO_NONE = 0;
    static constexpr int PETINFO_ADD = 1;
    static constexpr int PETINFO_UPDATE = 2;
    static constexpr int PETINFO_OTHERPLAYER = 2;

    static Ref<PetInfoAction> FromBytes(ByteArray& data);

    int32_t action = 0;
    uint64_t id = 0;
    int32_t type = 0;
    std::string name;
    uint64_t playerID = 0;
    int32_t position = 0;
    int32_t star = 0;
    int32_t order = 0;
    int32_t equip = 0;
    int32_t skill1 = 0;
    int32_t skill2 = 0;
    int32_t skill3 = 0;
    int32_t skill4 = 0;
    int32_t awakeLevel = 0;
    int32_t awakeStar = 0;
    int32_t awakeBless = 0;
    int32_t starFragment = 0;
    int32_t pelletNum = 0;
};

/// One pet of the hero, and its attribute node: its star, the fragments toward the next, its skills, its awakening
/// and the pills it has eaten.
class PetInfo final : public BaseAttribute {
public:
    PetInfo() : BaseAttribute(true) {}

    static Ref<PetInfo> FromPetInfoAction(const PetInfoAction& action);

    uint64_t id = 0;
    int32_t type = 0;
    std::string name;
    uint64_t playerID = 0;
    int32_t position = 0;  ///< PetConst::POSITION_PACK, POSITION_FIGHT or POSITION_LAST_FIGHT.
    int32_t star = 0;
    int32_t order = 0;
    int32_t equip = 0;
    std::string playerName;
    int32_t starFragment = 0;
    int32_t pelletNum = 0;
    /// Slot n answers the pet type's column "skill" + n; an empty slot is null.
    Ref<MagicInfo> magic1, magic2, magic3, magic4;
    int32_t awakeLevel = 0;
    int32_t awakeStar = 0;  ///< Within the level, up to PetConst::AWAKE_MAX_STAR.
    int32_t awakeBless = 0;

    /// Takes over what a newer record of the same pet says, skills included: a slot that was empty takes the new skill.
    void Update(const PetInfo& other);
    /// A new star: the skill id, when there is one, goes into the first empty slot.
    void UpdateStarAndMagic(int32_t star, int64_t skillID, int32_t starFragment);
    /// Slots 1 to 4; null for any other index.
    Ref<MagicInfo> GetMagicInfo(int index) const;
    bool isMaxStar() const;
    /// Whether the bag holds what the next awakening step or breach costs.
    bool needAwakeMark() const;

private:
    void calcAttribute() override;
    void addMagicAttribute(const Ref<MagicInfo>& magic);
    Ref<MagicInfo>* slot(int index);
};

/// An item that activates a pet type, and how many of it the bag held when the table was filled.
struct PetActiveItemInfo {
    int32_t petID = 0;
    int32_t itemID = 0;
    int32_t oldItemNum = 0;
};

}  // namespace jade
