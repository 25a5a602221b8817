#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "net/byte_array.h"

namespace jade {

/// A received packet on its way to the main thread. All connections share one pool, from any thread.
struct Package {
    struct Release {
        void operator()(Package* package) const;
    };
    /// Returns its packet to the pool when it lets go.
    using Ptr = std::unique_ptr<Package, Release>;

    static Ptr Request(int16_t cmd, std::span<const uint8_t> body);
    /// For the debug overlay: free, ever made and tracked packets, joined by "/".
    static std::string EffectCount();

    int16_t cmd = 0;
    ByteArray bytes;
};

}  // namespace jade
