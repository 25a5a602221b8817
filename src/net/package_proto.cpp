/*
 * Writes the start of a request packet and patches in its length once the body is complete.
 */
#include "net/package_proto.h"

namespace jade {
namespace {

constexpr int LENGTH_OFFSET = 2;
constexpr int LENGTH_PLACEHOLDER = 6;

}  // namespace

ByteArray& PackageProto::BuildPack() {
    static ByteArray pack(MAX_PACK_LEN);
    return BuildProto(pack);
}

ByteArray& PackageProto::BuildProto(ByteArray& buffer) {
    buffer.reset();
    return buffer.writeUShort(PROTO_TAG).writeUShort(LENGTH_PLACEHOLDER).writeUShort(PROTO_VERSION);
}

ByteArray PackageProto::BuildNewPack() {
    ByteArray buffer(MAX_PACK_LEN);
    BuildProto(buffer);
    return buffer;
}

ByteArray& PackageProto::seal(ByteArray& request) {
    // The length field follows the 2-byte tag. The total includes the header: a 4-byte body gives
    // 8 + 4 = 12.
    request.setPosition(LENGTH_OFFSET);
    return request.writeUShort(static_cast<uint16_t>(request.actLength()));
}

}  // namespace jade
