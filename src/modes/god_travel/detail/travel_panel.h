#pragma once

// What the source files of the god travel panel share.

#include "modes/god_travel/god_travel_logic.h"

namespace jade::god_travel_panel {

inline GodTravelLogic& travel() {
    return *Ref<GodTravelLogic>(GodTravelLogic::Instance);
}

}  // namespace jade::god_travel_panel
