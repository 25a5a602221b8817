/*
 * Drives LogicMgr through logins, reconnects, map changes and the passing of hours and days, and
 * checks which hooks of its logics run. Events sent through the event manager and frames advanced
 * by FrameLoop set the hooks off, and these write words into the global trace. Each check takes
 * the trace and thereby empties it, so an expected text covers only what happened since the last
 * one. Fragile is created before Traced and throws in some hooks, which shows whether the later
 * logic is still served.
 */
#include <gtest/gtest.h>

#include "core/events/common_event.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "support/core.h"
#include "support/logs.h"

namespace jade {
namespace {

std::string trace;

std::string takeTrace() {
    return std::exchange(trace, "");
}

// A "?" in the trace means that a hook ran in the wrong state: initLogin belongs before isReady()
// turns true, initReady after it, and LoginOK once isLoginOk() holds.
struct Traced : LogicBase {
    void initLogin() override { trace += isReady() ? "?" : "login "; }
    void initReady() override { trace += isReady() ? "ready " : "?"; }
    void initReConnect() override { trace += "reconnect "; }
    void LoginOK() override { trace += isLoginOk() ? "ok " : "?"; }
    void LoginOKReConnect() override { trace += "ok-again "; }
    void onRelogin() override { trace += "relogin "; }
    void MidNight() override { trace += "midnight "; }
    void OnStatusChanged(uint64_t role, const std::vector<uint32_t>& types) override {
        trace += fmt::format("status{}x{} ", role, types.size());
    }
    void onMapChanged(int64_t map, int64_t table, int64_t last) override {
        trace += fmt::format("map{},{},{} ", map, table, last);
    }
};

struct Fragile : LogicBase {
    // Starts as true below, so a false proves both that init ran and that Traced did not exist
    // yet.
    void init() override { foundLaterLogic = static_cast<bool>(logicOf<Traced>()); }
    void onRelogin() override { throw Error("broken"); }
    void onMapChanged(int64_t map, int64_t, int64_t) override {
        // Written before the throw, so the trace shows that this logic was called even when it
        // fails.
        trace += "first ";
        if (map == BROKEN_MAP) throw Error("no such map");
    }
    static constexpr int64_t BROKEN_MAP = 4444;
    bool foundLaterLogic = true;
};

class Logics : public testing::Test {
protected:
    Logics() {
        test::startCore();
        // The order of this list is the order in which the logics are created and called.
        const std::array list{&LogicMgr::factory<Fragile>, &LogicMgr::factory<Traced>};
        GameMain::logicMgr->allReady.connect(unowned([] { trace += "SEND "; }));
        GameMain::logicMgr->init(GameMain::cameraRoot, list);
    }

    static std::string after(std::string_view event) {
        // The hooks may wait for a later frame, so the trace is read only after 100 ms of frames.
        GameMain::evtMgr->dispatch(event, {});
        FrameLoop::advance(100);
        return takeTrace();
    }

    /// Sets the server's clock, which is at UTC+8.
    static void setClock(int month, int day, int hour, int minute = 0, int second = 0) {
        const int64_t local = DateTime::of(2025, month, day, hour, minute, second).milliseconds();
        // Turns local time into UTC: 22:00 on the server is 14:00 UTC.
        GameMain::timerMgr->setServerTime(static_cast<double>(local - 8 * MS_PER_HOUR));
    }

