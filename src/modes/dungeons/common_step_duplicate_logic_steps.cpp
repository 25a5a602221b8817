// The server's reports of a run: steps, finish, rating, fail, entry counts and the automatic exit.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/daily_duplicate_panel.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "modes/dungeons/trace_panel.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

// Bound on the step count in fillMaxStep, which otherwise stops at the first step without a config
// row.
constexpr int MAX_STEPS = 9998;
constexpr int EXIT_AFTER_CONFIRM = 500;

/// 3, 2 or 1 stars for the seconds used; 0 for a dungeon that is not rated.
int starsFor(const Ref<Row>& row, int64_t usedTime) {
    const int64_t star3 = MyJson::GetLong(row, "star3secs"), star2 = MyJson::GetLong(row, "star2secs");
    if (star3 == 0 && star2 == 0) return 0;
    // Both limits are inclusive. With star3secs 120 and star2secs 300, 120 seconds give 3 stars,
    // 121 give 2 and 301 give 1.
    return usedTime <= star3 ? 3 : usedTime <= star2 ? 2 : 1;
}

// Reads an id and an amount from one entry, so "101 5" with a space gives {101, 5}. Exactly two
// numeric pieces are required; anything else gives nullopt and leaves the caller to skip the
// entry.
std::optional<std::pair<int, int>> idAndAmount(const std::string& entry, char separator) {
    const std::vector<std::string> pieces = split(entry, separator);
    if (pieces.size() != 2) return std::nullopt;
    const auto id = tryParseNumber<int>(pieces[0]);
    const auto amount = tryParseNumber<int>(pieces[1]);
    if (!id || !amount) return std::nullopt;
    return std::pair{*id, *amount};
}

}  // namespace

// Takes the server's report of the current step and also the replays from onNextStepLoop. Only a
// change of step number resets the deadline and the step totals; status and kills are stored on
// every report. A dungeon with a registered handler gets the report last, when the shared state is
// up to date, and that handler then replaces the default next-step request.
void CommonStepDuplicateLogic::OnStepInfo(int64_t configID, int stepStatus, int64_t kill1, int64_t kill2, int64_t kill3,
                                          double timeLeftSecs) {
    curConfig_ = DuplicateUtils::GetDuplicateByType(configID);
    const int step = curConfig_ ? MyJson::GetInt(curConfig_, "step") : DuplicateUtils::stepOf(configID);
    const bool isNewStep = step != curStep_;
    if (isNewStep) {
        curStep_ = step;
        // Seconds become milliseconds on the server's clock: 90 seconds left put the deadline
        // 90000 after serverTime(). It is set when the step changes, so repeated reports of the
        // same step do not move it.
        endTime_ = timeLeftSecs * 1000 + timerMgr->serverTime();
        fillMaxStep();
        stopNextStepLoop();
        AutoFightLogic::CommonStepDuplicateFightPositionChanged();
    }
    curStepStatus_ = stepStatus;
    if (stepStatus != STATUS_BEFORE) stopNextStepLoop();
    kills_ = {kill1, kill2, kill3};
    // kills_ must already hold the new counts, since tellsFightPositionOnSameStep compares them
    // with the config. A new step has told the fight logic above, so it is left out here.
    if (!isNewStep && curConfig_ && tellsFightPositionOnSameStep()) {
        AutoFightLogic::CommonStepDuplicateFightPositionChanged();
    }
    updateTracePanel(0);
    if (stepStatus == STATUS_END) {
        stopEndTimer();
    } else {
        startEndTimer();
    }

    const int duplicateID = currentDuplicateID();
    if (stepHandlerbyDuplicateID_.contains(duplicateID)) {
        const StepHandler handler = getStepHandlerbyDuplicateID(duplicateID);
        return handler({configID, stepStatus, kill1, kill2, kill3, timeLeftSecs});
    }
    if (stepStatus == STATUS_BEFORE) ToNextStep();
}

// True while at least one monster type of the step is still short of its number. A negative
// monster type takes its slot out. With 5 needed and 3 killed the answer is true; at 5 of 5 the
// next slot is looked at. A config value that throws ends the search with false.
bool CommonStepDuplicateLogic::tellsFightPositionOnSameStep() const {
    for (int n = 1; n <= MONSTER_KILL_TYPES; ++n) {
        try {
            if (MyJson::GetLong(curConfig_, CONFIG_MONSTERTYPE_NAME + toText(n)) >= 0 &&
                kills_[n - 1] < MyJson::GetLong(curConfig_, CONFIG_MONSTERNUM_NAME + toText(n))) {
                return true;
            }
        } catch (const std::exception&) {
            logWarning("Error:副本步骤信息处理monsterkill数量异常, i = {}", n);
            return false;
        }
    }
    return false;
}

