/*
 * Runs the expedition on the client: it asks the server for progress, keeps it per difficulty, and
 * answers what can be fought or collected. init() hooks up the message routes, and login,
 * reconnect and midnight each send fresh queries. Progress maps are keyed by difficulty index from
 * 0, while their values are whole stage ids whose difficulty counts from 1, so many methods shift
 * by one. The check methods store notice flags that IsShowExpeditionNotify only reads, and
 * checkNotified tells the hall to look again. A separate clock drives the fight's time, damage
 * rate and trace panel.
 */
#include "modes/challenges/expedition_logic.h"

#include <algorithm>
#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "items/logic/item_logic.h"
#include "modes/challenges/expedition_const.h"
#include "modes/challenges/expedition_panel.h"
#include "modes/challenges/expedition_tips.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace ExpeditionConst;
using ExpeditionStrings::EXPEDITION_STRINGS;

constexpr Event<> CLG_HALL_RED_POINT_EVENT{"clg_hall_red_point_event"};
constexpr auto SQL_EXPEDITION = "select * from client_expedition where id = ?";

// Table rows already read, by stage id. onRelogin leaves it alone, since rows come from the
// client's own table and do not depend on the player.
std::unordered_map<int, Ref<Row>> expeditionData;

// Gives null both when the panel does not exist and when it exists but is closed, so the refresh
// methods do nothing in either case.
Ref<ExpeditionPanel> openedPanel() {
    const Ref<ExpeditionPanel> panel = UIMgr::GetPanelByType<ExpeditionPanel>(GameFunID::DUPLICATE_EXPEDITION);
    return panel && panel->isOpened ? panel : nullptr;
}

}  // namespace

// Stage ids and the table

int ExpeditionUtils::BuildExpeditionID(int mode, int level) {
    // The level has to stay below 1000 to be split off again: mode 2, level 5 gives 2005, but
    // level 1000 would read back as mode 3, level 0.
    return mode * 1000 + level;
}

int ExpeditionUtils::GetExpeditionMode(int id) {
    return id / 1000;
}

int ExpeditionUtils::GetExpeditionLevel(int id) {
    return id % 1000;
}

Ref<Row> ExpeditionUtils::GetExpeditionDataByID(int id) {
    if (const auto known = expeditionData.find(id); known != expeditionData.end()) return known->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_EXPEDITION, {id});
    // A missing id is not remembered, so asking for it again runs the query again.
    if (rows.empty()) return nullptr;
    return expeditionData[id] = rows.front();
}

bool ExpeditionUtils::GetExpeditionBoxAwardState(int mask, int index) {
    // The range test comes first because shifting by a negative or too large count is undefined;
    // such an index reads as not taken. Mask 5 has indexes 0 and 2 taken.
    return index >= 0 && index < 31 && (mask & (1 << index)) != 0;
}

// Hooks

bool ExpeditionLogic::isExpeditionMapID(int64_t mapID) {
    return std::ranges::find(EXPEDITION_MAPS, mapID) != EXPEDITION_MAPS.end();
}

int ExpeditionLogic::valueAt(const std::map<int, int>& values, int index) {
    const auto known = values.find(index);
    // Uses find and not operator[], so asking about an absent index yields 0 without adding an
    // entry; the size of these maps is used as a count elsewhere.
    return known == values.end() ? 0 : known->second;
}

void ExpeditionLogic::init() {
    instance = this;
    DialogUtils::RegisterPanel<ExpeditionPanel>(GameFunID::DUPLICATE_EXPEDITION);
    MsgAction::route(MsgAction::ACTION_EXPEDITION, {this, &ExpeditionLogic::OnExpeditionAction});
    MsgString::route(MsgString::STRING_TYPE_EXPEDITION_FINISH, {this, &ExpeditionLogic::OnFinish});
    MsgString::route(MsgString::STRING_TYPE_EXPEDITION_INFO, {this, &ExpeditionLogic::OnExpeditionStringInfo});
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &ExpeditionLogic::checkNotified);
}

