/*
 * Keeps the hero's current target and decides which of three frames shows it. CheckAndShow stores
 * the role, picks a frame by role type, closes the other two and fills the chosen one. Life and
 * buff updates then arrive by role id and are passed on to whichever frame is open. The target and
 * the list of roles that have had their turn are static, so closing a frame by itself does not
 * forget them; CloseAllTargetPanel does.
 */
#include "combat/target/target_info_logic.h"

#include "assets/data/my_json.h"
#include "combat/status/buff_icon_container.h"
#include "combat/status/buff_utils.h"
#include "combat/target/target_boss_panel.h"
#include "combat/target/target_panels.h"
#include "combat/use/battle_logic.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"

namespace jade {
namespace {

/// After so many targets the round starts over; the first few are players, where there are any.
constexpr size_t TURNS = 6;
// Compared with the list's length before the current target is added. If each press brings a new
// target, the presses that find 0 or 1 entries ask for players first, and those that find 2 to 5
// do not.
constexpr size_t PLAYER_TURNS = 2;

/// Each is null until it is first needed.
std::array<Ref<TargetPanel>, 3> frames() {
    // Uses existing(), not instance(), so that looking through the frames never creates one.
    return {TargetBossPanel::existing(), TargetNormalPanel::existing(), TargetMonsterPanel::existing()};
}

/// Null for a role that has none.
Ref<TargetPanel> frameFor(const Role& role) {
    if (role.roleType == RoleType::ROLE) return TargetNormalPanel::instance();
    if (role.roleType != RoleType::MONSTER && role.roleType != RoleType::SIMULATOR) return nullptr;
    const Ref<Row> monster = MonsterUtils::getMonsterData(role.typeID);
    if (!monster) return nullptr;
    if (MonsterUtils::IsBoss(monster)) return TargetBossPanel::instance();
    return TargetMonsterPanel::instance();
}

// With null for `kept`, this closes each frame that exists.
void closeAllBut(const Ref<TargetPanel>& kept) {
    for (const Ref<TargetPanel>& frame : frames()) {
        if (frame && frame != kept) frame->Close();
    }
}

}  // namespace

Ref<Role> TargetInfoLogic::target() {
    return target_;
}

bool TargetInfoLogic::isTarget(uint64_t roleID) {
    return target_ && target_->id == roleID;
}

void TargetInfoLogic::CheckAndShow(const Ref<Role>& role) {
    // Comes before the check of Instance, so a null role clears the target even where there is no
    // logic.
    if (!role) return CheckAndClose(0);
    // Choosing the present target again does nothing: its frame is neither refilled nor is the
    // boss event sent twice.
    if (!Instance || isTarget(role->id)) return;
    target_ = role;
    const Ref<TargetPanel> frame = frameFor(*role);
    if (!frame) return;
    closeAllBut(frame);
    frame->Show(role);
    if (frame.as<TargetBossPanel>()) evtMgr->dispatch(CommonEvent::ON_CHANGE_BOSS_SELECT);
}

void TargetInfoLogic::CheckAndClose(uint64_t roleID) {
    if (roleID == 0 || isTarget(roleID)) CloseAllTargetPanel();
}

void TargetInfoLogic::CloseAllTargetPanel() {
    target_.reset();
    // The next automatic choice then starts a new round, with players first.
    exceptTarets_.clear();
    closeAllBut(nullptr);
}

void TargetInfoLogic::UpdateCurLife(uint64_t roleID, int life) {
    if (!isTarget(roleID)) return;
    for (const Ref<TargetPanel>& frame : frames()) {
        if (frame && frame->isOpened) frame->UpdateCurLife(life);
    }
}

void TargetInfoLogic::UpdateTargetBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    if (!cell || !isTarget(roleID)) return;
    const bool isShort = MyJson::GetInt(BuffUtils::GetBuffData(cell->type), "type") & BuffIconContainer::SHORT_BUFF;
    // The boss frame takes just the short buffs. A long one falls through to the player's frame
    // and is dropped if that is not open.
    if (const auto boss = TargetBossPanel::opened(); boss && isShort) return boss->UpdateBuff(roleID, cell);
    if (const auto player = TargetNormalPanel::opened()) player->UpdateBuff(roleID, cell);
}

void TargetInfoLogic::DeleteTargetBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    if (const auto boss = TargetBossPanel::opened()) return boss->DeleteBuff(roleID, cell);
    if (const auto player = TargetNormalPanel::opened()) player->DeleteBuff(roleID, cell);
}

void TargetInfoLogic::AutoSelectTarget() {
    // At six entries the round restarts. The present target is then added to the emptied list, so
    // it is the first one to be passed over in the new round.
    if (!target_ || exceptTarets_.size() >= TURNS) exceptTarets_.clear();
    const bool playersFirst = exceptTarets_.size() < PLAYER_TURNS;
    if (target_) exceptTarets_.push_back(target_->id);
    BattleLogic::instance->AutoSelectTarget(exceptTarets_, playersFirst);
}

}  // namespace jade
