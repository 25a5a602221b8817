/*
 * Joins four draws from the system's random source, each zero-padded to eight digits.
 */
#include "services/random_token.h"

#include <fmt/core.h>

#include <random>

namespace jade {

std::string randomToken() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace jade
