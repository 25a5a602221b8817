/*
 * Checks the friend list, add requests and private talk by feeding packets to the logic and
 * reading back its entries, requests, hints and windows. The fixture logs a hero in and clears
 * what the login sent, so a case starts with an empty record. An entry arrives as a packet,
 * replies then change it, and talk is stored under the partner's name, raising a hint until that
 * conversation is read. Requests are compared as hex of the packet body, and taking them empties
 * the record.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "social/chat/chat_logic.h"
#include "social/friends/friend_logic.h"
#include "social/friends/friend_panel.h"
#include "social/messages/message_logic.h"
#include "social/messages/msg_message.h"
#include "startup/sdk/channel_roles.h"
#include "support/core.h"
#include "support/messages.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/text_input.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

// FRIEND_ACTION serves both ways: requests go out under it and replies come in under it, told
// apart by their first byte.
constexpr int16_t TALK = 1004, FRIEND_ACTION = 1074, FRIEND = 1075;

// The defaults describe an online friend of level 60, so a case names just the fields it is about.
struct Entry {
    uint64_t id;
    std::string name;
    // As the cases use it, 1 is a friend, 2 an enemy, 3 someone on the blacklist and 4 a stranger.
    // The packet may carry hundreds on top: 102 is read as 2.
    uint8_t relation = 1;
    int16_t level = 60;
    bool online = true;
    // Optional words at the end of the packet: first the fight power, then the intimacy. An entry
    // that arrives without them leaves the known values alone.
    std::vector<int32_t> tail;
};

class Friends : public WorldTest {
protected:
    // The logics are added before the login event, so that they are there to hear it. The last
    // line throws away the requests that the login causes; otherwise they would turn up in the
    // first check of a case.
    Friends() {
        addLogic<HintMiniLogic>();
        addLogic<MessageLogic>();
        addLogic<ChatLogic>();
        logic = addLogic<FriendLogic>();
        enterWorld(60, 1);
        GameMain::evtMgr->dispatch(CommonEvent::LOGIN_OK);
        settle();
        net.takeSent();
    }

    void arrive(const Entry& entry) {
        ByteArray data = bytes();
        // The fixed bytes 3 and 2 come back as vip and profession, and the closing 4 as bnVip. The
        // order of the writes is the packet's layout and must not change.
        data.writeObjectId(entry.id).writeNameString(entry.name).writeShort(entry.level).writeByte(3).writeByte(2);
        data.writeByte(1).writeByte(entry.relation).writeByte(entry.online).writeUInt(9).writeInt(4);
        for (const int32_t word : entry.tail) data.writeInt(word);
        net.receive(FRIEND, data);
    }
    // What the value means depends on act: a packed status for 2, a relation for 4, and for 5 zero
    // for a friendship made or another number for somebody asking.
    void reply(uint8_t act, uint64_t id, uint64_t value, const std::string& text = {}) {
        net.receive(FRIEND_ACTION, bytes().writeByte(act).writeObjectId(id).writeUInt64(value).writeString(text));
    }
    void hear(uint64_t id, const std::string& name, const std::string& text, const std::string& receiver = {}) {
        TalkRecord{.channel = 2004, .sender = id, .senderName = name, .receiverName = receiver, .text = text}
            .dispatch();
    }
    // The hero's own line as the server sends it back: the hero is the sender, and the receiver's
    // name tells which conversation it belongs to.
    void echo(const std::string& receiver, const std::string& text) {
        hear(GameMain::heroId(), GameMain::playerInfo->name, text, receiver);
    }
    // Taking also clears, so a bare call serves to forget the requests made so far.
    Lines requests() { return net.takeBodies(FRIEND_ACTION); }
    Lines listed() {
        Lines names;
        for (const std::string& text : textsIn("friendGroupList")) {
            // Keeps the texts that contain this character and so leaves out headings and other
            // labels. Cases that use the list must put it into their names. The colour markup
            // stays in the result.
            if (text.find("某") != std::string::npos) names.push_back(text);
        }
        return names;
    }
    Ref<HintMiniInfo> hint(int funID) { return HintMiniLogic::Instance->RegisterHint(funID); }

    Messages messages;
    Ref<FriendLogic> logic;
};

TEST_F(Friends, RepliesChangeTheEntryInPlace) {
    arrive({.id = 11, .name = "甲", .relation = 102, .tail = {5000, 77}});
    const Ref<FriendInfo> info = logic->find(11);
    EXPECT_EQ(std::tuple(info->relation, info->vip, info->profession, info->bnVip), std::tuple(2, 3u, 2u, 4));
    // The second packet has one extra word, so the fight power changes and the intimacy stays at
    // 77. The reference taken earlier sees this because the entry is updated and not replaced.
    arrive({.id = 11, .name = "乙", .tail = {6000}});
    EXPECT_EQ(std::tuple(info->name, info->fightPower, info->intimacy), std::tuple("乙", 6000, 77));

    // The digits are packed as bnVip, three for the level, two for the vip and one for the online
    // state: 8'123'150 is 8, 123, 15 and 0, which means offline.
    reply(2, 11, 8'123'150);
    EXPECT_EQ(std::tuple(info->bnVip, info->level, info->vip, info->isOnline), std::tuple(8, 123u, 15u, false));
    reply(7, 11, 2);
    EXPECT_TRUE(info->isOnline);
    // A notice of the form name|text marks the named friend as offline.
    net.receiveString(11, "乙|在吗");
    EXPECT_FALSE(info->isOnline);
    // The relation is in the low 32 bits and may carry hundreds: the upper part falls away, and
    // 203 gives 3.
    reply(4, 11, 0x1'0000'0000 + 203);
    EXPECT_EQ(info->relation, 3);
    // Removal turns the entry into a stranger and does not delete it.
    reply(3, 11, 0);
    EXPECT_EQ(info->relation, 4);
    EXPECT_EQ(ChannelRoles::ofHero(12).friendList,
              R"({"target":[{"roleid":11,"intimacy":0,"nexusid":9,"nexusname":"陌生人"}]})");

    // Replies about an id that is not in the list must neither add an entry nor show a tip: one
    // entry and one tip remain at the end.
    for (const uint8_t act : {2, 3, 4, 5, 7}) reply(act, 99, 0);
    reply(5, 11, 0);
    EXPECT_EQ(std::tuple(logic->friends.size(), info->relation), std::tuple(1u, 1));
    EXPECT_EQ(messages.take(), Lines{"添加好友成功！"});
}

TEST_F(Friends, RequestsDependOnTheRelation) {
    for (const uint8_t kind : {1, 2, 3, 4}) arrive({.id = 0x10u + kind, .name = "甲", .relation = kind});
    logic->AddStranger(0, "系统");
    requests();
    // One id for each relation. The friend and the enemy are refused with a tip, the blacklisted
    // one is moved with act 4 and value 1, and the stranger is asked with act 5. The hero is
    // recognised by id as well as by name.
    for (const uint64_t id : {0x11, 0x12, 0x13, 0x14}) logic->AddFriend(id, "甲");
    logic->AddFriend(GameMain::heroId(), "");
    logic->AddFriend(0, GameMain::playerInfo->name);
    logic->AddFriend(0, "ab");
    for (const uint64_t id : {0x13, 0, 0x11}) logic->AddBlackList(id);
    for (const uint64_t id : {0x14, 0x99, 0x12}) logic->RemoveFriend(id);
    // A body is the act in one byte, then id and value in eight bytes each, lowest byte first,
    // then the name if there is one. "0413…01…" is act 4 for id 0x13 with value 1, and 6162 at the
    // end spells "ab". Ids 0, 0x14 and 0x99 in the two loops above send nothing.
    EXPECT_EQ(requests(), (Lines{"0413000000000000000100000000000000", "0514000000000000000000000000000000",
                                 "05000000000000000000000000000000006162", "0411000000000000000300000000000000",
                                 "0312000000000000000200000000000000"}));
    EXPECT_EQ(messages.take(),
              (Lines{"添加的对象和你是好友关系，不可重复添加。", "仇人不能直接添加好友，请先清除仇人关系",
                     "不能添加自己。", "不能添加自己。", "对方已经在你的黑名单列表中，不可重复添加。"}));

    // With 0x11 and 0x13 from above this makes exactly 150 friends and 10 on the blacklist. Those
    // two still count in their old places, because a request alone changes no relation; the reply
    // does.
    for (uint64_t i = 0; i < 149 + 9; ++i) arrive({.id = 100 + i, .name = "乙", .relation = uint8_t(i < 149 ? 1 : 3)});
    logic->AddFriend(0x13, "甲");
    logic->AddBlackList(0x14);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(messages.take(), (Lines{"你当前的好友已经达到上限数量150个。", "你当前的黑名单已经达到上限数量10个。"}));
}

TEST_F(Friends, AddRequestsAreShownOneAfterAnother) {
    arrive({.id = 12, .name = "乙"});
    // Three requests from two people count as two, so the repeat is merged. The one that comes
    // after the tips are switched off is not counted.
    for (const auto& [id, name] : {std::pair(11, "甲"), {12, "乙"}, {11, "甲"}}) reply(5, id, 1000, name);
    logic->setShowFriendAddTips(false);
    reply(5, 13, 1000, "丙");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND_APPLY)->count(), 2);

    FrameLoop::advance(300);
    tap("HintMiniPanel/hint1");
    EXPECT_EQ(textOf("FriendApplyDialog/txtContent"), "[00FF00][甲][-][FFFFCC]添加你为好友[-]");
    tap("btnAddFriend");
    // The answer is an add request of the hero's own: act 5 with id 11, which is 0b.
    EXPECT_EQ(requests(), Lines{"050b000000000000000000000000000000"});
    FrameLoop::advance(300);
    tap("HintMiniPanel/hint1");
    EXPECT_FALSE(shows("btnAddFriend")) << "a friend already";
    tap("FriendApplyDialog/btnClose");
    FrameLoop::advance(300);
    EXPECT_FALSE(shows("=友"));
}

TEST_F(Friends, ARequesterMadeAFriendAnotherWayAsksNoMore) {
    for (const auto& [id, name] : {std::pair(11, "甲"), {12, "乙"}})
        arrive({.id = uint64_t(id), .name = name, .relation = 4});
    for (const auto& [id, name] : {std::pair(11, "甲"), {12, "乙"}}) reply(5, id, 1000, name);
    // Value 0 makes 11 a friend, and his waiting request goes with it. In the case before, 乙 was a
    // friend already when his request came, and that one stayed until it was opened.
    reply(5, 11, 0);
    FrameLoop::advance(300);
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND_APPLY)->count(), 1);
    tap("HintMiniPanel/hint1");
    EXPECT_EQ(textOf("FriendApplyDialog/txtContent"), "[00FF00][乙][-][FFFFCC]添加你为好友[-]");
    tap("FriendApplyDialog/btnClose");
    reply(5, 12, 1000, "乙");
    // The same through act 4, which sets the relation to friend directly: the hint must disappear
    // this way too.
    reply(4, 12, 1);
    FrameLoop::advance(300);
    EXPECT_FALSE(shows("=友"));
}

TEST_F(Friends, TheRequestDialogOpenedByItsIdAloneStandsEmpty) {
    // No requester is handed over here, so there is nobody to name or to add, but the dialog must
    // still open and close.
    openDialog(GameFunID::SOCIALITY_FRIEND_APPLY);
    EXPECT_EQ(textOf("FriendApplyDialog/txtContent"), "");
    EXPECT_FALSE(shows("btnAddFriend"));
    tap("FriendApplyDialog/btnClose");
    EXPECT_FALSE(shows("FriendApplyDialog"));
}

TEST_F(Friends, KeepsOnlyWelcomeMessages) {
    arrive({.id = 11, .name = "甲", .level = 47});
    // At level 47 the writer is too low, so his line is held back and his level is asked for with
    // act 6. The hero's own line to him is stored all the same.
    hear(11, "甲", "low");
    echo("甲", "mine");
    EXPECT_EQ(logic->friendMessageDatas["甲"].size(), 1u);
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0);

    // 51 lines from a writer of unknown level cause a single request. Fifty are kept, "1" to "50",
    // and the hint counts the writer once, not his lines.
    for (int i = 0; i < 51; ++i) hear(12, "b", std::to_string(i));
    EXPECT_EQ(requests(), (Lines{"060b000000000000000000000000000000e794b2", "060c00000000000000000000000000000062"}));
    ASSERT_EQ(logic->friendMessageDatas["b"].size(), 50u) << "a level that is not known yet drops nothing";
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 1);

    logic->setReciveFriendMessage(false);
    // The refused line is not stored, while the hero's own still is and pushes out "1". The front
    // is therefore "2"; it would be "3" had both been kept.
    hear(12, "b", "unwanted");
    echo("b", "mine");
    EXPECT_EQ(logic->friendMessageDatas["b"].front()->message, "2");
}

// The lists are asked for at the login and while the page is open: a writer may have grown since.
TEST_F(Friends, AWriterLastKnownTooLowIsAskedAboutFirst) {
    arrive({.id = 11, .name = "甲", .level = 47});
    arrive({.id = 12, .name = "乙", .level = 30});
    requests();
    // Two lines from one writer wait together behind a single request.
    hear(11, "甲", "grown");
    hear(11, "甲", "since");
    hear(12, "乙", "low");
    EXPECT_EQ(requests(),
              (Lines{"060b000000000000000000000000000000e794b2", "060c000000000000000000000000000000e4b999"}));
    EXPECT_EQ(logic->friendMessageDatas["甲"].size(), 0u);
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0);

    // Level 48 is enough, so the waiting lines are delivered in the order they came. The entry of
    // 乙 confirms 30, and his line is dropped.
    arrive({.id = 11, .name = "甲", .level = 48});
    arrive({.id = 12, .name = "乙", .level = 30});
    ASSERT_EQ(logic->friendMessageDatas["甲"].size(), 2u);
    EXPECT_EQ(logic->friendMessageDatas["甲"].back()->message, "since");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 1);
    EXPECT_EQ(logic->friendMessageDatas["乙"].size(), 0u) << "still too low: dropped";
    arrive({.id = 11, .name = "甲", .level = 48});
    EXPECT_EQ(logic->friendMessageDatas["甲"].size(), 2u) << "delivered once";
}

TEST_F(Friends, SendingIsChecked) {
    arrive({.id = 11, .name = "甲", .level = 35});
    arrive({.id = 12, .name = "乙", .online = false});
    arrive({.id = 13, .name = "丙", .level = 34});
    // One reason for refusal each: not in the list, offline, and one level short of 35. The friend
    // at exactly 35 is accepted below.
    for (const char* name : {"丁", "乙", "丙"}) logic->SendMessage(name, "hi");
    logic->SendMessage("甲", std::string(101, 'a'));
    // This text has 101 characters like the refused one before it, but the third argument lifts
    // the limit. It goes out at once, so the refusals did not start the cool-down; this text does,
    // and the next is refused as too soon.
    logic->SendMessage("甲", "<|>" + std::string(98, 'a'), true);
    logic->SendMessage("甲", "again");
    EXPECT_EQ(messages.take(), (Lines{"请先选择一个玩家！", "对方不在线，你发送的信息不成功！",
                                      "[cccccc]【系统】对方等级低于35级，不能收到私聊消息。[-]",
                                      "普通频道发言请保持100字符以内！", "发言太过频繁，休息一下吧！"}));
    std::vector<SentPacket> sent = net.takeSent();
    // Other packets may be sent in the same time, so everything but the talk is dropped before
    // counting.
    std::erase_if(sent, [](const SentPacket& packet) { return packet.cmd != TALK; });
    ASSERT_EQ(sent.size(), 1u);
    const TalkRecord line = TalkRecord::fromBytes(sent[0].body);
    EXPECT_EQ(std::tuple(line.channel, line.receiverName, line.text),
              std::tuple(2004, "甲", "&lt;&#166;&gt;" + std::string(98, 'a')));
}

TEST_F(Friends, ARefusedTextStaysInTheInput) {
    arrive({.id = 11, .name = "甲"});
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    const auto input = find("inputPanel/txtInput")->get<TextInput>();
    // Returns what is left in the input: empty if the text went out, the text itself if it was
    // refused.
    const auto send = [&](const std::string& text) {
        input->setValue(text);
        tap("btnSend");
        return input->value();
    };
    EXPECT_EQ(send("first"), "");
    EXPECT_EQ(send("too soon"), "too soon");
    FrameLoop::advance(3000);
    std::string tooLong(62, 'W');
    for (int i = 0; i < 13; ++i) tooLong += "龘";  // 101 bytes, 75 characters
    // At 101 bytes the text is refused although it has 75 characters, so bytes are what count. The
    // next one passes without a wait, since a refused text starts no cool-down.
    EXPECT_EQ(send(tooLong), tooLong);
    EXPECT_EQ(send("second"), "");
    EXPECT_EQ(messages.take(), (Lines{"发言太过频繁，休息一下吧！", "普通频道发言请保持100字符以内！"}));
}

TEST_F(Friends, ARefusedTextStaysWithItsPartnerOnly) {
    arrive({.id = 11, .name = "甲"});
    arrive({.id = 12, .name = "乙"});
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    const auto input = find("inputPanel/txtInput")->get<TextInput>();
    input->setValue("first");
    tap("btnSend");
    input->setValue("meant for 甲");
    tap("btnSend");
    EXPECT_EQ(input->value(), "meant for 甲") << "refused: too soon";
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    EXPECT_EQ(input->value(), "meant for 甲") << "the same conversation keeps it";

    // Changing the partner must empty the input and its counter, or the text written for one
    // player could go to another.
    openDialog(GameFunID::SOCIALITY_FRIEND, "乙");
    EXPECT_EQ(textOf("txtTitleName"), "与[6BFF1B]乙[-]对话");
    EXPECT_EQ(input->value(), "");
    EXPECT_EQ(textOf("txtInputWordNum"), "0/100");
    FrameLoop::advance(3000);
    // The cool-down has run out by now, so nothing but the empty input keeps this tap from
    // sending.
    tap("btnSend");
    std::vector<SentPacket> sent = net.takeSent();
    std::erase_if(sent, [](const SentPacket& packet) { return packet.cmd != TALK; });
    ASSERT_EQ(sent.size(), 1u) << "only the first line went out";
    EXPECT_EQ(TalkRecord::fromBytes(sent[0].body).receiverName, "甲");
}

TEST_F(Friends, PageOpensOnWhoeverWroteAndSortsTheGroup) {
    arrive({.id = 11, .name = "某甲", .level = 99, .online = false});
    arrive({.id = 12, .name = "某乙", .tail = {10}});
    arrive({.id = 13, .name = "某丙", .tail = {20}});
    arrive({.id = 14, .name = "某丁", .relation = 2});
    hear(11, "某甲", "hi");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 1);
    openDialog(GameFunID::SOCIALITY_FRIEND);
    EXPECT_EQ(textOf("txtTitleName"), "与[6BFF1B]某甲[-]对话");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0) << "read, so no longer waiting";
    // The writer comes first, although he is offline and therefore grey. The others follow by
    // fight power, 20 before 10.
    EXPECT_EQ(listed(), (Lines{"[8F8F8F]某甲[-]", "[BDD6EA]某丙[-]", "[BDD6EA]某乙[-]"}));

    // He is an enemy, so the page turns to that group. Tapping the heading of the open group folds
    // it; tapping the other opens the friends again.
    openDialog(GameFunID::SOCIALITY_FRIEND, "某丁");
    EXPECT_EQ(textOf("txtTitleName"), "与[6BFF1B]某丁[-]对话");
    EXPECT_EQ(listed(), Lines{"[BDD6EA]某丁[-]"});
    tap("btnToggle[1]");
    EXPECT_EQ(listed(), Lines{});
    tap("btnToggle[0]");
    // With his line read, 某甲 loses the first place and sinks below those who are online; his level
    // of 99 does not help him.
    EXPECT_EQ(listed(), (Lines{"[BDD6EA]某丙[-]", "[BDD6EA]某乙[-]", "[8F8F8F]某甲[-]"}));

    requests();
    // While the page is open the lists are asked for again, three requests in these thirty
    // seconds. Once it is closed, the same time brings none.
    FrameLoop::advance(30000);
    EXPECT_EQ(requests().size(), 3u);
    DialogUtils::CloseAllDialog();
    FrameLoop::advance(30000);
    EXPECT_EQ(requests(), Lines{});
    openDialog(GameFunID::SOCIALITY_FRIEND);
    EXPECT_TRUE(shows("objectUnSelectFriend"));
}

TEST_F(Friends, MessagesJoinOnlyTheirOwnConversation) {
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    // Both directions are tried with another partner first: a line sent to 乙 and one from him must
    // not appear among the rows of 甲.
    echo("乙", "elsewhere");
    hear(12, "乙", "elsewhere");
    echo("甲", "first");
    hear(11, "甲", "second");
    settle();
    EXPECT_EQ(textOf("00_2004/txtContent") + textOf("01_2004/txtContent"), "firstsecond");
    EXPECT_FALSE(shows("02_2004"));
}

TEST_F(Friends, AWriterBesideTheOpenConversationWaits) {
    arrive({.id = 11, .name = "甲"});
    arrive({.id = 12, .name = "乙"});
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    hear(11, "甲", "read at once");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0);
    hear(12, "乙", "unseen");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 1) << "乙 wrote while 甲's conversation stood open";
    FriendPanel::opened()->UpdateChatByFriendName("乙");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0) << "chosen in the list, and so read";

    FriendPanel::opened()->UpdateChatByFriendName("甲");
    // Nobody has read this line when the page closes, so opening the page without a name turns to
    // its writer.
    hear(12, "乙", "unseen again");
    DialogUtils::CloseAllDialog();
    openDialog(GameFunID::SOCIALITY_FRIEND);
    EXPECT_EQ(textOf("txtTitleName"), "与[6BFF1B]乙[-]对话");
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0);
}

TEST_F(Friends, APageOnNoConversationTurnsToTheWriter) {
    // He is a stranger and not a friend, and the page still turns to him because no conversation
    // is chosen.
    arrive({.id = 12, .name = "乙", .relation = 4});
    openDialog(GameFunID::SOCIALITY_FRIEND);
    hear(12, "乙", "here");
    settle();
    EXPECT_EQ(textOf("txtTitleName"), "与[6BFF1B]乙[-]对话");
    EXPECT_EQ(textOf("00_2004/txtContent"), "here");
    EXPECT_FALSE(shows("objectUnSelectFriend"));
    EXPECT_EQ(hint(GameFunID::SOCIALITY_FRIEND)->count(), 0);
}

TEST_F(Friends, TheMarksOfTheEmoticonPagesTurnThem) {
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    tap("btnEmoji");
    settle();
    const Ref<Panel> view = find("friendEmojiPanel/scrollView")->get<Panel>();
    // All pages hang side by side in one scroll panel, so the panel is asked whether the
    // emoticon's position is inside it. With 20 on a page, emoji_21 is the first of the second.
    const auto inView = [&](const char* emoticon) { return view->shows(find(emoticon)->position()); };
    EXPECT_TRUE(inView("emoji_1") && !inView("emoji_21"));
    tap("togPage[1]");
    settle();
    EXPECT_TRUE(inView("emoji_21") && !inView("emoji_1")) << "the mark that goes on names the page in view";
    tap("togPage[0]");
    settle();
    EXPECT_TRUE(inView("emoji_1") && !inView("emoji_21"));
}

TEST_F(Friends, LinksKeepToTheGateAndTheRulesOfFlight) {
    constexpr int CLOSED = 9990000;
    int opened = 0;
    // The opener is registered so that the count would rise if a link got past the gate; without
    // it, zero openings would prove nothing.
    DialogUtils::Register(CLOSED, unowned([&] { ++opened; }));
    addLogic<DistributeLogic>();
    net.receiveAction(2060, {5, 1});  // free flights
    openDialog(GameFunID::SOCIALITY_FRIEND, "甲");
    // Kept by reference because the last link is clicked after the window has closed.
    const Ref<FriendChatPanel> chat = FriendPanel::opened()->fields->friendChatPanel;
    const auto flights = [&](const std::string& url) {
        // Forgets earlier packets, so that the count covers this link alone. The five seconds
        // leave time for a flight that does not start at once.
        net.takeSent();
        chat->onClickLink(url);
        FrameLoop::advance(5000);
        return std::ranges::count_if(net.takeActions(),
                                     [](const std::string& sent) { return sent.starts_with("2061"); });
    };
    // A last field with a function's id ties the flight to that function: with 9990000, which is
    // closed, nothing is sent, while the same address ending in 0 flies below.
    for (const char* url : {"", "dlg,,x,9990000,1", "dlg,,x", "fly,,x,1,1012,9,9", "fly,,x,0,1012,9,9,9990000",
                            "flytonpc,,x,2001,1012,9,9,9990000", "fly,,x,0,1012,9,y", "player,x,y", "itemid,1"}) {
        EXPECT_EQ(flights(url), 0) << url;
    }
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::SOCIALITY_FRIEND)) << "no flight, so the window stays";
    EXPECT_EQ(flights("fly,,x,0,1012,9,9,0"), 1);
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::SOCIALITY_FRIEND)) << "it would hide the flight";

    LuaMgr::DoString("function maplogicIsCanFly() return false end");
    chat->onClickLink("flytonpc,,x,1101,1900,40,40");
    EXPECT_FALSE(map().isAutoRuning());
}

}  // namespace
}  // namespace jade::test
