#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "hud/settings/system_set_logic.h"
#include "social/team/msg_team.h"
#include "social/team/room_logic.h"
#include "social/team/room_records.h"
#include "social/team/team_dialog.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_logic.h"
#include "social/team/team_records.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/scene.h"
#include "support/ui.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int16_t TEAM = 1020, TEAM_INFO = 1021, ROOM = 1116, ROOM_LIST = 1117, ROOM_INFO = 1118, TALK = 1004;
constexpr uint64_t ANN = 2'000'002, BOB = 2'000'003, CID = 2'000'004;
constexpr uint64_t TEAM_ID = 7001;
/// Above 32 bits, as the servers hand them out.
constexpr uint64_t ROOM_ID = 0x1'0000'0101;
constexpr int32_t SEAL_EVIL = 3401001;

struct Member {
    uint64_t id;
    std::string name;
    uint8_t ready = 0;
    int32_t cloth = 0;
};

ByteArray teamInfo(uint64_t leader, const std::vector<Member>& members, uint64_t teamID = TEAM_ID) {
    ByteArray data = bytes();
    data.writeUInt64(teamID).writeInt(0).writeUInt64(leader).writeByte(static_cast<uint8_t>(members.size()));
    for (const Member& m : members) {
        data.writeUInt64(m.id).writeNameString(m.name).writeByte(2).writeShort(40).writeInt(900).writeInt(1000);
        data.writeInt(4000).writeByte(1).writeInt(25001).writeInt(m.cloth).writeInt(0);
    }
    return data;
}

ByteArray teamAction(uint8_t act, uint64_t id, uint64_t data) {
    return bytes().writeByte(act).writeUInt64(id).writeUInt64(data);
}

ByteArray roomInfo(uint64_t leader, const std::vector<Member>& members, bool autoStart = false,
                   uint64_t roomID = ROOM_ID) {
    ByteArray data = bytes();
    data.writeUInt64(roomID).writeInt(SEAL_EVIL).writeUInt64(0).writeUInt64(leader).writeByte(autoStart);
    data.writeByte(1).writeByte(0).writeUInt64(1);
    for (const Member& m : members) {
        data.writeUInt64(m.id).writeUInt64(5000).writeShort(40).writeInt(900).writeInt(1000).writeByte(2);
        data.writeByte(m.ready).writeNameString(m.name);
    }
    return data;
}

struct ListedRoom {
    uint64_t id;
    std::string leader;
    uint8_t count = 1;
    uint64_t powerLimit = 0;
    uint8_t locked = 0;
};

ByteArray roomPage(int32_t type, uint8_t page, uint8_t flag, const std::vector<ListedRoom>& listed) {
    ByteArray data = bytes();
    data.writeInt(type).writeByte(static_cast<uint8_t>(listed.size())).writeByte(flag).writeByte(page).writeUInt64(1);
    for (const ListedRoom& r : listed) {
        data.writeUInt64(r.id).writeByte(r.count).writeUInt64(r.powerLimit).writeByte(r.locked);
        data.writeNameString(r.leader).writeByte(3);
    }
    return data;
}

ByteArray roomAction(uint8_t act, uint64_t p1, uint64_t p2 = 0, uint64_t p3 = 0) {
    return bytes().writeByte(act).writeUInt64(p1).writeUInt64(p2).writeUInt64(p3).writeUInt64(1);
}

class Teams : public UITest {
protected:
    Teams() {
        openGameDB();
        hero = createHero(40, 1);
        addLogic<SystemSetLogic>();
        team = addLogic<TeamLogic>();
        rooms = addLogic<RoomLogic>();
        runLoginHooks();
        net.takeSent();
    }

    /// The team actions sent, as "act id data".
    std::vector<std::string> sent() {
        std::vector<std::string> acts;
        for (const std::string& hex : net.takeBodies(TEAM)) {
            ByteArray body = bytes(hex);
            body.setPosition(0);
            const TeamAction action = TeamAction::fromBytes(body);
            acts.push_back(formatText("{0} {1} {2}", action.act, action.id, action.data));
        }
        return acts;
    }

