#pragma once

#include <string_view>

namespace jade {

/// An event of the bus: its name, by which scripts know it, and the types of its payload. A record that is only
/// forward-declared will do: `inline constexpr Event<Ref<ItemInfo>> ITEM_EQUIP{"ItemEquip"};`
template <class... Args>
struct Event {
    std::string_view name;
};

}  // namespace jade