void ExpeditionLogic::initLogin() {
    QueryInfo(0);
    QueryDailyReward();
    // The flags keep a repeated login from adding the same listener twice.
    if (!openListening_) {
        evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ExpeditionLogic::initOpen);
        openListening_ = true;
    }
    // Without a hero yet, the flag stays false and a later initLogin can still add the listener.
    if (GameMain::playerInfo && !heroListening_) {
        GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &ExpeditionLogic::onFightChanged});
        heroListening_ = true;
    }
}

void ExpeditionLogic::initOpen(int funID) {
    if (funID != GameFunID::DUPLICATE_EXPEDITION) return;
    QueryInfo(0);
    QueryDailyReward();
    // Listens for one opening only. Resetting the flag stops onRelogin from cancelling a second
    // time and lets the next initLogin listen again.
    evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ExpeditionLogic::initOpen);
    openListening_ = false;
}

void ExpeditionLogic::initReConnect() {
    QueryInfo(0);
    QueryDailyReward();
}

void ExpeditionLogic::MidNight() {
    QueryInfo(1);
    QueryDailyReward();
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

void ExpeditionLogic::onRelogin() {
    curExpedition_.clear();
    perExpedition_.clear();
    oldExpedition_.clear();
    maxExpedition_.clear();
    dailyRewards_.clear();
    historyMask_.clear();
    boxMask_.clear();
    // 1000 is the id for no stage, so level checks on it give 0.
    atkExpedition_ = finishExpedition_ = NO_STAGE;
    finishItem_.clear();
    totalDamage_ = dps_ = 0;
    closeTimer();
    tracePanel = nullptr;
    isContinue = firstCanChanllenge_ = false;
    leftTime_ = boxCanAwardMask_ = historyCanAwardMask_ = 0;
    fightPowerTimer.clear();
    fightPowerNotify = boxAwardNotify = dailyBoxAwardNotify = false;
    pendingBoxes_.clear();
    pendingDaily_.clear();
    // Has to happen before heroListening_ is reset below, as the flag is the only record that a
    // listener is there to remove.
    if (GameMain::playerInfo && heroListening_) {
        GameMain::playerInfo->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &ExpeditionLogic::onFightChanged});
    }
    heroListening_ = false;
    if (openListening_) evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &ExpeditionLogic::initOpen);
    openListening_ = false;
}

void ExpeditionLogic::onMapChanged(int64_t /*mapID*/, int64_t pMapID, int64_t lastMapID) {
    // Tested first, so going from one expedition map to another shows the trace again and never
    // opens the stage panel.
    if (isExpeditionMapID(pMapID)) return showTrack();
    if (isExpeditionMapID(lastMapID) && !isContinue) DialogUtils::OpenDialog(GameFunID::DUPLICATE_EXPEDITION);
}

void ExpeditionLogic::showTrack() {
    WorldLogic::ShowDuplicateExitButton({this, &ExpeditionLogic::QueryQuit});
    DialogUtils::OpenPanel(GameFunID::TRACE_EXPEDITION, GameMain::GameFixedUI);
}

// The clock

void ExpeditionLogic::startTimer() {
    // A second start while the clock runs would otherwise set up the interval anew.
    if (timer_.pending()) return;
    timer_.setInterval({this, &ExpeditionLogic::onTimer}, CLOCK_TICK);
}

void ExpeditionLogic::onTimer() {
    if (leftTime_ > 0) --leftTime_;
    // Average over the time used, with at least 1 as divisor for the very start. With 98 left of
    // 118, 5000 damage gives 5000 / 20 = 250. The tick above must come first so that the current
    // second counts.
    dps_ = totalDamage_ / std::max(1, MAX_TIME - leftTime_);
    // The panel is held weakly and looked up again once it is gone; time and damage rate move on
    // even without it.
    if (!tracePanel.lock()) tracePanel = UIMgr::GetPanelByType<ExpeditionTracePanel>(GameFunID::TRACE_EXPEDITION);
    const Ref<ExpeditionTracePanel> trace = tracePanel.lock();
    if (!trace) return;
    if (!trace->isOpened) return;
    trace->RefreshData();
    trace->UpdateTime();
}