    std::vector<std::string> sentRoom() {
        std::vector<std::string> acts;
        for (const std::string& hex : net.takeBodies(ROOM)) {
            ByteArray body = bytes(hex);
            body.setPosition(0);
            const RoomAction action = RoomAction::fromBytes(body);
            acts.push_back(formatText("{0} {1} {2} {3}", action.action, action.param1, action.param2, action.param3));
        }
        return acts;
    }

    void lead(const std::vector<Member>& others) {
        std::vector<Member> members{{HERO_ID, "青莲"}};
        members.insert(members.end(), others.begin(), others.end());
        net.receive(TEAM_INFO, teamInfo(HERO_ID, members));
        net.takeSent();
        messages->take();
    }

    FakeNetwork net;
    Ref<PlayerInfo> hero;
    Ref<TeamLogic> team;
    Ref<RoomLogic> rooms;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(Teams, TeamInfoPutsTheHeroFirstAndGreetsOnlyNewcomers) {
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}}));
    ASSERT_TRUE(team->myTeam());
    EXPECT_EQ(team->myTeam()->infos.front()->id, HERO_ID);
    EXPECT_EQ(team->myTeam()->infos[1]->power, 4000);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"云中君加入队伍"});
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"115(2000002, 1)"}) << "the mate's place is asked";

    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}}));
    EXPECT_TRUE(messages->take().empty()) << "no newcomer, no greeting";
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {BOB, "山鬼"}}, 9));
    EXPECT_EQ(team->myTeam()->infos.size(), 2u) << "a team without the hero is not taken";
    EXPECT_EQ(team->myTeam()->infos[1]->id, ANN);
}

TEST_F(Teams, RequestsAreCheckedBeforeTheyGo) {
    team->Invite(ANN);
    EXPECT_EQ(sent(), (std::vector<std::string>{"1 0 0", "8 2000002 0"})) << "no team yet: one is founded first";
    EXPECT_EQ(messages->take(), std::vector<std::string>{"邀请发送成功"});

    lead({{ANN, "云中君"}, {BOB, "山鬼"}, {CID, "湘君"}});
    team->Invite(2'000'009);
    team->KickoutMember(HERO_ID);
    team->KickoutMember(BOB);
    team->CreateTeam(0);
    EXPECT_EQ(sent(), std::vector<std::string>{"7 7001 2000003"});
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"队伍已满员！", "不能踢出自己", "您已经在队伍中！"}));

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, BOB));
    EXPECT_EQ(team->memberCount(), 3) << "the members are counted, not the server's count";
    EXPECT_EQ(team->teamNum(), 3);
    team->Invite(2'000'009);
    EXPECT_EQ(sent(), std::vector<std::string>{"8 2000009 0"});

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_SET_LEADER, TEAM_ID, ANN));
    EXPECT_EQ(team->myTeam()->leaderid, ANN);
    team->SetLeader(CID);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(messages->take(),
              (std::vector<std::string>{"山鬼离开队伍！", "邀请发送成功", "云中君升为队长！", "您不是队长！"}));
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_KICKOUT, TEAM_ID, HERO_ID));
    EXPECT_FALSE(team->myTeam());
    EXPECT_EQ(messages->take(), std::vector<std::string>{"您被请离了队伍！"});
}

