#include "core/numbers.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/base/log.h"

namespace jade {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return instance;
}

}  // namespace

double roundHalfEven(double value) {
    // The process never leaves the default rounding mode, which is "to nearest, ties to even".
    return std::nearbyint(value);
}

double roundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

void detail::throwDivisionByZero() {
    throw Error("division by zero");
}

int MathUtils::RandInt(int limit) {
    if (limit == 0) return 0;
    const auto draw = static_cast<int64_t>(generator()() >> 1);
    return static_cast<int>(draw % limit);
}

void MathUtils::seedRandom(uint32_t seed) {
    generator().seed(seed);
}

}  // namespace jade
