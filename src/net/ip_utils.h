#pragma once

#include <string>

namespace jade {

enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

struct IPUtils {
    /// The device's last address of that family, in the system's order of interfaces; empty when it has none.
    static std::string GetIP(ADDRESSFAM family);
};

}  // namespace jade
