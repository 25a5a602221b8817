/*
 * Turns level ids into modes and levels, reads the level table through a cache, and works out from
 * the reported progress which level each mode offers for a sweep or a fight. It also runs the
 * fight's clock, which finds the trace panel and feeds it the seconds left, and keeps the sweep
 * count behind the red point. Login, midnight and reconnect ask for the modes' state again, while
 * a relogin clears the clock, the cached rows and the listeners' state. Modes are 0 to 2
 * throughout, and locked modes show up as negative best levels.
 */
#include "modes/challenges/limit_challenge_logic.h"

#include <algorithm>
#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/map/map_id_const.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/common_fail_tip.h"
#include "items/logic/item_logic.h"
#include "modes/challenges/detail/limit_challenge_modes.h"
#include "modes/challenges/limit_challenge_const.h"
#include "modes/challenges/limit_challenge_panel.h"
#include "modes/challenges/limit_challenge_popups.h"
#include "modes/challenges/limit_challenge_trace.h"
#include "modes/challenges/msg_limit_challenge.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

using namespace limit_challenge;

namespace {

using namespace LimitChallengeConst;
using namespace LimitChallengeStrings;

constexpr Event<> CLG_HALL_RED_POINT_EVENT{"clg_hall_red_point_event"};
constexpr auto SQL_LIMITCHANLLENGE_ID = "select * from client_zr_base_limitchallenge where id = ?";

/// Keyed by level id; a miss is asked again.
std::unordered_map<int, Ref<Row>> allInfos;

// No value means the level has no row; an empty list means the row is there but its column names
// no award.
std::optional<LimitChallengeAwards> tableAwards(int level, int mode, const char* column) {
    const Ref<Row> row = LimitChallengeLogic::GetChallengeLevelData(level, mode);
    if (!row) return std::nullopt;
    LimitChallengeAwards awards;
    for (const std::string& entry : split(MyJson::GetString(row, column), '|')) {
        LimitChallengeLogic::processPrizeStr(entry, awards);
    }
    return awards;
}

}  // namespace

// Level ids

int LimitChallengeLogic::ConvertToLevelId(int level, int mode) {
    // Level 25 of mode 1 gives 25 + 1000 + 20001000 = 20002025. The base already holds the one
    // that turns mode 0 into the 1 of the id.
    return level + mode * 1000 + LEVEL_ID_BASE;
}

int LimitChallengeLogic::GetModeByLevelId(int levelId) {
    // The reverse of ConvertToLevelId(): 20002025 leaves 2025, the division gives 2, and less one
    // that is mode 1.
    return levelId % 10000 / 1000 - 1;
}

int LimitChallengeLogic::GetLevelByLevelId(int levelId) {
    return levelId % 1000;
}

// The table

Ref<Row> LimitChallengeLogic::GetChallengeLevelDataById(int levelId) {
    if (const auto known = allInfos.find(levelId); known != allInfos.end()) return known->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_LIMITCHANLLENGE_ID, {levelId});
    if (rows.empty()) return nullptr;
    // Only rows that were found are kept, so a missing level never leaves a null in the cache.
    return allInfos[levelId] = rows.front();
}

Ref<Row> LimitChallengeLogic::GetChallengeLevelData(int level, int mode) {
    return GetChallengeLevelDataById(ConvertToLevelId(level, mode));
}

int LimitChallengeLogic::GetBossId(int level, int mode) {
    const Ref<Row> row = GetChallengeLevelData(level, mode);
    return row ? MyJson::GetInt(row, "bossid") : -1;
}

int64_t LimitChallengeLogic::GetSuggestPower(int level, int mode) {
    const Ref<Row> row = GetChallengeLevelData(level, mode);
    return row ? MyJson::GetLong(row, "power") : -1;
}

// The hero level a mode asks for is read from the row of its first level.
int LimitChallengeLogic::getModeNeedLevel(int mode) {
    return MyJson::GetInt(GetChallengeLevelData(1, mode), "needlevel");
}

std::optional<LimitChallengeAwards> LimitChallengeLogic::GetAward(int level, int mode) const {
    // With a best level of 12, level 13 reads the first-clear column and level 12 the repeat one.
    // The mode must be a valid index here.
    return tableAwards(level, mode, level > _maxLevel[at(mode)] ? "first" : "param1");
}

