/*
 * Feeds hand-built hallows replies to HallowsLogic through the test's net and checks the state,
 * signals, messages and script calls that follow. base() packs a base reply; the fixture appends
 * the star and auto-run signals to one list, which take() empties between steps. Replies build on
 * one another inside a test: orders, stars and bless gains are judged against what the previous
 * reply left, so the order of the steps matters.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/msg_hallows.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_info_logic.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

class Hallows : public CombatTest {
protected:
    Hallows() {
        addLogic<ItemInfoLogic>();
        addLogic<DistributeLogic>();
        logic = addLogic<HallowsLogic>();
        enterArmed(1, 60);
        // Drops what entering the map sent.
        net.takeSent();
        logic->views.upStar.connect(logic, [this] { told.emplace_back("star"); });
        logic->views.autoRunning.connect(logic, [this](bool on) { told.push_back(on ? "run" : "stop"); });
    }

    // Byte order must match the reply: action 1, level 1, bless 4, gods 2, demons 2, a UInt of 4
    // and the time 8, so 21 bytes follow the action.
    void base(int level, uint32_t bless, int gods = 0, int demons = 0, int64_t blessTime = 0) {
        ByteArray body = bytes().writeByte(MsgHallows::MSG_FABLE_BASE).writeByte(static_cast<uint8_t>(level));
        body.writeUInt(bless).writeUShort(static_cast<uint16_t>(gods)).writeUShort(static_cast<uint16_t>(demons));
        net.receive(Commands::MSG_HALLOWS, body.writeUInt(1).writeInt64(blessTime));
    }
    std::vector<std::string> take() { return std::exchange(told, {}); }

    Ref<HallowsLogic> logic;
    Ref<Messages> messages = make<Messages>();
    std::vector<std::string> told;
};

// Levels 10 to 19 are one order, and so are 20 to 29. From 11 to 20 both order and star change,
// giving two stops around the star; 9 and 10 change only the order, and the repeated 11 changes
// nothing.
TEST_F(Hallows, BaseRepliesTellOrdersFromStarsAndStopTheLoop) {
    // The first reply after a login counts as a change from level 1.
    const std::vector<std::tuple<int, bool, std::vector<std::string>>> steps{
        {15, true, {"stop", "star", "stop"}}, {9, true, {"stop"}}, {10, true, {"stop"}},
        {11, false, {"star", "stop"}},        {11, false, {}},     {20, true, {"stop", "star", "stop"}}};
    for (const auto& [level, orderChanged, events] : steps) {
        // An earlier step may have cleared the flag, so it is set again before the reply.
        logic->isAuto = true;
        base(level, 0);
        EXPECT_EQ(logic->isLevelChange, orderChanged) << level;
        EXPECT_EQ(take(), events) << level;
        EXPECT_EQ(logic->isAuto, events.empty()) << "a new order or star ends the loop";
    }
    GameMain::DEBUG_DEV = true;
    // The log keeps the 45 that was sent, while the stored level is held to the top, 39.
    base(45, 0);
    GameMain::DEBUG_DEV = false;
    EXPECT_EQ(logic->hallowsLevel, 39);
    EXPECT_TRUE(logged("Error：神甲等级异常,level = 45"));

    // A reply cut short changes nothing.
    net.receive(Commands::MSG_HALLOWS, bytes().writeByte(MsgHallows::MSG_FABLE_BASE).writeByte(5).writeUInt(3));
    EXPECT_TRUE(faulted("1045"));
    // The short body did carry a level, 5, so a field that was read is not kept when a later one
    // is missing.
    EXPECT_EQ(logic->hallowsLevel, 39);
}

TEST_F(Hallows, TheUpLevelRedPointGoesAtTheTopLevel) {
    DistributeLogic::otherFunIDs[GameFunID::GOD_ARMS] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    // The bag stays the same for both replies, so only the level can turn the red point off.
    receiveBagStack(net, 1, HallowsConst::HALLOWS_LEVEL_NEED, 100);
    base(38, 0);
    EXPECT_TRUE(logic->notifyThree) << "the stones pay for the last star";
    base(39, 0);
    EXPECT_FALSE(logic->notifyThree) << "nothing is left to raise";
}

TEST_F(Hallows, ABlessGainChoosesItsTextByTheNextRowsMax) {
    base(3, 10);
    // The row of level 4 has a "max" of 30; from level 10 on there is no text.
    const std::vector<std::pair<int, std::string>> gains{
        {40, "祝福值增加[00FF00]30[-]"},
        {71, "[ff3838]昊天祝福！本次升阶获得额外祝福，祝福值[-][ff8916]+31[-]"},
        {71, ""}};
    for (const auto& [bless, text] : gains) {
        logic->isStaring = true;
        // The gain is counted from lastBless: 40 - 10 = 30 reaches the max and gives the plain
        // text, 71 - 40 = 31 passes it and gives the other, 71 - 71 = 0 gives none.
        logic->lastBless = logic->hallowsBlessValue;
        base(3, static_cast<uint32_t>(bless), 0, 0, 20261229013000);
        EXPECT_EQ(messages->take(), text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text});
        EXPECT_EQ(logic->isStaring, text.empty()) << "a bless that did not change still waits";
    }
    // This value needs more than 32 bits, so it also shows that the time is read at full width.
    EXPECT_EQ(logic->hallowsBlessTime, 20261229013000);
}

TEST_F(Hallows, TheNodeAddsTheLevelPillsAndSkillsToTheHero) {
    // Level 1, the state before the first reply, has 2800 life.
    const int64_t heroLife = GameMain::playerInfo->life() - 2800;
    base(6, 0, 2, 3);
    // Level 6: life 6800, attack 680, defence 408; a percent of those for each demon pill, flat gains for god pills.
    EXPECT_EQ(logic->hallowAttribute->atk(), 680 + 20 + 400);
    EXPECT_EQ(logic->hallowAttribute->def(), 408 + 12 + 240);
    EXPECT_EQ(logic->hallowAttribute->life(), 6800 + 204 + 4000);
    // The new node takes the place of level 1's 2800 life and is not added on top of it.
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + 6800 + 204 + 4000);

    const int64_t before = logic->hallowAttribute->fightPower();
    ByteArray skills = bytes().writeByte(MsgHallows::MSG_FABLE_MAGIC);
    // One byte for each of six skills, by index, so skillData(0) gets the 2.
    for (const int level : {2, 1, 0, 0, 0, 0}) skills.writeByte(static_cast<uint8_t>(level));
    net.receive(Commands::MSG_HALLOWS, skills);
    EXPECT_EQ(logic->skillData(0)->level, 2);
    EXPECT_EQ(logic->hallowAttribute->fightPower(), before + 60 + 60) << "each skill's fightpower at its level";

    net.receive(Commands::MSG_HALLOWS, bytes()
                                           .writeByte(MsgHallows::MSG_FABLE_BASE)
                                           .writeByte(0)
                                           .writeUInt(0)
                                           .writeUShort(0)
                                           .writeUShort(0)
                                           .writeUInt(0)
                                           .writeInt64(0));
    EXPECT_EQ(logic->hallowAttribute->life(), 0) << "level 0: the hallows are not had";
}

TEST_F(Hallows, TheScriptHearsEveryReplyWithTheBytesTheClientLeft) {
    // Sent before the script function exists, so this reply leaves no entry in heard.
    base(3, 0);
    LuaMgr::DoString(R"(
        heard = {}
        function onHallowMsgAction(act, bytes)
            table.insert(heard, act .. ":" .. bytes.bytesAvailable .. ":" .. bytes:readByte())
        end)");
    // 0d is action 13; four bytes remain, and the first, 2a, reads as 42.
    net.receive(Commands::MSG_HALLOWS, bytes("0d 2a 00 00 00"));
    ByteArray state = bytes().writeByte(MsgHallows::MSG_FABLE_BASE).writeByte(4).writeUInt(9).writeUShort(0);
    net.receive(Commands::MSG_HALLOWS, state.writeUShort(0).writeUInt(0).writeInt64(0).writeByte(7));
    EXPECT_EQ(LuaMgr::DoString("return table.concat(heard, ' ')").at(0).asText(), "13:4:42 1:1:7")
        << "after the action byte alone for what the client leaves, after the 21 bytes of the base state";
    EXPECT_EQ(logic->hallowsLevel, 4) << "the built-in handling runs first";
    // The function is a global set through static calls, not by the fixture, so the test removes
    // it itself.
    LuaMgr::DoString("onHallowMsgAction = nil");
}

}  // namespace
}  // namespace jade::test
