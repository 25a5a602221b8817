/*
 * Feeds packets to the message classes through a fake network and checks what they send back and
 * which handlers they wake. Handlers in C++ and in Lua write to one shared list of notes, so a
 * single comparison proves both the texts and their order across the two languages. Reading that
 * list empties it, which lets a test check one stage after another. Packets held by a pause and
 * changes of the connection's state need a frame to pass before they show. The later tests add
 * links to other servers, opened once an address is known and closed by a confirmation.
 */
#include <gtest/gtest.h>

#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/cross/msg_cross_server.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_reconnect.h"
#include "net/messages/msg_string.h"
#include "net/messages/msg_utils.h"
#include "net/system_client_control_logic.h"
#include "net/tcp_processor.h"
#include "support/fake_network.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class Messages : public testing::Test {
protected:
    // table.concat takes strings and numbers and raises an error on other values, so a script must
    // not hand note a table or a boolean. note("a", 5) leaves the line "a 5".
    Messages() { LuaMgr::DoString("seen = {}; function note(...) seen[#seen + 1] = table.concat({...}, ' ') end"); }

    /// The real record belongs to a layer above; this one has what the network reads of it.
    static void giveHero(uint64_t id) {
        // Hero has no base but Object and HeroIdentity, so the assignment below goes through the
        // untyped base of the reference. Code under test in this file must therefore keep to the
        // fields of HeroIdentity.
        struct Hero : Object, HeroIdentity {};
        const auto hero = make<Hero>();
        hero->id = id;
        static_cast<RefBase&>(GameMain::playerInfo) = hero;
    }

    // Goes through the Lua function, so that notes from C++ and from scripts land in one list in
    // the order they were made.
    static void note(const std::string& line) { LuaHook("note")(line); }
    // The chunk puts a new table in place before it returns the old one, so a second call with
    // nothing in between gives an empty list.
    static Lines seen() { return LuaMgr::DoString("local all = seen; seen = {}; return all").at(0).as<Lines>(); }
    static void loadBaseScript() {
        LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/server_messages.lua"));
    }

    // As a member it is built before the constructor's body runs its Lua chunk, and it lives until
    // the test is over.
    FakeNetwork net;
};

/// Command 2001 carries one byte; 0xff pauses dispatch and 0xee replaces the processor.
class MsgProbe final : public MsgBase {
public:
    MsgProbe() { handle(2001, {this, &MsgProbe::onProbe}); }
    std::vector<int> values;

private:
    void onProbe(ByteArray& data) {
        // The byte is recorded before it is acted on, so 0xff and 0xee appear in values too. An
        // empty body fails in readByte and adds nothing.
        values.push_back(data.readByte());
        if (values.back() == 0xff) GameMain::server->setPause(true);
        if (values.back() == 0xee) TCPProcessor::CreateTCPProcessor();
    }
};

// A second object of a registered class is turned down with an empty result, while another class
// that wants a taken command is an Error.
TEST_F(Messages, EachCommandHasOneHandler) {
    struct MsgRival final : MsgBase {
        // The free command comes first on purpose: 2002 could be claimed before 2001 fails. The
        // checks below prove that a failed registration leaves nothing behind, neither 2002 nor
        // the class itself.
        MsgRival() { handle(2002), handle(2001); }
    };
    const auto probe = GameMain::commander->regisiter<MsgProbe>();
    EXPECT_FALSE(GameMain::commander->regisiter(make<MsgProbe>()));
    EXPECT_THROW(GameMain::commander->regisiter<MsgRival>(), Error);
    EXPECT_EQ(GameMain::commander->getCommand(2001), probe);
    EXPECT_FALSE(GameMain::commander->getCommand(2002));
    EXPECT_FALSE(GameMain::commander->getCommandByType<MsgRival>());
}

TEST_F(Messages, APauseHoldsTheRestOfTheBatchInOrder) {
    const auto probe = GameMain::commander->regisiter<MsgProbe>();
    GameMain::server->setPause(true);
    for (const char* body : {"01", "", "ff", "03"}) net.receive(2001, bytes(body));
    // Enqueued last, yet dispatched first: 9 comes out ahead of the four packets that were
    // received before it.
    GameMain::server->enqueue(2001, bytes("09"));
    GameMain::server->setPause(false);
    FrameLoop::advance(100);
    // The run is 9, 1, the empty packet, which faults without ending the batch, and 0xff, whose
    // handler pauses dispatch again. 03 stays queued although 100 ms of frames go by.
    EXPECT_EQ(probe->values, (std::vector{9, 1, 0xff}));
    EXPECT_TRUE(faulted("command 2001")) << "the short packet";

    // This arrives during the pause that 0xff set, so it has to line up behind 03.
    net.receive(2001, bytes("04"));
    GameMain::server->setPause(false);
    FrameLoop::advance(20);
    EXPECT_EQ(probe->values, (std::vector{9, 1, 0xff, 3, 4}));
}

