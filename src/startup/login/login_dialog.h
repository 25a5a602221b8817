#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/texture_widget.h"

namespace jade {

class LoginPanel;
class RoleInterflowPanel;
class ServerListPanel;
struct ServerInfo;

struct LoginDialogFields : Fields {
    Field<TextureWidget> textureBg{this, "textureBg"};
    Field<TextureWidget> textureLogo{this, "textureLogo"};
    Field<Node> loginPanel{this, "loginPanel"};
    Field<Node> serverListPanel{this, "serverListPanel"};
    Field<Node> roleListPanel{this, "roleListPanel"};
};
JADE_FIELDS(LoginDialogFields, "loginDialog");

/// The first screen after start-up: the login view, and over it on demand the server list or the account's roles.
/// Opened with the parameter true, it tells the start-up chain when it is ready to be seen.
class LoginDialog final : public DialogOf<LoginDialogFields> {
public:
    /// Null unless it is open.
    static Ref<LoginDialog> opened();

    /// The background's load has ended, well or not.
    bool isAllTexturesLoaded = false;

    void OpenLoginPanel();
    void OpenServerListPanel();
    void OpenRoleListPanel();
    void UpdateServerListInfo();
    /// Shows a picture in every texture widget of that texture name.
    void SetPanelTexture(const std::string& textureName, const Ref<Texture>& texture);

    // Passed on to the login view while it is open.
    void SetLoginServerInfo(const ServerInfo& server);
    void SetOverTimer();
    void CloseLoadingPanel();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onCovered(bool covered) override;

    /// Hides the effects of the login view while the server list, the roles or another dialog lies over it.
    void refreshCover();
    void loadBackground(const std::string& name);
    void onBackgroundReady();

    Ref<LoginPanel> loginPanel_;
    Ref<ServerListPanel> serverListPanel_;
    Ref<RoleInterflowPanel> roleInterflowPanel_;
    bool hasDefaultBackground_ = false;
    bool isUnderDialog_ = false;
};

}  // namespace jade
