/*
 * Draws the daily investment's dialog without keeping any purchase or claim itself: each redraw
 * reads them from DailyInvestLogic. onUIReady wraps the scene's nodes once into tabs and day rows
 * numbered from 1; onOpened and UpdateAllStatus then refresh them. Selecting a tab leads through
 * onSelectInvestRender, which redraws the day rows, the buy button with its countdown, and the
 * effect for that plan. Buy and claim clicks go the other way, as calls to the logic, and redraw
 * nothing here. The countdown timer, the effect and the icon textures are given up on close and
 * again on dispose.
 */
#include "meta/investments/daily_invest_panel.h"

#include <cmath>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "meta/investments/daily_invest_logic.h"
#include "meta/investments/daily_invest_strings.h"
#include "meta/welfare/welfare_support.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

JADE_FIELDS(DailyInvestPanelFields, "DailyInvestPanel");

namespace {

using namespace DailyInvestStrings;

/// Rewards 1 to 3, from the right.
constexpr std::array<Vec3, InvestmentClaimRow::REWARD_CELLS> REWARD_PLACES{Vec3{252, 0, 0}, Vec3{126, 0, 0},
                                                                           Vec3{0, 0, 0}};
// The placeholder takes the plan number, so plan 3 gets the icon ending in 3.
constexpr auto ICON_TEXTURE = "dailyInvest/zytf_icon_{0}";
constexpr double MINUTE_MS = 60000;
constexpr float MINUTES_PER_HOUR = 60;
// Compared with the hours after rounding up: 61 minutes left round to 2 and are shown as hours,
// while 60 minutes round to 1 and are shown as 60 minutes.
constexpr int HOURS_SHOWN_FROM = 2;

// The logic must exist before the panel runs, as the handle is dereferenced at once.
DailyInvestLogic& logic() {
    return *DailyInvestLogic::instance;
}

}  // namespace

DailyInvestRender::DailyInvestRender(int index, const Ref<Node>& displayObject)
    : index(index),
      displayObject(displayObject),
      imgIcon(displayObject->at<TextureWidget>("imgIcon")),
      imgLightCircle(displayObject->at("imgLightCircle")),
      imgRedPoint(displayObject->at("imgredPoint")) {
    // Stays off until updateRender has asked whether this plan has a day to claim.
    imgRedPoint->setActive(false);
}

DailyInvestAwardRender::DailyInvestAwardRender(DailyInvestPanel& /*panel*/, const Ref<Node>& displayObject, int index)
    : index(index),
      displayObject(displayObject),
      txtDay(displayObject->at<Label>("txtDay")),
      claim_(displayObject, index, REWARD_PLACES, Effect2DName::fx_qiandao, displayObject->at("imgAlreadyReceive")) {
    claim_.button->onClick.connect(this, &DailyInvestAwardRender::onClickReceive);
}

DailyInvestAwardRender::~DailyInvestAwardRender() {
    // The button belongs to the dialog's nodes and can outlive this row, so the handler bound to
    // this object has to go first.
    if (claim_.button) claim_.button->onClick.disconnectAll(this);
    claim_.rewards.clear();
}

// Day 2 sorts as 2 while unclaimed and as 2 + 7 = 9 once claimed, which puts it behind day 7 and
// keeps claimed days in order among themselves.
int DailyInvestAwardRender::sortKey() const {
    return claim_.sortKey();
}

void DailyInvestAwardRender::UpdateAwardRenderStatus(int plan) {
    // Set first, because both updates below and a later click read the plan from this field.
    type = plan;
    updateItems();
    updateState();
}

void DailyInvestAwardRender::updateItems() {
    const std::vector<std::vector<std::string>>* days = logic().GetRewardsByType(type);
    // Days count from 1 and the list from 0. A plan without rewards, or with fewer days than there
    // are rows, empties the cells, so nothing of the plan shown before is left in them.
    if (days && index <= static_cast<int>(days->size())) {
        WelfareSupport::showRewards(claim_.rewards, days->at(index - 1));
    } else {
        WelfareSupport::showRewards(claim_.rewards, {});
    }
}

