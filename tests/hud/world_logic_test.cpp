/*
 * Checks how the main screen answers to the hero's life, medicine, cool-downs, travel target,
 * script hooks and buffs. The life tests share a fixture that gives the hero a maximum life, then
 * change his record and call the change handler by hand. Server messages come in through net, and
 * what the client sends piles up there until it is taken, so reading the requests also clears them
 * for the next check.
 */
#include "combat/status/status_logic.h"
#include "combat/status/status_records.h"
#include "hud/main_screen_fixture.h"
#include "hud/panels/main_botton_center_panel.h"
#include "items/logic/item_info_logic.h"
#include "net/commands.h"
#include "world/actors/plates/life_bar.h"
#include "world/hero/player_attributes.h"

namespace jade::test {
namespace {

constexpr int BLOOD_CD = 133, ITEM_ACTION = 1012;

// Gives the hero 1000 life. Without such a source the maximum stays 0, as the "0/0" test below
// shows, and a share of it would mean nothing.
struct Vigour final : BaseAttribute {
    Vigour() : BaseAttribute(false) {}
    void calcAttribute() override { addValue(PropertyUtils::PROPERTY_LIFE, 1000); }
};

class LifeTest : public MainScreenTest {
protected:
    LifeTest() {
        addLogic<ItemInfoLogic>();
        // The lambda owns the one node and hands out the same one at every call, so the node lives
        // as long as its source does.
        PlayerBaseAttribute::addSource(unowned([node = Ref<BaseAttribute>(make<Vigour>())] { return node; }));
        enter(59);
        wait(3000);
    }

    // Writes the current life as a share of the whole, rounded up, and then calls the change
    // handler itself. With a whole of 1000, a share of 0.25 writes 250.
    static void setLife(double share) {
        record().SetIdealItemCount(PlayerInfo::ATTRIB_LIFE, static_cast<uint64_t>(std::ceil(record().life() * share)));
        WorldLogic::OnSelfAttributeChange(PlayerInfo::ATTRIB_LIFE);
        settle();
    }

    // The writes follow the order of the packet's fields, so none may be swapped. The amount is 5
    // for each pill received.
    void receivePill(uint64_t id, uint32_t type) {
        ByteArray body = bytes("01");
        body.writeObjectId(id).writeObjectId(HERO_ID).writeUInt(type).writeUShort(5).writeByte(50);
        net.receive(1011, body.writeString("", 100));
    }

    /// "use ID" and "buy TYPE x AMOUNT".
    Lines takeRequests() {
        Lines requests;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != ITEM_ACTION) continue;
            // Each read moves on through the packet, so the ids are read in statements of their
            // own: C++ leaves open the order in which the arguments of one call are evaluated.
            const uint16_t action = packet.body.readUShort();
            const uint64_t first = packet.body.readObjectId();
            const uint64_t second = packet.body.readObjectId();
            requests.push_back(action == 2 ? fmt::format("use {}", first)
                                           : fmt::format("buy {} x {}", second, packet.body.readUInt()));
        }
        return requests;
    }
};

// The limit itself is no emergency: 0.2 warns, while exactly 0.25 does not. The hero's own life
// bar is hidden as long as the warning stands and comes back with its end.
TEST_F(LifeTest, TheScreenWarnsBelowAQuarter) {
    setLife(0.3);
    EXPECT_FALSE(shows("MainRedScenePanel"));
    setLife(0.2);
    EXPECT_TRUE(shows("MainRedScenePanel"));
    FrameLoop::advance(1000);
    EXPECT_FALSE(hero().lifeBar()->node()->activeSelf());
    setLife(0.25);
    EXPECT_FALSE(shows("MainRedScenePanel"));
    EXPECT_TRUE(hero().lifeBar()->node()->activeSelf());
}

TEST_F(LifeTest, TheStrongestAllowedPillIsUsedEvenWithoutMoney) {
    receivePill(7, 40001001);
    receivePill(8, 40001002);
    receivePill(9, 40002004);
    // Three pills of 5 each are in the bag, yet the count is 5 and not 15.
    EXPECT_EQ(textOf("txtPillCount"), "5");
    setLife(0.91);
    EXPECT_EQ(takeRequests(), Lines{});
    setLife(0.5);
    // Pill 9 has the highest type but is passed over, and pill 7 came first, so the choice follows
    // neither order of arrival nor type alone.
    EXPECT_EQ(takeRequests(), Lines{"use 8"});
}

