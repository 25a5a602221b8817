/*
 * Opens the action messages, their records and the client control settings to Lua scripts. Each
 * block binds one C++ class, and a member goes by its C++ name, so renaming one in C++ also
 * renames it for the scripts that use it. Records expose their fields, while the message classes
 * expose the calls that scripts make. The blocks do not depend on each other's order and hold no
 * state of their own.
 */
#include "core/lua/lua_binder.h"
#include "net/cross/msg_cross_server.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_utils.h"
#include "net/system_client_control_logic.h"

namespace jade {

// One of the two classes here with a bound constructor, so a script can make an empty one and fill
// in the fields itself.
LUA_CLASS(ActionInfo) {
    type.constructor<>();
    LUA_MEMBER(action);
    LUA_MEMBER(userID);
    LUA_MEMBER(param1);
    LUA_MEMBER(param2);
    LUA_MEMBER(param3);
    LUA_MEMBER(param4);
    LUA_MEMBER(param5);
    LUA_MEMBER(param6);
}

LUA_CLASS(MsgAction) {
    // The defaults stand for the last parameters, so a script may leave out up to seven trailing
    // arguments and each arrives as 0. A parameter added in C++ needs this list checked again,
    // since the values are matched by place.
    LUA_MEMBER(sendAction).defaults(0, 0, 0, 0, 0, 0, 0);
    // Six defaults here against seven above: each list has to fit the signature of its own
    // function.
    LUA_MEMBER(forHero).defaults(0, 0, 0, 0, 0, 0);
    LUA_MEMBER(LoginOK);
    LUA_MEMBER(EnterMap);
    LUA_MEMBER(ChangeMap);
    LUA_MEMBER(Jump);
    LUA_MEMBER(QueryServerInfo);
    LUA_MEMBER(QueryChapter);
    LUA_MEMBER(QueryMapLinePlayerCount);
    LUA_MEMBER(RequestChangeLine);
    LUA_MEMBER(RequestTransferTimes);
    LUA_MEMBER(RequestTrans);
    LUA_MEMBER(QueryFreeFly);
    LUA_MEMBER(QueryPlayerPos);
    LUA_MEMBER(ToQuerySealMonsterInfo);
    // Lua tells upper from lower case, and the names here mix both: `queryWorldLev` starts small,
    // `QueryServerInfo` does not. A script that uses the wrong case finds nil instead of a
    // function.
    LUA_MEMBER(queryWorldLev);
    LUA_MEMBER(queryItemSet);
    LUA_MEMBER(QueryMyEquip);
    LUA_MEMBER(QueryMasterKey);
    LUA_MEMBER(OpenMasterKey);
    LUA_MEMBER(PickItem);
    LUA_MEMBER(PickUpMap);
    LUA_MEMBER(batchUse);
    LUA_MEMBER(Synthesis);
    LUA_MEMBER(sendEquipGather);
    LUA_MEMBER(QueryResourceRecover);
    LUA_MEMBER(ChangePKMode);
    LUA_MEMBER(QuickReborn);
    LUA_MEMBER(QueryBankLife);
    LUA_MEMBER(QueryKilledInfo);
    LUA_MEMBER(QueryBloodCD);
    LUA_MEMBER(QueryVitCD);
    LUA_MEMBER(GetMoveBuffAction);
    LUA_MEMBER(SendGodEquipStrengthAction);
    LUA_MEMBER(QueryBountyTask);
    LUA_MEMBER(QueryGangTask);
    LUA_MEMBER(QueryRootTask);
    LUA_MEMBER(ChallengeBoss);
    LUA_MEMBER(QueryWildBossAtkNum);
    LUA_MEMBER(ToQueryDreamlandFirstFresh);
    LUA_MEMBER(ToOpenDreamlandFirstFresh);
    LUA_MEMBER(QueryExpedition);
    LUA_MEMBER(sendBattleFieldAction);
    LUA_MEMBER(ChoiceCamp);
    LUA_MEMBER(sendQuvardenbangDailyAction);
    LUA_MEMBER(requestMyRank);
    LUA_MEMBER(QueryXianmengDonate);
    LUA_MEMBER(QueryXianmengDonateState);
    LUA_MEMBER(SendDressAction);
    LUA_MEMBER(queryDivination);
    LUA_MEMBER(queryDivinationMessage);
    LUA_MEMBER(queryDivinationShop);
    LUA_MEMBER(SendGodTravelAction);
    LUA_MEMBER(SendGodTravelInfoAction);
    LUA_MEMBER(SendGodTravelLeftTimeAction);
    LUA_MEMBER(QueryShopLimitBuy);
    LUA_MEMBER(QueryBlackMarketInfo);
    LUA_MEMBER(QueryRechargeGive);
    LUA_MEMBER(QueryRecharge);
    LUA_MEMBER(QueryFirstRecharge);
    LUA_MEMBER(QueryVipInfo);
    LUA_MEMBER(toQueryVipCardInfo);
    LUA_MEMBER(sendVipCardRewardsAction);
    LUA_MEMBER(toBuyVipCard);
    LUA_MEMBER(toGainVipCardReward);
    LUA_MEMBER(toQueryVipCardRewardsStatus);
    LUA_MEMBER(toGainVipReward);
    LUA_MEMBER(toQueryVipRewardsStatus);
    LUA_MEMBER(toQueryAchieveRecharge);
    LUA_MEMBER(toBuyAll);
    LUA_MEMBER(QueryStartTurnTable);
    LUA_MEMBER(QueryTurnTableGift);
    LUA_MEMBER(QueryLoginAward);
    LUA_MEMBER(QueryDailySign);
    LUA_MEMBER(sendOnlineAwardAction);
    LUA_MEMBER(sendWelfareExpAction);
    LUA_MEMBER(QueryPrayTimes);
    LUA_MEMBER(QueryPrayDoType);
    LUA_MEMBER(useCDKey);
    LUA_MEMBER(SendClaimDayShareAward);
    LUA_MEMBER(SendClaimHistoryShareAward);
    LUA_MEMBER(sendSevendayActAction);
    LUA_MEMBER(toQuerySevendayInfo);
    LUA_MEMBER(toGainSevendayReward);
    LUA_MEMBER(sendSevenTargetAction);
    LUA_MEMBER(toQuerySevenTargetInfo);
    LUA_MEMBER(toGainSevenTargetReward);
    LUA_MEMBER(toQuerySevenTargetPointInfo);
    LUA_MEMBER(toGainSevenTargetPointPrize);
    LUA_MEMBER(toChangeSevenTargetStatus);
    // Bound with the spelling of the C++ function, which is the one scripts have to use.
    LUA_MEMBER(toQuerySevenTargetFigthpower);
    LUA_MEMBER(sendOpeningActAction);
    LUA_MEMBER(QueryOpeningInfo);
    LUA_MEMBER(QueryReceiveOpeningReward);
    LUA_MEMBER(QueryDragonCome);
    LUA_MEMBER(QueryReceiveDragonCome);
    LUA_MEMBER(QueryInvestment);
    LUA_MEMBER(QueryInvestmentReceive);
    LUA_MEMBER(QueryInvestmentBuy);
    LUA_MEMBER(queryDailyInvestAction);
    LUA_MEMBER(QueryDailyInvestInfo);
    LUA_MEMBER(QueryDailyInvestBuy);
    LUA_MEMBER(QueryDailyInvestReceive);
}

LUA_CLASS(MsgUtils) {
    // The defaults differ in type as the parameters do: a number, two flags, a number. A script
    // that passes only what precedes them gets both flags as false.
    LUA_MEMBER(RequestOtherPlayerInfo).defaults(0, false, false, 0);
    LUA_MEMBER(SendClientCtrlBuf);
}

// No constructor is bound, so scripts work on instances that C++ hands them.
LUA_CLASS(OtherAction) {
    LUA_MEMBER(ucAct);
    LUA_MEMBER(playerID);
    LUA_MEMBER(param);
    LUA_MEMBER(data);
}

LUA_CLASS(LuckyListInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(name);
    LUA_MEMBER(data1);
    LUA_MEMBER(data2);
    LUA_MEMBER(data3);
    LUA_MEMBER(data4);
}

LUA_CLASS(LuckyListAction) {
    LUA_MEMBER(type);
    LUA_MEMBER(num);
    LUA_MEMBER(isFinish);
    LUA_MEMBER(list);
}

// Scripts can both make this record and read it from bytes, as `fromBytes` is bound next to the
// constructor. The constants let them write `type` by name, so a changed number in C++ needs no
// change in the scripts.
LUA_CLASS(ClientControlAction) {
    type.constructor<>();
    LUA_MEMBER(act);
    LUA_MEMBER(type);
    LUA_MEMBER(buf);
    LUA_MEMBER(fromBytes);
    LUA_CONSTANT(TYPE_HOOK_SETTING);
    LUA_CONSTANT(TYPE_SYSTEM_SETTING);
    LUA_CONSTANT(TYPE_LOCALNOTIFY_SETTING);
    LUA_CONSTANT(TYPE_FINISHED_GUIDES);
    LUA_CONSTANT(TYPE_EQUIP_PROPERTY_COUNT);
    LUA_CONSTANT(TYPE_EQUIP_STRENGTHSUIT_LEVEL);
    LUA_CONSTANT(TYPE_EQUIP_ADDITIONSUIT_LEVEL);
    LUA_CONSTANT(TYPE_EQUIP_BLESSSUIT_LEVEL);
    LUA_CONSTANT(TYPE_EQUIP_EXTRACTION);
    LUA_CONSTANT(TYPE_EQUIP_GATHER);
    LUA_CONSTANT(TYPE_COMPLETE_SCENE_ANIM_TASDKIDS);
    LUA_CONSTANT(TYPE_BOSS_NOTICE);
}

// `instance` can be read but not assigned, so a script uses the object that C++ provides and
// cannot put another in its place.
LUA_CLASS(SystemClientControlLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(Query);
    LUA_MEMBER(Save);
}

// Only calls are bound here, with neither fields nor a constructor.
LUA_CLASS(MsgCrossServerUtil) {
    LUA_MEMBER(SendEndingAction);
    LUA_MEMBER(QueryMagicweapon);
    LUA_MEMBER(QueryPassiveskill);
    LUA_MEMBER(QueryGems);
    LUA_MEMBER(QueryFabaoTalents);
    LUA_MEMBER(QuerySoulbeads);
    LUA_MEMBER(ToQueryRankFamedData);
    LUA_MEMBER(QueryCrossCount);
}

}  // namespace jade
