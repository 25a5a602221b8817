/*
 * Drives the guild logic from login to expulsion: replies go in through the fixture's network,
 * calls and taps act on the logic and its panels, and the checks compare the requests, messages
 * and texts that come out. The logic changes its records on the server's replies, not on its own
 * requests, and several tests rest on that gap. sent() and messages->take() empty what they
 * return, so the order of the checks matters. The last tests call the panels' static helpers
 * directly, with no dialog open.
 */
#include "combat/skills/skill_logic.h"
#include "core/game_main.h"
#include "core/time/date_time.h"
#include "guild_fixture.h"
#include "hud/menus/menu_list.h"
#include "items/logic/item_info_logic.h"
#include "social/guild/xianmeng_join_panel.h"
#include "support/items.h"

namespace jade::test {
namespace {

TEST_F(Guild, RecordsReadTheirLayoutsAndAShortPageChangesNothing) {
    belong();
    const XianmengInfomation& mine = *logic->mySelfXianmengInfomation;
    // The hero is the guild's bossid here because guildInfo() writes HERO_ID there; join is the
    // packed setting that mayJoin() reads.
    EXPECT_EQ(
        std::tuple(mine.id, mine.position, mine.name, mine.bossid, mine.level, mine.member, mine.join, mine.notice),
        std::tuple(GUILD, int16_t{3}, std::string("青云"), HERO_ID, uint8_t{2}, 2u, 1'000'044, std::string("同心")));
    EXPECT_EQ(logic->xianmengMember.size(), 2u);
    EXPECT_EQ(logic->mySelfXianmengMemberInfomation->post, 1);

    // The time is packed as yyMMddHHmm, so 2506021230 is shown as 12:30:00, with the century and
    // the seconds filled in. The posts 3 and 1 come out as 长老 and 盟主.
    ByteArray page = bytes();
    page.writeByte(2).writeByte(1).writeShort(10).writeByte(4).writeUInt(2506021230).writeByte(3);
    page.writeNameString("同道").writeByte(1).writeNameString("青莲").writeUInt(0).writeUInt(0);
    net.receive(GANG_EVENT, page);
    // This page promises five records and ends inside the first. The list must still hold the one
    // record of the page before: a page that cannot be read whole may neither clear the list nor
    // add half a record.
    ByteArray shortPage = bytes();
    shortPage.writeByte(2).writeByte(5).writeShort(10).writeByte(4);
    net.receive(GANG_EVENT, shortPage);
    ASSERT_EQ(logic->xianmengRecord.xianmengMemberRecordList.size(), 1u);
    EXPECT_EQ(XianmengRecordPanel::memberLine(logic->xianmengRecord.xianmengMemberRecordList[0]),
              "[33BBFF]【2025年06月02日 "
              "12:30:00】[-]玩家[00FF00]同道[-]被[FFD400]盟主[-][00FF00]青莲[-]更改仙盟职位为[FFD400]长老[-]。");

    net.receive(GANG_MEMBERS, memberList(1, {{.id = OTHER, .post = 9}}));
    EXPECT_FALSE(logic->xianmengMember.contains(OTHER)) << "a post that there is not is dropped";
}

TEST_F(Guild, AReconnectAsksForTheHerosGuildAgainSoThatALostAnswerStillCountsItsTotem) {
    // The login's question went out in the fixture; its answer was lost with the connection.
    runReconnectHooks();
    // The question names no guild: it is the server's answer that tells which one the hero is in,
    // if any.
    EXPECT_EQ(sent(), std::vector<std::string>{"20 0 0 0 "});
    belong();
    EXPECT_TRUE(logic->hasXianmeng());
    EXPECT_EQ(logic->xianmengProperty->atk(), 80) << "the totem of a level 2 guild";
}

TEST_F(Guild, AReconnectThatFindsTheHeroOutOfTheGuildForgetsIt) {
    belong();
    ASSERT_EQ(logic->xianmengProperty->atk(), 80);

    // The hero left, or was expelled, while the line was down: the reconnect's question finds no guild.
    runReconnectHooks();
    EXPECT_EQ(sent(), std::vector<std::string>{"20 0 0 0 "});
    // A guild id of 0 means that the hero has none. It must clear the record, the members and the
    // totem's attack together, or he would go on fighting with a bonus of a guild that he left.
    net.receive(GANG, action(20, 0));
    EXPECT_FALSE(logic->hasXianmeng());
    EXPECT_FALSE(logic->mySelfXianmengInfomation);
    EXPECT_TRUE(logic->xianmengMember.empty());
    EXPECT_EQ(logic->xianmengProperty->atk(), 0) << "the totem counts no more";
}

TEST_F(Guild, ADialogOpenedBeforeTheAnswerOfTheHerosGuildTurnsToTheGuildWhenItComes) {
    // The login's question is still out: the dialog knows of no guild yet and offers to join one.
    openDialog(GameFunID::XIANMENG_BASE);
    // The fixture's login question is still unanswered, as belong() has not been called, so the
    // dialog takes the hero for one without a guild.
    ASSERT_TRUE(shows("xianmengJoinPanel"));
    belong();
    settle();
    EXPECT_FALSE(shows("xianmengJoinPanel"));
    EXPECT_TRUE(shows("xianmengMapPanel"));
}

TEST_F(Guild, RequestsCloseTheirTextWithAZeroByte) {
    MsgXianmeng::onCreatXianmeng(1, "青云");
    MsgXianmeng::onCreatXianmeng(1, "");
    MsgXianmeng::QueryBossIsDead();
    MsgXianmeng::FlyToLeader();
    // 48 hex digits are 24 bytes, the three 64-bit numbers after the act. In the founding requests
    // the first number is 1, written low byte first as 0100000000000000, which leaves 32 digits
    // for the other two. The name follows in UTF-8, and an empty one still sends its closing 00.
    const std::string zeros(48, '0');
    EXPECT_EQ(net.takeBodies(GANG),
              (std::vector<std::string>{"050100000000000000" + std::string(32, '0') + "e99d92e4ba9100",
                                        "050100000000000000" + std::string(32, '0') + "00", "3d" + zeros + "00",
                                        "3d" + zeros + "00"}));
}

TEST_F(Guild, FoundingChecksNameLevelCampAndCopper) {
    struct Case {
        std::string name;
        int level;
        uint32_t camp;
        std::vector<std::string> sent;
        std::vector<std::string> said;
    };
    // Each case expects either a request or a message. The name is trimmed first and then counted
    // in characters, not bytes: the first one has six once its spaces are gone and passes, seven
    // or one are refused. Level 29 falls one short of the limit, and camp 0 means that no camp was
    // joined.
    const std::vector<Case> cases{
        {"  六个字的仙盟 ", 40, 1, {"5 1 0 0 六个字的仙盟"}, {}},
        {"七个字的好仙盟", 40, 1, {}, {"仙盟的名字长度必须在2到6个字之间！"}},
        {"仙", 40, 1, {}, {"仙盟的名字长度必须在2到6个字之间！"}},
        {"青云", 29, 1, {}, {"等级达到30级才可以创建仙盟"}},
        {"青云", 40, 0, {}, {"请先加入阵营"}},
    };
    for (const Case& c : cases) {
        hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, c.level);
        hero->country = c.camp;
        logic->CreatXianmeng(1, c.name);
        EXPECT_EQ(sent(), c.sent) << c.name;
        EXPECT_EQ(messages->take(), c.said) << c.name;
    }
    // The last case left the hero without a camp; with level and camp restored, the next refusal
    // can come from the copper alone.
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 40);
    hero->country = 1;
    // From the fourth guild on, founding costs copper.
    for (int64_t id : {1, 2, 3}) net.receive(GANG_INFO, guildInfo(1, id, "他盟"));
    // The list now holds three guilds, so this one would be the fourth, and the hero has no
    // copper.
    logic->CreatXianmeng(1, "青云");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"铜币不足， 无法创建仙盟！"});
    // Exactly the price is enough.
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 500'000);
    logic->CreatXianmeng(1, "青云");
    EXPECT_EQ(sent(), std::vector<std::string>{"5 1 0 0 青云"});
}

