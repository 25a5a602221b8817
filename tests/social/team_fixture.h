/*
 * Builds server packets by hand and gives the team tests a logged-in hero whose traffic they can
 * read back. The builders write fields in wire order: what a test varies is a parameter, the rest
 * is fixed. A test hands such a packet to net, the logics registered by the fixture react, and
 * sent(), sentRoom() and messages->take() tell what they did. Those reads empty what they return,
 * so an expectation covers only what happened since the last read.
 */
#pragma once

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "hud/settings/system_set_logic.h"
#include "social/team/msg_team.h"
#include "social/team/room_logic.h"
#include "social/team/room_records.h"
#include "social/team/team_dialog.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_logic.h"
#include "social/team/team_records.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/scene.h"
#include "support/ui.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "world/hero/player_info.h"

namespace jade::test {

constexpr int16_t TEAM = 1020, TEAM_INFO = 1021, ROOM = 1116, ROOM_LIST = 1117, ROOM_INFO = 1118, TALK = 1004;
constexpr uint64_t ANN = 2'000'002, BOB = 2'000'003, CID = 2'000'004;
constexpr uint64_t TEAM_ID = 7001;
/// Above 32 bits, as the servers hand them out.
constexpr uint64_t ROOM_ID = 0x1'0000'0101;
constexpr int32_t SEAL_EVIL = 3401001;

// One member for both packet builders: ready reaches only roomInfo, and cloth only teamInfo.
struct Member {
    uint64_t id;
    std::string name;
    uint8_t ready = 0;
    int32_t cloth = 0;
};

// The member count goes out as one byte ahead of the entries, unlike in roomInfo. Each mate gets a
// fight power of 4000, which tests compare against.
inline ByteArray teamInfo(uint64_t leader, const std::vector<Member>& members, uint64_t teamID = TEAM_ID) {
    ByteArray data = bytes();
    data.writeUInt64(teamID).writeInt(0).writeUInt64(leader).writeByte(static_cast<uint8_t>(members.size()));
    for (const Member& m : members) {
        data.writeUInt64(m.id).writeNameString(m.name).writeByte(2).writeShort(40).writeInt(900).writeInt(1000);
        data.writeInt(4000).writeByte(1).writeInt(25001).writeInt(m.cloth).writeInt(0);
    }
    return data;
}

// What id and data hold depends on act: a leave carries the team and then the member, a dungeon
// reply the member and then his answer.
inline ByteArray teamAction(uint8_t act, uint64_t id, uint64_t data) {
    return bytes().writeByte(act).writeUInt64(id).writeUInt64(data);
}

// No member count is written, since the reader takes members while bytes remain. Nothing may
// therefore be appended after the loop.
inline ByteArray roomInfo(uint64_t leader, const std::vector<Member>& members, bool autoStart = false,
                          uint64_t roomID = ROOM_ID) {
    ByteArray data = bytes();
    data.writeUInt64(roomID).writeInt(SEAL_EVIL).writeUInt64(0).writeUInt64(leader).writeByte(autoStart);
    data.writeByte(1).writeByte(0).writeUInt64(1);
    for (const Member& m : members) {
        data.writeUInt64(m.id).writeUInt64(5000).writeShort(40).writeInt(900).writeInt(1000).writeByte(2);
        data.writeByte(m.ready).writeNameString(m.name);
    }
    return data;
}

struct ListedRoom {
    uint64_t id;
    std::string leader;
    uint8_t count = 1;
    uint64_t powerLimit = 0;
    uint8_t locked = 0;
};

// With nothing listed, the header goes out alone with a count of 0.
inline ByteArray roomPage(int32_t type, uint8_t page, uint8_t flag, const std::vector<ListedRoom>& listed) {
    ByteArray data = bytes();
    data.writeInt(type).writeByte(static_cast<uint8_t>(listed.size())).writeByte(flag).writeByte(page).writeUInt64(1);
    for (const ListedRoom& r : listed) {
        data.writeUInt64(r.id).writeByte(r.count).writeUInt64(r.powerLimit).writeByte(r.locked);
        data.writeNameString(r.leader).writeByte(3);
    }
    return data;
}

inline ByteArray roomAction(uint8_t act, uint64_t p1, uint64_t p2 = 0, uint64_t p3 = 0) {
    return bytes().writeByte(act).writeUInt64(p1).writeUInt64(p2).writeUInt64(p3).writeUInt64(1);
}

class Teams : public UITest {
protected:
    Teams() {
        openGameDB();
        hero = createHero(40, 1);
        addLogic<SystemSetLogic>();
        team = addLogic<TeamLogic>();
        rooms = addLogic<RoomLogic>();
        runLoginHooks();
        // Drops what the login hooks sent, so that a test's first read holds its own requests
        // only.
        net.takeSent();
    }

    /// The team actions sent, as "act id data".
    std::vector<std::string> sent() {
        std::vector<std::string> acts;
        for (const std::string& hex : net.takeBodies(TEAM)) {
            ByteArray body = bytes(hex);
            // Rewound, because fromBytes reads from the current position.
            body.setPosition(0);
            const TeamAction action = TeamAction::fromBytes(body);
            acts.push_back(formatText("{0} {1} {2}", action.act, action.id, action.data));
        }
        return acts;
    }

    // Only the first three values are shown. A join's password is left out, so joins with and
    // without one both read "7 4294967553 0 0".
    std::vector<std::string> sentRoom() {
        std::vector<std::string> acts;
        for (const std::string& hex : net.takeBodies(ROOM)) {
            ByteArray body = bytes(hex);
            body.setPosition(0);
            const RoomAction action = RoomAction::fromBytes(body);
            acts.push_back(formatText("{0} {1} {2} {3}", action.action, action.param1, action.param2, action.param3));
        }
        return acts;
    }

    // Makes the hero leader of a team with others behind him, then discards the greetings and
    // requests this caused. Calling it again replaces the member list under the same team id.
    void lead(const std::vector<Member>& others) {
        std::vector<Member> members{{HERO_ID, "青莲"}};
        members.insert(members.end(), others.begin(), others.end());
        net.receive(TEAM_INFO, teamInfo(HERO_ID, members));
        net.takeSent();
        messages->take();
    }

    FakeNetwork net;
    Ref<PlayerInfo> hero;
    Ref<TeamLogic> team;
    Ref<RoomLogic> rooms;
    Ref<Messages> messages = make<Messages>();
};

}  // namespace jade::test
