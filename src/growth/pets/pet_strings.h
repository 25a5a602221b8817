#pragma once

#include <array>
#include <utility>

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
/// The pet tab's toggles: up-star, awake, talent.
inline constexpr std::array<const char*, 3> TOGGLE_TOP_NAME{"升  星", "觉  醒", "天  赋"};
/// The up-star panel's tabs: normal and special pets.
inline constexpr std::array<const char*, 2> TOGGLE_UPLEVEL_NAME{"Quvarden榜", "上古神将"};
/// The up-star panel: the auto button off and on, the fighting mark, the activation caption, fight power, and the
/// damage of the pet's plain attack.
inline constexpr std::array<const char*, 6> PET_UP_STAR_PANEL{
    "自动升星", "取消", "出战中", "激活条件", "战斗力：{0}", "[f3ca7a]神将普攻会造成玩家攻击{0}的伤害[-]",
};

/// A skill's effect.
inline constexpr const char* DESCRIPTION = "[bdd6ea]{0}[-]";

/// The awake panel.
inline constexpr std::array<const char*, 12> PET_AWAKE_STRINGS{
    "<font color='#ECE094'>自动购买材料</font>",
    "成功率{0}%",
    "当前祝福值：%1/%2\n祝福值满后下次突破必定成功",
    "%1不足，无法突破",
    "%1不足，无法觉醒",
    "自动觉醒",
    "取消自动",
    "普攻伤害转化百分比 +<font color='#00FF00'>%1</font>",
    "神将未激活，无法觉醒",
    "神将觉醒失败",
    "[bdd6ea]本次觉醒收益：{0}[-][6bff1b]+{1}[-]",
    "战斗力：{0}",
};
/// The name of what an awakening step adds, by attribute type.
inline constexpr std::array<std::pair<int, const char*>, 8> PET_AWAKE_BENEFIT_STRINGS{
    {{0, "无"}, {11, "攻击"}, {13, "防御"}, {15, "生命"}, {21, "命中"}, {22, "闪避"}, {23, "暴击"}, {24, "抗暴"}}};
inline constexpr std::array<const char*, 2> PET_BREACH_STRINGS{"自动突破", "取消自动"};

/// The talent panel.
inline constexpr std::array<const char*, 20> PET_TALENT_STRINGS{
    "[bdd6ea]天赋总等级：[-][ff8916]{0}[-]",
    "[bdd6ea]当前等级：[-][6bff1b]{0}级[-]",
    "[bdd6ea]当前等级：[-][f53914]{0}级(未激活)[-]",
    "[bdd6ea]最大等级：[-][6bff1b]{0}级[-]",
    "[bdd6ea]神元精髓：[-][6bff1b]{0}/{1}[-]",
    "[bdd6ea]神元精髓：[-][f53914]{0}/{1}[-]",
    "[bdd6ea]铜币：[-][6bff1b]{0}/{1}[-]",
    "[bdd6ea]铜币：[-][f53914]{0}/{1}[-]",
    "[bdd6ea]天赋总等级达到[-][6bff1b]{0}[-]",
    "[f53914]天赋总等级达到[-][f53914]{0}[-]",
    "[bdd6ea]{0}：[-][6bff1b]({1}/{2})[-]",
    "[bdd6ea]{0}：[-][f53914]({1}/{2})[-]",
    "[bdd6ea]{0}等级达到[-][6bff1b]{1}[-]",
    "[bdd6ea]{0}等级达到[-][f53914]{1}[-]",
    "暂未激活任何天赋",
    "[c][bdd6ea]重置天赋需要消耗[-][fff22a]{0}绑元[-][6bff1b]（绑元不足将消耗元宝）[-]\n[bdd6ea]确定继续吗？[-]\n\n[c]"
    "[6bff1b]（注意：铜币返还时可能超出上限）[-]",
    "元宝不足",
    "万",
    "重置天赋需要消耗{0}元宝，确定继续？",
    "[c][bdd6ea]是否消耗[-][fff22a]{0}元宝[-][bdd6ea]重置[-][c][fff22a]神将天赋[-]？",
};

}  // namespace jade::PetStrings
