#pragma once

#include <array>

#include "core/events/event.h"
#include "core/value.h"

namespace jade {

class ItemInfo;

/// An invitation to do something with an item at once, for `NotifyLogic::showRemind`.
class RemindData final : public Object {
public:
    using Handler = Callback<void(const ValueList&)>;

    static constexpr int PRIORITY_TOP = 0;
    static constexpr int PRIORITY_MEDIUM = 1;
    static constexpr int PRIORITY_LOW = 2;

    /// `NotifyLogic::REMIND_TYPE_...`. With `mainID` it is the reminder's identity.
    int remindType = 0;
    int mainID = 0;
    /// With `mainID`, what "do not remind me" applies to.
    int extID = 0;
    int priority = PRIORITY_LOW;
    /// The server time at which it was queued; stamped by the queue when it is 0.
    double inputtime = 0;

    /// What the tip shows: the item, which is required, and the button's text.
    Ref<ItemInfo> item;
    std::string text;
    bool isNeedCheckBox = false;

    /// On confirmation. When a newer item replaces that of a waiting reminder, it also takes the first parameter.
    Handler callback;
    Ref<Function> luaCallBack;
    ValueList callbackParams;
    /// On dismissal.
    Handler cancelCallback;
    Ref<Function> luaCancelCallBack;
    ValueList cancelCallbackParams;

    /// Whether an equal reminder that comes later takes this one's place. Without it, none does.
    Callback<bool(const Ref<RemindData>& waiting, const Ref<RemindData>& incoming)> replaceFun;

    bool isEqual(const RemindData& other) const { return remindType == other.remindType && mainID == other.mainID; }
    bool isReplace(const Ref<RemindData>& other) { return replaceFun(this, other); }
};

namespace RemindConst {

// How an item's row asks to be offered
inline constexpr int NEED_NORMAL_USE_REMIND = 1;
inline constexpr int NEED_BATCH_USE_REMIND = 2;
inline constexpr int NEED_FAST_REMIND = 3;

// The `extID` of each of those
inline constexpr int ITEM_NORMAL_USE_REMIND = 20002;
inline constexpr int ITEM_BATCH_USE_REMIND = 20003;
inline constexpr int ITEM_FAST_USE_REMIND = 20004;

}  // namespace RemindConst

namespace RemindStrings {

inline constexpr std::array REMIND_STRINGS{
    /* 0 */ "立即装备",
    /* 1 */ "立即使用",
    /* 2 */ "该物品不可以使用",
    /* 3 */ "立即激活",
    /* 4 */ "等级不足，无法快速使用该物品",
    /* 5 */ "继续使用",
    /* 6 */ "停止使用",
    /* 7 */ "立即装备({0}s)",
    /* 8 */ "[ff8916]战斗力:[6bff1b]+{0}[-]",
    /* 9 */ "此场景无法进行传送!",
    /* 10 */ "立即使用({0}s)",
};
inline constexpr auto EQUIP_NOW = REMIND_STRINGS[0];
inline constexpr auto USE_NOW = REMIND_STRINGS[1];
inline constexpr auto ACTIVATE_NOW = REMIND_STRINGS[3];
inline constexpr auto EQUIP_COUNTDOWN = REMIND_STRINGS[7];
inline constexpr auto FIGHT_POWER = REMIND_STRINGS[8];
inline constexpr auto CANNOT_TRANSFER = REMIND_STRINGS[9];
inline constexpr auto USE_COUNTDOWN = REMIND_STRINGS[10];

inline constexpr auto COLOR_STRING_MODEL = "[{0}]{1}";
inline constexpr auto PROFESSION_NOT_MATCH_TO_USE = "职业不符 无法使用该物品！";
/// The tip that tells where to get a skill's items has closed: with 1 for another window, else with 0.
inline constexpr Event<int> CLOSE_SKILL_ITEM_GUIDE_TIPS{"close_skill_item_guide_tips"};

}  // namespace RemindStrings

}  // namespace jade
