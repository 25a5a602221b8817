/*
 * Lists players who attacked the hero in a fixed set of entries that are handed out and taken
 * back. Occupied entries hold the rows from 0 upwards without gaps, and adding and removing both
 * keep it so: adding shifts the others up and fills row 0, removing moves the rows above down by
 * one. An opened dialog hides the panel but leaves the list as it is.
 */
#include "hud/panels/main_enemy_select_panel.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "combat/use/battle_logic.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

Ref<RolePlayer> playerOnMap(uint64_t id) {
    return MapLogic::instance ? MapLogic::instance->getActor<RolePlayer>(id) : nullptr;
}

}  // namespace

void EnemyInfoRender::onBound() {
    // Stored before Reset, which puts the node back at this place; rows and slides take their
    // height from it too.
    oriPos_ = node()->localPosition();
    onTap(node(), {this, &EnemyInfoRender::onClick});
    Reset();
}

void EnemyInfoRender::Update(uint64_t id, int row) {
    userID = id;
    position = row;
    node()->setActive(true);

    const Ref<RolePlayer> enemy = playerOnMap(id);
    imgProfession_->setSpriteName(enemy ? "profession_icon_" + toText(enemy->profession) : "");
    imgProfessionBg_->setSpriteName(enemy ? "profession_icon_bg" + toText(enemy->profession) : "");
    txtPlayerName_->setText(enemy ? enemy->Name() : "");
}

void EnemyInfoRender::moveTo(int row) {
    position = row;
    // A slide still running would pull the entry back to row 0.
    Tween::stopAll(node());
    node()->setLocalPosition({0, oriPos_.y + static_cast<float>(row * widget_->height()), 0});
}

void EnemyInfoRender::MoveLeft() {
    Tween::stopAll(node());
    Tween::move(node(), {0, oriPos_.y, 0}, SLIDE_SECONDS)->ease(Ease::OutCubic);
}

void EnemyInfoRender::Reset() {
    Tween::stopAll(node());
    node()->setLocalPosition(oriPos_);
    node()->setActive(false);
    userID = 0;
    position = FREE;
}

void EnemyInfoRender::onClick() const {
    if (const Ref<RolePlayer> player = playerOnMap(userID)) BattleLogic::instance->SetTargetEnemy(player);
}

void MainEnemySelectPanel::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { SetActive(false); });
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { SetActive(true); });
}

void MainEnemySelectPanel::delaySetPosition() {
    placeAt(Pivot::BottomRight);
    // The listeners report only later changes, so a dialog that is already open is asked about
    // here.
    SetActive(!UIMgr::HasDialogOpened());
}

Ref<EnemyInfoRender> MainEnemySelectPanel::entryOf(uint64_t userID) const {
    for (const Ref<EnemyInfoRender>& entry : fields->enemys) {
        // Reset leaves userID at 0, so without the test for FREE a search for 0 would find an
        // unused entry.
        if (entry->position != EnemyInfoRender::FREE && entry->userID == userID) return entry;
    }
    return nullptr;
}

void MainEnemySelectPanel::AddAttackEnemy(uint64_t userID) {
    if (entryOf(userID)) return;
    const int topRow = static_cast<int>(fields->enemys.size()) - 1;
    Ref<EnemyInfoRender> free;
    for (const Ref<EnemyInfoRender>& entry : fields->enemys) {
        // Freed before the test below, so a full list reuses its top entry at once. With three
        // entries showing A, B and C in rows 0 to 2, adding D drops C, moves A and B to 1 and 2,
        // and puts D in 0.
        if (entry->position == topRow) entry->Reset();
        if (entry->position == EnemyInfoRender::FREE) {
            free = entry;
        } else {
            entry->MoveUp();
        }
    }
    free->Update(userID, 0);
    free->MoveLeft();
}

void MainEnemySelectPanel::RemoveAttackEnemy(uint64_t userID, bool isDelay) {
    if (!entryOf(userID)) return;
    if (!isDelay || delayRemoveTimer_.pending()) return toRemoveAttackEnemy(userID);
    delayRemoveTimer_.setTimeout(whileOpen([this, userID] { toRemoveAttackEnemy(userID); }), DELAY_REMOVE_TIME);
}

void MainEnemySelectPanel::toRemoveAttackEnemy(uint64_t userID) {
    const Ref<EnemyInfoRender> removed = entryOf(userID);
    if (!removed) return;
    for (const Ref<EnemyInfoRender>& entry : fields->enemys) {
        if (entry->position > removed->position) entry->MoveDown();
    }
    // Reset only after the loop, which compares against this position: at FREE, every occupied row
    // would count as higher and move down.
    removed->Reset();
}

void MainEnemySelectPanel::RemoveAllAttakEnemyDelay() {
    // The hero's state is read when the time is up, so a hero who has revived by then keeps the
    // list.
    const auto clearIfDead = [this] {
        if (StatusLogic::heroHas(StatusCellInfo::STATUS_DIE)) clear();
    };
    delayRemoveAllTimer_.setTimeout(whileOpen(clearIfDead), DELAY_REMOVE_ALL_TIME);
}

void MainEnemySelectPanel::clear() {
    for (const Ref<EnemyInfoRender>& entry : fields->enemys) entry->Reset();
}

}  // namespace jade