void DailyInvestAwardRender::updateState() {
    txtDay->setText(AWARDS_DAYS.at(static_cast<size_t>(index - 1)));
    // The same row serves every plan, so the look left by the last one is undone before the new
    // state is applied.
    claim_.reset(STRINGS_BTN_LABEL[1]);
    const Ref<DailyInvestData> plan = logic().plan(type);
    // With Days() at 3, days 1 to 3 pass and day 4 is refused. A plan not bought has 0 days, so
    // all its rows are refused here.
    if (!plan || plan->Days() < index) return claim_.refuse(STRINGS_BTN_LABEL[0]);
    if (logic().CheckHasReceive(type, index)) return claim_.claimed(DailyInvestLogic::RECEIVE_DAYS);
    claim_.claimable();
}

void DailyInvestAwardRender::onClickReceive() {
    logic().ToReceive(type, index);
}

Ref<DailyInvestPanel> DailyInvestPanel::opened() {
    return UIMgr::GetOpenedDialog<DailyInvestPanel>(GameFunID::WELFARE_HALL_INVESTPLAN);
}

void DailyInvestPanel::init() {
    DialogBase::init();
    isNeedAtlas = true;
    disposesOnClose = true;
}

// The scroll view sits on the parent of the day grid. Null when there is no parent or it carries
// no scroll view, which the callers check for.
ScrollView* DailyInvestPanel::scrollView() const {
    const Ref<Node> parent = fields->awardRenderGrid->parent();
    return parent ? parent->get<ScrollView>().get() : nullptr;
}

void DailyInvestPanel::onUIReady() {
    DailyInvestPanelFields& f = *fields;
    f.btnInvest->onClick.connect(this, &DailyInvestPanel::onClickInvest);
    f.btnClose->onClick.connect(this, &DailyInvestPanel::onClickClose);
    const std::vector<Ref<Node>> days = f.awardRenderGrid->children();
    // The layout may hold fewer rows than seven; rows beyond the seventh are left alone.
    for (int day = 1; day <= DailyInvestLogic::RECEIVE_DAYS && day <= static_cast<int>(days.size()); ++day) {
        awardRenderList.push_back(make<DailyInvestAwardRender>(*this, days[day - 1], day));
    }
    f.myGrid->Reposition();
    if (ScrollView* view = scrollView()) view->ResetPosition();
    const std::vector<Ref<Node>> tabs = f.renderGrid->children();
    for (const Ref<Node>& tab : tabs) {
        // A toggle's place in this list is later taken as plan - 1, so every tab node needs its
        // Toggle: one without it would shift all plans after it.
        if (const Ref<Toggle> toggle = tab->get<Toggle>()) toggleInvestRender.push_back(toggle);
    }
    tabInvestRender = make<Tabbar>(toggleInvestRender, 0);
    tabInvestRender->selectHandler = {this, &DailyInvestPanel::onSelectInvestRender};
    for (int plan = 1; plan <= PLANS && plan <= static_cast<int>(tabs.size()); ++plan) {
        tabs[plan - 1]->setActive(true);
        renderList.push_back(make<DailyInvestRender>(plan, tabs[plan - 1]));
    }
    f.grid->Reposition();
}

void DailyInvestPanel::onOpened() {
    fields->myGrid->Reposition();
    if (ScrollView* view = scrollView()) view->ResetPosition();
    updateOpenInvest();
    updateRender();
    selectFirstShown();
    // The hall never shows its tab of these plans, so the main screen's entry counts as looking at them too.
    logic().setAlreadyOpen(true);
    // Comes after the flag is set, since a plan on sale calls for the red point only until it has
    // been looked at.
    logic().UpdateNotice();
}

void DailyInvestPanel::UpdateAllStatus() {
    if (!isOpened) return;
    updateOpenInvest();
    updateRender();
    // Calls the handler directly, because the tab stays the same while its days, button and time
    // may have changed. The selection is read after updateOpenInvest, which may have moved it.
    if (tabInvestRender && tabInvestRender->selectedItem) onSelectInvestRender(tabInvestRender->selectedItem);
}