TEST_F(Messages, ABrokenConnectionDispatchesOnlyBeforeTheFirstMap) {
    const auto probe = GameMain::commander->regisiter<MsgProbe>();
    net.game().drop();
    net.receive(2001, bytes("01"));
    // The connection is already down for both packets. 01 still got through because this flag was
    // unset; 02 is discarded once it is set.
    GameMain::isFirstEnterMap = true;
    net.receive(2001, bytes("02"));
    EXPECT_EQ(probe->values, std::vector{1});

    // The change has waited for a handler.
    GameMain::commander->regisiter<MsgReConnect>(unowned([](TCP_STATE state) { note(toValue(state).toString()); }));
    // The drop happened before MsgReConnect was registered. The frames after the registration
    // deliver the state, and they deliver it once: a single "5".
    FrameLoop::advance(100);
    EXPECT_EQ(seen(), Lines{"5"});
}

TEST_F(Messages, AHandlerMayReplaceItsProcessor) {
    const auto probe = GameMain::commander->regisiter<MsgProbe>();
    net.receive(2001, bytes("ee"));
    EXPECT_TRUE(logged("commander.execute执行了销毁TCPProcessor"));
    // The handler has put a new processor in place, which needs a connection of its own. The
    // commander outlives the exchange, so the same probe records 0xee and then 1.
    GameMain::server->connetServer(ConnectParams::gameServer());
    net.receive(2001, bytes("01"));
    EXPECT_EQ(probe->values, (std::vector{0xee, 1}));
}

TEST_F(Messages, ActionRequests) {
    // Comes before giveHero and leaves no body of command 1010; the list below has just the two
    // later ones.
    MsgAction::sendQuvardenbangDailyAction(2, 0);
    giveHero(0x0107);
    MsgAction::LoginOK();
    // The action is cut to sixteen bits: 0x10000 + 29 goes out as 1d00. Seven values of 64 bits
    // follow, low byte first, with unused ones zero, so each body has 2 + 7 * 8 = 58 bytes.
    MsgAction::sendAction(0x10000 + 29, 0x0107, -2);
    EXPECT_EQ(net.takeBodies(1010),
              (Lines{"0900" + std::string(112, '0'), "1d000701000000000000feffffffffffffff" + std::string(80, '0')}));

    MsgAction::QueryMapLinePlayerCount(1001, 3);
    MsgAction::QueryXianmengDonate(4);
    MsgAction::toQuerySevendayInfo(7);
    MsgAction::toQuerySevenTargetInfo(7);
    // Wheel 700 has no route yet, so this sends nothing. After routeWheel the request for the same
    // wheel goes out under its action, 3091.
    MsgAction::QueryTurnTableGift(5, 700);
    MsgAction::routeWheel(700, 3091, {});
    MsgAction::QueryStartTurnTable(700, 1, 10);
    LuaMgr::DoString("jade.MsgAction.RequestTrans(1, 1002, 30, 40); jade.MsgAction.forHero(118)");
    EXPECT_EQ(net.takeActions(), (Lines{"140(3, 0, 0, 0, 0, 1001)", "2019(1, 0, 4)", "2083(7, 1)", "3107(1, 7)",
                                        "3091(1, 10, 700)", "2061(1, 1002, 30, 40)", "118()"}));
}

TEST_F(Messages, AnActionRequestHasItsActionByteAndEachValueInSixtyFourBits) {
    // Unlike the bodies of command 1010, the action takes one byte here and just the values given
    // are written: 1 + 2 * 8 = 17 bytes.
    MsgBase::send(MsgBase::request(2001, 7, {-2, 0x0107}));
    MsgBase::send(MsgBase::request(2001, 8, {}).writeByte(1));
    EXPECT_EQ(net.takeBodies(2001), (Lines{"07feffffffffffffff0701000000000000", "0801"}));
}

