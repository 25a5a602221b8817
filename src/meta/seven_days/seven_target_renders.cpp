/*
 * Draws the parts of the seven-day dialog: target rows, task tabs with a countdown, progress boxes
 * and day tabs. Rows and countdowns read their state from SevenTargetLogic, while boxes and day
 * tabs are handed a state and only show it. A row's claim button goes back to the logic, and a box
 * reports its tap through the handler it was given. Nodes and data have to be set before a state
 * is drawn: InitFields and SetData come before UpdateState, and SetType before SetStatus.
 */
#include "meta/seven_days/seven_target_renders.h"

#include <cmath>
#include <set>

#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_utils.h"
#include "meta/recharge/award_cells.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/seven_days/seven_target_strings.h"
#include "meta/seven_days/seven_target_utils.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/controls/render_data.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite_animation.h"

namespace jade {

JADE_FIELDS(SevenTargetItemRenderField, "sevenTargetDialog", "scrollView/targetItem");

namespace {

using namespace SevenTargetStrings;

// The step is negative, so cells run to the left: the first three stand at x -214, -372 and -530.
constexpr float ITEM_X = -214, ITEM_STEP = -158, ITEM_Y = 4, ITEM_SCALE = 0.75f;
constexpr int GLOW_WIDTH = 217, GLOW_HEIGHT = 90;
constexpr Vec3 GLOW_AT{92, -34, 0};
constexpr Vec3 BUTTONS_AT{996, -30, 0};
constexpr int CLOCK_MS = 1000;
/// The sixth child of a box takes its taps.
constexpr int BOX_CLICK_CHILD = 5;
constexpr auto BOX_GLOW_TEXTURE = "kaifang_guang";
constexpr auto BOX_POINT_TEXT = "[{0}]{1}[-]";
constexpr auto POINT_COLOR_CANT_GET = "6bff1b", POINT_COLOR_CAN_GET = "ff8916", POINT_COLOR_HAVE_GOT = "8f8f8f";

SevenTargetLogic& logic() {
    // Needs a living logic module: init must have set the handle before a row or tab asks for its
    // state.
    return *SevenTargetLogic::instance.lock();
}

/// A whole number keeps all its digits; anything else in its shortest form.
std::string numberText(double value) {
    // The integer path also keeps big values out of exponent form: 1e16 is written with all its
    // zeros, while 12.5 goes through fmt and stays "12.5".
    if (std::trunc(value) == value) return toText(static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

}  // namespace

// Target row

SevenTargetItemRender::SevenTargetItemRender(const Ref<Node>& obj, int activityType, int index)
    : displayObject_(obj), activityType_(activityType), index_(index) {
    field_ = bindFields<SevenTargetItemRenderField>(obj);
    sortFields_ = obj->getOrAdd<MyGridSortFields>();
    field_->btnGoto->onClick.connect(this, &SevenTargetItemRender::onClickGoto);
    field_->btnReceive->onClick.connect(this, &SevenTargetItemRender::onClickReceive);
    const Ref<Node>& container = field_->ItemRenderContainer;
    // Hides the children the layout already has before the reward cells are added. Done
    // afterwards, it could hide the new cells as well.
    for (int i = 0; i < ITEMRENDER_MAX_COUNT && i < container->childCount(); ++i) container->child(i)->setActive(false);
    for (int i = 0; i < ITEMRENDER_MAX_COUNT; ++i) {
        const Ref<ItemRender> cell = itemRenderList_.add(container, RenderData{.isOnlyTips = true}, ITEM_SCALE);
        cell->SetPosition(ITEM_X + ITEM_STEP * static_cast<float>(i), ITEM_Y);
    }
    gainButtonEffect_ = Effect2DUtils::CreateUIEffect(field_->btnReceive->node(), UIResource::frameAnimation(),
                                                      "fx_qiandao", GLOW_WIDTH, GLOW_HEIGHT);
    gainButtonEffect_->node()->setLocalPosition(GLOW_AT);
    gainButtonEffect_->node()->setActive(false);
}

void SevenTargetItemRender::UpdateRenderStatus(int activityType, int index) {
    SevenTargetLogic& targets = logic();
    int status = SevenTargetLogic::STATUS_UNREACHED;
    if (targets.CheckIsReach(activityType, index))
        status = targets.CheckHasAward(activityType, index) ? SevenTargetLogic::STATUS_RECEIVED
                                                            : SevenTargetLogic::STATUS_RECEIVABLE;
    // Both must be set before updateReceiveStatus runs, which takes the sort number and open
    // status from them; the click handlers use them later.
    activityType_ = activityType;
    index_ = index;
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType);
    // Row 0 is the activity, so the target's own data is one further on. The row is kept because
    // onClickGoto reads it at the tap.
    row_ = static_cast<size_t>(index) + 1 < rows.size() ? rows[static_cast<size_t>(index) + 1] : nullptr;
    SevenTargetItemRenderField& f = *field_;
    f.txtRequireDesc->setText(MyJson::GetString(row_, "desc"));
    const bool points = MyJson::GetLong(row_, "progressadd") >= 1;
    f.lebalProgressValue->node()->setActive(points);
    f.txtlProgressValue->node()->setActive(points);
    if (points) f.txtlProgressValue->setText(MyJson::GetString(row_, "progressadd"));
    // All four share one place, which works because updateReceiveStatus leaves just one of them
    // visible.
    for (Node* button : {f.btnGoto->node(), f.btnReceive->node(), f.btnClosed->node(), f.iconReceived.get()})
        button->setLocalPosition(BUTTONS_AT);

    const int64_t target = MyJson::GetLong(row_, "openvalue");
    // A reached target shows its full value whatever the hero's power is now. An unreached one is
    // held between 0 and the target: with a target of 5000, a rise of 6200 shows 5000 and a loss
    // of 300 shows 0.
    double value = static_cast<double>(target);
    if (status == SevenTargetLogic::STATUS_UNREACHED)
        value = std::clamp(static_cast<double>(targets.GetDifferentFightpower(activityType, index)), 0.0,
                           static_cast<double>(target));
    const std::string model = MyJson::GetString(row_, "infomodel");
    std::string format = TARGET_ITEM_MYVALUE_ROWCOLOR;
    // Only a model with both marks replaces the default line. "%2" becomes "{1}", the slot that
    // the last formatText below fills with the target, while the current value goes in as the
    // first argument.
    if (model.find("%1") != std::string::npos && model.find("%2") != std::string::npos) {
        std::string line = replaceAll(model, "%1", TARGTE_ITEM_MYVALUE_COLOR);
        line = replaceAll(line, "%2", "{1}");
        format = formatText(TARGET_ITEM_MYVALUE_ROWCOLOR, line);
    }
    f.txtRequireValue->setText(formatText(format, numberText(value), target));
    updateReceiveStatus(status);
    updateItem(MyJson::GetString(row_, "items"));
}

void SevenTargetItemRender::updateReceiveStatus(int status) {
    if (status == 0) return;
    const int n = SevenTargetUtils::GetTargetItemCount(activityType_);
    SevenTargetItemRenderField& f = *field_;
    // Sort numbers fall into bands by status. With 5 targets, index 2 starts at 8, in the
    // unreached band 6 to 10; receivable moves it to 3, in the band 1 to 5, and received to 18, in
    // the band 16 to 20. Within a band the targets keep their order.
    sortFields_->id = n + index_ + 1;
    for (Node* node : {f.btnGoto->node(), f.btnReceive->node(), f.btnClosed->node(), f.iconReceived.get(),
                       gainButtonEffect_->node()})
        node->setActive(false);
    if (status == SevenTargetLogic::STATUS_RECEIVED) {
        f.iconReceived->setActive(true);
        if (sortFields_->id <= 2 * n) sortFields_->id += 2 * n;
    } else if (status == SevenTargetLogic::STATUS_RECEIVABLE) {
        f.btnReceive->node()->setActive(true);
        gainButtonEffect_->node()->setActive(true);
        // Claimable: down into the lowest band.
        if (sortFields_->id > n) sortFields_->id -= n;
    } else if (logic().GetOpenStatus(activityType_) == SevenTargetLogic::OPEN_ENDED) {
        f.btnClosed->node()->setActive(true);
        f.btnClosed->setInteractable(false);
    } else {
        // Also taken by an activity that is not open yet; only an ended one shows the closed
        // button.
        f.btnGoto->node()->setActive(true);
    }
}

// Reads "id*count" entries parted by commas: "1001*2,1002" gives two of 1001 and one of 1002.
// Entries with more than two parts or without a usable id are skipped, and of a repeated id only
// the first counts.
void SevenTargetItemRender::updateItem(const std::string& items) {
    std::vector<std::pair<int, int>> rewards;
    std::set<int> seen;
    for (const std::string& entry : split(items, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, '*');
        if (parts.size() > 2) continue;
        const int id = tryParseNumber<int>(parts[0]).value_or(0);
        if (id == 0 || !seen.insert(id).second) continue;
        rewards.emplace_back(id, parts.size() == 2 ? tryParseNumber<int>(parts[1]).value_or(0) : 1);
    }
    // Cells are reused between updates, so those without a reward must be switched off. Rewards
    // beyond the number of cells are not shown.
    for (size_t i = 0; i < itemRenderList_.size(); ++i) {
        const Ref<ItemRender>& cell = itemRenderList_.at(i);
        cell->displayObject()->setActive(i < rewards.size());
        if (i < rewards.size()) cell->setData(ItemRender::awardOf(rewards[i].first, rewards[i].second));
    }
}

void SevenTargetItemRender::onClickGoto() {
    // "12-3-4" opens dialog 12 with the argument "3-4", and "12" alone opens it without one. A
    // text of two parts opens nothing.
    const std::vector<std::string> parts = split(MyJson::GetString(row_, "param1"), '-');
    const std::optional<int> funID = tryParseNumber<int>(parts.front());
    if (!funID || !DistributeUtils::CheckOpenTagByFunID(*funID, true)) return;
    if (parts.size() == 3) return DialogUtils::OpenDialog(*funID, parts[1] + "-" + parts[2], true);
    if (parts.size() == 1) DialogUtils::OpenDialog(*funID, {}, false);
}

void SevenTargetItemRender::onClickReceive() {
    // toGain checks the status again and adds 1 to the index, so the row passes its own index from
    // 0.
    logic().toGain(activityType_, index_);
}

void SevenTargetItemRender::ReleaseItemRender() {
    itemRenderList_.clear();
}

// Task tab

SevenTargetTaskRender::SevenTargetTaskRender(const Ref<Node>& obj, int task)
    : displayObject_(obj),
      txtName_(obj->at<Label>("txtName")),
      txtRemainTime_(obj->at<Label>("txtRemainTime")),
      iconRedPoint_(obj->at("iconRedPoint")),
      day_(task) {}

// The activity chosen here is the one the countdown asks about, so this goes before SetStatus(1).
void SevenTargetTaskRender::SetType(int day, int task) {
    day_ = day;
    task_ = task;
    activityType_ = SevenTargetUtils::GetActivityType(day, task);
    const RowList& rows = SevenTargetUtils::GetActivityInfos(activityType_);
    txtName_->setText(rows.empty() ? std::string{} : MyJson::GetString(rows.front(), "name"));
}

void SevenTargetTaskRender::SetStatus(int type) {
    timeLimitType_ = type;
    const Vec2 at = type == 1 ? taskToggleTextPos1 : taskToggleTextPos0;
    txtName_->node()->setLocalPosition({at.x, at.y, 0});
    txtRemainTime_->node()->setActive(type == 1);
    if (type != 1) return;
    // Called once directly so the label is right at once instead of a second later. The pending
    // test keeps repeated calls from restarting the clock.
    onSecondClock();
    if (!_secondClockTimer.pending() && timeLimitType_ == 1)
        _secondClockTimer.setInterval({this, [this](TimerTask&) { onSecondClock(); }}, CLOCK_MS);
}

void SevenTargetTaskRender::onSecondClock() {
    // The interval is not stopped when the type goes back to 0, so a late tick has to end here.
    if (timeLimitType_ == 0) return;
    // Whole seconds only: with 0.4 seconds left the tab already reads as closed.
    // GetActivityLeftTime gives 0 for an activity that is not open, which ends the clock too.
    const auto left = static_cast<int64_t>(logic().GetActivityLeftTime(activityType_));
    if (left > 0) return txtRemainTime_->setText(TimeUtils::TimeMSToString(left * 1000) + ACTIVITY_WAITCLOSE);
    txtRemainTime_->setText(ACTIVITY_CLOSE);
    _secondClockTimer.clear();
}

void SevenTargetTaskRender::SetNoticeStatus(int type) {
    // Only NOTICE_RECEIVE, which is 1, lights the point; a complete activity leaves it dark.
    iconRedPoint_->setActive(type == 1);
}

void SevenTargetTaskRender::Dispose() {
    _secondClockTimer.clear();
}

// Progress box

void SevenTargetAwardRender::InitFields(const Ref<Node>& root) {
    displayObject_ = root;
    imgAttachMask_ = root->at("imgLock");
    imgHaveGot_ = root->at("imgHasOpen");
    boxLightBg_ = root->at<TextureWidget>("boxBg");
    txtBoxPoint_ = root->at<Label>("valueBg/txtBoxLevel");
    // A box with fewer than six children has no click area and is simply not wired.
    if (root->childCount() > BOX_CLICK_CHILD)
        PointerListener::of(root->child(BOX_CLICK_CHILD))->onClick.connect(this, &SevenTargetAwardRender::onClick);
}

// Stores without drawing; the new points appear at the next UpdateState.
void SevenTargetAwardRender::SetData(int activePoint, int index, Callback<void(int)> onClickHandler) {
    activePoint_ = activePoint;
    index_ = index;
    onClickHandler_ = std::move(onClickHandler);
}

void SevenTargetAwardRender::UpdateState(int state) {
    boxLightBg_->node()->setActive(false);
    imgAttachMask_->setActive(false);
    imgHaveGot_->setActive(false);
    // Set before the load starts, because onLoadedTexture compares against it.
    state_ = state;
    if (state == STATE_CANT_GET) {
        txtBoxPoint_->setText(formatText(BOX_POINT_TEXT, POINT_COLOR_CANT_GET, activePoint_));
    } else if (state == STATE_CAN_GET) {
        txtBoxPoint_->setText(formatText(BOX_POINT_TEXT, POINT_COLOR_CAN_GET, activePoint_));
        _mtLightBg.load(BOX_GLOW_TEXTURE, TEXTURE_TYPE::MAIN_UI_SKILL_ICON,
                        {this, &SevenTargetAwardRender::onLoadedTexture});
        boxLightBg_->node()->setActive(true);
    } else if (state == STATE_HAVE_GOT) {
        txtBoxPoint_->setText(formatText(BOX_POINT_TEXT, POINT_COLOR_HAVE_GOT, activePoint_));
        imgAttachMask_->setActive(true);
        imgHaveGot_->setActive(true);
    }
}

void SevenTargetAwardRender::onLoadedTexture(const Ref<Texture>& texture) {
    boxLightBg_->setMainTexture(texture);
    // The texture may arrive after the box was claimed, so the glow is shown only if the state
    // still asks for it.
    boxLightBg_->node()->setActive(state_ == STATE_CAN_GET);
}

void SevenTargetAwardRender::ResetLightBGTexture() {
    _mtLightBg.clear();
    // The test allows a call before InitFields has found the nodes.
    if (boxLightBg_) boxLightBg_->setMainTexture(nullptr);
}

// The caller receives the cell and has to keep it; the box holds no reference of its own.
Ref<ItemRender> SevenTargetAwardRender::SetItemRender() {
    const Ref<ItemRender> cell = ItemRender::Request();
    cell->SetParent(displayObject_);
    return cell;
}

void SevenTargetAwardRender::onClick() {
    // Locked and taken boxes ignore taps. The handler gets the index exactly as SetData received
    // it.
    if (state_ == STATE_CAN_GET && onClickHandler_) onClickHandler_(index_);
}

// Day tab

SevenTargetDayRender::SevenTargetDayRender(const Ref<Node>& obj, int day)
    : displayObject_(obj), day_(day), iconRedPoint_(obj->at("iconRedPoint")), iconComplete_(obj->at("iconComplete")) {}

// At most one of the two icons is on; NOTICE_NONE switches both off.
void SevenTargetDayRender::SetNoticeStatus(int status) {
    iconComplete_->setActive(status == SevenTargetLogic::NOTICE_COMPLETE);
    iconRedPoint_->setActive(status == SevenTargetLogic::NOTICE_RECEIVE);
}

}  // namespace jade