void DailyInvestPanel::updateOpenInvest() {
    const double now = GameMain::timerMgr->serverTime();
    bool selectAgain = false;
    for (const Ref<DailyInvestRender>& render : renderList) {
        const int plan = render->index;
        const Ref<DailyInvestData> data = logic().plan(plan);
        const bool wasShown = render->displayObject->activeSelf();
        const bool over = logic().CheckHasOver(plan);
        bool shown = data != nullptr;
        if (data) {
            const bool bought = logic().IsBought(plan);
            // The window includes its opening moment but not its end. A bought plan keeps its tab
            // after the sale ends, because its days can still be claimed, until CheckHasOver
            // reports it over.
            if (now < data->OpenTime() || (now >= data->EndTime() && !bought) || over) shown = false;
        }
        render->displayObject->setActive(shown);
        // A tab that goes while selected gives way to the first one left.
        if (wasShown && !shown && tabInvestRender && tabInvestRender->selectedItem &&
            tabInvestRender->selectedItem->node() == render->displayObject) {
            // Only noted here: the tabs further on have not been updated yet, so choosing now
            // could pick one that is about to be hidden.
            selectAgain = true;
        }
        showTexture(*render->imgIcon, formatText(ICON_TEXTURE, plan));
    }
    if (selectAgain) selectFirstShown();
    fields->grid->Reposition();
}

void DailyInvestPanel::updateRender() {
    for (const Ref<DailyInvestRender>& render : renderList) {
        render->imgRedPoint->setActive(logic().CheckCanReceiveByType(render->index));
    }
}

void DailyInvestPanel::selectFirstShown() {
    if (toggleInvestRender.empty()) return;
    // The fallback when no tab is shown, so that there is still a selection.
    Ref<Toggle> first = toggleInvestRender.front();
    for (const Ref<Toggle>& toggle : toggleInvestRender) {
        if (toggle->node()->activeSelf()) {
            first = toggle;
            break;
        }
    }
    // Selecting the tab that is on already reports nothing, and the plan is shown all the same.
    if (first->value())
        onSelectInvestRender(first);
    else
        tabInvestRender->SetSelectedItem(first);
}

int DailyInvestPanel::selectedPlan() const {
    // A selected index of -1, meaning none, is raised to 0 and gives plan 1; index 2 gives plan 3.
    return tabInvestRender ? std::max(tabInvestRender->selectedIndex, 0) + 1 : 1;
}

void DailyInvestPanel::onSelectInvestRender(const Ref<Toggle>& toggle) {
    if (ScrollView* view = scrollView()) view->ResetPosition();
    const auto found = std::ranges::find(toggleInvestRender, toggle);
    if (found == toggleInvestRender.end()) return;
    const int position = static_cast<int>(found - toggleInvestRender.begin());
    for (const Ref<DailyInvestRender>& render : renderList) {
        // Exactly the selected tab is lit, as plan numbers are one more than list positions.
        render->imgLightCircle->setActive(render->index == position + 1);
    }
    updateAwardRender(position + 1);
    updateTimeStatus(position + 1);
    UpdateEffectShow(position);
}

void DailyInvestPanel::updateAwardRender(int plan) {
    // Plan 0 stands for the tab now selected.
    if (plan == 0) plan = selectedPlan();
    for (const Ref<DailyInvestAwardRender>& render : awardRenderList) render->UpdateAwardRenderStatus(plan);
    // Rows just claimed, or reset for another plan, have new sort keys, so the grid is laid out
    // again.
    fields->myGrid->Reposition();
}

void DailyInvestPanel::updateTimeStatus(int plan) {
    if (plan == 0) plan = selectedPlan();
    DailyInvestPanelFields& f = *fields;
    // The countdown of the previous plan ends before anything else, so an early return below
    // cannot leave it writing its time under this plan.
    stopTimer();
    f.btnInvest->setInteractable(false);
    f.txtTime->node()->setActive(false);
    f.labelInvestNotice->setText(INVEST_TIME_NOTICE[0]);
    const Ref<DailyInvestData> data = logic().plan(plan);
    if (!data || logic().IsBought(plan)) return;
    f.txtTime->node()->setActive(true);
    f.labelInvestNotice->setText(INVEST_TIME_NOTICE[1]);
    // Only a plan on sale can be bought: outside its window the button stays off.
    if (!logic().IsOnSale(plan)) return;
    f.btnInvest->setInteractable(true);
    // Must be set before setTimer, which computes the time left from it at once.
    endTime = data->EndTime();
    setTimer();
}

