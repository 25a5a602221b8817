/*
 * Marks a map's transports and jumps on the walk mask, and shows effects for those whose row asks
 * for one. createTransport first removes what an earlier call showed, then goes through both
 * tables. A transport's name follows later, when its effect's mesh is ready and
 * onTransportEffectLoaded can look for the spot to hang it on.
 */
#include "world/scene/transport_markers.h"

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/map/map_mask.h"
#include "engine/scene/node.h"
#include "scene/entity.h"
#include "scene/spot_name.h"
#include "world/actors/plates/name_panel.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"

namespace jade {
namespace {

constexpr auto TRANSPORT_EFFECT = "fx_cj_chuansong";
constexpr auto JUMP_EFFECT = "fx_cj_tiaoyue";

}  // namespace

void TransportMarkers::createTransport(int64_t pMapID) {
    removeTransport();
    const Ref<MapMask> mask = GameMain::astar->getMapMasks();
    // Without a mask nothing is marked or shown, but the earlier effects and names are gone by
    // now.
    if (!mask) return;
    for (const Ref<Row>& point : MapUtils::GetMapTransPoint(pMapID)) {
        const uint16_t x = MyJson::GetUShort(point, "posx"), y = MyJson::GetUShort(point, "posy");
        mask->setTransport(x, y, MyJson::GetInt(point, "targetmap"));
        // The mark is already set, so a hidden point still works as a transport.
        if (MyJson::GetInt(point, "needshow") == 0) continue;
        const Ref<Entity> effect = addEffect(TRANSPORT_EFFECT, x, y);
        // Listening starts before doLoad, so that a mesh which is ready at once is not missed. The
        // listener holds the effect by handle, because an owning reference inside the entity's own
        // listener would keep the entity alive.
        effect->AddListener(EntityEvent::MESH_AFTER_READY, {this, [this, shown = Handle<Entity>(effect), point] {
                                                                onTransportEffectLoaded(*shown, point);
                                                            }});
        effect->doLoad();
    }
    for (const Ref<Row>& jump : MapUtils::GetMapJump(pMapID)) {
        mask->setJump(jump);
        if (MyJson::GetInt(jump, "needshow") == 0) continue;
        addEffect(JUMP_EFFECT, MyJson::GetUShort(jump, "x"), MyJson::GetUShort(jump, "y"))->doLoad();
    }
}

void TransportMarkers::removeTransport() {
    for (const Ref<Entity>& effect : std::exchange(transportEffect_, {})) effect->Dispose();
    for (const Ref<NamePanel>& panel : std::exchange(transportNamePanels_, {})) {
        // onTransportEffectLoaded set the height to 0; it is put back so that the panel does not
        // carry that into a later use.
        panel->nameHeight = NamePanel::DEFAULT_HEIGHT;
        NamePanel::Release(panel);
    }
}

// Leaves doLoad to the caller, who may want to add listeners first.
Ref<Entity> TransportMarkers::addEffect(const char* resourceID, uint16_t nodeX, uint16_t nodeY) {
    const Ref<Entity> effect = transportEffect_.emplace_back(make<Entity>(RoleType::EFFECT));
    effect->resourceID = resourceID;
    effect->nodeX = nodeX;
    effect->nodeY = nodeY;
    effect->AddTo(nullptr, GameMain::RootTransAndJump);
    return effect;
}

void TransportMarkers::onTransportEffectLoaded(const Entity& effect, const Ref<Row>& point) {
    const Ref<NamePanel> panel = transportNamePanels_.emplace_back(NamePanel::Request());
    panel->node()->setName("TransportNamePanel-" + MyJson::GetString(point, "id"));
    panel->setRoleName(MyJson::GetString(point, "name"));
    const Ref<Node> spot = effect.mesh()->findDescendant(SpotName::SPOT_HEADNAME);
    panel->nameHeight = 0;
    panel->setTargetTransform(spot);
    // Without a head-name spot the panel stays hidden, but it remains in the list and is released
    // with the others.
    panel->setActive(static_cast<bool>(spot));
}

}  // namespace jade