std::optional<LimitChallengeAwards> LimitChallengeLogic::GetRandomAward(int level, int mode) {
    return tableAwards(level, mode, "random");
}

// "101*3" adds three of item 101 and "101" adds one. Empty entries, entries of more than two parts
// and item 0 are passed over without a log line.
void LimitChallengeLogic::processPrizeStr(const std::string& entry, LimitChallengeAwards& awards) {
    if (entry.empty()) return;
    const std::vector<std::string> parts = split(entry, '*');
    if (parts.size() > 2) return;
    const auto id = tryParseNumber<int>(parts[0]);
    const auto count = parts.size() == 2 ? tryParseNumber<int>(parts[1]) : std::optional<int>(1);
    // A number that does not read is a fault of the table's: the entry is left out.
    if (!id || !count) return logError("limit challenge: award entry '{}' does not read", entry);
    if (*id == 0) return;
    awards.emplace(*id, *count);
}

// Replies separate id and count by a space, as in "101 3|102 1". Unlike the table form, a lone id
// is refused here; a bad entry is logged and the rest are still read.
LimitChallengeAwards LimitChallengeLogic::parseReplyAwards(const std::string& text) {
    LimitChallengeAwards awards;
    for (const std::string& entry : split(text, '|')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = split(entry, ' ');
        const auto id = parts.size() == 2 ? tryParseNumber<int>(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? tryParseNumber<int>(parts[1]) : std::nullopt;
        if (!id || !count) {
            logError("limit challenge: award entry '{}' does not read", entry);
            continue;
        }
        awards.emplace(*id, *count);
    }
    return awards;
}

// Mode state

int LimitChallengeLogic::heroLevel() {
    // Without a player the level is 0, which keeps the level-bound checks closed.
    return GameMain::playerInfo ? GameMain::playerInfo->level() : 0;
}

int LimitChallengeLogic::GetModeMaxChanllenged(int mode) const {
    if (!validMode(mode)) return -1;
    if (mode == 0) return _maxLevel[0];
    // The negative result tells which condition fails: -1 the previous mode's best level, -2 the
    // hero's level, -3 both. Mode 0 has no conditions and returned above.
    int state = 0;
    if (_maxLevel[at(mode - 1)] < MODE_NEED_LEVEL[at(mode)]) state = -1;
    if (getModeNeedLevel(mode) > heroLevel()) state -= 2;
    return state < 0 ? state : _maxLevel[at(mode)];
}

int LimitChallengeLogic::GetModeCanSweep(int mode) const {
    if (!validMode(mode)) return -1;
    const int best = GetModeMaxChanllenged(mode);
    // Sweeps go upwards through the last ten passed levels. With a best of 25 and 3 sweeps used,
    // the next is 25 + 3 + 1 - 10 = 19; after 10 sweeps it is 26, past the best, so -1. With a
    // best of 4 the window is only levels 1 to 4. A best of 0 or a locked mode also ends at -1.
    const int next = best + sweepedCounts[at(mode)] + 1 - std::clamp(best, 0, ROLLBACK);
    return next > best ? -1 : next;
}

int LimitChallengeLogic::GetModeCanSweepOrChallenge(int mode) const {
    const int sweep = GetModeCanSweep(mode);
    return sweep >= 0 ? sweep : GetModeMaxChanllenged(mode) + 1;
}

int LimitChallengeLogic::GetModeCanSweepOrChallenge2(int mode) const {
    if (!validMode(mode)) return 1;
    const int best = GetModeMaxChanllenged(mode);
    if (best < 1) return 1;
    int candidate = best + 1;
    if (_maxCount[at(mode)] >= 0) {
        // Looks for the lowest level in the window with a count left, so a best of 25 scans 16 to
        // 25. Levels with no report in levelDict_ are skipped.
        for (int level = std::max(best - (ROLLBACK - 1), 1); level <= best; ++level) {
            const auto known = levelDict_.find(ConvertToLevelId(level, mode));
            if (known != levelDict_.end() && known->second->leftCount > 0) {
                candidate = level;
                break;
            }
        }
    }
    // After the top level there is no next one: a best of 40 in mode 0 gives candidate 41,
    // returned as 40.
    return std::min(candidate, MODE_MAX_LEVEL[at(mode)]);
}

bool LimitChallengeLogic::checkLevelPassed(int level, int mode) const {
    // Also true for the level right above the best one: with a best of 12 it holds up to level 13.
    return validMode(mode) && _maxLevel[at(mode)] >= level - 1;
}

bool LimitChallengeLogic::canActivity() const {
    return heroLevel() >= LIMIT_OPEN_LEV;
}

std::string LimitChallengeLogic::GetUnlockTips(int level, int mode) const {
    // Only the level that opens the next mode has a tip: 25 in mode 0 and 30 in mode 1. The mode
    // test also keeps mode + 1 inside the array.
    if ((mode == 0 || mode == 1) && level == MODE_NEED_LEVEL[at(mode + 1)]) {
        return std::string(TARGET_BOX_MODE_UNLOCK_NOTICE[at(mode)]);
    }
    return {};
}

std::array<std::string, 2> LimitChallengeLogic::Colors(int mode) const {
    constexpr auto GREEN = "6bff1b", RED = "f53b15";
    // Mode 0 has no mode before it, so it shows both conditions as met and the lookup of mode - 1
    // is never reached.
    if (mode < 1 || mode >= MODE_COUNT) return {GREEN, GREEN};
    return {_maxLevel[at(mode - 1)] >= MODE_NEED_LEVEL[at(mode)] ? GREEN : RED,
            heroLevel() >= getModeNeedLevel(mode) ? GREEN : RED};
}

int LimitChallengeLogic::GetChallengeLeftTime() const {
    // The server counts the seconds in single precision; so must the client, or the two part at the last second.
    const auto elapsed = static_cast<float>(GameMain::timerMgr->serverTime() - startChallengeServerTime) / 1000.0f;
    const int passed = roundTo<int>(static_cast<double>(elapsed));
    // One second is held back: in a fight of 60 seconds, 10.2 seconds after the start, this gives
    // 60 - 1 - 10 = 49. It does not go below 0.
    return std::max(0, curChallengeTime_ - 1 - passed);
}

int LimitChallengeLogic::GetChallengeSpendTime() const {
    return truncateTo<int>((GameMain::timerMgr->serverTime() - startChallengeServerTime) / 1000);
}

bool LimitChallengeLogic::IsShowLimitChallengeNotify() const {
    return DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_LIMITCHALLENGE, false) &&
           (fightPowerNotify || sweepedNotify_);
}

