#pragma once

#include <array>

namespace jade::PetStrings {

/// Pill refusals: the pet and the pill, or the pill alone.
inline constexpr std::array<const char*, 3> PET_UP_STAR_STRINGS{"需要{0}满星才能使用{1}！", "背包中没有{0}可以使用！",
                                                                "{0}使用的{1}已经达到最大值！"};

/// Refusals and results of the pet logic.
inline constexpr std::array<const char*, 18> MESSAGE_TIP_STRINGS{
    "尚未获得该神将， 无法升星！",
    "神将阶数已达到最大",
    "所需物品不足。",
    "没有神将无法觉醒！",
    "激活的碎片数量不足！",
    "42级开放升星功能!",
    "未获得该神将，无法升级该技能！",
    "技能已经达到最高等级！",
    "铜币不足无法升级该技能！",
    "灵气不足无法升级该技能！",
    "神将已经已达到当前最高等级，无法继续升级！",
    "神将觉醒成功",
    "[f53914]神将觉醒失败[-]",
    "神将突破成功",
    "升级天赋失败,前置天赋不满足",
    "升级天赋失败,总天赋等级不满足",
    "未激活神将，无法觉醒",
    "未激活神将，无法升级天赋",
};

/// Battle role names and what each role is good for, by "petlocation" − 1.
inline constexpr std::array<const char*, 4> PET_ATTACK_TYPE{"单体", "群攻", "辅助", "控制"};
inline constexpr std::array<const char*, 4> PET_TYPE_TIPS_CONTENT{
    "单体攻击，高爆发！高伤害！适用于与boss战斗，跨服竞技等",
    "群体攻击，范围伤害，适用于副本挑战，野外挂机等",
    "生命回复，强力续航，适用于极限挑战，竞技pk等",
    "辅助控制，逆天buff，适用于与boss战斗，竞技pk等",
};
/// The kinds that share the role tip: a pet, a god weapon.
inline constexpr std::array<const char*, 2> PET_TYPE_NAME{"神将", "神器"};

/// The skill tip: the level line, or that the skill is not activated; cooldown; near, middle and far range; the next
/// level; and the talent level that the next level needs.
inline constexpr std::array<const char*, 8> PET_SKILL_TIP_STRINGS{
    "[edc790]技能效果[-][6bff1b](Lv.{0}/{1})[-]",
    "[edc790]技能效果[FF0000](Lv.{0}/{1}未激活)[-][-]",
    "[bdd6ea]技能冷却：{0}s[-]",
    "[bdd6ea]释放距离：近[-]",
    "[bdd6ea]释放距离：中[-]",
    "[bdd6ea]释放距离：远[-]",
    "[edc790]下级效果[-][6bff1b](Lv.{0}/{1})[-]",
    "[bdd6ea]{0}天赋达到{1}级[-]",
};
/// A skill's effect.
inline constexpr const char* DESCRIPTION = "[bdd6ea]{0}[-]";

}  // namespace jade::PetStrings
