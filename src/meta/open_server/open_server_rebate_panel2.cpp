/*
 * Shows one race as a list of target cells built once and refilled on every refresh. Opening the
 * panel with a listed activity number stores the type, asks the logic for its state and at once
 * draws what is already known. Each refresh reads the head row for the top texts and the button
 * caption, and the rows after it for the cells. Claims and the strengthen button go straight to
 * the logic, which holds the claim states.
 */
#include "meta/open_server/open_server_rebate_panel2.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(OpenServerRebatePanel2Field, "openServerRebatePanel2");
JADE_FIELDS(RebateAndDragonRenderFields, "openServerRebatePanel2", "AwardRender");

namespace {

// Precondition: the logic already exists, since the locked pointer is dereferenced at once. The
// temporary Ref ends with the call, so the returned reference relies on another owner.
OpenServerRebateLogic& logic() {
    return *OpenServerRebateLogic::instance.lock();
}

// Null when the activity has no rows; otherwise the row that describes the race itself, not a
// target.
Ref<Row> headRow(int type) {
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    return rows.empty() ? nullptr : rows.front();
}

// Takes the part of param1 before the first bar: "a|b" gives "a".
std::string actionCaption(int type) {
    return split(MyJson::GetString(headRow(type), "param1"), '|').front();
}

}  // namespace

OpenServerRebateRender2::OpenServerRebateRender2(const Ref<Node>& cell, int type, int index)
    : RebateTargetCell(cell, index), type(type) {}

// Overwrites the stored type, so one cell can serve whichever race the panel shows, and a later
// claim uses the new type.
void OpenServerRebateRender2::UpdateRenderStatus(int activity) {
    type = activity;
    const RowList& rows = OpenServerRebateUtils::GetActivityInfos(type);
    // Skips the head at position 0. With 4 rows there are 3 targets: index 2 reads rows[3], while
    // index 3 gives position 4 and passes null.
    const size_t position = static_cast<size_t>(index_) + 1;
    showTarget(position < rows.size() ? rows[position] : nullptr, logic().GetMyPowerOrLevel(type));
    showTargetState(logic().GetGainStatus(type, index_), OpenServerRebateUtils::GetTargetItemCount(type));
}

void OpenServerRebateRender2::onClickReceive() {
    logic().toGain(type, index_);
}

Ref<OpenServerRebatePanel2> OpenServerRebatePanel2::opened() {
    return UIMgr::GetOpenedUI<OpenServerRebatePanel2>(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2);
}

void OpenServerRebatePanel2::onUIReady() {
    OpenServerRebatePanel2Field& f = *fields;
    f.btnRecharge->onClick.connect(this, &OpenServerRebatePanel2::onClickStrengthen);
    const Ref<Node> templ = f.myGrid->node()->at("AwardRender");
    // Makes enough cells for the longest listed race, so a change of type needs no new ones. The
    // maximum comes from InitActivityIdDict, which must have run before; at 0 no cell is made.
    for (int k = 0; k < OpenServerRebateUtils::TARGET_ITEM_MAX_COUNT; ++k) {
        const Ref<Node> copy = templ->clone(f.myGrid->node());
        copy->setLocalScale(Vec3(1));
        copy->setActive(true);
        AddUISprites(copy);
        renderList.push_back(make<OpenServerRebateRender2>(copy, curActivityType, k));
        // Sort ids start at 1, so the cell with index 0 gets id 1.
        copy->get<MyGridSortFields>()->id = k + 1;
    }
    templ->setActive(false);
    showTexture(*f.headBg, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    f.myGrid->Reposition();
}

void OpenServerRebatePanel2::onOpened() {
    // Without an integer, or with a type that is not listed, nothing is queried or drawn and
    // curActivityType stays as it was.
    if (!data.isInteger()) return;
    const auto type = static_cast<int>(data.asInteger());
    if (OpenServerRebateUtils::CheckIsLegal(type)) UpdateType(type);
}

void OpenServerRebatePanel2::UpdateType(int type) {
    // Must come first: the redraw below takes the type from this field, not from the argument.
    curActivityType = type;
    logic().toQueryInfo(type);
    UpdateAllStatus();
}

void OpenServerRebatePanel2::UpdateAllStatus() {
    // Public, so it can be called while the panel is closed or its nodes are not bound; then it
    // does nothing.
    if (!isOpened || !fields) return;
    refreshTopInfo();
    RefreshRender();
    refreshCountDown();
    fields->txtBtnName->setText(actionCaption(curActivityType));
}

void OpenServerRebatePanel2::refreshTopInfo() {
    RebateTargets::showHead(*fields->txtRecharge, *fields->txtRule, headRow(curActivityType),
                            logic().GetMyPowerOrLevel(curActivityType));
}

void OpenServerRebatePanel2::RefreshRender() {
    if (!fields) return;
    RebateTargets::showCells(*fields->myGrid, renderList, OpenServerRebateUtils::GetTargetItemCount(curActivityType),
                             curActivityType);
}

void OpenServerRebatePanel2::refreshCountDown() {
    // The logic's status is passed to the countdown unconverted, so the two sets of constants must
    // agree; a mismatch stops the build.
    static_assert(OpenServerRebateLogic::NOT_START == ActivityCountDown::STATE_NOT_STARTED &&
                  OpenServerRebateLogic::OVER == ActivityCountDown::STATE_ENDED);
    countDown_->showState(fields->txtTime.get(), logic().GetOpenStatus(curActivityType),
                          logic().GetActivityLeftTime(curActivityType));
}

void OpenServerRebatePanel2::onClickStrengthen() {
    logic().OpenOtherUI(curActivityType);
}

void OpenServerRebatePanel2::onClosed() {
    if (fields) clearTexture(*fields->headBg);
}

void OpenServerRebatePanel2::onDisposed() {
    // Each cell is disposed explicitly before its Ref is dropped, as clearing the list alone would
    // not call Dispose.
    for (const Ref<OpenServerRebateRender2>& cell : renderList) cell->Dispose();
    renderList.clear();
    countDown_->stop();
}

}  // namespace jade