// Counts the steps of this dungeon and difficulty by probing config ids from step 1 until one has
// no row, so the steps must be numbered without a gap. The monster total covers the whole run: two
// steps that need 5 and 3 give 8.
void CommonStepDuplicateLogic::fillMaxStep() {
    maxMonsters_ = maxStep_ = 0;
    if (!curConfig_) return;
    const int duplicateID = currentDuplicateID(), difficulty = MyJson::GetInt(curConfig_, "difficulty");
    for (int step = 1; step <= MAX_STEPS; ++step) {
        const Ref<Row> row =
            DuplicateUtils::GetDuplicateByType(DuplicateUtils::GetConfigID(duplicateID, difficulty, step));
        if (!row) break;
        maxStep_ = step;
        for (int n = 1; n <= MONSTER_KILL_TYPES; ++n)
            maxMonsters_ += MyJson::GetLong(row, CONFIG_MONSTERNUM_NAME + toText(n));
    }
}

void CommonStepDuplicateLogic::startEndTimer() {
    if (!endTimer_.pending()) endTimer_.setInterval({this, &CommonStepDuplicateLogic::onEndTimer}, END_TIMER_DELAY);
    onEndTimer();
}

void CommonStepDuplicateLogic::stopEndTimer() {
    endTimer_.clear();
    endTime_ = 0;
}

void CommonStepDuplicateLogic::onEndTimer() {
    if (ITracePanel* trace = duplicateTrace()) trace->RefreshLeftTime();
    if (timeLeft() <= 0) stopEndTimer();
}

void CommonStepDuplicateLogic::SetToNextStepLoop() {
    if (toNextStepLoopTimer_.pending()) return;
    // The interval is set before the first tick, so that a tick which finds the step already
    // started can clear it.
    toNextStepLoopTimer_.setInterval({this, &CommonStepDuplicateLogic::onNextStepLoop}, TO_NEXT_STEP_LOOP_DELAY);
    onNextStepLoop();
}

void CommonStepDuplicateLogic::stopNextStepLoop() {
    toNextStepLoopTimer_.clear();
}

void CommonStepDuplicateLogic::onNextStepLoop() {
    // The loop ends itself here once there is no config or the step has started. The replay below
    // passes timeLeft() back in seconds, the unit OnStepInfo expects.
    if (!curConfig_ || curStepStatus_ != STATUS_BEFORE) return stopNextStepLoop();
    // Replays the step as it stands, which sends the next-step request while it has not started.
    OnStepInfo(MyJson::GetLong(curConfig_, "id"), curStepStatus_, kills_[0], kills_[1], kills_[2], timeLeft() / 1000);
}

// Handles the end of one step or of the whole run. For the whole run it marks the step as ended,
// starts the automatic exit where that applies and stops the countdown. After that a registered
// handler takes the result, or the rewards are split and shown here.
void CommonStepDuplicateLogic::OnStepFinished(int64_t nConfigID, bool isAllFinished, int nDrawTimes, int64_t nUsedTime,
                                              const std::string& nRewards) {
    curConfig_ = DuplicateUtils::GetDuplicateByType(nConfigID);
    if (curConfig_) {
        ToQueryDuplicate(currentDuplicateID());
        ToQueryDuplicateTopTime(currentDuplicateID(), MyJson::GetInt(curConfig_, "difficulty"));
    }
    const Ref<MapLogic> map = MapLogic::instance;
    if (isAllFinished) {
        D::L("[TEST][CommonStepDuplicate] receive from Server[nConfigID:" + toText(nConfigID),
             "][isAllFinished:" + toText(isAllFinished), "][nDrawTimes:" + toText(nDrawTimes),
             "][nUsedTime:" + toText(nUsedTime), "][nRewards:" + nRewards, "]");
        curStep_ = curConfig_ ? MyJson::GetInt(curConfig_, "step") : DuplicateUtils::stepOf(nConfigID);
        // Set by hand so that the test at the end of this method holds even if no step report with
        // STATUS_END came before.
        curStepStatus_ = STATUS_END;
        // Nor in the treasure cave or god travel, which chain on to their next floor or step.
        if (IsInDuplicateMap(0) && !TreasureCaveLogic::CheckInTreasureCaveMap(0) && !GodTravelLogic::IsInGodTravel(0)) {
            // The run's rewards are won: a question of giving it up, still open, would promise to lose them.
            exitQuestion_.reset();
            startAutoExit();
        }
        stopEndTimer();
        if (DuplicateLogic::instance) DuplicateLogic::instance->OnTimerFinished();
    }
    // The cave's trace redraws itself on the next floor.
    if (ITracePanel* trace = duplicateTrace(); trace && !TreasureCaveLogic::CheckInTreasureCaveMap(0)) {
        trace->ReDisplay();
    }
    if (curConfig_ && stepFinishedHandlerbyDuplicateID_.contains(currentDuplicateID())) {
        const StepFinishedHandler handler = GetStepFinishedHandlerbyDuplicateID(currentDuplicateID());
        return handler({nConfigID, isAllFinished, nDrawTimes, nUsedTime, nRewards});
    }
    // The status is tested, not isAllFinished, so the finish of an intermediate step shows no
    // panel while its status is not STATUS_END.
    if (curStepStatus_ == STATUS_END) OnFinishedAward(nUsedTime, SplitRewards(nRewards, false).rewards);
}

