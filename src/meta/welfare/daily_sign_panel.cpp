/*
 * Draws a month of sign-ins as a grid of 42 cells and turns the player's clicks into requests to
 * DailySignLogic. onUIReady builds the cells, the two tab bars and the reward slots;
 * UpdatePanelInfo later fills them from a reply, giving the cells their day and state before it
 * refreshes the labels and buttons that read them. toggleCalendar and renderList run in parallel,
 * so one index names a toggle, its cell and its place in the grid. The sign button follows the
 * chosen calendar cell, the receive button the chosen award tab.
 */
#include "meta/welfare/daily_sign_panel.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/daily_sign_strings.h"
#include "meta/welfare/daily_sign_utils.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/welfare_support.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/sprite_animation.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(DailySignPanelFields, "DailySignPanel");

namespace {

constexpr int MODEL_PET_TYPE = 114;
constexpr auto MODEL_RESOURCE = "qitiandasheng";
constexpr float MODEL_SCALE = 1.3f;
// Scale of the reward slots; the calendar cells are set to scale 1.
constexpr float CELL_SCALE = 0.79f;
// As many as the longest list that GetAwardInfo returns; updateReceiveAward hides the cells that a
// shorter list leaves over.
constexpr int AWARD_CELLS = 5;
constexpr float AWARD_CELL_STEP = 135;
constexpr int AWARD_CELL_LAYERS = 40;
constexpr Vec2 CAPTION_SPACING{15, 0}, DOUBLE_CAPTION_SPACING{0, 0};
constexpr int CAPTION_FONT = 35, DOUBLE_CAPTION_FONT = 30;
// Indexes into STRING_SIGN_STATUS_TEXT, so the order must match that array. In the panel's methods
// a bare SIGNED is this caption, 3, while DailySignRender::SIGNED is the cell state, 2; inside
// DailySignRender a bare SIGNED is the state.
enum Caption { SIGN, SIGN_AGAIN, MAKE_UP, SIGNED };

/// The panel itself still hides while it is being built, so a toggle counts by its own flag.
std::vector<Ref<Toggle>> activeToggles(const Ref<Node>& parent) {
    std::vector<Ref<Toggle>> toggles;
    for (const Ref<Toggle>& toggle : parent->getAllInChildren<Toggle>()) {
        if (toggle->node()->activeSelf()) toggles.push_back(toggle);
    }
    return toggles;
}

// Gives −1 for a null toggle as well as for one that is not in the list, so callers need a single
// range check.
int indexIn(const std::vector<Ref<Toggle>>& toggles, const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggles, toggle);
    return !toggle || found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

bool contains(const std::vector<int>& awards, int award) {
    return std::ranges::find(awards, award) != awards.end();
}

}  // namespace

DailySignRender::DailySignRender(const Ref<Node>& cell, int index)
    : imgSelectBg_(cell->at("imgSelectBg")),
      imgDefaultBg_(cell->at("imgDefaultBg")),
      imgSelectMark_(cell->at("imgSelectMark")),
      addSign_(cell->at("imgAddSign")),
      todaySign_(cell->at("imgTodaySign")),
      txtNumber_(cell->at<Label>("txtNumber")),
      index_(index) {}

// Draws the cell from its public fields, which UpdatePanelInfo sets first. All marks are cleared
// beforehand, so a cell that changes its day or month keeps nothing of its former look.
void DailySignRender::UpdateRenderStatus() {
    imgDefaultBg_->setActive(true);
    imgSelectMark_->setActive(false);
    addSign_->setActive(false);
    todaySign_->setActive(false);
    if (monthStatus == 1) {
        todaySign_->setActive(isToday);
        // Today's cell can carry this mark along with the today mark.
        imgSelectMark_->setActive(signStatus == SIGNED);
        // The make-up mark is for past days that were missed: LATER days fail the first test, and
        // today can still be signed normally.
        addSign_->setActive(signStatus == OPEN && !isToday);
    } else {
        imgDefaultBg_->setActive(false);
    }
    setCalendarNums();
}

void DailySignRender::setCalendarNums() {
    // At −1 no reply has arrived yet, and the label keeps its text.
    if (position != -1) txtNumber_->setText(toText(position));
}

