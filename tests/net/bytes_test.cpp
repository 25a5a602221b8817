/*
 * Fixes the byte layout and the buffers of the network layer: numbers and texts, the request
 * header, pooled packages, the receiving ring and the key stream. Most expectations are hex dumps,
 * so a changed layout shows as a changed byte. The request buffer and the package pool outlive a
 * single call, and their tests check that nothing of an earlier use shows through.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "engine/base/log.h"
#include "net/package_proto.h"
#include "net/transport/cycle_byte.h"
#include "net/transport/encrypt_server.h"
#include "net/transport/package.h"
#include "support/fake_network.h"

namespace jade::test {
namespace {

// Rewound to the start, so that the bytes can be read like a packet that has just arrived.
ByteArray received(std::string_view hex) {
    ByteArray data = bytes(hex);
    data.setPosition(0);
    return data;
}

TEST(ByteArray, NumbersAreLittleEndian) {
    constexpr auto HEX =
        "ff"
        "feff"
        "3412"
        "fdffffff"
        "78563412"
        "fcffffffffffffff"
        "0807060504030281";
    // Begun with 4, the array has to grow to take all 29 bytes.
    ByteArray data(4);
    data.writeByte(255).writeShort(-2).writeUShort(0x1234).writeInt(-3).writeUInt(0x12345678);
    data.writeInt64(-4).writeObjectId(0x8102030405060708);
    EXPECT_EQ(toHex(data), HEX);

    data = received(HEX);
    EXPECT_EQ(data.readByte(), 255);
    EXPECT_EQ(data.readShort(), -2);
    EXPECT_EQ(data.readUShort(), 0x1234);
    EXPECT_EQ(data.readInt(), -3);
    EXPECT_EQ(data.readUInt(), 0x12345678u);
    EXPECT_EQ(data.readInt64(), -4);
    EXPECT_EQ(data.readObjectId(), 0x8102030405060708u);
    EXPECT_EQ(data.bytesAvailable(), 0);
}

TEST(ByteArray, ReadingPastTheEndThrowsAndMovesNothing) {
    ByteArray data = received("010203");
    EXPECT_THROW(data.readInt(), Error);
    EXPECT_THROW(data.readString(4), Error);
    EXPECT_THROW(data.readString(-1), Error);
    EXPECT_EQ(data.position(), 0);

    ByteArray dest = bytes("aaaaaaaa");
    dest.setPosition(0);
    // Unlike the reads above, a readBytes that asks for too much gives 0 instead of throwing, and
    // does not hand over the three bytes it has.
    EXPECT_EQ(data.readBytes(dest, 1, 4), 0);
    EXPECT_EQ(data.readBytes(dest, 1, 2), 2);
    EXPECT_EQ(toHex(dest), "aa0102aa");
    // The position moves by the two bytes copied, although they were put at offset 1.
    EXPECT_EQ(dest.position(), 2);
    EXPECT_EQ(data.position(), 2);
}

TEST(ByteArray, FixedTextsArePaddedCutAndRepaired) {
    ByteArray data = bytes("ffffffff ffffffff ff");
    data.setPosition(0);
    // The second text has six bytes in UTF-8, so the cut at four splits its second character.
    data.writeString("a", 4).writeString("玉石", 4);
    EXPECT_EQ(toHex(data), "61000000e78e89e7ff") << "the field's tail must not keep older bytes";

    data.setPosition(0);
    EXPECT_EQ(data.readString(4), "a");
    EXPECT_EQ(data.readString(0), "");
    // The lone e7 left by that cut is read as the replacement character.
    EXPECT_EQ(data.readString(4), "玉\xEF\xBF\xBD");
    EXPECT_EQ(received("6100 62").readRestString(), "a");
}

TEST(PackageProto, TheSharedBufferStartsOverEachTime) {
    PackageProto::BuildPack().writeShort(1004).writeNameString("a long request");
    ByteArray& request = PackageProto::BuildPack().writeShort(1010);
    EXPECT_EQ(toHex(request), "000006000b00f203");
    // seal writes the final size into the header: the 06 becomes 09, the length of the whole
    // packet.
    EXPECT_EQ(toHex(PackageProto::seal(request.writeByte(7))), "000009000b00f20307");
}

TEST(Package, ReturnsToThePool) {
    EXPECT_EQ(toHex(Package::Request(1, bytes("0102").datas())->bytes), "0102");
    // The first package went back at the end of its statement; the next one must hold one byte,
    // not the two from before.
    const auto reused = Package::Request(2, bytes("03").datas());
    EXPECT_EQ(reused->bytes.bytesAvailable(), 1);
    EXPECT_EQ(Package::EffectCount(), "0/1/0");
}

TEST(CycleByte, WrapsAndRefusesWhatDoesNotFitWhole) {
    CycleByte ring(6);
    std::vector<uint8_t> buffer(8);
    ASSERT_TRUE(ring.writeBytes(bytes("01020304").datas()));
    // Four and two would fill all six places, and that is refused: the ring takes five bytes at
    // most.
    EXPECT_FALSE(ring.writeBytes(bytes("0506").datas()));
    EXPECT_EQ(ring.readBytes(std::span(buffer).first(3)).size(), 3u);
    ASSERT_TRUE(ring.writeBytes(bytes("05060708").datas()));
    buffer.resize(ring.readBytes(buffer).size());
    EXPECT_EQ(toHex(ByteArray(buffer)), "0405060708");
    EXPECT_TRUE(ring.empty());
}

// The sandbox's tests hold the same bytes.
TEST(EncryptServer, KeyStream) {
    EncryptServer scrambler(ScramblerKeys{});
    const auto next = [&](size_t count) {
        std::vector<uint8_t> zeros(count);
        scrambler.entrypt(zeros);
        return toHex(ByteArray(zeros));
    };
    EXPECT_EQ(next(4), "9abb54f1");
    scrambler.changeCode(0x4A616465);
    EXPECT_EQ(next(4), "6ad27886");
    next(252);
    EXPECT_EQ(next(4), "8b339967");
    // Brings the count since changeCode to 65536, after which the stream repeats its first four
    // bytes.
    next(65536 - 260);
    EXPECT_EQ(next(4), "6ad27886");
}

}  // namespace
}  // namespace jade::test
