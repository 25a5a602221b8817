/*
 * Drives the team and room logic with server packets and checks the requests, messages and dialogs
 * that follow. Most tests run on the Teams fixture: they set up a team or room with an info
 * packet, change it with action packets or direct calls, then read back what was sent and said.
 * Reads drain their queues, so the order of steps and reads matters within a test. The record
 * tests check byte layouts instead, partly without the fixture.
 */
#include "team_fixture.h"

#include "assets/loading/load_mgr.h"
#include "hud/menus/menu_list.h"
#include "hud/notices/power_update_panel.h"

namespace jade::test {
namespace {

TEST_F(Teams, TeamInfoPutsTheHeroFirstAndGreetsOnlyNewcomers) {
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}}));
    ASSERT_TRUE(team->myTeam());
    // Ann came first in the packet, so the logic moved the hero to the front.
    EXPECT_EQ(team->myTeam()->infos.front()->id, HERO_ID);
    EXPECT_EQ(team->myTeam()->infos[1]->power, 4000);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"云中君加入队伍"});
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"115(2000002, 1)"}) << "the mate's place is asked";

    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}}));
    EXPECT_TRUE(messages->take().empty()) << "no newcomer, no greeting";
    // Team 9 lists Ann and Bob but not the hero. The old team must survive untouched, with Ann
    // still behind the hero.
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {BOB, "山鬼"}}, 9));
    EXPECT_EQ(team->myTeam()->infos.size(), 2u) << "a team without the hero is not taken";
    EXPECT_EQ(team->myTeam()->infos[1]->id, ANN);
}

TEST_F(Teams, RequestsAreCheckedBeforeTheyGo) {
    team->Invite(ANN);
    EXPECT_EQ(sent(), (std::vector<std::string>{"1 0 0", "8 2000002 0"})) << "no team yet: one is founded first";
    EXPECT_EQ(messages->take(), std::vector<std::string>{"邀请发送成功"});

    // The hero and three mates fill the team. Of the four calls below only the kick of Bob passes
    // its check and is sent; the other three each leave a message instead.
    lead({{ANN, "云中君"}, {BOB, "山鬼"}, {CID, "湘君"}});
    team->Invite(2'000'009);
    team->KickoutMember(HERO_ID);
    team->KickoutMember(BOB);
    team->CreateTeam(0);
    EXPECT_EQ(sent(), std::vector<std::string>{"7 7001 2000003"});
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"队伍已满员！", "不能踢出自己", "您已经在队伍中！"}));

    // Bob's leaving opens a place, so the same invitation that was refused above now goes out.
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, BOB));
    EXPECT_EQ(team->memberCount(), 3) << "the members are counted, not the server's count";
    EXPECT_EQ(team->teamNum(), 3);
    team->Invite(2'000'009);
    EXPECT_EQ(sent(), std::vector<std::string>{"8 2000009 0"});

    // With the lead passed to Ann, SetLeader by the hero is refused locally and sends nothing. The
    // messages read afterwards cover the steps since Bob left, in the order they happened.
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

// After the mate has gone the team still stands, with the hero as its one member.
TEST_F(Teams, AMateWhoLeavesATeamOfTwoIsToldOfOnce) {
    lead({{ANN, "云中君"}});
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, ANN));
    EXPECT_EQ(team->memberCount(), 1);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"云中君离开队伍！"}) << "not also 云中君退出队伍";
}

TEST_F(Teams, ApplicationsAndInvitationsFollowTheSwitches) {
    lead({{ANN, "云中君"}});
    // The text is id, name and level, split by bars. An accepted application goes out as action 3
    // with the applicant's id.
    net.receiveString(14, "2000003|山鬼|38");
    EXPECT_EQ(sent(), std::vector<std::string>{"3 2000003 0"}) << "accepted at once";

    team->setAutoApply(false);
    net.receiveString(14, "2000003|山鬼|38");
    // The same id under another name does not overwrite the first entry, and the next text, which
    // lacks the id, adds no entry at all.
    net.receiveString(14, "2000003|别名|39");
    net.receiveString(14, "山鬼|38");
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(team->applyList().size(), 1u);
    EXPECT_EQ(team->applyList().at(BOB)[1], "山鬼") << "the first application stays";

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, HERO_ID));
    EXPECT_FALSE(team->myTeam());
    net.receiveString(12, "2000002|云中君|40");
    EXPECT_EQ(sent(), std::vector<std::string>{"9 2000002 0"}) << "a team invitation is accepted at once";
    // Six fields make this an invitation into a room: after the level come the full room id, the
    // dungeon and the lock flag. It waits in the list although the automatic switch is still on.
    net.receiveString(12, "2000004|湘君|41|4294967553|3401001|1");
    EXPECT_TRUE(sent().empty()) << "a room invitation never is";
    ASSERT_TRUE(team->inviteList().contains(CID));
    EXPECT_EQ(team->inviteList().at(CID).back(), "2");

    // Refusing comes before listing: the invitation is neither kept nor answered.
    team->setRefuseInvite(true);
    net.receiveString(13, "2000003|山鬼|38");
    EXPECT_FALSE(team->inviteList().contains(BOB));
    EXPECT_TRUE(sent().empty());
}

