#pragma once

#include "core/events/event.h"

namespace jade::VipStrings {

/// After every VIP information reply, changed or not. Scripts may listen.
inline constexpr Event<> VIP_LEVEL_CHANGED{"VIP_LEVEL_CHANGED"};

inline constexpr auto NEXT_LEVEL_NEED_NOTICE = "再消费{0}元宝即可升级，1元宝=1成长值";

}  // namespace jade::VipStrings
