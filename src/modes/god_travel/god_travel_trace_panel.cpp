/*
 * Tracks the running god travel step: its name, star rating, time left, fight power and rewards.
 * ReDisplay refreshes everything and RefreshLeftTime just the clock; both act only while the panel
 * is open and the step status isn't STATUS_END. The dungeon row comes from the shared step logic,
 * and the matching god travel row supplies power and rewards.
 */
#include "modes/god_travel/god_travel_trace_panel.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_utils.h"
#include "ui/controls/profile_image_num_render.h"

namespace jade {

namespace {

// The logic must already exist when this is called, since its instance is dereferenced directly.
CommonStepDuplicateLogic& steps() {
    return *Ref<CommonStepDuplicateLogic>(CommonStepDuplicateLogic::Instance);
}

bool running() {
    return steps().curStepStatus() != CommonStepDuplicateLogic::STATUS_END;
}

}  // namespace

void GodTravelDuplicateTracePanel::onUIReady() {
    mTStarRender_ = make<DuplicateTStarRender>(fields->goTStar);
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->goFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    DuplicateAwards::placeSlots(_ListDropItem, fields->objAwardItems, ITEM_SCALE);
    slidesAway(fields->content, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void GodTravelDuplicateTracePanel::onDisposed() {
    _ListDropItem.clear();
    // The star display has a Dispose of its own, which has to run before the reference is dropped.
    if (mTStarRender_) mTStarRender_->Dispose();
    mTStarRender_ = nullptr;
    mFightPowerRender_ = nullptr;
}

void GodTravelDuplicateTracePanel::ReDisplay() {
    if (isOpened && running()) UpdateDuplicateInfo();
}

void GodTravelDuplicateTracePanel::RefreshLeftTime() {
    // UpdateLeftTime reads its columns straight from the row, so the config is checked here first.
    if (isOpened && steps().curCommonDuplicateConfig() && running()) UpdateLeftTime(steps().curCommonDuplicateConfig());
}

void GodTravelDuplicateTracePanel::UpdateDuplicateInfo() {
    const Ref<Row> dungeon = steps().curCommonDuplicateConfig();
    if (!dungeon) return;
    fields->txtName->setText(MyJson::GetString(dungeon, "name"));
    const Ref<Row> step = GodTravelUtils::GetGodTraByDuplicate(MyJson::GetLong(dungeon, "id"));
    // A dungeon that belongs to no god travel step gets its name shown and nothing more.
    if (!step) return;
    UpdateLeftTime(dungeon);
    updateItemInfos(step);
}

void GodTravelDuplicateTracePanel::UpdateLeftTime(const Ref<Row>& dungeon) {
    // timeLeft() is divided by 1000 to match the columns, which are in seconds, and is held at 0
    // once time is up. 90500 becomes 90.5, and if that is what remains of the phase, the label
    // cuts it to 90.
    const StarTime time = StarTime::of(static_cast<double>(MyJson::GetLong(dungeon, "totalsecs")),
                                       static_cast<double>(MyJson::GetLong(dungeon, "star3secs")),
                                       static_cast<double>(MyJson::GetLong(dungeon, "star2secs")),
                                       std::max(0.0, steps().timeLeft() / 1000));
    // An unrated phase has no length to measure the bar by, so the bar stays as it was.
    if (time.span != 0) fields->progressBar->setValue(static_cast<float>(time.left / time.span));
    mTStarRender_->Update(time.stars, false);
    // The star count doubles as the index of the text, so the strings must stay ordered by stars.
    fields->txtLeftTime->setText(formatText(GodTravelStrings::GOD_TRAVEL_TARCE_STRINGS[static_cast<size_t>(time.stars)],
                                            TimeUtils::FormatTimeSec2(truncateTo<int64_t>(time.left))));
}

void GodTravelDuplicateTracePanel::updateItemInfos(const Ref<Row>& step) {
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    mFightPowerRender_->Update(MyJson::GetLong(step, "power"));
    const int id = GodTravelLogic::GetGodTraLevelByLevStep(MyJson::GetInt(step, "type"), MyJson::GetInt(step, "step"));
    // The first-pass rewards are shown while the step's id is above the passed level: at level 4,
    // step 5 shows "first" and step 4 shows "param1". Without the travel logic, "param1" is used.
    const bool first = travel && travel->godTravelLevel() < id;
    const std::string rewards = MyJson::GetString(step, first ? "first" : "param1");
    // An empty column gives an empty list, without asking split about an empty string.
    DuplicateAwards::fill(_ListDropItem, rewards.empty() ? std::vector<std::string>{} : split(rewards, '|'));
}

}  // namespace jade
