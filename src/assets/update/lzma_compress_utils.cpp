/*
 * Packs and unpacks stand-alone LZMA streams with liblzma, in memory or from file to file. Both
 * directions set up a Coder and let its run() pump the whole input through. The file routines are
 * thin layers over compressBytes() and decompressBytes().
 */
#include "assets/update/lzma_compress_utils.h"

#include "engine/base/log.h"
#include "engine/data/files.h"

#include <lzma.h>

#include <algorithm>

namespace jade::LZMACompressUtils {
namespace {

// The size fills bytes 5 to 12, so the header has 13 bytes in all.
constexpr size_t SIZE_OFFSET = 5;
constexpr size_t SIZE_LENGTH = 8;
constexpr size_t FIRST_CHUNK = 64 << 10;
constexpr uint64_t DECODER_MEMORY_LIMIT = 256 << 20;

class Coder {
public:
    Coder() = default;
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;
    // Frees the coder's memory also when run() throws. Copying is forbidden because two copies
    // would free the same memory.
    ~Coder() { lzma_end(&stream); }

    /// The output grows with what is really produced, never by what a header claims.
    Bytes run(ByteView input) {
        Bytes output;
        stream.next_in = input.data();
        stream.avail_in = input.size();
        lzma_ret result = LZMA_OK;
        while (result == LZMA_OK) {
            // True on the first pass too, as a new stream has no output space. The buffer gets 64
            // KiB, then 128, then 256 and so on.
            if (stream.avail_out == 0) {
                output.resize(std::max(FIRST_CHUNK, output.size() * 2));
                // resize() may move the buffer, so the write position is worked out anew from the
                // bytes produced so far.
                stream.next_out = output.data() + stream.total_out;
                stream.avail_out = output.size() - stream.total_out;
            }
            // LZMA_FINISH is right from the first call, because the whole input is there already.
            result = lzma_code(&stream, LZMA_FINISH);
        }
        if (result != LZMA_STREAM_END) {
            // There is always room for output, so a buffer error means that the input ran out
            // before the stream's end.
            throw Error("the LZMA stream is {}", result == LZMA_BUF_ERROR ? "cut short" : "damaged");
        }
        output.resize(stream.total_out);
        return output;
    }

    lzma_stream stream = LZMA_STREAM_INIT;
};

uint64_t plainSizeOf(ByteView stream) {
    if (stream.size() < SIZE_OFFSET + SIZE_LENGTH) throw Error("the LZMA stream is cut short");
    uint64_t size = 0;
    // The lowest byte comes first: 00 01 followed by six zeros gives 256.
    for (size_t i = 0; i < SIZE_LENGTH; ++i) size |= uint64_t{stream[SIZE_OFFSET + i]} << (8 * i);
    return size;
}

}  // namespace

Bytes compressBytes(ByteView plain) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    Coder coder;
    if (lzma_alone_encoder(&coder.stream, &options) != LZMA_OK) throw Error("cannot start the LZMA encoder");
    Bytes stream = coder.run(plain);
    // The encoder writes "size unknown".
    for (size_t i = 0; i < SIZE_LENGTH; ++i) {
        // The size must be filled in, since "unknown" is stored as all one bits. plainSizeOf()
        // would read that as the largest 64-bit number, and decompressBytes() would refuse the
        // stream.
        stream[SIZE_OFFSET + i] = static_cast<uint8_t>(uint64_t{plain.size()} >> (8 * i));
    }
    return stream;
}

Bytes decompressBytes(ByteView stream) {
    // Checked on the header alone, before any decoding.
    if (const uint64_t size = plainSizeOf(stream); size > MAX_PLAIN_SIZE) {
        throw Error("the LZMA stream claims {} bytes", size);
    }
    Coder coder;
    if (lzma_alone_decoder(&coder.stream, DECODER_MEMORY_LIMIT) != LZMA_OK) {
        throw Error("cannot start the LZMA decoder");
    }
    return coder.run(stream);
}

void compressBytesToFile(ByteView plain, const std::string& outputPath) {
    files::write(outputPath, compressBytes(plain));
}

void decompressDataToFile(ByteView stream, const std::string& outputPath) {
    // Decoding ends before the write begins, so a damaged stream leaves an earlier output file
    // untouched.
    files::write(outputPath, decompressBytes(stream));
}

void compress(const std::string& inputPath, const std::string& outputPath) {
    compressBytesToFile(files::read(inputPath), outputPath);
}

void decompress(const std::string& inputPath, const std::string& outputPath) {
    decompressDataToFile(files::read(inputPath), outputPath);
}

void MoveFile(const std::string& inputPath, const std::string& outputPath) {
    files::write(outputPath, files::read(inputPath));
}

}  // namespace jade::LZMACompressUtils
