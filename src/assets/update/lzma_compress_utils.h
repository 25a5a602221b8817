#pragma once

#include "engine/base/bytes.h"

#include <cstdint>
#include <string>

/// Stand-alone LZMA streams: five property bytes, the plain size as 64 bits little-endian, then the data.
/// Every routine is safe on any thread and throws an `Error` for a damaged stream or a file it cannot use.
namespace jade::LZMACompressUtils {

/// A stream that claims more than this is refused, so that a download cannot exhaust the memory.
inline constexpr uint64_t MAX_PLAIN_SIZE = 512 << 20;

Bytes compressBytes(ByteView plain);
Bytes decompressBytes(ByteView stream);

void compressBytesToFile(ByteView plain, const std::string& outputPath);
void decompressDataToFile(ByteView stream, const std::string& outputPath);

void compress(const std::string& inputPath, const std::string& outputPath);
void decompress(const std::string& inputPath, const std::string& outputPath);

/// Copies the file; the input stays where it is.
void MoveFile(const std::string& inputPath, const std::string& outputPath);

}  // namespace jade::LZMACompressUtils
