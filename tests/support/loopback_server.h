#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace jade::test {

/// A real listening socket on a free loopback port, serving one connection at a time. Every call blocks, for a minute
/// at most, and throws when it fails.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    int port() const { return port_; }
    void accept();
    /// Exactly `count` bytes, or fewer when the peer closes first.
    std::vector<uint8_t> read(size_t count);
    void write(std::span<const uint8_t> bytes);
    void close();
    /// Closes with a reset, which the peer sees as an error.
    void abort();

private:
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace jade::test
