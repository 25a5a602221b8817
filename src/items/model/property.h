#pragma once

#include <array>
#include <optional>

#include "core/value.h"

namespace jade {

/// One random property of a piece of equipment.
struct Property {
    /// By colour: how many random properties a piece has open.
    static constexpr std::array RANK_OPEN_COUNT{0, 0, 0, 2, 3, 3, 3, 4, 5};
    /// By the number of a property, counted from 1: the colour at which it opens.
    static constexpr std::array STRING_OPEN_COUNT{0, 0, 3, 4, 7, 8};

    /// The properties that come with red and with real-gold equipment.
    static constexpr int EQUIP_RED_RANDOMID = 22301;
    static constexpr int EQUIP_REALGOLDEN_RANDOMID = 23301;

    /// Its kind times 1000, plus a grade.
    int id = 0;
    /// Its row of the random-property table.
    Ref<Row> propertyData;

    int kind() const { return id / 1000; }

    /// Nothing when the table has no row for the id.
    static std::optional<Property> FromString(int id);
};

}  // namespace jade