TEST_F(Teams, ApplicationsAndInvitationsFollowTheSwitches) {
    lead({{ANN, "云中君"}});
    net.receiveString(14, "2000003|山鬼|38");
    EXPECT_EQ(sent(), std::vector<std::string>{"3 2000003 0"}) << "accepted at once";

    team->setAutoApply(false);
    net.receiveString(14, "2000003|山鬼|38");
    net.receiveString(14, "2000003|别名|39");
    net.receiveString(14, "山鬼|38");
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(team->applyList().size(), 1u);
    EXPECT_EQ(team->applyList().at(BOB)[1], "山鬼") << "the first application stays";

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, HERO_ID));
    EXPECT_FALSE(team->myTeam());
    net.receiveString(12, "2000002|云中君|40");
    EXPECT_EQ(sent(), std::vector<std::string>{"9 2000002 0"}) << "a team invitation is accepted at once";
    net.receiveString(12, "2000004|湘君|41|4294967553|3401001|1");
    EXPECT_TRUE(sent().empty()) << "a room invitation never is";
    ASSERT_TRUE(team->inviteList().contains(CID));
    EXPECT_EQ(team->inviteList().at(CID).back(), "2");

    team->setRefuseInvite(true);
    net.receiveString(13, "2000003|山鬼|38");
    EXPECT_FALSE(team->inviteList().contains(BOB));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Teams, ARefusalClosesTheBoxOnlyWhileItPutsTheVote) {
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}, {BOB, "山鬼"}}));
    messages->take();
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
    FrameLoop::advance(100);
    ASSERT_TRUE(MessageBox::opened());
    EXPECT_TRUE(contains(MessageBox::opened()->data.toString(), "七星阵"));
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_DUPREPLY, BOB, 2));
    EXPECT_FALSE(MessageBox::opened());
    EXPECT_EQ(messages->take(), std::vector<std::string>{"山鬼拒绝进入副本"});

    MessageBox::instance()->Show("别的问题", {});
    FrameLoop::advance(100);
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_DUPREPLY, BOB, 2));
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEADERCANCELDUP, TEAM_ID, 0));
    EXPECT_TRUE(MessageBox::opened()) << "another question stays";

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
    team->msgboxResult(true);
    EXPECT_EQ(sent(), std::vector<std::string>{"14 7001 1"}) << "the next vote is answered again";
}

TEST_F(Teams, RoomRecordsKeepTheirWidths) {
    ByteArray info = roomInfo(ANN, {});
    info.setPosition(0);
    const uint64_t id = info.readUint64();
    const Ref<RoomInfoAction> room = RoomInfoAction::fromBytes(info, id);
    EXPECT_EQ(std::tuple(room->id, room->fullID, room->typeID, room->actType(), room->roomMember.size()),
              std::tuple(257, ROOM_ID, SEAL_EVIL, 34, size_t{0}));

    rooms->JoinRoom(ROOM_ID, "");
    EXPECT_EQ(net.takeBodies(ROOM), std::vector<std::string>{"07"
                                                             "0101000001000000"
                                                             "0000000000000000"
                                                             "0000000000000000"
                                                             "0000000000000000"
                                                             "00"});
    rooms->JoinRoom(ROOM_ID, "123456");
    EXPECT_EQ(net.takeBodies(ROOM).at(0).substr(66), "31323334353600");
    EXPECT_EQ(RoomInfoAction::getTeamTypeIDByDuplicateID(SEAL_EVIL, 1), 340100101);

    MsgRoom::SendRoomListAction({.page = 2, .flag = 1, .num = 5});
    EXPECT_EQ(net.takeBodies(ROOM_LIST), std::vector<std::string>{"020105"}) << "page, flag and count alone";
    MsgRoom::sendAction(RoomAction::ROOM_ACT_INVITE, -1, 2, 3, 4);
    EXPECT_EQ(net.takeBodies(TEAM), std::vector<std::string>{"08"
                                                             "ffffffffffffffff"
                                                             "0200000000000000"
                                                             "0300000000000000"
                                                             "0400000000000000"})
        << "a team action with four values";
}

TEST_F(Teams, EnteringARoomReadiesAMemberAndKickingTheHeroEmptiesIt) {
    net.receive(ROOM_INFO, roomInfo(ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲"}}));
    ASSERT_TRUE(rooms->hasRoom());
    EXPECT_EQ(rooms->myRoom->roomMember.front()->id, ANN);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"成功加入房间"});
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"5 2 1 0"}) << "a newcomer asks to be ready";

    net.receive(ROOM_INFO, roomInfo(ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲", 1}, {BOB, "山鬼"}}));
    EXPECT_TRUE(messages->take().empty());
    EXPECT_TRUE(sentRoom().empty());

    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, 999, BOB));
    EXPECT_EQ(rooms->myRoom->roomMember.size(), 3u) << "another room's leave changes nothing";
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, ROOM_ID, BOB));
    EXPECT_EQ(rooms->myRoom->roomMember.size(), 2u);
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_KICKOUT, 999, HERO_ID));
    EXPECT_FALSE(rooms->hasRoom());
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"山鬼离开队伍！", "您被请离了队伍！"}));
}

