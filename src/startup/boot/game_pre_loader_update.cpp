/*
 * Brings the local files up to date and then starts the game's data on top of them: check,
 * download, databases, base Lua scripts, common atlases, templates and at last the create-role
 * preload. The asynchronous steps name their successor as completion handler, and these callbacks
 * alone fix the order. The update leads to onDBLoaded() whether files were downloaded, put off or
 * not needed, but a game database that failed to download leads to failStartUp() instead. The
 * member luaDB_ is open only from onDBLoaded() until the base scripts have run.
 */
#include "assets/data/common_tables.h"
#include "assets/data/db_utils.h"
#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/platform/preferences.h"
#include "startup/boot/base_assets.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/resource_check.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/loading/loading_panel.h"
#include "startup/login/login_dialog.h"
#include "startup/sdk/platform_manager.h"
#include "ui/framework/dialog_utils.h"
#include "ui/scripted/lua_ui.h"

#include <algorithm>

namespace jade {
namespace {

constexpr auto RES_VERSION_KEY = "resVersion";
/// A smaller update is over before a progress bar could be read.
constexpr int64_t LARGEST_SILENT_UPDATE = 512'000;

bool isShowingDownload() {
    return LoadScenePanel::Instance->isOpened() && LoadScenePanel::Instance->isRealProgress();
}

void leaveDownloadScreen() {
    // Acts only while real progress is on show; a closed panel stays closed.
    if (isShowingDownload()) LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::InitGameDB);
}

void onLuaBaseLoaded(LoadTask& task) {
    if (const std::optional<std::string> script = task.getText()) LuaMgr::DoString(*script, task.name);
}

}  // namespace

bool GamePreLoader::isNeedUpdateRes() {
    const int server = WebParam::serverResVersion, local = Preferences::getInt(RES_VERSION_KEY);
    // An inner build, or a server version of -1, goes through the resource check without any
    // comparison of versions.
    if (GameMain::IS_INNER || server == -1) return true;
    if (local != server) {
        logInfo("资源版本号不一致，需要更新资源,服务器版本号{}， 本地版本号{}", server, local);
        return true;
    }
    // The version number is kept in the preferences, apart from the files, so it can still match
    // after the data folder has been emptied. The database file stands as proof that the folder is
    // there.
    if (!files::exists(GameConfig::LocalURL + GameDB::GAME_DB_URL)) {
        logInfo("本地缓存被清掉了，需要更新资源");
        return true;
    }
    logInfo("资源版本号一致，不需要更新资源,服务器版本号{}， 本地版本号{}", server, local);
    return false;
}

void GamePreLoader::CheckUpdateResource() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__CHECK_ASSETS_VERSION);
    ResourceCheck check = ResourceCheck::run();
    // Combined with |= so that a true from earlier is kept when this check finds nothing.
    GameMain::isUpdateRes |= !check.urls.empty();
    // try_emplace keeps the first start time if this step runs again.
    beginTimes.try_emplace("LoadUpdateResource", Clock::steadyMs());
    if (check.urls.empty()) return onDBLoaded();

    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOADING_ASSETS);
    // The limit itself is still silent: 512,000 bytes show no bar, 512,001 do.
    if (check.totalBytes > LARGEST_SILENT_UPDATE) {
        LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::UpdateResource, check.totalBytes, true);
    } else {
        // A progress screen that is still open is moved on to the next stage, as this download
        // gets no bar of its own.
        leaveDownloadScreen();
    }
    onConfirmUpdateResource(std::move(check.urls), false);
}

void GamePreLoader::onConfirmUpdateResource(std::vector<std::string> urls, bool isBackLoad) {
    if (isBackLoad || urls.empty()) {
        // Files for the background wait here until closeLoadingPanel() requests them, and start-up
        // goes on at once. An empty list must come this way too, because a session without tasks
        // does not report completion by itself; loadLua() has to deal with the same case.
        updateResUrls_ = std::move(urls);
        return onDBLoaded();
    }
    downloads_ = make<Session>(Session::CompleteHandler(this, &GamePreLoader::onDownloadsEnded));
    // The progress handler is attached before the first file is requested, so no progress is
    // missed.
    if (isShowingDownload()) {
        downloads_->updateProgressHandler = {LoadScenePanel::Instance.lock(), &LoadScenePanel::UpdateProgress};
    }
    for (const std::string& url : urls)
        GameMain::loadMgr->LoadResource(url, LoadType::NONE, {}, {.session = downloads_});
}

