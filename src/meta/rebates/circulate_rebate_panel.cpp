/*
 * Shows one activity at a time in a panel that is reused for all of them. The cells are cloned
 * once, when the UI is ready, and refilled whenever the activity or its state changes.
 * `UpdateType` asks the server for the state and draws at once from what is stored; the logic
 * calls `UpdateAllStatus` again when the answer arrives. A claim goes from the cell to the logic,
 * and the cell changes only with a later refresh.
 */
#include "meta/rebates/circulate_rebate_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_utils.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/wheels/turn_table_data.h"
#include "meta/wheels/turn_table_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(CirculateRebatePanelField, "circulateRebatePanel");
JADE_FIELDS(RebateAndDragonRenderFields, "circulateRebatePanel", "AwardRender");

namespace {

CirculateRebateLogic& logic() {
    // Needs `CirculateRebateLogic::init` to have run, as that sets the instance dereferenced here.
    return *CirculateRebateLogic::instance.lock();
}

Ref<Row> headOf(int activityId) {
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    return rows.empty() ? nullptr : rows.front();
}

/// The head row's `param1`: the button's caption, then the function that it opens.
std::string buttonPart(int activityId, size_t part) {
    const std::vector<std::string> fields = split(MyJson::GetString(headOf(activityId), "param1"), '|');
    // With "Train|120", part 0 is "Train" and part 1 is "120". An absent part gives an empty
    // string, which the click handler turns into function id 0.
    return part < fields.size() ? fields[part] : std::string{};
}

}  // namespace

CirculateRebateRender::CirculateRebateRender(const Ref<Node>& cell, int activityId, int index)
    : RebateTargetCell(cell, index), type_(activityId) {}

void CirculateRebateRender::UpdateRenderStatus(int activityId) {
    // Set before the early return below, because `onClickReceive` claims for the activity held
    // here.
    type_ = activityId;
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    const size_t position = static_cast<size_t>(index_) + 1;
    // There can be more cells than this activity has targets; a surplus cell has no row and is
    // left as it was.
    if (position >= rows.size()) return;
    showTarget(rows[position], logic().GetMyPowerOrLevel(activityId));
    // A tier of no known state keeps what it showed.
    const int status = logic().GetGainStatus(activityId, index_);
    if (status != STATUS_NONE) showTargetState(status, CirculateRebateUtils::GetTargetItemCount(activityId));
}

void CirculateRebateRender::onClickReceive() {
    logic().toGain(type_, index_);
}

Ref<CirculateRebatePanel> CirculateRebatePanel::opened() {
    return UIMgr::GetOpenedUI<CirculateRebatePanel>(GameFunID::CIRCULATE_REBATE);
}

void CirculateRebatePanel::onUIReady() {
    fields->btnRecharge->onClick.connect(this, &CirculateRebatePanel::onClickStrengthen);
    initRender();
}

void CirculateRebatePanel::initRender() {
    const Ref<Node> grid = fields->myGrid->node();
    const Ref<Node> pattern = grid->at("AwardRender");
    // Makes enough cells for the activity with the most targets, since the same cells serve each
    // of them. With activities of 5 and 8 targets, 8 cells are made and `RefreshRender` passes on
    // the count in use.
    for (int k = 0; k < CirculateRebateUtils::TARGET_ITEM_MAX_COUNT(); ++k) {
        const Ref<Node> copy = pattern->clone(grid);
        AddUISprites(copy);
        copy->setLocalScale(Vec3(1));
        copy->setActive(true);
        const Ref<CirculateRebateRender> cell = make<CirculateRebateRender>(copy, activityType, k);
        cell->sortFields->id = k + 1;
        renderList.push_back(cell);
    }
    pattern->setActive(false);
    fields->myGrid->Reposition();
}

void CirculateRebatePanel::onOpened() {
    // Each opening, as closing lets the banner go: another tab opens this same panel again.
    showTexture(*fields->headBg, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    // `data` carries the activity id. Without it, or with an id that is not listed, the panel
    // keeps the `activityType` it had.
    if (data.isNull()) return;
    const auto id = static_cast<int>(data.asInteger());
    if (CirculateRebateUtils::CheckIsLegal(id)) UpdateType(id);
}

void CirculateRebatePanel::UpdateType(int activityId) {
    // The type has to be set first, because each refresh below reads `activityType`.
    activityType = activityId;
    logic().toQueryInfo(activityId);
    UpdateAllStatus();
}

void CirculateRebatePanel::UpdateAllStatus() {
    // A state text can arrive at any moment, and the refreshes below use the bound fields, so a
    // call before the panel is ready is dropped.
    if (!isOpened && state != UIState::READY) return;
    refreshTopInfo();
    RefreshRender();
    refreshCountDown();
    fields->txtBtnName->setText(buttonPart(activityType, 0));
}

void CirculateRebatePanel::refreshTopInfo() {
    RebateTargets::showHead(*fields->txtRecharge, *fields->txtRule, headOf(activityType),
                            logic().GetMyPowerOrLevel(activityType));
}

void CirculateRebatePanel::RefreshRender() {
    // This method can also be called from outside, past the guard in `UpdateAllStatus`, so it
    // checks the fields itself.
    if (!fields) return;
    RebateTargets::showCells(*fields->myGrid, renderList, CirculateRebateUtils::GetTargetItemCount(activityType),
                             activityType);
}

void CirculateRebatePanel::refreshCountDown() {
    // The logic's status is handed to the countdown as a plain number, so the build must fail if
    // the two sets of constants drift apart.
    static_assert(CirculateRebateLogic::STATUS_NOT_STARTED == ActivityCountDown::STATE_NOT_STARTED &&
                  CirculateRebateLogic::STATUS_ENDED == ActivityCountDown::STATE_ENDED);
    countDown_->showState(fields->txtTime.get(), logic().GetOpenStatus(activityType),
                          logic().GetActivityLeftTime(activityType));
}

void CirculateRebatePanel::onClickStrengthen() {
    // A caption without a function, or one that is not a number, becomes 0, and the click does
    // nothing.
    const int funID = tryParseNumber<int>(buttonPart(activityType, 1)).value_or(0);
    if (funID == 0 || !DistributeUtils::CheckOpenTagByFunID(funID, true)) return;
    // A turntable function needs its own activity to be running as well as its function to be
    // open, so that is checked before the dialog is opened.
    if (TurnTableUtils::IsTurnTableFunId(funID) &&
        !(TurnTableLogic::instance && TurnTableLogic::instance->CheckIsInActivity(funID, true)))
        return;
    DialogUtils::OpenDialog(funID, {}, true);
}

// Closing releases only the countdown and the banner; the cells stay for the next opening and go
// in `onDisposed`.
void CirculateRebatePanel::onClosed() {
    countDown_->stop();
    if (fields) clearTexture(*fields->headBg);
}

void CirculateRebatePanel::onDisposed() {
    countDown_->stop();
    // Each cell is disposed before the list drops its reference to it.
    for (const Ref<CirculateRebateRender>& cell : renderList) cell->Dispose();
    renderList.clear();
    if (fields) fields->btnRecharge->onClick.disconnectAll(this);
}

}  // namespace jade
