/*
 * Binds the treasure cave to Lua: its records, the two logics, the panels, the utilities and the
 * message sender. Scripts start from the Instance of a logic or popup and reach the cave panel
 * through the cave logic. The private state of that logic is bound through getters, so the run
 * counters change through its methods.
 */
#include "core/lua/lua_binder.h"
#include "modes/treasure_cave/msg_treasure_cave.h"
#include "modes/treasure_cave/treasure_cave_duplicate_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "modes/treasure_cave/treasure_cave_panel.h"
#include "modes/treasure_cave/treasure_cave_popups.h"
#include "modes/treasure_cave/treasure_cave_trace_panel.h"
#include "modes/treasure_cave/treasure_cave_utils.h"

namespace jade {

LUA_CLASS(TreasureCaveInfo) {
    LUA_READONLY(historyTop);
    LUA_READONLY(todayTop);
    LUA_READONLY(rewardRecord);
}

LUA_CLASS(TreasureCaveLogic) {
    LUA_READONLY(Instance);
    // These five are accessor functions over private fields, unlike treasureCaveRanks below, which
    // is a public map from kind to rank number to entry.
    LUA_GETTER(treasureCaveDict);
    LUA_GETTER(treasureCaveAddtionDict);
    LUA_GETTER(enterConfigID);
    LUA_GETTER(overFloor);
    LUA_GETTER(rewardCount);
    LUA_READONLY(treasureCaveRanks);
    LUA_MEMBER(OnRankAction);
    LUA_MEMBER(QueryTreasureCaveExpRank);
    LUA_MEMBER(QueryTreasureCaveMoneyRank);
    // An ordinary data member that starts at 500, not a constant of the class.
    LUA_MEMBER(MAX_LAYER);
    // A function despite its name: it yields the cave panel while that is open.
    LUA_MEMBER(mTreasureCavePanel);
    LUA_MEMBER(CheckInTreasureCaveMap);
    LUA_MEMBER(EnterTreasureCave);
    LUA_MEMBER(onChallengeNext);
    LUA_MEMBER(ToExitTreasureCave);
    LUA_MEMBER(ShowSuccessPanel);
    LUA_MEMBER(OpenTreasureCaveBox);
    LUA_MEMBER(SweepTreasureCave);
    LUA_MEMBER(QueryTreasureCaveAddition);
    LUA_MEMBER(queryTreasureCave);
    LUA_MEMBER(sendTreasureCaveQuery);
    LUA_MEMBER(CheckBoxState);
    LUA_MEMBER(GetAwardBoxCount);
    LUA_MEMBER(GetToShowPage);
    LUA_MEMBER(GetTodayFloor);
    LUA_MEMBER(GetTreasureCaveRwardItemType);
    LUA_MEMBER(CheckTreasureCaveOpen);
    LUA_MEMBER(GetTabWaringState);
    LUA_MEMBER(IsShowTreasureCaveNitofy);
    LUA_MEMBER(CheckCaveWarning);
    LUA_MEMBER(AdditionName);
    // TreasureCaveDuplicateLogic already calls this and AddOverFloor for each finished floor, so a
    // script that calls them as well counts the floor twice.
    LUA_MEMBER(AddRewardCount);
    LUA_MEMBER(AddOverFloor);
    LUA_MEMBER(clearData);
    // Holds a single dialog id: a second call before the hero leaves the cave replaces the first.
    LUA_MEMBER(OpenAfterLeaving);
}

LUA_CLASS(TreasureCaveDuplicateLogic) {
    LUA_READONLY(Instance);
    LUA_MEMBER(initTreasureCaveData);
    LUA_MEMBER(onFinished);
    LUA_GETTER(nextConfigID);
}

LUA_CLASS(TreasureCavePanel) {
    LUA_READONLY(mCurSelectType);
    LUA_READONLY(mCurPage);
    LUA_READONLY(mBossConfigID);
    LUA_READONLY(mChallengeConfigID);
    LUA_MEMBER(UpdateTreasureCavePanel);
    LUA_MEMBER(OnOpenBox);
    LUA_MEMBER(OnSweep);
    LUA_MEMBER(refreshMaxPassDesc);
    LUA_MEMBER(OnQueryKill);
    LUA_MEMBER(RefreshTabNotify);
    LUA_MEMBER(onBtnEnterClick);
    LUA_MEMBER(onBoxClick);
    LUA_MEMBER(onBtnPreClick);
    LUA_MEMBER(onBtnNextClick);
}

LUA_CLASS(TreasureCaveTracePanel) {
    LUA_MEMBER(UpdateTracePanel);
    LUA_MEMBER(updateExitTime);
}

LUA_CLASS(TreasureCaveDupoverSuccessPanel) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(ShowSuccessPanel);
    LUA_MEMBER(onBtnGoOnChallengeClick);
    LUA_READONLY(overFloor);
}

LUA_CLASS(TreasureCaveSweepPanel) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(ShowPanel);
}

LUA_NAMESPACE(TreasureCaveUtils) {
    LUA_MEMBER(GetTreasureCaveData);
    LUA_MEMBER(GetTreasureCaveDataByType);
    LUA_MEMBER(GetTreasureCaveDataByTypeAndFloor);
    LUA_MEMBER(GetTreasureDuplicateIDs);
    LUA_MEMBER(SetTreasureCaveTexture);
}

LUA_CLASS(MsgTreasureCave) {
    // Sends the request directly, without the bag check and the remembered floor that
    // OpenTreasureCaveBox adds for a box.
    LUA_MEMBER(SendTreasureCaveAction);
}

}  // namespace jade
