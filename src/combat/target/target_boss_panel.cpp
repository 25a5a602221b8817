/*
 * Shows a boss's life as a stack of bars that each stand for an equal part of the maximum, the
 * last one emptying first. A new life makes animateLife glide the top filled bar to its share and
 * then go on with the bar below until the life is reached. Apart from that, opening and closing
 * the panel arm a short timer that folds the activity icons away or brings them back.
 */
#include "combat/target/target_boss_panel.h"

#include "core/map/map_id_const.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "widgets/tween/tween.h"
#include "world/actors/role.h"

namespace jade {
namespace {

/// From the middle of the screen's top: below the previews.
constexpr Vec2 PLACE{0, -164};
/// A bar with less than this share counts as empty.
constexpr float EMPTY = 0.005f;
constexpr uint32_t HUNDRED_MILLION = 100'000'000;
constexpr int ACTIVITY_CHECK_MS = 100;

}  // namespace

void TargetBossPanel::reopen() {
    TargetPanel::reopen();
    checkActivityListSoon();
}

void TargetBossPanel::onClosed() {
    TargetPanel::onClosed();
    checkActivityListSoon();
}

void TargetBossPanel::place() {
    placeAt(Pivot::Top, PLACE);
}

std::string TargetBossPanel::formatCostStr(int64_t life) const {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(life), HUNDRED_MILLION, 1);
}

float TargetBossPanel::shareOf(int bar, double life, int maxLife) const {
    const double bars = life * static_cast<double>(fields->bars.size()) / std::max(maxLife, 1);
    return static_cast<float>(std::clamp(bars - bar, 0.0, 1.0));
}

void TargetBossPanel::showLife(double life, int maxLife) {
    int count = 0;
    for (int bar = 0; bar < std::ssize(fields->bars); ++bar) {
        const float share = shareOf(bar, life, maxLife);
        fields->bars[bar]->setValue(share);
        if (share > 0) ++count;
    }
    showBarCount("x{0}", count);
    showLifeText(life, maxLife);
}

// Also clears the nearly empty bars that it passes. The result is -1 when no bar is left.
int TargetBossPanel::topBar() {
    int bar = static_cast<int>(fields->bars.size()) - 1;
    for (; bar >= 0 && fields->bars[bar]->value() < EMPTY; --bar) fields->bars[bar]->setValue(0);
    return bar;
}

/// One bar glides at a time, from the top down.
void TargetBossPanel::animateLife(int life, int maxLife) {
    // A life that has risen into an emptied bar is laid out anew.
    if (shareOf(topBar() + 1, life, maxLife) >= EMPTY) showLife(life, maxLife);
    // Asked again, since showLife may just have filled bars above the earlier top.
    const int bar = topBar();
    showBarCount("X{0}", bar + 1);
    if (bar < 0) return showLifeText(life, maxLife);

    // With 5 bars and a maximum of 1000 each bar is worth 200, so bar 2 at 0.25 reads (2 + 0.25) *
    // 200 = 450.
    const double eachPBLife = maxLife / static_cast<double>(fields->bars.size());
    const auto show = [=, this](double share) {
        fields->bars[bar]->setValue(static_cast<float>(share));
        showLifeText((bar + share) * eachPBLife, maxLife);
    };
    // If the glide emptied this bar, the next one down takes over; otherwise the exact life
    // replaces the interpolated text. A fall from 450 to 150 empties bars 2 and 1 in turn and
    // stops bar 0 at 0.75.
    const auto goOn = [=, this] { topBar() < bar ? animateLife(life, maxLife) : showLifeText(life, maxLife); };
    glide(fields->bars[bar]->value(), shareOf(bar, life, maxLife), {this, show})->onComplete({this, goOn});
}

void TargetBossPanel::showBarCount(const char* format, int count) {
    displayObject->at<Label>("txtLeftLife")->setText(formatText(format, count));
}

void TargetBossPanel::UpdateMaxLife(int maxLife) {
    target_ ? animateLife(std::min(target_->life(), maxLife), maxLife) : Close();
}

bool TargetBossPanel::IsInMainOrOutskyMap() {
    using namespace MapIDConst;
    const int64_t map = currentMapID();
    return (map >= FIRST_MAP && map <= MAINCITY_MAPID) || (map >= OUT_OF_SKY_START && map <= OUT_OF_SKY_END);
}

void TargetBossPanel::checkActivityListSoon() {
    // A pending check is not pushed back. It reads isOpened only when it fires, so closing and
    // reopening in between leaves the icons folded.
    if (!checkActTimer_.pending())
        checkActTimer_.setTimeout({this, &TargetBossPanel::checkActivityList}, ACTIVITY_CHECK_MS);
}

void TargetBossPanel::checkActivityList() {
    const Ref<MainTopRightPanel> icons = WorldLogic::topRightPanel;
    if (!isOpen(icons)) return;
    if (isOpened && icons->IsUnfold()) {
        // Set only when the list was unfolded, so a list that was already folded is not unfolded
        // when the panel closes.
        hasFoldedList_ = true;
        icons->ActivityIconList(false);
    } else if (!isOpened && std::exchange(hasFoldedList_, false)) {
        icons->ActivityIconList(true);
    }
}

}  // namespace jade
