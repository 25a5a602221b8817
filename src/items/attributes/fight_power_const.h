#pragma once

#include <cstdint>

/// Fight power is the sum of each attribute's value times its factor, divided by SCALE.
namespace jade::FightPowerConst {

inline constexpr int SCALE = 10000;

/// 0 for a type that does not count.
int GetFactor(int type);

/// The fight power of `value` points of one attribute, in the server's single precision.
uint32_t fightPowerOf(int type, int64_t value);

}  // namespace jade::FightPowerConst