TEST_F(Guild, TheFoundingFormAsksThePriceThatFoundingCharges) {
    DialogUtils::RegisterPanel<XianmengJoinPanel>(GameFunID::XIANMENG_JOIN);
    const Ref<XianmengJoinPanel> panel = openPanel(GameFunID::XIANMENG_JOIN).as<XianmengJoinPanel>();
    tap("btnOpenCreate");
    EXPECT_TRUE(shows("txtTipsOfCreateForFree"));
    EXPECT_EQ(textOf("txtCost"), "创建消耗：0铜币") << "the camp's first guilds are founded for nothing";
    // Emptied here, so that the next check sees the founding request and nothing else.
    sent();  // the panel's own asks for the camp's guilds
    logic->CreatXianmeng(1, "青云");
    EXPECT_EQ(sent(), std::vector<std::string>{"5 1 0 0 青云"}) << "and a hero without copper founds one";

    for (int64_t id : {1, 2, 3}) net.receive(GANG_INFO, guildInfo(1, id, "他盟"));
    // The test has the panel redraw itself before it reads the price, which now counts the three
    // guilds received above.
    panel->UpdateList();
    settle();
    EXPECT_EQ(textOf("txtCost"), "创建消耗：500000铜币");
    logic->CreatXianmeng(1, "青云");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"铜币不足， 无法创建仙盟！"});
}

