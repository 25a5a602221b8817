/*
 * Tests which changes of a role's statuses are announced, what each status forbids and how
 * statuses made up on the client run out. Server messages are written field by field and fed
 * through the network, and the fixture gathers the announcements as lines until takeChanges
 * empties them. Made-up statuses go through the simulator instead and end as the frame loop
 * advances.
 */
#include "combat/status/status_logic.h"

#include <gtest/gtest.h>

#include "combat/status/status_simulator_logic.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class Statuses : public testing::Test, public Object {
protected:
    Statuses() {
        createHero();
        addLogic<StatusLogic>();
        GameMain::evtMgr->listen(SystemEvent::STATUS_CHANGED, this,
                                 [this](uint64_t id, const std::vector<uint32_t>& types) {
                                     changes_.push_back(formatText("{0}: {1}", id, join(types, " ")));
                                 });
    }

    // After the count byte comes one cell per type: type, value, a time of 2000 and an empty text
    // of 12 bytes. All cells of a message share one value.
    void receive(uint8_t action, uint64_t roleID, std::vector<uint32_t> types, uint32_t value = 0) {
        ByteArray body;
        body.writeByte(action).writeObjectId(roleID).writeByte(static_cast<uint8_t>(types.size()));
        for (const uint32_t type : types) body.writeUInt(type).writeUInt(value).writeUInt64(2000).writeString("", 12);
        net.receive(1017, body);
    }
    Lines takeChanges() { return std::exchange(changes_, {}); }

    FakeNetwork net;

private:
    Lines changes_;
};

TEST_F(Statuses, OnlyAChangeIsAnnouncedButEveryUpdateRestartsTheTime) {
    receive(1, 7, {206, 11});
    receive(1, 7, {503, 206, 11});
    EXPECT_EQ(takeChanges(), (Lines{"7: 206 11", "7: 503 206 11"}));

    const Ref<StatusCellInfo> stun = StatusLogic::getStatus(7, 206);
    // A mark to show that the update writes into the cell already held: it is back at 2000, with
    // no announcement.
    stun->duration = 5;
    receive(2, 7, {206});
    EXPECT_EQ(stun->duration, 2000u);
    receive(3, 8, {206});
    receive(4, 7, {12});
    EXPECT_EQ(takeChanges(), Lines{});

    receive(3, 7, {206});
    // Role 7 never had 999, yet this is announced, as it still holds other statuses; role 8 above
    // holds none and stays silent.
    receive(3, 7, {999});
    EXPECT_EQ(takeChanges(), (Lines{"7: 206", "7: 999"}));
    EXPECT_FALSE(StatusLogic::hasStatus(7, 206) || StatusLogic::hasStatus(7, 12));
}

TEST_F(Statuses, WhatEachForbids) {
    // Skills, moving, going on with auto fight, starting it, a progress bar
    const std::pair<uint32_t, const char*> cases[] = {{201, "SMPAB"}, {28, "SMPA-"},  {206, "SMP-B"}, {207, "S-P--"},
                                                      {208, "-M---"}, {223, "SMP--"}, {268, "SMP--"}, {10010, "-MP--"},
                                                      {110, "--PA-"}, {503, "-----"}};
    for (const auto& [type, expected] : cases) {
        // The type serves as the role's id too, so each case has its own role and the statuses do
        // not add up.
        receive(1, type, {type});
        const std::string forbids{StatusLogic::HasCantPlayMagicStatus(type) ? 'S' : '-',
                                  StatusLogic::HasCantMoveStatus(type) ? 'M' : '-',
                                  StatusLogic::HasPauseAutoFightStatus(type) ? 'P' : '-',
                                  StatusLogic::HasCantAutoFightStatus(type) ? 'A' : '-',
                                  StatusLogic::HasCantShowTimerBarStatus(type) ? 'B' : '-'};
        EXPECT_EQ(forbids, expected) << type;
    }
}

TEST_F(Statuses, ClearingTakesOnlyTheHeros) {
    receive(1, HERO_ID, {151, 11}, 4);
    receive(1, 7, {11});
    EXPECT_EQ(GameMain::playerInfo->vipLevel(), 4u);
    takeChanges();
    StatusLogic::ClearAllStates();
    StatusLogic::ClearAllStates();
    // The types do not come in the order of attaching, and a second clearing still announces an
    // empty list.
    EXPECT_EQ(takeChanges(), (Lines{"1000001: 11 151", "1000001: "}));
    EXPECT_EQ(GameMain::playerInfo->vipLevel(), 0u);
    EXPECT_TRUE(StatusLogic::hasStatus(7, 11));
}

TEST_F(Statuses, TheQueryCarriesItsTypeAsAValue) {
    StatusLogic::QueryStatus(7, 11);
    // Action 04, role 7 in eight bytes, then one cell whose type is 0 and whose value is 11 (0b).
    // The 40 zeros are its time and text, 8 + 12 bytes.
    EXPECT_EQ(net.takeBodies(1017), Lines{"04070000000000000001000000000b000000" + std::string(40, '0')});
}

TEST_F(Statuses, AMadeUpOneRunsItsPeriods) {
    StatusSimulatorLogic::AddStatus(7, 206, 100, 3);
    FrameLoop::advance(300);
    EXPECT_EQ(StatusLogic::getStatus(7, 206)->times, 1u);
    FrameLoop::advance(100);
    EXPECT_FALSE(StatusLogic::hasStatus(7, 206));
    // Attaching and ending alone would make two, so the periods between are announced as well.
    EXPECT_EQ(takeChanges().size(), 4u);
}

TEST_F(Statuses, AListenerMayRenewTheStatusWhoseEndItHears) {
    StatusSimulatorLogic::AddStatus(7, 206, 50);
    StatusSimulatorLogic::AddStatus(8, 206, 50);
    const auto renew = [](uint64_t id, const std::vector<uint32_t>&) { StatusSimulatorLogic::AddStatus(id, 206, 200); };
    // The listener acts on one announcement only, and renews a status while ended ones are being
    // worked through. It hears 8's end, so 8 gets 200 ms more and 7 stays without.
    GameMain::evtMgr->listen(SystemEvent::STATUS_CHANGED, unowned(renew), 1);
    FrameLoop::advance(100);
    EXPECT_TRUE(StatusLogic::hasStatus(8, 206));
    EXPECT_FALSE(StatusLogic::hasStatus(7, 206));
    FrameLoop::advance(300);
    EXPECT_FALSE(StatusLogic::hasStatus(8, 206));
}

}  // namespace
}  // namespace jade::test
