/*
 * Runs the login dialog against server lists, recent servers and login answers from the fake web
 * service. A server is chosen by the player, from what the device saved or from the channel's
 * recent servers, and the choice ends up both in login->loginServerInfo and in
 * WebParam::serverInfo. Many tests answer requests in an awkward order on purpose, since a late
 * list must not replace the server of a login that is already on its way. The last ones cover
 * roles, the version check at a new login and double taps.
 */
#include "engine/platform/preferences.h"
#include "login_fixture.h"
#include "startup/login/server_render.h"
#include "support/messages.h"
#include "widgets/controls/toggle.h"

namespace jade::test {
namespace {

// Each entry stands for one case: no opening time, hot and new at once, new alone, opening at the
// very second of the list's time, stopped with run 0, and status 2, which only test users see.
// Group 2 is empty and stands before group 1, so the order shown cannot come from the order in the
// text.
constexpr auto FULL_LIST = R"(<serverlist time="2017-08-01 10:00:00">
    <servergroup index="2" name="空区"/>
    <servergroup index="1" name="一区" status="1">
        <server id="1" name="无时" status="3" run="1" opendate="2017-07-01"/>
        <server id="5" name="一月" status="3" run="1" hot="1" new="1" opendate="2017-01-02" opentime="10:00:00" loginurl="a"/>
        <server id="7" name="三月" status="3" run="1" new="1" opendate="2017-03-04" opentime="10:00:00" loginurl="b"/>
        <server id="8" name="此刻" status="3" run="1" opendate="2017-08-01" opentime="10:00:00"/>
        <server id="9" name="停机" status="3" run="0" opendate="2016-01-01" opentime="10:00:00"/>
        <server id="10" name="内测" status="2" run="1" opendate="2018-01-01" opentime="10:00:00"/>
    </servergroup>
</serverlist>)";

class ServerList : public LoginFixture {
protected:
    // The dialog asks for the list only once currentServer is tapped, so the answer has to come
    // after the tap.
    void openList(const std::string& list = FULL_LIST) {
        openDialog(GameFunID::LOGIN);
        tap("currentServer");
        reply("web/servers", list);
    }

    /// 三月, the server a login sets out for in the tests of the channel's recent servers.
    static ServerInfo march() {
        ServerInfo server;
        server.serverName = "三月";
        server.serverID = 7;
        server.ServerState_isRun = 1;
        server.loginUrl = "web/login";
        return server;
    }
};

TEST_F(ServerList, ShowsPublicServersNewestFirstWithTheirStates) {
    // Adds the channel to the request, as the url below shows.
    WebParam::hasChannelServerList = true;
    openList();
    EXPECT_EQ(http->requests("servers").at(0).url, "web/servers?plat=2&channel=10");
    // The recent servers come first, then the groups by index, so 一区 with index 1 is ahead of 空区.
    // The open group is white.
    EXPECT_EQ(textsIn("serverGroupList"), (Lines{"[ffffff]最近登录[-]", "[8cacd3]一区[-]", "[8cacd3]空区[-]"}));

    tap("groupRender[1]");
    // Sorted by opening time, newest first: August, March, January, then 2016. 无时 has an opening
    // date in July but no time, and goes last. Hot wins over new for 一月, and a server that opens
    // at exactly the list's time counts as not yet open.
    EXPECT_EQ(textsIn("serverList"), (Lines{"此刻", "[8F8F8F]未开启", "三月", "[00FF00]新服", "一月", "[FF0000]火爆",
                                            "停机", "[FFFF00]维护", "无时", "[FF0000]火爆"}));
    Messages messages;
    tap("serverRender[0]");
    EXPECT_EQ(messages.take(), Lines{"本服将于2017年08月01日10时开启，敬请期待"});
    EXPECT_FALSE(login->loginServerInfo) << "it has not opened";
    // A stopped server can still be chosen, unlike one that has not opened.
    tap("serverRender[3]");
    EXPECT_EQ(textOf("currentServer/txtServerName"), "停机");
    EXPECT_EQ(WebParam::serverInfo.serverID, 9);
    EXPECT_FALSE(shows("serverListPanel"));
}

TEST_F(ServerList, ATestUserSeesClosedServersAsOpen) {
    // The status 2 server joins the list, and its opening date in 2018 puts it on top. It is shown
    // as running although that date lies after the list's time.
    WebParam::isTestUser = true;
    openList();
    tap("groupRender[1]");
    EXPECT_EQ(textsIn("serverRender[0]"), (Lines{"内测", "[FF0000]火爆"}));
}

TEST_F(ServerList, AFailedOrUnreadableListChangesNothing) {
    openList();
    // A failed request, broken XML, a wrong root and an index that is no number. Each must be
    // refused before the old list is touched.
    for (const char* text : {"error", "<serverlist", "<other/>", "<serverlist><servergroup index='x'/></serverlist>"}) {
        login->LoadServerlist();
        reply("web/servers", text);
        EXPECT_EQ(textOf("MessageBox5/txtContent"), "服务器列表获取失败！") << text;
        // The recent group and the two groups of the first list are still there.
        EXPECT_EQ(login->serverGroupInfoList.size(), 3u) << text;
        // Closes the box, so that the next round reads a new one.
        tap("btnMiddle");
    }
}

TEST_F(ServerList, WithoutAChannelTheDeviceRemembersItsServers) {
    // With this name the recent servers are kept in the device's preferences instead of being
    // asked from the channel.
    WebParam::sdkName = "beta";
    login->SetDefautLoginServer();
    // Nothing has been saved yet, so the server already in WebParam stays the choice.
    EXPECT_EQ(login->loginServerInfo->serverName, "五服");

    // Neither part fits a listed server: x is no number and 404 is not in the list.
    Preferences::setString("recentLoginServers", "x-404");
    openList();
    // The saved text grows to x-404-5, then x-404-5-7. The second login to 5 moves it to the end:
    // x-404-7-5.
    for (const int id : {5, 7, 5}) {
        login->SetLoginServerInfo(*login->GetServerInfoBy(id));
        login->SaveLastLoginServer();
    }
    // Id, name and login url, parted by commas.
    EXPECT_EQ(Preferences::getString("lastLoginServer"), "5,一月,a");
    EXPECT_EQ(Preferences::getString("recentLoginServers"), "x-404-7-5");
    login->LoadServerlist();
    reply("web/servers", FULL_LIST);
    const std::vector<ServerInfo> recent = *login->serverGroupInfoList.at(0).serverList;
    // Entries that match no server are left out here, though they stay in the saved text. The
    // order is turned round, so the latest login comes first.
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].serverID, 5);

    // An id that is no number becomes 0, while the name is still shown; the missing url does no
    // harm.
    Preferences::setString("lastLoginServer", "oops,旧服");
    login->SetDefautLoginServer();
    EXPECT_EQ(WebParam::serverInfo.serverID, 0);
    EXPECT_EQ(textOf("currentServer/txtServerName"), "旧服");
}

