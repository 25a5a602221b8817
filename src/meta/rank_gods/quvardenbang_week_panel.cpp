/*
 * Builds a calendar with one row for each weekly data row and one cell for each weekday, and
 * lights today's column and header. onUIReady makes the headers and clones the template row once,
 * and each clone keeps its data row so that its cells can be painted again later. onOpened then
 * takes the server's weekday and passes it through updateSelectedDayBg to the rows and the
 * headers. The rows must exist before that, because the highlight goes only to the renders already
 * collected.
 */
#include "meta/rank_gods/quvardenbang_week_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/text/text.h"
#include "meta/rank_gods/quvardenbang_const.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "meta/rank_gods/quvardenbang_utils.h"

namespace jade {
namespace {

// The arrays of renders in the header hold 7 entries, and they are reached through at(), so a
// larger value here would throw.
constexpr int DAYS = 7;
constexpr int SUNDAY = 7;
constexpr auto TEXT_COLOR = "bdd6ea";
constexpr auto TODAY_TEXT_COLOR = "f7fafb";
constexpr auto TODAY_NAME_COLOR = "0ab7ff";
constexpr auto OTHER_NAME_COLOR = "5d6b9f";
constexpr Vec2 PAGE_POSITION{180, -10};

}  // namespace

void QuvardenWeekAcitvityItemRender::InitFields(const Ref<Node>& root) {
    activityNameBg_ = root->get<Sprite>();
    txtActivityName_ = root->at<Label>("txtActivityName");
}

void QuvardenWeekAcitvityItemRender::UpdateBgImage(const std::string& spriteName) {
    activityNameBg_->setSpriteName(spriteName);
}

void QuvardenWeekAcitvityItemRender::UpdateActivityNameState(std::string_view color, const std::string& text) {
    txtActivityName_->setText(formatText(SystemStrings::COLOR_STRING_MODEL, color, text));
}

void QuvardenWeekItemRender::InitFields(const Ref<Node>& root) {
    rootObject_ = root;
    txtTime_ = root->at<Label>("timeBg/txtTime");
}

// Needs InitFields first, since the cells are looked up under the root kept there. The cells are
// painted last, when id and weekData are both set, because both decide how they look.
void QuvardenWeekItemRender::SetData(const Ref<Row>& row) {
    weekData = row;
    id = MyJson::GetInt(row, "id");
    txtTime_->setText(MyJson::GetString(row, "time"));
    for (int k = 0; k < DAYS; ++k) {
        weekAcitvityItemRenders_.at(k) = make<QuvardenWeekAcitvityItemRender>();
        // Weekday cells are children 1 to 7 of the row, so child 0 has to remain something other
        // than a weekday.
        weekAcitvityItemRenders_.at(k)->InitFields(rootObject_->child(k + 1));
    }
    initAcitvityItemRenders();
}

// Columns are named by weekday from 1: day 3 reads "activ3". Callers that count from 0 add one
// first.
std::string QuvardenWeekItemRender::activityOf(int day) const {
    return MyJson::GetString(weekData, "activ" + std::to_string(day));
}

void QuvardenWeekItemRender::initAcitvityItemRenders() {
    for (int k = 0; k < DAYS; ++k) {
        QuvardenWeekAcitvityItemRender& cell = *weekAcitvityItemRenders_.at(k);
        // Only even ids get a background here; a row with an odd id keeps the one that the
        // template came with.
        if (id % 2 == 0) cell.UpdateBgImage(QuvardenbangStrings::WEEK_ACTIVITY_ITEM_BG1);
        cell.UpdateActivityNameState(TEXT_COLOR, activityOf(k + 1));
    }
}

// Repaints two cells and leaves the other five as they were: the given day is lit and the day
// before it goes back to its plain look. Day 1 wraps, so its day before is 7, the cell at index 6.
void QuvardenWeekItemRender::SetSelectedDayBg(int day) {
    const int yesterday = day == 1 ? SUNDAY : day - 1;
    QuvardenWeekAcitvityItemRender& before = *weekAcitvityItemRenders_.at(yesterday - 1);
    before.UpdateBgImage(id % 2 != 0 ? QuvardenbangStrings::WEEK_ACTIVITY_ITEM_BG3
                                     : QuvardenbangStrings::WEEK_ACTIVITY_ITEM_BG1);
    before.UpdateActivityNameState(TEXT_COLOR, activityOf(yesterday));
    QuvardenWeekAcitvityItemRender& today = *weekAcitvityItemRenders_.at(day - 1);
    today.UpdateBgImage(QuvardenbangStrings::WEEK_ACTIVITY_ITEM_BG2);
    today.UpdateActivityNameState(TODAY_TEXT_COLOR, activityOf(day));
}

void QuvardenWeekDateSelectedRender::InitFields(const Ref<Node>& root) {
    imgSelected_ = root->at("selected");
    txtName_ = root->at<Label>("txtName");
}

void QuvardenWeekDateSelectedRender::SetSelected(bool selected) {
    imgSelected_->setActive(selected);
}

void QuvardenWeekDateSelectedRender::setName(const std::string& text) {
    txtName_->setText(text);
}

void QuvardenbangWeekPanel::onUIReady() {
    for (int k = 0; k < DAYS; ++k) {
        quvardenWeekDateSelectedRenders_.at(k) = make<QuvardenWeekDateSelectedRender>();
        quvardenWeekDateSelectedRenders_.at(k)->InitFields(fields->activityDatePanel->child(k + 1));
    }
    initWeekItemRenders();
}

void QuvardenbangWeekPanel::initWeekItemRenders() {
    const RowList& rows = QuvardenbangUtils::GetAllQuvardenWeeklyData();
    // Dragging is allowed only when there are more rows than the constant; an equal number keeps
    // the view still.
    fields->scrollView->setEnabled(static_cast<int>(rows.size()) > QuvardenbangConst::QUVAR_DEN_WEEK_SLIDER_COUNT);
    for (const Ref<Row>& row : rows) {
        const Ref<Node> copy = fields->quvardenWeekItemObj->clone(fields->grid->node());
        copy->setActive(true);
        copy->setLocalScale(Vec3(1));
        AddUISprites(copy);
        const Ref<QuvardenWeekItemRender> render = make<QuvardenWeekItemRender>();
        render->InitFields(copy);
        render->SetData(row);
        quvardenWeekItemRenders_.push_back(render);
    }
    // The template is hidden only after it has been cloned for every row, and the grid is laid out
    // once, at the end.
    fields->quvardenWeekItemObj->setActive(false);
    fields->grid->Reposition();
}

void QuvardenbangWeekPanel::onOpened() {
    updateSelectedDayBg(GameMain::timerMgr->serverDateTime().dayOfWeek());
}

void QuvardenbangWeekPanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
    D::L("打开周历面板设置位置为180， -10");
}

