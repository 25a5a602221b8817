#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace jade {

/// The nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

/// The nearest number with `decimals` digits after the point; a half goes away from zero.
double roundHalfAway(double value, int decimals = 0);

/// Cuts the fraction off. Unlike a cast it is defined for every input: a value outside the range of T gives the
/// nearest end of that range, and NaN gives 0.
template <std::integral T = int32_t>
constexpr T truncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

/// The nearest integer, halves to the even neighbour, limited like truncateTo().
template <std::integral T = int32_t>
T roundTo(double value) {
    return truncateTo<T>(roundHalfEven(value));
}

namespace detail {
[[noreturn]] void throwDivisionByZero();
}

/// Integer division by a value from a packet, a table or a script. Throws for a zero divisor, where `/` would end
/// the process; the one quotient that overflows wraps.
template <std::integral A, std::integral B>
constexpr auto divide(A dividend, B divisor) {
    using Result = decltype(dividend / divisor);
    if (divisor == 0) detail::throwDivisionByZero();
    if constexpr (std::is_signed_v<Result>) {
        if (static_cast<Result>(divisor) == -1) return static_cast<Result>(-static_cast<Result>(dividend));
    }
    return static_cast<Result>(dividend / divisor);
}

/// The remainder that belongs to divide(); it has the sign of the dividend.
template <std::integral A, std::integral B>
constexpr auto modulo(A dividend, B divisor) {
    return dividend - divide(dividend, divisor) * divisor;
}

namespace MathUtils {

/// A random number from 0 to |limit| - 1; 0 for a limit of 0. Main thread only.
int RandInt(int limit);

/// Makes RandInt() repeatable. Without it the generator is seeded from the clock.
void seedRandom(uint32_t seed);

}  // namespace MathUtils

}  // namespace jade
