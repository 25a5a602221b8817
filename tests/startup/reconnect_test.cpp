/*
 * Breaks the game connection in different states and checks how the reconnect attempts run,
 * succeed, give up or stay away. An attempt first asks web/login for a host, port and verify
 * number, and only an admitting answer opens a new link, so the tests count requests and net.links
 * separately. The cross server tests use the same login answer for the way back, and the last two
 * cover a server that stays silent after connecting.
 */
#include "core/constants/system_const.h"
#include "login_fixture.h"
#include "net/tcp_processor.h"
#include "quests/story/situation_logic.h"
#include "startup/boot/base_assets.h"

namespace jade::test {
namespace {

// Code 0 admits the player; the tests find port 2 and verify 77 again in the parameters of the new
// link.
constexpr auto ADMITTED = "<r><code>0</code><server host='game' port='2' verify='77'/></r>";

class Reconnect : public LoginFixture {
protected:
    // The user information makes the hero known, so a break from here on counts as one during
    // play. UnansweredLogin below leaves this step out.
    Reconnect() {
        receiveUserInfo();
        settle();
        LoadScenePanel::Instance->Close();
    }

    void breakConnection() {
        net.game().drop();
        settle();
    }

    // The int 4 is the cross action that WebParam::crossaction holds after entering. Port and
    // verify travel as 64-bit numbers.
    void receiveCross(int act, int64_t verify = 0, int64_t port = 0, std::string_view host = {}) {
        net.receive(
            1111,
            ByteArray().writeByte(act).writeInt(4).writeInt64(0).writeInt64(verify).writeInt64(port).writeString(host));
    }

