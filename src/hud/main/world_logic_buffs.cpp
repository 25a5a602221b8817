/*
 * Shows and removes statuses, both as icons and as effects on the actor that bears them. A status
 * arrives as a role id and a cell; the hero's icon goes to the role info panel and another role's
 * to the target info, while effects are played on the actor that the map finds for the id.
 * UpdateBuff and DeleteBuff get their effect names through the same helpers and table rows, so
 * that the one can remove what the other has played. A change to how a name is chosen must
 * therefore hold for both.
 */
#include "assets/data/my_json.h"
#include "combat/status/buff_icon_container.h"
#include "combat/status/buff_utils.h"
#include "combat/status/status_records.h"
#include "combat/target/target_info_logic.h"
#include "growth/hallows/hallows_utils.h"
#include "hud/head/role_info_panel.h"
#include "hud/main/world_logic.h"
#include "scene/effects/effect.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// These last as long as their cause does, so no time counts down on them.
bool isLasting(uint32_t type) {
    return type == StatusCellInfo::STATUS_TEAM || type == StatusCellInfo::STATUS_PEACEPROTECT ||
           type == StatusCellInfo::STATUS_NEWPLAYERPROTECT;
}

/// Whether the effect stays where the status began, rather than following its bearer.
bool staysOnTheGround(uint32_t type, uint64_t roleID) {
    // A fire wall stays put only when the hero bears it; on any other role it follows the bearer.
    return type == StatusCellInfo::STATUS_WELL_MAGIC_LIGHT ||
           (type == StatusCellInfo::STATUS_WELL_FIRE_WALL && roleID == GameMain::heroId());
}

/// Empty when the row names no effect, or no spot for it.
std::string effectOf(const Ref<Row>& buff) {
    const std::string effect = MyJson::GetString(buff, "effectid");
    // Both columns must hold valid ids, since an effect with no spot could not be placed.
    return Effect::isEffectID(effect) && Effect::isEffectID(MyJson::GetString(buff, "spot")) ? effect : "";
}

Ref<Entity> actorOf(uint64_t roleID) {
    // Null when no map logic exists or the map finds no such actor; both callers then leave the
    // effects alone.
    return MapLogic::instance ? MapLogic::instance->getActor(roleID) : nullptr;
}

/// The hallows' status names their level in its parameter; 0 stands for the first.
Ref<Row> hallowsRowOf(const StatusCellInfo& cell) {
    return HallowsUtils::GetHallowsData(cell.param == 0 ? 1 : static_cast<int32_t>(cell.param));
}

}  // namespace

void WorldLogic::UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell, int action) {
    const Ref<Row> buff = BuffUtils::GetBuffData(cell->type);
    if (!buff) return;
    // The cell is filled in before it is handed on, so the panels find its row, its bearer and its
    // loop flag already set.
    cell->param1 = buff;
    cell->userID = roleID;
    if (isLasting(cell->type)) cell->isNeedLoop = false;
    if (roleID == GameMain::heroId()) {
        if (isOpen(roleInfoPanel)) roleInfoPanel->UpdateBuff(roleID, cell);
    } else if (MyJson::GetInt(buff, "type") & BuffIconContainer::TARGET_BUFF) {
        // Another role's icon needs the TARGET_BUFF bit in its row's type; the hero's icons are
        // passed on without that test.
        TargetInfoLogic::UpdateTargetBuff(roleID, cell);
    }

    // Icons are brought up to date for any action, but an effect starts only when a status is
    // attached or updated.
    if (action != StatusActionInfo::ACT_STATUS_ATTACH && action != StatusActionInfo::ACT_STATUS_UPDATE) return;
    const Ref<Entity> actor = actorOf(roleID);
    if (!actor) return;
    if (const std::string effect = effectOf(buff); !effect.empty()) {
        const Ref<Node> spot = actor->GetSpot(MyJson::GetString(buff, "spot"));
        if (!spot) return;
        actor->PlayEffect(effect, spot, staysOnTheGround(cell->type, roleID));
    }
    if (cell->type == StatusTypes::STATUS_WELL_FABLE) {
        // This status has a second effect besides that of its buff row, taken from the hallows row
        // for its level.
        const Ref<Row> hallows = hallowsRowOf(*cell);
        const std::string effect = MyJson::GetString(hallows, "buffeffect");
        if (const Ref<Node> spot = actor->GetSpot(MyJson::GetString(hallows, "spot"));
            spot && Effect::isEffectID(effect)) {
            actor->PlayEffect(effect, spot);
        }
    }
}

void WorldLogic::DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell, int) {
    if (roleID != GameMain::heroId()) {
        TargetInfoLogic::DeleteTargetBuff(roleID, cell);
    } else if (isOpen(roleInfoPanel)) {
        roleInfoPanel->DeleteBuff(roleID, cell);
    }
    // The icon has been dealt with by now, so a missing row or actor skips only the effects.
    const Ref<Row> buff = BuffUtils::GetBuffData(cell->type);
    const Ref<Entity> actor = actorOf(roleID);
    if (!buff || !actor) return;
    if (const std::string effect = effectOf(buff); !effect.empty()) actor->RemoveEffect(effect);
    if (cell->type == StatusTypes::STATUS_WELL_FABLE) {
        if (const std::string effect = MyJson::GetString(hallowsRowOf(*cell), "buffeffect");
            Effect::isEffectID(effect)) {
            actor->RemoveEffect(effect);
        }
    }
}

}  // namespace jade
