/*
 * Takes a map from its id to a finished scene in stages. It first compares the map's resource
 * group with what the device holds and downloads what is due, then loads the tile columns and the
 * mask together in one session. When that session ends, the mask decides between failure and the
 * preloader, whose completion calls onMapLoaded(). The callbacks of these stages are bound to
 * loading_, which load() replaces and clear() drops, so they belong to one load only.
 */
#include "world/scene/tiled_map.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "core/d.h"
#include "core/game_config.h"
#include "core/map/map_mask.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "startup/loading/load_scene_panel.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"
#include "world/scene/map_action_points.h"
#include "world/scene/map_preloader.h"
#include "world/scene/map_thunk.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr auto MASK_ASSET = "map.bytes";
/// The "blendMode" of a map whose tiles let the sky through.
constexpr int BLEND_TRANSPARENT = 1;

/// What the device lacks of a group of resources.
struct Downloads {
    std::vector<std::string> mustLoad;
    std::vector<std::string> background;
    int64_t mustLoadSize = 0;
    int64_t totalSize = 0;
    /// Of the files that the device has no version of.
    int64_t newSize = 0;
};

// Files that are already current are left out, so a totalSize of zero means that no download is
// due. A due file of 300 bytes with "hide" set to "1" and another of 200 without it give a
// totalSize of 500 and a mustLoadSize of 200. newSize counts files of both lists.
Downloads findDownloads(const RowList& resources) {
    Downloads downloads;
    for (const Ref<Row>& resource : resources) {
        const std::string url = MyJson::GetString(resource, "id");
        if (GameDB::isCurrent(url)) continue;
        const int64_t size = MyJson::GetLong(resource, "size");
        const bool canWait = MyJson::GetString(resource, "hide") == "1";
        (canWait ? downloads.background : downloads.mustLoad).push_back(url);
        downloads.totalSize += size;
        if (!canWait) downloads.mustLoadSize += size;
        if (!GameDB::ClientVersionData.contains(url)) downloads.newSize += size;
    }
    return downloads;
}

// Gives null both when the bundle has no mask and when its bytes cannot be read; only the second
// case is logged here.
Ref<MapMask> readMask(LoadTask& task) {
    const std::optional<Bytes> bytes = task.getBytes(MASK_ASSET);
    try {
        return bytes ? MapMask::fromBytes(*bytes) : nullptr;
    } catch (const Error& error) {
        logError("{}", error.what());
        return nullptr;
    }
}

}  // namespace

void TiledMap::awake() {
    preloader_ = make<MapPreloader>(node());
}

void TiledMap::load(bool isPrevLoadRoleEffect) {
    isNeedPrevLoadRoleEffect_ = isPrevLoadRoleEffect;
    // Cleared so that the mask of an earlier map cannot make this load pass the check in
    // onSessionLoaded().
    hasMask_ = false;
    loading_ = make<Object>();
    checkUpdateMapRes();
}

void TiledMap::clear() {
    // Dropped before the quads are released, so that a column of the abandoned load does not add
    // new ones afterwards.
    loading_.reset();
    for (const auto& entry : std::exchange(thunks_, {})) MapThunk::Release(entry.second);
}

void TiledMap::checkUpdateMapRes() {
    const Ref<Row> mapData = MapUtils::GetMapData(mapID);
    if (!mapData) {
        logError("检测是否加载地图出错，地图配置不存在，mapID = {}", mapID);
        return onMapLoadFailed();
    }
    const int group = MyJson::GetInt(mapData, "urltype");
    // A map without a resource group, or whose group lists no files, has nothing to compare and
    // goes straight to loading.
    if (group == 0 || resourcesOf(group).empty()) return doLoad();

    Downloads due = findDownloads(resourcesOf(group));
    reportMapActionPoint(PLAYER_ACTION_POINT__ENTER_MAP_ASSET_LOAD_START,
                         formatText("mapid{0}--mustAsset-count{1}size{2}--backAssetcount{3}--totalSize{4}", mapID,
                                    due.mustLoad.size(), LoadScenePanel::GetSizeStr(due.mustLoadSize),
                                    due.background.size(), LoadScenePanel::GetSizeStr(due.totalSize)));
    if (due.totalSize == 0) return doLoad();

    const Reachability network = Device::reachability();
    // On a local network, or on mobile data when each due file merely replaces a known one, the
    // files that can wait load in the background. In the remaining cases the player waits for both
    // lists: a single new file on mobile data is enough for that.
    if (network == Reachability::LocalNetwork || (network == Reachability::MobileData && due.newSize == 0)) {
        return onConfirmUpdateMapResource(due.background, true, due.mustLoad);
    }
    due.background.insert(due.background.end(), due.mustLoad.begin(), due.mustLoad.end());
    onConfirmUpdateMapResource(due.background, false, {});
}

const RowList& TiledMap::resourcesOf(int group) {
    // The list of a group is queried only the first time. An empty result is kept as well, so it
    // is not asked for again.
    const auto [entry, isNew] = serverMapResDatas_.try_emplace(group);
    if (isNew) {
        DBHelper list(GameConfig::LocalDBConnectionURL + GameConfig::SERVER_VERSION_DB);
        entry->second = list.ExecuteQuery(
            fmt::format("select * from {} where type = ?", GameConfig::CLIENT_VERSION_TABLE), {group});
    }
    return entry->second;
}

