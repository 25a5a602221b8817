/*
 * Takes start-up from the first loading screen to the point where the real loading screen stands
 * and the resource update can begin. Control passes along a chain of callbacks: server
 * configuration, app version check, version list, its tables, then the atlas and layout of the
 * loading screen. A failure from the version list onwards ends in `failStartUp`, which puts the
 * first screen back with a tip, and a tap there re-enters the chain at `loadFirstStage`. That
 * function may therefore run several times, and the steps after it have to cope with what an
 * earlier attempt left behind.
 */
#include "startup/boot/game_pre_loader.h"

#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "assets/loading/shipped_layout.h"
#include "assets/ui_resource.h"
#include "assets/update/resource_file.h"
#include "core/constants/system_strings.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "startup/boot/server_config.h"
#include "startup/loading/assets_name_strings.h"
#include "startup/loading/first_load_panel.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/sdk/iapp_pay_platform.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_mask_panel.h"
#include "widgets/text/font.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr uint32_t PAY_THROUGH_SERVICE = 2;

/// Major, minor and patch, each in its own three digits. A part that is missing or no number counts as 0.
int64_t versionNumber(std::string_view version) {
    std::vector<std::string> parts = split(version, '.');
    // Pads "1.2" to three parts and drops a fourth, so that numbers of different lengths stay
    // comparable.
    parts.resize(3);
    int64_t number = 0;
    // "1.10.0" grows from 1 to 1010 to 1010000 and so ranks above "1.9.9" with 1009009, which a
    // comparison of the texts would get wrong. This holds while a part stays below 1000.
    for (const std::string& part : parts) number = number * 1000 + tryParseNumber(part).value_or(0);
    return number;
}

// Copies the resource name database that comes with the app into the local folder. If it can't be
// read, the local folder is left as it is.
void installResNames() {
    const std::optional<Bytes> names = files::tryRead(GameConfig::localStreamURL + AssetsNameStrings::RES_NAME);
    if (names) CreateFile(GameConfig::LocalURL, GameConfig::CLIENT_RES_NAME_DB, *names);
}

void createLoadingScreen(LoadTask& task) {
    const Ref<Node> layout = task.getResource<Node>();
    // A failed load leaves `Instance` null, which `onFirstResouceLoaded` takes as the sign of
    // failure. A screen that survived an earlier attempt is kept rather than doubled.
    if (!layout || LoadScenePanel::Instance) return;
    layout->setParent(GameMain::GameDialogMaskUI);
    layout->add<LoadScenePanel>()->Show(LOAD_SHOWTYPE::PreLoad);
}

}  // namespace

// The first loading screen

void GamePreLoader::LoadGameServerConfig() {
    UIResource::font = Font::standard();
    DialogMaskPanel::create()->Open(0);
    showFirstLoadPanel();
    FrameLoop::nextFrame({this, &GamePreLoader::StartLoadServerConfig});
}

void GamePreLoader::showFirstLoadPanel() {
    // Lets `failStartUp` call this without knowing whether the panel is still up.
    if (firstLoadPanel_) return;
    const Ref<Node> layout = loadShippedLayout("firstLoadPanel/FirstLoadPanel")->clone(GameMain::GameMessageUI);
    firstLoadPanel_ = bindFields<FirstLoadPanel>(layout);
    firstLoadPanel_->onClickBgHandler = {this, &GamePreLoader::onClickFirstLoadBg};
}

void GamePreLoader::destroyFirstLoadPanel() {
    if (LoadScenePanel::Instance) LoadScenePanel::Instance->onTextureBgLoadedCallback.reset();
    // The handle is emptied before the node goes, so a second call does nothing and later tips are
    // dropped.
    if (firstLoadPanel_) std::exchange(firstLoadPanel_, nullptr)->node()->destroy();
}

void GamePreLoader::ShowEnterGameTipsBy(std::string_view tip) {
    if (firstLoadPanel_) firstLoadPanel_->SetTipsContent(tip);
}

void GamePreLoader::isAppleReviewHideProgress() {
    if (firstLoadPanel_) firstLoadPanel_->SetProgressVisible();
}

/// For want of a file that the game cannot do without. The retry begins with the version list, which may have changed.
void GamePreLoader::failStartUp() {
    if (const Ref<LoadScenePanel> screen = LoadScenePanel::Instance) {
        // The callback has to go first: a background that arrived late would otherwise destroy the
        // first panel, which is about to carry the error tip.
        screen->onTextureBgLoadedCallback.reset();
        screen->Close();
    }
    showFirstLoadPanel();
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_VERSION_ERROR);
}

void GamePreLoader::onClickFirstLoadBg() {
    // The visible tip is the only record of what failed, so the code that reports a failure must
    // show exactly one of these constants. Under another tip, such as one for a step in progress,
    // a tap does nothing.
    const std::string tip = firstLoadPanel_->tipsContent();
    if (tip == SystemStrings::ENTER_GAME_TIPS__SDK_INIT_ERROR) {
        PlatformManager::instance()->InitSdk();
    } else if (tip == SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CHANNEL_ID_ERROR) {
        ServerConfig::LoadServerAppChannelID();
    } else if (tip == SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_CONFIG_ERROR) {
        ServerConfig::LoadServerConfig();
    } else if (tip == SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_VERSION_ERROR) {
        loadFirstStage();
    }
}

