#pragma once

#include "core/lua/lua_hook.h"
#include "net/messages/action_ids.h"
#include "net/messages/action_info.h"
#include "net/msg_base.h"

namespace jade {

/// The generic action (command 1010), the channel of small requests and replies: an action id, a player id and six
/// parameters, of which the first is often a sub-action. Also claims the chapter information (command 1025).
///
/// A received action goes to the features that routed its id. Failing that it becomes an event (entering a map, jumps,
/// kills...), goes to a turntable wheel, or last to the scripts' "processMsgAction".
class MsgAction final : public MsgBase, public ActionIds {
public:
    using Param = int64_t;
    using Receiver = Callback<void(const ActionInfo&)>;

    /// The killer's id and the victim's.
    static constexpr Event<uint64_t, uint64_t> ACTOR_KILL{"actor_kill"};
    static constexpr Event<ActionInfo> MSG_UTIL_ACTION_SYNTHESIS{"msg_util_action_synthesis"};

    MsgAction();

    /// From a logic's `init`: `MsgAction::route(MsgAction::ACTION_BLOODCD, {this, &WorldLogic::OnBloodCD})`.
    /// Several receivers of one action run by `order`, then as they were added.
    static void route(int action, const Receiver& receiver, int order = 0);
    /// Makes a turntable wheel known: the action id that its requests and replies travel under.
    static void routeWheel(int funId, int action, const Receiver& receiver);
    /// Who reads the body of command 1025.
    static void routeChapterInfo(const Handler& reader);

    /// `crossServer` is the activity type whose server is meant, or 0 for the game connection.
    static void sendAction(uint32_t action, uint64_t playerID, Param p1 = 0, Param p2 = 0, Param p3 = 0, Param p4 = 0,
                           Param p5 = 0, Param p6 = 0, int crossServer = 0);
    /// An action about the hero. Before there is one, the player id is 0.
    static void forHero(uint32_t action, Param p1 = 0, Param p2 = 0, Param p3 = 0, Param p4 = 0, Param p5 = 0,
                        Param p6 = 0);

    // Login, map and movement
    static void LoginOK() { sendAction(ACTION_LOGINOK, 0); }
    static void EnterMap(uint64_t id) { sendAction(ACTION_ENTERMAP, id); }
    static void ChangeMap() { forHero(ACTION_CHANGEMAP); }
    static void Jump() { forHero(ACTION_JUMP); }
    static void QueryServerInfo() { sendAction(ACTION_SERVER_INFO, 0); }
    static void QueryChapter() { forHero(ACTION_QUERY_CHAPATER); }
    static void QueryMapLinePlayerCount(Param mapID, Param type) {
        forHero(ACTION_QUERYLINEPLAYERNUM, type, 0, 0, 0, 0, mapID);
    }
    static void RequestChangeLine(Param line) { forHero(ACTION_SERVER_LINE, line); }
    static void RequestTransferTimes() { forHero(ACTION_TRANSFER_TIMES); }
    static void RequestTrans(Param type, Param mapID, Param nodeX, Param nodeY) {
        forHero(ACTION_REQUEST_TRANS, type, mapID, nodeX, nodeY);
    }
    static void QueryFreeFly(Param mapId, Param posx, Param posy) { forHero(ACITON_FREE_FLY, mapId, posx, posy); }
    static void QueryPlayerPos(Param p1, Param p2) { forHero(ACTION_QUERY_PLAYER_POS, p1, p2); }
    static void ToQuerySealMonsterInfo(Param mapID) { forHero(ACTION_QUERY_SEAL_MONSTER_INFO, mapID); }
    static void queryWorldLev() { forHero(ACTION_WORLD_LEV); }

    // Items and crafting
    static void queryItemSet() { forHero(ACTION_QUERYITEMSET); }
    static void QueryMyEquip() { forHero(ITEMINFOACT_MY_EQUIP); }
    static void QueryMasterKey() { forHero(ACTION_USE_MASTER_KEY, 1); }
    static void OpenMasterKey(Param type, Param needKey) { forHero(ACTION_USE_MASTER_KEY, 2, type, needKey); }
    static void PickItem(Param id) { forHero(ACTION_PICKITEM, id); }
    static void PickUpMap(Param id) { forHero(ACTION_PICKUP_MAP, id); }
    static void batchUse(Param itemId, Param itemTypeId, Param useNum) {
        forHero(ACTION_BATCH_USE, itemId, itemTypeId, useNum);
    }
    static void Synthesis(Param p1, Param p2, Param p3, Param p4) { forHero(ACTION_SYNTHESIS, p1, p2, p3, p4); }
    static void sendEquipGather(Param action, Param data3, Param data4) {
        forHero(ACTION_EQUIPGATHER_FINISH, action, data3, data4);
    }
    static void QueryResourceRecover(Param type, Param p1, Param p2) { forHero(ACTION_RESOURCE_RECOVER, type, p1, p2); }

