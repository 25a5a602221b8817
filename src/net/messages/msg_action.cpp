/*
 * Sends and receives generic action messages: an action id, an object id and six 64-bit
 * parameters. An incoming action is offered to the feature routes, then to the built-in actions,
 * then to the wheel routes, and the first that takes it ends the search. What is left goes to a
 * Lua function. The routes live in one shared object, outside any MsgAction, and wheel requests
 * use it too, to turn a function id into an action id.
 */
#include "net/messages/msg_action.h"

#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "core/time/timer_mgr.h"
#include "net/messages/route_table.h"

namespace jade {
namespace {

// Features and wheels are separate tables because they are asked at different points, before and
// after the built-in actions.
struct Routes {
    RouteTable<const ActionInfo&> features;
    RouteTable<const ActionInfo&> wheels;
    std::map<int, int> wheelActions;  // by function id
    MsgBase::Handler chapterReader;
};

Routes& routes() {
    // Built on first use, so a route can be added during static initialisation, whatever the order
    // of the files.
    static Routes instance;
    return instance;
}

/// The actions that need no feature. False for any other.
bool handleOwn(const ActionInfo& info) {
    using namespace CommonEvent;
    EventMgr& bus = *GameMain::evtMgr;
    switch (info.action) {
        case MsgAction::ACTION_ENTERMAP:
            // Set before the dispatch, so listeners already see the new login time. The login flag
            // and server times below follow the same order.
            GameMain::timerMgr->loginTime = GameMain::timerMgr->serverTime();
            bus.dispatch(USER_ENTERMAP, info);
            break;
        case MsgAction::ACTION_LOGINOK:
            GameMain::isLoginOK = true;
            bus.dispatch(LOGIN_OK);
            break;
        case MsgAction::ACTION_SERVER_INFO:
            GameMain::OpenServerTime = info.param1;
            GameMain::MixServerTime = info.param2;
            bus.dispatch(SERVER_INFO, info.param1, info.param2);
            break;
        case MsgAction::ACTION_KICKBACK: bus.dispatch(USER_KICKBACK, info); break;
        case MsgAction::ACTION_CHANGEMAP: bus.dispatch(USER_CHANGEMAP, info); break;
        case MsgAction::ACTION_JUMP: bus.dispatch(USER_JUMP, info); break;
        case MsgAction::ACTION_DISAPPEAR: bus.dispatch(ACTOR_DISAPPEAR, info.userID, info.param1); break;
        case MsgAction::ACTION_KILL: bus.dispatch(MsgAction::ACTOR_KILL, info.userID, info.param1); break;
        case MsgAction::ACTION_SYNTHESIS: bus.dispatch(MsgAction::MSG_UTIL_ACTION_SYNTHESIS, info); break;
        case MsgAction::ACTION_REQUEST_TRANS: bus.dispatch(EVT_MSG_TRANSFER_SUCESSED, info.param1, info.param2); break;
        case MsgAction::ACTION_DROP_MAGIC:
        // These count as handled although nothing is done, which keeps them from the wheels and
        // from Lua.
        case MsgAction::ACTION_MALL_ACTION: break;
        default: return false;
    }
    return true;
}

void sendToWheel(int funId, int64_t p1, int64_t p2, int64_t p3) {
    const auto wheel = routes().wheelActions.find(funId);
    // A function id that was never routed sends nothing.
    if (wheel != routes().wheelActions.end()) MsgAction::forHero(wheel->second, p1, p2, p3);
}

}  // namespace

ActionInfo ActionInfo::fromBytes(ByteArray& data) {
    // The reads run in field order, matching what sendAction writes: 16-bit action, object id, six
    // parameters.
    return {.action = data.readUShort(),
            .userID = data.readObjectId(),
            .param1 = data.readInt64(),
            .param2 = data.readInt64(),
            .param3 = data.readInt64(),
            .param4 = data.readInt64(),
            .param5 = data.readInt64(),
            .param6 = data.readInt64()};
}

MsgAction::MsgAction() {
    handle(Commands::MSG_ACTION, {this, &MsgAction::onUserAction});
    // The reader is looked up when a message arrives, so one set after construction is used as
    // well.
    handle(Commands::MSG_CHAPTERINFO, unowned([](ByteArray& data) { routes().chapterReader(data); }));
}

void MsgAction::route(int action, const Receiver& receiver, int order) {
    routes().features.add(action, receiver, order);
}

// Each wheel routes its own action id to the wheel logic.
void MsgAction::routeWheel(int funId, int action, const Receiver& receiver) {
    // One table serves sending, from function id to action, and the other receiving, from action
    // to receiver. Routing the same function id again replaces its action.
    routes().wheelActions[funId] = action;
    routes().wheels.add(action, receiver);
}

void MsgAction::routeChapterInfo(const Handler& reader) {
    // There is one reader; a later call replaces the earlier one.
    routes().chapterReader = reader;
}

void MsgAction::onUserAction(ByteArray& data) {
    const ActionInfo info = ActionInfo::fromBytes(data);
    // The order matters. If a feature route takes ACTION_LOGINOK, handleOwn never runs for it and
    // isLoginOK is not set here.
    if (routes().features.deliver(info.action, info) || handleOwn(info) || routes().wheels.deliver(info.action, info)) {
        return;
    }
    // The Lua function is looked up when first needed, not in the constructor, and then kept.
    if (!processMsg1010_) processMsg1010_.emplace(LuaMgr::GetEnv(), "processMsgAction");
    (*processMsg1010_)(info.action, info);
}

void MsgAction::sendAction(uint32_t action, uint64_t playerID, Param p1, Param p2, Param p3, Param p4, Param p5,
                           Param p6, int crossServer) {
    // Only the low 16 bits of the action are sent: 70000 would go out as 4464.
    ByteArray& data = request(Commands::MSG_ACTION).writeUShort(static_cast<uint16_t>(action)).writeObjectId(playerID);
    // All six are written even when zero, because the reader expects a fixed layout.
    for (const Param param : {p1, p2, p3, p4, p5, p6}) data.writeInt64(param);
    send(data, crossServer);
}

void MsgAction::forHero(uint32_t action, Param p1, Param p2, Param p3, Param p4, Param p5, Param p6) {
    sendAction(action, GameMain::heroId(), p1, p2, p3, p4, p5, p6);
}

void MsgAction::sendQuvardenbangDailyAction(Param type, Param index) {
    // Does nothing while there is no hero.
    if (GameMain::hero()) forHero(ACTION_QUVARDENGBANG, type, index);
}

void MsgAction::requestMyRank(Param type, int crossServerActType) {
    // The zeros fill the unused parameters so that the activity type lands in the last argument,
    // which goes to send and not into the body.
    sendAction(ACTION_REQUEST_MYRANK, GameMain::heroId(), type, 0, 0, 0, 0, 0, crossServerActType);
}

void MsgAction::QueryStartTurnTable(int funId, Param act, Param type) {
    // The function id both selects the action and travels as the third parameter. Function 7 with
    // act 1 and type 2 sends 1, 2, 7.
    sendToWheel(funId, act, type, funId);
}

void MsgAction::QueryTurnTableGift(Param act, int funId) {
    // Here the function id travels second and the third parameter is 0, so act 1 for function 7
    // sends 1, 7, 0.
    sendToWheel(funId, act, funId, 0);
}

void MsgAction::SendClaimHistoryShareAward(Param id) {
    forHero(ACTION_CLAIM_SHARE_REWARD, 4, id);
    D::L("已经向服务器发送了数据");
}

}  // namespace jade