bool LimitChallengeLogic::IsInLimitChallenge(int64_t mapID) {
    // 0 stands for the map the hero is on now.
    if (mapID == 0) mapID = MapLogic::instance ? MapLogic::instance->pMapID() : 0;
    return mapID >= MapIDConst::LIMITCHALLENGE_FIRST_PMAP_ID && mapID <= MapIDConst::LIMITCHALLENGE_LAST_PAMP_ID;
}

bool LimitChallengeLogic::IsInLimitChallengeChangeToLimitChallenge() {
    const int64_t last = MapLogic::instance ? MapLogic::instance->lastMapId() : 0;
    return IsInLimitChallenge(0) && IsInLimitChallenge(last);
}

// Hooks

void LimitChallengeLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgLimitChallenge>();
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                   &LimitChallengeLogic::onDistributeLoginOk);
}

void LimitChallengeLogic::initLogin() {
    // Forgets which modes have answered before asking again, so hasQueryBack() speaks of this
    // login's replies only.
    _hasQueryBack = 0;
    QueryAllModeInfo();
    // The flag keeps a second login from adding the same listener twice, until onRelogin() removes
    // it.
    if (GameMain::playerInfo && !heroListening_) {
        GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &LimitChallengeLogic::onFightChanged});
        heroListening_ = true;
    }
}

void LimitChallengeLogic::initReConnect() {
    // The answered marks are kept here, unlike at login and midnight.
    QueryAllModeInfo();
}

void LimitChallengeLogic::MidNight() {
    _hasQueryBack = 0;
    QueryAllModeInfo();
}

