#pragma once

#include "services/channel_sdk.h"

namespace jade {

struct RoleInfo;

/// Talks to the channel: takes its answers, and hands it the records that it wants.
class ChannelSDKEventHandle final : public ChannelListener {
public:
    static inline Handle<ChannelSDKEventHandle> Instance;

    void InitListener();
    void Init();
    void Login();
    void LoginOut();
    /// Asks the player first, unless the channel does.
    void Exit();

    void CreateRole(const RoleInfo& role);
    void EnterGame();
    void UpdatRoleInfo();
    void Pay(int goodsId, double amount, const std::string& goodsType);

    int GetChannelType() const;
    std::string GetUserId() const;
    std::string GetConfigValue(const std::string& key) const;
    bool isFuncionSupported(int type) const;
    void EnterUserCenter();

    void onInitSuccess() override;
    void onInitFailed(const std::string& error) override;
    void onLoginSuccess(const ChannelUser& user) override;
    void onSwitchAccountSuccess(const ChannelUser& user) override;
    void onLoginFailed(const std::string& error) override;
    void onLogoutSuccess() override;
    void onPaySuccess(const ChannelPayResult& result) override;
    void onPayFailed(const ChannelPayResult& result) override;
    void onPayCancel(const ChannelPayResult& result) override;
    void onExitSuccess() override;

private:
    void leaveAccount();
};

}  // namespace jade
