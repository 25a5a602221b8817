#pragma once

#include "engine/base/bytes.h"

#include <string>

namespace jade {

/// 32 upper-case hexadecimal digits, as the version list writes them.
std::string GetMd5FromBytes(ByteView bytes);

/// Unscrambles a bundle of the app package. The first byte is the key and is not part of the result.
Bytes decrypt(Bytes scrambled);

/// Replaces the file of a url in the data folder as a whole. On failure, a url that would leave the folder included,
/// logs why, leaves the earlier file as it was and returns false. Safe on any thread.
bool CreateFile(const std::string& folder, const std::string& url, ByteView bytes);

}  // namespace jade
