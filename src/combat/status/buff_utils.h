#pragma once

#include "core/value.h"

namespace jade::BuffUtils {

/// How a status shows; null for one that does not.
Ref<Row> GetBuffData(uint32_t type);

}  // namespace jade::BuffUtils