void DailySignPanel::init() {
    disposesOnClose = true;
    luaOnClickSign = LuaHook("PrayDialog_OnClickSign");
}

void DailySignPanel::onUIReady() {
    DailySignPanelFields& f = *fields;
    signBtnEffect = Effect2DUtils::CreateUIEffect(f.btnSign->node(), Effect2DName::fx_qiandao);
    signBtnEffect->node()->setActive(false);
    const Ref<Node>& model = f.oriDailySignRender;
    for (int i = 0; i < CELLS; ++i) {
        const Ref<Node> cell = model->clone(f.calendarTable->node());
        cell->setLocalScale(Vec3(1));
        AddUISprites(cell);
    }
    // Hidden before the toggles are collected: activeToggles takes active nodes alone, so the
    // model cannot slip in as an extra cell and shift the indexes.
    model->setActive(false);
    f.calendarTable->Reposition();
    f.btnSign->onClick.connect(this, &DailySignPanel::onClickSign);
    f.btnReceive->onClick.connect(this, &DailySignPanel::onClickReceive);
    // The order of these toggles decides which award a tab stands for: tab 0 is award 1.
    toggleList = activeToggles(f.underPanel);
    toggleCalendar = activeToggles(f.calendarTable->node());
    tabUnder = make<Tabbar>(toggleList);
    tabUnder->selectHandler = {this, &DailySignPanel::onSelectTabUnder};
    tabCalendar = make<Tabbar>(toggleCalendar);
    tabCalendar->selectHandler = {this, &DailySignPanel::onSelectTabCalendar};
    for (size_t i = 0; i < toggleCalendar.size(); ++i) {
        // The render's own index counts from 1 and is a place in the grid, not a day of the month;
        // the day is `position`.
        renderList.push_back(make<DailySignRender>(toggleCalendar[i]->node(), static_cast<int>(i) + 1));
    }
    signItemRender.add(f.signItem, {}, CELL_SCALE);
    for (int i = 0; i < AWARD_CELLS; ++i) {
        const Ref<ItemRender> cell = receiveItemList.add(f.receiveItem, {}, CELL_SCALE);
        // Lays the cells out in a row, at x 0, 135, 270, 405 and 540.
        cell->SetPosition(AWARD_CELL_STEP * static_cast<float>(i), 0);
        cell->AddBaseLayers(AWARD_CELL_LAYERS);
    }
}

void DailySignPanel::onOpened() {
    DailySignLogic::instance->QueryDailySign();
    // Remembered so that UpdatePanelInfo can tell a reply for the same day, which leaves the
    // player's choice alone, from one for another day.
    shownTodayIndex = DailySignLogic::instance->TodayIndex();
    tabCalendar->SetSelectedIndex(shownTodayIndex);
    // Shows the reward and button of the chosen cell. While the cells still have position −1 this
    // does nothing, and UpdatePanelInfo makes the same call once they are filled.
    onSelectTabCalendar(tabCalendar->selectedItem);
    if (SoundMgr::instance) SoundMgr::instance->Play("welfare");
}

void DailySignPanel::delaySetPosition() {
    setPosition(0, 0);
    showModel();
}

void DailySignPanel::showModel() {
    const Ref<RolePet> pet = RolePet::Request();
    pet->typeID = MODEL_PET_TYPE;
    pet->resourceID = MODEL_RESOURCE;
    awardModel.show(pet, fields->modelPos, {.scale = MODEL_SCALE});
}

void DailySignPanel::onClosed() {
    awardModel.release();
}

void DailySignPanel::onDisposed() {
    luaOnClickSign = {};
    // The tab bars are made in onUIReady, so a panel disposed before that has none.
    if (tabCalendar) tabCalendar->Dispose();
    if (tabUnder) tabUnder->Dispose();
    awardModel.release();
    renderList.clear();
    toggleCalendar.clear();
    toggleList.clear();
    signItemRender.clear();
    receiveItemList.clear();
}