TEST_F(Guild, ApplyingHonoursTheJoinSetting) {
    // join packs the setting in decimal: 0 asks nothing, 2 in the millions lets nobody in, 1 sets
    // conditions, with the VIP rank in the thousands and the level in the last three digits. So
    // 1'005'030 asks for VIP 5 and level 30.
    const auto guild = [](int32_t join, uint32_t members = 2) {
        const Ref<XianmengInfomation> record = make<XianmengInfomation>();
        record->level = 1;
        record->member = members;
        record->join = join;
        return record;
    };
    // Allows 20 members at guild level 1: the default of 2 leaves room, while the last guild below
    // is full and refuses even with a join of 0.
    addRow("client_zr_base_gang_lev", {{"id", 1}, {"member", 20}});
    std::string reason;
    EXPECT_FALSE(logic->mayJoin(guild(2'000'000).get(), &reason));
    EXPECT_EQ(reason, "该仙盟不允许任何人加入！");
    // The limit itself is enough: the hero is level 40. A caller who needs no reason may pass
    // nullptr.
    EXPECT_TRUE(logic->mayJoin(guild(1'000'040).get(), nullptr));
    EXPECT_FALSE(logic->mayJoin(guild(1'000'041).get(), &reason));
    EXPECT_EQ(reason, "该仙盟需要等级[FF0000]41[-]以上的玩家才可以加入！");
    EXPECT_FALSE(logic->mayJoin(guild(1'005'030).get(), &reason)) << "without the VIP status";
    EXPECT_EQ(reason, "该仙盟需要[FF0000]至尊5[-]以上的玩家才可以加入！");
    EXPECT_TRUE(logic->mayJoin(guild(0).get(), nullptr));
    EXPECT_FALSE(logic->mayJoin(guild(0, 20).get(), &reason));
    EXPECT_EQ(reason, "该仙盟人数已达上限， 无法加入！");
}

TEST_F(Guild, TheNoticeCountsBytesAndQuotasLimitPosts) {
    belong();
    std::string notice;
    // Each of these characters takes three bytes: 120 of them make 360 bytes and pass, one more
    // makes 363 and is refused.
    for (int i = 0; i < 120; ++i) notice += "盟";
    logic->OnChangeXianmengNotice(notice);
    EXPECT_EQ(sent().size(), 1u);
    logic->OnChangeXianmengNotice(notice + "盟");
    logic->OnChangeXianmengNotice("它'说");
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"仙盟公告最多只可以设置180个字！", "含有非法字符"}));

    // Two vice leaders fill that post, so naming a third is refused before anything is sent.
    net.receive(GANG_MEMBERS, memberList(1, {{.id = 11, .post = 2}, {.id = 12, .post = 2}, {.id = OTHER}}));
    logic->onChangeXianmengPost(OTHER, 2);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[c][00FF00]副盟主[-]人数已达上限，无法再任命了！"});
    // OTHER already has post 5, so this sends nothing. The two calls after it do send, and the
    // lead may be offered although the hero still holds it: the quota that stops a vice leader
    // does not stop a handover.
    logic->onChangeXianmengPost(OTHER, 5);
    logic->onChangeXianmengPost(OTHER, 4);
    logic->onChangeXianmengPost(OTHER, 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"12 2000003 4 0 ", "12 2000003 1 0 "}));
}

