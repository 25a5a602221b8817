/*
 * Shows on the boss button how long it is until the next awaited boss is back. Each monster type
 * brings a callback that tells its time left in milliseconds; one timer reads them every second
 * and runs only while a monster is listed. Init has to come first, as additions before it are
 * ignored.
 */
#include "hud/panels/main_top_right_notice_time.h"

#include "core/numbers.h"
#include "core/time/time_utils.h"
#include "engine/scene/node.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr auto BOSS_IS_BACK = "[6bff1b]已刷新[-]";

}  // namespace

const Ref<MainTopRightNoticeTime>& MainTopRightNoticeTime::Instance() {
    static const Ref<MainTopRightNoticeTime> instance = make<MainTopRightNoticeTime>();
    return instance;
}

void MainTopRightNoticeTime::Init(const Ref<Node>& bossButton) {
    displayObject_ = bossButton->at("noticeTime");
    txtTime_ = displayObject_->at<Label>("txtTime");
    displayObject_->setActive(false);
}

void MainTopRightNoticeTime::AddNoticeMonster(uint32_t monsterType, TimeLeft timeLeft) {
    if (!displayObject_) return;
    // Adding a type that is already listed keeps its first callback, because emplace does not
    // overwrite.
    noticeMonsters_.emplace(monsterType, std::move(timeLeft));
    if (checkTimer_.pending()) return;
    check();
    checkTimer_.setInterval({this, &MainTopRightNoticeTime::check}, MS_PER_SECOND);
}

void MainTopRightNoticeTime::RemoveNoticeTime(uint32_t monsterType) {
    if (noticeMonsters_.erase(monsterType) == 0 || !noticeMonsters_.empty()) return;
    checkTimer_.clear();
    displayObject_->setActive(false);
}

void MainTopRightNoticeTime::check() {
    txtTime_->setText(text());
    displayObject_->setActive(true);
}

std::string MainTopRightNoticeTime::text() const {
    double soonest = std::numeric_limits<int32_t>::max();
    // The loop runs over a separate map, so a callback that changes noticeMonsters_ does not upset
    // it. One boss that is due decides the text at once; otherwise the shortest time counts.
    for (const auto& [monsterType, timeLeft] : OrderedMap<uint32_t, TimeLeft>(noticeMonsters_)) {
        const double left = timeLeft(monsterType);
        if (left <= 0) return BOSS_IS_BACK;
        soonest = std::min(soonest, left);
    }
    // Whole seconds are cut, not rounded: 1500 counts as 1 second, and 1000 or less shows 00:00.
    return soonest > MS_PER_SECOND ? TimeUtils::FormatTimeSec2(truncateTo(soonest / MS_PER_SECOND)) : "00:00";
}

}  // namespace jade
