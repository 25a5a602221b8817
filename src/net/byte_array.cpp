/*
 * Implements the packet buffer on one vector and one position that reads and writes share. Reads
 * go through `take` and writes through `makeRoom`, which check the count, move the position and
 * return a pointer to the field's first byte. That pointer holds only until the buffer next grows.
 */
#include "net/byte_array.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/text/utf8.h"
#include "engine/base/log.h"

namespace jade {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

template <class Number>
Number load(const uint8_t* bytes) {
    // Copied because a field may start at any address, where a direct cast could read a misaligned
    // number.
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class Number>
void store(uint8_t* bytes, Number value) {
    std::memcpy(bytes, &value, sizeof value);
}

}  // namespace

ByteArray::ByteArray(int capacity) {
    datas_.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

void ByteArray::setPosition(int position) {
    if (position < 0) throw Error("ByteArray: position {}", position);
    if (position > actLength()) datas_.resize(static_cast<size_t>(position));
    position_ = position;
}

void ByteArray::reset(std::span<const uint8_t> bytes) {
    datas_.assign(bytes.begin(), bytes.end());
    position_ = 0;
}

const uint8_t* ByteArray::take(int count) {
    // The check precedes the move, so a failed read changes nothing: at 4 of 6 bytes, asking for 4
    // throws and the position stays 4.
    if (count < 0 || count > bytesAvailable()) {
        throw Error("ByteArray: cannot read {} bytes at {} of {}", count, position_, actLength());
    }
    position_ += count;
    return datas_.data() + position_ - count;
}

uint8_t* ByteArray::makeRoom(int count) {
    if (count < 0) throw Error("ByteArray: cannot write {} bytes", count);
    // Grows only past the end. With 10 bytes written, 4 more at position 4 overwrite, while 4 at
    // position 8 make the length 12.
    setPosition(position_ + count);
    return datas_.data() + position_ - count;
}

uint8_t ByteArray::readByte() {
    return *take(1);
}

uint16_t ByteArray::readUShort() {
    return load<uint16_t>(take(sizeof(uint16_t)));
}

uint32_t ByteArray::readUInt() {
    return load<uint32_t>(take(sizeof(uint32_t)));
}

uint64_t ByteArray::readUint64() {
    return load<uint64_t>(take(sizeof(uint64_t)));
}

std::string ByteArray::readString(int width) {
    const std::string_view field(reinterpret_cast<const char*>(take(width)), static_cast<size_t>(width));
    // The whole width is consumed even when the text ends early. Without a zero byte, all of it is
    // text.
    return Utf8::repaired(field.substr(0, field.find('\0')));
}

int ByteArray::readBytes(ByteArray& dest, int offset, int count) {
    if (count > bytesAvailable()) return 0;
    if (offset < 0 || count < 0) throw Error("ByteArray: cannot copy {} bytes to {}", count, offset);
    const uint8_t* first = take(count);
    const std::vector<uint8_t> bytes(first, first + count);  // `dest` may be this buffer
    // The position of `dest` advances from where it stood, not from `offset`: at 10, with offset 0
    // and count 4, it ends at 14.
    const int end = dest.position_ + count;
    dest.setPosition(offset);
    std::copy(bytes.begin(), bytes.end(), dest.makeRoom(count));
    dest.setPosition(end);
    return count;
}

ByteArray& ByteArray::writeByte(uint8_t value) {
    *makeRoom(1) = value;
    return *this;
}

ByteArray& ByteArray::writeUShort(uint16_t value) {
    store(makeRoom(sizeof value), value);
    return *this;
}

ByteArray& ByteArray::writeUInt(uint32_t value) {
    store(makeRoom(sizeof value), value);
    return *this;
}

ByteArray& ByteArray::writeUInt64(uint64_t value) {
    store(makeRoom(sizeof value), value);
    return *this;
}

ByteArray& ByteArray::writeString(std::string_view text, int width) {
    uint8_t* field = makeRoom(width);
    // A negative width has already thrown in `makeRoom`, before this cast could turn it into a
    // huge one.
    text = text.substr(0, static_cast<size_t>(width));
    std::fill(std::copy(text.begin(), text.end(), field), field + width, 0);
    return *this;
}

}  // namespace jade
