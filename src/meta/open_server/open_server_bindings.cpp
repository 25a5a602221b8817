#include "core/lua/lua_binder.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/crazy_level_up_panel.h"
#include "meta/open_server/open_server_activity_dialog.h"

namespace jade {

LUA_CLASS(CrazyLevelUpLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(CRAZY_LEVEL_UP_ACTIVITY_ID);
    LUA_CONSTANT(openServerActivityDays);
    LUA_CONSTANT(activityDays);
    LUA_CONSTANT(dayTimeMs);
    LUA_CONSTANT(CLAIM_SLOTS);
    LUA_READONLY(awardReceiveInfo);
    LUA_READONLY(awardSurplusNum);
    LUA_READONLY(hasInfo);
    LUA_READONLY(isNeedNotice);
    LUA_READONLY(openServerTime);
    LUA_GETTER(AwardReceiveInfo);
    LUA_GETTER(AwardSurplusNum);
    LUA_MEMBER(IsNeedNotice);
    LUA_MEMBER(setIsNeedNotice);
    LUA_MEMBER(QuerySevenDayInfo);
    LUA_MEMBER(QueryGainSevenDayAward);
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(CheckHasAwardReceive);
    LUA_MEMBER(needIconNotice);
    LUA_MEMBER(UpdateIconNotice);
    LUA_MEMBER(checkOpenServerActivityEnd);
    LUA_MEMBER(LeftTime);
    LUA_MEMBER(ReceivedFlag);
    LUA_MEMBER(SurplusNum);
    LUA_MEMBER(Rows);
}

LUA_CLASS(CrazyLevelUpRender) {
    LUA_GETTER(index);
    LUA_GETTER(node);
    LUA_MEMBER(UpdateBtnStatusAndNum);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(CrazyLevelUpPanel) {
    LUA_CONSTANT(BG_HEAD);
    LUA_CONSTANT(TEXTURE_ROOT_PATH);
    LUA_MEMBER(opened);
    LUA_MEMBER(UpdatePanelStatus);
    LUA_GETTER(cells);
}

LUA_CLASS(OpenServerActivityDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(IsCrazyLevelUpSelected);
    LUA_MEMBER(UpdateAllNotice);
    LUA_MEMBER(UpdateCrazyLevelUpNotice);
    LUA_MEMBER(CloseAllPanel);
    LUA_MEMBER(OnSelectTabLeft);
}

}  // namespace jade
