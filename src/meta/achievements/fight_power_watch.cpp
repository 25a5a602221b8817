/*
 * Gathers a burst of changes into one report: the first starts the timer, later ones just replace
 * the node, and the power is read when it fires.
 */
#include "meta/achievements/fight_power_watch.h"

#include "items/attributes/base_attribute.h"
#include "meta/achievements/achieve_utils.h"

namespace jade {

FightPowerWatch::FightPowerWatch(int achieveType, int settleMs) : achieveType_(achieveType), settleMs_(settleMs) {}

void FightPowerWatch::changed(const Ref<BaseAttribute>& node) {
    node_ = node;
    // A pending timer is not restarted, so steady changes cannot keep putting the report off.
    if (!timer_.pending()) timer_.setTimeout({this, &FightPowerWatch::report}, settleMs_);
}

void FightPowerWatch::reset() {
    timer_.clear();
    node_ = nullptr;
    reported_ = 0;
}

void FightPowerWatch::report() {
    if (!node_) return;
    const int64_t fightPower = node_->fightPower();
    // With reported_ starting at 0, a first power of 0 is not reported.
    if (fightPower == reported_) return;
    AchieveUtils::UpdateFightPower(fightPower, achieveType_);
    reported_ = fightPower;
}

}  // namespace jade
