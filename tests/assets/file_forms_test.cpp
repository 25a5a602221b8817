/*
 * Checks the byte forms that game files take on disk: LZMA streams, hex digests, decrypted
 * resources and files written below a data folder. Generated bytes are run through each conversion
 * and compared with the same bytes made afresh, or with results worked out by hand. Damaged or
 * misdirected input has to be refused, either by an Error or by a false result.
 */
#include "assets/update/lzma_compress_utils.h"
#include "assets/update/resource_file.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

using namespace LZMACompressUtils;

Bytes noise(size_t size) {
    Bytes bytes(size);
    // Depends on the size alone, so a second call gives the expected value for a round trip.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * i >> 3);
    return bytes;
}

TEST(Lzma, RoundTripsWithTheSizeInTheHeader) {
    for (const size_t size : {0, 1, 65536, 200000}) EXPECT_EQ(decompressBytes(compressBytes(noise(size))), noise(size));
    const Bytes stream = compressBytes(noise(0x0102));
    // 0x0102 is 258, stored low byte first as 2, 1 in the eight bytes after the five property
    // bytes.
    EXPECT_EQ(Bytes(stream.begin() + 5, stream.begin() + 13), (Bytes{2, 1, 0, 0, 0, 0, 0, 0}));

    const std::string folder = scratchDir();
    files::write(folder + "/a", noise(500));
    compress(folder + "/a", folder + "/b");
    MoveFile(folder + "/b", folder + "/sub/c");
    decompress(folder + "/sub/c", folder + "/b");
    EXPECT_EQ(files::read(folder + "/b"), noise(500));
}

TEST(Lzma, RefusesCutAndLyingStreams) {
    const Bytes good = compressBytes(noise(5000));
    // 12 cuts into the 13-byte header, 13 leaves a header without data, and half the length cuts
    // the data itself.
    for (const size_t length : {size_t{0}, size_t{12}, size_t{13}, good.size() / 2}) {
        EXPECT_THROW(decompressBytes(ByteView(good).first(length)), Error) << length;
    }
    // Bad properties, a size a little too large, a size of terabytes, a negative size.
    for (const size_t index : {0, 7, 10, 12}) {
        Bytes bad = good;
        // The true size 5000 is 0x1388, so 0xFF at index 7 makes it 0xFF1388, about 16.7 million.
        bad[index] = 0xFF;
        EXPECT_THROW(decompressBytes(bad), Error) << index;
    }
}

TEST(ResourceFile, Md5IsUpperCaseHex) {
    EXPECT_EQ(GetMd5FromBytes(Bytes{'a'}), "0CC175B9C0F1B6A831C399E269772661");
}

TEST(ResourceFile, DecryptTouchesFourBytesOfEachWholeBlock) {
    const std::pair<uint8_t, std::vector<int>> cases[] = {
        {31, {30, 31, 32, 33, 62, 63, 64, 65}}, {32, {31, 32, 33, 34}}, {64, {}}, {0, {}}};
    for (const auto& [key, changed] : cases) {
        // The first byte is the key and is dropped, so 100 bytes give 99. The rest are zero, so a
        // touched byte shows up as the key itself.
        Bytes input(100), expected(99);
        input[0] = key;
        for (const int index : changed) expected[index] = key;
        EXPECT_EQ(decrypt(input), expected) << int{key};
    }
    EXPECT_EQ(decrypt({200, 1, 2, 3, 4}), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(decrypt({}), Bytes());
}

TEST(ResourceFile, IsWrittenOnlyBelowTheDataFolder) {
    const std::string folder = scratchDir() + "/data/";
    EXPECT_TRUE(CreateFile(folder, "a/b", noise(3)));
    // Climbs out of the data folder to the same target as the next call.
    EXPECT_FALSE(CreateFile(folder, "a/../../out", noise(3)));
    EXPECT_FALSE(CreateFile(folder, scratchDir() + "/out", noise(3)));
    EXPECT_FALSE(files::exists(scratchDir() + "/out"));
    EXPECT_TRUE(logged("删除文件失败："));
}

}  // namespace
}  // namespace jade::test
