/*
 * Gives walking tests a field that is split in two, with helpers to run frames, set the hero's
 * statuses and read the sent packets as short texts. The constructor puts the transport and the
 * jump into the database, and enter then loads the world, splits its mask and builds the jump
 * finder. A test calls enter first, starts a walk, lets time pass and compares what sent returns.
 */
#pragma once

#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "quests/story/situation_logic.h"
#include "support/messages.h"
#include "support/world.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"
#include "world/path/astar.h"
#include "world/path/jump_finder.h"
#include "world/walk/auto_transfer_button.h"
#include "world/walk/msg_walk.h"
#include "world/walk/walk_logic.h"

namespace jade::test {

/// The field, with a transport at (20, 20) to NEXT_MAP, and from column 60 on a region that the jump at (50, 30) leads
/// to.
class Walking : public WorldTest {
protected:
    using Lines = std::vector<std::string>;
    using Status = StatusCellInfo;

    static constexpr int NEXT_MAP = 1901;
    static constexpr int JUMP = 14, KICKBACK = 10;

    Walking() {
        addMap(NEXT_MAP, {{"level", 10}, {"happyflyx", 5}, {"happyflyy", 6}});
        test::addRow("client_zr_base_mapswitch_point",
                     {{"mapid", FIELD}, {"posx", 20}, {"posy", 20}, {"targetmap", NEXT_MAP}});
        test::addRow("client_zr_base_map_jump", {{"mapid", FIELD}, {"x", 50}, {"y", 30}, {"tox", 62}, {"toy", 30}});
    }

    void enter(int level = 20) {
        enterWorld(level);
        // The world must be entered first, as this changes the mask of the loaded map. Columns 55
        // to 59 become a wall and those from 60 on region 5, so the far side is reached by the
        // jump and not on foot.
        for (int y = 1; y < FIELD_SIZE - 1; ++y) {
            for (int x = 55; x < FIELD_SIZE - 1; ++x) GameMain::astar->getMapMasks()->setMask(x, y, x < 60 ? 0 : 5);
        }
        map().GetJumpFinder()->build(FIELD);
    }

    static WalkLogic& walk() { return *WalkLogic::instance; }
    static std::string cellOf(const Entity& actor) { return fmt::format("{},{}", actor.nodeX, actor.nodeY); }
    static void pass(int ms) {
        // Time passes in frames of 20, so a span is rounded up: 30 runs two frames.
        for (int passed = 0; passed < ms; passed += 20) FrameLoop::advance(20);
    }
    static void arrive() {
        // The limit of 2000 frames ends the wait for a hero who never stops; the caller has to
        // check where he stands.
        for (int frame = 0; frame < 2000 && hero().isMoving(); ++frame) pass(20);
    }
    static void add(uint32_t status) { StatusSimulatorLogic::AddStatus(HERO_ID, status, 60'000); }
    static void remove(uint32_t status) { StatusSimulatorLogic::RemoveStatus(status, HERO_ID); }

    /// Steps as "38,30" or "stop 33,30", and generic actions as "action 14".
    Lines sent() {
        Lines lines;
        // Taking the packets empties the record, so each call tells only what was sent since the
        // last. Other commands are dropped.
        for (test::SentPacket& packet : net.takeSent()) {
            if (packet.cmd == Commands::MSG_ACTION) lines.push_back(fmt::format("action {}", packet.body.readUShort()));
            if (packet.cmd != Commands::MSG_WALK) continue;
            const MsgWalkInfo step = MsgWalkInfo::fromBytes(packet.body);
            lines.push_back(fmt::format("{}{},{}", step.updateMode == 10 ? "stop " : "", step.nodeX, step.nodeY));
        }
        return lines;
    }

    void receiveStep(uint64_t id, uint16_t x, uint16_t y) {
        net.receive(3005, test::bytes().writeObjectId(id).writeUShort(x).writeUShort(y).writeUInt(0x200));
    }

    void askForTheJump() {
        // (70,30) lies past the wall, so the hero walks to the takeoff and asks to jump there. The
        // check also uses up the packets sent so far.
        walk().runPlayerTo(70, 30);
        arrive();
        ASSERT_EQ(sent().back(), "action 14");
    }

    test::Messages messages;
};

}  // namespace jade::test
