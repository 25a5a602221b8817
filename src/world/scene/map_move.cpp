/*
 * Chooses, loads and animates the drifting picture layers of a map. The factory picks a subclass
 * by map id, and CreateMap() stores the row, subscribes to the hero's movement and runs initMap(),
 * which combines the load helpers. Each helper fills in a Layer; load() requests one bundle per
 * column, and onLoad() lays a quad for each texture and copy. For the scrolling layers, the end of
 * the loading session starts an endless tween. The background also follows the camera focus, but
 * only once isLoaded_ is set. Dispose() returns the quads, stops the tweens and restores the nodes
 * and camera that it shares with the game map.
 */
#include "world/scene/map_move.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "core/constants/game_layer.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/map/game_map_display_root.h"
#include "core/map/map_const.h"
#include "core/map/map_id_const.h"
#include "core/map/map_node.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_events.h"
#include "world/scene/map_thunk.h"

namespace jade {
namespace {

using SystemConst::SHADER_MAP_NORMAL;
using SystemConst::SHADER_MAP_TRANSPORT;

constexpr glm::ivec2 TOP_PIXELS{2048, 1024};
constexpr float BACKGROUND_HEIGHT = -0.3f;
constexpr float TOP_HEIGHT = 0.1f;
/// Seconds that a layer takes for each of its pixels.
constexpr float FAST = 0.01f, SLOW = 0.02f;

constexpr auto MOON_FOLDER = "maps/background/5/moon";
constexpr glm::ivec2 MOON_PIXELS{1024, 1024};
constexpr Vec3 MOON_SHIFT{-1.05f, -0.1f, 0};

/// The dungeons that lie on the river of map 1102.
constexpr int64_t RIVER_MAP_START = 21400, RIVER_MAP_END = 21405;

float tilesOf(int pixels) {
    return static_cast<float>(pixels / MapConst::THUNK_WIDTH);
}

class MapNormalMove final : public MapMoveBase {
    void initMap() override { loadBackground(Axis::X); }
};

class MapMoveVertical final : public MapMoveBase {
    void initMap() override {
        loadBackground(Axis::Z);
        loadTopAlongZ();
    }
};

class MapYueliangheMove final : public MapMoveBase {
    void initMap() override { loadTopAlongX(); }
};

class MapZixiaogongMove final : public MapMoveBase {
    void initMap() override {
        loadBackground(Axis::X);
        loadMoon();
    }
};

}  // namespace

// The tests run in order and the first match wins; other ids get the plain background. Both ends
// of the river range are included, so 21400 and 21405 get MapYueliangheMove while 21406 falls
// through to the later tests.
Ref<MapMoveBase> MapMoveFactory::CreateMapMove(int64_t mapID) {
    using namespace MapIDConst;
    if (mapID == FIRST_MAP) return make<MapZixiaogongMove>();
    if (mapID == LONGZHOU_MAP || (mapID >= RIVER_MAP_START && mapID <= RIVER_MAP_END)) return make<MapYueliangheMove>();
    if (std::ranges::count(DUPLCIATE_TREASURECAVE_MAPS, mapID) > 0) return make<MapMoveVertical>();
    return make<MapNormalMove>();
}

// The row has to be stored before initMap(), because the load helpers read the folder and the
// pixel size from it. Listening this early does no harm: OnPlayerMoving() returns until the
// background has loaded.
void MapMoveBase::CreateMap(const Ref<Row>& mapData) {
    mapData_ = mapData;
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_MOVING, this, &MapMoveBase::OnPlayerMoving);
    initMap();
}

// Each list is moved out of its member before the loop, so neither keeps a quad or tween that was
// already handed back. The background node belongs to the game map, so its scroll offset is
// cleared for the next user.
void MapMoveBase::Dispose() {
    if (!alive()) return;
    retire();
    for (const Ref<MapThunk>& quad : std::exchange(thunks_, {})) MapThunk::Release(quad);
    for (const Ref<Tween>& tween : std::exchange(tweens_, {})) Tween::stop(tween);
    GameMain::gameMap->mapBackgroundMove->setLocalPosition({});
    useTopCamera(false);
}