TEST_F(ServerList, AListFetchedAgainShowsItsOwnRecentServers) {
    WebParam::sdkName = "beta";
    openList();
    // Leaves the panel on 一区, so that the check for the first tab below proves that the new list
    // resets the choice.
    tap("groupRender[1]");
    tap("serverListPanel/btnClose");
    login->SetLoginServerInfo(*login->GetServerInfoBy(5));
    login->SaveLastLoginServer();

    // Back on the login screen after playing on 一月: the list opens on what it held, then on what it fetched.
    tap("currentServer");
    reply("web/servers", FULL_LIST);
    // The recent group is selected, and its servers come from the login just saved, not from the
    // group as it was at the first fetch.
    EXPECT_TRUE(find("groupRender[0]")->get<Toggle>()->value());
    EXPECT_EQ(textsIn("serverList"), (Lines{"一月", "[FF0000]火爆"}));
}

TEST_F(ServerList, TheChannelsRecentServersChooseTheLatestAfterRetries) {
    WebParam::accountID = "a b&c";
    const auto dialog = openDialog(GameFunID::LOGIN).as<LoginDialog>();
    EXPECT_FALSE(shows("inputPlayerAccount"));
    EXPECT_EQ(textOf("currentServer/txtServerName"), "正在获取服务器");
    // Starts the wait for the channel's servers. It has run out by 10.1 seconds, and the dialog
    // then offers the list instead.
    dialog->SetOverTimer();
    FrameLoop::advance(10'100);
    settle();
    EXPECT_EQ(textOf("currentServer/txtServerName"), "查看服务器列表");

    tap("btnMiddle");
    // The first retry fails as well. Closing that box leaves no server chosen, so btnLogin has to
    // offer another retry instead of logging in.
    reply("web/recent", "error");
    tap("MessageBox5/btnClose");
    tap("btnLogin");
    EXPECT_EQ(textOf("MessageBox5/txtContent"), "最近登录服列表获取失败\n点击确认按钮重试！");
    tap("btnMiddle");
    reply("web/recent", R"(<serverlist><s id="1" name="五月" logintime="2017-05-01 00:00:00"/>
                                       <s id="2" name="六月" logintime="2017-06-01 00:00:00"/></serverlist>)");
    // The latest logintime decides, not the order: June is later than May though it comes second.
    EXPECT_EQ(textOf("currentServer/txtServerName"), "六月");
    // The account is escaped: the space becomes %20 and the & becomes %26.
    EXPECT_EQ(http->requests("recent").at(1).url, "web/recent?p=2&u=a%20b%26c&c=10");

    login->LoadRecentServersByRemote();
    reply("web/recent", "<serverlist/>");
    // An empty answer keeps the group's place and does not add a second one.
    EXPECT_EQ(login->serverGroupInfoList.size(), 1u) << "one recent group, however often it arrives";
}

TEST_F(ServerList, TheChannelsRecentServersLeaveTheServerOfALoginOnItsWay) {
    // Outside the inner build a login asks for the server's status first, which leaves time for
    // the recent servers to arrive in between.
    GameMain::IS_INNER = false;
    WebParam::loginServerStatusURL = "web/status";
    openDialog(GameFunID::LOGIN);
    login->SetLoginServerInfo(march());

    // A second 进入游戏 after 账号, once the channel has logged in again and asked for its recent servers.
    PlatformManager::isLoginSuccessed = true;
    login->LoadRecentServersByRemote();
    tap("btnLogin");
    // Arrives while the status request is still open. 五月 would normally become the choice as the
    // latest recent server.
    reply("web/recent", R"(<serverlist><s id="1" name="五月" loginurl="web/other" logintime="2017-05-01 00:00:00"/>
                                       </serverlist>)");
    EXPECT_EQ(textOf("currentServer/txtServerName"), "三月");
    ASSERT_EQ(login->serverGroupInfoList.size(), 1u);
    EXPECT_EQ(login->serverGroupInfoList[0].serverList->at(0).serverName, "五月") << "listed all the same";

    // The status answer has no name, so the name checked below has to come from the server chosen
    // before.
    reply("web/status", R"(<result errno="0"><server id="7" status="3" run="1" loginurl="web/login"/></result>)");
    reply("web/login", "error");
    ASSERT_EQ(http->requests("web/login").size(), 1u);
    // The request names server 7, not server 1 from the recent list.
    EXPECT_EQ(http->requests("web/login")[0].field("server"), "7");
    EXPECT_EQ(WebParam::serverInfo.serverName, "三月") << "the name of the server that the hero goes to";
    EXPECT_EQ(login->loginServerInfo->serverID, 7);
}

TEST_F(ServerList, ALoginOnItsWayAfterAReloginKeepsItsServerChosenWhenTheRecentServersComeAfterIt) {
    GameMain::IS_INNER = false;
    WebParam::loginServerStatusURL = "web/status";
    login->SetLoginServerInfo(march());

    // 切换账号 forgets the chosen server; 进入游戏 is pressed again before the channel's recent servers arrive.
    login->ResetLoginState();
    openDialog(GameFunID::LOGIN);
    PlatformManager::isLoginSuccessed = true;
    login->LoadRecentServersByRemote();
    tap("btnLogin");
    // The point of the test depends on this: if the login were not in flight, the recent servers
    // would be free to choose 五月.
    ASSERT_TRUE(GamePreLoader::isLoginInFlight());
    reply("web/recent", R"(<serverlist><s id="1" name="五月" loginurl="web/other" logintime="2017-05-01 00:00:00"/>
                                       </serverlist>)");
    // Stops the test on an empty choice, which the next lines would otherwise dereference. The
    // choice must be filled from the login's server, not stay empty.
    ASSERT_TRUE(login->loginServerInfo) << "the channel's reports and the saved servers name it";
    EXPECT_EQ(login->loginServerInfo->serverID, 7);
    EXPECT_EQ(login->loginServerInfo->serverName, "三月");
    EXPECT_EQ(WebParam::serverInfo.serverName, "三月");
}

TEST_F(ServerList, TheReviewEditionTakesTheFirstServerListed) {
    WebParam::isAppleReviewVersion = true;
    // The place in the url takes the platform, 2, which gives web/review2.
    WebParam::appleReviewServerListURL = "web/review{0}";
    login->LoadRecentServersByRemote();
    reply("web/review2", "<serverlist><servergroup><s id='3'/><s id='4'/></servergroup></serverlist>");
    EXPECT_EQ(WebParam::serverInfo.serverID, 3);
}

TEST_F(ServerList, RolesAreRankedAndTwoTapsOnStartLogInOnce) {
    // After the name come level and VIP. 丙 leads by level, 乙 by VIP among the roles of level 50. 丁
    // and 甲 are equal in both, and 丁, whose last two numbers are higher, comes first.
    login->roleInfoList = {{"甲", 50, 3, 1, 7}, {"乙", 50, 5, 2, 2}, {"丙", 60, 0, 3, 9}, {"丁", 50, 3, 4, 8}};
    openDialog(GameFunID::LOGIN).as<LoginDialog>()->OpenRoleListPanel();
    settle();
    EXPECT_EQ(textsIn("roleList"),
              (Lines{"丙", "Lv.60", "VIP 0", "乙", "Lv.50", "VIP 5", "丁", "Lv.50", "VIP 3", "甲", "Lv.50", "VIP 3"}));
    // The top role is selected from the start, so the tap on the second row below is a real
    // change.
    EXPECT_TRUE(find("roleRender[0]")->get<Toggle>()->value());

    tap("roleRender[1]");
    tap("btnStart");
    // The second tap comes before web/login has answered and must not send a request of its own.
    tap("btnStart");
    reply("web/login", "error");
    ASSERT_EQ(http->requests("web/login").size(), 1u);
    // The channel code comes from the tapped role 乙, not from the fixture's channel 10.
    EXPECT_EQ(http->requests("web/login")[0].field("role_channel_code"), "2");
}

TEST_F(ServerList, AReloginFirstChecksTheResourceVersion) {
    WebParam::sdkName = "beta";
    WebParam::loginServerStatusURL = "web/status";
    WebParam::serverResVersion = 100;
    // Only a login after an earlier one looks for new resources; the config is asked for before
    // the server status.
    GameMain::isRelogin = true;
    openDialog(GameFunID::LOGIN);
    const auto outcomeOf = [&](const std::string& config) {
        login->Login("ann");
        reply("web/config?c=10", config);
        // Reached only if the version check let the login go on. The failing status then brings a
        // box of its own, which tells the two outcomes apart.
        reply("web/status", "error");
        const std::string text = textOf("MessageBox5/txtContent");
        tap("btnMiddle");
        return text;
    };
    constexpr auto WENT_ON = "服务器状态获取失败！";
    EXPECT_EQ(outcomeOf("error"), "后台配置加载失败,请点击登录重试。");
    EXPECT_EQ(outcomeOf("<config"), "后台配置加载失败,请点击登录重试。");
    EXPECT_EQ(outcomeOf("<config/>"), WENT_ON);
    // The entry for platform 2 says 100, the version already loaded, and counts instead of the
    // general 9.
    EXPECT_EQ(outcomeOf("<c><param id='resversion' value='9'/><param id='resversion' value='100' platformid='2'/></c>"),
              WENT_ON);
    EXPECT_FALSE(FrameLoop::quitRequested());
    // The plain value is still 100, so the notice can come only from the test values, where 101 is
    // a newer version. Closing this box is what asks the game to quit.
    EXPECT_EQ(outcomeOf("<c><param id='resversion' value='100' test='101'/><param id='appversion' test='1.0.0'/></c>"),
              "检测到游戏有新的版本，请退出游戏重新登陆。");
    EXPECT_TRUE(FrameLoop::quitRequested());
}

TEST_F(ServerList, ADoubleTapWhenLoggingInAgainLogsInOnce) {
    // In the inner build the login follows the config directly, with no status request in between.
    GameMain::IS_INNER = true;
    WebParam::sdkName = "beta";
    WebParam::serverResVersion = 100;
    GameMain::isRelogin = true;
    openDialog(GameFunID::LOGIN);
    constexpr auto CURRENT = "<c><param id='resversion' value='100'/></c>";
    // Both taps come while the look for new resources is in flight: each answer led on to a login of its own.
    login->Login("ann");
    login->Login("ann");
    reply("web/config", CURRENT);
    reply("web/login", "error");
    EXPECT_EQ(http->requests("web/config").size(), 1u);
    EXPECT_EQ(http->requests("web/login").size(), 1u);
    tap("btnMiddle");

    // The second tap comes while the login is in flight, and its look is answered once the hero is on his way.
    login->Login("ann");
    // Answers the second look, which leads to the second login. The next call then starts a third
    // look while that login waits.
    reply("web/config", CURRENT);
    login->Login("ann");
    reply("web/login", "<r><code>0</code><server host='game' port='2' verify='77'/></r>");
    // The answer to the third look comes last and must not start a third login.
    reply("web/config", CURRENT);
    EXPECT_EQ(http->requests("web/config").size(), 3u);
    EXPECT_EQ(http->requests("web/login").size(), 2u) << "the hero goes into the world once";
}

}  // namespace
}  // namespace jade::test