void ExpeditionLogic::closeTimer() {
    timer_.clear();
}

// Notices

void ExpeditionLogic::refreshPanel() {
    if (const Ref<ExpeditionPanel> panel = openedPanel()) panel->Refresh();
}

void ExpeditionLogic::refreshDailyReward() {
    if (const Ref<ExpeditionPanel> panel = openedPanel()) panel->UpdateDailyReward();
}

void ExpeditionLogic::checkNotified() {
    evtMgr->dispatch(CLG_HALL_RED_POINT_EVENT);
}

void ExpeditionLogic::onFightChanged() {
    // Gathers a burst of attribute changes into one update. Later changes do not restart the
    // delay, so steady changes cannot put it off forever.
    if (fightPowerTimer.pending()) return;
    fightPowerTimer.setTimeout({this, &ExpeditionLogic::onUpdateTimer}, FIGHT_POWER_DELAY);
}

void ExpeditionLogic::onUpdateTimer() {
    fightPowerTimer.clear();
    fightPowerNotify = false;
    checkNotified();
}

void ExpeditionLogic::checkBoxAward() {
    const int d = GetCurrentMode();
    const int stage = curExpedition(d), mask = boxMask(d);
    // Cleared before the early return, so a notice from an earlier check cannot outlive a stage id
    // that belongs to another difficulty.
    boxAwardNotify = false;
    if (stage / 1000 != d + 1) return;
    for (size_t i = 0; i < BOX_AWARD_LEVEL.size(); ++i) {
        // Stage 1004 with mask 1: the box for stage 2 is taken, the one for stage 4 is reached and
        // untaken, so the notice goes on.
        if (stage % 1000 >= BOX_AWARD_LEVEL[i] &&
            !ExpeditionUtils::GetExpeditionBoxAwardState(mask, static_cast<int>(i))) {
            boxAwardNotify = true;
        }
    }
}

void ExpeditionLogic::checkDailyBoxAwardNotify() {
    dailyBoxAwardNotify = true;
    for (int k = GetCurrentMode(); k >= 0; --k) {
        // One non-zero entry from the current difficulty down to index 0 is enough to turn the
        // notice off.
        if (dailyRewards(k) != 0) dailyBoxAwardNotify = false;
    }
}

bool ExpeditionLogic::IsShowExpeditionNotify() const {
    return DistributeLogic::IsOpen(GameFunID::DUPLICATE_EXPEDITION, false) &&
           (fightPowerNotify || boxAwardNotify || dailyBoxAwardNotify);
}

int ExpeditionLogic::checkBoxCanAward() const {
    int result = 0;
    for (const auto& [k, mask] : boxMask_) {
        for (size_t i = 0; i < BOX_AWARD_LEVEL.size(); ++i) {
            if (!ExpeditionUtils::GetExpeditionBoxAwardState(mask, static_cast<int>(i)) &&
                curExpedition(k) % 1000 >= BOX_AWARD_LEVEL[i]) {
                // Marks the difficulty, not the box: several open boxes of difficulty k still give
                // the single bit k.
                result |= 1 << k;
            }
        }
    }
    return result;
}

int ExpeditionLogic::checkhistoryCanAward() const {
    int result = 0;
    for (const auto& [k, mask] : boxMask_) {
        for (size_t j = 0; j < HISTORY_AWARD_LEVEL.size(); ++j) {
            // A best stage of 1010 with milestone mask 1 has 5 taken and 10 reached but untaken,
            // so bit 0 is set.
            if (!ExpeditionUtils::GetExpeditionBoxAwardState(historyMask(k), static_cast<int>(j)) &&
                maxExpedition(k) % 1000 >= HISTORY_AWARD_LEVEL[j]) {
                result |= 1 << k;
            }
        }
    }
    return result;
}