// An invitation that came as the fight power rose had the banner over its 全部拒绝, and a change that came while an
// application stood, as a fight behind it brings, rolled the banner over its 全部忽略.
TEST_F(Teams, AnApplicationOrInvitationHoldsTheFightPowerBannerBack) {
    // The panel has to exist before change() reaches it through its instance, so the settle below
    // lets the load finish first.
    LoadMgr::instance->LoadResource("ui/PowerUpdatePanel", LoadType::PREFAB, unowned([](LoadTask& task) {
                                        PowerUpdatePanel::create(task.getResource<Node>());
                                    }));
    settle();
    team->setAutoApply(false);
    team->setAutoInvite(false);
    // Order matters here. The first arrival makes the hero a leader who can receive an
    // application; the second takes him out of that team again before the invitation comes.
    const std::function<void()> arrivals[] = {
        [this] {
            lead({{ANN, "云中君"}});
            net.receiveString(14, "2000003|山鬼|38");
        },
        [this] {
            net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, HERO_ID));
            net.receiveString(12, "2000002|云中君|40");
        },
    };
    // Kept outside the loops so that each change is a real rise: 1000 to 1250, then 1500, and on
    // to 2000 after the four rounds.
    int64_t power = 1000;
    const auto change = [&power] {
        PowerUpdatePanel::instance->UpdateFightPower(power + 250, power);
        power += 250;
        FrameLoop::advance(400);
    };
    for (const bool bannerFirst : {true, false}) {
        SCOPED_TRACE(bannerFirst ? "the banner first" : "the box first");
        for (const auto& arrive : arrivals) {
            if (bannerFirst) {
                change();
                ASSERT_TRUE(shows("PowerUpdatePanel"));
            }
            arrive();
            settle();
            ASSERT_TRUE(shows("btnIgnoreAll"));
            // Each round has exactly one power change. If it came before the box, only time passes
            // here; otherwise it comes now, while the box stands.
            bannerFirst ? FrameLoop::advance(200) : change();
            EXPECT_FALSE(shows("PowerUpdatePanel")) << "it would lie over the box's buttons";
            tap("btnIgnoreAll");
            settle();
            // The banner is held back, not dropped: once the box is gone it must show up.
            FrameLoop::advance(400);
            EXPECT_TRUE(shows("PowerUpdatePanel"));
            // Gives the banner time to run out, so that the next round does not start with it on
            // screen.
            FrameLoop::advance(4000);
        }
    }
}

TEST_F(Teams, TheAutomaticSwitchesReachTheServer) {
    constexpr int16_t CLIENT_CONTROL = 1065;
    net.takeSent();
    team->setAutoInvite(false);
    team->setAutoApply(false);
    // Two bodies for two calls also show that both switches start on, since setting a switch to
    // the value it has sends nothing.
    EXPECT_EQ(net.takeBodies(CLIENT_CONTROL).size(), 2u);
    team->setAutoApply(false);
    EXPECT_TRUE(net.takeBodies(CLIENT_CONTROL).empty()) << "nothing changed";
}