TEST_F(Guild, TheRecruitSettingIsKeptOnlyOnceTheServerAcceptsIt) {
    belong();
    logic->onSetXianmeng(1'000'060);
    EXPECT_EQ(sent(), std::vector<std::string>{"18 1000060 0 0 "});
    EXPECT_EQ(logic->mySelfXianmengInfomation->join, 1'000'044) << "a refusal leaves the old one";
    // The new value is compared with the guild's record, not with the last request, so a setting
    // that got no answer can be tried again.
    logic->onSetXianmeng(1'000'060);
    EXPECT_EQ(sent().size(), 1u) << "and the same value may be sent again";
    net.receive(GANG, action(18, 1'000'060));
    EXPECT_EQ(logic->mySelfXianmengInfomation->join, 1'000'060);
    // The record now holds this value, so there is nothing to ask.
    logic->onSetXianmeng(1'000'060);
    EXPECT_EQ(sent(), std::vector<std::string>{});
    // joinSetting() builds the number that mayJoin() takes apart: 1'000'000 plus level 60, or
    // 2'000'000 for a closed guild. Empty text falls back to level 44, the lower bound of
    // clampLevel(), and text that is no number gives no setting at all.
    EXPECT_EQ(XianmengMembers::joinSetting(true, false, "60"), 1'000'060);
    EXPECT_EQ(XianmengMembers::joinSetting(false, true, ""), 2'000'044);
    EXPECT_EQ(XianmengMembers::joinSetting(true, false, "六十"), std::nullopt);
    EXPECT_EQ(XianmengMembers::clampLevel("30"), 44);
    EXPECT_EQ(XianmengMembers::clampLevel("200"), 120);
}

TEST_F(Guild, LeavingAndExpulsionClearOnlyTheHerosOwnGuild) {
    belong(5);
    const Ref<XianmengInfomation> kept = logic->mySelfXianmengInfomation;
    net.receive(GANG, action(10, 1, MATE));
    EXPECT_TRUE(logic->hasXianmeng());
    // The count in the guild's record falls from 2 to 1 along with the member list; the two must
    // not drift apart.
    EXPECT_EQ(logic->mySelfXianmengInfomation->member, 1u);
    EXPECT_FALSE(logic->xianmengMember.contains(MATE));

    logic->xianmengProperty->GetAttribute(11);
    logic->ClearXianmengData();
    // Compares the references, not the contents: it must be the same record, not a new one with
    // equal fields.
    EXPECT_EQ(logic->mySelfXianmengInfomation, kept) << "the hero's records outlive the emptied lists";
    net.receive(GANG, action(11, HERO_ID, 1));
    EXPECT_FALSE(logic->hasXianmeng());
    EXPECT_EQ(logic->mySelfXianmengInfomation, nullptr);
    EXPECT_EQ(logic->mySelfXianmengMemberInfomation, nullptr);
}

// The leader's menu on a member kept 任命长老 and the like after the member had left the guild, and they did nothing.
TEST_F(Guild, AMenuOnAMemberWhoLeftGoes) {
    belong(1);
    openDialog(GameFunID::XIANMENG_BASE);
    tap("tabInfomation");
    MenuList::Show(MENULIST_MODE_XIANMENG, MATE, "同道", 1, 1);
    settle();
    ASSERT_TRUE(shows("MenuList"));
    net.receive(GANG, action(10, 1, MATE));
    settle();
    EXPECT_FALSE(shows("MenuList"));
}

TEST_F(Guild, AnUpdateOfTheHerosGuildReachesItsRecord) {
    belong();
    logic->ClearXianmengList();
    net.receive(GANG_INFO, guildInfo(1, GUILD, "青云", 3, 5, 1));
    // With the list emptied, the reply adds a new record, and the hero's guild must point to that
    // same object. Were it a copy, later updates of the list would not reach what his panels show.
    EXPECT_EQ(logic->mySelfXianmengInfomation, logic->xianmengList.back());
    // Act 2 updates the record in place: the name changes, but the fight power stays at the 1 that
    // act 1 brought, not the 2 sent here.
    net.receive(GANG_INFO, guildInfo(2, GUILD, "青云门", 4, 6, 2));
    EXPECT_EQ(logic->mySelfXianmengInfomation->name, "青云门");
    EXPECT_EQ(logic->mySelfXianmengInfomation->fightNumber, 1) << "an update keeps the fight power";
}