// Questions

int ExpeditionLogic::GetCurrentMode() const {
    // Walks down from the hardest difficulty known, m counting from 1 and the result from 0. With
    // bests 1020, 2007 and 3000, m = 3 fails on 7, m = 2 passes on 20, and the answer is 1. An
    // empty map gives 0.
    for (int m = static_cast<int>(curExpedition_.size()); m >= 1; --m) {
        if (isCanGroup(m)) return m - 1;
    }
    return 0;
}

bool ExpeditionLogic::isCanGroup(int mode) const {
    if (mode == 1) return true;
    if (mode < 1 || mode > MODE_COUNT) return false;
    // mode - 2 is the index of the difficulty before this one, whose last stage, 20, must have
    // been cleared.
    return maxExpedition(mode - 2) % 1000 > MAX_LEVEL - 1;
}

bool ExpeditionLogic::getFirstCanChanllenge(int mode) const {
    // The remainder is 0 for both 0 and 1000, so no entry and no stage cleared count alike.
    return groupCanChallenge(mode) && curExpedition(mode - 1) % 1000 == 0;
}

bool ExpeditionLogic::isFirstLevel(int id) const {
    // Compares whole ids: with a best of 2004, 2005 is a first clear and 2004 is not.
    return maxExpedition(id / 1000 - 1) < id;
}

bool ExpeditionLogic::isCanChallenge(int id) const {
    const int a = id / 1000, s = curExpedition(a - 1);
    // Only the stage right after today's last one qualifies. After 1004 that is 1005; with nothing
    // cleared it is stage 1, and the stored id's difficulty is then not compared because it may be
    // 0.
    return id % 1000 == s % 1000 + 1 && (s % 1000 < 1 || s / 1000 == a);
}

int64_t ExpeditionLogic::getChallengeFightPower() const {
    const int s = curExpedition(GetCurrentMode());
    int next = s + 1;
    // Holds the id at the last stage: from 1020, next is 1021 and becomes 1020 - 21 + 20 + 1 =
    // 1020.
    if (next % 1000 >= MAX_LEVEL + 1) next = s - next % 1000 + MAX_LEVEL + 1;
    return MyJson::GetLong(ExpeditionUtils::GetExpeditionDataByID(next), "power");
}

std::vector<ExpeditionItem> ExpeditionLogic::getDailyRewards(int nDifficuty) const {
    // Amounts grow with the best stage. At 12 they are 22000000, 240000 and 12 / 4 + 1 = 4; at 0
    // the second is 0 and is dropped, leaving two entries.
    const int best = maxExpedition(nDifficuty) % 1000;
    std::vector<ExpeditionItem> items;
    for (const ExpeditionItem& item : {ExpeditionItem{EXP_ICON_ID, EXP_COUNT1 + best * EXP_COUNT2},
                                       ExpeditionItem{GOD_YUAN_SPIRIT_ICON_ID, best * GOD_YUAN_SPIRIT_COUNT},
                                       ExpeditionItem{JIANG_LING_ICON_ID, best / JIANG_LING_COUNT + 1}}) {
        if (item.amount != 0) items.push_back(item);
    }
    return items;
}

int ExpeditionLogic::getDailyRewardCanGain() const {
    int result = 0;
    for (int k = 0; k < static_cast<int>(maxExpedition_.size()); ++k) {
        // Relies on the indexes running from 0 without gaps, as k counts up to the map's size.
        if (maxExpedition(k) % 1000 > 0 && dailyRewards(k) < 1) result |= 1 << k;
    }
    return result;
}

int ExpeditionLogic::getCurrentDailyRewardCanGain(int i) const {
    // Keeps the bit at position i, so the result can be compared with the mask from
    // getDailyRewardCanGain.
    return maxExpedition(i) % 1000 >= 1 && dailyRewards(i) == 0 ? 1 << i : 0;
}

}  // namespace jade
