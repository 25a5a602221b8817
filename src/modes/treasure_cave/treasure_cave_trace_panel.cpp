/*
 * Keeps the small tracker shown during a cave run up to date: the floor, its fight power, its
 * reward and the time left. The data comes from the step duplicate logic's current config, matched
 * by id to the cave table. Without a config the refresh methods leave the old text standing.
 */
#include "modes/treasure_cave/treasure_cave_trace_panel.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/treasure_cave/treasure_cave_const.h"
#include "modes/treasure_cave/treasure_cave_utils.h"
#include "ui/controls/profile_image_num_render.h"

namespace jade {

namespace {

CommonStepDuplicateLogic& steps() {
    return *Ref<CommonStepDuplicateLogic>(CommonStepDuplicateLogic::Instance);
}

}  // namespace

void TreasureCaveTracePanel::onUIReady() {
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->goFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    const Ref<Node>& place = fields->goAwakeItem;
    // The item slot takes the placeholder's position, and the placeholder is then hidden.
    item_.add(place->parent(), {}, ITEM_SCALE)->SetPosition(place->localPosition().x, place->localPosition().y);
    place->setActive(false);
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void TreasureCaveTracePanel::onDisposed() {
    item_.clear();
    mFightPowerRender_ = nullptr;
}

void TreasureCaveTracePanel::ReDisplay() {
    if (isOpened) UpdateTracePanel();
}

// Stops when no run is configured or when its id has no cave row. The reward's item type comes
// from the run's config, but its amount from the cave row.
void TreasureCaveTracePanel::UpdateTracePanel() {
    const Ref<Row>& config = steps().curCommonDuplicateConfig();
    const Ref<Row> row = config ? TreasureCaveUtils::GetTreasureCaveData(MyJson::GetLong(config, "id")) : nullptr;
    if (!row) return;
    fields->txtLevel->setText(formatText(TreasureCaveStrings::TREASURE_CAVE_NEXT_LEVEL, MyJson::GetInt(row, "dfloor")));
    mFightPowerRender_->Update(MyJson::GetLong(config, "fightpower"));
    const int item = MyJson::GetInt(config, "itemType1");
    TreasureCaveUtils::ShowReward(item_.at(0), item, TreasureCaveUtils::FloorReward(row));
}

// The time arrives in milliseconds and is cut to whole seconds, so 65400 shows as 65. An ended
// step shows 0, and a negative remainder is raised to 0.
void TreasureCaveTracePanel::RefreshLeftTime() {
    if (!isOpened || !steps().curCommonDuplicateConfig()) return;
    const bool ended = steps().curStepStatus() == CommonStepDuplicateLogic::STATUS_END;
    const int64_t seconds = ended ? 0 : truncateTo<int64_t>(std::max(0.0, steps().timeLeft()) / 1000);
    fields->txtLeftTime->setText(formatText(DuplicateStrings::TRACE_LEFT_TIME, TimeUtils::FormatTimeSec2(seconds)));
}

// Writes to the same label as RefreshLeftTime, so whichever ran last is what the player sees.
void TreasureCaveTracePanel::updateExitTime(double exitTime) {
    const int64_t seconds = truncateTo<int64_t>(std::max(0.0, exitTime) / 1000);
    fields->txtLeftTime->setText(formatText(DuplicateStrings::TRACE_EXIT_TIME, TimeUtils::TimeSecToString(seconds)));
}

}  // namespace jade
