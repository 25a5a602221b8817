/*
 * Wraps the panel's nodes in small renders that draw state and pass taps upward. A cell tap goes
 * through its list, which moves the selected mark and adds the group number before calling the
 * owner; a header flips its own flag first. Red points are stored as flags as well as drawn, so
 * callers can ask for them later. Stage rows and group totals take their numbers from AchieveLogic
 * or the data passed in, and their texts from table rows.
 */
#include "meta/achievements/achieve_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/model/item_const.h"
#include "items/slot/item_render.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/achievements/achieve_strings.h"
#include "meta/achievements/achieve_utils.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/render_data.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {

namespace {

constexpr Vec2 REWARD_SLOT_POSITION{871, -22};  // from the row's middle on its left side

AchieveLogic& logic() {
    return *AchieveLogic::instance;
}

Ref<Label> labelAt(const Ref<Node>& node, std::string_view path) {
    const Ref<Node> found = node->find(path);
    return found ? found->get<Label>() : nullptr;
}

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

// The position at construction becomes the one ResetPosition restores, so the header must already
// stand in its place. Without a Widget the height stays 0.
AchieveGroupRender::AchieveGroupRender(const Ref<Node>& header, int sort, GroupHandler onClick)
    : displayObject(header), sort(sort), oriPosition_(header->localPosition()), onClick_(std::move(onClick)) {
    if (const Ref<Widget> ground = header->get<Widget>()) height = static_cast<float>(ground->height());
    if (const Ref<Button> button = header->get<Button>()) button->onClick.connect(this, &AchieveGroupRender::onClick);
    Update();
    SetNotice(false);
}

// The flag and marks change before the callback, so the owner already finds this group in its new
// state.
void AchieveGroupRender::onClick() {
    isActiveList = !isActiveList;
    Update();
    onClick_(sort, isActiveList);
}

void AchieveGroupRender::Update() {
    show(displayObject->find("markUp"), isActiveList);
    show(displayObject->find("markDown"), !isActiveList);
}

void AchieveGroupRender::SetNotice(bool shown) {
    isNotice = shown;
    show(displayObject->find("imgNotice"), shown);
}

// Each call adds to the earlier ones: 97 and then 50 leave the header 147 lower until
// ResetPosition.
void AchieveGroupRender::ReducePositionY(float distance) {
    displayObject->setLocalPosition(displayObject->localPosition() - Vec3(0, distance, 0));
}

void AchieveGroupRender::ResetPosition() {
    displayObject->setLocalPosition(oriPosition_);
}

AchieveCellRender::AchieveCellRender(const Ref<Node>& cell, int sort, int list, const std::string& title,
                                     Callback<void(int)> onClick)
    : displayObject(cell), mSort(sort), mList(list) {
    if (const Ref<Label> name = labelAt(cell, "txtName")) name->setText(title);
    // The handler is captured by value because the constructor's parameter is gone by the time of
    // a tap.
    if (const Ref<Button> button = cell->get<Button>())
        button->onClick.connect(this, [this, onClick] { onClick(mList); });
    SetNotice(false);
    SetSelected(false);
}

void AchieveCellRender::SetNotice(bool shown) {
    isNotice_ = shown;
    show(displayObject->find("imgNotice"), shown);
}

void AchieveCellRender::SetSelected(bool selected) {
    show(displayObject->find("imgSelect"), selected);
}

// Cells are numbered by the order of the titles, the first being 1. This matches the table only
// while its `list` values run 1, 2, 3 in that same order.
AchieveListRender::AchieveListRender(const Ref<Node>& list, int sort, Callback<void(int, int)> onClick)
    : FoldListRender(list), mSort(sort), onClick_(std::move(onClick)) {
    const std::vector<Ref<Row>> titles = AchieveUtils::GetAchieveListNameData(sort);
    const std::vector<Ref<Node>> cells = makeCells("achieveCellRender", titles.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        achieveCellRenders.push_back(
            make<AchieveCellRender>(cells[k], sort, static_cast<int>(k) + 1, MyJson::GetString(titles[k], "listname"),
                                    Callback<void(int)>{this, &AchieveListRender::onCellClick}));
    }
    // Lists start hidden, matching headers that start shut.
    SetActive(false);
}

// Numbers count from 1 while the vector counts from 0, so cell 3 is element 2; 0 and -1 give null.
AchieveCellRender* AchieveListRender::cell(int list) const {
    return list >= 1 && list <= cellCount() ? achieveCellRenders[list - 1].get() : nullptr;
}

// A number that matches no cell clears every mark.
void AchieveListRender::Select(int list) {
    for (const Ref<AchieveCellRender>& one : achieveCellRenders) one->SetSelected(one->mList == list);
}

bool AchieveListRender::UpdateNotice() {
    bool any = false;
    for (const Ref<AchieveCellRender>& one : achieveCellRenders) {
        // Set before the `or` below, so finding one red point does not keep the later cells from
        // being redrawn.
        one->SetNotice(logic().IsCellFinished(mSort, one->mList));
        any = any || one->IsNotice();
    }
    return any;
}

void AchieveListRender::onCellClick(int list) {
    Select(list);
    onClick_(mSort, list);
}

AchieveItemRender::AchieveItemRender(const Ref<Node>& row) {
    Bind(row);
}

// The slot was taken with ItemRender::Request, so it goes back through Release when the row's
// render ends.
AchieveItemRender::~AchieveItemRender() {
    if (itemRender) ItemRender::Release(itemRender);
}

// Binding the same row again returns early; otherwise its button would be connected twice and one
// tap would claim twice.
void AchieveItemRender::Bind(const Ref<Node>& row) {
    if (row_ == row) return;
    row_ = row;
    if (const Ref<Node> get = row->find("btnGet")) get->get<Button>()->onClick.connect(this, &AchieveItemRender::onGet);
}

void AchieveItemRender::SetData(const AchieveItemData& data) {
    // Stored before the lookup because onGet needs the id. A stage with no table row returns below
    // and leaves the texts as they were.
    achieveItemData = data;
    const Ref<Row> row = AchieveUtils::GetAchieveData(data.id);
    if (!row) return;
    const AchieveInfo& stage = data.achieveInfo;
    labelAt(row_, "txtAchieveName")->setText(MyJson::GetString(row, "name"));
    labelAt(row_, "labelCondition/txtCondition")->setText(MyJson::GetString(row, "condition"));
    labelAt(row_, "labelPoint/txtPoint")->setText("[5aff00]" + toText(MyJson::GetInt(row, "achieve")) + "[-]");
    std::string progress;
    // Mode 1 shows a count, so a value of 3 toward 10 reads 3/10. Other modes have no count and
    // show [1/1] once the stage is finished or beyond, [0/1] before that.
    if (MyJson::GetInt(row, "achievemode") == 1) {
        progress = "【 [5aff00]" + toText(stage.value) + "/" + toText(MyJson::GetLong(row, "value")) + "[-] 】";
    } else {
        progress = stage.state >= AchieveInfo::STATE_FINISHED ? AchieveStrings::ACHIEVE_STRING[4]
                                                              : AchieveStrings::ACHIEVE_STRING[5];
    }
    labelAt(row_, "labelProgressValue/txtProgressValue")->setText(progress);
    const int emoney2 = MyJson::GetInt(row, "emoney2");
    if (emoney2 > 0) {
        // One slot is requested at the first reward and reused afterwards. It is given its parent
        // each time because Bind may have moved this render to another row.
        if (!itemRender) itemRender = ItemRender::Request();
        itemRender->SetParent(row_);
        itemRender->SetScale(1);
        itemRender->SetPosition(REWARD_SLOT_POSITION.x, REWARD_SLOT_POSITION.y);
        itemRender->setData({.id = ItemConst::SPECIAL_EMONEY2, .amount = emoney2, .isOnlyTips = true});
    } else if (itemRender) {
        // A stage without a reward shows no slot rather than the last row's.
        ItemRender::Release(std::exchange(itemRender, nullptr));
    }
    // The claim button shows for a finished stage and the mark for states past or outside both
    // named ones, so a stage in progress shows neither.
    show(row_->find("btnGet"), stage.state == AchieveInfo::STATE_FINISHED);
    show(row_->find("imgGet"),
         stage.state != AchieveInfo::STATE_FINISHED && stage.state != AchieveInfo::STATE_PROGRESS);
}

// The request needs type and level, which are read from the table row of the stored id; without a
// row nothing is sent.
void AchieveItemRender::onGet() {
    const Ref<Row> row = AchieveUtils::GetAchieveData(achieveItemData.id);
    if (row) logic().AchieveReward(MyJson::GetInt(row, "type"), MyJson::GetInt(row, "level"));
}

AchieveProgressRender::AchieveProgressRender(const Ref<Node>& row, int groupId, const std::string& title)
    : groupId(groupId),
      txtSliderValue_(labelAt(row, "achieveProgress/txtSliderValue")),
      achieveProgress_(row->find("achieveProgress")->get<ProgressBar>()) {
    labelAt(row, "titleBg/txtName")->setText(title);
}

void AchieveProgressRender::Update() {
    const int points = logic().getAchieveGroupPoint(groupId);
    const int max = logic().getAchieveGroupMaxPoint(groupId);
    txtSliderValue_->setText(toText(points) + "/" + toText(max));
    // A group that grants nothing shows a full bar, which also avoids dividing by zero. Otherwise
    // 30 of 120 gives 0.25, and points above the maximum stop at 1.
    achieveProgress_->setValue(max == 0 ? 1.0f : std::min(static_cast<float>(points) / max, 1.0f));
}

}  // namespace jade