TEST_F(Teams, ARefusalClosesTheBoxOnlyWhileItPutsTheVote) {
    net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}, {BOB, "山鬼"}}));
    messages->take();
    // The data value 21 names the dungeon, and the box must show its name, 七星阵. The box needs a
    // few frames before it counts as opened.
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
    FrameLoop::advance(100);
    ASSERT_TRUE(MessageBox::opened());
    EXPECT_TRUE(contains(MessageBox::opened()->data.toString(), "七星阵"));
    // A reply of 2 is a refusal. One mate's refusal ends the vote, so the box goes and the message
    // names him.
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_DUPREPLY, BOB, 2));
    EXPECT_FALSE(MessageBox::opened());
    EXPECT_EQ(messages->take(), std::vector<std::string>{"山鬼拒绝进入副本"});

    // The message box is shared, so the logic has to know whose question it shows. The refusal and
    // the leader's cancel below must leave this one open.
    MessageBox::instance()->Show("别的问题", {});
    FrameLoop::advance(100);
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_DUPREPLY, BOB, 2));
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEADERCANCELDUP, TEAM_ID, 0));
    EXPECT_TRUE(MessageBox::opened()) << "another question stays";

    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
    // Answers directly instead of tapping a button. The reply is action 14 with the team id and 1
    // for yes.
    team->msgboxResult(true);
    EXPECT_EQ(sent(), std::vector<std::string>{"14 7001 1"}) << "the next vote is answered again";
}

TEST_F(Teams, TheVoteBoxGoesWithTheLeaderWhoPutItOrWithTheHero) {
    // Who leaves, and whether the question of the leader Ann stays.
    for (const auto& [act, who, stays] :
         {std::tuple(TeamAction::TEAM_ACT_LEAVE, BOB, true), std::tuple(TeamAction::TEAM_ACT_LEAVE, ANN, false),
          std::tuple(TeamAction::TEAM_ACT_LEAVE, HERO_ID, false),
          std::tuple(TeamAction::TEAM_ACT_KICKOUT, HERO_ID, false)}) {
        SCOPED_TRACE(who);
        net.receive(TEAM_INFO, teamInfo(ANN, {{ANN, "云中君"}, {HERO_ID, "青莲"}, {BOB, "山鬼"}}));
        net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
        FrameLoop::advance(100);
        ASSERT_TRUE(MessageBox::opened());
        // Bob's leaving does not touch Ann's question. It closes when Ann herself leaves or when
        // the hero leaves or is kicked.
        net.receive(TEAM, teamAction(act, TEAM_ID, who));
        EXPECT_EQ(static_cast<bool>(MessageBox::opened()), stays);
        if (stays) MessageBox::existing()->Close();
        EXPECT_TRUE(sent().empty()) << "a closed question is not answered";
        net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_TEAMDUPQUERY, TEAM_ID, 21));
        team->msgboxResult(true);
        // For Bob and Ann the hero still has a team, so one answer goes out. When the hero himself
        // has left, the new query finds him without a team and nothing is sent.
        EXPECT_EQ(sent().size(), static_cast<size_t>(who != HERO_ID)) << "the next question is answered again";
        if (MessageBox::existing()) MessageBox::existing()->Close();
        // Takes the hero out of the team so that the next case starts afresh, and the line below
        // drops the messages of this one.
        net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, HERO_ID));
        messages->take();
    }
}

TEST_F(Teams, RoomRecordsKeepTheirWidths) {
    ByteArray info = roomInfo(ANN, {});
    info.setPosition(0);
    // The caller reads the id off the packet first, and fromBytes takes it as an argument and goes
    // on from there.
    const uint64_t id = info.readUint64();
    const Ref<RoomInfoAction> room = RoomInfoAction::fromBytes(info, id);
    // The short id is the low 32 bits of the full one: 0x100000101 gives 0x101, which is 257.
    EXPECT_EQ(std::tuple(room->id, room->fullID, room->typeID, room->actType(), room->roomMember.size()),
              std::tuple(257, ROOM_ID, SEAL_EVIL, 34, size_t{0}));

    rooms->JoinRoom(ROOM_ID, "");
    // One action byte, four 64-bit values with the low byte first, then the password as text ended
    // by a zero. An empty password leaves just that zero.
    EXPECT_EQ(net.takeBodies(ROOM), std::vector<std::string>{"07"
                                                             "0101000001000000"
                                                             "0000000000000000"
                                                             "0000000000000000"
                                                             "0000000000000000"
                                                             "00"});
    rooms->JoinRoom(ROOM_ID, "123456");
    // The action byte and four values take 33 bytes, or 66 hex digits, so the password starts at
    // digit 66: 31 to 36 are the characters 1 to 6, and 00 ends them.
    EXPECT_EQ(net.takeBodies(ROOM).at(0).substr(66), "31323334353600");
    // The difficulty is appended as two digits: 3401001 * 100 + 1 = 340100101.
    EXPECT_EQ(RoomInfoAction::getTeamTypeIDByDuplicateID(SEAL_EVIL, 1), 340100101);

    MsgRoom::SendRoomListAction({.page = 2, .flag = 1, .num = 5});
    EXPECT_EQ(net.takeBodies(ROOM_LIST), std::vector<std::string>{"020105"}) << "page, flag and count alone";
    // A room invitation travels under the team message's number, not the room's, and -1 goes out
    // as eight ff bytes.
    MsgRoom::sendAction(RoomAction::ROOM_ACT_INVITE, -1, 2, 3, 4);
    EXPECT_EQ(net.takeBodies(TEAM), std::vector<std::string>{"08"
                                                             "ffffffffffffffff"
                                                             "0200000000000000"
                                                             "0300000000000000"
                                                             "0400000000000000"})
        << "a team action with four values";
}