// Parses the text "id amount;id amount|card;card". The part before the bar gives item totals and
// the part after it, read only on request, gives the cards. A malformed entry is logged and
// skipped, and the rest is still used.
CommonStepDuplicateLogic::SplitResult CommonStepDuplicateLogic::SplitRewards(const std::string& nRewards,
                                                                             bool isNeedParseCardRewards) {
    SplitResult result;
    const std::vector<std::string> parts = split(nRewards, '|');
    if (!parts.empty() && !parts[0].empty()) {
        for (const std::string& entry : split(parts[0], ';')) {
            if (entry.empty()) continue;
            if (const auto award = idAndAmount(entry, ' ')) {
                // The same item may come more than once and is added up: "101 5;102 3;101 2" gives
                // 7 of 101 and 3 of 102.
                result.rewards[award->first] += award->second;
            } else {
                logWarning("{}{}", DuplicateStrings::STEP_REWARD_PARSE_ERROR, entry);
            }
        }
    }
    if (!isNeedParseCardRewards || parts.size() < 2 || parts[1].empty()) return result;
    const std::vector<std::string> cards = split(parts[1], ';');
    // The key is the card's position in the text, and empty or malformed cards still use up
    // theirs: "1 10 5 0;;2 20 1 1" gives keys 0 and 2.
    for (size_t k = 0; k < cards.size(); ++k) {
        if (cards[k].empty()) continue;
        const std::vector<std::string> pieces = split(cards[k], ' ');
        std::array<int64_t, 4> card{};
        bool ok = pieces.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) {
            const auto number = tryParseNumber<int64_t>(pieces[i]);
            ok = number.has_value();
            card[i] = number.value_or(0);
        }
        if (!ok) {
            logWarning("{}{}", DuplicateStrings::CARD_REWARD_PARSE_ERROR, cards[k]);
            continue;
        }
        card[3] = card[3] != 0;
        result.cardRewards[static_cast<int>(k)] = card;
    }
    return result;
}

// Shows the success panel in one of two ways. With rewards, its confirm button leads to the exit;
// without, the panel lists the dungeon's preview rewards and gets an empty callback.
void CommonStepDuplicateLogic::OnFinishedAward(int64_t usedTime, Awards awardItems) {
    const std::string title =
        curConfig_ ? formatText(DuplicateStrings::DUPOVER_SUCCESS_STRINGS[0], MyJson::GetString(curConfig_, "name"))
                   : std::string();
    const int stars = starsFor(curConfig_, usedTime);
    if (!awardItems.empty()) {
        return DupoverSuccessPanel::instance()->ShowSuccessPanel(
            title, stars, usedTime, std::move(awardItems),
            {this, &CommonStepDuplicateLogic::onDupOverSuccessBtnConfirmClick});
    }
    const int duplicateID = currentDuplicateID();
    const int difficulty = MyJson::GetInt(curConfig_, "difficulty");
    if (const Ref<DuplicateLogic> hall = DuplicateLogic::instance) {
        const auto viewRewards = hall->GetDuplicateViewRewards(duplicateID, difficulty);
        for (const std::string& entry : viewRewards.value_or(std::vector<std::string>())) {
            // Unlike in SplitRewards, a repeated id keeps its first amount, and entries that do
            // not parse are dropped without a log line.
            if (const auto award = idAndAmount(entry, '*')) awardItems.try_emplace(award->first, award->second);
        }
        if (const auto known = hall->duplicateDatas().find(duplicateID); known != hall->duplicateDatas().end()) {
            // More entries used than allowed, such as 4 of 3, leaves -1 and no panel; 3 of 3
            // leaves 0 and the panel still opens.
            if (known->second->enterTimes() - known->second->usedTimes() < 0) return;
        }
    }
    DupoverSuccessPanel::instance()->ShowSuccessPanel(title, stars, usedTime, std::move(awardItems), {});
}