// A row whose rid is 5 gives "maps/top/5" for the kind "top".
std::string MapMoveBase::folder(std::string_view kind) const {
    return fmt::format("maps/{}/{}", kind, MyJson::GetString(mapData_, "rid"));
}

void MapMoveBase::loadBackground(Axis axis) {
    // Kept in a member because OnPlayerMoving() needs the size later to centre the picture.
    backgroundPixels_ = {MyJson::GetInt(mapData_, "backgroundpixelwidth"),
                         MyJson::GetInt(mapData_, "backgroundpixelheight")};
    const auto moveMap = [this, axis] {
        const GameMapDisplayRoot& map = *GameMain::gameMap;
        const bool across = axis == Axis::X;
        // The sign sets the direction of the drift. Along x the second copy stands on the +x side
        // and the pair glides towards -x; along z it stands on the -z side and the pair glides
        // towards +z.
        const Vec3 length =
            across ? Vec3(tilesOf(backgroundPixels_.x), 0, 0) : Vec3(0, 0, -tilesOf(backgroundPixels_.y));
        scroll(map.mapBackgroundMove, BACKGROUND_HEIGHT, map.second, length,
               static_cast<float>(backgroundPixels_.y) * (across ? SLOW : FAST));
        // Must be set before the call below, which would otherwise return at once and leave the
        // background off centre until the hero moves.
        isLoaded_ = true;
        // The hero may be standing already.
        OnPlayerMoving(GameMain::cameraRoot->localPosition());
    };
    const GameMapDisplayRoot& map = *GameMain::gameMap;
    load({folder("background"), backgroundPixels_, {{map.first, "back"}, {map.second, "back"}}, SHADER_MAP_NORMAL},
         {this, moveMap});
}

void MapMoveBase::loadTopAlongZ() {
    useTopCamera(true);
    const auto moveUp = [this] {
        const GameMapDisplayRoot& map = *GameMain::gameMap;
        // 1024 pixels at 0.01 seconds each make one pass last 10.24 seconds.
        scroll(map.maptop, TOP_HEIGHT, map.topsecond, {0, 0, tilesOf(TOP_PIXELS.y)}, TOP_PIXELS.y * FAST);
    };
    const GameMapDisplayRoot& map = *GameMain::gameMap;
    Layer layer{folder("top"), TOP_PIXELS, {{map.topfirst, "top"}, {map.topsecond, "top"}}, SHADER_MAP_NORMAL};
    // Columns without a version row are never requested, so a map may lack some or all of its top
    // picture.
    layer.onlyListed = true;
    load(layer, {this, moveUp});
}

void MapMoveBase::loadTopAlongX() {
    useTopCamera(true);
    const auto moveUp = [this] {
        const GameMapDisplayRoot& map = *GameMain::gameMap;
        scroll(map.maptop, TOP_HEIGHT, map.topsecond, {-tilesOf(TOP_PIXELS.x), 0, 0}, TOP_PIXELS.x * FAST);
    };
    const GameMapDisplayRoot& map = *GameMain::gameMap;
    Layer layer{folder("top"), TOP_PIXELS, {{map.topfirst, "top"}, {map.topsecond, "second"}}, SHADER_MAP_TRANSPORT};
    // Raises each quad within its parent, in addition to the height that scroll() gives to maptop.
    layer.shift = {0, TOP_HEIGHT, 0};
    layer.renderLayer = GameLayer::MapTop;
    load(layer, {this, moveUp});
}

/// The moon follows the camera with the background, but does not scroll.
void MapMoveBase::loadMoon() {
    // Hangs from mapbackground, which follows the focus, and not from mapBackgroundMove, which the
    // tween moves.
    Layer layer{MOON_FOLDER, MOON_PIXELS, {{GameMain::gameMap->mapbackground, "moonFirst"}}, SHADER_MAP_TRANSPORT};
    layer.shift = MOON_SHIFT;
    layer.queueOffset = -1;  // behind the ground
    load(layer, {});
}

