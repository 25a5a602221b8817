#pragma once

#include <string>
#include <vector>

#include "net/commands.h"
#include "support/fake_network.h"

namespace jade::test {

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
