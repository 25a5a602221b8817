/*
 * Holds the display texts of the hallows, with the names of its shader and effects. Callers pick
 * texts by bare array position and fill the {0}, {1} placeholders through formatText, so the place
 * of an entry and the order of its placeholders must both stay as the callers expect.
 */
#pragma once

#include <array>

namespace jade {

/// The hallows' texts. 神甲 is its name.
namespace HallowsStrings {
// The tips read entries 4 to 10, 12 and 16 by number, so a text inserted in the middle shifts them
// without a compile error. Entries 7/8 and 9/10 are pairs: green when the condition is met, red
// when it is not.
inline constexpr std::array<const char*, 24> HALO_STRING{
    "[0099ff]恭喜你,本次升阶触发双倍暴击,[0099ff]成长值+{0}",
    "[ff00ff]好运降临,本次升阶触发三倍暴击,[ff00ff]成长值+{0}",
    "[FFFF66]洪福齐天!本次升阶触发五倍暴击,[FFFF66]成长值+{0}",
    "[00ff00]成长值+{0}",
    "[edc790]技能效果([6bff1b]Lv.{0}/10[-])[-]",
    "[fd472f]未学习",
    "[edc790]下级效果([6bff1b]Lv.{0}/10[-])[-]",
    "阶位：[40d01e]{0}阶",
    "阶位：[fd472f]{0}阶",
    "{0}：[40d01e]{1}/{2}",
    "{0}：[fd472f]{1}/{2}",
    "本阶不降低祝福值",
    "祝福值降低30%：24小时后",
    "总战力: ",
    "检测到背包中有[FF00FF]【神甲升阶祝福丹】[-]\n使用增加10点祝福值\n升阶时自动使用",
    "祝福值降低30%：",
    "神甲阶数不足，无法激活该技能",
    "不足，无法激活该技能",
    "神甲升阶[元宝不足]",
    "元宝够买",
    "自动进阶",
    "取 消",
    "祝福值增加[00FF00]{0}[-]",
    "[ff3838]昊天祝福！本次升阶获得额外祝福，祝福值[-][ff8916]+{0}[-]",
};
inline constexpr std::array<const char*, 3> HALLOW_BLESS_TIPS{
    "[bdd6ea]是否进行升阶？\n\n若24小时内没有升阶成功则祝福值降低30%[-]", "继续进阶", "稍后再说"};
// Entry 5 is itself an argument: the pill tip puts it into {0} of entries 3 and 4.
inline constexpr std::array<const char*, 9> HALLOWS_DEMON_MEDICINE_STRING{
    "当前已使用：{0}/{1}",   "每个{0}加成", "{0}:  {1}个", "丹药使用上限和{0}阶数有关",
    "{0}{1}阶为{2}",         "神甲",        "[-]数量不足", "[edc790]学习条件[-]",
    "当前等阶无法再喂食丹药"};
/// By order 1..12; entry 0 is empty.
inline constexpr std::array<const char*, 13> HALLOWS_LEVEL_NAME{"",       "一\n阶",     "二\n阶",    "三\n阶", "四\n阶",
                                                                "五\n阶", "六\n阶",     "七\n阶",    "八\n阶", "九\n阶",
                                                                "十\n阶", "十\n一\n阶", "十\n二\n阶"};
inline constexpr auto SHADER_HALLOWS = "Tavel/Mesh/MeshStandarAlphaTest";
inline constexpr auto EFFECT_SHENJIA = "b_shenjia";
inline constexpr auto EFFECT_SHENJIA_ER = "b_shenjiaer";
inline constexpr auto SKILL_LEVEL_EFFECT_NAME = "fx_ui_zqjinengxuexi";
}  // namespace HallowsStrings

}  // namespace jade
