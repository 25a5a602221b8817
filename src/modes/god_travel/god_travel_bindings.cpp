#include "core/lua/lua_binder.h"
#include "modes/god_travel/god_travel_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(GodTravelInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(time);
    LUA_MEMBER(star);
}

LUA_CLASS(GodTravelLogic) {
    LUA_READONLY(Instance);
    LUA_PROPERTY(godTravelLevel, setGodTravelLevel);
    LUA_PROPERTY(level, setLevel);
    LUA_PROPERTY(step, setStep);
    LUA_PROPERTY(lastChallengeID, setLastChallengeID);
    LUA_PROPERTY(BuyTiLiCount, setBuyTiLiCount);
    LUA_MEMBER(setGodTravelLevel);
    LUA_MEMBER(setLevel);
    LUA_MEMBER(setStep);
    LUA_MEMBER(setLastChallengeID);
    LUA_MEMBER(setBuyTiLiCount);
    LUA_MEMBER(leftTime);
    LUA_MEMBER(isFirstPass);
    LUA_GETTER(virtualID);
    LUA_GETTER(chapterInfoDict);
    LUA_GETTER(chapterOpenBoxDict);
    LUA_GETTER(allLevel);
    LUA_OVERLOAD(IsFinished, int, int);
    LUA_OVERLOAD(IsFinished, int);
    LUA_MEMBER(GetGodTraLevelByLevStep);
    LUA_MEMBER(IsInGodTravel);
    LUA_MEMBER(IsInGodTravelChangeToGodTravel);
    LUA_MEMBER(GetDuplicateID);
    LUA_MEMBER(GetLevelTotalStar);
    LUA_MEMBER(CheckBoxIsOpen);
    LUA_MEMBER(CheckCurLevelBoxReward);
    LUA_MEMBER(checkBoxHasAllGet);
    LUA_MEMBER(IsShowGodTravelNotify);
    LUA_MEMBER(GetTodayTotalPassCount);
    LUA_MEMBER(UpdateGodTravelInfo);
    LUA_MEMBER(UpdateChallengeTime);
    LUA_MEMBER(Enter);
    LUA_MEMBER(checkNotified);
    LUA_MEMBER(GodTravelQuery);
    LUA_MEMBER(GodTravelBuyTimes);
    LUA_MEMBER(GodTravelOpenBox);
    LUA_MEMBER(GodTravelQueryInfo);
    LUA_MEMBER(QueryGodTravelLeftTime);
    LUA_MEMBER(OnGodTravel);
    LUA_MEMBER(OnGodTravelLeftTime);
    LUA_MEMBER(OnGodTravelInfo);
    LUA_MEMBER(OnOpenBoxInfo);
}

}  // namespace jade
