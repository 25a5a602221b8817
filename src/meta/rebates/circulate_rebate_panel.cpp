#include "meta/rebates/circulate_rebate_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_utils.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/circulate_rebate_strings.h"
#include "meta/wheels/turn_table_data.h"
#include "meta/wheels/turn_table_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(CirculateRebatePanelField, "circulateRebatePanel");
JADE_FIELDS(RebateAndDragonRenderFields, "circulateRebatePanel", "AwardRender");

namespace {

using namespace CirculateRebateStrings;

constexpr auto PLACEHOLDER = "%1";
constexpr auto NUMBER = "[fff22a]{0}[-]";

CirculateRebateLogic& logic() {
    return *CirculateRebateLogic::instance.lock();
}

Ref<Row> headOf(int activityId) {
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    return rows.empty() ? nullptr : rows.front();
}

/// The head row's `param1`: the button's caption, then the function that it opens.
std::string buttonPart(int activityId, size_t part) {
    const std::vector<std::string> fields = split(MyJson::GetString(headOf(activityId), "param1"), '|');
    return part < fields.size() ? fields[part] : std::string{};
}

/// The table's text with its "%1" in `span`, taken as text, not as a pattern.
std::string withValue(std::string_view colour, const std::string& text, std::string_view span, int64_t value) {
    return formatText(colour, replaceAll(text, PLACEHOLDER, formatText(span, formatText(NUMBER, value))));
}

}  // namespace

CirculateRebateRender::CirculateRebateRender(const Ref<Node>& cell, int activityId, int index)
    : RebateAwardCell(cell), index_(index), type_(activityId) {}

void CirculateRebateRender::UpdateRenderStatus(int activityId) {
    type_ = activityId;
    const RowList& rows = CirculateRebateUtils::GetActivityInfos(activityId);
    const size_t position = static_cast<size_t>(index_) + 1;
    if (position >= rows.size()) return;
    const Ref<Row>& row = rows[position];
    // A range shows its lower end.
    const int64_t threshold = tryParseNumber<int64_t>(split(MyJson::GetString(row, "openvalue"), '-')[0]).value_or(0);
    const auto value = static_cast<int32_t>(logic().GetMyPowerOrLevel(activityId));
    const int64_t missing = value > threshold ? 0 : threshold - value;
    txtNotice->setText(withValue("[bdd6ea]{0}[-]", MyJson::GetString(row, "desc"), AWARD_ITEM_NEED_FORMAT, threshold));
    txtNum->setText(
        withValue("[6bff1b]{0}[-]", MyJson::GetString(row, "infomodel"), AWARD_ITEM_NOW_NEED_FORMAT, missing));
    updateItem(MyJson::GetString(row, "items"));
    updateReceiveStatus(logic().GetGainStatus(activityId, index_));
}

void CirculateRebateRender::updateReceiveStatus(int status) {
    if (status == STATUS_NONE) return;
    sortFields->id = index_ + 1;
    showClaimState(status, AWARD_ITEM_STATUS[0], AWARD_ITEM_STATUS[1]);
    const int targets = CirculateRebateUtils::GetTargetItemCount(type_);
    if (status == STATUS_CLAIMED && sortFields->id <= targets + 1) sortFields->id += targets;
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
    if (data.isNull()) return;
    const auto id = static_cast<int>(data.asInteger());
    if (CirculateRebateUtils::CheckIsLegal(id)) UpdateType(id);
}

void CirculateRebatePanel::UpdateType(int activityId) {
    activityType = activityId;
    logic().toQueryInfo(activityId);
    UpdateAllStatus();
}

void CirculateRebatePanel::UpdateAllStatus() {
    if (!isOpened && state != UIState::READY) return;
    refreshTopInfo();
    RefreshRender();
    refreshCountDown();
    fields->txtBtnName->setText(buttonPart(activityType, 0));
}

void CirculateRebatePanel::refreshTopInfo() {
    const Ref<Row> head = headOf(activityType);
    const std::string label = replaceAll(MyJson::GetString(head, "infomodel"), PLACEHOLDER, "");
    fields->txtRecharge->setText(formatText(MY_VALUE_FORMAT, label, logic().GetMyPowerOrLevel(activityType)));
    fields->txtRule->setText(MyJson::GetString(head, "desc"));
}

void CirculateRebatePanel::RefreshRender() {
    if (!fields) return;
    fields->myGrid->Reposition();
    const int targets = CirculateRebateUtils::GetTargetItemCount(activityType);
    for (size_t k = 0; k < renderList.size(); ++k) {
        const bool shown = static_cast<int>(k) < targets;
        renderList[k]->displayObject()->setActive(shown);
        if (shown) renderList[k]->UpdateRenderStatus(activityType);
    }
    fields->myGrid->Reposition();
}

void CirculateRebatePanel::refreshCountDown() {
    const int status = logic().GetOpenStatus(activityType);
    countDown_->show(fields->txtTime.get(),
                     status == CirculateRebateLogic::STATUS_ENDED         ? ActivityCountDown::Status::ENDED
                     : status == CirculateRebateLogic::STATUS_NOT_STARTED ? ActivityCountDown::Status::NOT_STARTED
                                                                          : ActivityCountDown::Status::RUNNING,
                     static_cast<int64_t>(logic().GetActivityLeftTime(activityType)));
}

void CirculateRebatePanel::onClickStrengthen() {
    const int funID = tryParseNumber<int>(buttonPart(activityType, 1)).value_or(0);
    if (funID == 0 || !DistributeUtils::CheckOpenTagByFunID(funID, true)) return;
    if (TurnTableUtils::IsTurnTableFunId(funID) &&
        !(TurnTableLogic::instance && TurnTableLogic::instance->CheckIsInActivity(funID, true)))
        return;
    DialogUtils::OpenDialog(funID, {}, true);
}

void CirculateRebatePanel::onClosed() {
    countDown_->stop();
    if (fields) clearTexture(*fields->headBg);
}

void CirculateRebatePanel::onDisposed() {
    countDown_->stop();
    for (const Ref<CirculateRebateRender>& cell : renderList) cell->Dispose();
    renderList.clear();
    if (fields) fields->btnRecharge->onClick.disconnectAll(this);
}

}  // namespace jade
