/*
 * Fills the experience bar from wherever it stands to the hero's share of the level, and shows the
 * clock and the battery beside it. UpdateAddExp chooses the route: straight to the new share, or
 * to the full end and then from empty when the level has risen. Each run goes through fillTo,
 * whose one tween replaces the last, and the tenth marks are set once a run has ended. Clock and
 * battery are repainted on timers of their own.
 */
#include "hud/panels/bottom_exp_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/game_config.h"
#include "core/numbers.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/platform/device.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int SEGMENTS = 10;

/// 0 for a level without a row.
uint64_t neededAt(int level) {
    return MyJson::GetULong(LevelExpUtils::GetLevelUpExpData(level), "exp");
}

/// How much of its level the record has filled.
float shareOf(const PlayerInfo& hero) {
    const uint64_t needed = neededAt(hero.level());
    // A level without a row needs 0, which would divide by zero. Experience beyond the need counts
    // as a full bar.
    return needed == 0 ? 0 : std::min(static_cast<float>(hero.exp()) / static_cast<float>(needed), 1.0f);
}

std::string shortened(uint64_t exp) {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(exp), 100'000'000, 1);
}

}  // namespace

void BottomExpPanel::onUIReady() {
    fields->pbExp->setValue(0);
    // Under a dialog the parts leave in opposite directions: this one goes up by its own height,
    // the experience part down by its own.
    DialogSlide::put(fields->infoPart->node(), {0, fields->infoPart->height()});
    DialogSlide::put(fields->expPart->node(), {0, -fields->expPart->height()});
}

void BottomExpPanel::onOpened() {
    every(SystemConst::UPDATE_BATTERY_VALUE_DELAY_TIME, &BottomExpPanel::showBattery);
    showBattery();
    every(MS_PER_SECOND, &BottomExpPanel::onServerTimer);
    onServerTimer();
    UpdateAddExp();
}

void BottomExpPanel::delaySetPosition() {
    // Placing the panel does not raise onMoved, so the width is set once by hand as well.
    placeAt(Pivot::BottomLeft)->onMoved.connect(this, &BottomExpPanel::spanTheScreen);
    spanTheScreen();
}

void BottomExpPanel::spanTheScreen() {
    // The extra unit covers the fraction that truncation drops: 1136 pixels at a scale of 0.75 are
    // 1514.67 units, which become 1515.
    const int screenWidth = truncateTo(static_cast<float>(GameConfig::PIXEL_WIDTH) / GameConfig::REAL_UI_SCALE) + 1;
    fields->expPart->setWidth(screenWidth);
    const float segment = static_cast<float>(screenWidth) / SEGMENTS;
    float x = 0;
    // Adding before placing puts each mark at the end of its tenth: with a width of 1000 at 100,
    // 200 and so on.
    for (const Ref<Node>& mark : fields->ExpMasks) mark->setLocalPosition({x += segment, mark->localPosition().y, 0});
}

void BottomExpPanel::showBattery() {
    // Without a reading the battery shows as full.
    fields->pbDianchi->setValue(Device::batteryLevel().value_or(1));
}

void BottomExpPanel::onServerTimer() {
    const auto now = truncateTo<int64_t>(GameMain::timerMgr->serverTime());
    fields->txtTime->setText(TimeUtils::TimestampToString(now, TimeUtils::FORMAT_HHmm));
}

void BottomExpPanel::UpdateAddExp() {
    const Ref<PlayerInfo>& hero = GameMain::playerInfo;
    const uint64_t needed = hero ? neededAt(hero->level()) : 0;
    // With no hero, or no need known for the level, text and bar stay as they are.
    if (needed == 0) return;
    fields->curAndTotalExp->setText(formatText("[6bff1b]{0}[-]/{1}", shortened(hero->exp()), shortened(needed)));

    const Ref<PlayerInfo>& before = hero->oldPlayerInfo;
    if (before && before->level() < hero->level()) {
        // The time fits what was left of the old level: at a share of 0.75 the rest takes 2 * 0.25
        // = 0.5 seconds. Several levels gained at once still pass the end just once.
        fillTo(1, NEED_TIME * (1 - shareOf(*before)), {this, &BottomExpPanel::onTweenMoveMax});
    } else {
        fillToCurrent();
    }
}

void BottomExpPanel::onTweenMoveMax() {
    // The marks are cleared here too, or those of the old level would stand until the second run
    // ends.
    fields->pbExp->setValue(0);
    updateExpMask();
    fillToCurrent();
}

void BottomExpPanel::fillToCurrent() {
    const float share = shareOf(*GameMain::playerInfo);
    // The time is that of a run from empty, even if the bar starts further on: a share of 0.8
    // takes 1.6 seconds.
    fillTo(share, NEED_TIME * share, {this, &BottomExpPanel::updateExpMask});
}

void BottomExpPanel::fillTo(float value, float seconds, Action onFilled) {
    const auto get = [this] { return fields->pbExp->value(); };
    const auto set = [this](double shown) { fields->pbExp->setValue(static_cast<float>(shown)); };
    // Two tweens at once would both write the bar's value.
    Tween::stop(filling_);
    filling_ = Tween::value({this, get}, {this, set}, value, seconds)->ease(Ease::Linear)->onComplete(onFilled);
}

void BottomExpPanel::updateExpMask() {
    // At 0.37 this is 3, and counting down lights the first three marks; for the rest it is 0 or
    // less.
    int filled = truncateTo(fields->pbExp->value() * SEGMENTS);
    for (const Ref<Node>& mark : fields->ExpMasks) mark->setActive(filled-- > 0);
}

}  // namespace jade
