/*
 * Lists statuses in a panel near the pointer, one row for each. Show stores the cells and the
 * position and then opens the panel, where onOpened fills the rows, sizes the background and
 * places the tip. Each second the rows read their cells' remaining time again; the tip never
 * lowers it, so whoever owns the cells must count down. Rows leave when their time runs out or
 * statusEnded names their cell, and layOut closes the tip after the last.
 */
#include "combat/status/buff_total_tip.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/fighters/pk_red_utils.h"
#include "combat/status/buff_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/main/world_strings.h"
#include "hud/panels/hud_panel.h"
#include "widgets/input/hit_area.h"

namespace jade {
namespace {

constexpr auto DESCRIPTION = "[bdd6ea]{0}[-]";
constexpr int TICK_MS = 1000;
/// Further rows scroll.
constexpr int VISIBLE_ROWS = 4;
constexpr float PADDING = 12;
/// Keeps the tip off the icons that opened it.
constexpr float DROP = 32;

}  // namespace

void BuffDetailRender::Update(const Ref<StatusCellInfo>& cell) {
    shown_ = cell;
    BuffUtils::showIcon(*icon_, cell->type);
    buffName_ = MyJson::GetString(BuffUtils::GetBuffData(cell->type), "name");
    const std::string name = formatText(WorldStrings::BUFF_TIP_STRINGS[0], buffName_);
    // A red name takes its time from PKRedUtils rather than from the cell, so it is kept out of
    // the countdown below.
    const bool isRedName = cell->type == StatusTypes::STATUS_PK_RED;

    // The figures of a red name are the hero's, so another player's goes without them.
    if (isRedName && cell->userID == GameMain::heroId()) {
        txtName_->setText(name + PKRedUtils::GetLeftTime());
        txtDesc_->setText(PKRedUtils::describePenalty());
    } else {
        txtName_->setText(name);
        txtDesc_->setText(formatText(DESCRIPTION, BuffUtils::describe(*cell)));
    }
    // With less than a second left the time would read 0 and the next tick would drop the row, so
    // such a status is listed without a time.
    counted_ = !isRedName && cell->isNeedLoop && cell->duration >= TICK_MS ? cell : nullptr;
    RefreshLeftTime();
}

// Whole seconds, rounded down: 2999 ms shows 2, and 999 ms shows 0 and returns false. A row
// without a countdown returns true, so onTick keeps it.
bool BuffDetailRender::RefreshLeftTime() {
    if (!counted_) return true;
    const auto seconds = static_cast<int64_t>(counted_->duration / 1000);
    txtName_->setText(formatText(WorldStrings::BUFF_TIP_STRINGS[1], buffName_, TimeUtils::TimeSecToString(seconds)));
    return seconds > 0;
}

void BuffTotalTip::Show(std::vector<Ref<StatusCellInfo>> cells) {
    const Ref<BuffTotalTip> tip = Instance();
    // Both members must be set before Open, because onOpened reads them.
    tip->cells_ = std::move(cells);
    tip->showPosition_ = Pointer::lastWorldPosition();
    tip->Open();
}

void BuffTotalTip::statusEnded(const StatusCellInfo& cell) {
    const Ref<BuffTotalTip> tip = opened();
    if (!tip) return;
    // Cells are matched by address, not by type. Hidden rows are passed over, since they may still
    // hold a cell from earlier use.
    const auto row = std::ranges::find_if(
        tip->rows_, [&](const auto& each) { return each->node()->activeSelf() && each->shows(cell); });
    if (row == tip->rows_.end()) return;
    (*row)->node()->setActive(false);
    tip->layOut();
}

void BuffTotalTip::onUIReady() {
    onTap(fields->goCloseHandler, {this, &BuffTotalTip::Close});
}

void BuffTotalTip::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this](int dialog) {
        if (dialog == GameFunID::NPC_DIALOG || dialog == GameFunID::SITUATION_PLOT_TALK) Close();
    });
    every(TICK_MS, &BuffTotalTip::onTick);

    // Rows are added but not destroyed. After a list of five, a list of two reuses the first two
    // rows and hides the other three.
    while (rows_.size() < cells_.size()) {
        rows_.push_back(bindFields<BuffDetailRender>(fields->goBuffDetailRender->node()->clone(fields->table->node())));
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->node()->setActive(i < cells_.size());
        if (i < cells_.size()) rows_[i]->Update(cells_[i]);
    }
    layOut();
    placeAtPointer();
}

void BuffTotalTip::onTick() {
    bool hasLostOne = false;
    for (const Ref<BuffDetailRender>& row : rows_) {
        // Hidden rows are skipped first, so a row that has run out is not reported again on each
        // tick.
        if (!row->node()->activeSelf() || row->RefreshLeftTime()) continue;
        row->node()->setActive(false);
        hasLostOne = true;
    }
    // One layout after the loop covers all the rows lost in this tick, and may close the tip.
    if (hasLostOne) layOut();
}

void BuffTotalTip::layOut() {
    const auto count = static_cast<int>(fields->table->arrangedChildren().size());
    // Leaves before any sizing, as there is nothing left to show.
    if (count == 0) return Close();
    fields->table->Reposition();
    fields->sc->ResetPosition();
    // A view that cannot scroll must not take the taps below the tip.
    fields->sc->node()->at<HitArea>("")->setEnabled(count > VISIBLE_ROWS);
    // At a row height of 50, two rows make the background 2 * 50 + 24 = 124 high. Six rows count
    // as four, which gives 224.
    const float rows = static_cast<float>(std::min(count, VISIBLE_ROWS)) * fields->goBuffDetailRender->height();
    fields->imgBg->setSize({fields->imgBg->width(), rows + 2 * PADDING});
}

void BuffTotalTip::placeAtPointer() {
    const Vec2 place = Vec2(displayObject->toLocal(showPosition_)) - Vec2(0, DROP);
    // The largest x that leaves room for the background's width. With the edge at 480 and a width
    // of 200 it is 280, so a tap at 400 puts the tip at 280.
    const float farthest = screenEdge(Pivot::Right).x - fields->imgBg->width();
    fields->goTip->setLocalPosition({std::min(place.x, farthest), place.y, 0});
}

}  // namespace jade
