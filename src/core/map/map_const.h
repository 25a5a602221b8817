#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace jade {

/// The isometric grid, in map pixels.
namespace MapConst {

inline constexpr float NODE_WIDTH = 50;
inline constexpr float NODE_HEIGHT = 30;
/// The side of one tile of the map picture.
inline constexpr double THUNK_WIDTH = 512;

// Where the current map's grid lies in its picture. MapMask::fromBytes() sets these, and so moves every node.
inline glm::vec2 O{0, 0};
inline float MAP_X = 0;
inline float MAP_Y = 0;

}  // namespace MapConst

namespace GameMapConst {

/// An actor further than this many columns or rows from the hero is out of view.
inline constexpr int VIEWPORT_NODE_WIDTH = 20;

/// A server map id above this names one line of a map: table id * LINE_MAP_VALUE + line.
inline constexpr uint32_t LINE_MAP_MIN = 10'000'000;
inline constexpr uint32_t LINE_MAP_VALUE = 10'000;
/// On a line above 1, an NPC's actor id is its table id * 10 + LINE_NPC_VALUE + line.
inline constexpr int LINE_NPC_VALUE = 1'200'000;

// Bits of a map row's "type".
inline constexpr int MAPTYPE_NORMAL = 0;
inline constexpr int MAPTYPE_RECORD_DISABLE = 1;
inline constexpr int MAPTYPE_PK_DISABLE = 2;
inline constexpr int MAPTYPE_NOT_SHOW_OTHER = 4;
inline constexpr int MAPTYPE_ENEMY = 8;
inline constexpr int MAPTYPE_NREBORN = 32;
inline constexpr int MAPTYPE_ADD_PKVALUE = 64;
inline constexpr int MAPTYPE_NO_TEAM = 128;

inline constexpr int64_t ARENA_MAP = 29998;
inline constexpr int64_t MAINCITY_MAPID = 1012;
inline constexpr int64_t FIRST_MAPID = 1001;

}  // namespace GameMapConst

}  // namespace jade