// The configuration and the app's version

void GamePreLoader::StartLoadServerConfig() {
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__INIT_LOAD_CONFIG);
    ServerConfig::LoadServerConfig({this, &GamePreLoader::onServerConfigLoaded});
}

bool GamePreLoader::isNeedUpdateAppBy(std::string_view localVersion, std::string_view serverVersion) {
    if (localVersion == serverVersion) return false;
    const int64_t local = versionNumber(localVersion), server = versionNumber(serverVersion);
    logInfo("app版本对比  localVersionNum:{}   serverVersionNum:{}", local, server);
    // A local version newer than the server's needs no update, nor does "1.2" against "1.2.0", as
    // both give 1002000.
    return local < server;
}

void GamePreLoader::onServerConfigLoaded() {
    // An inner build goes on even when its version is behind.
    if (isNeedUpdateAppBy(settings().appVersion, WebParam::serverAppVersion) && !GameMain::IS_INNER) {
        ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__UPDATE_APP_VERSION);
        firstLoadPanel_->ShowUpdateAppMessageBox({this, &GamePreLoader::onUpdateNewApp});
        logInfo("版本号不是最新！更新版本");
        // Start-up ends here: one answer to the box opens the web page, the other quits, and
        // neither resumes the chain.
        return;
    }
    logInfo("不需要更新app");
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__INIT);
    if (WebParam::channelPayWay == PAY_THROUGH_SERVICE)
        IAppPayPlatform::instance()->InitIAppPay(GameMain::IAppPayAppID);
    ReportSystemInfo();
    // Stands outside `loadFirstStage`, so a retry of the version list doesn't repeat it, nor the
    // reports and the payment set-up above.
    installResNames();
    loadFirstStage();
}

void GamePreLoader::onUpdateNewApp(bool accepted) {
    ReportPlayerActionPoint(accepted ? PLAYER_ACTION_POINT__UPDATE_APP : PLAYER_ACTION_POINT__CANCEL_UPDATE_APP);
    if (accepted) {
        Device::openWebPage(WebParam::appURL);
    } else {
        FrameLoop::quit();
    }
}

// The version list and the loading screen

void GamePreLoader::loadFirstStage() {
    // Both stretches begin at the same moment, and a retry restarts both.
    beginTimes["GameStart"] = beginTimes["VersionDBTime"] = Clock::steadyMs();
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_SERVER_VERSION);
    // Drops what an earlier attempt may have read before the list is fetched again.
    GameDB::ServerVersionData.reset();
    GameMain::loadMgr->LoadResource(GameConfig::SERVER_VERSION_DB, LoadType::NONE,
                                    {this, &GamePreLoader::onVersionSqlLoaded});
}

void GamePreLoader::onVersionSqlLoaded(LoadTask& task) {
    if (task.failed()) return failStartUp();
    logInfo("版本文件加载时间:{}", Clock::steadyMs() - beginTimes["VersionDBTime"]);
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_MUST_ASSETS);
    // Goes through a timer, so that this load callback returns before the tables are read.
    delayInitVersionSql_.setTimeout({this, &GamePreLoader::onDelayInitVersionSql}, 1);
}

void GamePreLoader::onDelayInitVersionSql() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__INIT_GAME_DBS);
    // A file can arrive and still be unreadable. That is treated like a failed download, and the
    // retry fetches it again.
    if (!GameDB::loadVersionTables()) {
        logError("{} is not a version list", GameConfig::SERVER_VERSION_DB);
        return failStartUp();
    }
    loadLoadingResource();
}

void GamePreLoader::loadLoadingResource() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__INIT_LOAING_ASSETS);
    // Shared by both loads below, so the handler runs after the two have ended, in whichever order
    // they finish.
    const auto session = make<Session>(Session::CompleteHandler(this, &GamePreLoader::onFirstResouceLoaded));
    GameMain::loadMgr->LoadResource(UIResource::LOAD_SCENE_ATLAS.url, LoadType::PREFAB,
                                    unowned(&UIResource::addSharedAtlas), {.session = session});
    GameMain::loadMgr->LoadResource("ui/LoadScenePanel", LoadType::PREFAB, &createLoadingScreen, {.session = session});
}

void GamePreLoader::onFirstResouceLoaded() {
    const Ref<LoadScenePanel> screen = LoadScenePanel::Instance;
    if (!screen) return failStartUp();
    // Done here and not in `createLoadingScreen`, because the layout may arrive before its atlas.
    screen->SetAtlas();
    // The first panel stays up until the new screen has its background, so that no bare frame
    // shows between them.
    screen->onTextureBgLoadedCallback = {this, &GamePreLoader::destroyFirstLoadPanel};
    logInfo("必要资源下载完成");
    CheckUpdateResource();
}

}  // namespace jade
