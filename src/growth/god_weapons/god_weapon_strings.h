/*
 * Keeps the display texts of the god weapon windows as templates for formatText, which replaces
 * {0}, {1} and so on by position. Hex codes in square brackets colour the label text that follows,
 * and [-] ends a colour. Changing the number or order of placeholders therefore means changing the
 * callers' arguments too.
 */
#pragma once

#include <array>

namespace jade::GodWeaponString {

/// The dialog's tab names: the god weapons chosen and not, then the pets chosen and not.
inline constexpr std::array<const char*, 4> GODWEAPON_SELECT_TOGGLE_LABEL{"[f7fafb]神器[-]", "[5d6b9f]神器[-]",
                                                                          "[f7fafb]神将[-]", "[5d6b9f]神将[-]"};
/// A pill row: the pills used, the gain that follows them, and none used.
inline constexpr std::array<const char*, 3> GODWEAPON_OTHER_PRLLET{"{0}颗", "(+{0}%属性)", "0颗"};

inline constexpr auto CAN_ACTIVATE = "可激活神器";
inline constexpr auto PROGRESS_GAINED = "神器进度[00FF00]+{0}";
inline constexpr auto LUCKY_MULTIPLE = "真走运，获得[00FF00]{0}[-]倍进度";
inline constexpr auto AUTO_UPSTAR = "自动升星";
inline constexpr auto CANCEL_AUTO = "取消自动";
inline constexpr auto GAINED_BY_ACTIVATION = "神器激活后获得";
inline constexpr auto NEEDS_FULL_STAR = "需要{0}满星才能使用{1}！";
inline constexpr auto NEXT_LEVEL = "下级效果：";
inline constexpr auto TOP_LEVEL = "该技能已达到最大等级。";
inline constexpr auto ACTIVATION_COST = "激活消耗：";
inline constexpr auto AWAKE_OPENS_AT = "激活{0}个神器后开放";

// {1} already stands inside brackets, so it takes a bare hex colour: with "00FF00", 3 and 5 the
// count reads 3/5 in green.
inline constexpr auto CONDITION = "[BDD6EA]{0}[-] [{1}]{2}/{3}[-]";
inline constexpr auto CONDITION_JOIN = "{0}   {1}";
// The red of the count is fixed here, and {3} comes after the colour has ended, so a text put
// there brings its own colour.
inline constexpr auto ITEM_CONDITION = "[BDD6EA]{0}[-] [FF0000]{1}/{2}[-]{3}";
inline constexpr auto ITEM_NOTE = "[c][00FF01]({0})[-]";
inline constexpr auto STAR_PROGRESS = "{0} / {1}";
inline constexpr auto STAR_GAIN = "+ {0}";
inline constexpr auto COST_LINE = "{0}:{1}{2}/{3}";

inline constexpr auto STR_GODWEAPON_SKILL_LEARN_LEVEL = "技能效果[6bff1b][c](Lv{0})";
/// A talent's two requirements, each short of it and met.
inline constexpr auto NEEDS_WEAPONS = "[bdd6ea]激活神器：{0}个[ff0000]（{1}/{2}）[-]";
// Takes the same three arguments as NEEDS_WEAPONS and differs only in colour, so a caller can
// switch between them freely.
inline constexpr auto HAS_WEAPONS = "[bdd6ea]激活神器：{0}个[6bff1b]（{1}/{2}）[-]";
inline constexpr auto NEEDS_AWAKE_LEVEL = "[bdd6ea]觉醒等级：{0}级[ff0000]（{1}/{2}）[-]";
inline constexpr auto HAS_AWAKE_LEVEL = "[bdd6ea]觉醒等级：{0}级[6bff1b]（{1}/{2}）[-]";

// The awakening
inline constexpr auto WAKE_CHANCE = "成功率{0}%";
inline constexpr auto WAKE_GAIN = "本次觉醒收益：{0}+{1}";
inline constexpr auto BREACH_SUCCEEDED = "神器突破成功";
inline constexpr auto WAKE_SUCCEEDED = "神器觉醒成功";
inline constexpr auto WAKE_FAILED = "神器觉醒失败";
// The 10 is part of the text, not a placeholder, so another gain needs another text.
inline constexpr auto BLESS_GAINED = "祝福值+10";

// The fight-power tips
inline constexpr auto ACTIVE_COUNT = "[edc790]共激活神器（[6bff1b]{0}[-] / {1}）[-]";
inline constexpr auto ACTIVATED = "(已激活)";
inline constexpr auto NOT_ACTIVATED = "(未激活)";
inline constexpr auto WAKE_PILLS_USED = "至尊觉醒丹：{0}颗";
inline constexpr auto PILL_BONUS = "+ {0}%";
// {0} is a bare hex colour, and no [-] ends it, so it runs through the name and the level.
inline constexpr auto TALENT_LEVEL = "[{0}]{1} Lv.{2}";

}  // namespace jade::GodWeaponString
