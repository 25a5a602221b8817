#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace jade {

struct ScramblerKeys;

/// Scrambles one direction of a connection with two key tables. The same call descrambles, and a stream comes out the
/// same however it is cut into blocks. This hides the protocol from a casual look; it is not encryption.
class EncryptServer {
public:
    explicit EncryptServer(const ScramblerKeys& keys);

    /// Mixes a code into both tables. Both ends must do so at the same byte of the stream.
    void changeCode(uint32_t code);
    void entrypt(std::span<uint8_t> data);

private:
    using Table = std::array<uint8_t, 256>;

    Table table1_;
    Table table2_;
    uint16_t position_ = 0;  // the low byte indexes the first table, the high byte the second
};

}  // namespace jade
