/*
 * Loads one figure for each profession in use and one of each listed effect, then releases them.
 * `start` sets both counts and begins the loads; each arrival lowers its count and calls
 * `onProgress`. The owner must therefore set `onProgress` before `start`.
 */
#include "startup/create_role/create_role_preload.h"

#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "scene/effects/effect.h"
#include "startup/create_role/create_role_assets.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

using Assets = CreateRoleAssets;

// Joins the lists and drops empty names, which would otherwise be counted as loads. With the
// built-in lists that leaves 4 + 4 + 2 + 4 = 14 names. A name listed twice stays twice and is
// loaded and counted twice.
std::vector<std::string> effectNames() {
    std::vector<std::string> names = Assets::ACTION_EFFECT_RIDS;
    names.insert(names.end(), Assets::ROLE_SCENE_EFFECT_RIDS.begin(), Assets::ROLE_SCENE_EFFECT_RIDS.end());
    names.insert(names.end(), {Assets::SELECT_ROLE_BTN_EFFECT_RID, Assets::CREATE_3D_SCENE_RID});
    names.insert(names.end(), Assets::TRAIL_EFFECT_RIDS.begin(), Assets::TRAIL_EFFECT_RIDS.end());
    std::erase(names, "");
    return names;
}

/// Not at once: the entity is still in the middle of getting ready.
template <class T>
void releaseSoon(const Ref<T>& entity) {
    GameMain::timerMgr->setTimeout({entity, [entity] { T::Release(entity); }}, 1);
}

}  // namespace

void CreateRolePreload::start() {
    // Comes first, so that the scripts' values are the ones counted and loaded.
    Assets::ResetRidsByLua();
    std::vector<uint32_t> professions;
    for (uint32_t slot = 0; slot < Assets::FASHION_DRESS_IDS.size(); ++slot) {
        // The slot number is the profession: {0, 17, 10, 11, 6} gives 1, 2, 3 and 4, so `models_`
        // starts at 4.
        if (Assets::FASHION_DRESS_IDS[slot] != 0) professions.push_back(slot);
    }
    const std::vector<std::string> effects = effectNames();
    // Both are counted first, since what is cached arrives at once.
    models_ = static_cast<int>(professions.size());
    effects_ = static_cast<int>(effects.size());
    for (const uint32_t profession : professions) loadModel(profession);
    for (const std::string& name : effects) loadEffect(name);
}

void CreateRolePreload::loadModel(uint32_t profession) {
    const Ref<RolePlayer> model = Assets::requestModel(profession);
    // The captured Ref is all that keeps the model until it is released, which drops this listener.
    model->AddListener(EntityEvent::MESH_READY, unowned([self = Ref(this), model] {
                           releaseSoon(model);
                           // Lowered before the callback, so that `isDone` is already true when
                           // the last arrival is reported.
                           --self->models_;
                           self->onProgress();
                       }));
    // The listener must be added by now, since a cached model can report ready inside this call.
    model->doLoad();
    model->setActive(false);
}

void CreateRolePreload::loadEffect(const std::string& name) {
    const Ref<Effect> effect = Effect::Request(name);
    // Holds the effect by handle, so the listener does not keep it alive as the one in `loadModel`
    // does. `self` keeps this object alive while the listener exists.
    effect->AddListener(EntityEvent::MESH_READY, unowned([self = Ref(this), loaded = Handle<Effect>(effect)] {
                            releaseSoon(loaded.lock());
                            --self->effects_;
                            self->onProgress();
                        }));
    effect->doLoad();
    effect->setActive(false);
}

}  // namespace jade
