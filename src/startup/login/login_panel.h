#pragma once

#include "core/time/timer_mgr.h"
#include "startup/login/login_view.h"
#include "startup/login/server_render.h"
#include "widgets/controls/text_input.h"

namespace jade {

class Effect;

/// The login view: the account, the chosen server and the start button.
class LoginPanel final : public LoginView {
public:
    static constexpr auto LOGIN_BTN_EFFECT = "fx_dengluanniu";
    static constexpr auto SCENE_BG_EFFECT = "fx_denglujiemian";

    /// For scripts: releases `previous`, which may be null, and plays an effect among the widgets.
    static Ref<Effect> PlayEffectBy(const std::string& name, const Ref<Effect>& previous, float x, float y, float z,
                                    Vec3 scale);

    void Open();
    void Close() override;
    /// The dialog has its place, and so the start button's effect can find its own.
    void DelaySetPosition();
    /// Only the default background has effects.
    void initBgEffect(bool isDefaultBackground);
    /// Effects are drawn over all widgets, so they hide while another view lies over this one.
    void setCovered(bool covered);

    /// Shows the chosen server, which ends the wait for the recent ones.
    void SetLoginServerInfo(const ServerInfo& server);
    /// Begins that wait, behind the loading panel and for a limited time.
    void SetOverTimer();
    /// Ends that wait without a server.
    void CloseLoadingPanel();

private:
    void onBound() override;
    void onDestroy() override;
    void showNoticeAfterUpdate();
    void onLogin();
    void onOpenServerList();
    void onOpenNoticePanel();
    void onRecentServersTimeOut();

    Field<TextInput> inputPlayerAccount_{this, "inputPlayerAccount"};
    Field<ServerRender> currentServerRender_{this, "currentServer"};
    Field<Button> btnLogin_{this, "btnLogin"};
    Field<Button> btnNotice_{this, "btnNotice"};
    Field<Button> btnAccountID_{this, "btnAccountID"};
    Field<Label> txtClientVersion_{this, "txtClientVersion"};
    Field<Node> hairEffect_{this, "hairEffect"};

    Handle<Effect> effectBtn_;
    Handle<Effect> sceneBgEffect_;
    bool isCovered_ = false;
    Timer delayCloseTimer_;
};
JADE_FIELDS(LoginPanel, "loginDialog", "loginPanel");

}  // namespace jade
