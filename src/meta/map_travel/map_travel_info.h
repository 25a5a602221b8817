#pragma once

#include <array>

#include "items/attributes/base_attribute.h"
#include "meta/map_travel/map_travel_const.h"

namespace jade {

class ByteArray;

/// One collection as the server reports it: its id and the fragments handed in to each slot. What it grants is
/// worked out from the held record of its id.
class MapTravelInfo final : public BaseAttribute {
public:
    MapTravelInfo() : BaseAttribute(true) {}

    /// The collection id; it travels in 64 bits, of which the low 32 are used.
    int32_t type = 0;
    std::array<int32_t, MapTravelConst::ITEM_MAXCOUNT> nums{};

    /// Reads the id and the five counts.
    static Ref<MapTravelInfo> FromBytes(ByteArray& data);

private:
    void calcAttribute() override;
};

/// What all reported collections grant together; a child of the hero's attributes.
class MapTravelAttribute final : public BaseAttribute {
public:
    MapTravelAttribute() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

}  // namespace jade
