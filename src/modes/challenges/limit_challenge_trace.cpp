/*
 * Fills the side trace of a limit challenge from LimitChallengeLogic: the title, two rows of
 * awards and a suggested power. The slots and the power renderer are built when the UI is ready,
 * and RefreshData then writes into them on opening and on redisplay. The time left takes its own
 * path, through UpdateTime, from a caller that holds the seconds.
 */
#include "modes/challenges/limit_challenge_trace.h"

#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/challenges/limit_challenge_const.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_strings.h"
#include "ui/controls/profile_image_num_render.h"

namespace jade {

void LimitChallengeTrace::onUIReady() {
    mFightPower =
        make<ProfileImageNumRender>(fields->fightPowerObj, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    DuplicateAwards::placeSlots(itemRenders, fields->awardItems, ITEM_SCALE);
    DuplicateAwards::placeSlots(itemRenders2, fields->awardItems2, ITEM_SCALE);
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
}

void LimitChallengeTrace::onDisposed() {
    itemRenders.clear();
    itemRenders2.clear();
    mFightPower = nullptr;
}

void LimitChallengeTrace::RefreshData() {
    const Ref<LimitChallengeLogic> logic = LimitChallengeLogic::instance;
    const int id = logic ? logic->curChallengeId() : 0;
    // No logic and a challenge id of 0 are treated alike: the refresh ends before any label or
    // slot is touched.
    if (!fields || id == 0) return;
    const int mode = LimitChallengeLogic::GetModeByLevelId(id), level = LimitChallengeLogic::GetLevelByLevelId(id);
    // The mode indexes the name table below, so both ends are checked first; the level is only a
    // number put into the text.
    if (mode < 0 || mode >= LimitChallengeConst::MODE_COUNT) return;
    fields->txtDuplicateName->setText(
        formatText(LimitChallengeStrings::LEVEL_TYPE_NAME_FORMAT[static_cast<size_t>(mode)], level));
    const std::optional<LimitChallengeAwards> awards = logic->GetAward(level, mode);
    if (!awards) return;
    refreshAward(itemRenders, awards);
    const std::optional<LimitChallengeAwards> random = LimitChallengeLogic::GetRandomAward(level, mode);
    if (!random) return;
    refreshAward(itemRenders2, random);
    mFightPower->Update(LimitChallengeLogic::GetSuggestPower(level, mode));
}

void LimitChallengeTrace::refreshAward(const ItemSlots& slots, const std::optional<LimitChallengeAwards>& awards) {
    // An empty award list is passed over like a missing one, so the slots keep what they last
    // showed.
    if (awards && !awards->empty()) DuplicateAwards::show(slots, *awards);
}

void LimitChallengeTrace::UpdateTime(int leftTime) {
    if (!fields) return;
    fields->txtLeftTime->setText(formatText(DuplicateStrings::TRACE_LEFT_TIME, TimeUtils::FormatTimeSec(leftTime)));
}

}  // namespace jade