// The meaning of the lists depends on isBackLoad. When it is true, updateResUrls load without
// being waited for and mustLoadAssets hold up the map; when it is false, updateResUrls hold it up
// and mustLoadAssets are not used.
void TiledMap::onConfirmUpdateMapResource(const std::vector<std::string>& updateResUrls, bool isBackLoad,
                                          const std::vector<std::string>& mustLoadAssets) {
    if (isBackLoad) {
        D::L("后台加载资源数：", updateResUrls.size());
        for (const std::string& url : updateResUrls) {
            GameMain::loadMgr->LoadResource(url, LoadType::NONE, {}, {.isBackLoad = true});
        }
        if (mustLoadAssets.empty()) {
            D::L("没有进地图前必要资源!!!");
            return onUpdateMapResourceComplete();
        }
    }
    const std::vector<std::string>& urls = isBackLoad ? mustLoadAssets : updateResUrls;
    D::L("进地图前必须下载资源数：", urls.size());
    // One session spans all the awaited files, so the map goes on after the whole group and not
    // after the first file.
    const auto session = make<Session>(Session::CompleteHandler(loading_, [this] { onUpdateMapResourceComplete(); }));
    for (const std::string& url : urls) GameMain::loadMgr->LoadResource(url, LoadType::NONE, {}, {.session = session});
}

void TiledMap::onUpdateMapResourceComplete() {
    D::L("进地图前资源下载完成");
    doLoad();
}

void TiledMap::doLoad() {
    const int columns = MapThunk::countFor(MyJson::GetInt(MapUtils::GetMapData(mapID), "width"));
    reportMapActionPoint(PLAYER_ACTION_POINT__ENTER_MAP_IMAGES_LOAD_START,
                         formatText("mapid{0}-mapImageCount{1}", mapID, columns));
    // Must come before the session can end, since onSessionLoaded() starts the preload that is
    // chosen here.
    preloader_->prepare(mapID, isNeedPrevLoadRoleEffect_);
    LoadScenePanel& screen = *LoadScenePanel::Instance;
    // A screen that is already open and does not show real progress is left as it is.
    if (!screen.isOpened() || screen.isRealProgress()) screen.Show(LOAD_SHOWTYPE::ChangeMap);

    // The columns and the mask share this session: a map of 4 columns makes 5 requests, and
    // onSessionLoaded() follows the last.
    const auto session = make<Session>(Session::CompleteHandler(loading_, [this] { onSessionLoaded(); }));
    for (int column = 0; column < columns; ++column) {
        GameMain::loadMgr->LoadResource(fmt::format("maps/{}/c{}", resID, column), LoadType::MAP,
                                        {loading_, [this, column](LoadTask& task) { onColumnLoaded(task, column); }},
                                        {.session = session});
    }
    GameMain::loadMgr->LoadResource(fmt::format("maps/{}/map", resID), LoadType::MAP,
                                    {loading_, [this](LoadTask& task) { onMaskLoaded(task); }}, {.session = session});
}

void TiledMap::onColumnLoaded(LoadTask& task, int column) {
    const Ref<Row> mapData = MapUtils::GetMapData(mapID);
    const bool isTransparent = MyJson::GetInt(mapData, "blendMode") == BLEND_TRANSPARENT;
    const Shader* shader =
        Shader::find(isTransparent ? SystemConst::SHADER_MAP_TRANSPORT : SystemConst::SHADER_MAP_NORMAL);
    for (int row = 0; row < MapThunk::countFor(MyJson::GetInt(mapData, "height")); ++row) {
        const std::string name = MapThunk::cellName(column, row);
        const Ref<Texture> texture = task.getResource<Texture>(name);
        // A missing tile leaves a gap but does not fail the map.
        if (!texture) continue;
        const Ref<MapThunk> quad = MapThunk::Request();
        quad->place(node(), name, column, row);
        quad->SetShader(shader);
        quad->SetTexture(texture);
        // If the cell already has a quad, the new one takes its key and the old one goes back to
        // the pool, so each cell name keeps a single quad.
        MapThunk::Release(std::exchange(thunks_[name], quad));
    }
}

// On failure hasMask_ stays false, which onSessionLoaded() later turns into a failed load. The
// pixel size comes from the map row and is filled in before the path finder receives the mask. The
// actors' overlap is updated last, when the new mask is in place.
void TiledMap::onMaskLoaded(LoadTask& task) {
    const Ref<MapMask> mask = readMask(task);
    if (!mask) return logError("地图加载失败：{}", task.rurl);
    const Ref<Row> mapData = MapUtils::GetMapData(mapID);
    mask->pixelWidth = MyJson::GetInt(mapData, "width");
    mask->pixelHeight = MyJson::GetInt(mapData, "height");
    GameMain::astar->setMapMasks(mask);
    hasMask_ = true;
    MapLogic::instance->UpdateAllActorOverLapping();
}

void TiledMap::onSessionLoaded() {
    // Only the mask is required, because tiles that did not arrive are not checked here.
    if (!hasMask_) return onMapLoadFailed();
    preloader_->startPrevLoadAssets({loading_, [this] { onMapLoaded(); }});
}

void TiledMap::onMapLoaded() {
    reportMapActionPoint(PLAYER_ACTION_POINT__ENTER_MAP_LOAD_OVER, toText(mapID));
}

// Sends the base class's report first, then passes control on to the handler.
void MapScene::onMapLoaded() {
    TiledMap::onMapLoaded();
    onMapLoadedHandler();
}

}  // namespace jade