TEST_F(Guild, InvitationsNeedBothNamesAndMayBeRefusedAltogether) {
    // The text has to be the guild and the inviter parted by a bar; without the bar no box opens.
    net.receive(GANG, action(19, GUILD, HERO_ID, 0, "没有分隔"));
    settle();
    EXPECT_FALSE(shows("MessageBox4"));
    // The opening bracket of a player's name is shown as a full-width one, so that the label does
    // not read the name as markup.
    net.receive(GANG, action(19, GUILD, HERO_ID, 0, "青云|[url=x]坏人"));
    settle();
    EXPECT_EQ(textOf("MessageBox4/txtContent"), "玩家[00ff00]［url=x]坏人[-]邀请你加入仙盟[00ff00]青云[-]");
    tap("MessageBox4/btnConfirm");
    // The answer carries the guild's id and then 1 for yes.
    EXPECT_EQ(sent(), std::vector<std::string>{"66 7 1 0 "});
}

TEST_F(Guild, ARelogInForgetsTheCharactersInvitationsCountdownAndTimers) {
    belong();
    FrameLoop::advance(1000);
    // Counted once the login's timers run, as the base for the comparison after the second login.
    const size_t timers = GameMain::timerMgr->taskCount();
    net.receive(GANG, action(33, 3, 90, 1));
    net.receive(GANG, action(19, GUILD, HERO_ID, 0, "青云|同道"));
    // A second invitation waits behind the first, so the reset has a queue to empty as well as a
    // count-down to stop.
    net.receive(GANG, action(19, GUILD + 1, HERO_ID, 0, "紫霄|同道"));
    logic->ResetLoginState();
    EXPECT_FALSE(logic->_actionLogic->countingDown());
    EXPECT_TRUE(logic->inviteMessage.empty());
    EXPECT_FALSE(logic->hasXianmeng());
    // If the reset left the old timers running, this second login would add its own two beside
    // them and the count below would be too high.
    runLoginHooks();
    FrameLoop::advance(1000);
    // Beside them, the invitation's box still open watches the guild logic that asked it.
    EXPECT_EQ(GameMain::timerMgr->taskCount(), timers + 1) << "a login starts its two timers once";
}

TEST_F(Guild, ADonationIsAskedFirstAndRaisesTheRedPointUntilMade) {
    belong(5);
    net.receiveAction(2019, {2, 0});
    // The second value of this reply tells whether today's donation is made: 0 raises the red
    // point, 1 at the end of the test takes it away.
    EXPECT_TRUE(logic->canDonate);
    EXPECT_TRUE(logic->CheckMapRedPoint());
    logic->Donate(3, 500'000);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"铜币不足!"});
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 500'000);
    logic->Donate(3, 500'000);
    settle();
    EXPECT_EQ(textOf("MessageBox5/txtContent"), "捐献花费[6BFF1B]500000[-]铜币？");
    // Nothing may go out while the question stands; the request follows the confirm, with the
    // donation's kind, 3, as its last number.
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{});
    tap("MessageBox5/btnConfirm");
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"2019(1, 0, 3)"});
    net.receiveAction(2019, {2, 1});
    EXPECT_FALSE(logic->CheckMapRedPoint());
}

// The buildings' red points call the leader only to what their buttons accept: the boss from the guild's second level,
// a skill's next level from the guild level that it names.
TEST_F(Guild, RedPointsWaitForTheGuildsLevel) {
    const int64_t evening = DateTime::of(2026, 12, 29, 21, 30, 0).milliseconds();  // inside the boss's hours
    GameMain::timerMgr->setServerTime(static_cast<double>(evening) - GameMain::timerMgr->serverZone());
    addLogic<ItemInfoLogic>();
    addLogic<SkillLogic>();
    for (const int32_t type : {4001, 4002, 4003}) SkillLogic::instance->AddSkill(type, MagicInfo::fromSkillType(type));
    receiveBagStack(net, 900, 95000327, 4);  // the tokens of any skill's second level
    // belong() leaves the guild at level 2, so the loop first sets it back to 1. The tokens are in
    // the bag and the hour is right in both rounds, which leaves the guild's level as the one
    // thing that changes.
    belong(1);
    for (const uint8_t level : {1, 2}) {
        net.receive(GANG_INFO, guildInfo(1, GUILD, "青云", level));
        ASSERT_EQ(logic->xianmengLevel(), level);
        EXPECT_EQ(logic->CheckBossStatePoint(), level == 2) << "the boss, at guild level " << int{level};
        EXPECT_EQ(logic->CheckSkillLevelUpRedPoint(), level == 2) << "the skills, at guild level " << int{level};
        EXPECT_EQ(logic->CheckMapRedPoint(), level == 2) << int{level};
    }
}

