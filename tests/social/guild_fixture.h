/*
 * Stands in for the server's side of the guild commands: helpers write its replies field by field,
 * and the Guild fixture feeds them to the guild logic through a fake network. A test puts the hero
 * in a guild with belong(), acts on the logic or its panels, then compares the requests that went
 * out, read with sent(). Reading the requests empties them, so each check sees what came since the
 * last one.
 */
#pragma once

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_buildings.h"
#include "social/guild/xianmeng_information_panel.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_record_panel.h"
#include "social/guild/xianmeng_replies.h"
#include "social/guild/xianmeng_utils.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/boxes/message_box.h"
#include "world/hero/player_info.h"

// The hero of a guild on a fake network, and the records that the guild's replies carry.

namespace jade::test {
// Each test file of the guild has its own copy: the names stay clear of other fixtures' in the same program.
namespace {

constexpr int16_t GANG = 1076, GANG_INFO = 1077, GANG_MEMBERS = 1078, GANG_EVENT = 1037;
constexpr uint64_t MATE = 2'000'002, OTHER = 2'000'003;
constexpr int64_t GUILD = 7;

// The defaults describe an online plain member of level 40, so a list spells out just the fields
// that matter to its test.
struct Member {
    uint64_t id;
    uint8_t post = 5;
    uint8_t online = 1;
    int16_t level = 40;
    std::string name = "同道";
    int64_t lastLogout = 0;
};

// What d1 to d3 mean depends on act: in act 10 the one who left is d2, in act 11 the one expelled
// is d1.
ByteArray action(uint8_t act, int64_t d1 = 0, int64_t d2 = 0, int64_t d3 = 0, std::string_view other = {}) {
    ByteArray data = bytes();
    data.writeByte(act).writeInt64(d1).writeInt64(d2).writeInt64(d3).writeString(other);
    return data;
}

ByteArray guildInfo(uint8_t act, int64_t id, std::string_view name, uint8_t level = 2, uint32_t members = 2,
                    int64_t fightPower = 900, std::string_view notice = "同心") {
    // The order and widths must match what the record reads, or the later fields shift. level
    // fills two bytes, so a test that changes it changes both.
    ByteArray data = bytes();
    data.writeByte(act).writeInt64(id).writeShort(3).writeNameString(name).writeUInt64(HERO_ID);
    data.writeNameString("青莲").writeUInt(0).writeByte(level).writeUInt(1200).writeUInt(members).writeUInt(1'000'044);
    data.writeByte(1).writeByte(level).writeByte(0).writeUInt(0).writeInt64(fightPower).writeInt(0);
    return data.writeString(notice);
}

ByteArray memberList(uint8_t act, const std::vector<Member>& members) {
    ByteArray data = bytes();
    // The count is a single byte: a list can tell of 255 members at most.
    data.writeByte(act).writeByte(static_cast<uint8_t>(members.size()));
    for (const Member& m : members) {
        data.writeUInt64(m.id).writeByte(0).writeShort(m.level).writeByte(m.post).writeByte(1).writeByte(m.online);
        data.writeUInt(100).writeInt64(6000).writeInt64(m.lastLogout).writeUInt(5000).writeByte(1);
        data.writeNameString(m.name).writeUInt(250601).writeInt(0);
    }
    return data;
}

class Guild : public UITest {
protected:
    Guild() {
        openGameDB();
        hero = createHero(40, 1);
        hero->country = 1;
        addLogic<ItemLogic>();
        addLogic<SystemSetLogic>();
        logic = addLogic<XianmengLogic>();
        // Runs after the logics are added, so that the guild logic's login question goes out. It
        // is dropped unanswered: until belong() the logic knows of no guild.
        runLoginHooks();
        net.takeSent();
    }

    /// What went out on command 1076, as "act d1 d2 d3 text".
    std::vector<std::string> sent() {
        std::vector<std::string> acts;
        for (const std::string& hex : net.takeBodies(GANG)) {
            ByteArray body = bytes(hex);
            body.setPosition(0);
            const XianmengAction request = XianmengAction::fromBytes(body);
            // A request without text keeps the space before it, as in "20 0 0 0 ".
            acts.push_back(formatText("{0} {1} {2} {3} {4}", request.action, request.data1, request.data2,
                                      request.data3, request.other));
        }
        return acts;
    }

    /// The hero leads guild 7, with a mate.
    void belong(uint8_t myPost = 1) {
        // The first reply names the guild, the other two bring its record and its members. With
        // myPost 5 the hero is a plain member.
        net.receive(GANG, action(20, GUILD));
        net.receive(GANG_INFO, guildInfo(1, GUILD, "青云"));
        net.receive(GANG_MEMBERS, memberList(1, {{.id = HERO_ID, .post = myPost}, {.id = MATE}}));
        net.takeSent();
    }

    FakeNetwork net;
    Ref<PlayerInfo> hero;
    Ref<XianmengLogic> logic;
    Ref<Messages> messages = make<Messages>();
};

}  // namespace
}  // namespace jade::test
