/*
 * Places the effects of a map's table rows and decides when they load, show and go. Entering a map
 * lists each row beside its effect, and later calls read the row again to pick effects by type, id
 * or situation. Effects by distance wait for the hero to come near, screen effects can be hidden
 * and shown, and story effects follow two situation events. The list and the event listeners
 * belong to one shared instance.
 */
#include "world/scene/map_effect_mgr.h"

#include "assets/data/my_json.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/map/point2d_utils.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"
#include "world/scene/map_effect_utils.h"
#include "world/scene/yuan_bao_effect.h"

namespace jade {
namespace {

/// A row's "type".
enum MapEffectType { FIXED, BY_DISTANCE, ON_SCREEN, STORY_BOUND };

// The story's events, of which only the situation's id matters here.
constexpr Event<int64_t> SITUATIONS_STAR{"situations_star"};
constexpr Event<int64_t> SITUATIONS_END{"situations_end"};

// A stem of "rot" reads the columns rotx, roty and rotz.
Vec3 vectorOf(const Ref<Row>& data, const std::string& stem) {
    return {MyJson::GetFloat(data, stem + "x"), MyJson::GetFloat(data, stem + "y"), MyJson::GetFloat(data, stem + "z")};
}

}  // namespace

const Ref<MapEffectMgr>& MapEffectMgr::instance() {
    static const Ref<MapEffectMgr> manager = make<MapEffectMgr>();
    return manager;
}

void MapEffectMgr::OnMapEffectLoad(int64_t pMapID) {
    // Drops the former map's effects and listeners first, so that neither adds up from map to map,
    // even when the same map is loaded again.
    UnLoadMapEffect();
    MapEffectMgr* self = instance().get();
    for (const Ref<Row>& data : MapEffectUtils::GetMapEffectDatasBy(pMapID)) self->place(data);
    GameMain::evtMgr->listen(SITUATIONS_STAR, self, &MapEffectMgr::onSituationStart);
    GameMain::evtMgr->listen(SITUATIONS_END, self, &MapEffectMgr::onSituationEnd);
}

void MapEffectMgr::UnLoadMapEffect() {
    MapEffectMgr* self = instance().get();
    GameMain::evtMgr->cancel(SITUATIONS_STAR, self, &MapEffectMgr::onSituationStart);
    GameMain::evtMgr->cancel(SITUATIONS_END, self, &MapEffectMgr::onSituationEnd);
    // The list is emptied before the first release, so nothing that a release sets off finds the
    // old map's effects in it.
    for (const Placed& placed : std::exchange(self->curMapEffects_, {})) Effect::Release(placed.effect);
}

void MapEffectMgr::place(const Ref<Row>& data) {
    const Ref<Effect> effect = Effect::Request(MyJson::GetString(data, "rid"));
    curMapEffects_.push_back({data, effect});
    effect->setRotation(vectorOf(data, "rot"));
    effect->setScalev(vectorOf(data, "scale"));
    const int type = MyJson::GetInt(data, "type");
    if (type == ON_SCREEN) {
        effect->isUI = true;
        effect->setPosition(vectorOf(data, "pos"));
    } else {
        effect->nodeX = MyJson::GetUShort(data, "posx");
        effect->nodeY = MyJson::GetUShort(data, "posy");
        effect->effectDistance = MyJson::GetInt(data, "distance");
    }
    // Effects by distance get neither parent nor load here; PlayMapEffectWithDistance gives them
    // both once the hero is near.
    if (type == FIXED || type == ON_SCREEN || type == STORY_BOUND) {
        effect->AddTo(nullptr, GameMain::effectScene);
        effect->doLoad();
    }
    // A map entered under a dialog, which the hero's idle run or a flight may change, keeps it clear of the light.
    if (type == ON_SCREEN && UIMgr::HasDialogOpened()) effect->setActive(false);
}

/// Those of this type that still last, and for which `column`, if one is named, holds `value`.
std::vector<Ref<Effect>> MapEffectMgr::effectsWith(int type, std::string_view column, int64_t value) const {
    std::vector<Ref<Effect>> effects;
    for (const Placed& placed : curMapEffects_) {
        // A zero value matches no row, even one whose column holds 0, so a situation with id 0
        // touches nothing.
        const bool matches = column.empty() || (value != 0 && MyJson::GetLong(placed.data, column) == value);
        if (placed.effect && matches && MyJson::GetInt(placed.data, "type") == type) effects.push_back(placed.effect);
    }
    return effects;
}

void MapEffectMgr::PlayMapEffectWithDistance() {
    if (!GameMain::player) return;
    const RolePlayer& hero = *GameMain::player;
    for (const Ref<Effect>& effect : instance()->effectsWith(BY_DISTANCE)) {
        const bool isNear =
            Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, effect->nodeX, effect->nodeY, effect->effectDistance);
        // The flag keeps whether the hero was near at the last call, so an effect loads when he
        // enters its range and not again while he stays. Nearness of no, yes, yes, no, yes loads
        // it at the second and the fifth call.
        if (std::exchange(effect->isPlayed, isNear) || !isNear) continue;
        effect->AddTo(nullptr, GameMain::RootEffectPool);
        effect->doLoad();
    }
}

void MapEffectMgr::RemoveSceneEffect(int id) {
    for (const Placed& placed : instance()->curMapEffects_) {
        // Rows that share the id all have their effect released, and their entries stay listed
        // until the map is unloaded.
        if (MyJson::GetInt(placed.data, "id") == id) Effect::Release(placed.effect);
    }
}

void MapEffectMgr::showScreenEffects(bool shown) {
    for (const Ref<Effect>& effect : effectsWith(ON_SCREEN)) effect->setActive(shown);
}

void MapEffectMgr::onSituationStart(int64_t situationID) {
    for (const Ref<Effect>& effect : effectsWith(STORY_BOUND, "hideBySituationStart", situationID)) {
        Effect::Release(effect);
    }
}

void MapEffectMgr::onSituationEnd(int64_t situationID) {
    for (const Ref<Effect>& effect : effectsWith(STORY_BOUND, "showBySituationEnd", situationID)) effect->doLoad();
}

void MapEffectMgr::GetEmoney2EffectPlay() {
    yuanBaoEffect("fx_yuanbao");
}

}  // namespace jade