TEST_F(Teams, AFullRoomStartsByItselfOnceAndOnlyWhileFull) {
    net.receive(ROOM_INFO, roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}, {ANN, "云中君"}, {BOB, "山鬼"}}, true));
    EXPECT_FALSE(rooms->isAutoStarting()) << "three members do not start";
    net.receive(ROOM_INFO,
                roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}, {ANN, "云中君"}, {BOB, "山鬼"}, {CID, "湘君"}}, true));
    EXPECT_TRUE(rooms->isAutoStarting());
    FrameLoop::advance(1000);
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_CONFIG, 2, ANN, 1));
    EXPECT_NEAR(rooms->autoStartTimeleft(), 2000, 100) << "a room message does not restart the count";
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, ROOM_ID, CID));
    EXPECT_FALSE(rooms->isAutoStarting());

    rooms->setAllotMode(3);
    rooms->CreateRoom(SEAL_EVIL, -5, 1, "", 1);
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"5 3 1 0"}) << "a room is created only without one";
    rooms->StartFight(true);
    EXPECT_EQ(messages->take().back(), "还有队员没准备好，不能进入战斗!");
}

TEST_F(Teams, ALockedRoomsInvitationAsksSixCharactersAndJoinsByTheFullID) {
    team->setAutoInvite(false);
    net.receiveString(12, "2000004|湘君|41|4294967553|3401001|1");
    settle();
    ASSERT_TRUE(shows("TeamInviteListDialog"));
    EXPECT_EQ(textOf("row1/txtName"), "湘君（41级）");
    tap("row1/btnApply");
    settle();
    ASSERT_TRUE(shows("TeamDuplicatePasswordPanel"));
    EXPECT_TRUE(team->inviteList().empty());

    find("txtJoinInputPassWord")->get<TextInput>()->setValue("一二三四五");
    tap("btnConfirmJoin");
    EXPECT_EQ(messages->take().back(), "请您输入六位数字密码!");
    EXPECT_TRUE(sentRoom().empty());
    find("txtJoinInputPassWord")->get<TextInput>()->setValue("一二三四五六");
    tap("btnConfirmJoin");
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"7 4294967553 0 0"}) << "six characters, the id whole";
}

TEST_F(Teams, MemberFiguresStandInFilledPlacesAndChangeOnlyWithTheirLooks) {
    struct Case {
        int32_t fashionType, cloth;
        const char* suit;
    };
    // A dress first, then the armour's own model, then the bare id.
    for (const Case& c : {Case{17, 10060070, "90001"}, Case{0, 10060070, "90003"}, Case{99999, 10060070, "90003"},
                          Case{0, 12345, "12345"}}) {
        EXPECT_EQ(TeamMemberRender::getClothIdBy(c.fashionType, c.cloth), c.suit) << c.fashionType << " " << c.cloth;
    }

    startScene();
    BaseAssets::loadTemplates({});  // the name plates that a figure takes
    finishLoads();
    lead({{ANN, "云中君"}});
    openDialog(GameFunID::TEAM_MY_TEAM);
    const auto cell = [](int place) { return find("member" + toText(place))->get<TeamMemberRender>(); };
    const Handle<Entity> ann = cell(2)->memberModel.entity();
    ASSERT_TRUE(cell(1)->memberModel.entity() && ann);
    EXPECT_FALSE(cell(3)->memberModel.entity()) << "an empty place has none";
    lead({{ANN, "云中君"}});
    EXPECT_EQ(cell(2)->memberModel.entity(), ann) << "the same looks keep the figure";
    lead({{ANN, "云中君", 0, 10060070}});
    EXPECT_NE(cell(2)->memberModel.entity(), ann);
    EXPECT_EQ(cell(2)->modelSuit, "90003");
    lead({});
    EXPECT_FALSE(cell(2)->memberModel.entity()) << "a place left empty lets it go";
}

/// The room panel of the seal-evil dungeon's fourth difficulty, as the hall's page opens it.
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
    EXPECT_EQ(net.takeBodies(TALK).size(), 1u) << "no wait after a refusal";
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
    tap("TeamDuplicatePasswordPanel/btnClose");

    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 30);
    tap("room2/btnJoin");
    EXPECT_EQ(messages->take().back(), "您的等级不足[0BB7FF]60[-], 无法加入山鬼的队伍[D9A800]组队封妖[-]!");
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
