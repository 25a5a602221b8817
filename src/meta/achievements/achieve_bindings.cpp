/*
 * Opens the achievement code to Lua scripts: the stage record and its states, the action codes,
 * the logic, the panel, the notice tip, the request sender and the table lookups. Most entries
 * name a C++ member directly. Lambdas stand where a script needs another shape, namely a flat list
 * of stages or a separate name for an overload.
 */
#include "core/lua/lua_binder.h"
#include "meta/achievements/achieve_attribute.h"
#include "meta/achievements/achieve_info.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/achievements/achieve_notice_tip.h"
#include "meta/achievements/achieve_panel.h"
#include "meta/achievements/achieve_utils.h"
#include "meta/achievements/msg_achieve.h"

namespace jade {

LUA_CLASS(AchieveInfo) {
    LUA_CONSTANT(STATE_PROGRESS);
    LUA_CONSTANT(STATE_FINISHED);
    LUA_CONSTANT(STATE_TAKEN);
    LUA_READONLY(type);
    LUA_READONLY(level);
    LUA_READONLY(value);
    LUA_READONLY(state);
}

LUA_CLASS(AchieveAction) {
    LUA_CONSTANT(ACHIEVEACTION_INIT);
    LUA_CONSTANT(ACHIEVEACTION_UPDATE);
    LUA_CONSTANT(ACHIEVEACTION_FINISH);
    LUA_CONSTANT(ACHIEVEACTION_REWARD);
    LUA_CONSTANT(ACHIEVEACTION_UPGRADE);
    LUA_CONSTANT(ACHIEVEACTION_UPDATE_FIGHTPOWER);
}

LUA_CLASS(AchieveLogic) {
    LUA_MEMBER(instance);
    LUA_READONLY(achieveAttribute);
    LUA_READONLY(IsShowNotify);
    LUA_GETTER(AchieveLevel);
    LUA_GETTER(achievePoint1);
    LUA_GETTER(achievePoint2);
    LUA_GETTER(achievePoint3);
    LUA_GETTER(achievePoint4);
    LUA_MEMBER(onAchieve);
    LUA_MEMBER(QueryAchieve);
    LUA_MEMBER(AchieveReward);
    LUA_MEMBER(AchieveUpgrade);
    LUA_MEMBER(AchieveUpdateFightPower);
    LUA_MEMBER(getAchieveGroupPoint);
    LUA_MEMBER(getAllAchieveGroupPoint);
    LUA_MEMBER(getAchieveGroupMaxPoint);
    LUA_MEMBER(IsCellFinished);
    LUA_MEMBER(GetCellAllFinished);
    LUA_MEMBER(canLevelUp);
    LUA_MEMBER(hasClaimable);
    // Scripts get the stages of a type as a plain list of copies instead of the nested map, in
    // ascending level order because the inner map is keyed by level. A type that is not stored
    // gives an empty list, and find leaves the map as it was, where operator[] would add an entry.
    type.function("achieveOf", [](AchieveLogic& logic, int achieveType) {
        std::vector<AchieveInfo> stages;
        if (const auto found = logic.achieves.find(achieveType); found != logic.achieves.end())
            for (const auto& [level, info] : found->second) stages.push_back(info);
        return stages;
    });
}

LUA_CLASS(AchievePanel) {
    LUA_GETTER(Sort);
    LUA_GETTER(List);
    LUA_GETTER(IsPreviewPanelOpen);
    LUA_MEMBER(RefreshAchieveLevelPanel);
    LUA_MEMBER(RefreshAchieveItemPanel);
    LUA_MEMBER(SelectNextCell);
    LUA_MEMBER(UpdatePreviewRedPoint);
    LUA_MEMBER(RefreshPreviewPanel);
}

LUA_CLASS(AchieveNoticeTip) {
    LUA_MEMBER(Instance);
    LUA_READONLY(closeTime);
    LUA_MEMBER(Refresh);
}

LUA_CLASS(MsgAchieve) {
    LUA_MEMBER(SendAchieveAction);
}

LUA_NAMESPACE(AchieveUtils) {
    // GetAchieveData is overloaded, by type and level or by id. Each overload has its own lambda
    // and script name, since the bare member name would be ambiguous.
    type.function("GetAchieveData", [](int type, int level) { return AchieveUtils::GetAchieveData(type, level); });
    type.function("GetAchieveDataById", [](int id) { return AchieveUtils::GetAchieveData(id); });
    LUA_MEMBER(BuildAchieveID);
    LUA_MEMBER(GetAchieveAttribData);
    LUA_MEMBER(GetSumAchieveData);
    LUA_MEMBER(GetAchieveListNameData);
    LUA_MEMBER(GetDataBySortAndList);
    LUA_MEMBER(UpdateFightPower);
}

}  // namespace jade
