#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/commands.h"
#include "support/fake_network.h"
#include "support/hero.h"

namespace jade::test {

/// One pet record of message 1063, of a pet of the hero; by default Nezha (101) in the pack.
struct PetRecord {
    int action = 1;
    uint64_t id = 900101;
    int type = 101;
    int position = 80;
    int star = 1;
    std::array<uint32_t, 4> skills{3101001, 0, 0, 0};
    uint32_t awakeLevel = 0, awakeStar = 0, awakeBless = 0;
    int32_t fragments = 0, pills = 0;
};

inline ByteArray& writePetRecord(ByteArray& body, const PetRecord& r) {
    body.writeByte(static_cast<uint8_t>(r.action)).writeUInt64(r.id).writeNameString("神将");
    body.writeUInt(static_cast<uint32_t>(r.type)).writeUInt64(HERO_ID);
    body.writeByte(static_cast<uint8_t>(r.position)).writeByte(static_cast<uint8_t>(r.star)).writeByte(0).writeByte(0);
    for (const uint32_t skill : r.skills) body.writeUInt(skill);
    return body.writeUInt(r.awakeLevel)
        .writeUInt(r.awakeStar)
        .writeUInt(r.awakeBless)
        .writeInt(r.fragments)
        .writeInt(r.pills);
}

inline void receivePetRecord(FakeNetwork& net, const PetRecord& record) {
    ByteArray body;
    net.receive(Commands::MSG_PETINFO, writePetRecord(body, record));
}

/// A reply of the pet command 1064: its action and four numbers.
inline void receivePetReply(FakeNetwork& net, int action, int64_t d1, int64_t d2 = 0, int64_t d3 = 0, int64_t d4 = 0) {
    ByteArray body;
    body.writeByte(static_cast<uint8_t>(action)).writeInt64(d1).writeInt64(d2).writeInt64(d3).writeInt64(d4);
    net.receive(Commands::MSG_PET, body);
}

/// The requests of the pet command 1064 since the last take, as "action data1 data2".
inline std::vector<std::string> takePetRequests(FakeNetwork& net) {
    std::vector<std::string> requests;
    for (SentPacket& packet : net.takeSent()) {
        if (packet.cmd != Commands::MSG_PET) continue;
        EXPECT_EQ(packet.body.bytesAvailable(), 17) << "an empty text adds nothing";
        const int action = packet.body.readByte();
        const int64_t data1 = packet.body.readInt64();
        requests.push_back(fmt::format("{} {} {}", action, data1, packet.body.readInt64()));
    }
    return requests;
}

}  // namespace jade::test