TEST_F(Messages, ActionsGoToFeaturesThenEventsThenWheelsThenScripts) {
    LuaMgr::DoString(R"(
        function processMsgAction(action, info) note("script", action, info.param6) end
        local bus = jade.EventMgr.instance
        for _, name in ipairs{"actor_disappear", "actor_kill", "server_info", "msgTransferSuccessed"} do
            bus:listenLua(name, function(a, b) note(name, a, b) end)
        end
        for _, name in ipairs{"user_entermap", "user_changemap", "user_kickback", "user_jump", "msg_util_action_synthesis"} do
            bus:listenLua(name, function(info) note(name, info.param1) end)
        end)");
    // The handler reads the flag while the event runs, so "confirmed" proves that isLoginOK is set
    // before LOGIN_OK is dispatched.
    GameMain::evtMgr->listen(CommonEvent::LOGIN_OK, unowned([] { note(GameMain::isLoginOK ? "confirmed" : "early"); }));
    // Registered first but with 1 as its place, it runs after the route below, which leaves the
    // place out.
    MsgAction::route(131, unowned([] { note("vip"); }), 1);
    MsgAction::route(131, unowned([] { note("recharge"); }));
    MsgAction::routeWheel(700, 3091, unowned([] { note("wheel"); }));

    for (const int action : {131, 1, 9, 10, 11, 13, 14, 27, 42, 103, 2028, 2061, 3091, 3090}) {
        // 0x100000005 is 4294967301 and does not fit in 32 bits, so it shows where a value is
        // narrowed: the events carry it whole, while msgTransferSuccessed gets 5. Of the fourteen
        // actions just 3090 ends in processMsgAction, since something before the scripts claims
        // the others.
        net.receiveAction(action, 77, {0x100000005, 6, 0, 0, 0, -1});
    }
    EXPECT_EQ(seen(),
              (Lines{"recharge", "vip", "user_entermap 4294967301", "confirmed", "user_kickback 4294967301",
                     "user_changemap 4294967301", "actor_disappear 77 4294967301", "user_jump 4294967301",
                     "server_info 4294967301 6", "actor_kill 77 4294967301", "msg_util_action_synthesis 4294967301",
                     "msgTransferSuccessed 5 6", "wheel", "script 3090 -1"}));
    EXPECT_EQ(GameMain::OpenServerTime, 0x100000005);
}

TEST_F(Messages, TheActionHookIsLookedUpOnceAndTheStringHookUntilFound) {
    net.receiveAction(3090);
    net.receiveString(3069, "early");
    // Both hooks were missing when the first packets came. The miss is remembered for
    // processMsgAction, so defining it now has no effect, while processMsgString is looked for
    // again and found. It gets the encoded body, 8 bytes for "late", and not the text.
    LuaMgr::DoString("processMsgAction = note; function processMsgString(id, body) note(id, #body, body:byte(1)) end");
    net.receiveAction(3090);
    net.receiveString(3069, "late");
    EXPECT_EQ(seen(), Lines{"3069 8 253"});
}

TEST_F(Messages, APacketThatNoClassClaimsReachesTheScriptsWithItsWholeBody) {
    GameMain::commander->regisiter<MsgProbe>();
    // No hook exists yet, so this packet is lost without harm to the next one.
    net.receive(2900, bytes("01"));
    LuaMgr::DoString("function processServerMsg(cmd, body) note(cmd, #body, body:byte(1), body:byte(-1)) end");
    // The zero in the middle shows that the body is handed over by length: three bytes, the first
    // 7 and the last 255. Command 2001 belongs to the probe and does not reach the script.
    net.receive(2900, bytes("07 00 ff"));
    net.receive(2001, bytes("01"));
    EXPECT_EQ(seen(), Lines{"2900 3 7 255"});
}

TEST_F(Messages, StringMessages) {
    LuaMgr::DoString(R"(
        processMsgString = function() note("unrouted") end
        for _, name in ipairs{"target_map_line_query", "msg_string_challengeboss_info", "msg_string_challengeboss_dead"} do
            jade.EventMgr.instance:listenLua(name, note)
        end)");
    MsgString::route(3081, &note);
    net.receiveString(3081, "no table yet");
    LuaMgr::DoString("OpenServerActivityLogic = {onQueryInfo = function(text) note('script', text) end}");
    // The view has 8 bytes with a zero after "1|2", and the text ends at that zero. The C++ route
    // gets it before the script's table does.
    net.receiveString(3081, std::string_view("1|2\0tail", 8));
    net.receiveString(41, "1=5");
    net.receiveString(3015, "");
    // The same text is cut in two ways. 3015 splits it at "=" into a, b|c and d; 3092 splits it at
    // "|" into a=b and c=d. The empty text above raises no event.
    net.receiveString(3015, "a=b|c=d");
    net.receiveString(3092, "a=b|c=d");
    EXPECT_EQ(seen(), (Lines{"no table yet", "1|2", "script 1|2", "1=5", "a b|c d", "a=b c=d"}));
}

