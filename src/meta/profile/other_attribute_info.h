#pragma once

#include <cstdint>

namespace jade {

/// The attributes of a growth system as an overview shows them, for the hero or for another player.
struct OtherAttributeInfo {
    int64_t fightPower = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t life = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t critenacity = 0;
    int32_t ignore = 0;
};

}  // namespace jade
