#pragma once

#include <array>

#include "core/value.h"

/// The eight layers of the heavens, numbered from 1.
namespace jade::OutOfSkyUtils {

inline constexpr std::array<int64_t, 8> OUTOFSKY_MAP_ID{2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009};
inline constexpr int LAYER_COUNT = OUTOFSKY_MAP_ID.size();
/// The daily task that is done there.
inline constexpr uint64_t OUTOFSKY_TASK_ID = 5112;

/// A layer's row, or null.
Ref<Row> GetOutOfSkyData(int id);

}  // namespace jade::OutOfSkyUtils

namespace jade::OutOfSkyLogic {

/// Asks for a free flight, without any check.
void QueryFlyTarget(int mapId, int posx, int posy);

}  // namespace jade::OutOfSkyLogic
