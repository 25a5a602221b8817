#include "team_fixture.h"

#include "social/messages/message_utils.h"
#include "social/messages/msg_message.h"

namespace jade::test {
namespace {

class RoomPanel : public Teams {
protected:
    static constexpr int64_t HELL = 340400101;

    RoomPanel() {
        DialogUtils::RegisterPanel<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM);
        panel = openPanel(GameFunID::DUPLICATE_TEAM).as<TeamDuplicatePanel>();
    }

    void show(int64_t teamType) {
        panel->duplicateID = teamType;
        panel->UpdateTeamInfo();
        settle();
    }

    Ref<TeamDuplicatePanel> panel;
};

TEST_F(RoomPanel, LeaderAndMemberSeeTheirOwnButtons) {
    struct Case {
        uint64_t leader;
        std::vector<Member> members;
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {
             Case{HERO_ID,
                  {{HERO_ID, "青莲", 1}},
                  "player1/leaderIcon player1/btnLeave btnStartFight checkboxAutoStart",
                  "player1/btnKickout player2 btnReady btnCancelReady"},
             Case{HERO_ID,
                  {{HERO_ID, "青莲", 1}, {ANN, "云中君"}},
                  "player2/btnKickout player2/labelNoReady",
                  "player2/btnLeave player2/leaderIcon"},
             Case{ANN,
                  {{HERO_ID, "青莲"}, {ANN, "云中君", 1}},
                  "player1/leaderIcon player2/btnLeave btnReady",
                  "player1/btnKickout player2/btnKickout btnStartFight btnCancelReady checkboxAutoStart"},
             Case{ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲", 1}}, "btnCancelReady player2/labelReady", "btnReady"},
         }) {
        net.receive(ROOM_INFO, roomInfo(c.leader, c.members));
        settle();
        for (const std::string& path : split(c.shown, ' ')) EXPECT_TRUE(shows(path)) << path << " of " << c.shown;
        for (const std::string& path : split(c.hidden, ' ')) EXPECT_FALSE(shows(path)) << path << " of " << c.shown;
    }
    EXPECT_EQ(textOf("player1/txtPlayerName"), "云中君") << "the leader comes first";
    tap("teamPanel/btnCancelReady");
    EXPECT_EQ(sentRoom().back(), "5 2 0 0") << "taking the ready back";

    net.receive(ROOM_INFO, roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}}));
    settle();
    messages->take();
    tap("teamPanel/btnStartFight");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"副本[D9A800]组队封妖[-]最低要求2个队员，赶快去邀请好友吧!"});
}

TEST_F(RoomPanel, TheFirstShoutGoesOutAndTheNextWaitsFifteenSeconds) {
    addLogic<MessageLogic>();
    net.receive(ROOM_INFO, roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}}));
    settle();
    net.takeSent();
    messages->take();
    tap("teamPanel/btnTalk");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"44级以下， 无法发言!"}) << "refused: not reported as sent";
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    TeamDuplicateTeamPanel& members = *panel->teamPanel();
    members.onTalk();
    std::vector<SentPacket> shouts = net.takeSent();
    std::erase_if(shouts, [](const SentPacket& packet) { return packet.cmd != TALK; });
    ASSERT_EQ(shouts.size(), 1u) << "no wait after a refusal";
    // The call's colour is markup for the chat, not words of the line that the world reads.
    const std::string shown =
        MessageUtils::formatPlayerText(TalkRecord::fromBytes(shouts[0].body).text, MsgMessage::CHL_GLOBAL);
    EXPECT_TRUE(shown.starts_with("[6bff1b]开组啦，其他玩家赶紧加入[-][2,")) << shown;
    EXPECT_EQ(shown.find("COLOR"), std::string::npos) << shown;
    EXPECT_EQ(messages->take().back(), "组队信息已发送至聊天频道");
    members.onTalk();
    EXPECT_EQ(messages->take().back(), "请15秒后再吆喝");
    FrameLoop::advance(14000);
    members.onTalk();
    EXPECT_EQ(messages->take().back(), "请1秒后再吆喝");
    EXPECT_TRUE(net.takeBodies(TALK).empty());
    FrameLoop::advance(1);
    members.onTalk();
    EXPECT_EQ(net.takeBodies(TALK).size(), 1u) << "under a second left is no wait";
}