TEST(TeamRecords, ListPagesReadTheirEntriesFieldByField) {
    // The header is page, flag and entry count. Numbers have their low byte first, so 2d000000 is
    // 45 and 39300000 is 0x3039, or 12345.
    ByteArray teams = bytes("01 00 01  0807060504030201 02000000 03 2d000000 04 02 39300000");
    teams.writeNameString("云中君");
    teams.setPosition(0);
    const TeamListAction teamPage = TeamListAction::fromBytes(teams);
    ASSERT_EQ(teamPage.infos.size(), 1u);
    const TeamListInfo& team = teamPage.infos[0];
    EXPECT_EQ(std::tuple(team.id, team.teamType, team.num, team.level, team.vip, team.prof, team.power, team.name),
              std::tuple(0x0102030405060708u, 2, 3, 45, 4, 2, 12345, std::string("云中君")));
    // The fixed fields take 23 bytes and the name 64, which makes 87. The password is not among
    // them and keeps its value of -1. Zero bytes left shows that the reader stopped exactly at the
    // entry's end.
    EXPECT_EQ(std::tuple(team.password, teams.bytesAvailable()), std::tuple(-1, 0)) << "87 bytes an entry";

    ByteArray players = bytes("02 01 01  0900000000000000");
    players.writeNameString("山鬼");
    // Here the name follows the id directly and the figures come after it: 8 + 64 + 14 bytes make
    // 86.
    players.writeInt(40).writeByte(5).writeByte(3).writeInt(100000).writeInt(7);
    players.setPosition(0);
    const TeamUserListAction playerPage = TeamUserListAction::fromBytes(players);
    ASSERT_EQ(playerPage.infos.size(), 1u);
    const TeamUserListInfo& player = playerPage.infos[0];
    EXPECT_EQ(std::tuple(playerPage.page, playerPage.flag, player.id, player.name, player.level, player.vip,
                         player.prof, player.power, player.bnVip),
              std::tuple(2, 1, uint64_t{9}, std::string("山鬼"), 40, 5, 3, 100000, 7));
    EXPECT_EQ(players.bytesAvailable(), 0) << "86 bytes an entry";

    ByteArray empty = bytes("01 00 00");
    empty.setPosition(0);
    EXPECT_TRUE(TeamListAction::fromBytes(empty).infos.empty());
}

TEST_F(Teams, OnlyAFlagOfOneReadiesARoomMember) {
    // Bob's flag is 2, which is not zero and yet must not count as ready.
    ByteArray info = roomInfo(ANN, {{ANN, "云中君", 1}, {BOB, "山鬼", 2}});
    info.setPosition(0);
    const uint64_t id = info.readUint64();
    const Ref<RoomInfoAction> room = RoomInfoAction::fromBytes(info, id);
    ASSERT_EQ(room->roomMember.size(), 2u) << "members are read while bytes remain";
    EXPECT_EQ(std::tuple(room->roomMember[0]->isReady, room->roomMember[1]->isReady, room->roomMember[1]->name,
                         room->roomMember[1]->power, room->roomMember[1]->level),
              std::tuple(true, false, std::string("山鬼"), 5000, int16_t{40}));
}

