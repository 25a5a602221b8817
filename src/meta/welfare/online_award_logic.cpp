/*
 * Keeps the day's draw state as the server last reported it and turns player actions into
 * requests. Login, midnight and reaching the opening level ask for the reward list and the counts;
 * the counts reply also arms a timer that asks again at the next mark. A draw runs in three steps:
 * queryStartLottery sends it, onStart receives the slot and spins the open panel, and
 * queryGainAward claims it, sent by the panel after the spin or at once when no panel is open.
 */
#include "meta/welfare/online_award_logic.h"

#include <cmath>

#include "assets/data/table_cache.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "meta/welfare/online_award_panel.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto NO_DRAW_LEFT = "当前可抽奖次数为0";
constexpr auto NO_ROOM = "背包格子不够，无法抽奖";
constexpr int SECONDS_A_MINUTE = 60;
constexpr int MS_A_SECOND = 1000;

TableCache rewards{"select * from client_onlinereward where id = ?", TableCache::Misses::AskAgain};

Ref<OnlineAwardPanel> openPanel() {
    return UIMgr::GetOpenedUI<OnlineAwardPanel>(GameFunID::WELFARE_HALL_ONLINEAWARD);
}

}  // namespace

void OnlineAwardLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_ONLINE_AWARD, {this, &OnlineAwardLogic::onAction});
    MsgString::route(MsgString::STRING_ONLINE_AWARD, {this, &OnlineAwardLogic::onQueryTodayAwardArr});
    DialogUtils::RegisterPanel<OnlineAwardPanel>(GameFunID::WELFARE_HALL_ONLINEAWARD);
}

void OnlineAwardLogic::LoginOK() {
    queryTodayAwardArr();
    queryOnlineInfo();
    if (GameMain::playerInfo && GameMain::playerInfo->level() < WELFARE_OPEN_LEVEL) {
        evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &OnlineAwardLogic::onLevelChanged);
    }
}

// Tests the new level against a minimum, so a jump from 16 to 18 counts too. The first event that
// passes cancels the listening, so later level-ups send nothing.
void OnlineAwardLogic::onLevelChanged(uint16_t /*oldLevel*/, uint16_t level) {
    if (level < WELFARE_OPEN_LEVEL) return;
    queryTodayAwardArr();
    queryOnlineInfo();
    evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &OnlineAwardLogic::onLevelChanged);
}

void OnlineAwardLogic::MidNight() {
    queryTodayAwardArr();
    queryOnlineInfo();
}

void OnlineAwardLogic::onRelogin() {
    awardArr.clear();
    remainCount = totalTimes = curAwardIndex = 0;
    onlineTime = nextAwardTime = 0;
    awardedFlag = 0;
    // A timer left from the previous session would otherwise still send its query.
    nextDrawTimer_.clear();
    evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &OnlineAwardLogic::onLevelChanged);
}

void OnlineAwardLogic::setNeedNotice(bool isNeed) {
    if (!isNeed) return;
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->UpdateOnlineAwardNotice();
}

void OnlineAwardLogic::queryOnlineInfo() {
    MsgAction::sendOnlineAwardAction(QUERY_ONLINE_INFO);
}

void OnlineAwardLogic::queryGainAward() {
    MsgAction::sendOnlineAwardAction(GAIN);
}

void OnlineAwardLogic::queryTodayAwardArr() {
    MsgAction::sendOnlineAwardAction(QUERY_TODAY_AWARD_ARR);
}

void OnlineAwardLogic::queryStartLottery() {
    if (remainCount >= 1 && ItemLogic::instance->CheckPackageCount(1, false, ItemLogic::TIPS_ALWAYS)) {
        return MsgAction::sendOnlineAwardAction(SATRT);
    }
    // The bag is checked only when a draw is left, so remainCount alone tells which reason to
    // show. The button is enabled again because the panel disabled it before calling.
    MessageLogic::ShowErrorMessage(remainCount < 1 ? NO_DRAW_LEFT : NO_ROOM);
    if (const Ref<OnlineAwardPanel> panel = openPanel()) panel->SetButtonEnable(true);
}

