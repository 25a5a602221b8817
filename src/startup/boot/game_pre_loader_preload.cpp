/*
 * Runs the last stretch before login: it opens the login dialog, preloads the create-role assets
 * behind the loading screen, then closes that screen and starts the channel login. Two routes lead
 * to closeLoadingPanel(): a finished preload, after a short delay, and the ten-second time limit.
 * isClosedLoadingPanel_ lets the closing happen once per preload run, and a call that comes too
 * early changes nothing, so a later one can still do it.
 */
#include "assets/loading/load_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/create_role/create_role_preload.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_dialog.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_mask_panel.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int PRELOAD_TIME_LIMIT_MS = 10'000;
constexpr int CLOSE_DELAY_MS = 60;
constexpr int SDK_LOGIN_DELAY_MS = 100;

void loadChannelSDK() {
    using namespace ReportPlayerActionPointUtils;
    PlatformManager::instance()->Login();
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__LOGIN_SDK);
}

}  // namespace

void GamePreLoader::StartPrevLoadCreateRoleAssets() {
    isClosedLoadingPanel_ = false;
    openLoginDialog();
    preload_ = make<CreateRolePreload>();
    preload_->onProgress = {this, &GamePreLoader::onPreloadProgress};
    preload_->start();
}

void GamePreLoader::onPreloadProgress() {
    // Once the time limit has set preload_ to null there are no counts to read, so a late report
    // is ignored.
    if (!preload_) return;
    ShowEnterGameTipsBy(formatText(SystemStrings::ENTER_GAME_TIPS__PRELOAD_PROGRESS, preload_->needLoadModelCount(),
                                   preload_->needLoadEffectCount()));
    CheckPrevAssetsLoadProgress();
}

void GamePreLoader::openLoginDialog() {
    DialogUtils::OpenDialog(GameFunID::LOGIN, true);
    prevLoadTimeOut_.setTimeout({this, &GamePreLoader::onPrevLoadTimeOut}, PRELOAD_TIME_LIMIT_MS);
}

void GamePreLoader::CheckPrevAssetsLoadProgress() {
    // A null preload_ counts as done, so after the time limit this goes straight on to the delayed
    // close.
    if (preload_ && !preload_->isDone()) return;
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__PRELOAD_COMPLETE);
    delayCloseLoadingPanel_.setTimeout({this, &GamePreLoader::closeLoadingPanel}, CLOSE_DELAY_MS);
}

void GamePreLoader::onPrevLoadTimeOut() {
    preload_ = nullptr;
    logError("预加载超时，关闭loading界面");
    closeLoadingPanel();
    // Its layout may have failed to load, and nothing else would ever ask for it again.
    if (!UIMgr::GetOpenedDialog(GameFunID::LOGIN)) openLoginDialog();
}

void GamePreLoader::closeLoadingPanel() {
    const auto dialog = UIMgr::GetOpenedDialog<LoginDialog>(GameFunID::LOGIN);
    // The login dialog must be open with all its textures before the screen in front of it goes.
    // Returning ahead of the flag and the two clear() calls leaves the timers running.
    if (isClosedLoadingPanel_ || !dialog || !dialog->isAllTexturesLoaded) return;
    isClosedLoadingPanel_ = true;
    prevLoadTimeOut_.clear();
    delayCloseLoadingPanel_.clear();

    // These are the files that onConfirmUpdateResource() put aside. They load in the background
    // without a session, so nothing waits for them, and the exchange empties the list so that they
    // are requested once.
    for (const std::string& url : std::exchange(updateResUrls_, {})) {
        GameMain::loadMgr->LoadResource(url, LoadType::NONE, {}, {.isBackLoad = true});
    }
    if (const Ref<LoadScenePanel> screen = LoadScenePanel::Instance; screen && screen->isOpened()) {
        // Set before LoadOver() is called, so that the callback is in place by then. When
        // LoadOver() returns false, the login is started directly instead.
        screen->SetLoadOverCallBack({this, &GamePreLoader::delayLoginSdk});
        if (!screen->LoadOver()) delayLoginSdk();
    } else {
        delayLoginSdk();
    }
    if (firstLoadPanel_) {
        destroyFirstLoadPanel();
        DialogMaskPanel::Instance->Close(0);
    }
}

void GamePreLoader::delayLoginSdk() {
    delayInitSdk_.setTimeout({this, [] { loadChannelSDK(); }}, SDK_LOGIN_DELAY_MS);
}

}  // namespace jade