void QuvardenbangWeekPanel::updateSelectedDayBg(int day) {
    // Sunday arrives as 0 and the columns count it as 7. Left at 0, the day before would be -1 and
    // the cell lookup would throw.
    if (day == 0) day = SUNDAY;
    countOneWeek = static_cast<int>(quvardenWeekItemRenders_.size());
    for (const Ref<QuvardenWeekItemRender>& row : quvardenWeekItemRenders_) row->SetSelectedDayBg(day);
    updateDateSelectedState(day);
}

// Every header is rewritten, so exactly one is lit for a day from 1 to 7. The names are indexed by
// the weekday itself, so entry 0 of the table is not used here.
void QuvardenbangWeekPanel::updateDateSelectedState(int day) {
    for (int weekday = 1; weekday <= DAYS; ++weekday) {
        QuvardenWeekDateSelectedRender& header = *quvardenWeekDateSelectedRenders_.at(weekday - 1);
        header.SetSelected(weekday == day);
        header.setName(formatText(SystemStrings::COLOR_STRING_MODEL,
                                  weekday == day ? TODAY_NAME_COLOR : OTHER_NAME_COLOR,
                                  QuvardenbangStrings::QUVAR_DEN_WEEK_NAMES.at(weekday)));
    }
}

}  // namespace jade
