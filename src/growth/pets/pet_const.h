#pragma once

#include <cstdint>

namespace jade::PetConst {

/// Percent of each base attribute that one pill adds.
inline constexpr int PELLET_ADD_ATTRIBUTE_PERCENT = 5;
inline constexpr int64_t PILL_ITEM_ID = 95000712;
/// Values of the pet type column "array": the two lists of the pet tab.
inline constexpr int PET_ARRAY_NORMAL = 1;
inline constexpr int PET_ARRAY_SPECIAL = 2;
/// Where a pet is.
inline constexpr int POSITION_LAST_FIGHT = 82;
inline constexpr int POSITION_FIGHT = 81;
inline constexpr int POSITION_PACK = 80;
/// Stars of one awakening level.
inline constexpr int AWAKE_MAX_STAR = 14;
/// Bless points at which the next breach cannot fail.
inline constexpr int BREACH_MAX_BLESS = 100;
inline constexpr int SPECIAL_PET_BEGIN_TYPEID = 111;
inline constexpr int MAX_PET_SKILL = 4;
/// The items that the item-source guide shows when copper or essence is short for a talent.
inline constexpr int64_t PET_TALENT_ITEM_GUIDE_MONEY = 1;
inline constexpr int64_t PET_TALENT_ITEM_GUIDE_ESSENCE = 10;
/// The first and last skill types of pets.
inline constexpr int32_t FIRST_SKILL_TYPE = 3000;
inline constexpr int32_t LAST_SKILL_TYPE = 3999;
/// Carried with the awakening's purchases: what one missing item is counted at.
inline constexpr int UNIT_PRICE_UP_LEVEL_ITEM = 10;
/// The shader in which the awake panel shows the model.
inline constexpr auto SHADER_PET_AWAKE = "Tavel/Rim/RimNormalUI";
/// The pet's achievement type, to which its fight power is reported.
inline constexpr int PET_ACHIEVE_TYPE = 10602;

}  // namespace jade::PetConst