    size_t attempts() const { return http->requests("web/login").size(); }
};

TEST_F(Reconnect, TenAttemptsAPauseAndTenMore) {
    // A standing answer, since each of the attempts asks anew. The links are then refused, so
    // every attempt gets past the web and fails at the connection.
    http->replies["web/login"] = ADMITTED;
    net.refuseConnections = true;
    breakConnection();
    EXPECT_EQ(textOf("txtCountDown"), "10");
    FrameLoop::advance(3000);
    // Three seconds have taken the count from 10 to 7. In the background it stands still, however
    // long that lasts, and goes on from 7 afterwards.
    GameMain::evtMgr->dispatch(SystemConst::ONAPPLICATION_PAUSE, true);
    FrameLoop::advance(60'000);
    EXPECT_EQ(textOf("txtCountDown"), "7") << "neither the failures nor the background restart or move the count";
    GameMain::evtMgr->dispatch(SystemConst::ONAPPLICATION_PAUSE, false);
    FrameLoop::advance(20'000);
    EXPECT_TRUE(shows("reconnectFailPanel"));
    EXPECT_EQ(attempts(), 10u);

    tap("btnRetry");
    FrameLoop::advance(20'000);
    // Retry grants ten more attempts on top of the first ten.
    EXPECT_EQ(attempts(), 20u);
}

TEST_F(Reconnect, ResumesOnlyOnTheSameNetwork) {
    breakConnection();
    reply("web/login", ADMITTED);
    EXPECT_EQ(net.game().params.connetType, ConnetType::RECONNECT);
    EXPECT_EQ(net.game().params.verify, 77u);

    // Pretends that the last link was made from another address, so the next one must be a NORMAL
    // login instead of a RECONNECT.
    errors->prevConectIpAddress = "192.0.2.1";
    FrameLoop::advance(1000);
    reply("web/login", ADMITTED);
    EXPECT_EQ(net.game().params.connetType, ConnetType::NORMAL);

    FrameLoop::advance(1000);
    reply("web/login", "<r><code>-20</code></r>");
    // The first link, the resumed one and the normal one make three. Code -20 opens no fourth, yet
    // the reconnect goes on.
    EXPECT_EQ(net.links.size(), 3u);
    EXPECT_TRUE(errors->isReConnect);
}

TEST_F(Reconnect, ALateReplyLeavesAWorkingConnectionAlone) {
    breakConnection();
    reply("web/login", ADMITTED);
    for (const bool entered : {false, true}) {
        // Starts an attempt whose web answer comes only after the server has spoken on the current
        // link. The late answer must not open a third link.
        errors->LastConnect();
        entered ? net.receiveAction(1) : receiveUserInfo();
        reply("web/login", ADMITTED);
        EXPECT_EQ(net.links.size(), 2u);
        // User information alone does not end the reconnect; action 1, the entry into the map,
        // does.
        EXPECT_EQ(errors->isReConnect, !entered);
        EXPECT_FALSE(shows("ReconnectDialog"));
    }
}

TEST_F(Reconnect, AStoryCutShortByTheBreakLetsTheHeroWalkAgain) {
    // Both flags are set as if a story were playing when the link broke. Unless they are cleared
    // on the way back in, the hero would go on ignoring walk commands.
    SituationLogic::IsInSituation = SituationLogic::IsSpecialExpression = true;
    breakConnection();
    reply("web/login", ADMITTED);
    receiveUserInfo();
    net.receiveAction(1);
    EXPECT_FALSE(SituationLogic::IgnoreWalking());
}

TEST_F(Reconnect, ABreakBetweenTheUserInformationAndTheMapStartsOver) {
    breakConnection();
    reply("web/login", ADMITTED);
    receiveUserInfo();
    // The hero is known again but has not reached the map, so this break has to start a new
    // countdown at 10.
    breakConnection();
    EXPECT_EQ(textOf("txtCountDown"), "10");
}

TEST_F(Reconnect, BackAtTheLoginNoBreakIsRemembered) {
    breakConnection();
    EXPECT_NE(errors->tcpBreakMapId, ErrorLogic::NO_MAP);
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(errors->tcpBreakMapId, ErrorLogic::NO_MAP);
}

TEST_F(Reconnect, AnAttemptLeftForTheLoginAnswersNothingThere) {
    BaseAssets::loadTemplates({});
    breakConnection();
    FrameLoop::advance(11'000);
    ASSERT_TRUE(shows("reconnectFailPanel"));
    tap("btnReLogin");
    settle();
    ASSERT_TRUE(LoginDialog::opened());
    // The answer belongs to an attempt given up with btnReLogin, so its message must not appear
    // over the login dialog.
    reply("web/login", "<r><code>-2</code><message>登录验证未通过</message></r>");
    EXPECT_FALSE(shows("MessageBox5"));
}

TEST_F(Reconnect, NoneFollowsALoginFromElsewhere) {
    // The way back to the login preloads the creation stage's figures, which have shadows.
    BaseAssets::loadTemplates({});
    // 07 tells that the account has logged in elsewhere. The break that follows must not win the
    // account back by reconnecting.
    net.receive(1053, bytes("07"));
    breakConnection();
    EXPECT_FALSE(shows("ReconnectDialog"));
    tap("btnMiddle");
    settle();
    EXPECT_TRUE(GameMain::isRelogin);
    EXPECT_FALSE(errors->isOtherPlaceLogin);
    EXPECT_TRUE(LoginDialog::opened());
}

TEST_F(Reconnect, TheCrossServerIsEnteredOnceAndLeftOnce) {
    CrossServerLogic::Instance->GoBackGameServer();
    // Nothing is sent, because the hero is not on a cross server yet.
    EXPECT_TRUE(net.takeBodies(1111).empty());

    receiveCross(1, 0x180000001, 900, "cross");
    receiveCross(1, 5, 901, "other");
    ASSERT_EQ(net.links.size(), 2u);
    EXPECT_EQ(net.game().params.host, "cross");
    // The link keeps the low 32 bits of the verify number: 0x180000001 becomes 0x80000001.
    EXPECT_EQ(net.game().params.verify, 0x80000001u);
    EXPECT_EQ(WebParam::crossaction, 4);

    CrossServerLogic::Instance->GoBackGameServer();
    CrossServerLogic::Instance->GoBackGameServer();
    // Two calls send one request of 29 bytes: act 5, then a zero int and three zero 64-bit
    // numbers, 4 + 24 bytes.
    EXPECT_EQ(net.takeBodies(1111), Lines{"05" + std::string(56, '0')});
    // The server's own act 5 confirms the leaving. Only then is web/login asked for the way back
    // to the game server.
    receiveCross(5);
    reply("web/login", ADMITTED);
    EXPECT_EQ(net.game().params.port, 2);
    EXPECT_TRUE(WebParam::isNotRemote());
    EXPECT_FALSE(shows("ReconnectDialog"));
}

/// The login's connection, on which the server has not said a word yet.
class UnansweredLogin : public LoginFixture {};

TEST_F(UnansweredLogin, AServerThatNeverAnswersGivesWayToTheReconnectDialog) {
    // The wait ends between 59 and 61 seconds, so the two steps enclose the limit.
    FrameLoop::advance(59'000);
    settle();
    EXPECT_FALSE(shows("ReconnectDialog")) << "the heartbeat alone keeps such a connection up";
    FrameLoop::advance(2'000);
    settle();
    EXPECT_TRUE(shows("ReconnectDialog")) << "whose attempts end in the way back to the login";
    EXPECT_TRUE(errors->isReConnect);
}

TEST_F(UnansweredLogin, AnAnswerEndsTheWait) {
    net.receive(1053, bytes("01 00000000 00 00000000"));  // no role, and no name ready: the player makes one
    FrameLoop::advance(61'000);
    settle();
    EXPECT_FALSE(shows("ReconnectDialog"));
    EXPECT_FALSE(errors->isReConnect);
}

}  // namespace
}  // namespace jade::test