// `start` and `end` are grid indexes: the month fills cells from `start` up to but not including
// `end`. Bit 0 of signDaysInfo is day 1. The cells must be filled before the button and reward
// updates at the end, which read them.
void DailySignPanel::UpdatePanelInfo(int nextIndex, int start, int end, const DateTime& monthNow, uint32_t signDaysInfo,
                                     int dateOfMonth, int times) {
    signTimes = times;
    const int lastTab = static_cast<int>(DailySignLogic::AWARD_TIMES.size()) - 1;
    // nextIndex counts awards from 1 and tabs count from 0, so 3 chooses tab 2. A negative value
    // falls to the first tab, and one past the end is held at the last.
    tabUnder->SetSelectedIndex(nextIndex < 0 ? 0 : std::min(nextIndex - 1, lastTab));
    onSelectTabUnder(tabUnder->selectedItem);
    const bool january = monthNow.month() == 1;
    // The length of the month before, needed to number the leading cells; January takes December
    // of the previous year.
    const int previousDays = DailySignLogic::GetDaysForMonth(
        DateTime::of(january ? monthNow.year() - 1 : monthNow.year(), january ? 12 : monthNow.month() - 1, 1));
    if (renderList.empty()) return;
    // A day that turns while the panel is open leaves yesterday's cell chosen, by then another day or another month's
    // cell with a grey 签到: the choice goes to the new today.
    if (const int today = start + dateOfMonth - 1; today != shownTodayIndex) {
        shownTodayIndex = today;
        tabCalendar->SetSelectedIndex(today);
    }
    for (int i = 0; i < static_cast<int>(renderList.size()); ++i) {
        DailySignRender& cell = *renderList[i];
        if (i < start) {
            // The tail of the previous month: with 31 days and start 3, cells 0, 1 and 2 show 29,
            // 30 and 31. Such cells keep their old isToday and signStatus, so monthStatus or the
            // index range has to be tested before those.
            cell.position = previousDays + i - start + 1;
            cell.monthStatus = 0;
        } else if (i < end) {
            cell.position = i - start + 1;
            cell.monthStatus = 1;
            // With start 3 and the 10th of the month, today is cell 12, whose position is 12 − 3 +
            // 1 = 10.
            cell.isToday = i == start + dateOfMonth - 1;
            // The bound comes before the shift because shifting a 32-bit value by 32 or more is
            // undefined.
            const bool signedDay = i - start < 32 && ((signDaysInfo >> (i - start)) & 1U) != 0;
            // The signed bit is tested first, so LATER and OPEN divide only the unsigned days;
            // today itself counts as OPEN.
            cell.signStatus = signedDay                     ? DailySignRender::SIGNED
                              : cell.position > dateOfMonth ? DailySignRender::LATER
                                                            : DailySignRender::OPEN;
        } else {
            // The next month starts again at 1 in cell `end`.
            cell.position = i - end + 1;
            cell.monthStatus = 0;
        }
        cell.UpdateRenderStatus();
    }
    updateSignTimesAndMonth(times);
    updateBtnSignStatus(tabCalendar->selectedIndex);
    updateReceiveAward(tabUnder->selectedIndex);
    updateBtnReceiveStatus(tabUnder->selectedIndex);
    updateReceiveNotice();
    // Last, since the chosen cell's reward is looked up by the position that the loop has just
    // set.
    onSelectTabCalendar(tabCalendar->selectedItem);
}

void DailySignPanel::updateSignTimesAndMonth(int times) {
    fields->txtSignCount->setText(toText(times));
    fields->txtMonth->setText(toText(GameMain::timerMgr->serverDateTime().month()));
}

void DailySignPanel::onSelectTabCalendar(const Ref<Toggle>& toggle) {
    const int index = indexIn(toggleCalendar, toggle);
    // Covers a lost selection and a calendar that has no days yet.
    if (index < 0 || index >= static_cast<int>(renderList.size()) || renderList[index]->position == -1) return;
    // The reward depends on the day number alone, so a cell of a neighbouring month shows the
    // reward for its number too.
    updateSignAward(renderList[index]->position);
    updateBtnSignStatus(index);
}

