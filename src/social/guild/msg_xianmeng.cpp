/*
 * Builds the guild requests and routes the guild packets that come in. Each named request is a
 * thin call to `sendAction`, which sets how the numbers and the text are laid out. On the way in,
 * the constructor ties each command to one of three paths: parse and hand to a logic singleton,
 * the same with exceptions caught and logged, or pass the unread bytes to listeners as an event.
 * No guild state is held here, so an answer shows only through those singletons and events.
 */
#include "social/guild/msg_xianmeng.h"

#include "engine/base/log.h"

#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "social/guild/xianmeng_replies.h"

namespace jade {
namespace {

using A = XianmengAction;

/// The rest of a payload, byte for byte.
std::string rawRest(ByteArray& data) {
    // Starts at the read position, so bytes already read are left out. With 10 bytes and a
    // position of 4, the result has 6. The copy keeps zero bytes, since the string carries its own
    // length, and it does not depend on the packet's buffer afterwards.
    const std::span<const uint8_t> bytes = data.datas().subspan(static_cast<size_t>(data.position()));
    return {bytes.begin(), bytes.end()};
}

/// Another player's record that ends early is dropped whole: what is held stays as it was.
template <class F>
MsgBase::Handler survivingShortRecords(std::string_view what, F apply) {
    // The handler keeps only the view in `what`, not the text, so pass a string literal or
    // something else that outlives the handler.
    return unowned([what, apply](ByteArray& data) {
        try {
            // Parsing and applying both run inside this `try`. For a guild and a member list,
            // `fromBytes` must finish before the logic is called, so a throw while reading never
            // reaches it. An exception thrown by the logic itself is caught and logged too.
            apply(data);
        } catch (const std::exception& error) {
            logWarning("guild: {} dropped: {}", what, error.what());
        }
    });
}

// The event is a template argument, so each instance is a plain function with nothing to capture.
// This needs an event with static storage, as the constants in `XianmengEvents` have.
template <const Event<std::string>& event>
void passOn(ByteArray& data) {
    EventMgr::instance->dispatch(event, rawRest(data));
}

}  // namespace

MsgXianmeng::MsgXianmeng() {
    // Not wrapped in `survivingShortRecords`: an exception raised while reading an action is not
    // caught by this handler.
    handle(Commands::MSG_GANG, unowned([](ByteArray& data) {
               XianmengActionLogic::instance->OnXianmengAction(XianmengAction::fromBytes(data));
           }));
    handle(Commands::MSG_GANGINFO, survivingShortRecords("a guild", [](ByteArray& data) {
               XianmengInfoLogic::instance->OnXianmengInfo(XianmengInfo::fromBytes(data));
           }));
    handle(Commands::MSG_GANGMEMBERLIST, survivingShortRecords("a member list", [](ByteArray& data) {
               XianmengMemberLogic::instance->OnMemberList(XianmengMemberListInfo::fromBytes(data));
           }));
    handle(Commands::MSG_GANGEVENT, survivingShortRecords("a record page", [](ByteArray& data) {
               // This one hands over the packet unparsed, so whether a short page leaves the held
               // records untouched depends on the order in which `OnXianmengInfo` reads and
               // stores.
               XianmengRecordLogic::instance->OnXianmengInfo(data);
           }));
    handle(Commands::MSG_GANGEMPERORBATTLE, unowned(&passOn<XianmengEvents::XIANMENG_IMPERIALFIGHT_BATTLE>));
    handle(Commands::MSG_GANGEMPRANKLIST, unowned(&passOn<XianmengEvents::XIANMENG_IMPERIALFIGHT_RANKLIST>));
    handle(Commands::MSG_GANGDUPLICATE);
    handle(Commands::MSG_GANGWARRANKLIST);
    handle(Commands::MSG_IMPERIAL_CROSS, unowned(&passOn<XianmengEvents::IMPERIAL_CROSS>));
    handle(Commands::MSG_IMPERIAL_CROSS_XIANMENG_LIST, unowned(&passOn<XianmengEvents::IMPERIAL_CROSS_XIANMENG_LIST>));
}

// The action is cut to one byte, so codes must stay within 0 to 255; 257 would go out as 1. The
// text and the closing byte are written even when `other` is empty, which gives every action the
// same shape.
void MsgXianmeng::sendAction(uint32_t action, Data data1, Data data2, Data data3, const std::string& other) {
    send(request(Commands::MSG_GANG, static_cast<uint8_t>(action), {data1, data2, data3})
             .writeString(other)
             .writeByte(0));
}

// Unlike `sendAction`, no text and no closing byte follow the numbers. Packets that come back
// under this same command go to the scripts through `passOn`.
void MsgXianmeng::sendBattleAction(uint32_t action, Data data1, Data data2, Data data3) {
    send(request(Commands::MSG_GANGEMPERORBATTLE, static_cast<uint8_t>(action), {data1, data2, data3}));
}

// clang-format off
void MsgXianmeng::onQueryAllXianmengInfomation(Data page, Data count, Data needAll) { sendAction(A::GANGACT_QUERYALLGANG, page, count, needAll); }
// Numbers left out go as 0: for guild 7 the packet holds the action, 7, 0, 0, an empty text and
// the zero byte.
void MsgXianmeng::onQueryXianmengInfomation(Data id) { sendAction(A::GANGACT_QUERYGANGINFO, id); }
void MsgXianmeng::onQueryXianmengMember() { sendAction(A::GANGACT_QUERYGANGMEMBER); }
void MsgXianmeng::OnJoinXianmeng(Data id) { sendAction(A::GANGACT_JOINTOGANG, id); }
// The text is the last parameter of `sendAction`, so the unused numbers before it have to be
// written out as zeros.
void MsgXianmeng::onCreatXianmeng(Data type, const std::string& name) { sendAction(A::GANGACT_CREATEGANG, type, 0, 0, name); }
void MsgXianmeng::ChangeXianmengNotice(const std::string& notice) { sendAction(A::GANGACT_CHANGEANOUNCE, 0, 0, 0, notice); }
void MsgXianmeng::OnExitXianmeng() { sendAction(A::GANGACT_EXITGANG); }
void MsgXianmeng::KickOutXianmeng(Data playerID) { sendAction(A::GANGACT_KICKOUTGANG, playerID); }
// The position of each number carries its meaning: the player goes first, then the post. Swapping
// them would still compile, since both are `Data`.
void MsgXianmeng::ChangeXianmengPost(Data playerID, Data post) { sendAction(A::GANGACT_CHANGEPOST, playerID, post); }
void MsgXianmeng::onQueryAllXianmengCount(Data needAll) { sendAction(A::GANGACT_QUERYGANGCOUNT, needAll); }
void MsgXianmeng::onQueryXianmengRecord(Data type, Data value) { sendAction(A::GANGACT_QUERYGANGEVENT, type, value); }
void MsgXianmeng::onSetXianmeng(Data join) { sendAction(A::GANGACT_SETJOIN, join); }
void MsgXianmeng::addXianmengMember(Data playerID, const std::string& name) { sendAction(A::GANGACT_RECRUITMEMBER, playerID, 0, 0, name); }
void MsgXianmeng::OnQueryMyXianmengInfomation() { sendAction(A::GANGACT_QUERYMYGANGINFO); }
void MsgXianmeng::QueryKingSet() { sendAction(A::GANGACT_QUERYKINGSET); }
void MsgXianmeng::InformXianmengLeader() { sendAction(A::GANGACT_IMPEACH); }
void MsgXianmeng::Challengeboss(Data bossType) { sendAction(A::GANGACT_CHALLENGE_GANGBOSS, bossType); }
void MsgXianmeng::XianmengBossState() { sendAction(A::GANGACT_CHALLENGE_GANGBOSS_STATE); }
void MsgXianmeng::EnterXianmengBossMap() { sendAction(A::GANGACT_CHALLENGE_ENTERBOSSMAP); }
void MsgXianmeng::ExitXianmengBossMap() { sendAction(A::GANGACT_CHALLENGE_EXITBOSSMAP); }
void MsgXianmeng::QueryGbBox() { sendAction(A::GANGACT_CHALLENGE_QUERYGBBOX); }
void MsgXianmeng::QueryAwardGbBox() { sendAction(A::GANGACT_CHALLENGE_AWARDGBBOX); }
void MsgXianmeng::OnQueryMyGangwarInfomation() { sendAction(A::GANGACT_GANGWAR_INFO); }
void MsgXianmeng::QueryFuli() { sendAction(A::GANGACT_FULI); }
// Asking for the state and claiming are separate actions, here and for the boxes and gifts;
// claiming does not ask for the new state.
void MsgXianmeng::AwardFuli() { sendAction(A::GANGACT_AWARD_FULI); }
void MsgXianmeng::QueryDepot(Data position) { sendAction(A::GANGACT_GANG_ITEMBAG, position); }
void MsgXianmeng::SellToExchangeDepot(Data itemID) { sendAction(A::GANGACT_SELL_ITEMTOBAG, itemID); }
void MsgXianmeng::BuyFromExchangeStorage(Data itemID) { sendAction(A::GANGACT_BUY_ITEMTOBAG, itemID); }
void MsgXianmeng::QueryExchangeCount() { sendAction(A::GANGACT_QUERY_BAG3NUM); }
void MsgXianmeng::RequestXianmengEvent(Data position) { sendAction(A::GANGACT_QUERY_BAGEVENT, position); }
void MsgXianmeng::QueryXianmengResource() { sendAction(A::GANGACT_QUERY_YINPIAOANDACT); }
void MsgXianmeng::FlyToLeader() { sendAction(A::GANGACT_FLYTOLEADER); }
void MsgXianmeng::QueryBossIsDead() { sendAction(A::GANGACT_FLYTOLEADER); }
void MsgXianmeng::toResponseInvited(Data guildID, Data answer) { sendAction(A::GANGACT_INVITATIONREPLY, guildID, answer); }
// Uses all three numbers, in the order player, position, index.
void MsgXianmeng::MakeOffical(Data playerID, Data position, Data index) { sendAction(A::GANGACT_MAKEOFFICAL, playerID, position, index); }
void MsgXianmeng::QueryGangEmperorInfo() { sendAction(A::GANGACT_QUERYGANGEMPERORINFO); }
void MsgXianmeng::QueryEmperorGift() { sendAction(A::GANGACT_QUERYEMPERORGIFT); }
void MsgXianmeng::AwardEmperorGift() { sendAction(A::GANGACT_AWARDEMPERORGIFT); }
void MsgXianmeng::QueryCrossXianmengBattleInfo() { sendAction(A::GANGACT_QUERYACROSSEMPERORINFO); }
void MsgXianmeng::QueryCrossXianmengBattleGift() { sendAction(A::GANGACT_QUERYACROSSEMPERORGIFT); }
void MsgXianmeng::AwardCrossXianmengBattleGift() { sendAction(A::GANGACT_AWARDACROSSEMPERORGIFT); }
void MsgXianmeng::Distribute(Data playerID, Data itemID) { sendAction(A::GANGACT_LEADER_ALLOTGIFTITEM, playerID, itemID); }
void MsgXianmeng::QequestXianmengEquip(Data itemID) { sendAction(A::GANGACT_ASK_GETEQUIP, itemID); }
// Withdraws what `QequestXianmengEquip` asked for; the two are matched by the item alone, as no
// request number is sent.
void MsgXianmeng::RequestXianmengEquipCancel(Data itemID) { sendAction(A::GANGACT_DELETEASK_GETEQUIP, itemID); }
void MsgXianmeng::RequestXianmengAskEquipList() { sendAction(A::GANGACT_QUERY_ASKEQULIST); }
void MsgXianmeng::QueryXianmengChallengeInfo() { sendAction(A::GANGACT_QUERY_PERSONALVBOSSRECORD); }
void MsgXianmeng::QueryJoinActivityPlayer(Data activityType) { sendAction(A::GANGACT_QUERY_ACTMEMBERLIST, activityType); }
void MsgXianmeng::GoMobai() { sendAction(A::GANGACT_MOBAI); }
void MsgXianmeng::QueryMobaiInfo() { sendAction(A::GANGACT_QUERY_MOBAI); }
// clang-format on

}  // namespace jade
