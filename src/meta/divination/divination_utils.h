#pragma once

#include <vector>

#include "core/value.h"

namespace jade::DivinationUtils {

/// The prize showcase's row; null without one, and a miss is asked again.
Ref<Row> GetDivinationDatas(int32_t id);
/// The item types whose draw plays the rare effect, read once.
const std::vector<int32_t>& GetDivinationGoodItem();

}  // namespace jade::DivinationUtils
