/*
 * Copies blocks into and out of a ring in at most two pieces, one up to the end of the storage and
 * one from its start.
 */
#include "net/transport/cycle_byte.h"

#include <algorithm>

namespace jade {

bool CycleByte::writeBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() > emptySize()) return false;
    // With 8 bytes of storage, `begin_` 4 and `end_` 6, writing 4 bytes puts 2 at the end and 2 at
    // the start, and `end_` becomes 2.
    const size_t beforeWrap = std::min(bytes.size(), storage_.size() - end_);
    std::copy_n(bytes.data(), beforeWrap, storage_.data() + end_);
    std::copy_n(bytes.data() + beforeWrap, bytes.size() - beforeWrap, storage_.data());
    end_ = (end_ + bytes.size()) % storage_.size();
    return true;
}

std::span<uint8_t> CycleByte::readBytes(std::span<uint8_t> buffer) {
    const size_t count = std::min(buffer.size(), byteAvaliable());
    const size_t beforeWrap = std::min(count, storage_.size() - begin_);
    std::copy_n(storage_.data() + begin_, beforeWrap, buffer.data());
    std::copy_n(storage_.data(), count - beforeWrap, buffer.data() + beforeWrap);
    begin_ = (begin_ + count) % storage_.size();
    return buffer.first(count);
}

}  // namespace jade