// Chooses the sign button's caption, state and glow for a cell. Unsigned today gives 签到 with the
// glow, today signed once gives the second claim with the glow, a missed day gives 补签 without it,
// and other signed days give a disabled 已签.
void DailySignPanel::updateBtnSignStatus(int index) {
    DailySignPanelFields& f = *fields;
    const DailySignLogic& logic = *DailySignLogic::instance;
    // Reset first, because the smaller font and tighter spacing of the second claim would
    // otherwise stay on for the next cell.
    signBtnEffect->node()->setActive(false);
    f.btnSign->setInteractable(true);
    f.txtSign->setSpacing(CAPTION_SPACING);
    f.txtSign->setFontSize(CAPTION_FONT);
    Caption caption = SIGN;
    bool enabled = true, highlight = false;
    if (index < 0 || index >= static_cast<int>(renderList.size())) return;
    const DailySignRender& cell = *renderList[index];
    // Days outside the month and days to come. This must precede the signStatus test, as cells
    // outside the month may hold a stale status.
    if (index < logic.Start() || index > logic.TodayIndex()) {
        enabled = false;
    } else if (cell.signStatus == DailySignRender::SIGNED) {
        // Offered whatever the VIP level; onClickSign checks the level and leads a lower one to
        // the VIP dialog.
        const bool again = cell.isToday && !logic.HasDoubleAward();
        caption = again ? SIGN_AGAIN : SIGNED;
        enabled = highlight = again;
        if (again) {
            f.txtSign->setSpacing(DOUBLE_CAPTION_SPACING);
            f.txtSign->setFontSize(DOUBLE_CAPTION_FONT);
        }
    } else if (cell.isToday) {
        highlight = true;
    } else {
        caption = MAKE_UP;
    }
    f.txtSign->setText(DailySignStrings::STRING_SIGN_STATUS_TEXT.at(caption));
    f.btnSign->setInteractable(enabled);
    signBtnEffect->node()->setActive(highlight);
}

// Acts on the chosen cell: a Lua hook, when there is one, takes the click over entirely; otherwise
// a signed cell leads to the second claim or the VIP dialog, and an open one to a sign request or
// the monthly cards. The cell is not changed here but by the next UpdatePanelInfo.
void DailySignPanel::onClickSign() {
    const int index = indexIn(toggleCalendar, tabCalendar->selectedItem);
    if (index < 0 || index >= static_cast<int>(renderList.size())) return;
    const DailySignRender& cell = *renderList[index];
    // Before the first reply the calendar holds no days.
    if (cell.position == -1) return;
    // Looked up again when the attempt in init found nothing, so a hook defined later still takes
    // effect.
    if (!luaOnClickSign) luaOnClickSign = LuaHook("PrayDialog_OnClickSign");
    if (luaOnClickSign) {
        luaOnClickSign(cell.position, cell.signStatus, cell.isToday);
        return;
    }
    const DailySignLogic& logic = *DailySignLogic::instance;
    const uint32_t vip = GameMain::playerInfo->vipLevel();
    if (cell.signStatus == DailySignRender::SIGNED) {
        if (cell.isToday && !logic.HasDoubleAward() && vip >= DailySignLogic::DOUBLESIGN_NEED_VIPLEVEL) {
            return DailySignLogic::instance->QuerySign(cell.position);
        }
        // In practice this is today's cell with too low a VIP level, since updateBtnSignStatus
        // disables the button for the other signed cells.
        if (!isNeedShowMsgBoxVip) return openVipDialog();
        return MessageBox3::instance()->Show2(DailySignStrings::STRING_NOTICE_BUY_VIP,
                                              {this, &DailySignPanel::onClickConfirmVip});
    }
    // Leaves out LATER days, which cannot be signed ahead.
    if (cell.signStatus != DailySignRender::OPEN) return;
    const bool hasBigCard = VipCardLogic::instance && VipCardLogic::instance->HasCard(VipCardLogic::VIP_BIG_CARD);
    // Today needs no card; a missed day goes through at once only with the big card.
    if (cell.isToday || hasBigCard) return DailySignLogic::instance->QuerySign(cell.position);
    if (!isNeedShowMsgBoxCard) return goToVipCard();
    MessageBox3::instance()->Show2(DailySignStrings::STRING_NOTICE_BUY_CARD,
                                   {this, &DailySignPanel::onClickConfirmCard});
}

