/*
 * One repeating 20 ms timer lowers all the entries that Put stores, and removes the spent ones.
 */
#include "combat/skills/magic_cd.h"

namespace jade {
namespace {

constexpr int TICK_MS = 20;

}  // namespace

MagicCD::MagicCD() {
    timerCD_.setInterval({this, &MagicCD::coolingDown}, TICK_MS);
}

int32_t MagicCD::Get(int32_t key) const {
    const auto found = datas_.find(key);
    return found == datas_.end() ? 0 : found->second;
}

bool MagicCD::InCD(int32_t key, bool needPublicCD) const {
    return Get(key) > 0 || (needPublicCD && Get(TYPE_PUBLIC_CD) > 0);
}

void MagicCD::coolingDown(TimerTask& tick) {
    // Spent entries go before the subtraction: with a tick of 20, 30 becomes 10, then disappears.
    std::erase_if(datas_, [&](const auto& entry) { return entry.second <= tick.interval; });
    for (auto& [key, left] : datas_) left -= tick.interval;
}

}  // namespace jade
