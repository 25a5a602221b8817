#include "world/hero/player_events.h"

#include <map>

namespace jade {

Event<> PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(int32_t type) {
    // An event only views its name.
    static std::map<int32_t, std::string> names;
    return {names.try_emplace(type, "player_attribute_change" + std::to_string(type)).first->second};
}

}  // namespace jade