// No pill is received here, so the fall to half life ends in a purchase and not in a use. The
// clock is hardly moved before the second fall, which must then send nothing.
TEST_F(LifeTest, PillsAreBoughtOnceAnHourHoweverRichTheHeroIs) {
    record().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 1'500'000'000);
    record().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1'500'000'000);
    setLife(0.5);
    EXPECT_EQ(takeRequests(), Lines{"buy 40002003 x 500"});
    setLife(0.4);
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(LifeTest, TheCoolDownHoldsMedicineBack) {
    receivePill(7, 40002003);
    net.receiveAction(BLOOD_CD, {5, 0});
    EXPECT_FLOAT_EQ(WorldLogic::medicCD(), 5);
    setLife(0.5);
    FrameLoop::advance(700);
    // About 4.3 of the 5 seconds are left: the text rounds them up to 5, and the mask covers about
    // 4.3 / 5 = 0.86, within the tolerance.
    EXPECT_EQ(textOf("txtUsePillCD"), "5");
    EXPECT_NEAR(find("usePillCDMask")->get<Sprite>()->fillAmount(), 0.84, 0.03);
    EXPECT_EQ(takeRequests(), Lines{});

    // Together with the 700 above this passes the 5 seconds. Life does not change again, so the
    // pill must go out by itself once the cool-down ends.
    FrameLoop::advance(4400);
    EXPECT_FALSE(shows("txtUsePillCD"));
    EXPECT_EQ(takeRequests().at(0), "use 7");
}

TEST_F(LifeTest, AHeroLyingDeadTakesNoMedicineUntilHeRises) {
    addLogic<StatusLogic>();
    receivePill(7, 40002003);
    // Despite its name it reports both death and rising: the action passed in attaches or detaches
    // the status.
    const auto died = [this](uint8_t action) {
        const auto cell = make<StatusCellInfo>();
        cell->type = StatusCellInfo::STATUS_DIE;
        ByteArray body;
        net.receive(Commands::MSG_STATUS,
                    StatusActionInfo{.id = action, .roleID = HERO_ID, .infos = {cell}}.toBytes(body));
    };
    died(StatusActionInfo::ACT_STATUS_ATTACH);
    setLife(0);
    FrameLoop::advance(6000);
    EXPECT_EQ(takeRequests(), Lines{}) << "the server refuses a dead hero's pill";

    // The status is taken off before life returns, so that the low life is met by a living hero.
    died(StatusActionInfo::ACT_STATUS_DETACH);
    setLife(0.5);
    EXPECT_EQ(takeRequests(), Lines{"use 7"});
}

TEST_F(MainScreenTest, AMaximumLifeOfZeroIsNoEmergency) {
    enter();
    WorldLogic::OnSelfAttributeChange(PlayerInfo::ATTRIB_LIFE);
    settle();
    EXPECT_EQ(textOf("txtLifeValue"), "0/0");
    EXPECT_FALSE(shows("MainRedScenePanel"));
}

TEST_F(MainScreenTest, OnlyTheSameTargetKeepsItsReason) {
    enter();
    // Looks the target up anew at each call, so that a check never reads an info object that has
    // since been replaced.
    const auto target = [] { return WorldLogic::bottonCenterPanel->fields->autoTransferButton->info; };
    WorldLogic::SetAutoTransferInfo(1002, 10, 20, AutoTransferInfo::NPC, 77);
    WorldLogic::SetAutoTransferInfoAndActive(true, 1002, 10, 20);
    EXPECT_EQ(target()->type, AutoTransferInfo::NPC);
    EXPECT_TRUE(shows("imgAutoRun"));

    // One step in y makes it another target, so the NPC reason set above must not carry over to
    // it.
    WorldLogic::SetAutoTransferInfoAndActive(true, 1002, 10, 21);
    EXPECT_EQ(target()->nodeY, 21);
    EXPECT_EQ(target()->type, AutoTransferInfo::NONE);
    WorldLogic::SetAutoTransferInfoAndActive(true, 1003, 10, 21);
    EXPECT_EQ(target()->mapID, 1003);

    WorldLogic::SetAutoFightState(true);
    EXPECT_TRUE(shows("imgAutoFight") && shows("btnStopAutoFight") && !shows("imgAutoRun"));
    WorldLogic::SetAutoTransferInfoAndActive(false);
    EXPECT_FALSE(shows("autoTransferButton"));
}

TEST_F(MainScreenTest, ScriptsHearTheFirstOfABurstAndMayVeto) {
    enter();
    LuaMgr::DoString(R"(heard = ""
        function playerAttributeChangedLua(changes) heard = heard .. changes[1][1] .. "=" .. changes[1][2] end
        function WorldLogic_CheckOpenModuleIcon() return false end)");
    // Ten changes fall into one burst, and the script hears of it once, with the first value:
    // "33=1", not "33=10".
    for (int value = 1; value <= 10; ++value) WorldLogic::ProcessAttributeChangedLua({{33, value}});
    FrameLoop::advance(600);
    EXPECT_EQ(LuaMgr::DoString("return heard").at(0).asText(), "33=1");

    tap("btnOpenModuleIcons");
    EXPECT_FALSE(shows("btnCloseModuleIcons"));
    EXPECT_TRUE(logged("onOpenModuleIcons无法点击"));
}

TEST_F(MainScreenTest, ABuffPlaysItsEffectUntilItEnds) {
    addRow("client_zr_base_buff", {{"id", 11}, {"effectid", "fx_zhujue_jdgh"}, {"spot", "root"}});
    enter();
    const auto cell = make<StatusCellInfo>();
    cell->type = StatusCellInfo::STATUS_TEAM;
    const size_t plain = hero().childrenEntity().size();

    WorldLogic::UpdateBuff(HERO_ID, cell, StatusActionInfo::ACT_STATUS_ATTACH);
    settle();
    EXPECT_EQ(hero().childrenEntity().size(), plain + 1);
    EXPECT_FALSE(cell->isNeedLoop);
    WorldLogic::DeleteBuff(HERO_ID, cell, StatusActionInfo::ACT_STATUS_DETACH);
    // Nothing settles between the removal and this count, so the effect must leave the hero within
    // the call.
    EXPECT_EQ(hero().childrenEntity().size(), plain);
}

}  // namespace
}  // namespace jade::test