void CommonStepDuplicateLogic::startAutoExit() {
    autoExitTime_ = timerMgr->serverTime() + static_cast<double>(AUTO_EXIT_DELAY);
    if (!autoExitTimer_.pending()) {
        autoExitTimer_.setInterval({this, &CommonStepDuplicateLogic::onAutoExitTimer}, AUTO_EXIT_TIMER_DELAY);
    }
    onAutoExitTimer();
}

// The remaining time is stored before the trace is refreshed, clamped at 0 so that a late tick
// gives no negative value. At 0 the timer is removed and the exit requested.
void CommonStepDuplicateLogic::onAutoExitTimer() {
    autoExitTimeLeft = std::max(0.0, autoExitTime_ - timerMgr->serverTime());
    if (ITracePanel* trace = duplicateTrace()) trace->RefreshLeftTime();
    if (autoExitTimeLeft <= 0) removeAutoExitTimer(true);
}

void CommonStepDuplicateLogic::removeAutoExitTimer(bool isExit) {
    autoExitTimer_.clear();
    autoExitTime_ = 0;
    if (isExit) ToExit();
}

// The countdown is dropped first, so that the short exitTimer_ takes over the exit and the two do
// not both request it.
void CommonStepDuplicateLogic::onDupOverSuccessBtnConfirmClick() {
    autoExitTimer_.clear();
    autoExitTime_ = 0;
    exitTimer_.setTimeout({this, &CommonStepDuplicateLogic::onTimerToExit}, EXIT_AFTER_CONFIRM);
}

void CommonStepDuplicateLogic::OnDuplicateFail() {
    isFailed_ = true;
    // A cave run that passed a floor ends with its result instead.
    const Ref<TreasureCaveLogic> cave = TreasureCaveLogic::Instance;
    if (cave && TreasureCaveLogic::CheckInTreasureCaveMap(0) && cave->overFloor() != 0) {
        cave->ShowSuccessPanel();
    } else {
        ShowFail();
    }
    // Steps are numbered from 1, so a step of 0 makes the next run's first report count as new,
    // with a fresh deadline and totals.
    curStep_ = curStepStatus_ = 0;
}

void CommonStepDuplicateLogic::ShowFail() {
    CommonFailTip::instance()->Open();
}

void CommonStepDuplicateLogic::OnQueryDuplicate(int duplicateID, int times) {
    if (GodTravelLogic::GODTRAVEL_DUPLICATEID.contains(duplicateID)) {
        if (const Ref<GodTravelLogic> travel = GodTravelLogic::Instance)
            travel->UpdateChallengeTime(duplicateID, times);
    }
    if (ChallengeTrialsLogic::IsTrialsDuplicate(duplicateID) && ChallengeTrialsLogic::instance) {
        ChallengeTrialsLogic::instance->OnDuplicateVipInfo(duplicateID, times);
    }
    if (const Ref<DuplicateLogic> hall = DuplicateLogic::instance) {
        if (const auto known = hall->duplicateDatas().find(duplicateID); known != hall->duplicateDatas().end()) {
            const Ref<DuplicateData>& data = known->second;
            data->setUsedTimes(times);
            const int left = data->enterTimes() - data->usedTimes();
            if (const auto daily = UIMgr::GetOpenedUI<DailyDuplicatePanel>(GameFunID::DUPLICATE_SELF_DAILY)) {
                daily->OnSweepDuplicateFinished(duplicateID);
            }
            if (data->sort() == DuplicateConst::DUPLICATE_TYPE_DAILY) updateDailyDupLeftCount(duplicateID, left);
            if (duplicateID == DuplicateConst::TEAM_DUPLICATE_SHALL_ID &&
                data->sort() == DuplicateConst::DUPLICATE_TYPE_TEAM) {
                teamDupLeftChallengeCount = left;
                checkTeamDupNotified();
            }
            evtMgr->dispatch(DuplicateStrings::DUPLICATE_COUNT_CHANGED);
        }
    }
    if (SealMonsterLogic::isSealMonsterDuplicateID(duplicateID) && SealMonsterLogic::instance) {
        SealMonsterLogic::instance->AddFinishCount(times);
    }
}