TEST_F(Messages, AttributeChangesReachTheHeroFirstAndTheBusAlways) {
    GameMain::commander->regisiter<MsgUtils>(
        unowned([](const AttributeChanges& changes) { note(fmt::format("hero {}", changes.at(1).second)); }));
    LuaMgr::DoString(R"(jade.EventMgr.instance:listenLua("player_attribute_change_from_server",
        function(id, changes) note(id, #changes, changes[1] and changes[1][1] or "-") end))");
    // The hero's id 7, a count of two, then for each change a 32-bit attribute and a 64-bit value:
    // 6 becomes 9 and 7 becomes -1.
    const ByteArray packet = bytes("0700000000000000 02 06000000 0900000000000000 07000000 ffffffffffffffff");

    // Without a hero the packet reaches neither the handler nor the bus. With hero 7 it reaches
    // both, and a packet for 8 goes to the bus alone, even with no changes in it.
    net.receive(1009, packet);
    giveHero(7);
    net.receive(1009, packet);
    net.receive(1009, bytes("0800000000000000 00"));
    EXPECT_EQ(seen(), (Lines{"hero -1", "7 2 6", "8 0 -"}));
}

TEST_F(Messages, OtherPlayersAndLuckyLists) {
    GameMain::commander->regisiter<MsgUtils>(nullptr);
    // Has to run before the chunk below, which adds to OtherInfoHandlers without creating it.
    loadBaseScript();
    LuaMgr::DoString(R"(
        OtherInfoHandlers[9] = function(data) note("script", data:readByte()) end
        jade.EventMgr.instance:listenLua("onReceiveOtherInfo", note)
        jade.EventMgr.instance:listenLua("msgLuckyListAction", function(a) note(a.type, a.list[1].name, a.list[1].data4) end))");
    MsgUtils::routeOther(4, unowned([](ByteArray& data) { note(fmt::format("rides {}", data.readByte())); }));

    MsgUtils::RequestOtherPlayerInfo(4, 0x0102, 3);
    EXPECT_EQ(net.takeBodies(1073), Lines{"0402010000000000000300000000000000"});
    // The first byte picks the handler and the handler reads on from there: 0x2a is 42. The event
    // follows with the kind, even for 13, which has no handler.
    for (const char* body : {"04 2a", "09 2b", "0d"}) net.receive(1073, bytes(body));
    net.receive(1084, bytes("03 01 01 0100000000000000").writeNameString("玉").writeString("", 24).writeInt64(44));
    EXPECT_EQ(seen(), (Lines{"rides 42", "4", "script 43", "9", "13", "3 玉 44"}));
}

TEST_F(Messages, TheBaseScriptHandsAnswersToOwnersInAnyLoadOrder) {
    SystemClientControlLogic::Save(10, "3");
    SystemClientControlLogic::Query(4);
    // One byte of operation, a 32-bit slot and a text field of 512 bytes filled up with zeros, 517
    // bytes in all.
    EXPECT_EQ(net.takeBodies(1065),
              (Lines{"020a00000033" + std::string(1022, '0'), "0104000000" + std::string(1024, '0')}));

    // This owner signs up before the base script is loaded, the one for slot 10 after it. "guides
    // 1,2" proves that loading keeps a table that is already there.
    LuaMgr::DoString("SlotOwners = SlotOwners or {}; SlotOwners[4] = function(text) note('guides', text) end");
    loadBaseScript();
    LuaMgr::DoString(R"(
        SlotOwners[10] = function() error("broken owner") end
        CommandHandlers[2500] = function(data) jade.MsgBase.send(jade.MsgBase.request(2501):writeByte(data:readByte() + 1)) end
        ActionHandlers[3140] = function(info) note("action", info.param1) end
        StringHandlers[3069] = note)");
    // The owner of 10 raises an error and 121 has no owner; neither may keep the answer for 4 from
    // arriving.
    for (const int slot : {10, 121, 4}) net.receive(1065, bytes("01").writeInt(slot).writeString("1,2", 512));
    net.receive(2500, bytes("07"));
    net.receiveAction(3140, {5});
    net.receiveString(3069, "玉");
    EXPECT_EQ(seen(), (Lines{"guides 1,2", "action 5", "玉"}));
    EXPECT_EQ(net.takeBodies(2501), Lines{"08"});
    EXPECT_TRUE(faulted("broken owner"));
}

class SideLinks : public Messages {
protected:
    SideLinks() {
        giveHero(7);
        GameMain::commander->regisiter<MsgCrossServerUtil>();
        GameMain::commander->regisiter<MsgReConnect>(nullptr);
    }

    void askPlayerAt(uint64_t player, int port) {
        // The request, marked by the last argument, waits in the manager until the next call
        // supplies an address for that player.
        MsgUtils::RequestOtherPlayerInfo(1, player, 0, true);
        manager.OnUrlAndPortByPlayerID("far", port, player);
    }

    // Echoes the last body sent on the link, which has to be the ending action, so something must
    // have been sent before this is called.
    static void confirm(FakeLink& link) { link.receive(1128, link.sent.back().body); }

    CrossServerActionMgr& manager = CrossServerActionMgr::Instance();
};

TEST_F(SideLinks, RequestsWaitForOneAddressAndEndWithOneEndingAction) {
    MsgAction::requestMyRank(5, 4);
    MsgAction::ChangeMap();
    MsgCrossServerUtil::QueryGems(9);
    // Two requests wait for the same address, yet it is asked for once. ChangeMap is meant for the
    // own server and is not held back.
    EXPECT_EQ(net.takeBodies(1111), Lines{"0604000000" + std::string(48, '0')});
    EXPECT_EQ(net.takeActions(), Lines{"11()"});

    // Nobody waits for type 3, so no link is opened; links[0] is the game's own connection.
    manager.OnUrlAndPortByCrossServerActType("far", 0x1234, 3);
    ASSERT_EQ(net.links.size(), 1u);
    manager.OnUrlAndPortByCrossServerActType("far", 0x1234, 4);
    FakeLink& link = net.links.at(1);
    ASSERT_EQ(link.sent.size(), 3u);
    EXPECT_EQ(toHex(link.sent[0].body).substr(0, 22), "0500070000000000000005");
    EXPECT_EQ(toHex(link.sent[1].body), "04070000000000000009" + std::string(46, '0'));
    // The ending action comes last, after the two requests in the order they were made. It names
    // hero 7, the port 0x1234 with its low byte first, and the host "far" as 666172.
    EXPECT_EQ(toHex(link.sent[2].body), "0107000000000000003412" + std::string(44, '0') + "666172");
    confirm(link);
    FrameLoop::advance(20);
    EXPECT_FALSE(link.connection);
}

TEST_F(SideLinks, TheOwnServerNeedsNoLink) {
    // Host and port equal those of the answer, so the request goes out over the game connection
    // and no ending action is sent.
    WebParam::host = "far";
    WebParam::port = 9;
    askPlayerAt(100, 9);
    EXPECT_EQ(net.links.size(), 1u);
    EXPECT_EQ(net.takeBodies(1073).size(), 1u);
    EXPECT_TRUE(net.takeBodies(1128).empty());
}

TEST_F(SideLinks, ASharedLinkClosesAfterItsLastConfirmation) {
    askPlayerAt(100, 9);
    askPlayerAt(101, 9);
    ASSERT_EQ(net.links.size(), 2u);
    // Each of the two requests needs its own confirmation: the first leaves the shared link open,
    // the second closes it.
    for (const bool staysOpen : {true, false}) {
        confirm(net.links[1]);
        FrameLoop::advance(20);
        EXPECT_EQ(net.links[1].connection != nullptr, staysOpen);
    }
}

TEST_F(SideLinks, TheSixthTargetWaitsForALinkToCloseOrFail) {
    for (int port = 1; port <= 7; ++port) askPlayerAt(100 + port, port);
    ASSERT_EQ(net.links.size(), 6u);
    // Seven targets gave five links besides the game's own, so ports 6 and 7 wait. One link fails
    // and one is confirmed, which frees two places.
    net.links[3].drop();
    confirm(net.links[1]);
    FrameLoop::advance(100);
    std::vector<int> open;
    for (const FakeLink& link : net.links) {
        if (link.connection) open.push_back(link.params.port);
    }
    // Closed links stay in net.links and are skipped above. Port 0 is the game's own connection; 1
    // and 3 are gone, 6 and 7 have taken their places.
    EXPECT_EQ(open, (std::vector{0, 2, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace jade::test
