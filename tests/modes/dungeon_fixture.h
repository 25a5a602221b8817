/*
 * Plays the dungeon server to the client's logics. Replies are packed as an action byte, six
 * 64-bit values and a string; the client's requests are unpacked into short text lines that tests
 * compare whole. The fixture adds both logics, enters the world and drains the login's requests,
 * so a test's first sent() holds only what the test caused.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_logic.h"
#include "support/messages.h"
#include "support/world.h"

namespace jade::test {

using Lines = std::vector<std::string>;

constexpr int16_t DUPLICATE = 1093;
/// Dungeon 1 (two steps on map 20001, stars at 120 and 200 s), its unlock dungeon 901 and the money dungeon 28.
constexpr int64_t ISLE_1 = 101001, ISLE_2 = 101002, HERALD = 90102001, VAULT_3 = 2801003;
constexpr int ISLE_MAP = 20001;

// Values left out are zero: reply(7, {1, 2}) carries 1, 2 and four zeros.
inline ByteArray reply(uint8_t action, std::array<int64_t, 6> values, std::string_view text = {}) {
    ByteArray data = bytes().writeByte(action);
    for (const int64_t value : values) data.writeInt64(value);
    return data.writeString(text);
}

/// "action v1 v2 ..." with the trailing zeros left out.
inline std::string request(ByteArray data) {
    std::string text = toText(data.readByte());
    std::vector<int64_t> values(6);
    // Zeros between other values stay in the line; a request whose six values are all zero is the
    // bare action, as "3".
    for (int64_t& value : values) value = data.readInt64();
    while (!values.empty() && values.back() == 0) values.pop_back();
    for (const int64_t value : values) text += " " + toText(value);
    EXPECT_EQ(data.bytesAvailable(), 0) << "a request ends after its six values";
    return text;
}

class DungeonService : public WorldTest, public Object {
protected:
    /// `beforeLogin` may add table rows, which the hall reads at the login.
    explicit DungeonService(void (*beforeLogin)() = nullptr) {
        if (beforeLogin) beforeLogin();
        steps = addLogic<CommonStepDuplicateLogic>();
        hall = addLogic<DuplicateLogic>();
        enterWorld(50);
        sent();
    }

    Lines sent() {
        Lines lines;
        // Packets of other commands are taken too and dropped.
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd == DUPLICATE) lines.push_back(request(std::move(packet.body)));
        }
        return lines;
    }
    void receive(uint8_t action, std::array<int64_t, 6> values, std::string_view text = {}) {
        net.receive(DUPLICATE, reply(action, values, text));
    }
    void enterIsle() {
        changeMap(ISLE_MAP, 64, 70, 880001);
        finishMapChange();
    }
    static void pass(int ms) {
        // Time runs in frames of at most 100 ms, so 250 ms passes as 100, 100 and 50.
        for (int left = ms; left > 0; left -= 100) FrameLoop::advance(std::min(left, 100));
    }

    Ref<CommonStepDuplicateLogic> steps;
    Ref<DuplicateLogic> hall;
    Messages messages;
};

}  // namespace jade::test