void LimitChallengeLogic::onRelogin() {
    _challengeWin = nullptr;
    levelDict_.clear();
    allInfos.clear();
    _hasQueryBack = 0;
    curChallengeId_ = curChallengeTime_ = 0;
    startChallengeServerTime = 0;
    _timer.clear();
    fightPowerTimer.clear();
    traceTimer_.clear();
    fightPowerNotify = sweepedNotify_ = false;
    fightPowerNotifyCount = sweepedNotifyCount_ = 0;
    // Closed while the handle still points to it; once the handle is cleared this code could no
    // longer reach the panel.
    if (const Ref<LimitChallengeTrace> trace = tracePanel.lock(); trace && trace->isOpened) trace->Close();
    tracePanel = nullptr;
    if (GameMain::playerInfo && heroListening_) {
        GameMain::playerInfo->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &LimitChallengeLogic::onFightChanged});
    }
    // Reset even when there is no player, so that the next login listens again.
    heroListening_ = false;
}

// The clock

void LimitChallengeLogic::delayOpenTracePanel() {
    // The panel is asked for first, since the timer's ticks look for it.
    showTrack();
    startTimer();
}

void LimitChallengeLogic::showTrack() {
    WorldLogic::ShowDuplicateExitButton({this, &LimitChallengeLogic::RequestExitWithFalse});
    DialogUtils::OpenPanel(GameFunID::TRACE_LIMITCHALLENGE, GameMain::GameFixedUI);
}

void LimitChallengeLogic::startTimer() {
    // A clock that already runs is left alone, so repeated calls do not restart or double it.
    if (_timer.pending()) return;
    _timer.setInterval({this, &LimitChallengeLogic::onTimer}, TIMER_INTERVAL);
}

void LimitChallengeLogic::onTimer() {
    // The trace may not exist yet when the clock starts, so each tick looks for it until it is
    // found, and then fills it once if it is open.
    if (!tracePanel.lock()) {
        if (const Ref<LimitChallengeTrace> found =
                UIMgr::GetPanelByType<LimitChallengeTrace>(GameFunID::TRACE_LIMITCHALLENGE)) {
            tracePanel = found;
            if (found->isOpened) found->RefreshData();
        }
    }
    if (const Ref<LimitChallengeTrace> trace = tracePanel.lock(); trace && trace->isOpened) {
        trace->UpdateTime(GetChallengeLeftTime());
    }
    // Tested after the update, so the trace gets its 0 before the clock stops.
    if (GetChallengeLeftTime() < 1) closeTimer();
}

void LimitChallengeLogic::closeTimer() {
    if (!_timer.pending()) return;
    _timer.clear();
    // Only the handle is let go; the panel itself is not closed here.
    tracePanel = nullptr;
}

// Notices

void LimitChallengeLogic::checkNotified() {
    evtMgr->dispatch(CLG_HALL_RED_POINT_EVENT);
}

void LimitChallengeLogic::refreshSweepedNotify() {
    // Only the sweeps that can really be made: a mode whose window is done, or whose best level is below the sweeps
    // used, offers none, however many of its ten are left.
    int count = 0;
    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        if (GetModeMaxChanllenged(mode) <= 0) continue;
        // Counts the levels from the next sweep up to the best: a best of 25 with 19 next gives 25
        // - 19 + 1 = 7.
        if (const int next = GetModeCanSweep(mode); next >= 0) count += GetModeMaxChanllenged(mode) - next + 1;
    }
    sweepedNotifyCount_ = count;
    sweepedNotify_ = count != 0;
    checkNotified();
}

void LimitChallengeLogic::onFightChanged() {
    // Attributes can change in bursts. The first change starts the wait and later ones during it
    // are dropped, so a burst leads to one check.
    if (fightPowerTimer.pending()) return;
    fightPowerTimer.setTimeout({this, &LimitChallengeLogic::onUpdateTimer}, FIGHT_POWER_DELAY);
}

void LimitChallengeLogic::onUpdateTimer() {
    // Leaves the timer no longer pending, so the next change can start a new wait.
    fightPowerTimer.clear();
    if (heroLevel() < LIMIT_OPEN_LEV) return;
    fightPowerNotifyCount = 0;
    fightPowerNotify = false;
    // Sent after the fields are set, so that listeners read the new state.
    checkNotified();
}

}  // namespace jade
