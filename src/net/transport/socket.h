#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace jade {

/// A blocking TCP connection. Failures throw std::system_error, or Error for a host that does not resolve.
/// One thread may read while another writes and any shuts it down; nothing here raises SIGPIPE.
class Socket {
public:
    /// Connects to the first address of the host.
    Socket(const std::string& host, int port, std::chrono::milliseconds timeout);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// How long one read or write may wait.
    void setTimeout(std::chrono::milliseconds timeout);
    /// Waits for bytes and returns the filled start of `buffer`: empty when the stream has ended.
    std::span<uint8_t> read(std::span<uint8_t> buffer);
    /// Writes every byte.
    void write(std::span<const uint8_t> bytes);
    /// Ends both directions, which wakes a blocked read or write.
    void shutdown();
    int localPort() const;

private:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace jade
