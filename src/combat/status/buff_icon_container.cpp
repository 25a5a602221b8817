/*
 * Keeps the statuses of one role and shows as many of them as there are slots. UpdateBuff and
 * DeleteBuff change `cells_` first, then refreshShowBuff hands free slots to statuses without one.
 * The countdown runs apart from this, between SetTimer and RemoveTimer, and lowers the time in the
 * shared cells. ClearData has to come before the row can serve another role.
 */
#include "combat/status/buff_icon_container.h"

#include "assets/textures/texture_slot.h"
#include "combat/status/buff_total_tip.h"
#include "combat/status/buff_utils.h"
#include "hud/panels/hud_panel.h"
#include "widgets/controls/table.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

constexpr int TICK_MS = 1000;
// Marks an empty slot and is searched for like a type, so no real status may use 0.
constexpr uint32_t FREE = 0;

}  // namespace

void BuffIconRender::Update(uint32_t type) {
    buffType = type;
    goBuffIcon->setActive(true);
    BuffUtils::showIcon(*goBuffIcon->at<TextureWidget>(""), type);
}

void BuffIconRender::Delete() {
    buffType = FREE;
    clearTexture(*goBuffIcon->at<TextureWidget>(""));
    goBuffIcon->setActive(false);
}

BuffIconContainer::BuffIconContainer(Ref<Node> row, const std::vector<Ref<Node>>& slots) : row_(std::move(row)) {
    for (const Ref<Node>& slot : slots) slots_.push_back({slot});
}

void BuffIconContainer::constructed() {
    for (BuffIconRender& slot : slots_) slot.Delete();
    onTap(row_, {this, &BuffIconContainer::onBuffIconClick});
}

void BuffIconContainer::UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    // A status that is not to be shown returns before the binding, so it cannot claim the row for
    // its role.
    if (!BuffUtils::CheckIsShowBuff(cell->type) || (roleID_ != 0 && roleID_ != roleID)) return;
    roleID_ = roleID;
    // A repeated type replaces the old cell, while its icon keeps its slot.
    cells_[cell->type] = cell;
    refreshShowBuff();
}

void BuffIconContainer::DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    if (roleID != roleID_ || cells_.erase(cell->type) == 0) return;
    // Its time stops counting here, so a tip showing it would wait on it for ever.
    BuffTotalTip::statusEnded(*cell);
    // The cell is already erased, so the refresh below cannot put the same type back. A status
    // that was still waiting has no slot to free.
    if (BuffIconRender* slot = slotOf(cell->type)) slot->Delete();
    refreshShowBuff();
}

BuffIconRender* BuffIconContainer::slotOf(uint32_t type) {
    const auto slot = std::ranges::find(slots_, type, &BuffIconRender::buffType);
    return slot == slots_.end() ? nullptr : &*slot;
}

// With three slots and four statuses one waits, and later takes whichever slot is freed. The icons
// therefore need not follow the order of `cells_`.
void BuffIconContainer::refreshShowBuff() {
    for (const auto& [type, cell] : cells_) {
        BuffIconRender* free = slotOf(FREE);
        if (free && !slotOf(type)) free->Update(type);
    }
    row_->at<Table>("")->repositionNow();
}

void BuffIconContainer::ClearData() {
    roleID_ = 0;
    cells_.clear();
    for (BuffIconRender& slot : slots_) slot.Delete();
    if (const Ref<BuffTotalTip> tip = BuffTotalTip::opened()) tip->Close();
}

void BuffIconContainer::SetTimer() {
    // A second call leaves the running timer alone, so it neither doubles the countdown nor
    // restarts the current second.
    if (!timer_.pending()) timer_.setInterval({this, &BuffIconContainer::onTimer}, TICK_MS);
}

void BuffIconContainer::onTimer() {
    for (const auto& [type, cell] : cells_) {
        // With 400 ms left only 400 are taken, which stops at 0 instead of passing below it. The
        // cell stays until DeleteBuff.
        if (cell->isNeedLoop) cell->duration -= std::min<uint64_t>(cell->duration, TICK_MS);
    }
}

void BuffIconContainer::onBuffIconClick() {
    std::vector<Ref<StatusCellInfo>> cells;
    // The tip gets the same cell objects, so it sees onTimer's countdown, but a status added later
    // is not in its list.
    for (const auto& [type, cell] : cells_) cells.push_back(cell);
    if (!cells.empty()) BuffTotalTip::Show(std::move(cells));
}

}  // namespace jade
