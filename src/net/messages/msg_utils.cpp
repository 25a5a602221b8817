/*
 * Sends queries about other players and client settings, and turns three kinds of incoming packets
 * into callbacks, events or script calls. Readers of query replies are kept in one static table by
 * kind, apart from any instance.
 */
#include "net/messages/msg_utils.h"

#include "core/events/common_event.h"
#include "core/game_main.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/messages/route_table.h"

namespace jade {
namespace {

RouteTable<ByteArray&>& otherReaders() {
    static RouteTable<ByteArray&> instance;
    return instance;
}

}  // namespace

MsgUtils::MsgUtils(HeroUpdater updateHero) : updateHero_(std::move(updateHero)) {
    handle(Commands::MSG_ROLEATTRIB, {this, &MsgUtils::onRoleAttribute});
    handle(Commands::MSG_QUERYOTHER, {this, &MsgUtils::onOtherPlayerInfoHandler});
    raise(Commands::MSG_LUCKYLIST, CommonEvent::EVT_MSG_LUCKYLIST_ACTION, &LuckyListAction::fromBytes);
}

void MsgUtils::routeOther(int kind, const Handler& reader) {
    otherReaders().add(kind, reader);
}

void MsgUtils::RequestOtherPlayerInfo(int action, uint64_t id, uint64_t param, bool isCrossServer, bool useCrossType,
                                      int crossType) {
    const OtherAction query{.ucAct = action, .playerID = id, .param = param};
    ByteArray& data = query.ToByte(request(Commands::MSG_QUERYOTHER));
    // crossType and useCrossType count only when isCrossServer is set. Without a usable activity
    // type, the player's id picks the server.
    if (!isCrossServer) {
        send(data);
    } else if (useCrossType) {
        CrossServerActionMgr::Instance().SendByCrossServerActType(data, crossType);
    } else {
        CrossServerActionMgr::Instance().SendByPlayerID(data, id);
    }
}

void MsgUtils::SendClientCtrlBuf(const ClientControlAction& action) {
    send(action.toBytes(request(Commands::MSG_CLIENTCTRLBUF)));
}

void MsgUtils::onRoleAttribute(ByteArray& data) {
    // Without a hero the whole packet is dropped, other actors' changes included.
    if (!GameMain::hero()) return;
    const uint64_t roleID = data.readObjectId();
    changed_.clear();
    // Braced arguments are evaluated from left to right, so the id is read before its value, as
    // the packet has them.
    for (int count = data.readByte(); count > 0; --count) changed_.push_back({data.readInt(), data.readInt64()});
    if (roleID == GameMain::heroId()) updateHero_(changed_);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER, roleID, changed_);
}

void MsgUtils::onOtherPlayerInfoHandler(ByteArray& data) {
    const OtherAction reply = OtherAction::FromBytes(data);
    if (!otherReaders().deliver(reply.ucAct, data)) processMsgLua_(reply.ucAct, reply);
    // Raised for every reply, after its reader or the script has run, so listeners find the data
    // already processed.
    GameMain::evtMgr->dispatch(CommonEvent::ON_RECEIVE_OTHER_INFO, reply.ucAct);
}

}  // namespace jade
