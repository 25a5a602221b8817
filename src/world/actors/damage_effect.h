#pragma once

#include "engine/base/object.h"

namespace jade {

class Role;

/// One hit, as it is to be shown.
struct DamageEffect {
    int type = 0;  ///< Bits of `SystemConst::BATTLE_...`.
    Handle<Role> target;
    uint64_t targetID = 0;
    int data = 0;           ///< The amount.
    bool opposite = false;  ///< The actor that is hit is the one at which the skill was aimed.
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
};

}  // namespace jade
