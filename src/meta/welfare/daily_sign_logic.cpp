/*
 * Sends the sign-in requests and turns each reply, together with the server's date, into calendar
 * positions, flags and claimable awards. Query, sign and claim share one message and differ in its
 * first argument, and none of them changes the state before the reply. GetSignInfo is the centre:
 * it stores the reply, derives the rest from it, then updates the sign-in tab and the icon notice.
 */
#include "meta/welfare/daily_sign_logic.h"

#include "core/constants/game_fun_id.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "meta/welfare/daily_sign_panel.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "net/messages/msg_action.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int DAYS_A_WEEK = 7;

// Looks at the low 32 bits only. A bit outside 0 to 31 counts as clear, which also keeps the shift
// within its legal range.
bool bitSet(int64_t mask, int bit) {
    return bit >= 0 && bit < 32 && ((static_cast<uint32_t>(mask) >> bit) & 1U) != 0;
}

}  // namespace

void DailySignLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_DALILY_SIGN, {this, &DailySignLogic::GetSignInfo});
}

void DailySignLogic::LoginOK() {
    DialogUtils::RegisterPanel<DailySignPanel>(GameFunID::WELFARE_HALL_SIGN);
    QueryDailySign();
}

void DailySignLogic::onRelogin() {
    needNotice_ = canAward_ = canSign_ = hasDoubleAward_ = false;
}

void DailySignLogic::QueryDailySign() {
    MsgAction::QueryDailySign(DALILY_SIGN_QUERY, 0, 0);
}

void DailySignLogic::QuerySign(int day) {
    if (ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) {
        MsgAction::QueryDailySign(DALILY_SIGN_SIGNIN, day, 0);
    }
}

// The count serves the bag check alone and is not sent; the request carries just the award's
// index.
void DailySignLogic::QueryReceiveAward(int index, int count) {
    if (ItemLogic::instance->CheckPackageCount(count, true, ItemLogic::TIPS_ALWAYS)) {
        MsgAction::QueryDailySign(DALILY_SIGN_AWARD, index, 0);
    }
}

void DailySignLogic::GetSignInfo(const ActionInfo& info) {
    // Must come first, because GetNextAwardIndex, GetAwardIndex and signDays all read info_.
    info_ = info;
    const int next = GetNextAwardIndex(true);
    const DateTime now = timerMgr->serverDateTime();
    const DateTime first = DateTime::of(now.year(), now.month(), 1);
    const int day = now.day();
    // dayOfWeek gives 0 for Sunday, which becomes 7, so a month that begins on a Sunday starts at
    // cell 7 and leaves cells 0 to 6 empty.
    start_ = first.dayOfWeek() == 0 ? DAYS_A_WEEK : first.dayOfWeek();
    const int days = GetDaysForMonth(now);
    // One past the last day's cell. If the 1st is a Wednesday in a month of 30 days, start_ is 3,
    // end_ is 33, and the 10th is cell 12.
    end_ = start_ + days;
    todayIndex_ = day + start_ - 1;
    signTimes_ = static_cast<int>(static_cast<int32_t>(info.param2));
    // Any bit left after the shift stands for a day past the month's end or an award past the
    // sixth. This is only logged, and the reply is used as it is.
    if ((static_cast<uint32_t>(info.param1) >> days) != 0 ||
        (static_cast<uint32_t>(info.param3) >> AWARD_TIMES.size())) {
        logWarning("A sign-in beyond its month or its awards: days {:#x}, awards {:#x}", info.param1, info.param3);
    }
    canSign_ = !bitSet(info.param1, day - 1);
    hasDoubleAward_ = info.param5 == 1;
    canAward_ = !GetAwardIndex().empty();
    // The notice also shows for a player of VIP level 4 or higher whose second sign is still open,
    // even with nothing else to do.
    needNotice_ =
        canSign_ || canAward_ ||
        (GameMain::playerInfo && GameMain::playerInfo->vipLevel() >= DOUBLESIGN_NEED_VIPLEVEL && !hasDoubleAward_);
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) {
        hall->UpdateSignNotice();
        const auto panel = UIMgr::GetOpenedUI<DailySignPanel>(GameFunID::WELFARE_HALL_SIGN);
        // The panel is redrawn only while its tab is selected; the notice above is refreshed
        // whenever the dialog is open.
        if (panel && hall->tabLeft->selectedIndex == PrayDialog::TAB_SIGN) {
            panel->UpdatePanelInfo(next, start_, end_, now, signDays(), day, signTimes_);
        }
    }
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
}

int DailySignLogic::GetDaysForMonth(const DateTime& dateNow) {
    const int month = dateNow.month();
    // Months count from 1 and the array from 0. February gets its 29th day here, as the array
    // holds 28.
    return DAYS_PER_MONTH.at(month - 1) + (month == 2 && isLeapYear(dateNow.year()) ? 1 : 0);
}

bool DailySignLogic::isLeapYear(int year) {
    // So 2000 and 2024 are leap years and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::vector<int> DailySignLogic::GetAwardIndex() const {
    const auto signs = static_cast<int32_t>(info_.param2);
    std::vector<int> awards;
    // Stopping at the first threshold not reached relies on AWARD_TIMES being ascending. With 8
    // signs and award mask 1, thresholds 2, 5 and 8 are reached, award 1 is taken, and the result
    // is 2 and 3.
    for (size_t k = 0; k < AWARD_TIMES.size() && AWARD_TIMES[k] <= signs; ++k) {
        if (!bitSet(info_.param3, static_cast<int>(k))) awards.push_back(static_cast<int>(k) + 1);
    }
    return awards;
}

int DailySignLogic::GetNextAwardIndex(bool isNext) const {
    const auto signs = static_cast<int32_t>(info_.param2);
    const auto beyond = std::ranges::find_if(AWARD_TIMES, [signs](int times) { return times > signs; });
    if (beyond == AWARD_TIMES.end()) return isNext ? 1 : -1;
    const int i = static_cast<int>(beyond - AWARD_TIMES.begin());
    // The range takes in the first award not yet reached. With 8 signs i is 3, so awards 1 to 4
    // are tried: mask 1 gives award 2, and mask 7 gives award 4, the one due at 12 signs.
    for (int k = 1; k <= i + 1; ++k) {
        if (!bitSet(info_.param3, k - 1)) return k;
    }
    return isNext ? i + 2 : -1;
}

}  // namespace jade
