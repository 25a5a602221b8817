#pragma once

#include "core/value.h"
#include "growth/wings/wing_utils.h"

// The rows from which actors take their models, sizes and effects. Each gives null for 0, and when there is no row.

namespace jade {

// TODO(pets): move into pet_utils.h.
namespace PetUtils {
Ref<Row> GetPetTypeData(int64_t petTypeID);
}

}  // namespace jade