// param1 picks the kind of reply. The reward list comes as text through onQueryTodayAwardArr
// instead, and other kinds are ignored.
void OnlineAwardLogic::onAction(const ActionInfo& info) {
    switch (static_cast<int32_t>(info.param1)) {
        case QUERY_ONLINE_INFO:
            return onQueryOnlineInfo(static_cast<int32_t>(info.param2), static_cast<int32_t>(info.param3),
                                     static_cast<float>(info.param4), static_cast<uint64_t>(info.param5));
        case SATRT: return onStart(static_cast<int>(info.param2));
        default: return;
    }
}

void OnlineAwardLogic::onQueryOnlineInfo(int useTimes, int total, float online, uint64_t flag) {
    if (total < 0 || total > SLOTS || useTimes < 0 || useTimes > total) {
        logWarning("Online draws out of range: {} used of {}", useTimes, total);
        // total goes first, being the upper bound for useTimes: 10 used of 12 becomes 9 of 9,
        // leaving 0 draws.
        total = std::clamp(total, 0, SLOTS);
        useTimes = std::clamp(useTimes, 0, total);
    }
    remainCount = total - useTimes;
    totalTimes = total;
    onlineTime = online;
    awardedFlag = flag;
    setNeedNotice(true);
    // totalTimes counts the marks already passed, so it indexes the next one: with 2 earned and
    // 1300 seconds online, 30 * 60 - 1300 leaves 500 seconds, and the timer below runs for 501000
    // ms. At nine there is no next mark, and the index would be past the end.
    nextAwardTime =
        totalTimes <= SLOTS - 1
            ? std::max(0.0f, static_cast<float>(ONLINE_GET_NEW_AWARDTIMES[totalTimes] * SECONDS_A_MINUTE) - onlineTime)
            : 0;
    // A second more, so that the server has counted the mark by then.
    if (nextAwardTime > 0) {
        nextDrawTimer_.setTimeout({this, [this] { queryOnlineInfo(); }},
                                  (static_cast<int>(std::ceil(nextAwardTime)) + 1) * MS_A_SECOND);
    } else {
        nextDrawTimer_.clear();
    }
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    if (const Ref<OnlineAwardPanel> panel = openPanel()) {
        panel->UpdateOnlineInfo();
        panel->UpdateAwardMask();
    }
}

void OnlineAwardLogic::onStart(int index) {
    if (index < 1 || index > SLOTS) {
        logWarning("An online draw won slot {}, which the wheel does not have", index);
        return;
    }
    const Ref<OnlineAwardPanel> panel = openPanel();
    if (!panel) {
        // The draw is spent on the server; claim it although there is nothing left to spin.
        queryGainAward();
        queryOnlineInfo();
        return;
    }
    panel->TurnItemTo(index);
    const size_t slot = static_cast<size_t>(index) - 1;
    // Holds the reward id named for the slot, or 0 when the list is too short or the entry is not
    // a number.
    curAwardIndex = slot < awardArr.size() ? tryParseNumber<int>(awardArr[slot]).value_or(0) : 0;
}

void OnlineAwardLogic::onQueryTodayAwardArr(const std::string& text) {
    awardArr = split(text, '-');
    if (awardArr.size() < static_cast<size_t>(SLOTS)) {
        logWarning("Today's online rewards name {} slots of nine: {}", awardArr.size(), text);
    }
    if (const Ref<OnlineAwardPanel> panel = openPanel()) panel->UpdateAwardIcon();
}

Ref<Row> OnlineAwardLogic::GetAwardItemInfos(int index) {
    return rewards.row(index);
}

// index counts from 0, so a flag of 5 marks slots 1 and 3. The bound of 64 keeps the shift within
// the flag's width.
bool OnlineAwardLogic::CheckIsGain(int index) const {
    return index >= 0 && index < 64 && ((awardedFlag >> index) & 1U) != 0;
}

}  // namespace jade
