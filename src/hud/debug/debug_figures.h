#pragma once

#include <string>

/// The paragraphs of the debug overlay, each ending in a line break.
namespace jade::DebugFigures {

/// Between the items of a line.
inline constexpr auto GAP = "        ";

std::string memory();
/// The models, effects, materials and loads.
std::string caches();
/// Of most pools, only those that have made suspiciously many objects.
std::string pools();
/// Looks the name up, which may block.
std::string host(const std::string& name);

}  // namespace jade::DebugFigures