TEST_F(Guild, ASkillsCostCountsTheTokensThatComeWhileThePalaceStands) {
    addLogic<ItemInfoLogic>();
    addLogic<SkillLogic>();
    for (const int32_t type : {4001, 4002, 4003}) SkillLogic::instance->AddSkill(type, MagicInfo::fromSkillType(type));
    receiveBagStack(net, 900, 95000327, 1);
    belong(1);
    net.receive(GANG_INFO, guildInfo(1, GUILD, "青云", 2));
    openDialog(GameFunID::XIANMENG_FIGHT_PALACE);
    FrameLoop::advance(300);
    settle();
    // One token of the four needed, in the colour of a shortage.
    EXPECT_EQ(textsIn("skillPanel/costItem"), std::vector<std::string>{"[f53914]1[-][d8d8d8]/4[-]"});
    receiveBagStack(net, 901, 95000327, 3);  // picked up by the fight behind the window
    // Read without settle(): the cost must have been redrawn by the time the stack is received.
    // The two stacks count together, 1 + 3 = 4, which turns the colour.
    EXPECT_EQ(textsIn("skillPanel/costItem"), std::vector<std::string>{"[72f256]4[-][d8d8d8]/4[-]"});
}

// A mate's donation raised the guild to the level that the chosen skill's next level names: the open palace kept the
// level in yellow and no upgrade button until it was opened again.
TEST_F(Guild, TheOpenPalaceFollowsTheGuildsLevel) {
    addLogic<ItemInfoLogic>();
    addLogic<SkillLogic>();
    for (const int32_t type : {4001, 4002, 4003}) SkillLogic::instance->AddSkill(type, MagicInfo::fromSkillType(type));
    receiveBagStack(net, 900, 95000327, 4);
    belong(1);
    // Set back from the level 2 of belong() before the palace opens, so that the chosen skill
    // lacks nothing but the guild's level.
    net.receive(GANG_INFO, guildInfo(1, GUILD, "青云", 1));
    openDialog(GameFunID::XIANMENG_FIGHT_PALACE);
    FrameLoop::advance(300);
    settle();
    ASSERT_FALSE(shows("skillPanel/btnUpgrade")) << "the second level asks for a guild of the second";
    // The donation's reply carries the guild's new level, 2. No guild record follows it, so the
    // open palace has to follow this reply alone.
    net.receive(GANG, action(6, 2, 5000));
    settle();
    EXPECT_TRUE(shows("skillPanel/btnUpgrade"));
    EXPECT_EQ(textsIn("skillPanel/requestProperty").back(), "[6bff1b]2级[-]");
    EXPECT_TRUE(shows("skillPanel/skillList/canLevelUp"));
}

