/*
 * Turns a press on the world into a click on the entity under the pointer or a walk to the ground
 * point hit. While the hero fights or runs by himself, swallowsTap may use up the press; otherwise
 * takeOver ends the automatic behaviour, and a ray from the main camera then decides between
 * entity and ground. The two timers tie these steps together: swallowsTap starts them and takeOver
 * clears them.
 */
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "hud/main/world_logic.h"
#include "quests/tasks/task_logic.h"
#include "scene/effects/effect.h"
#include "scene/smesh.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer.h"
#include "world/actors/entity_click_logic.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/scene/tiled_map.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

// With a first tap at 0 ms, a second at 400 ms finds the window pending and goes through, while
// one at 600 ms counts as a first tap again.
constexpr int DOUBLE_TAP_MS = 500;

}  // namespace

void TiledMap::update() {
    if (!Input::pointerWentDown() || Pointer::isOverWidget()) return;
    if (!GameMain::player || GameMain::player->isJumping() || swallowsTap()) return;
    // This comes before the ray, so a tap that hits nothing still ends the auto fight and the
    // auto-run.
    takeOver();

    const std::optional<RayHit> hit = raycast(GameMain::mainCamera->screenRay(Input::pointerPosition()));
    if (!hit) return;
    const Ref<EntityBindScripts> binding = hit->node->get<EntityBindScripts>();
    if (binding && binding->entity) return EntityClickLogic::instance->OnEntityClick(binding->entity);
    walkTo(hit->point);
}

/// It takes a double tap to break off what the hero does automatically.
bool TiledMap::swallowsTap() {
    // True means that this tap was the first and is used up. The timer's callback is empty because
    // only pending() is of interest.
    const auto opensWindow = [this](Timer& window) {
        if (window.pending()) return false;
        window.setTimeout({this, [] {}}, DOUBLE_TAP_MS);
        return true;
    };
    if (AutoFightLogic::isAutoFighting() && opensWindow(stopAutoFightTimer_)) return true;
    const bool runsByItself = MapLogic::instance->isAutoRuning() || GameMain::player->isMovingTalkNpc;
    if (!runsByItself || !opensWindow(stopAutoRunTimer_)) return false;
    MessageLogic::ShowErrorMessage(SystemStrings::STOP_AUTORUNNING_TIPS);
    return true;
}

void TiledMap::takeOver() {
    GameMain::evtMgr->dispatch(CommonEvent::ON_MAP_CLICK);
    AutoFightLogic::ResetAutoRunningTime();
    AutoFightLogic::StopIfFighting();
    // A window left pending would let a single tap break off the next automatic fight or run.
    stopAutoFightTimer_.clear();
    stopAutoRunTimer_.clear();
    WorldLogic::SetAutoTransferInfoAndActive(false);
    MapLogic::instance->StopAutoRun();
    if (TaskLogic::instance) TaskLogic::instance->yieldToPlayer();
}

void TiledMap::walkTo(Vec3 point) {
    const Ref<MapNode> target = MapNode::from3DPoint(point);
    const uint16_t column = target->column(), row = target->row();
    // Column and row are copied out first, since the node must not be read once it is released.
    MapNode::release(target);

    Effect::Release(clickEffect_);
    const Ref<Effect> marker = Effect::Request(CLICK_EFFECT_NAME, true, true);
    clickEffect_ = marker;
    marker->nodeX = column;
    marker->nodeY = row;
    marker->AddTo(nullptr, GameMain::effectScene);
    marker->doLoad();
    // The player goes elsewhere: what waited for the hero's arrival at a target tapped before is off.
    GameMain::player->ClearRangeTrigger();
    WalkLogic::instance->runPlayerTo(column, row);
}

}  // namespace jade
