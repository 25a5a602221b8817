/*
 * Keeps the state of the weekly rebate cycle: which activity runs today, the amount it has counted
 * and the tiers already taken. The server's opening time unlocks the cycle, and the day is then
 * worked out from the fixed base date. State texts come in through the message route, are dropped
 * unless they belong to today's activity, and otherwise refresh the open panel and dialog. The
 * claim checks hold the stored amount and mask against today's rows, so they depend on the day
 * being set first.
 */
#include "meta/rebates/rebate_recharge_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "meta/rebates/circulate_rebate_dialog.h"
#include "meta/rebates/rebate_and_dragon_utils.h"
#include "meta/rebates/rebate_recharge_panel.h"
#include "meta/rebates/rebate_text.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr size_t STATE_FIELDS = 3;
// 0 marks the value as not yet worked out; BASE_DAY_TIME fills it at its first call.
double baseDayTime = 0;

// Tiers count from 1, so a caller must not pass 0. Mask 5, binary 101, has tiers 1 and 3 taken.
// The unsigned cast keeps the sign bit from spreading in the shift, and the remainder keeps the
// shift below 32.
bool isTaken(int mask, int tier) {
    return (static_cast<uint32_t>(mask) >> ((tier - 1) % 32) & 1U) != 0;
}

}  // namespace

double RebateRechargeLogic::BASE_DAY_TIME() {
    if (baseDayTime == 0) baseDayTime = TimeUtils::MillSecondByTimeString(BaseDayTime, TimeUtils::FORMAT_YYMMDD);
    return baseDayTime;
}

void RebateRechargeLogic::init() {
    instance = this;
    DialogUtils::RegisterPanel<RebateRechargePanel>(GameFunID::OPEN_SERVER_ACTIVITY_REBATE);
    // The circulating activities' states share one message; this logic takes the days of its week.
    MsgString::route(MsgString::STRING_TYPE_CIRCULATE_ACT, {this, &RebateRechargeLogic::onCirculateInfo});
}

void RebateRechargeLogic::initLogin() {
    MsgAction::QueryServerInfo();
    // Cancelled first so that a repeated login does not leave the handler registered twice.
    evtMgr->cancel(CommonEvent::SERVER_INFO, this, &RebateRechargeLogic::onServerTime);
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &RebateRechargeLogic::onServerTime);
    // The opening time may be known already, and then there is no need to wait for the event.
    if (GameMain::OpenServerTime != 0) onServerTime(GameMain::OpenServerTime, GameMain::MixServerTime);
}

void RebateRechargeLogic::initReConnect() {
    MsgAction::QueryServerInfo();
}

void RebateRechargeLogic::LoginOK() {
    QueryAllInfo();
    getOpenServerDay();
}

// The cycle turns at midnight, so the day is worked out anew; without that OnQueryInfo would go on
// accepting the previous day's activity.
void RebateRechargeLogic::MidNight() {
    QueryAllInfo();
    getOpenServerDay();
}

void RebateRechargeLogic::onRelogin() {
    // The next hero must not see this one's amount or claims.
    hasGetMoney = 0;
    rechargeType = 0;
}

void RebateRechargeLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    openServerTime = RebateText::openingMidnight(openTime);
    getOpenServerDay();
}

void RebateRechargeLogic::getOpenServerDay() {
    // The opening date serves as a switch here; the day itself is counted from BASE_DAY_TIME.
    if (openServerTime != 0) openCircleDays = getCurrentOffsetDay();
}

int RebateRechargeLogic::getCurrentOffsetDay() {
    const double now = GameMain::timerMgr->serverTime();
    if (now < BASE_DAY_TIME()) return 0;
    // Whole days since the base date plus one: 8.5 days give 9, and 9 % 7 is cycle day 2. A
    // multiple of 7, such as 14, leaves 0, which is returned as day 7.
    offRealDay = static_cast<int>(static_cast<int64_t>((now - BASE_DAY_TIME()) / static_cast<double>(dayTimeMs))) + 1;
    const int day = offRealDay % activityDays;
    return day == 0 ? activityDays : day;
}

int64_t RebateRechargeLogic::LeftTime() const {
    // The end of the day stored in offRealDay, less the time since the base date: with 9 stored
    // and 8.5 days passed, half a day is left. The result falls to zero or below once that day has
    // ended, until getCurrentOffsetDay stores the next one.
    return static_cast<int64_t>(static_cast<double>(offRealDay) * static_cast<double>(dayTimeMs) -
                                (GameMain::timerMgr->serverTime() - BASE_DAY_TIME()));
}

void RebateRechargeLogic::QueryAllInfo() {
    for (const int id : ACTIVITY_ID) QueryOpeningInfo(id);
}

void RebateRechargeLogic::QueryOpeningInfo(int activityId) {
    MsgAction::toQueryCirculateactInfo(activityId);
}

void RebateRechargeLogic::QueryReceiveOpeningReward(int index) {
    // Day 0 has no activity and would index before the start of the array.
    if (openCircleDays == 0) return;
    MsgAction::toGainCirculateactReward(ACTIVITY_ID[static_cast<size_t>(openCircleDays) - 1], index);
}

void RebateRechargeLogic::onCirculateInfo(const std::string& text) {
    // Reads the first field alone, so states of other activities on the shared route pass by
    // without a warning.
    const std::optional<int> id = tryParseNumber<int>(split(text, '|').front());
    if (id && std::ranges::find(ACTIVITY_ID, *id) != ACTIVITY_ID.end()) OnQueryInfo(text);
}

void RebateRechargeLogic::OnQueryInfo(const std::string& text) {
    const std::optional<std::vector<int>> fields = RebateText::numbers(text, STATE_FIELDS);
    if (!fields) return;
    const int id = (*fields)[0];
    if (std::ranges::find(ACTIVITY_ID, id) == ACTIVITY_ID.end()) {
        logWarning("A recharge-rebate state names activity {}, which is none of the week's: \"{}\"", id, text);
        return;
    }
    // The tiers compared are today's, so only today's activity may set the amount and the mask.
    if (openCircleDays == 0 || id != ACTIVITY_ID[static_cast<size_t>(openCircleDays) - 1]) return;
    // Stored before the redraw, since UpdateAllStatus reads the amount back from here.
    hasGetMoney = (*fields)[1];
    rechargeType = (*fields)[2];
    // The hall's tab shows the claims that the server has taken.
    if (const Ref<RebateRechargePanel> panel = RebateRechargePanel::opened()) panel->UpdateAllStatus();
    if (const Ref<CirculateRebateDialog> dialog = CirculateRebateDialog::opened()) dialog->UpdateRebateRedPoint();
}

bool RebateRechargeLogic::CheckCanAward(int index) const {
    const RowList& rows = RebateAndDragonUtils::GetRebateInfos(openCircleDays);
    // Row 0 is the head and no tier, and an unknown day gives an empty list; both are refused
    // before a row is touched.
    if (index < 1 || static_cast<size_t>(index) >= rows.size() || isTaken(rechargeType, index)) return false;
    return hasGetMoney >= MyJson::GetLong(rows[static_cast<size_t>(index)], "openvalue");
}

bool RebateRechargeLogic::CheckHasAward() const {
    const RowList& rows = RebateAndDragonUtils::GetRebateInfos(openCircleDays);
    for (int k = 1; k <= activityDays && static_cast<size_t>(k) < rows.size(); ++k) {
        if (!isTaken(rechargeType, k) && MyJson::GetLong(rows[static_cast<size_t>(k)], "openvalue") <= hasGetMoney)
            return true;
    }
    return false;
}

}  // namespace jade
