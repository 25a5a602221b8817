#pragma once

#include "core/logic/logic_base.h"
#include "net/transport/tcp_state.h"

namespace jade {

class ReConnectDialog;

/// Gets the game connection back when it breaks. The reconnect dialog paces the attempts; each fetches a fresh login
/// file and connects anew. The reconnect is over when the hero enters a map on a working connection.
class ErrorLogic final : public LogicBase {
public:
    static constexpr int64_t NO_MAP = -1;

    static inline Handle<ErrorLogic> instance;

    bool isReConnect = false;
    /// The account has logged in elsewhere, so the break that follows is no accident.
    bool isOtherPlaceLogin = false;
    /// The table id of the map on which the connection broke. The map logic reads and resets it at the next entry.
    int64_t tcpBreakMapId = NO_MAP;
    /// The device's address when the last user information arrived.
    std::string prevConectIpAddress;

    void OnTcpStateChanged(TCP_STATE state);
    /// One attempt, if a reconnect is under way.
    void LastConnect();
    /// The game server has accepted the current connection.
    void onUserInfo();
    /// The game server has answered the login on the current connection, and the client now waits for the player.
    void onLoginAnswered() { loginWatch_.clear(); }
    /// Null when there is none.
    static Ref<ReConnectDialog> reconnectDlg();

private:
    void init() override;
    void onRelogin() override;
    void onLoginFileLoaded();
    void onEnterMap();
    void resumeStory();
    void watchLogin();
    void onLoginUnanswered();

    Handle<TCPProcessor> acceptedConnection_;
    /// A story or the auto task had the hero when the connection broke, and goes on once it is back.
    bool resumesStory_ = false;
    /// Runs from the connection's start until the server answers its login.
    Timer loginWatch_;
};

/// Connects a new game processor, if the last login file allows it.
void connectAfterLogin(const ConnectParams& params);

}  // namespace jade