void DailyInvestPanel::setTimer() {
    // Writes the text right away; the interval alone would leave the old text standing for its
    // first minute.
    onTimer();
    if (timerTask == NO_TIMER) {
        timerTask = GameMain::timerMgr->setInterval({this, &DailyInvestPanel::onTimer}, TIMER_INTERVAL);
    }
}

void DailyInvestPanel::onTimer() {
    const double left = endTime - GameMain::timerMgr->serverTime();
    if (left <= 0) return stopTimer();
    const double minutes = left / MINUTE_MS;
    // Rounded up, so 90 minutes give 1.5 and show as 2 hours. Below that the minutes are rounded
    // up too: 30 seconds left still read as 1 minute.
    const int hours = static_cast<int>(std::ceil(static_cast<float>(minutes) / MINUTES_PER_HOUR));
    if (hours >= HOURS_SHOWN_FROM) {
        fields->txtTime->setText(formatText(TIME_CONST[0], hours));
    } else if (const int wholeMinutes = static_cast<int>(std::ceil(minutes)); wholeMinutes >= 1) {
        fields->txtTime->setText(formatText(TIME_CONST[1], wholeMinutes));
    }
}

void DailyInvestPanel::stopTimer() {
    // The id is reset in the same step, since setTimer starts a new interval only when it finds
    // NO_TIMER.
    GameMain::timerMgr->clearTask(std::exchange(timerTask, NO_TIMER));
}

void DailyInvestPanel::UpdateEffectShow(int position) {
    // Released before the checks, so a plan without an effect shows nothing instead of the last
    // plan's.
    effect.release();
    const RowList* rows = DailyInvestUtils::GetDailyInvestInfos();
    // The table row is taken by position, so the rows must stand in the order of the tabs. A tab
    // beyond the last row has no effect.
    if (!rows || position < 0 || position >= static_cast<int>(rows->size())) return;
    const int rid = MyJson::GetInt(rows->at(position), "rid");
    if (!VirtualitemUtils::IsSpecialID(rid)) return;
    const Ref<Row> look = VirtualitemUtils::GetVirtualitemData(rid);
    const std::string resource = MyJson::GetString(look, "rid");
    if (!look || !Effect::isEffectID(resource)) return;
    const float scale = static_cast<float>(MyJson::GetDouble(look, "ridscale"));
    const float height = static_cast<float>(MyJson::GetDouble(look, "ridhigh"));
    // A scale that is zero or negative falls back to 1, which keeps the model visible when the row
    // gives none.
    effect.show(Effect::Request(resource, true, false), fields->modelPos,
                {.scale = scale > 0 ? scale : 1, .height = height});
}

void DailyInvestPanel::onClickInvest() {
    logic().ToBuy(selectedPlan());
}

void DailyInvestPanel::onClickClose() {
    DialogUtils::CloseDialog(Ref<DialogBase>(this));
}

void DailyInvestPanel::onClosed() {
    stopTimer();
    effect.release();
    // updateOpenInvest sets the icons again at the next opening.
    for (const Ref<DailyInvestRender>& render : renderList) clearTexture(*render->imgIcon);
}

void DailyInvestPanel::onDisposed() {
    stopTimer();
    effect.release();
    // Dropping the rows lets their destructors unbind the claim buttons.
    awardRenderList.clear();
    for (const Ref<DailyInvestRender>& render : renderList) clearTexture(*render->imgIcon);
    renderList.clear();
    if (tabInvestRender) tabInvestRender->Dispose();
    tabInvestRender = nullptr;
    toggleInvestRender.clear();
}

}  // namespace jade