TEST_F(RoomPanel, TheRoomListKeepsPagesByNumberAndJoinsWithTheChecks) {
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 80);
    show(HELL);
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"9 3404001 1 0"});
    EXPECT_TRUE(shows("joinPanel")) << "no room: the list";
    net.receive(ROOM_LIST, roomPage(3403001, 1, 0, {{ROOM_ID, "湘君"}}));
    settle();
    EXPECT_FALSE(shows("room1")) << "a late page of another difficulty";
    net.receive(ROOM_LIST,
                roomPage(3404001, 1, 1, {{ROOM_ID, "云中君", 3, 0, 1}, {ROOM_ID + 1, "山鬼", 1, 999'999'999}}));
    settle();
    EXPECT_EQ(textOf("room1/txtPlayerName"), "云中君[3/4]");
    EXPECT_TRUE(shows("room1/iconLock"));
    EXPECT_FALSE(shows("room2/iconLock"));
    EXPECT_FALSE(shows("room3"));
    EXPECT_EQ(panel->joinPanel()->totalPage(), 2);

    // The list refreshes the page shown every two seconds; the end of a scroll turns it.
    FrameLoop::advance(2000);
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"9 3404001 1 0"});
    const Ref<ScrollView> scroll = find("listScrollView")->get<ScrollView>();
    scroll->valueY = 1;
    scroll->onStoppedMoving();
    scroll->onStoppedMoving();
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"9 3404001 2 0"}) << "no page past the last";
    scroll->valueY = 0;
    scroll->onStoppedMoving();
    scroll->onStoppedMoving();
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"9 3404001 1 0"}) << "none before the first";

    tap("room2/btnJoin");
    EXPECT_EQ(messages->take().back(), "您的战力不足[D9A800]999999999[-], 无法加入山鬼的队伍[D9A800]组队封妖[-]!");
    tap("room1/btnJoin");
    ASSERT_TRUE(shows("TeamDuplicatePasswordPanel")) << "a locked room asks first";
    EXPECT_TRUE(sentRoom().empty());
    // The maker of a room could type only digits, so six other characters are no password to send.
    find("txtJoinInputPassWord")->get<TextInput>()->setValue("一二三abc");
    tap("TeamDuplicatePasswordPanel/btnConfirmJoin");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"请您输入六位数字密码!"});
    EXPECT_TRUE(sentRoom().empty());
    EXPECT_TRUE(shows("TeamDuplicatePasswordPanel")) << "the panel stays for the digits";
    tap("TeamDuplicatePasswordPanel/btnClose");

    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 30);
    tap("room2/btnJoin");
    EXPECT_EQ(messages->take().back(), "您的等级不足[0BB7FF]60[-], 无法加入山鬼的队伍[D9A800]组队封妖[-]!");
}

// The hall shows 组队封妖 to a beginner too, with its first difficulty open: his room was refused only by the map he
// stood on, or else made for a dungeon that his level has not opened.
TEST_F(RoomPanel, ARoomForTheFirstDifficultyAsksTheLevelThatOpensTheDungeon) {
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 20);
    show(340100101);
    messages->take();
    tap("joinPanel/btnCreateTeam");
    EXPECT_EQ(messages->take(),
              std::vector<std::string>{"您的等级不足[0BB7FF]30[-], 无法创建[D9A800]组队封妖[-]的队伍!"});
    EXPECT_FALSE(shows("createTeamPanel"));
}

TEST_F(RoomPanel, TheCreateFormSendsAWholeLimitAndSixCharacters) {
    show(HELL);
    tap("joinPanel/btnCreateTeam");
    EXPECT_EQ(messages->take().back(), "您的等级不足[0BB7FF]60[-], 无法创建[D9A800]组队封妖[-]的队伍!");
    EXPECT_FALSE(shows("createTeamPanel"));
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    tap("joinPanel/btnCreateTeam");
    ASSERT_TRUE(shows("createTeamPanel"));
    EXPECT_TRUE(find("checkboxPowerLimite")->get<Toggle>()->value());
    EXPECT_FALSE(find("checkBoxPassWord")->get<Toggle>()->value());
    find("txtInputPowerLimite")->get<TextInput>()->setValue("3000000000.9");
    tap("checkBoxPassWord");
    find("txtInputPassWord")->get<TextInput>()->setValue("12345");
    sentRoom();
    tap("btnConfirmCreateTeam");
    EXPECT_EQ(messages->take().back(), "请您输入六位数字密码!");
    EXPECT_TRUE(shows("createTeamPanel")) << "the form stays";
    find("txtInputPassWord")->get<TextInput>()->setValue("135790");
    tap("btnConfirmCreateTeam");
    EXPECT_FALSE(shows("createTeamPanel"));
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"1 3404001 3000000000 1"}) << "the whole part, in 64 bits";

    // With the limit off, the room asks none; it opens without a password.
    net.takeSent();
    tap("joinPanel/btnCreateTeam");
    tap("checkboxPowerLimite");
    tap("btnConfirmCreateTeam");
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"1 3404001 0 1"});
}

}  // namespace
}  // namespace jade::test
