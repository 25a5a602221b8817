/*
 * Carries the game connection over to a cross server and back. Server messages arrive in onAction:
 * a granted transfer connects at once, while the addresses of other servers go on to
 * CrossServerActionMgr. The way back takes three steps: a request, the server's confirmation, and
 * a load of the login file whose callback connects to the game server. WebParam's remote tag tells
 * both directions which side the client is on, so it is set before the connection is opened.
 */
#include "startup/cross_server/cross_server_logic.h"

#include "core/d.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/cross/msg_cross_server.h"
#include "social/messages/message_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/reconnect/error_logic.h"
#include "world/map/map_logic.h"

namespace jade {

void CrossServerLogic::init() {
    Instance = this;
    GameMain::commander->regisiter<MsgCrossServer>(MsgCrossServer::Receiver(this, &CrossServerLogic::onAction));
    GameMain::commander->regisiter<MsgCrossServerUtil>();
}

// What param1 holds depends on the act: the verify number of a granted transfer, an error code, or
// a player's id. That is why one case casts it to int and another to uint64_t.
void CrossServerLogic::onAction(const CrossServerAction& action) {
    const auto port = static_cast<int>(action.param2);
    CrossServerActionMgr& sideLinks = CrossServerActionMgr::Instance();
    switch (action.act) {
        case MsgCrossServer::MSG_ACROSS_SUCCEED:
            return OnCrossServerUrlAndPost(action.crossServerActType, action.url, port,
                                           static_cast<int>(action.param1));
        case MsgCrossServer::MSG_ACROSS_FAILED:
            MessageLogic::ShowErrorMessage(
                formatText(CrossServerStrings::REQUEST_CROSSSERVER_URL_ERROR_MODEL, action.param1));
            return logError("[CROSS SERVER] request cross server url & port failed (code:{0})", action.param1);
        case MsgCrossServer::MSG_ACROSS_SERVERINFO_BY_USERID:
            D::L(formatText("back url:{0},port:{1},playerID:{2}", action.url, port, action.param1));
            return sideLinks.OnUrlAndPortByPlayerID(action.url, port, static_cast<uint64_t>(action.param1));
        case MsgCrossServer::MSG_ACROSS_SERVERINFO_BY_CROSSTYPE:
            D::L(formatText("back url:{0},port:{1},actType:{2}", action.url, port, action.crossServerActType));
            return sideLinks.OnUrlAndPortByCrossServerActType(action.url, port, action.crossServerActType);
        case MsgCrossServer::MSG_ACROSS_BACK: return OnGoBackServerRequestSuccess();
        default: return;
    }
}

// A grant that comes while the client is already remote is dropped, so the address kept in
// WebParam stays that of the current stay.
void CrossServerLogic::OnCrossServerUrlAndPost(int activityType, const std::string& url, int port, int verify) {
    if (WebParam::isRemoted()) return D::L("[CROSSSERVER ERROR] already at Cross Server!");
    logInfo("--------------------------通知客户端跨服成功 返回，连接到跨服服务器");
    WebParam::setRemote(WebParam::CROSSSERVER_TAG);
    WebParam::remotehost = url;
    WebParam::remoteport = port;
    WebParam::remoteverifyId = verify;
    WebParam::crossaction = activityType;
    isGoingBacktoServer_ = false;  // an earlier stay may have ended in a break instead of a confirmation

    ConnectParams params = ConnectParams::gameServer();
    params.host = url;
    params.port = port;
    params.verify = static_cast<uint32_t>(verify);
    connectAfterLogin(params);
}

bool CrossServerLogic::IsPKActivityMap() {
    constexpr std::array PK_ACTIVITY_MAPS{39996, 39997};
    return std::ranges::count(PK_ACTIVITY_MAPS, MapLogic::instance->pMapID()) > 0;
}

void CrossServerLogic::ToRequestGoBackServer() {
    if (!WebParam::isRemoted()) return logError("[CROSSSERVER ERROR] already at Game Server!");
    // The exchange sets the flag and tests its old value in one step. Repeated calls therefore
    // send one request until the confirmation, a relogin or a new transfer clears the flag.
    if (!std::exchange(isGoingBacktoServer_, true)) MsgCrossServer::ToRequestGoBackServer();
}

void CrossServerLogic::OnGoBackServerRequestSuccess() {
    logInfo("--------------------------请求回到游服 返回");
    isGoingBacktoServer_ = false;
    // The client still counts as remote until this load calls back, which is why onGoBackServer
    // has to test the tag again before it connects.
    GamePreLoader::LoadLoginFile({this, &CrossServerLogic::onGoBackServer});
}

void CrossServerLogic::onGoBackServer() {
    if (!WebParam::isRemoted()) return;  // a reconnect or a relogin has come first
    WebParam::setRemote(WebParam::GAMESERVER_TAG);
    connectAfterLogin(ConnectParams::gameServer());
}

}  // namespace jade
