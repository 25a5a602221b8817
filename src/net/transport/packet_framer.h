#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace jade {

/// Cuts a descrambled byte stream into packets.
class PacketFramer {
public:
    enum class Result { COMPLETE, INCOMPLETE, ILLEGAL };

    struct Frame {
        int16_t cmd = 0;
        /// Valid until the next `append`.
        std::span<const uint8_t> body;
    };

    void append(std::span<const uint8_t> bytes);
    /// Takes the next packet when all of it has arrived. After ILLEGAL the stream is lost.
    Result findPack(Frame& frame);

private:
    std::vector<uint8_t> holdBytes_;
    size_t consumed_ = 0;
};

}  // namespace jade