    /// Sets the server's clock and lets one check pass.
    static std::string at(int month, int day, int hour) {
        setClock(month, day, hour);
        FrameLoop::advance(5100);
        return takeTrace();
    }
};

TEST_F(Logics, AreCreatedAndToldInOrder) {
    EXPECT_FALSE(logicOf<Fragile>()->foundLaterLogic);
    // The lookup goes by the exact class: the base class finds nothing, though two logics derive
    // from it.
    EXPECT_FALSE(logicOf<LogicBase>());
    const Ref<Traced> first = logicOf<Traced>();
    // A second logic of the same class does not replace the first.
    GameMain::logicMgr->regisiter(make<Traced>());
    EXPECT_TRUE(GameMain::logicMgr->getLogic("Traced") == first);

    GameMain::logicMgr->onMapChanged(10010002, 1001, 7);
    GameMain::evtMgr->dispatch(SystemEvent::STATUS_CHANGED, 9, {151, 3});
    EXPECT_EQ(takeTrace(), "first map10010002,1001,7 status9x2 ");
}

TEST_F(Logics, ALoginRunsTheFirstHooksOnlyOnce) {
    EXPECT_EQ(after("nothing"), "");
    EXPECT_EQ(after("user_userinfo"), "login ready SEND ");
    EXPECT_EQ(after("user_login_ok"), "ok ");
    // The same two events now run the reconnect hooks instead of the first ones, and SEND does not
    // come again.
    EXPECT_EQ(after("user_userinfo"), "reconnect ");
    EXPECT_EQ(after("user_login_ok"), "ok-again ");
    WebParam::setRemote(WebParam::CROSSSERVER_TAG);
    // With the remote tag at CROSSSERVER_TAG this event runs no hook here.
    EXPECT_EQ(after("user_cross_userinfo"), "");
}

TEST_F(Logics, EachReconnectBeforeTheConfirmationWaitsForEveryLogicAgain) {
    after("user_userinfo");
    for (int round = 0; round < 2; ++round) {
        GameMain::logicMgr->StartCheckReconnect();
        // StartCheckReconnect alone runs nothing; the hooks wait for the user information.
        EXPECT_EQ(after("nothing"), "");
        EXPECT_EQ(after("user_cross_userinfo"), "reconnect SEND ");
    }
    // Once the login is confirmed, a reconnect still runs its hook but no longer signals allReady,
    // so SEND is missing.
    GameMain::isLoginOK = true;
    GameMain::logicMgr->StartCheckReconnect();
    EXPECT_EQ(after("user_cross_userinfo"), "reconnect ");
}

TEST_F(Logics, AConfirmationWaitsForTheUserInformationThatFollowsTheBreak) {
    after("user_userinfo");
    GameMain::isLoginOK = true;
    EXPECT_EQ(after("user_cross_userinfo"), "reconnect ");
    // A relogin whose connection breaks before the server has confirmed it
    GameMain::isLoginOK = false;
    GameMain::logicMgr->StartCheckReconnect();
    // The logics were ready before the break, but that does not count: SEND must wait for new user
    // information.
    EXPECT_EQ(after("nothing"), "");
    EXPECT_EQ(after("user_cross_userinfo"), "reconnect SEND ");
}

TEST_F(Logics, AReloginResetsEveryLogicThoughOneFails) {
    test::runLoginHooks();
    takeTrace();
    GameMain::logicMgr->ResetLoginState();
    GameMain::logicMgr->StartCheckEnginReady();
    EXPECT_TRUE(test::faulted("Fragile::onRelogin: broken"));
    // "relogin" comes from the reset above, whose trace was not taken yet. Fragile threw first,
    // and Traced was still told.
    EXPECT_EQ(after("user_userinfo"), "relogin login ready SEND ");
    // "ok" and not "ok-again": the reset makes the next login count as a first one.
    EXPECT_EQ(after("user_login_ok"), "ok ");
}

TEST_F(Logics, AMapChangeReachesEveryLogicThoughOneFails) {
    GameMain::logicMgr->onMapChanged(Fragile::BROKEN_MAP, 1002, 1001);
    EXPECT_TRUE(test::faulted("Fragile::onMapChanged: no such map"));
    EXPECT_EQ(takeTrace(), "first map4444,1002,1001 ");
}

TEST_F(Logics, HoursAndDaysAreAnnouncedOnlyWhileLoggedIn) {
    GameMain::evtMgr->listen(CommonEvent::TIME_HOURS_CHANGE,
                             unowned([](int hour) { trace += fmt::format("hour{} ", hour); }));
    setClock(6, 2, 22);
    test::runLoginHooks();
    takeTrace();
    EXPECT_EQ(at(6, 2, 22), "");
    EXPECT_EQ(at(6, 2, 23), "hour23 ");
    EXPECT_EQ(at(6, 3, 0), "hour0 midnight ");
    // Same hour and same day as the check before, so nothing is announced twice.
    EXPECT_EQ(at(6, 3, 0), "");
    GameMain::isLoginOK = false;
    EXPECT_EQ(at(6, 4, 0), "");
    GameMain::isLoginOK = true;
    // The day that passed while logged out is announced at the first check after it. The hour was
    // 0 at the last announcement too, so no "hour0" comes with it.
    EXPECT_EQ(at(6, 4, 0), "midnight ");
}

TEST_F(Logics, ALoginJustBeforeMidnightHearsTheNewDay) {
    setClock(6, 2, 23, 59, 58);
    test::runLoginHooks();
    takeTrace();
    // The logics asked for the day's state before midnight; the first check comes after it.
    EXPECT_EQ(at(6, 3, 0), "midnight ");
}

}  // namespace
}  // namespace jade
