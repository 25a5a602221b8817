#pragma once

#include <array>

#include "core/value.h"

/// Skill ids and the rows of the skill tables. An id is type * 1000 + level, but type 1, the monsters' plain attack,
/// has the id 1 at every level. A lookup gives null when there is no such row.
namespace jade::SkillUtils {

inline constexpr int32_t MAGIC_TARGET_USER = 1;
inline constexpr int32_t MAGIC_TARGET_PET = 2;
inline constexpr int32_t MAGIC_TARGET_MONSTER = 4;
inline constexpr int32_t SKILL_RANGE_TYPE1 = 1;
inline constexpr int32_t SKILL_RANGE_TYPE2 = 2;

/// The length of a frame, in the columns that count frames.
inline constexpr int32_t FRAME_MS = 33;
/// The phases of a normal attack.
inline constexpr int32_t SKILL_PHASE_COUNT = 3;

/// By profession - 1: the first phase of the normal attack, and the blink.
inline constexpr std::array PROF_NORMAL_MAIGC{101, 201, 301, 401};
inline constexpr std::array PROF_FLASH_MAIGC{108, 208, 308, 408};
/// Every phase of a normal attack.
inline constexpr std::array PROF_NORMAL_MAIGCS{101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 403};
/// The skills whose damage shows as three numbers.
inline constexpr std::array PROF_PHASEHURT_MAIGC{105, 205, 305, 405, 406};
/// By profession: the attack that dashes.
inline constexpr std::array PROF_ASSAULT_MAIGC{0, 101, 0, 301};
/// For scripts.
inline constexpr std::array PROF_EXCLUDE_HOOKDLG{102, 103, 108, 202, 203, 208, 302, 303, 308, 402, 403, 408};

bool isAmong(int32_t type, std::span<const int32_t> types);

uint64_t BuildSkillID(int32_t type, int32_t level);
int32_t GetSkillType(uint64_t id);
int32_t GetSkillLevel(uint64_t id);
/// The id of the level that the hero has learned; 0 for none.
uint64_t GetSkillID(int32_t type);

/// The row of one level: cost, cooldown, reach and power.
Ref<Row> GetSkillRecord(uint64_t id);
Ref<Row> GetSkillRecord(int32_t type, int32_t level);
/// The row that all levels share: name, icon, flags and looks.
Ref<Row> GetSkillEffectData(int32_t type);
Ref<Row> GetShakeEffectData(int32_t id);
/// Reads the first levels of the profession skills ahead of their use.
void InitSkillData();

/// Whether the skill goes where the hero faces rather than at a target. Also true without a row.
bool IsCrimeSkill(int32_t type);
bool IsCrimeSkill(const Ref<Row>& skill);
/// Whether the skill cannot be used without a target.
bool GetIsWithTarget(const Ref<Row>& skill);
/// Whether the type's "magicflag" has this MagicFlag.
bool hasFlag(int32_t type, int32_t flag);
/// Whether the settings let this caster's effects be drawn.
bool IsNeedPlayEffect(uint64_t ownerID);
/// Whether the hero has the skill, and the level and the copper for its next level.
bool CheckCanLevUp(int32_t type);

}  // namespace jade::SkillUtils
