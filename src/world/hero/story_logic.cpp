#include "world/hero/story_logic.h"

#include "combat/fighters/reborn_panel.h"
#include "combat/status/status_logic.h"
#include "engine/scene/node.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "scene/camera/image_effects.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr float ENLARGEMENT = 1.2f;
constexpr float RESIZE_SECONDS = 1.5f;

bool isHero(const Role& actor) {
    return actor.id == GameMain::heroId();
}

}  // namespace

void StoryLogic::onRelogin() {
    endMourning();
}

void StoryLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    const Ref<Role> actor = MapLogic::instance->getActor<Role>(roleID);
    if (!actor) return;
    const auto changed = [&](uint32_t type) { return std::count(changedIDs.begin(), changedIDs.end(), type) > 0; };

    if (actor->roleType == RoleType::MONSTER && changed(StatusCellInfo::STATUS_WELL_BIGGER)) resize(*actor);
    const Ref<RolePlayer> player = actor.as<RolePlayer>();
    if (!player) return;
    if (changed(StatusCellInfo::STATUS_MOVE_BUFF)) changeSpeed(*player);
    if (changed(StatusCellInfo::STATUS_DIE)) {
        StatusLogic::hasStatus(roleID, StatusCellInfo::STATUS_DIE) ? die(*player) : revive(*player);
    }
}

void StoryLogic::resize(Role& monster) {
    const bool isEnlarged = StatusLogic::hasStatus(monster.id, StatusCellInfo::STATUS_WELL_BIGGER);
    monster.ScaleTo(isEnlarged ? monster.scale() * ENLARGEMENT : monster.scale() / ENLARGEMENT, RESIZE_SECONDS);
}

void StoryLogic::changeSpeed(RolePlayer& player) {
    const Ref<StatusCellInfo> bonus = StatusLogic::getStatus(player.id, StatusCellInfo::STATUS_MOVE_BUFF);
    player.addSpeed = bonus ? static_cast<int>(bonus->value) : 0;
    if (isHero(player)) WalkLogic::instance->ChangeSpeed();
}

void StoryLogic::die(RolePlayer& player) {
    if (isHero(player) && StatusLogic::heroHas(StatusCellInfo::STATUS_RIDE)) {
        if (RideLogic::instance) RideLogic::instance->SendRideAction(RideAction::MRD_ACT_DISMOUNT, true);
        player.ChangeMount(0, 0);
    }
    player.PlayAction(AnimationType::DIE);
    if (!isHero(player)) return;
    GameMain::mainCamera->node()->getOrAdd<GrayScale>()->setEnabled(true);
    evtMgr->dispatch(PlayerEvents::PLAYER_DIE);
}

void StoryLogic::revive(RolePlayer& player) {
    if (isHero(player)) endMourning();
    player.Alive();
}

void StoryLogic::endMourning() {
    if (const Ref<GrayScale> gray = GameMain::mainCamera->node()->get<GrayScale>()) gray->setEnabled(false);
    if (const Ref<RebornPanel> panel = RebornPanel::existing()) panel->Close();
}

}  // namespace jade