// The box's answer decides whether it is asked again: with false, the next click on a missed day
// goes straight to the cards. The flag lives as long as this panel object.
void DailySignPanel::onClickConfirmCard(bool isSelect) {
    isNeedShowMsgBoxCard = isSelect;
    goToVipCard();
}

void DailySignPanel::onClickConfirmVip(bool isSelect) {
    isNeedShowMsgBoxVip = isSelect;
    openVipDialog();
}

/// The hall's own tab of the monthly cards; this panel closes on the way.
void DailySignPanel::goToVipCard() {
    const Ref<PrayDialog> hall = UIMgr::GetDialogByType<PrayDialog>(GameFunID::WELFARE_HALL);
    if (!hall || !hall->isOpened) return;
    hall->tabLeft->SetSelectedItem(hall->GetToggles().at(PrayDialog::TAB_CARD));
}

void DailySignPanel::openVipDialog() {
    DialogUtils::OpenDialog(GameFunID::VIP, {}, true);
}

// Day 1 is row 0. A day without a row leaves the shown reward as it is, while a row whose item
// does not parse empties the slot and sets awardItemId to 0.
void DailySignPanel::updateSignAward(int day) {
    const RowList& days = DailySignUtils::GetSignAward();
    if (day < 1 || day > static_cast<int>(days.size())) return;
    const std::optional<RenderData> reward = WelfareSupport::rewardOf(MyJson::GetString(days[day - 1], "item"));
    awardItemId = reward ? reward->id : 0;
    signItemRender.at(0)->setData(reward.value_or(RenderData()));
}

void DailySignPanel::onSelectTabUnder(const Ref<Toggle>& toggle) {
    const int tab = indexIn(toggleList, toggle);
    if (tab < 0) return;
    updateBtnReceiveStatus(tab);
    updateReceiveAward(tab);
}

void DailySignPanel::updateReceiveAward(int index) {
    const std::vector<std::string> entries = DailySignUtils::GetAwardInfo(index);
    for (size_t j = 0; j < receiveItemList.size(); ++j) {
        const Ref<ItemRender>& cell = receiveItemList.at(j);
        // Cells past the end of the list have no reward and are hidden: an award of three items
        // shows cells 0 to 2.
        const std::optional<RenderData> reward =
            j < entries.size() ? WelfareSupport::rewardOf(entries[j]) : std::nullopt;
        cell->displayObject()->setActive(reward.has_value());
        if (reward) cell->setData(*reward);
    }
}

// An award has three states, told apart in this order: listed by GetAwardIndex, it can be claimed;
// not listed and with too few signs, the button is greyed; not listed although the signs suffice,
// it has been claimed, and the mark replaces the button.
void DailySignPanel::updateBtnReceiveStatus(int index) {
    DailySignPanelFields& f = *fields;
    f.btnReceive->node()->setActive(true);
    f.btnReceive->setInteractable(true);
    f.imgAlreadyReceive->setActive(false);
    if (index < 0 || index >= static_cast<int>(DailySignLogic::AWARD_TIMES.size())) return;
    // Awards are numbered from 1, tabs from 0.
    if (contains(DailySignLogic::instance->GetAwardIndex(), index + 1)) return;
    if (DailySignLogic::instance->SignTimes() < DailySignLogic::AWARD_TIMES[index]) {
        f.btnReceive->setInteractable(false);
        return;
    }
    f.btnReceive->node()->setActive(false);
    f.imgAlreadyReceive->setActive(true);
}

void DailySignPanel::updateReceiveNotice() {
    const std::vector<int> awards = DailySignLogic::instance->GetAwardIndex();
    for (size_t t = 0; t < toggleList.size(); ++t) {
        toggleList[t]->node()->at("imgRedPoint")->setActive(contains(awards, static_cast<int>(t) + 1));
    }
}

// Sends the award's number and how many items it holds; tab 3, for instance, sends 4 and 4.
void DailySignPanel::onClickReceive() {
    const int tab = tabUnder->selectedIndex;
    DailySignLogic::instance->QueryReceiveAward(tab + 1, static_cast<int>(DailySignUtils::GetAwardInfo(tab).size()));
}

}  // namespace jade
