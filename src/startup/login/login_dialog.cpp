/*
 * Runs the start-up screen as a shell around three views bound in onUIReady: the login view, the
 * server list and the role list. Changes in either list's visibility and covering by other dialogs
 * meet in refreshCover, which tells the login view whether to hide its effects. The background
 * picture loads independently of the opening, so the two can finish in either order, and the later
 * one runs onBackgroundReady.
 */
#include "startup/login/login_dialog.h"

#include "assets/sound/sound_mgr.h"
#include "assets/textures/shipped_picture.h"
#include "core/constants/game_fun_id.h"
#include "engine/render/texture.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/loading/assets_name_strings.h"
#include "startup/login/login_panel.h"
#include "startup/login/role_interflow_panel.h"
#include "startup/login/server_list_panel.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

constexpr auto MUSIC = "5";

}  // namespace

Ref<LoginDialog> LoginDialog::opened() {
    return UIMgr::GetOpenedDialog<LoginDialog>(GameFunID::LOGIN);
}

void LoginDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    isNeedPlaySound = false;
    // The way into the game stays until the game is entered: a dialog that some late event opens over it, or a
    // closing of all dialogs, must not leave the player with no way in.
    survivesOtherDialogs = survivesCloseAll = true;
    GameMain::soundMgr->PlayBGM(MUSIC);
}

void LoginDialog::onUIReady() {
    loginPanel_ = bindFields<LoginPanel>(fields->loginPanel);
    serverListPanel_ = bindFields<ServerListPanel>(fields->serverListPanel);
    roleInterflowPanel_ = bindFields<RoleInterflowPanel>(fields->roleListPanel);
    serverListPanel_->onShownChanged.connect(this, &LoginDialog::refreshCover);
    roleInterflowPanel_->onShownChanged.connect(this, &LoginDialog::refreshCover);
    refreshCover();

    loadBackground(AssetsNameStrings::BG_NAME);
    loadShippedPicture(AssetsNameStrings::LOGO_NAME, {fields->textureLogo, &TextureWidget::setMainTexture});
}

void LoginDialog::onOpened() {
    setPosition(0, 0);
    OpenLoginPanel();
    // A picture that arrived before the opening found isOpened false and skipped this step, so it
    // is made up here. Nothing in this class resets the flag, so a further opening of the same
    // dialog also restarts the background effect that Close released.
    if (isAllTexturesLoaded) onBackgroundReady();
}

void LoginDialog::delaySetPosition() {
    loginPanel_->DelaySetPosition();
}

void LoginDialog::onCovered(bool covered) {
    isUnderDialog_ = covered;
    // The call can come before onUIReady has bound the views. The flag is kept, and the
    // refreshCover at binding applies it.
    if (loginPanel_) refreshCover();
}

void LoginDialog::refreshCover() {
    // One reason is enough to hide: closing the server list under another dialog leaves the
    // effects hidden.
    loginPanel_->setCovered(isUnderDialog_ || serverListPanel_->isOpen() || roleInterflowPanel_->isOpen());
}

void LoginDialog::onClosed() {
    isUnderDialog_ = false;
    loginPanel_->Close();
    serverListPanel_->Close();
    roleInterflowPanel_->Close();
}

void LoginDialog::loadBackground(const std::string& name) {
    // Set before the load starts, because the callback reads it to choose the fallback and
    // onBackgroundReady passes it on.
    hasDefaultBackground_ = name == AssetsNameStrings::DEFAUT_BG_NAME;
    loadShippedPicture(name, {this, [this](const Ref<Texture>& picture) {
                                  // The fallback happens once. If BG_NAME fails, the default is
                                  // loaded; if that fails too, the flag is true, so the null
                                  // picture goes through and the load still counts as ended.
                                  if (!picture && !hasDefaultBackground_) {
                                      return loadBackground(AssetsNameStrings::DEFAUT_BG_NAME);
                                  }
                                  fields->textureBg->setMainTexture(picture);
                                  isAllTexturesLoaded = true;
                                  if (isOpened) onBackgroundReady();
                              }});
}

void LoginDialog::onBackgroundReady() {
    const bool isPreLoad = data.truthy();
    if (isPreLoad) GameMain::gamePreLoader->CheckPrevAssetsLoadProgress();
    loginPanel_->initBgEffect(hasDefaultBackground_);
}

void LoginDialog::OpenLoginPanel() {
    loginPanel_->Open();
}

void LoginDialog::OpenServerListPanel() {
    serverListPanel_->Open();
}

void LoginDialog::OpenRoleListPanel() {
    roleInterflowPanel_->Open();
}

void LoginDialog::UpdateServerListInfo() {
    if (serverListPanel_ && serverListPanel_->isOpen()) serverListPanel_->UpdateServerList();
}

void LoginDialog::SetPanelTexture(const std::string& textureName, const Ref<Texture>& texture) {
    for (const Ref<TextureWidget>& widget : displayObject->getAllInChildren<TextureWidget>()) {
        if (widget->textureName == textureName) widget->setMainTexture(texture);
    }
}

void LoginDialog::SetLoginServerInfo(const ServerInfo& server) {
    // A server chosen before the opening is not lost, since LoginPanel::Open reads it from
    // LoginLogic.
    if (isOpened) loginPanel_->SetLoginServerInfo(server);
}

void LoginDialog::SetOverTimer() {
    if (isOpened) loginPanel_->SetOverTimer();
}

void LoginDialog::CloseLoadingPanel() {
    if (isOpened) loginPanel_->CloseLoadingPanel();
}

}  // namespace jade