void GamePreLoader::onCancelUpdateResource() {
    PlatformManager::instance()->Exit();
    logInfo("取消更新资源，退出游戏");
}

/// Any other file that failed is asked for again when it is needed.
void GamePreLoader::onDownloadsEnded() {
    // The exchange clears the member while the old session lives on to the end of this statement,
    // long enough to hand over its list of failures.
    const std::vector<std::string> failed = std::exchange(downloads_, nullptr)->failedUrls();
    if (std::any_of(failed.begin(), failed.end(), &ResourceCheck::isGameDatabase)) return failStartUp();
    onDBLoaded();
}

void GamePreLoader::onDBLoaded() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__INIT_LUA_LIST);
    // For a download that start-up waits for, the new number is stored only after it has ended.
    // With 41 stored and 42 on the server, quitting halfway leaves 41, so isNeedUpdateRes() asks
    // for the update again at the next start.
    if (Preferences::getInt(RES_VERSION_KEY) != WebParam::serverResVersion) {
        Preferences::setInt(RES_VERSION_KEY, WebParam::serverResVersion);
    }
    // Before the logics, so that their `init` may read tables.
    GameDB::ConnectDB(GameConfig::LocalDBConnectionURL + GameDB::GAME_DB_URL);
    GameMain::InitlogicMgr();
    // Kept as a member because it is read twice: here for the list of base scripts, and after they
    // have loaded for the scripted UI.
    luaDB_ = make<DBHelper>(GameConfig::LocalDBConnectionURL + GameDB::LUA_DB_URL);
    leaveDownloadScreen();
    loadLua();
}

void GamePreLoader::loadLua() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_LUA);
    const auto session = make<Session>(Session::CompleteHandler(this, &GamePreLoader::onLuaBaseSessionLoaded));
    for (const Ref<Row>& row : DBUtils::GetBaseLua(*luaDB_)) {
        const std::string name = MyJson::GetString(row, "luaname");
        if (name.empty()) continue;
        GameMain::loadMgr->LoadResource("luas/" + name, LoadType::TEXT, &onLuaBaseLoaded, {.session = session});
    }
    // If no row had a name, nothing was requested and the handler would not run, so the next step
    // is called by hand.
    if (session->empty()) onLuaBaseSessionLoaded();
}

void GamePreLoader::onLuaBaseSessionLoaded() {
    ShowEnterGameTipsBy("初始化lua");
    // Runs after the base scripts have been loaded, and is the last reader of the Lua database,
    // which is then released.
    registerLuaUI(*luaDB_);
    luaDB_.reset();

    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_PUBLIC_ATLAS);
    beginTimes.try_emplace("onFirstStageLoaded", Clock::steadyMs());
    BaseAssets::loadCommonAtlases({this, &GamePreLoader::onCommonAtlasLoaded});
    WordFilterUtils::ReadAllDirtyWordData();
    // The preload step opens this dialog by its id at the end of the chain, so its type has to be
    // registered by then.
    DialogUtils::Register<LoginDialog>(GameFunID::LOGIN);
    DialogUtils::RegisterPanel<LoadingPanel>(GameFunID::LOADING);
}

void GamePreLoader::onCommonAtlasLoaded() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__LOAD_PUBLIC_UI);
    BaseAssets::loadTemplates({this, &GamePreLoader::onBaseAssetsLoaded});
}

void GamePreLoader::onBaseAssetsLoaded() {
    ShowEnterGameTipsBy(SystemStrings::ENTER_GAME_TIPS__PRELOAD_CREATE_ROLE_ASSETS);
    StartPrevLoadCreateRoleAssets();
}

}  // namespace jade
