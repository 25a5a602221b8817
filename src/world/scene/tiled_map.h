#pragma once

#include <map>

#include "assets/data/db_helper.h"
#include "core/time/timer_mgr.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

class Effect;
class LoadTask;
class MapPreloader;
class MapThunk;

/// The ground of the current map. A load downloads what the map needs, lays its tiles, installs its walk mask and
/// preloads what will appear on it. The component also turns taps on the world into clicks and walks
/// (tiled_map_clicks.cpp).
class TiledMap : public Component {
public:
    static constexpr auto CLICK_EFFECT_NAME = "fx_diandi";

    /// The picture's folder below "maps/", and the map's table id. Set both before a load.
    std::string resID;
    int64_t mapID = 0;

    /// With `isPrevLoadRoleEffect`, the professions' skill effects are preloaded too.
    void load(bool isPrevLoadRoleEffect);
    /// Takes the tiles away, and abandons a load that is under way.
    void clear();

    /// By cell name.
    const std::map<std::string, Ref<MapThunk>>& thunks() const { return thunks_; }
    const Ref<MapPreloader>& preloader() const { return preloader_; }

protected:
    virtual void onMapLoaded();
    /// The map has no row or no walk mask.
    virtual void onMapLoadFailed() = 0;

private:
    void awake() override;
    void update() override;

    void checkUpdateMapRes();
    const RowList& resourcesOf(int group);
    void onConfirmUpdateMapResource(const std::vector<std::string>& updateResUrls, bool isBackLoad,
                                    const std::vector<std::string>& mustLoadAssets);
    void onUpdateMapResourceComplete();
    void doLoad();
    void onColumnLoaded(LoadTask& task, int column);
    void onMaskLoaded(LoadTask& task);
    void onSessionLoaded();

    bool swallowsTap();
    void takeOver();
    void walkTo(Vec3 point);

    std::map<std::string, Ref<MapThunk>> thunks_;
    /// The rows of the server's resource list, by group.
    std::map<int, RowList> serverMapResDatas_;
    Ref<MapPreloader> preloader_;
    /// Owns the callbacks of the load under way; dropping it cancels them.
    Ref<Object> loading_;
    bool isNeedPrevLoadRoleEffect_ = false;
    bool hasMask_ = false;

    Handle<Effect> clickEffect_;
    // While one is pending, a further tap is the second of a double tap.
    Timer stopAutoFightTimer_;
    Timer stopAutoRunTimer_;
};

/// The map logic's scene.
class MapScene final : public TiledMap {
public:
    Action onMapLoadedHandler;
    Action onMapLoadFailedHandler;

private:
    void onMapLoaded() override;
    void onMapLoadFailed() override { onMapLoadFailedHandler(); }
};

}  // namespace jade
