#pragma once

#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/hero/player_info.h"

namespace jade {

/// The steps of entering a map are reported only for beginners.
inline void reportMapActionPoint(std::string_view point, std::string_view extension) {
    if (GameMain::playerInfo->level() > SystemConst::reportChangeMapActionLevel) return;
    ReportPlayerActionPointUtils::ReportPlayerActionPoint(point, extension);
}

}  // namespace jade
