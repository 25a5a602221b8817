/*
 * Helpers for resource files: an MD5 digest as text, the unscrambling of a bundle, and a write
 * that reports failure by its result instead of an exception.
 */
#include "assets/update/resource_file.h"

#include "engine/base/log.h"
#include "engine/data/files.h"

#include <openssl/evp.h>

#include <algorithm>

namespace jade {
namespace {

constexpr int64_t BLOCK_SIZE = 32;
constexpr int64_t SCRAMBLED_PER_BLOCK = 4;
constexpr int64_t MAX_SCRAMBLED_BLOCKS = 30000;

}  // namespace

std::string GetMd5FromBytes(ByteView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    std::string text;
    // Two digits per byte, with a leading zero: 10 becomes "0A". The 16 bytes give 32 digits.
    for (unsigned i = 0; i < length; ++i) text += fmt::format("{:02X}", digest[i]);
    return text;
}

Bytes decrypt(Bytes scrambled) {
    if (scrambled.empty()) return scrambled;
    const uint8_t key = scrambled.front();
    // With 101 bytes and key 10 the room is 86, which makes 2 blocks: bytes 10 to 13 and 42 to 45
    // are changed. Input too short for a block gives zero or a negative number, and the loop does
    // not run.
    const int64_t room = std::ssize(scrambled) - 1 - SCRAMBLED_PER_BLOCK - key;
    const int64_t blocks = std::min(room / BLOCK_SIZE, MAX_SCRAMBLED_BLOCKS);
    for (int64_t block = 0; block < blocks; ++block) {
        for (int64_t i = 0; i < SCRAMBLED_PER_BLOCK; ++i) scrambled[key + block * BLOCK_SIZE + i] ^= key;
    }
    // The key goes last, because the offsets above count it as byte 0.
    scrambled.erase(scrambled.begin());
    return scrambled;
}

bool CreateFile(const std::string& folder, const std::string& url, ByteView bytes) {
    try {
        // below() is called inside the try, so a url that it refuses also ends in false.
        files::write(files::below(folder, url), bytes);
        return true;
    } catch (const std::exception& error) {
        logError("删除文件失败：{}{} {}", folder, url, error.what());
        return false;
    }
}

}  // namespace jade