TEST_F(Guild, LeavingOrBeingExpelledTakesTheGuildsRedPointAlong) {
    for (const bool expelled : {false, true}) {
        // The second round joins again after the first has left, so both ways out start from the
        // same red point.
        belong(5);
        net.receive(GANG, action(43, 75'000, 2));  // two welfare packs to claim
        net.receive(GANG, action(33, 4, 0, 1));    // the boss was summoned today
        ASSERT_TRUE(logic->CheckMapRedPoint());
        net.receive(GANG, expelled ? action(11, HERO_ID, 1) : action(10, 1, HERO_ID));
        ASSERT_FALSE(logic->hasXianmeng());
        EXPECT_FALSE(logic->CheckMapRedPoint())
            << "nothing of a guild calls a hero who has none; expelled " << expelled;
    }
}

TEST_F(Guild, RecordLinesNameWhatHappened) {
    XianmengMemberRecord water{.type = 9, .time = 2506021200, .targetPost = 1, .targetName = "青莲", .exp = 3};
    EXPECT_EQ(XianmengRecordPanel::memberLine(water),
              "[33BBFF]【2025年06月02日 "
              "12:00:00】[-][FFD400]盟主[-][00FF00]青莲[-]将神兽水魂升级为[00FF00]3[-]级，仙盟实力得到巨大提升。");
    // One unit of money is told as 500000 copper. Both kinds are set here, and the line names the
    // copper alone.
    XianmengDonateRecord both{.type = 52, .time = 2506021200, .name = "同道", .con = 5000, .money = 1, .emoney = 1};
    EXPECT_EQ(XianmengRecordPanel::donateLine(both),
              "[33BBFF]【2025年06月02日 "
              "12:00:00】[-]玩家[00FF00]同道[-]捐献了[00FF00]500000[-]铜币，获得了[00FF00]5000[-]仙盟贡献。");
    // A donation of neither kind gives no line, and neither does a record of an unknown type
    // below.
    EXPECT_EQ(XianmengRecordPanel::donateLine({.type = 52, .time = 2506021200}), "");
    EXPECT_EQ(XianmengRecordPanel::dateOf(0), "") << "no date is no fault";
    EXPECT_EQ(XianmengRecordPanel::memberLine({.type = 99}), "");
}

TEST_F(Guild, MembersAreOrderedOnlineFirstAndTellWhenTheyLeft) {
    const auto member = [](uint8_t online, uint8_t post, int16_t level) {
        XianmengMemberInfomation record;
        record.online = online;
        record.post = post;
        record.level = level;
        return record;
    };
    EXPECT_TRUE(XianmengMembers::sortMember(member(1, 5, 40), member(2, 1, 40))) << "online before the leader";
    // The post decides before the level: by level alone the 90 would come second, since among
    // equal posts the lower level goes first.
    EXPECT_TRUE(XianmengMembers::sortMember(member(1, 1, 90), member(1, 5, 40)));
    EXPECT_TRUE(XianmengMembers::sortMember(member(2, 5, 30), member(2, 5, 40)));
    // Equal members must compare false both ways, as a sort demands of its comparison; true here
    // would break the sorting.
    EXPECT_FALSE(XianmengMembers::sortMember(member(2, 5, 40), member(2, 5, 40)));

    XianmengMemberInfomation away = member(2, 5, 40);
    const int64_t now =
        static_cast<int64_t>(TimeUtils::MillSecondByTimeString("20250602120000", TimeUtils::FORMAT_YYYYMMDDHHmmSS));
    // The logout time is packed as yyyyMMddHHmmss. Against a now of noon on the second, 23 hours
    // are told in hours, 30 hours already as 2 days and 33 days as 2 months: a day or month that
    // has begun counts as whole.
    for (const auto& [logout, text] : std::vector<std::pair<int64_t, std::string>>{{20250601130000, "[8f8f8f]23小时前"},
                                                                                   {20250601060000, "[8f8f8f]2天前"},
                                                                                   {20250430080000, "[8f8f8f]2月前"}}) {
        away.lastlogouttime = logout;
        EXPECT_EQ(XianmengMembers::lastLogin(away, "8f8f8f", now), text);
    }
}

TEST_F(Guild, TheHallAndTheDepotLayOutTheirNumbers) {
    EXPECT_FLOAT_EQ(XianmengHallPanel::progressOf(0), 0);
    EXPECT_FLOAT_EQ(XianmengHallPanel::progressOf(30'000), 0.091f);
    // The bar is not one straight line: 65'000 gives 0.059 + 0.606, about 0.665. Past the last
    // mark the value goes above 1, so a caller must be ready for more than a full bar.
    EXPECT_FLOAT_EQ(XianmengHallPanel::progressOf(65'000), 0.091f / 100'000 * 65'000 + 0.606f);
    EXPECT_GT(XianmengHallPanel::progressOf(250'000), 1.0f);
    // 17 items in rows of four need five rows, so 20 cells; 5 items still get the minimum of 16.
    // The last argument is the number of cells already there, below which the result does not
    // fall.
    EXPECT_EQ(XianmengExchargePanel::cellCount(17, 4, 16, 0), 20u);
    EXPECT_EQ(XianmengExchargePanel::cellCount(5, 4, 16, 0), 16u);
    EXPECT_EQ(XianmengExchargePanel::cellCount(5, 4, 16, 20), 20u) << "cells are only added";
    // Replacing the opening bracket is enough to keep the label from reading a colour code, so the
    // closing one stays as typed.
    EXPECT_EQ(XianmengUtils::shownText("[ff0000]红"), "［ff0000]红");
}

}  // namespace
}  // namespace jade::test