    // Combat, rebirth and the hero's state
    static void ChangePKMode(Param pkMode) { forHero(ACTION_CHANGE_PKMODE, pkMode); }
    static void QuickReborn(Param type) { forHero(ACTION_QUICK_REBORN, type); }
    static void QueryBankLife() { forHero(ACTION_BACK_RELIFE); }
    static void QueryKilledInfo() { forHero(ACTION_KILLED_INFO); }
    static void QueryBloodCD() { forHero(ACTION_BLOODCD); }
    static void QueryVitCD() { forHero(ACTION_QUERY_VIT_CD); }
    static void GetMoveBuffAction() { forHero(ACTION_MOVE_BUFF, 1); }
    static void SendGodEquipStrengthAction() { sendAction(ACTION_GOD_WEAPON_ACTIVE, 0); }

    // Quests and challenges
    static void QueryBountyTask(Param type, Param p1) { forHero(ACTION_BOUNTY_TASK, type, p1); }
    static void QueryGangTask(Param type, Param p1) { forHero(ACTION_GANG_TASK, type, p1); }
    static void QueryRootTask(Param type, Param p1, Param p2, Param p3) { forHero(ACTION_ROOT_TASK, type, p1, p2, p3); }
    static void ChallengeBoss(Param p1, Param p2) { forHero(ACTION_CHALLENGEBOSS, p1, p2); }
    static void QueryWildBossAtkNum() { forHero(ACTION_CHALLENGEBOSS_WILD_ATK_NUM); }
    static void ToQueryDreamlandFirstFresh() { sendAction(ACTION_QUERY_DREAMLAND_FIRSTFRESH, 0); }
    static void ToOpenDreamlandFirstFresh() { sendAction(ACTION_DO_DREAMLAND_FIRSTFRESH, 0); }
    static void QueryExpedition(Param type, Param p2, Param p3, Param p4) {
        forHero(ACTION_EXPEDITION, type, p2, p3, p4);
    }
    static void sendBattleFieldAction(Param actType, Param monsterID) {
        forHero(ACTION_BATTLE_FIELD, actType, monsterID);
    }
    static void ChoiceCamp(Param choice) { forHero(ACTION_CAMP_CHOICE, choice); }
    /// Sends nothing while there is no hero.
    static void sendQuvardenbangDailyAction(Param type, Param index);
    /// Asks the server of that cross-server activity, or for 0 the own one.
    static void requestMyRank(Param type, int crossServerActType);

    // Guild, appearance and god travel
    static void QueryXianmengDonate(Param type) { forHero(ACTION_XIANMENG, 1, 0, type); }
    static void QueryXianmengDonateState() { forHero(ACTION_XIANMENG, 2); }
    static void SendDressAction(Param action, Param p1, Param p2, Param p3, Param p4) {
        forHero(ACTION_FASHIONDRESS, action, p1, p2, p3, p4);
    }
    static void queryDivination(Param times) { forHero(ACTION_DIVINATION, times); }
    static void queryDivinationMessage(Param type) { forHero(ACTION_DIVINATION_MESSAGE, type); }
    static void queryDivinationShop(Param type, Param index, Param itemid) {
        forHero(ACTION_DIVINATION_SHOP, type, index, itemid);
    }
    static void SendGodTravelAction(Param type, Param p1, Param p2) { forHero(ACTION_GODTRAVEL, type, p1, p2); }
    static void SendGodTravelInfoAction() { forHero(ACTION_GODTRAVEL_INFO); }
    static void SendGodTravelLeftTimeAction() { forHero(ACTION_GODTRAVEL_TILI); }

    // Shops, recharge and VIP
    static void QueryShopLimitBuy() { forHero(ACTION_MALL_ACTION, 2); }
    static void QueryBlackMarketInfo(Param type, Param index, Param itemId) {
        forHero(ACTION_BLACK_MARKET, type, index, itemId);
    }
    static void QueryRechargeGive(Param type) { forHero(ACTION_RECHARGE_GIVE, type); }
    static void QueryRecharge(Param type, Param num) { forHero(ACTION_DAILY_CHARGE, type, num); }
    static void QueryFirstRecharge(Param type) { forHero(ACTION_FIRST_CHARGE, type); }
    static void QueryVipInfo() { forHero(ACTION_VIPINFO); }
    static void toQueryVipCardInfo() { sendAction(ACTION_VIPCARDINFO, 0); }
    static void sendVipCardRewardsAction(Param action, Param p1) { forHero(ACTION_VIP_CARD, action, p1); }
    static void toBuyVipCard(Param cardType) { forHero(ACTION_VIP_CARD, 1, cardType); }
    static void toGainVipCardReward(Param cardType) { forHero(ACTION_VIP_CARD, 2, cardType); }
    static void toQueryVipCardRewardsStatus() { forHero(ACTION_VIP_CARD, 3); }
    static void toGainVipReward(Param index) { forHero(ACTION_VIP_CARD, 4, index); }
    static void toQueryVipRewardsStatus() { forHero(ACTION_VIP_CARD, 5); }
    static void toQueryAchieveRecharge() { forHero(ACTION_VIP_CARD, 6); }
    static void toBuyAll() { forHero(ACTION_VIP_CARD, 7); }
    /// These two send nothing for a function id that is no wheel's.
    static void QueryStartTurnTable(int funId, Param act, Param type);
    static void QueryTurnTableGift(Param act, int funId);

