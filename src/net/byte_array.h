#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jade {

/// The little-endian buffer behind every packet and wire record.
///
/// A read past the written length throws and leaves the position where it was. Writes grow the buffer, and return it
/// so that a request is one expression: `send(request(Commands::MSG_EMAIL).writeByte(act).writeObjectId(id))`.
class ByteArray {
public:
    /// The width of a name field, in bytes.
    static constexpr int MAX_NAMESIZE = 64;

    ByteArray() = default;
    /// An empty buffer with room for `capacity` bytes.
    explicit ByteArray(int capacity);
    /// Received bytes, to be read from their start.
    explicit ByteArray(std::vector<uint8_t> bytes) : datas_(std::move(bytes)) {}

    int position() const { return position_; }
    /// Moving beyond the written length extends it with zeros.
    void setPosition(int position);
    /// The written length: the highest position reached.
    int actLength() const { return static_cast<int>(datas_.size()); }
    int bytesAvailable() const { return actLength() - position_; }
    /// All written bytes, whatever the position.
    std::span<const uint8_t> datas() const { return datas_; }
    /// The same as a text, which is how scripts get a packet.
    std::string_view asText() const { return {reinterpret_cast<const char*>(datas_.data()), datas_.size()}; }
    /// Starts over, with nothing or with a copy of `bytes` to read. The storage is kept.
    void reset(std::span<const uint8_t> bytes = {});

    uint8_t readByte();
    bool readBool() { return readByte() != 0; }
    int16_t readShort() { return static_cast<int16_t>(readUShort()); }
    uint16_t readUShort();
    int32_t readInt() { return static_cast<int32_t>(readUInt()); }
    uint32_t readUInt();
    int64_t readInt64() { return static_cast<int64_t>(readUint64()); }
    uint64_t readUint64();
    /// The id of a player, item or monster.
    uint64_t readObjectId() { return readUint64(); }
    /// A field of `width` bytes, up to its first zero byte. Malformed UTF-8 becomes U+FFFD.
    std::string readString(int width);
    std::string readNameString() { return readString(MAX_NAMESIZE); }
    /// The text that fills the rest of a packet.
    std::string readRestString() { return readString(bytesAvailable()); }
    /// Copies `count` bytes to `offset` in `dest` and advances both positions. Returns 0 when fewer are available.
    int readBytes(ByteArray& dest, int offset, int count);
    void skip(int count) { take(count); }

    /// `count` records, each read by `Record::fromBytes` or by the given reader.
    template <class Record>
    std::vector<Record> readList(int count, Record (*reader)(ByteArray&) = &Record::fromBytes) {
        std::vector<Record> records;
        for (int i = 0; i < count; ++i) records.push_back(reader(*this));
        return records;
    }

    ByteArray& writeByte(uint8_t value);
    ByteArray& writeShort(int16_t value) { return writeUShort(static_cast<uint16_t>(value)); }
    ByteArray& writeUShort(uint16_t value);
    ByteArray& writeInt(int32_t value) { return writeUInt(static_cast<uint32_t>(value)); }
    ByteArray& writeUInt(uint32_t value);
    ByteArray& writeInt64(int64_t value) { return writeUInt64(static_cast<uint64_t>(value)); }
    ByteArray& writeUInt64(uint64_t value);
    ByteArray& writeObjectId(uint64_t value) { return writeUInt64(value); }
    /// A field of `width` bytes: the text, cut when it is longer, then zeros.
    ByteArray& writeString(std::string_view text, int width);
    ByteArray& writeNameString(std::string_view text) { return writeString(text, MAX_NAMESIZE); }
    /// The bare bytes of a text, with no length and no terminator.
    ByteArray& writeString(std::string_view text) { return writeString(text, static_cast<int>(text.size())); }

private:
    const uint8_t* take(int count);
    uint8_t* makeRoom(int count);

    std::vector<uint8_t> datas_;
    int position_ = 0;
};

}  // namespace jade
