/*
 * Feeds raw login messages to the logics and checks what they change, show and send back. Messages
 * go in as bytes through net.receive, and requests are read back as hex, where two digits make one
 * byte. The tests go from the role list through role creation to the user information, and end
 * with the rules for role names and gift codes.
 */
#include "startup/login/msg_login.h"

#include "core/events/system_event.h"
#include "core/text/word_filter.h"
#include "hud/settings/http_adapter.h"
#include "items/logic/item_logic.h"
#include "login_fixture.h"
#include "startup/create_role/create_role_utils.h"
#include "support/core.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/messages.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

class LoginMessages : public LoginFixture {
protected:
    // The first byte, 01, marks a role list. Nine bytes stand before the roles, so roleBytes is
    // the length of the role data alone.
    void receiveRoleList(int roleBytes) { net.receive(1053, bytes("01").writeString("", 9 + roleBytes)); }
    // The result is the byte at offset 137, with nothing but padding around it.
    void receiveCreated(int result) {
        net.receive(1001, ByteArray().writeString("", 137).writeByte(result).writeString("", 9));
    }
};

TEST_F(LoginMessages, ServerTime) {
    // Numbers are little-endian: 40420f00 is 1,000,000 seconds, or 1,000,000,000 ms, and 09000000
    // adds 9 hours of 3,600,000 ms each. The ff between them plays no part in the sum.
    net.receive(1053, bytes("05 09000000 ff 40420f00"));
    EXPECT_EQ(GameMain::timerMgr->serverTime(), 1'000'000'000 + 9 * 3'600'000);
}

TEST_F(LoginMessages, OnlyAnEmptyRoleListLeadsToCreation) {
    int raised = 0;
    GameMain::evtMgr->listen(CommonEvent::LOGIN_ROLELIST, unowned([&raised] { ++raised; }));
    receiveRoleList(165);
    EXPECT_FALSE(GameMain::firstLogin);
    // 82 bytes are too few for a role and count as an empty list, while 165 bytes do not.
    receiveRoleList(82);
    EXPECT_TRUE(GameMain::firstLogin);

    // With a role code, name and profession ready, an empty list sends the creation request at
    // once, and the event count stays at one.
    WebParam::roleCode = 1;
    CreateRoleLogic::instance->roleName = "ab";
    CreateRoleLogic::instance->profession = 3;
    receiveRoleList(0);
    EXPECT_EQ(raised, 1);
    // Account and name each fill 64 bytes, hence 3 + 61 and 2 + 62. Among the numbers after them
    // are profession 3, server 5, platform 2 and channel 10.
    EXPECT_EQ(net.takeBodies(1001), Lines{"616e6e" + std::string(122, '0') + "6162" + std::string(124, '0') +
                                          toHex(bytes("0000000000000000 03 02 0500000000000000 02 0a000000"))});
}

TEST_F(LoginMessages, CreationResults) {
    Messages messages;
    for (const auto& [result, text] :
         {std::pair{3, "人物已存在！"}, {4, "角色数量达到上限！"}, {5, "角色名不合法！"}, {0, "角色创建失败！"}}) {
        receiveCreated(result);
        EXPECT_EQ(messages.take(), Lines{text});
    }
    WebParam::isAppleReviewVersion = true;
    receiveCreated(3);
    // One body in all also shows that the four refusals above sent no request of their own.
    EXPECT_EQ(net.takeBodies(1001).size(), 1u) << "another random role";
    EXPECT_FALSE(LoadScenePanel::Instance->isOpened());
    receiveCreated(2);
    settle();
    EXPECT_TRUE(LoadScenePanel::Instance->isOpened());
}

TEST_F(LoginMessages, UserInformationKeepsOneRecordAndNamesItsOccasion) {
    Lines events;
    GameMain::evtMgr->listen(SystemEvent::USER_USERINFO, unowned([&events] { events.push_back("login"); }));
    GameMain::evtMgr->listen(SystemEvent::USER_CROSS_USERINFO, unowned([&events] { events.push_back("again"); }));
    receiveUserInfo();
    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    EXPECT_EQ(hero->oldPlayerInfo->name, "云中君");
    FrameLoop::advance(20);
    EXPECT_TRUE(net.takeSent().empty());
    FrameLoop::advance(40);
    // The request follows the user information with a delay: nothing has gone out after 20 ms, but
    // it has by 60 ms.
    EXPECT_EQ(net.takeBodies(1010), Lines{"010007" + std::string(110, '0')});

    receiveUserInfo();
    // The flag turns the next user information from "again" back into "login", and is cleared by
    // it.
    GameMain::isRelogin = true;
    receiveUserInfo();
    settle();
    EXPECT_EQ(events, (Lines{"login", "again", "login"}));
    EXPECT_EQ(GameMain::playerInfo, hero);
    EXPECT_FALSE(GameMain::isRelogin);

    // A message cut off after one byte is reported as a fault and leaves the id at 7, not 8.
    net.receive(1006, bytes("08"));
    EXPECT_TRUE(faulted("command 1006"));
    EXPECT_EQ(hero->id, 7u);
}

TEST_F(LoginMessages, RoleNames) {
    WordFilter::addWord("外", "挂");
    // The limit counts UTF-8 bytes: one Chinese character is 3 and passes, six are 18 and pass,
    // and one more letter makes 19.
    constexpr auto LENGTH = "角色名限制2-18个字符!", CHARACTERS = "含有非法字符!";
    for (const auto& [name, refusal] : {std::pair{"", "角色名不能为空!"},
                                        {"   ", LENGTH},
                                        {"a", LENGTH},
                                        {"ab", ""},
                                        {"玉", ""},
                                        {"一二三四五六", ""},
                                        {"一二三四五六a", LENGTH},
                                        {"a_b", CHARACTERS},
                                        {"开外挂", CHARACTERS}}) {
        EXPECT_EQ(CreateRoleLogic::refusalOf(name).value_or(""), refusal) << name;
    }
    CreateRoleLogic::instance->CreateRole("a", 2);
    CreateRoleLogic::instance->CreateRole(" ab ", 2);
    const auto sent = net.takeBodies(1001);
    ASSERT_EQ(sent.size(), 1u);
    // Byte 64, where the name starts, holds "ab" and a zero, so the spaces were trimmed. The name
    // "a" sent nothing.
    EXPECT_EQ(sent[0].substr(128, 6), "616200");
    EXPECT_EQ(sent[0].substr(272, 4), "0201");
}

TEST_F(LoginMessages, RandomNamesFollowTheProfessionsSex) {
    clearTable("client_randomname");
    addRow("client_randomname", {{"id", 1}, {"type", 3}, {"nameindex", 0}, {"name", "云"}});
    addRow("client_randomname", {{"id", 2}, {"type", 2}, {"nameindex", 0}, {"name", "若雪"}});
    // A type 3 row gives the first part of the name. The type 2 row fits profession 4 but not 2,
    // which is left with the first part alone.
    EXPECT_EQ(CreateRoleUtils::getRandomNameBy(4), "云若雪");
    EXPECT_EQ(CreateRoleUtils::getRandomNameBy(2), "云");
}

TEST_F(LoginMessages, GiftCodesOfTheDatabase) {
    for (const auto& [code, valid] : {std::pair{"JADE66", true}, {"JADE666", false}, {"JADE-6", false}}) {
        EXPECT_EQ(HTTPAdapter::isValidCDKey(code), valid) << code;
    }
    createHero();
    addLogic<ItemLogic>();
    HTTPAdapter::GaintGift("' or ''='");
    HTTPAdapter::GaintGift("WELCOME8");
    // Only WELCOME8 leads to an action; the text with quotes matches no gift.
    EXPECT_EQ(net.takeActions(), Lines{"3138(1, 2)"});
}

}  // namespace
}  // namespace jade::test