    // Welfare
    static void QueryLoginAward(Param type, Param id) { forHero(ACTION_LOGINBONUS, type, id); }
    static void QueryDailySign(Param type, Param p1, Param p2) { forHero(ACTION_DALILY_SIGN, type, p1, p2); }
    static void sendOnlineAwardAction(Param type) { forHero(ACTION_ONLINE_AWARD, type); }
    static void sendWelfareExpAction(Param type, Param p1) { forHero(ACTION_WELFARE_EXP, type, p1); }
    static void QueryPrayTimes(Param type) { forHero(ACTION_PARY_TYPE, type); }
    static void QueryPrayDoType(Param type, Param prayStyle) { forHero(ACTION_PARY_TYPE, type, prayStyle); }
    static void useCDKey(Param id) { forHero(ACTION_MSG, 1, id); }
    static void SendClaimDayShareAward() { forHero(ACTION_CLAIM_SHARE_REWARD, 2); }
    static void SendClaimHistoryShareAward(Param id);
    static void sendSevendayActAction(Param activityID, Param kind, Param p3) {
        forHero(ACTION_SEVENDAY_ACT, activityID, kind, p3);
    }
    static void toQuerySevendayInfo(Param activityID) { forHero(ACTION_SEVENDAY_ACT, activityID, 1); }
    static void toGainSevendayReward(Param activityID, Param index) {
        forHero(ACTION_SEVENDAY_ACT, activityID, 2, index);
    }
    static void sendSevenTargetAction(Param action, Param p1, Param p2) { forHero(ACTION_SEVENTARGET, action, p1, p2); }
    static void toQuerySevenTargetInfo(Param activityID) { forHero(ACTION_SEVENTARGET, 1, activityID); }
    static void toGainSevenTargetReward(Param activityID, Param index) {
        forHero(ACTION_SEVENTARGET, 2, activityID, index);
    }
    static void toQuerySevenTargetPointInfo() { forHero(ACTION_SEVENTARGET, 3); }
    static void toGainSevenTargetPointPrize(Param index) { forHero(ACTION_SEVENTARGET, 4, index); }
    static void toChangeSevenTargetStatus(Param activityID, Param index) {
        forHero(ACTION_SEVENTARGET, 5, activityID, index);
    }
    static void toQuerySevenTargetFigthpower() { forHero(ACTION_SEVENTARGET, 6); }

    // Activities
    static void sendOpeningActAction(Param activityId, Param kind, Param p3) {
        forHero(ACTION_OPENING_ACT, activityId, kind, p3);
    }
    static void QueryOpeningInfo(Param activityId) { forHero(ACTION_OPENING_ACT, activityId, 1); }
    static void QueryReceiveOpeningReward(Param activityId, Param index) {
        forHero(ACTION_OPENING_ACT, activityId, 2, index);
    }
    static void QueryDragonCome() { forHero(ACTION_OPENSERVER_DRAGONCOME, 1); }
    // The circulating activities: 1 asks for an activity's state, 2 claims its target (from 1).
    static void sendCirculateactActAction(Param action, Param p1, Param p2) {
        forHero(ACTION_CIRCULATE_ACT, action, p1, p2);
    }
    static void toQueryCirculateactInfo(Param activityID) { sendCirculateactActAction(1, activityID, 0); }
    static void toGainCirculateactReward(Param activityID, Param target) {
        sendCirculateactActAction(2, activityID, target);
    }
    static void QueryReceiveDragonCome(Param index) { forHero(ACTION_OPENSERVER_DRAGONCOME, 2, index); }
    static void QueryInvestment(Param msg, Param type) { forHero(ACTION_INVESTMENT, msg, type); }
    static void QueryInvestmentReceive(Param msg, Param type, Param day) { forHero(ACTION_INVESTMENT, msg, type, day); }
    static void QueryInvestmentBuy(Param msg, Param type) { forHero(ACTION_INVESTMENT, msg, type); }
    static void queryDailyInvestAction(Param act, Param p1, Param p2) { forHero(ACTION_ITEMINVEST, act, p1, p2); }
    static void QueryDailyInvestInfo(Param type) { forHero(ACTION_ITEMINVEST, 1, type); }
    static void QueryDailyInvestBuy(Param type) { forHero(ACTION_ITEMINVEST, 2, type); }
    static void QueryDailyInvestReceive(Param type, Param index) { forHero(ACTION_ITEMINVEST, 3, type, index); }

private:
    void onUserAction(ByteArray& data);

    std::optional<LuaHook> processMsg1010_;  // looked up once, at the first action that needs it
};

}  // namespace jade
