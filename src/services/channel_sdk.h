#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace jade {

struct ChannelUser {
    std::string uid;
    std::string userName;
    /// A secret: never logged.
    std::string token;
};

struct ChannelPayResult {
    std::string sdkOrderId;
    std::string gameOrderId;
    std::string extra;
};

struct ChannelOrder {
    std::string goodsId, goodsName, goodsDescription, quantifier, gameOrderId, callbackUrl, extra;
    double price = 0;
    double amount = 0;
    int count = 0;
};

/// What a channel is told of a role. Some channels tell a field that is not set from an empty one.
struct ChannelRole {
    std::string serverName, serverId, roleName, roleId, balance, vipLevel, roleLevel, partyName;
    std::optional<std::string> createTime, gender, fightPower, partyId, professionId, professionName, partyRoleId,
        partyRoleName, friendList;
};

/// Receives a channel's answers, on the main thread.
class ChannelListener : public Component {
public:
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed(const std::string& error) = 0;
    virtual void onLoginSuccess(const ChannelUser& user) = 0;
    virtual void onSwitchAccountSuccess(const ChannelUser& user) = 0;
    virtual void onLoginFailed(const std::string& error) = 0;
    virtual void onLogoutSuccess() = 0;
    virtual void onPaySuccess(const ChannelPayResult& result) = 0;
    virtual void onPayFailed(const ChannelPayResult& result) = 0;
    virtual void onPayCancel(const ChannelPayResult& result) = 0;
    virtual void onExitSuccess() = 0;
};

/// A publishing channel's login and payment. Answers reach the listener in a later frame, never inside the call.
class ChannelSdk : public Object {
public:
    enum class RoleEvent { Created, EnteredGame, Updated };

    /// The channel that this edition is made for; set once, before start-up.
    static inline Ref<ChannelSdk> instance;

    Handle<ChannelListener> listener;

    /// The channel's number for itself.
    virtual int channelType() const = 0;
    /// Empty while nobody is logged in.
    virtual std::string userId() const = 0;
    virtual std::string configValue(const std::string& /*key*/) const { return {}; }
    /// For extras that only some channels have, such as a user centre.
    virtual bool supportsFunction(int /*type*/) const { return false; }
    virtual void callFunction(int /*type*/) {}
    virtual bool hasExitDialog() const { return false; }

    virtual void init() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(const ChannelOrder& order, const ChannelRole& role) = 0;
    virtual void submitRole(RoleEvent event, const ChannelRole& role) = 0;
    /// Lets the channel take its leave; `onExitSuccess` follows unless the player stays.
    virtual void exit() = 0;
    virtual void endGame() = 0;
};

/// Logs in as one account without asking. It has no store, so every payment fails.
class DesktopChannelSdk : public ChannelSdk {
public:
    /// An empty account fails to log in.
    DesktopChannelSdk(int channelType, std::string account);

    int channelType() const override { return channelType_; }
    std::string userId() const override { return loggedIn_ ? account_ : ""; }

    void init() override;
    void login() override;
    void logout() override;
    void pay(const ChannelOrder& order, const ChannelRole& role) override;
    void submitRole(RoleEvent event, const ChannelRole& role) override;
    void exit() override;
    void endGame() override;

private:
    template <class F>
    void answer(F tell);

    int channelType_;
    std::string account_;
    bool loggedIn_ = false;
};

}  // namespace jade
