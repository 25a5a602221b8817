#pragma once

#include <array>

namespace jade::SkillStrings {

inline constexpr std::array SKILL_LIST_ITEM_STRING{
    "单体",
    "范围",
    "近",
    "中",
    "远",
    "增加{0}",
    "减少{0}",
    "{0}秒",
    "[fd472f]未学习",
    "[bdd6ea]等级:  [-][6bff1b]{0}[-][bdd6ea]/{1}[-]",
    "[bdd6ea]等级:  [-][6bff1b]{0}/{1}[-]",
    "[{0}]{1}",
    "角色等级不足",
    "角色铜币不够",
    "请选择你要升级的技能",
    "{0}级",
    "技能等级已满，无法继续升级",
};

}  // namespace jade::SkillStrings