// All columns share one session, so onSessionLoaded waits for the whole layer and not for a single
// bundle. The column handlers capture the layer by value, since the caller's local Layer is gone
// by the time a bundle arrives.
void MapMoveBase::load(const Layer& layer, const Action& onSessionLoaded) {
    const auto session = make<Session>(unowned([onSessionLoaded] { onSessionLoaded(); }));
    for (int column = 0; column < MapThunk::countFor(layer.pixels.x); ++column) {
        const std::string url = fmt::format("{}/c{}", layer.folder, column);
        if (layer.onlyListed && !GameDB::serverRow(url)) continue;
        GameMain::loadMgr->LoadResource(url, LoadType::MAP,
                                        {this, [this, layer, column](LoadTask& task) { onLoad(layer, task, column); }},
                                        {.session = session});
    }
}

void MapMoveBase::onLoad(const Layer& layer, LoadTask& task, int column) {
    for (int row = 0; row < MapThunk::countFor(layer.pixels.y); ++row) {
        const std::string name = MapThunk::cellName(column, row);
        const Ref<Texture> texture = task.getResource<Texture>(name);
        // A cell without a texture is left empty and does not stop the rest of its column.
        if (!texture) continue;
        // Clamping keeps filtering at a tile's border from picking up its opposite edge, which
        // would show as seams between tiles.
        texture->setWrap(TextureWrap::Clamp);
        for (const Copy& copy : layer.copies) {
            // The reference points into the vector and is valid only until the next
            // emplace_back(), which may reallocate.
            const Ref<MapThunk>& quad = thunks_.emplace_back(MapThunk::Request());
            quad->place(copy.parent, copy.prefix + name, column, row);
            quad->SetShader(Shader::find(layer.shader));
            quad->SetTexture(texture);
            // place() overwrites the local position, so the shift can only be added after it.
            quad->transform()->setLocalPosition(quad->transform()->localPosition() + layer.shift);
            quad->transform()->setLayer(layer.renderLayer);
            if (const Ref<Material>& material = quad->material()) {
                // The offset is relative to the current queue. MapThunk::Reset() sets the queue
                // back, so offsets do not add up when a quad is reused.
                material->setRenderQueue(material->renderQueue() + layer.queueOffset);
            }
        }
    }
}

/// `length`, in tiles, leads from the first copy to the second.
void MapMoveBase::scroll(const Ref<Node>& root, float height, const Ref<Node>& second, Vec3 length, float seconds) {
    // Moving the root by -length brings the second copy to where the first one began, so the jump
    // back at the end of a loop is not seen. With a length of (-4, 0, 0) the second copy stands at
    // x = -4 and the root glides from 0 to 4, which puts that copy at 0. The linear ease keeps the
    // speed equal across the jump.
    const Vec3 rest{0, height, 0};
    second->setLocalPosition(length);
    root->setLocalPosition(rest);
    tweens_.push_back(Tween::move(root, rest - length, seconds)->ease(Ease::Linear)->loops(Tween::FOREVER));
}

void MapMoveBase::OnPlayerMoving(Vec3 focus) {
    if (!isLoaded_ || backgroundPixels_.x == 0) return;
    // Half the picture size, negated and turned into world units, is the offset from the focus to
    // the node's origin. A picture of 2048 by 1024 pixels passes -1024 and -512. This moves
    // mapbackground while the tween moves mapBackgroundMove, so the two do not overwrite each
    // other.
    const Vec2 half = Vec2(backgroundPixels_) * 0.5f;
    const Vec3 corner = MapNode::unprojectXZFromMap(-half.x, -half.y);
    GameMain::gameMap->mapbackground->setPosition({focus.x + corner.x, 0, focus.z + corner.z});
}

void MapMoveBase::useTopCamera(bool used) {
    // Returning when the state already matches also keeps the log to real changes.
    if (!GameMain::MapTopCamera || GameMain::MapTopCamera->enabled() == used) return;
    GameMain::MapTopCamera->setEnabled(used);
    D::L(used ? "Map Top的摄像机启用" : "Map Top的摄像机禁用");
}

}  // namespace jade
