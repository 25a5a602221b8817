#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jade {

/// What is in flight outside the frame loop. A driver on a virtual clock asks before it lets time pass, so that the
/// network seems to take none.
class NetActivity {
public:
    struct Link {
        int localPort;
        /// Bytes accepted for sending; the send thread may still hold some.
        uint64_t sent;
        /// Bytes whose packets wait for the next fixed step or have been dispatched.
        uint64_t received;
    };

    /// The open game connections. Nothing is under way on one when its server's two counts are the same.
    static std::vector<Link> links();
    /// HTTP transfers that have not finished. The HTTP queue starts its next one in the following frame.
    static int pendingTransfers();
    /// Blocks until there are none. False when the limit, in real time, came first.
    static bool waitForTransfers(std::chrono::milliseconds limit);

    /// A connection's entry in `links`, from `open` to `close`. Thread-safe.
    class LinkCounter {
    public:
        ~LinkCounter() { close(); }
        void open(int localPort);
        void close();
        void addSent(size_t bytes) { sent_ += bytes; }
        void addReceived(size_t bytes) { received_ += bytes; }

    private:
        friend NetActivity;
        int localPort_ = 0;
        std::atomic<uint64_t> sent_ = 0;
        std::atomic<uint64_t> received_ = 0;
    };

    static void transferStarted();
    static void transferEnded();
};

}  // namespace jade
