/*
 * Fills connect parameters from the current WebParam values and decides whether an address is the
 * game connection's.
 */
#include "net/transport/tcp_state.h"

#include "core/web_param.h"

namespace jade {

ConnectParams ConnectParams::gameServer(ConnetType type) {
    return {.host = WebParam::host,
            .port = WebParam::port,
            .account = WebParam::accountID,
            .verify = WebParam::verifyId,
            .serverID = static_cast<uint32_t>(WebParam::serverInfo.serverID),
            .platform = WebParam::platform,
            .channel = WebParam::roleChannel,
            .connetType = type};
}

bool isGameAddress(const std::string& host, int port) {
    // While remoted, only the remote pair counts, so a link to the own server gets no connect
    // packet from TCPClient.
    if (WebParam::isRemoted()) return host == WebParam::remotehost && port == WebParam::remoteport;
    return host == WebParam::host && port == WebParam::port;
}

}  // namespace jade
