#pragma once

#include "core/value.h"
#include "growth/pets/pet_utils.h"
#include "growth/wings/wing_utils.h"

// The rows from which actors take their models, sizes and effects. Each gives null for 0, and when there is no row.
