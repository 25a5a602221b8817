/*
 * Keeps a table of statuses per role and answers what they forbid. Each ACTOR_STATUS event, from
 * the server or from the client's simulator, reaches onStatus, which stores or removes its cells
 * one by one. The cellStored and cellLeaving signals fire for single cells on the way, and one
 * STATUS_CHANGED follows for the whole batch. The questions look straight into the same tables, so
 * a listener sees the state as it stands at that moment.
 */
#include "combat/status/status_logic.h"

#include <algorithm>

#include "combat/status/msg_status.h"
#include "core/events/system_event.h"

namespace jade {
namespace {

using S = StatusTypes;

// Silence is here but not in CantMoveList: a silenced role can still walk.
constexpr std::array CantPlayMagicStatusList{S::STATUS_DIE,     S::STATUS_COUPLE_SHUANGXIU, S::STATUS_DIZZINESS,
                                             S::STATUS_SILENCE, S::STATUS_WEAPON_DIZZINESS, S::STATUS_ARENANOTATK};
constexpr std::array CantMoveList{S::STATUS_DIE,
                                  S::STATUS_COUPLE_SHUANGXIU,
                                  S::STATUS_DIZZINESS,
                                  S::STATUS_DINGSHEN_BY_GUIDE,
                                  S::STATUS_WEAPON_DIZZINESS,
                                  S::STATUS_IMMOBILIZED,
                                  S::STATUS_ARENANOTATK};
// STATUS_IMMOBILIZED is the one entry of CantMoveList left out, so being immobilized does not by
// itself pause auto fight.
constexpr std::array PauseFightList{S::STATUS_DIE,
                                    S::STATUS_COUPLE_SHUANGXIU,
                                    S::STATUS_DIZZINESS,
                                    S::STATUS_DINGSHEN_BY_GUIDE,
                                    S::STATUS_WEAPON_DIZZINESS,
                                    S::STATUS_SILENCE,
                                    S::STATUS_ARENANOTATK,
                                    S::STATUS_CRUISE};

bool hasAny(uint64_t roleID, std::span<const uint32_t> types) {
    return std::any_of(types.begin(), types.end(), [=](uint32_t type) { return StatusLogic::hasStatus(roleID, type); });
}

}  // namespace

void StatusLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgStatus>();
    evtMgr->listen(CommonEvent::ACTOR_STATUS, &StatusLogic::onStatus);
}

void StatusLogic::onCrossUserReady() {
    LogicBase::onCrossUserReady();
    // Only the hero's table is emptied here, while onRelogin drops the tables of all roles.
    ClearAllStates();
}

Ref<StatusCellInfo> StatusLogic::getStatus(uint64_t roleID, uint32_t type) {
    // The lookup uses find because operator[] would create an empty table for the role, and remove
    // answers true for any role that has one.
    const auto table = roleStatuses.find(roleID);
    if (table == roleStatuses.end()) return nullptr;
    const auto cell = table->second.find(type);
    return cell == table->second.end() ? nullptr : cell->second;
}

// Returns a copy of the table, which callers can walk while the real one changes. The cells in it
// are still the shared objects.
StatusLogic::Table StatusLogic::getUserAllStatus(uint64_t roleID) {
    const auto table = roleStatuses.find(roleID);
    return table == roleStatuses.end() ? Table() : table->second;
}

bool StatusLogic::HasCantPlayMagicStatus(uint64_t roleID) {
    return hasAny(roleID, CantPlayMagicStatusList);
}

bool StatusLogic::HasCantMoveStatus(uint64_t roleID) {
    return hasAny(roleID, CantMoveList);
}

bool StatusLogic::IsCantMoveStatus(uint32_t type) {
    return std::find(CantMoveList.begin(), CantMoveList.end(), type) != CantMoveList.end();
}

bool StatusLogic::HasPauseAutoFightStatus(uint64_t roleID) {
    return hasAny(roleID, PauseFightList);
}

bool StatusLogic::HasCantAutoFightStatus(uint64_t roleID) {
    return hasAny(roleID, std::array{S::STATUS_DIE, S::STATUS_CRUISE, S::STATUS_COUPLE_SHUANGXIU});
}

bool StatusLogic::HasCantShowTimerBarStatus(uint64_t roleID) {
    return hasAny(roleID, std::array{S::STATUS_DIE, S::STATUS_DIZZINESS});
}

void StatusLogic::onStatus(const StatusActionInfo& info) {
    if (!GameMain::playerInfo) return;
    std::vector<uint32_t> types;
    bool changed = false;
    for (const Ref<StatusCellInfo>& cell : info.infos) {
        // Each type of the batch is reported, even one whose cell did not change.
        types.push_back(cell->type);
        if (info.id == StatusActionInfo::ACT_STATUS_ATTACH || info.id == StatusActionInfo::ACT_STATUS_UPDATE) {
            // The |= always evaluates its right side, so a change in one cell does not keep the
            // later ones from being stored. A short-circuiting || would.
            changed |= store(info.roleID, cell, info.id);
        } else if (info.id == StatusActionInfo::ACT_STATUS_DETACH) {
            changed |= remove(info.roleID, cell->type);
        }
    }
    if (changed) evtMgr->dispatch(SystemEvent::STATUS_CHANGED, info.roleID, types);
}

bool StatusLogic::store(uint64_t roleID, const Ref<StatusCellInfo>& cell, int action) {
    // try_emplace leaves a cell that is already there in place. The buff icons share that object,
    // so it is refreshed by update and not replaced.
    const auto [entry, isNew] = roleStatuses[roleID].try_emplace(cell->type, cell);
    const Ref<StatusCellInfo> stored = entry->second;
    // A new entry holds the incoming cell itself, and comparing it with itself would find no
    // change, so isNew decides first.
    const bool changed = isNew || stored->update(*cell);
    cellStored(roleID, stored, action);
    return changed;
}

/// True for any role that has a table, whether or not the type was in it.
bool StatusLogic::remove(uint64_t roleID, uint32_t type) {
    if (!roleStatuses.contains(roleID)) return false;
    if (const Ref<StatusCellInfo> stored = getStatus(roleID, type)) {
        // The signal goes out before the erase, so its listeners still find the cell in the table.
        cellLeaving(roleID, stored, StatusActionInfo::ACT_STATUS_DETACH);
        roleStatuses[roleID].erase(type);
    }
    return true;
}

void StatusLogic::ClearAllStates() {
    const uint64_t heroID = GameMain::heroId();
    if (!roleStatuses.contains(heroID)) return;
    std::vector<uint32_t> types;
    // The loop runs over a copy, since remove erases from the live table and would invalidate the
    // iterator of a loop over that one.
    for (const auto& [type, cell] : getUserAllStatus(heroID)) {
        types.push_back(type);
        remove(heroID, type);
    }
    evtMgr->dispatch(SystemEvent::STATUS_CHANGED, heroID, types);
}

void StatusLogic::QueryStatus(uint64_t roleID, uint32_t type) {
    const auto cell = make<StatusCellInfo>();
    cell->value = type;
    MsgStatus::sendStatusRequest({.id = StatusActionInfo::ACT_STATUS_QUERY, .roleID = roleID, .infos = {cell}});
}

}  // namespace jade