// The total is summed anew from the per-dungeon counts, so a repeated report replaces its old
// value: a dungeon that reports 2 and then 1 adds 1, not 3.
void CommonStepDuplicateLogic::updateDailyDupLeftCount(int duplicateID, int leftChallengeCount) {
    dictDailyDupLeftCount_[duplicateID] = leftChallengeCount;
    allDailyDupLeftChallengeCount = 0;
    for (const auto& [id, left] : dictDailyDupLeftCount_) allDailyDupLeftChallengeCount += left;
}

void CommonStepDuplicateLogic::updateTeamDupLeftCount(int id, int leftCount) {
    if (id != DuplicateConst::TEAM_DUPLICATE_SHALL_ID) return;
    teamDupLeftChallengeCount = leftCount;
    checkTeamDupNotified();
}

void CommonStepDuplicateLogic::checkTeamDupNotified() {
    evtMgr->dispatch(DuplicateStrings::DUPLICATE_COUNT_CHANGED);
}

void CommonStepDuplicateLogic::onLoginCheckCompleted() {
    evtMgr->dispatch(DuplicateStrings::DUPLICATE_COUNT_CHANGED);
}

bool CommonStepDuplicateLogic::IsShowDailyDupNotify() const {
    return DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_DAILY) && allDailyDupLeftChallengeCount > 0;
}

bool CommonStepDuplicateLogic::IsShowTeamDupNotify() const {
    return DistributeLogic::IsOpen(GameFunID::DUPLICATE_SEAL_EVIL) && teamDupLeftChallengeCount > 0;
}

void CommonStepDuplicateLogic::MidNight() {
    allDailyDupLeftChallengeCount = 0;
    // The per-dungeon counts go together with the total, otherwise the next report would sum
    // yesterday's values back in.
    dictDailyDupLeftCount_.clear();
}

// Turns the player's best time into stars for a known dungeon. If the id is found only among the
// unlock dungeons, the same time is passed on as the unlock time of that difficulty.
void CommonStepDuplicateLogic::OnQueryDuplicateDifficulty(int duplicateID, int difficulty, int64_t myTopTime,
                                                          int64_t /*serverTopTime*/, int64_t /*playerID*/,
                                                          const std::string& /*name*/) {
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    if (!hall) return;
    if (const auto known = hall->duplicateDatas().find(duplicateID); known != hall->duplicateDatas().end()) {
        const Ref<Row> row =
            DuplicateUtils::GetDuplicateByType(DuplicateUtils::GetConfigID(duplicateID, difficulty, 1));
        if (!row) {
            return logWarning(
                "Error:查询日常 组队副本某个难度的最快通关时间返回，处理异常：duplicateID = {} ,difficulty = {}",
                duplicateID, difficulty);
        }
        // A best time below 1 gives no stars. With star3secs 120 and star2secs 300, times of 0,
        // 120, 200 and 301 give 0, 3, 2 and 1 stars.
        const int stars = myTopTime < 1                                    ? 0
                          : myTopTime <= MyJson::GetLong(row, "star3secs") ? 3
                          : myTopTime <= MyJson::GetLong(row, "star2secs") ? 2
                                                                           : 1;
        return known->second->SetStarByDifficulty(difficulty, stars);
    }
    if (const auto locked = hall->lockDuplicateDatas().find(duplicateID); locked != hall->lockDuplicateDatas().end()) {
        locked->second->SetUnLockTimeByDifficulty(difficulty, static_cast<double>(myTopTime) * 1000);
    }
}

void CommonStepDuplicateLogic::OnResource(const std::array<int64_t, 6>& amounts) {
    if (!curConfig_) return;
    if (const ResourceHandler handler = GetResourceHandlerbyDuplicateID(currentDuplicateID())) handler(amounts);
}

}  // namespace jade
