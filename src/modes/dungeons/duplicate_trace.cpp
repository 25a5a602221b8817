/*
 * Draws the trace panel from the step service's current row, status, kill counters and clock.
 * Opening fills in everything once; after that `ReDisplay` renews the bosses and kills, and
 * `RefreshLeftTime` the star clock or, after the end, the exit countdown. Both do nothing while
 * the panel is closed or no step is current. Bosses must be updated before kills, because the boss
 * pass sets the flag that decides whether the kill count is shown. A waiting teammate has a
 * separate polling timer that shares the top tip with the exit countdown.
 */
#include "modes/dungeons/duplicate_trace.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/team/team_logic.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"

namespace jade {

namespace {

constexpr float AWARD_SCALE = 0.65f;
// Upper bound on the numbered monster-count columns read from a step's row.
constexpr int MAX_KILL_COLUMNS = 9;
// Configuration ids of dungeon 28 in every difficulty and step, since 2800000 / 100000 is 28.
constexpr int64_t MONEY_FIRST = 2800000, MONEY_LAST = 2899999;

// There is no null check, so the service must exist before a trace method that uses it runs.
CommonStepDuplicateLogic& steps() {
    return *Ref<CommonStepDuplicateLogic>(CommonStepDuplicateLogic::Instance);
}

}  // namespace

void DuplicateTrace::onUIReady() {
    // The layout decides how many bosses can be shown: the first child reads boss column 1, the
    // second column 2, and so on.
    for (const Ref<Node>& head : fields->objBossHeadPart->children())
        listBossHead_.push_back(make<BossHeadRender>(head));
    DuplicateAwards::placeSlots(listDropItem_, fields->objAwardItems, AWARD_SCALE);
    slidesAway(fields->content, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
    fields->goTopTip->setActive(false);
}

void DuplicateTrace::onOpened() {
    UpdateDuplicateInfo();
    const TeamLogic* team = TeamLogic::instance.get();
    if (team && team->myTeam() && !team->isLeader()) {
        waitLeader_.setInterval({this, [this] { checkLeaderIn(); }}, WAIT_LEADER_CHECK_MS);
        // Checks at once instead of waiting for the first tick; if the step has already started,
        // this also stops the timer just set.
        checkLeaderIn();
    }
}

void DuplicateTrace::checkLeaderIn() {
    // The interval ends itself here if it fires after the panel has closed.
    if (!isOpened) return waitLeader_.clear();
    const bool waiting = steps().curStepStatus() == CommonStepDuplicateLogic::STATUS_BEFORE;
    fields->goTopTip->setActive(waiting);
    if (waiting) return fields->txtTopTip->setText(DuplicateStrings::STR_WAITING_LEADER_IN);
    // Polling must stop once the step has started, as the next tick would otherwise hide the tip
    // that `RefreshLeftTime` uses for the exit countdown.
    waitLeader_.clear();
}

void DuplicateTrace::onDisposed() {
    waitLeader_.clear();
    for (const Ref<BossHeadRender>& head : listBossHead_) head->SetActive(false);
    // `onUIReady` appends to this list, so heads left here would shift the boss columns of a later
    // build.
    listBossHead_.clear();
    listDropItem_.clear();
}

void DuplicateTrace::ReDisplay() {
    const Ref<Row>& row = steps().curCommonDuplicateConfig();
    if (!isOpened || !row) return;
    UpdateBossInfo(row);
    UpdateKilledCount();
}

void DuplicateTrace::RefreshLeftTime() {
    const Ref<Row>& row = steps().curCommonDuplicateConfig();
    if (!isOpened || !row) return;
    // The star clock stands still after the end; the top tip takes over with whole seconds, so
    // 4700 ms shows as 4.
    if (steps().curStepStatus() != CommonStepDuplicateLogic::STATUS_END) return UpdateLeftTime(row);
    fields->goTopTip->setActive(true);
    fields->txtTopTip->setText(
        formatText(DuplicateStrings::STR_LEAVEL_ING, truncateTo<int64_t>(steps().autoExitTimeLeft / 1000)));
}

void DuplicateTrace::UpdateDuplicateInfo() {
    const Ref<Row>& row = steps().curCommonDuplicateConfig();
    if (!row) return;
    fields->txtName->setText(MyJson::GetString(row, "name"));
    UpdateBossInfo(row);
    UpdateKilledCount();
    UpdateLeftTime(row);
    updateItemInfos(row);
}

void DuplicateTrace::UpdateBossInfo(const Ref<Row>& row) {
    // Recomputed on each pass and then read by `UpdateKilledCount`: one boss in the row is enough
    // to suppress the kill count.
    isShowBossHead_ = false;
    for (size_t i = 0; i < listBossHead_.size(); ++i) {
        // Boss columns and the service's kill marks count from 1, the list from 0.
        const int index = static_cast<int>(i) + 1;
        const int type = MyJson::GetInt(row, CommonStepDuplicateLogic::CONFIG_BOSSTYPE_NAME + toText(index));
        BossHeadRender& head = *listBossHead_[i];
        if (type == 0) {
            head.SetActive(false);
            continue;
        }
        isShowBossHead_ = true;
        head.SetActive(true);
        head.monsterType = type;
        head.isKilled = steps().CheckBossHasKilled(index);
        head.Update();
    }
}

void DuplicateTrace::UpdateKilledCount() {
    const int64_t id = MyJson::GetLong(steps().curCommonDuplicateConfig(), "id");
    if (isShowBossHead_ || id < MONEY_FIRST || id > MONEY_LAST) return;
    fields->killCountPart->setActive(true);
    // The count runs down: with 40 monsters and 10 killed, the text shows 30/40 and the bar stands
    // at 0.75.
    const int64_t max = steps().maxMonsters(), left = max - killedSoFar();
    fields->txtTotalKillCount->setText(formatText(DuplicateStrings::DAILY_DUPLICATE_STRINGS[15], left, max));
    // No monsters to count leaves the bar as it is.
    if (max != 0) fields->progressKillCount->setValue(static_cast<float>(left) / static_cast<float>(max));
}

// Adds up the kills over all steps of the difficulty so far. For id 2802003 (dungeon 28,
// difficulty 2, step 3), steps 1 and 2 count with their full configured numbers and step 3 with
// the live counters, or in full too once its status is the end. Step 0 gives no kills.
int64_t DuplicateTrace::killedSoFar() const {
    const int64_t id = MyJson::GetLong(steps().curCommonDuplicateConfig(), "id");
    const int current = std::max(0, DuplicateUtils::stepOf(id));
    const int difficulty = DuplicateUtils::difficultyOf(id), duplicateID = DuplicateUtils::duplicateOf(id);
    int64_t killed = 0;
    for (int step = 1; step <= current; ++step) {
        const Ref<Row> row =
            DuplicateUtils::GetDuplicateByType(DuplicateUtils::GetConfigID(duplicateID, difficulty, step));
        if (!row) continue;
        if (step < current || steps().curStepStatus() == CommonStepDuplicateLogic::STATUS_END) {
            for (int j = 1; j <= MAX_KILL_COLUMNS; ++j) {
                const int64_t needed =
                    MyJson::GetLong(row, CommonStepDuplicateLogic::CONFIG_MONSTERNUM_NAME + toText(j));
                // The first zero ends the row, so the columns must be filled without gaps; a
                // number behind a gap is not counted.
                if (needed == 0) break;
                killed += needed;
            }
        } else {
            killed += steps().numMonsterKilled1() + steps().numMonsterKilled2() + steps().numMonsterKilled3();
        }
    }
    return killed;
}

void DuplicateTrace::UpdateLeftTime(const Ref<Row>& row) {
    // The row holds seconds and the service milliseconds, hence the factors of 1000. A clock that
    // has run below zero counts as zero.
    const StarTime time =
        StarTime::of(MyJson::GetDouble(row, "totalsecs") * 1000, MyJson::GetDouble(row, "star3secs") * 1000,
                     MyJson::GetDouble(row, "star2secs") * 1000, std::max(0.0, steps().timeLeft()));
    const char* text = time.stars == 3   ? DuplicateStrings::TRACE_THREE_STAR_TIME
                       : time.stars == 2 ? DuplicateStrings::TRACE_TWO_STAR_TIME
                                         : DuplicateStrings::TRACE_ONE_STAR_TIME;
    // An unrated dungeon, or one whose one-star span is empty, keeps its bar as it is.
    if (time.span != 0) fields->progressBar->setValue(static_cast<float>(time.left / time.span));
    // Fractions are cut, not rounded: 61500 ms is formatted as 61 seconds.
    fields->txtLeftTime->setText(formatText(text, TimeUtils::FormatTimeSec2(truncateTo<int64_t>(time.left / 1000))));
}

void DuplicateTrace::updateItemInfos(const Ref<Row>& row) {
    const auto rewards = DuplicateLogic::instance
                             ? DuplicateLogic::instance->GetDuplicateViewRewards(MyJson::GetInt(row, "duplicateid"),
                                                                                 MyJson::GetInt(row, "difficulty"))
                             : std::nullopt;
    // A missing hall logic and an unknown difficulty both end as an empty list, and the slots are
    // still filled from it.
    const std::vector<std::string> entries = rewards.value_or(std::vector<std::string>());
    DuplicateAwards::fill(listDropItem_, entries);
}

}  // namespace jade
