/*
 * Sends the boss hub's requests and takes in the server's replies. Most requests are one message
 * with an action code and a single number; replies come back as an action with parameters or as
 * delimited text. Handlers store what they parse in the logic's own fields before they refresh
 * whichever screen is open, while a death notice goes straight to its panel. Two one-second timers
 * start here: one waits for the next wild-kill refill, the other counts down the boss records.
 */
#include "modes/bosses/challenge_boss_logic.h"

#include "hud/main/world_logic.h"
#include "modes/battlefield/battle_field_panel.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/god_boss_dead_panel.h"
#include "modes/bosses/trials_boss_panel.h"
#include "modes/bosses/wild_boss_panel.h"
#include "modes/bosses/world_boss_panel.h"
#include "modes/bosses/world_boss_trace_panel.h"

#include <algorithm>

#include "combat/auto/auto_fight_logic.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "net/commander.h"
#include "net/messages/msg_action.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

// Period of both timers and also the margin within which a refill counts as due, so a change here
// moves both.
constexpr int COUNTDOWN_MS = 1000;

}  // namespace

// Requests

void ChallengeBossLogic::queryBossInfo(int type) {
    MsgAction::ChallengeBoss(MSG_ACTION_QUERY_INFO, type);
}

void ChallengeBossLogic::queryBossLuckyList() {
    MsgAction::ChallengeBoss(MSG_ACTION_LUCKY_LIST, 0);
}

void ChallengeBossLogic::queryOutBurstInfo() {
    MsgAction::ChallengeBoss(MSG_ACTION_OUT_BURST, 0);
}

void ChallengeBossLogic::queryWorldBossEnterTimes() {
    MsgAction::ChallengeBoss(MSG_ACTION_WORLD_BOSS_TIME, 0);
}

void ChallengeBossLogic::QueryBuyWildBossAtkNum() {
    MsgAction::ChallengeBoss(MSG_ACTION_WILD_BOSS_QUERY_BUY_NUM, 0);
}

void ChallengeBossLogic::ToBuyWildBossAtkNum() {
    MsgAction::ChallengeBoss(MSG_ACTION_WILD_BOSS_TO_BUY_NUM, 0);
}

void ChallengeBossLogic::ToBuyWorldBossInspire() {
    MsgAction::ChallengeBoss(MSG_ACTION_WORLDBOSS_INSPIRE, 0);
}

void ChallengeBossLogic::QueryWildBossAtkNum() {
    MsgAction::QueryWildBossAtkNum();
}

void ChallengeBossLogic::EnterWorldBossMap(int32_t monsterType) {
    MsgAction::ChallengeBoss(ENTER_MAP, monsterType);
}

void ChallengeBossLogic::LeaveWorldBossMap() {
    MsgAction::ChallengeBoss(LEAVE_MAP, 0);
}

// Replies

void ChallengeBossLogic::OnQueryWildBossAtkNum(const ActionInfo& info) {
    leftWildAtkNum = static_cast<int32_t>(info.param1);
    addNumTimePoint = info.param2;
    // The old timer goes before a new one starts, so repeated replies never leave two ticking. It
    // runs only while the count is below the maximum; with a full count the time point becomes 0,
    // whatever the server sent.
    timerMgr->clearTask(_wildAtkNumTimer);
    _wildAtkNumTimer = NO_TIMER;
    if (leftWildAtkNum < ChallengeBossConst::MAX_WILD_ATK_NUM) {
        _wildAtkNumTimer = timerMgr->setInterval({this, [this] { onWildAtkNumTick(); }}, COUNTDOWN_MS);
    } else {
        addNumTimePoint = 0;
    }
    evtMgr->dispatch(ChallengeBossEvents::WILD_ATK_NUM_CHANGED, leftWildAtkNum);
    CheckWildBossRedPoint();
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->RefreshWildAtkNum(leftWildAtkNum);
        dialog->RefreshWildAddNumLeftTime(addNumTimePoint);
    }
}

void ChallengeBossLogic::onWildAtkNumTick() {
    // A time that does not parse counts as due, so it leads to a new query instead of a stuck
    // count-down.
    const auto point = DateTime::tryParse(toText(addNumTimePoint), "yyyyMMddHHmmss");
    // Once the refill is due, however late the tick, ask once for the new count.
    if (!point || static_cast<double>(point->milliseconds()) - timerMgr->serverTime() < COUNTDOWN_MS) {
        // The timer stops before the request; the reply starts it again if the count is still
        // short. A refill 900 ms ahead is asked for now, one 1000 ms ahead only redraws the time.
        timerMgr->clearTask(_wildAtkNumTimer);
        _wildAtkNumTimer = NO_TIMER;
        return QueryWildBossAtkNum();
    }
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->RefreshWildAddNumLeftTime(addNumTimePoint);
    }
}

// param1 is the action and param2 its value; an inspire reply also reads param3. An action without
// a case of its own is treated as a world-boss state, so a new action code needs a case here.
void ChallengeBossLogic::OnChallengeBoss(const ActionInfo& info) {
    const auto action = static_cast<int32_t>(info.param1);
    const auto param = static_cast<int32_t>(info.param2);
    switch (action) {
        case MSG_ACTION_WILD_BOSS_QUERY_BUY_NUM:
        case MSG_ACTION_WILD_BOSS_TO_BUY_NUM: hasBuyAtkNum = param; break;
        case MSG_ACTION_WORLDBOSS_INSPIRE_BACK:
            // Stored before the panel check, so the count is kept even when the trace panel is
            // closed.
            inspireCountDict[param] = static_cast<int32_t>(info.param3);
            if (_worldBossTracePanel && _worldBossTracePanel->isOpened) {
                _worldBossTracePanel->UpdateBtnInspire();
                _worldBossTracePanel->UpdateInspireTip(true);
            }
            break;
        default: SetBossActiveState(action, param);
    }
}

