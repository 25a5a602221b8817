/*
 * Draws a server's name and state, and decides by the web service's clock whether the server has
 * opened.
 */
#include "startup/login/server_render.h"

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "startup/login/login_logic.h"

namespace jade {
namespace {

struct Look {
    const char* colour;
    const char* text;
};

// The order matters: a server that is not running also counts as not opened, so maintenance is
// tested first. A server both new and hot gets the red, normal look.
Look lookOf(const ServerInfo& server) {
    using namespace SystemStrings;
    if (server.ServerState_isRun == 0) return {"yellow", SERVER_STATE_MAINTENANCE};
    if (!ServerRender::isServerOpened(server)) return {"gray", SERVER_STATE_OPENING_SOON};
    if (server.ServerState_isNew == 1 && server.ServerState_isHot != 1) return {"green", SERVER_STATE_NEW};
    return {"red", SERVER_STATE_NORMAL};
}

}  // namespace

bool ServerRender::isServerOpened(const ServerInfo& server) {
    if (server.status != SERVER_STATUS_PUBLIC && WebParam::isTestUser) return true;
    if (server.ServerState_isRun == 0) return false;
    const auto opening = openingMoment(server);
    const auto now = parseServiceTime(LoginLogic::instance->serverTime);
    // A time that cannot be read does not hold a server back. The opening second itself is still
    // too early: an opening at 10:00:00 counts from 10:00:01.
    return !opening || !now || *now > *opening;
}

void ServerRender::SetData(const ServerInfo& server) {
    const Look look = lookOf(server);
    // A layout needs one of the two icons, while the state text may be absent.
    const Ref<Sprite>& icon = playerCountStateIcon_ ? playerCountStateIcon_ : iconState_;
    icon->setSpriteName(formatText("dl_icon_{0}", look.colour));
    txtName->setText(server.serverName);
    if (txtServerState_) txtServerState_->setText(look.text);
}

}  // namespace jade