TEST_F(Teams, EnteringARoomReadiesAMemberAndKickingTheHeroEmptiesIt) {
    net.receive(ROOM_INFO, roomInfo(ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲"}}));
    ASSERT_TRUE(rooms->hasRoom());
    // Unlike a team, a room keeps the order of the packet, so Ann stays in front of the hero.
    EXPECT_EQ(rooms->myRoom->roomMember.front()->id, ANN);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"成功加入房间"});
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"5 2 1 0"}) << "a newcomer asks to be ready";

    // The same room with the hero now ready and Bob added: no second greeting and no second
    // request to be ready.
    net.receive(ROOM_INFO, roomInfo(ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲", 1}, {BOB, "山鬼"}}));
    EXPECT_TRUE(messages->take().empty());
    EXPECT_TRUE(sentRoom().empty());

    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, 999, BOB));
    EXPECT_EQ(rooms->myRoom->roomMember.size(), 3u) << "another room's leave changes nothing";
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, ROOM_ID, BOB));
    EXPECT_EQ(rooms->myRoom->roomMember.size(), 2u);
    // A kick of the hero counts even with room id 999, while a leave is compared with the room's
    // id first.
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_KICKOUT, 999, HERO_ID));
    EXPECT_FALSE(rooms->hasRoom());
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"山鬼离开队伍！", "您被请离了队伍！"}));
}

TEST_F(Teams, AReconnectLeavesTheRoomThatTheBrokenLineLeft) {
    net.receive(ROOM_INFO, roomInfo(ANN, {{ANN, "云中君", 1}, {HERO_ID, "青莲", 1}}));
    ASSERT_TRUE(rooms->hasRoom());
    messages->take();
    // Called only to drain the request that entering may have sent, so that the join below stands
    // alone.
    sentRoom();

    runReconnectHooks();
    EXPECT_FALSE(rooms->hasRoom()) << "the server let go of the hero with the old connection";
    // The join goes out only because the hooks cleared the room; with the old one kept, the logic
    // would have refused it with a message.
    rooms->JoinRoom(ROOM_ID, "");
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"7 4294967553 0 0"});
    EXPECT_TRUE(messages->take().empty()) << "not 您已经在队伍中！";
}

TEST_F(Teams, AFullRoomStartsByItselfOnceAndOnlyWhileFull) {
    net.receive(ROOM_INFO, roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}, {ANN, "云中君"}, {BOB, "山鬼"}}, true));
    EXPECT_FALSE(rooms->isAutoStarting()) << "three members do not start";
    // The fourth member fills the room and starts the count of 3000. After 1000 about 2000 must be
    // left, even though another room message came in between.
    net.receive(ROOM_INFO,
                roomInfo(HERO_ID, {{HERO_ID, "青莲", 1}, {ANN, "云中君"}, {BOB, "山鬼"}, {CID, "湘君"}}, true));
    EXPECT_TRUE(rooms->isAutoStarting());
    FrameLoop::advance(1000);
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_CONFIG, 2, ANN, 1));
    EXPECT_NEAR(rooms->autoStartTimeleft(), 2000, 100) << "a room message does not restart the count";
    // Down to three members again, so the running count is called off.
    net.receive(ROOM, roomAction(RoomAction::ROOM_ACT_LEAVE, ROOM_ID, CID));
    EXPECT_FALSE(rooms->isAutoStarting());

    rooms->setAllotMode(3);
    // Two calls but one packet: creating adds none because the hero still has a room.
    rooms->CreateRoom(SEAL_EVIL, -5, 1, "", 1);
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"5 3 1 0"}) << "a room is created only without one";
    // Bob has not readied himself, so the start is refused. Only the last message is compared, as
    // the earlier ones were not read.
    rooms->StartFight(true);
    EXPECT_EQ(messages->take().back(), "还有队员没准备好，不能进入战斗!");
}

