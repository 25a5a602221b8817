/*
 * Declares the guild's event names and the class that sends its requests and receives its packets.
 * Requests are static and return nothing, so a caller learns the outcome only from what arrives
 * later. Incoming packets are handled once an instance has been constructed, and they reach the
 * rest of the program through the guild logic or through the events named here. Every number in a
 * request is a `Data`, so the compiler cannot tell a player from an item or a post.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

namespace XianmengEvents {
// The names declared with `auto` are bare strings and say nothing about their arguments. Those
// declared as `Event<...>` fix the argument types, so a dispatch with other types does not fit
// them.
inline constexpr auto XIANMENG_ACTION = "xianmeng_action";
inline constexpr auto XIANMENG_INFO = "xianmeng_info";
inline constexpr auto XIANMENG_MEMBERLIST_INFO = "xianmeng_memberlist_info";
inline constexpr auto XIANMENG_RECORD = "xianmeng_record";
/// These four carry the payload as it came, for the scripts to read.
inline constexpr Event<std::string> XIANMENG_IMPERIALFIGHT_BATTLE{"xianmeng_imperialfight_battle"};
// The payload is a `std::string` used as a byte buffer: it may hold zero bytes, so go by its
// length and not by a terminator.
inline constexpr Event<std::string> XIANMENG_IMPERIALFIGHT_RANKLIST{"xianmeng_imperialfight_ranklist"};
inline constexpr Event<std::string> IMPERIAL_CROSS{"imperial_cross"};
inline constexpr Event<std::string> IMPERIAL_CROSS_XIANMENG_LIST{"imperial_cross_xianmeng_list"};
/// The player, the contribution and the total contribution.
inline constexpr Event<int64_t, int64_t, int64_t> XIANMENG_UPDATE_CON{"xianmeng_update_con"};
/// A depot page has arrived.
inline constexpr Event<int64_t> XIANMENG_RECEIVEITEM_FINISH{"xianmeng_receiveitemfinish"};
inline constexpr auto XIANMENG_BOSS_CHALLENGE_TIMES = "xiangmeng_boss_challenge_times";
inline constexpr auto XIANMENG_GANGWAR_RANKLIST = "xianmeng_gangwar_ranklist";
inline constexpr auto XIANMENG_RAISEFLAG = "xianmeng_raiseflag";
inline constexpr auto XIANMENG_RESOURCE_CHANGE = "xianmeng_resourcechange";
inline constexpr auto XIANMENG_EQUIP_ASK = "xianmeng_equipask";
// The string is not always the constant's name in lower case: this one has no "equip" in it.
// Scripts that listen by string need the exact value.
inline constexpr auto XIANMENG_EQUIP_APPLYLIST = "xianmeng_applylist";
inline constexpr auto XIANMENG_DEPOT_EVENTS = "xianmeng_depotevents";
inline constexpr auto XIANMENG_EXCHANGE_SELL = "xianmeng_exchangesell";
inline constexpr auto XIANMENG_EXCHANGE_BUY = "xianmeng_exchangebuy";
inline constexpr auto XIANMENG_ITEMBAG_LIST = "xianmeng_itembaglist";
inline constexpr auto XIANMENG_ITEMBAG_DISTRIBUTE = "xianmeng_itembaglist_distribute";
inline constexpr auto XIANMENG_EXCHANGE_COUNT = "xianmeng_exchangecount";
inline constexpr auto XIANMENG_EQUIP_ASKCANCEL = "xianmeng_equipaskcancel";
inline constexpr auto XIANMENG_DELETE_DEPOTITEM = "xianmeng_deletedepotitem";
}  // namespace XianmengEvents

/// The guild's commands: the action (1076) both ways, a guild (1077), the members (1078) and the records (1037) in. The
/// imperial fights' messages go on to the scripts as events; the guild dungeon's and war's are taken and dropped.
class MsgXianmeng final : public MsgBase {
public:
    using Data = int64_t;

    // Registers the handlers. The static requests work without it, but answers have nowhere to go
    // until an instance exists.
    MsgXianmeng();

    /// The action, three numbers and a text, closed by a zero byte.
    static void sendAction(uint32_t action, Data data1 = 0, Data data2 = 0, Data data3 = 0,
                           const std::string& other = {});
    // For the imperial fights' own command: three numbers at most, and no text.
    static void sendBattleAction(uint32_t action, Data data1 = 0, Data data2 = 0, Data data3 = 0);

    // From here on each call stands for one action code, with its arguments placed in the order
    // they are declared. None of them checks its arguments, so rules such as who may do something
    // have to be applied before the call.
    static void onQueryAllXianmengInfomation(Data page, Data count, Data needAll);
    static void onQueryXianmengInfomation(Data id);
    static void onQueryXianmengMember();
    static void OnJoinXianmeng(Data id);
    // The name travels as the packet's text; `type` is its first number.
    static void onCreatXianmeng(Data type, const std::string& name);
    static void ChangeXianmengNotice(const std::string& notice);
    static void OnExitXianmeng();
    static void KickOutXianmeng(Data playerID);
    static void ChangeXianmengPost(Data playerID, Data post);
    static void onQueryAllXianmengCount(Data needAll);
    static void onQueryXianmengRecord(Data type, Data value);
    static void onSetXianmeng(Data join);
    // Sends both the player's id and the name; neither is derived from the other here.
    static void addXianmengMember(Data playerID, const std::string& name);
    static void OnQueryMyXianmengInfomation();
    static void QueryKingSet();
    static void InformXianmengLeader();
    static void Challengeboss(Data bossType);
    static void XianmengBossState();
    static void EnterXianmengBossMap();
    static void ExitXianmengBossMap();
    static void QueryGbBox();
    static void QueryAwardGbBox();
    static void OnQueryMyGangwarInfomation();
    static void QueryFuli();
    static void AwardFuli();
    static void QueryDepot(Data position);
    static void SellToExchangeDepot(Data itemID);
    static void BuyFromExchangeStorage(Data itemID);
    static void QueryExchangeCount();
    static void RequestXianmengEvent(Data position);
    static void QueryXianmengResource();
    static void FlyToLeader();
    static void QueryBossIsDead();
    // Answers an invitation: `guildID` says which guild is being answered, and `answer` goes out
    // as given, with no check of its range.
    static void toResponseInvited(Data guildID, Data answer);
    // Requests that only the scripts make
    static void MakeOffical(Data playerID, Data position, Data index);
    // A request dropped or renamed in this group also has to be changed in the Lua bindings, which
    // name each one.
    static void QueryGangEmperorInfo();
    static void QueryEmperorGift();
    static void AwardEmperorGift();
    static void QueryCrossXianmengBattleInfo();
    static void QueryCrossXianmengBattleGift();
    static void AwardCrossXianmengBattleGift();
    static void Distribute(Data playerID, Data itemID);
    static void QequestXianmengEquip(Data itemID);
    static void RequestXianmengEquipCancel(Data itemID);
    static void RequestXianmengAskEquipList();
    static void QueryXianmengChallengeInfo();
    static void QueryJoinActivityPlayer(Data activityType);
    static void GoMobai();
    static void QueryMobaiInfo();
    /// These have no request of their own.
    static void EnterImperialFightMap() {}
    static void QuitImperialFightMap() {}
};

}  // namespace jade
