/*
 * Offers each numbered text to the routed receivers first, then to a few built-in cases, and to
 * the general script hook only when neither took it. The routes sit in one static table, so a
 * feature can register before a MsgString exists.
 */
#include "net/messages/msg_string.h"

#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "net/messages/route_table.h"

namespace jade {
namespace {

RouteTable<const std::string&>& routes() {
    static RouteTable<const std::string&> instance;
    return instance;
}

void raiseFields(std::string_view event, const std::string& text, char separator) {
    // An empty text raises no event. With '=' as separator, "5=7" becomes a list of two fields.
    if (!text.empty()) GameMain::evtMgr->dispatch(event, toValue(split(text, separator)).asList());
}

}  // namespace

MsgString::MsgString() {
    handle(Commands::MSG_STRING, {this, &MsgString::onStringhandler});
}

void MsgString::route(int id, const Receiver& receiver, int order) {
    routes().add(id, receiver, order);
}

void MsgString::onStringhandler(ByteArray& data) {
    const int id = data.readInt();
    const std::string text = data.readRestString();
    const bool routed = routes().deliver(id, text);
    // handleOwn runs even for a routed id, so 3081 still reaches its script hook when a feature
    // routed it too.
    if (!handleOwn(id, text) && !routed) processMsg1071_(id, data.asText());
}

/// The messages that need no feature. False for any other.
bool MsgString::handleOwn(int id, const std::string& text) {
    switch (id) {
        case STRING_TYPE_LINMAPUSERNUM: GameMain::evtMgr->dispatch(CommonEvent::TARGET_MAP_LINE_QUERY, text); break;
        case STRING_TYPE_CHALLENGEBOSS: raiseFields(CHALLENGEBOSS_INFO, text, '='); break;
        case STRING_DEAD_CHALLENGEBOSS: raiseFields(CHALLENGEBOSS_DEAD, text, '|'); break;
        case STRING_TYPE_OPENING_ACT: luaOpenServerActivityOnQuery_(text); break;
        default: return false;
    }
    return true;
}

}  // namespace jade
