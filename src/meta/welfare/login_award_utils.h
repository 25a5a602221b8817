#pragma once

#include "core/value.h"

namespace jade::LoginAwardUtils {

/// The row of a login day; null without one, which is asked for again next time.
Ref<Row> GetAwardInfo(int id);

}  // namespace jade::LoginAwardUtils