// Entry times only update their field: they neither touch the bosses nor raise the event.
// Otherwise any nonzero param means alive, and the event passes on the raw number.
void ChallengeBossLogic::SetBossActiveState(int action, int param) {
    if (action == MSG_ACTION_WORLD_BOSS_TIME) {
        worldBossEnterTime = param;
        return;
    }
    updateWorldBossData(param != 0);
    evtMgr->dispatch(ChallengeBossEvents::MSG_ACTION_WORLDBOSS_STATE, param);
}

// One state covers all the world bosses at once; wild ones keep theirs. The times of the former
// state are zeroed with it.
void ChallengeBossLogic::updateWorldBossData(bool alive) {
    for (const auto& [monsterType, info] : bossInfos) {
        if (info->type != CHALLENGEBOSS_TYPE_WORLD) continue;
        info->isAlive = alive ? 1 : 0;
        info->dealTime = info->overTime = 0;
    }
}

// Fewer than four fields are dropped silently, while four or more that FromArray turns down are
// logged. A good record replaces the whole former one of its monster type.
void ChallengeBossLogic::onStringChallengeBossInfo(const std::string& text) {
    constexpr size_t FEWEST_FIELDS = 4;
    if (text.empty()) return;
    const std::vector<std::string> fields = split(text, '=');
    if (fields.size() >= FEWEST_FIELDS) {
        if (const Ref<ChallengeBossInfo> info = ChallengeBossInfo::FromArray(fields)) {
            // Stored before the refreshes below, which are handed at most the monster type and not
            // the record.
            bossInfos[info->monsterType] = info;
            if (info->type == CHALLENGEBOSS_TYPE_WILD) CheckWildBossRedPoint();
            if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) dialog->UpdateBossInfo();
            // The boss's new record carries the kill that the tab behind the record has just counted.
            if (const Ref<ChallengeBossKillRecordTip> tip = ChallengeBossKillRecordTip::opened()) {
                tip->follow(info->monsterType);
            }
        } else {
            logWarning("A boss record that is no boss: {}", text);
        }
    }
    // One timer serves all the records: the first non-empty text starts it, even if its record was
    // rejected, and later ones find it running.
    if (_cooldownTimer == NO_TIMER) {
        _cooldownTimer = timerMgr->setInterval({this, &ChallengeBossLogic::onCoolDown}, COUNTDOWN_MS);
    }
}

// Nothing is kept here. The temporary vector lives until the loop ends, which lets its strings be
// moved out.
void ChallengeBossLogic::onStringChallengeBossDead(const std::string& text) {
    if (text.empty()) return;
    ValueList fields;
    for (std::string& field : split(text, '|')) fields.push_back(std::move(field));
    GodBossDeadPanel::instance()->Open(Value(std::move(fields)));
}

void ChallengeBossLogic::onOutBurst(int type, const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() < 2) return;
    OnSetOutBurstData(type, fields[0], fields[1]);
}

// The stage is the index of the first threshold that the count does not exceed, or the number of
// thresholds when it exceeds them all, so they must ascend. With {9, 15}, 9 kills give stage 0, 10
// to 15 give 1, and 16 give 2. An unreadable count or a type without thresholds changes nothing.
void ChallengeBossLogic::OnSetOutBurstData(int type, const std::string& strKillNum, const std::string& killName) {
    const auto killNum = tryParseNumber<int32_t>(strKillNum);
    const auto stages = challgeBossOutBurstStage.find(type);
    if (!killNum || stages == challgeBossOutBurstStage.end()) return;
    const std::vector<int32_t>& thresholds = stages->second;
    const auto first = std::find_if(thresholds.begin(), thresholds.end(), [&](int32_t at) { return at >= *killNum; });
    const auto stage = first == thresholds.end() ? thresholds.size() : static_cast<size_t>(first - thresholds.begin());
    auto& record = outBurst[type];
    record["killNum"] = toText(*killNum);
    record["killName"] = killName.empty() ? ChallengeBossStrings::OUT_BRUST_TIP_STRINGS[2] : killName;
    record["stage"] = toText(std::min<size_t>(stage, 2));
    if (const Ref<ChallengeBossOutBurstTip> tip = ChallengeBossOutBurstTip::opened()) tip->Update(type);
    ChallengeBossDialog::RefreshOutBurstData();
}

// Entries arrive one at a time and are dropped, not queued, while the trace panel is closed.
void ChallengeBossLogic::onRank(const BattleFieldInfoAction& info) {
    // The entry's kind comes first on the wire, then the activity that it ranks.
    if (info.id != BattleFieldInfoAction::BATTLE_ACTION_WORLDBOSS) return;
    if (!_worldBossTracePanel || !_worldBossTracePanel->isOpened) return;
    if (info.act == BattleFieldInfoAction::BATTLEFIELDINFO_ACT_MYSELF) {
        _myRankInfo = info;
        _hasMyRankInfo = true;
    } else {
        // Keyed by position, so a new holder overwrites the former one and the panel gets the
        // entries in rank order.
        _playerRanks[info.position] = {.rank = info.position, .name = info.name, .score = info.score};
    }
    _worldBossTracePanel->UpdateContentDamagePart(_playerRanks);
    // Null until the hero's own entry has come, which keeps "no rank yet" apart from a score of
    // zero.
    _worldBossTracePanel->UpdateSelfDamage(_hasMyRankInfo ? &_myRankInfo : nullptr);
}

}  // namespace jade
