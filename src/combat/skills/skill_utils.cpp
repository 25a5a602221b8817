/*
 * Converts between skill ids and their type and level, finds table rows, and answers questions
 * about a skill from them. Lookups try the tables of profession skills first and fall back on a
 * cache that asks for one key at a time. What the hero has learned comes from SkillLogic, and
 * counts as nothing while that has no instance.
 */
#include "combat/skills/skill_utils.h"

#include <algorithm>

#include "assets/data/table_cache.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "hud/settings/system_set_logic.h"
#include "world/hero/player_info.h"

namespace jade::SkillUtils {
namespace {

constexpr uint64_t LEVELS = 1000;
constexpr int32_t PLAIN_ATTACK = 1;

constexpr const char* SQL_MAGIC_TYPE = "select * from client_zr_base_magictype where id = ?";
// Where the database divides whole numbers, 104 / 100 is 1, so this takes the types 100 to 499.
constexpr const char* SQL_MAGIC_TYPE_LEVEL1 =
    "select * from client_zr_base_magictype where (level = 1 or level = 2) and type / 100 in (1,2,3,4)";
constexpr const char* SQL_MAGIC_EFFECT_TYPE = "select * from client_zr_base_magictypeeffect where type = ?";
constexpr const char* SQL_MAGIC_EFFECT = "select * from client_zr_base_magictypeeffect where type / 100 in (1,2,3,4)";
constexpr const char* SQL_SHAKE_EFFECT = "select * from client_shakeeffect where id = ?";

KeyedTable firstLevels{SQL_MAGIC_TYPE_LEVEL1};
KeyedTable professionEffects{SQL_MAGIC_EFFECT, "type"};
TableCache dbDatas{SQL_MAGIC_TYPE};
TableCache magictypeDatas{SQL_MAGIC_EFFECT_TYPE, TableCache::Misses::AskAgain};
TableCache shakeEffectDatas{SQL_SHAKE_EFFECT, TableCache::Misses::AskAgain};

Ref<MagicInfo> learned(int32_t type) {
    return SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
}

}  // namespace

bool isAmong(int32_t type, std::span<const int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Type 104 at level 3 gives 104003. Levels must stay below 1000: level 1000 would give 105000,
// which reads back as type 105, level 0.
uint64_t BuildSkillID(int32_t type, int32_t level) {
    return type == PLAIN_ATTACK ? PLAIN_ATTACK : static_cast<uint64_t>(type) * LEVELS + static_cast<uint64_t>(level);
}

// The id 1 needs its own case, since 1 / 1000 would give type 0.
int32_t GetSkillType(uint64_t id) {
    return id == PLAIN_ATTACK ? PLAIN_ATTACK : static_cast<int32_t>(id / LEVELS);
}

// The plain attack's id 1 gives level 1, whatever level it was built from.
int32_t GetSkillLevel(uint64_t id) {
    return static_cast<int32_t>(id % LEVELS);
}

uint64_t GetSkillID(int32_t type) {
    const Ref<MagicInfo> skill = learned(type);
    return skill ? BuildSkillID(type, skill->level) : 0;
}

// Levels 1 and 2 of the profession skills come from the first table; higher levels and other types
// go to the cache.
Ref<Row> GetSkillRecord(uint64_t id) {
    if (Ref<Row> row = firstLevels.row(id)) return row;
    return dbDatas.row(id);
}

Ref<Row> GetSkillRecord(int32_t type, int32_t level) {
    return GetSkillRecord(BuildSkillID(type, level));
}

Ref<Row> GetSkillEffectData(int32_t type) {
    if (Ref<Row> row = professionEffects.row(type)) return row;
    return magictypeDatas.row(type);
}

Ref<Row> GetShakeEffectData(int32_t id) {
    return shakeEffectDatas.row(id);
}

void InitSkillData() {
    firstLevels.all();
    professionEffects.all();
}

// Judged by the level 1 row, so the hero need not have learned the skill.
bool IsCrimeSkill(int32_t type) {
    return IsCrimeSkill(GetSkillRecord(type, 1));
}

bool IsCrimeSkill(const Ref<Row>& skill) {
    return MyJson::GetInt(skill, "crime") == 0;
}

// Takes two steps: the level's row names the type, and that type's shared row holds "needtarget".
bool GetIsWithTarget(const Ref<Row>& skill) {
    return MyJson::GetInt(GetSkillEffectData(MyJson::GetInt(skill, "type")), "needtarget") > 0;
}

// If `flag` combines several bits, one match is enough.
bool hasFlag(int32_t type, int32_t flag) {
    return (MyJson::GetInt(GetSkillEffectData(type), "magicflag") & flag) != 0;
}

// Effects without an owner are drawn, and so is everything while the settings are absent or the
// hiding is off. Only then does it matter whose effect it is.
bool IsNeedPlayEffect(uint64_t ownerID) {
    if (ownerID == 0 || !SystemSetLogic::instance || !SystemSetLogic::instance->isHide1SkillEffect) return true;
    return MagicLogic::isMe(ownerID) > 0;
}

// A skill at level 3 is measured against the row of level 4. An unlearned skill or a missing row
// stops the check before playerInfo is touched; past that point playerInfo must exist.
bool CheckCanLevUp(int32_t type) {
    const Ref<MagicInfo> skill = learned(type);
    const Ref<Row> next = skill ? GetSkillRecord(type, skill->level + 1) : nullptr;
    return next && GameMain::playerInfo->level() >= MyJson::GetInt(next, "needlevel") &&
           GameMain::playerInfo->HasEnoughMoney(MyJson::GetInt(next, "needmoney"));
}

}  // namespace jade::SkillUtils
