#pragma once

/// The values of `Screen::qualityLevel`.
namespace jade::GameQulityLevel {

inline constexpr int FASTEST = 0;
inline constexpr int FAST = 1;
inline constexpr int SIMPLE = 2;
inline constexpr int GOOD = 3;
inline constexpr int BEAUTIFUL = 4;
inline constexpr int WONDERFUL = 5;

}  // namespace jade::GameQulityLevel
