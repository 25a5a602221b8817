/*
 * Gates the hero's requests to mount and dismount, and turns changes of STATUS_RIDE into a model
 * and a speed on the actor concerned. The button methods all end in SendRideAction, which tests
 * the hero's state before it calls sendAction. The model is changed separately, in
 * OnStatusChanged, when the status itself has changed. A mount that arrives while the hero is
 * casting is parked in the cache fields, and applyCachedRide puts it on later.
 */
#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_records.h"
#include "core/d.h"
#include "core/game_main.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_strings.h"
#include "growth/mounts/ride_utils.h"
#include "hud/main/world_logic.h"
#include "social/messages/message_logic.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

using RideStrings::RIDE_MOUNT_TIPS_STRING;

struct Refusal {
    uint32_t status;
    const char* text;
};

/// In the order in which they are tested: only the first that the hero holds is said.
const std::array<Refusal, 4> REFUSALS{{{StatusTypes::STATUS_ESCORTBEAUTY, RIDE_MOUNT_TIPS_STRING[6]},
                                       {StatusTypes::STATUS_COUPLE_SHUANGXIU, RIDE_MOUNT_TIPS_STRING[0]},
                                       {StatusTypes::STATUS_FIGHT, RIDE_MOUNT_TIPS_STRING[1]},
                                       {StatusTypes::STATUS_POSSESSED, RIDE_MOUNT_TIPS_STRING[3]}}};

/// The speed bonus of a riding status's level; a level beyond the table takes its last entry.
int32_t addSpeedOf(uint32_t level) {
    // Levels count from 1 and the table from 0, so level 3 reads speeds[2]. Level 0 has no entry
    // of its own and shares the first one with level 1.
    const auto& speeds = RideConst::UPSTAR_ADD_SPEED;
    if (level == 0) return speeds.front();
    if (level > speeds.size()) {
        D::L("Error：骑乘状态的等级超出速度表,level =", level);
        return speeds.back();
    }
    return speeds[level - 1];
}

}  // namespace

// True only if an action was sent. Anything other than MRD_ACT_MOUNT needs a hero who is riding,
// and mounting needs one who is not, so a repeated request ends here without a message.
bool RideLogic::SendRideAction(int rideAction, bool /*needTips*/) {
    const bool isRidingNow = StatusLogic::heroHas(StatusTypes::STATUS_RIDE);
    if (rideAction != RideAction::MRD_ACT_MOUNT) {
        if (!isRidingNow) return false;
        sendAction(rideAction);
        return true;
    }
    if (isRidingNow) return false;
    // The hero is known not to be riding by now, so checkCanRiding can't send its own dismount
    // from this call.
    if (!checkCanRiding() || isInSpecialSceneDoMount()) {
        MessageLogic::ShowErrorMessage(RIDE_MOUNT_TIPS_STRING[5]);
        return false;
    }
    for (const Refusal& refusal : REFUSALS) {
        if (StatusLogic::heroHas(refusal.status)) {
            MessageLogic::ShowErrorMessage(refusal.text);
            return false;
        }
    }
    sendAction(RideAction::MRD_ACT_MOUNT);
    return true;
}

void RideLogic::DoMount() {
    if (!hasMount) return;
    const bool isRidingNow = StatusLogic::heroHas(StatusTypes::STATUS_RIDE);
    SendRideAction(isRidingNow ? RideAction::MRD_ACT_DISMOUNT : RideAction::MRD_ACT_MOUNT, false);
}

void RideLogic::UpMount(bool /*needTips*/) {
    SendRideAction(RideAction::MRD_ACT_MOUNT, false);
}

void RideLogic::DownMount(bool /*needTips*/) {
    SendRideAction(RideAction::MRD_ACT_DISMOUNT, false);
}

// More than a question: when the map asks for more stars than mountAllStar_ and the hero is
// riding, it also sends the dismount. If "mountrenown" is 30, a total of 30 passes and 29 doesn't.
// A map without a row sets no limit.
bool RideLogic::checkCanRiding() {
    const Ref<Row> map = MapUtils::GetMapData(MapLogic::instance ? MapLogic::instance->pMapID() : 0);
    if (!map || mountAllStar_ >= MyJson::GetInt(map, "mountrenown")) return true;
    if (StatusLogic::heroHas(StatusTypes::STATUS_RIDE)) SendRideAction(RideAction::MRD_ACT_DISMOUNT, false);
    return false;
}

bool RideLogic::isInSpecialSceneDoMount() const {
    return MapLogic::instance && MapLogic::instance->pMapID() == RideConst::SPECIAL_SCENE_MAP;
}

// The same tests as for mounting, but without messages. Through checkCanRiding it can still send a
// dismount.
bool RideLogic::refusesRiding() {
    if (!checkCanRiding() || isInSpecialSceneDoMount()) return true;
    return std::ranges::any_of(REFUSALS, [](const Refusal& refusal) { return StatusLogic::heroHas(refusal.status); });
}

void RideLogic::ClearCacheRideData() {
    cacheMountTypeID = cacheAddSpeed = 0;
    isCacheRideData = false;
}

void RideLogic::applyCachedRide() {
    // Without a player the cache is kept, so a later call can still apply it.
    if (!isCacheRideData || !GameMain::player) return;
    GameMain::player->ChangeMount(cacheMountTypeID, cacheAddSpeed);
    WorldLogic::ChangeSpeed();
    ClearCacheRideData();
}

void RideLogic::onMapChanged(int64_t /*mapID*/, int64_t /*pMapID*/, int64_t /*lastMapID*/) {
    // Called for its side effect: a hero who rides into a map that demands more stars is made to
    // dismount.
    checkCanRiding();
}

void RideLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    if (std::ranges::count(changedIDs, StatusTypes::STATUS_RIDE) == 0) return;
    const Ref<StatusCellInfo> status = StatusLogic::getStatus(roleID, StatusTypes::STATUS_RIDE);
    const bool isHero = roleID == GameMain::heroId();
    const Ref<RolePlayer> player = isHero               ? GameMain::player.lock()
                                   : MapLogic::instance ? MapLogic::instance->getActor<RolePlayer>(roleID)
                                                        : nullptr;
    if (!player || !player->IsUseable()) return;

    // These zeros stand when the status is gone, and ChangeMount(0, 0) then takes the actor off
    // its mount.
    int32_t typeID = 0, addSpeed = 0;
    if (status) {
        const Ref<Row> row = RideUtils::GetRideTypeData(status->value);
        if (!row) D::L("Error：骑乘状态的坐骑没有类型,value =", status->value);
        addSpeed = addSpeedOf(status->level);
        typeID = MyJson::GetInt(row, "id");
    }
    // Only the hero's own skill holds its mount back; anyone else changes at once.
    if (isHero && status && StatusLogic::hasStatus(roleID, StatusTypes::STATUS_USEMAGIC)) {
        cacheMountTypeID = typeID;
        cacheAddSpeed = addSpeed;
        isCacheRideData = true;
        return;
    }
    // Whatever was parked is now out of date. If it stayed after a dismount in mid-cast,
    // applyCachedRide would put the hero back on the mount.
    if (isHero) ClearCacheRideData();
    player->ChangeMount(typeID, addSpeed);
    if (isHero) WorldLogic::ChangeSpeed();
}

}  // namespace jade