TEST_F(Teams, ALockedRoomsInvitationAsksSixCharactersAndJoinsByTheFullID) {
    team->setAutoInvite(false);
    // The closing 1 marks the room as locked, so accepting opens the password panel where an open
    // room would be joined at once.
    net.receiveString(12, "2000004|湘君|41|4294967553|3401001|1");
    settle();
    ASSERT_TRUE(shows("TeamInviteListDialog"));
    EXPECT_EQ(textOf("row1/txtName"), "湘君（41级）");
    tap("row1/btnApply");
    settle();
    ASSERT_TRUE(shows("TeamDuplicatePasswordPanel"));
    // The invitation leaves the list as soon as it is accepted, before a password has been given.
    EXPECT_TRUE(team->inviteList().empty());

    // Five characters are refused locally: a message, no request, and the panel stays for the
    // second try.
    find("txtJoinInputPassWord")->get<TextInput>()->setValue("12345");
    tap("btnConfirmJoin");
    EXPECT_EQ(messages->take().back(), "请您输入六位数字密码!");
    EXPECT_TRUE(sentRoom().empty());
    find("txtJoinInputPassWord")->get<TextInput>()->setValue("123456");
    tap("btnConfirmJoin");
    EXPECT_EQ(sentRoom(), std::vector<std::string>{"7 4294967553 0 0"}) << "six characters, the id whole";
}

TEST_F(Teams, MemberFiguresStandInFilledPlacesAndChangeOnlyWithTheirLooks) {
    struct Case {
        int32_t fashionType, cloth;
        const char* suit;
    };
    // A dress first, then the armour's own model, then the bare id.
    for (const Case& c : {Case{17, 10067000, "90001"}, Case{0, 10067000, "90003"}, Case{99999, 10067000, "90003"},
                          Case{0, 12345, "12345"}}) {
        EXPECT_EQ(TeamMemberRender::getClothIdBy(c.fashionType, c.cloth), c.suit) << c.fashionType << " " << c.cloth;
    }

    startScene();
    BaseAssets::loadTemplates({});  // the name plates that a figure takes
    finishLoads();
    lead({{ANN, "云中君"}});
    openDialog(GameFunID::TEAM_MY_TEAM);
    // Places count from one, and the hero has the first, so Ann's cell is 2. The cell is looked up
    // anew on each call.
    const auto cell = [](int place) { return find("member" + toText(place))->get<TeamMemberRender>(); };
    // Kept to tell later whether the figure was rebuilt: the same handle means it was left
    // standing, another that it was replaced.
    const Handle<Entity> ann = cell(2)->memberModel.entity();
    ASSERT_TRUE(cell(1)->memberModel.entity() && ann);
    EXPECT_FALSE(cell(3)->memberModel.entity()) << "an empty place has none";
    lead({{ANN, "云中君"}});
    EXPECT_EQ(cell(2)->memberModel.entity(), ann) << "the same looks keep the figure";
    // Only Ann's cloth differs from the call before, which is enough to replace her figure with
    // suit 90003.
    lead({{ANN, "云中君", 0, 10067000}});
    EXPECT_NE(cell(2)->memberModel.entity(), ann);
    EXPECT_EQ(cell(2)->modelSuit, "90003");
    lead({});
    EXPECT_FALSE(cell(2)->memberModel.entity()) << "a place left empty lets it go";
}

// A leader's menu on a mate kept 踢出队伍 and 任命队长 after the mate had left, and they did nothing; and kept them for
// one who had passed the lead on.
TEST_F(Teams, AMenuOnAMateFollowsTheTeam) {
    lead({{ANN, "云中君"}, {BOB, "山鬼"}});
    // Picks out just the two entries that a leader alone gets, so the menu's other entries do not
    // affect the comparison.
    const auto teamEntries = [] {
        std::vector<std::string> shown;
        for (const std::string& entry : textsIn("MenuList/btnList"))
            if (entry == "踢出队伍" || entry == "任命队长") shown.push_back(entry);
        return shown;
    };
    MenuList::Show(MENULIST_MODE_TEAM_IN, ANN, "云中君", 1, 1);
    settle();
    ASSERT_EQ(teamEntries(), (std::vector<std::string>{"任命队长", "踢出队伍"}));
    // The menu is open while this arrives, so it has to drop the entries itself without being
    // shown again.
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_SET_LEADER, TEAM_ID, BOB));
    settle();
    EXPECT_EQ(teamEntries(), std::vector<std::string>{}) << "the lead has passed";
    // The leave of the mate whom the menu is about closes it altogether, although the hero no
    // longer leads.
    net.receive(TEAM, teamAction(TeamAction::TEAM_ACT_LEAVE, TEAM_ID, ANN));
    settle();
    EXPECT_FALSE(shows("MenuList")) << "he is no longer a mate";
}

/// The room panel of the seal-evil dungeon's fourth difficulty, as the hall's page opens it.

}  // namespace
}  // namespace jade::test
