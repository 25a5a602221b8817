/*
 * Collects stream bytes and cuts packets from them by the length in each header. `findPack` can be
 * called repeatedly after one `append`, and `consumed_` marks how far it has got.
 */
#include "net/transport/packet_framer.h"

#include <cstring>

#include "engine/base/log.h"
#include "net/commands.h"
#include "net/package_proto.h"

namespace jade {
namespace {

struct Header {
    uint16_t tag;
    uint16_t length;
    uint16_t version;
    int16_t cmd;
};
static_assert(sizeof(Header) == PackageProto::PROTO_HEADER_LENGTH);

/// A tick's body is the server's seconds, whatever its header says.
constexpr size_t TICK_LENGTH = sizeof(Header) + sizeof(uint32_t);

}  // namespace

void PacketFramer::append(std::span<const uint8_t> bytes) {
    // Used bytes are dropped only here, because the bodies already handed out point into this
    // buffer.
    holdBytes_.erase(holdBytes_.begin(), holdBytes_.begin() + static_cast<ptrdiff_t>(consumed_));
    holdBytes_.insert(holdBytes_.end(), bytes.begin(), bytes.end());
    consumed_ = 0;
}

PacketFramer::Result PacketFramer::findPack(Frame& frame) {
    const auto rest = std::span<const uint8_t>(holdBytes_).subspan(consumed_);
    if (rest.size() < sizeof(Header)) return Result::INCOMPLETE;
    Header header;
    // Copied out because a packet may start at any offset, where reading the struct in place could
    // be misaligned.
    std::memcpy(&header, rest.data(), sizeof header);
    frame.cmd = header.cmd;

    if (header.length > PackageProto::MAX_PACK_LEN || header.version == 0 || header.tag != PackageProto::PROTO_TAG) {
        logError("TCPClient illegal pack.... tag {}, length {}, version {}", header.tag, header.length, header.version);
        return Result::ILLEGAL;
    }
    // A shorter length could not cover its own header: the body would start beyond the packet's
    // end, and a length of 0 would never advance.
    if (header.length < sizeof(Header)) return Result::ILLEGAL;

    const size_t length = header.cmd == Commands::MSG_TICK ? TICK_LENGTH : header.length;
    // Nothing is consumed until the packet is whole. With 20 bytes held, a 12-byte packet leaves
    // 8; if those are the header of a 10-byte packet, it waits for 2 more.
    if (rest.size() < length) return Result::INCOMPLETE;
    frame.body = rest.first(length).subspan(sizeof(Header));
    consumed_ += length;
    return Result::COMPLETE;
}

}  // namespace jade
