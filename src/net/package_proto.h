#pragma once

#include <cstdint>

#include "net/byte_array.h"

namespace jade {

/// The header of every packet: tag, total length, version and command id, 16 bits each.
///
/// The builders write the first three; the caller adds the command id and the body, and the processor's `sendData`
/// fills in the length. Main thread only.
struct PackageProto {
    static constexpr int PROTO_TAG = 0;
    static constexpr int PROTO_VERSION = 11;
    static constexpr int PROTO_HEADER_LENGTH = 8;
    static constexpr int MAX_PACK_LEN = 1024;

    /// Starts a request in the one shared buffer, which loses whatever it held.
    static ByteArray& BuildPack();
    /// Starts a request in a buffer that the caller keeps.
    static ByteArray& BuildProto(ByteArray& buffer);
    static ByteArray BuildNewPack();
    /// Writes the total length into a finished request.
    static ByteArray& seal(ByteArray& request);
};

}  // namespace jade
