#pragma once

#include <string>

#include "net/http/http_transfer.h"
#include "services/channel_sdk.h"

namespace jade {

class Node;
struct RoleInfo;

/// What the game asks of its publishing channel, and what it does about the channel's answers.
class PlatformManager final : public Object {
public:
    /// The channel's login has succeeded and nothing has undone it since; the game's own login waits for it.
    static inline bool isLoginSuccessed = false;

    static const Ref<PlatformManager>& instance();

    /// Names the channel in `WebParam`, and installs the desktop's services where an edition has set none.
    static void InitSdkName();
    void InitSdkCallBack(const Ref<Node>& host);
    void InitSdk();

    int GetChannelID() const;
    std::string GetIMEI() const;
    int GetAppID() const;
    int GetChannelAppID() const;

    void Login();
    /// Has the web service verify a channel login.
    void LoginCheck(HttpForm form);
    void reLoginCheck();
    /// Goes on to the game server, or to the channel's login when that is still owed.
    void LoginGame();
    /// Makes the next start ask the channel again; the channel is not told.
    void Loginout();

    void Pay(int goodsId, int cost, const std::string& goodsType);
    /// The id in the web service's reply to an order; when it has none, the player is told.
    std::optional<std::string> onOrderIDLoaded(const std::string& reply);
    void Exit();
    void EnterGame();
    void CreateRole(const RoleInfo& role);

    // Called by the channel's listener
    void onInitSuccess();
    void onInitFailed();
    void onLoginFailed();
    void onSwitchAccountSuccess();
    void onLogoutSuccess();

private:
    void onLoginCheckLoaded(const std::string& reply);
    void onLoginSuccess();

    HttpForm loginCheckParam;
};

/// What a payment carries through its service to the game's own: who buys what, and through which channel.
std::string payExtraParameters(int channel, int goodsId);

}  // namespace jade
