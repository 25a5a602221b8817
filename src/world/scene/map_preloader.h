#pragma once

#include "assets/data/db_helper.h"
#include "core/time/timer_mgr.h"

namespace jade {

class Entity;
class Node;

/// Loads what a map's preload table names, and the professions' skill effects, so that the caches hold them when they
/// first appear. Each entity is given back as soon as it has loaded.
class MapPreloader final : public Object {
public:
    explicit MapPreloader(const Ref<Node>& scene) : scene_(scene) {}

    /// The first map loaded only the hero's skill effects, and the next owes those of the other professions.
    bool isNeedLoadOtherRoleEffects = false;

    /// Chooses what to load for a map.
    void prepare(int64_t mapID, bool isNeedPrevLoadRoleEffect);
    /// Calls `onComplete` once: when all has loaded or failed, or after five seconds.
    void startPrevLoadAssets(Action onComplete);

    const std::vector<std::string>& prevLoadRoleEffectList() const { return prevLoadRoleEffectList_; }

private:
    std::vector<std::string> getPrevLoadRoleEffects();
    static std::vector<std::string> getRoleEffectsBy(int profIndex);

    void prevLoadMapAsset(int type, const std::string& assetName);
    void createLinkEffect(const std::string& textureName);
    void loadEntity(const Ref<Entity>& entity, const Action& onLoaded);
    void releasePrevAsset(const Ref<Entity>& entity);
    Action entryFinisher();
    void onPrevLoadComplete();

    Handle<Node> scene_;
    int64_t mapID_ = 0;
    std::vector<std::string> prevLoadRoleEffectList_;
    int needLoadPrevAssetCount_ = 0;
    /// Counts the preloads, so that a straggler of one does not count for the next.
    int round_ = 0;
    Timer prevLoadTimeOut_;
    Action onComplete_;
    /// The actors that are loading; effects keep themselves.
    std::vector<Ref<Entity>> actors_;
};

}  // namespace jade
