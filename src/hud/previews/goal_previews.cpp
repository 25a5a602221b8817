/*
 * Draws the function to look forward to beside the top left corner, in one panel as an icon and in
 * the other as a model. Both take the gate row from `data`, share the text of the opening
 * condition and open the same tips at a tap. The model panel also keeps the row it has drawn, to
 * skip repeats, and follows its slide, because the model is hidden while the panel moves or is
 * away.
 */
#include "hud/previews/goal_previews.h"

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_const.h"
#include "hud/gate/distribute_logic.h"
#include "hud/panels/module_icon_render.h"
#include "quests/tasks/task_utils.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

// The text for each "opentype"; {0} takes the number that openCondition picks.
const std::map<int, const char*> OPENTYPE_SHOW{
    {DistributeLogic::OPENTYPE_LEVEL, "[6bff1b]{0}级[-]开启"},
    {DistributeLogic::OPENTYPE_VIP, "VIP[6bff1b]{0}[-]开启"},
    {DistributeLogic::OPENTYPE_TIME, "[6bff1b]{0}[-]后开启"},
    {DistributeLogic::OPENTYPE_TASK, "[6bff1b]{0}[-]级任务开启"},
};

// From the top-left corner of the screen
constexpr Vec2 ICON_PLACE{459, -14};
constexpr Vec2 MODEL_PLACE{467, -20};
constexpr int CLEARANCE = 200;

Ref<DialogSlide> placeGoal(const CoreUI& panel, Vec2 place) {
    return DialogSlide::put(panel.displayObject, screenEdge(Pivot::TopLeft) + place, {0, CLEARANCE + panel.width});
}

void openTips(const Value& gateRow) {
    DialogUtils::OpenDialog(GameFunID::DISTRIBUTE_PREVIEW_TIPS, gateRow, true);
}

}  // namespace

// For a task rule the "level" column holds a task's id, and the text shows that task's "minlev". A
// row with level 5001, whose task has minlev 30, shows 30; under the level rule a row with level
// 30 shows 30 directly.
std::string DistributePredictStrings::openCondition(const Ref<Row>& gateRow) {
    const auto text = OPENTYPE_SHOW.find(MyJson::GetInt(gateRow, "opentype"));
    if (text == OPENTYPE_SHOW.end()) return "";
    const int64_t level = MyJson::GetLong(gateRow, "level");
    const bool isTask = text->first == DistributeLogic::OPENTYPE_TASK;
    return formatText(text->second, isTask ? MyJson::GetLong(TaskUtils::GetTaskData(level), "minlev") : level);
}

void DistributeIconPreviewPanel::onUIReady() {
    const auto tap = [this] {
        openTips(data);
        onClickHandler_(data.as<Ref<Row>>());
    };
    onTap(displayObject, {this, tap});
}

void DistributeIconPreviewPanel::delaySetPosition() {
    placeGoal(*this, ICON_PLACE);
}

void DistributeIconPreviewPanel::onClosed() {
    clearTexture(*fields->iconTexture);
}

void DistributeIconPreviewPanel::SetData(Handler onClickHandler) {
    // Until the fields are there nothing is drawn, and a handler passed in is not kept.
    if (!fields) return;
    const auto row = data.as<Ref<Row>>();
    fields->txtNameLabel->setText(formatText("[ffe8bc]{0}[-]", MyJson::GetString(row, "name")));
    fields->txtOpenCondition->setText(DistributePredictStrings::openCondition(row));
    FunctionIcon(MyJson::GetString(row, "iconid")).showOn(*fields->iconSprite, *fields->iconTexture);
    // An empty handler leaves the earlier one in place, so the plain redraw in onOpened does not
    // drop it.
    if (onClickHandler) onClickHandler_ = std::move(onClickHandler);
}

void DistributeModelPreviewPanel::onUIReady() {
    onTap(displayObject, {this, [this] { openTips(data); }});
}

void DistributeModelPreviewPanel::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { model_.setActive(false); });
    // Closing released the model. Were the row still remembered, SetData would take it for drawn
    // and leave the spot empty.
    shown_.reset();
    SetData();
}

void DistributeModelPreviewPanel::delaySetPosition() {
    slide_ = placeGoal(*this, MODEL_PLACE);
    // The slide hides nothing by itself: its arrival calls showModel, which brings the model back.
    slide_->onArrived.connect(this, &DistributeModelPreviewPanel::showModel);
    showModel();
}

void DistributeModelPreviewPanel::SetData() {
    const auto row = data.as<Ref<Row>>();
    // The fields are checked first, so a call that comes too early does not mark the row as shown.
    if (!fields || std::exchange(shown_, row) == row) return;
    fields->txtName->setText(MyJson::GetString(row, "name"));
    fields->txtOpenCondition->setText(DistributePredictStrings::openCondition(row));
    model_.showGoal(row, fields->modleSpot,
                    PreviewModel::poseOf(row, DistributeConst::OPEN_VIEW_SCALE, DistributeConst::OPEN_VIEW_HEIGH));
    showModel();
}

/// The model cannot slide with the panel, so it shows only while that stands in its place.
void DistributeModelPreviewPanel::showModel() {
    // The spot has moved along with the panel, so the model is placed anew before it can be seen.
    model_.place();
    model_.setActive(slide_ && !slide_->isAway() && !slide_->isMoving());
}

}  // namespace jade
