/*
 * Derives two tables from the key bytes and XORs the stream with one entry of each, chosen by a
 * running position.
 */
#include "net/transport/encrypt_server.h"

#include "core/settings.h"

namespace jade {

EncryptServer::EncryptServer(const ScramblerKeys& keys) {
    uint8_t a = keys.s1;
    uint8_t c = keys.s2;
    for (size_t i = 0; i < table1_.size(); ++i) {
        table1_[i] = a;
        table2_[i] = c;
        a = static_cast<uint8_t>(a * (a * keys.m1 + keys.a1) + keys.a2);
        c = static_cast<uint8_t>(c * keys.m2 + keys.a3);
    }
}

void EncryptServer::changeCode(uint32_t code) {
    const uint32_t squared = code * code;
    for (size_t i = 0; i < table1_.size(); ++i) {
        // Entries take the bytes of the code in turn, lowest first: entry 5 uses shift 8.
        const size_t shift = i % sizeof code * 8;
        table1_[i] ^= static_cast<uint8_t>(code >> shift);
        table2_[i] ^= static_cast<uint8_t>(squared >> shift);
    }
}

void EncryptServer::entrypt(std::span<uint8_t> data) {
    uint16_t position = position_;
    for (uint8_t& byte : data) {
        // Position 0x0102 picks entry 2 of the first table and entry 1 of the second; the pairs
        // repeat after 65536 bytes.
        byte ^= table1_[position & 0xFF] ^ table2_[position >> 8];
        ++position;
    }
    position_ = position;
}

}  // namespace jade
