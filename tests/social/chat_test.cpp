/*
 * Feeds lines into a simulated chat session and checks how they are filed, drawn and turned into
 * links, and what the player's own texts look like when they are sent. The fixture's cases work on
 * shared logic singletons and a recorded network; the taking calls, such as takeSaid and
 * messages->take, empty their record, so a later assertion sees just what came after the last
 * take. Cool-downs and sliding panels run on simulated time, which the cases push on with wait.
 * Where a script has a say, its Lua function is replaced by one that reads a global, and the case
 * then changes that global.
 */
#include "chat_fixture.h"

#include "core/constants/game_fun_id.h"
#include "core/text/utf8.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "social/chat/chat_dialog.h"
#include "social/chat/chat_links.h"
#include "social/chat/chat_utils.h"
#include "widgets/panel.h"
#include "widgets/text/markup.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

constexpr auto TOO_OFTEN = "发言太过频繁，休息一下吧！";
// Item type from which the bag and link cases build their items. A link to this type opens
// ItemTips, not EquipTips.
constexpr int STONE = 95000014;
/// Between the tops of two channel tabs.
constexpr float CHANNEL_STEP = 92;

// The count is in copies, not bytes: 33 copies of a three-byte character make 99 bytes, which
// matters wherever the limit of 100 is tested.
std::string repeated(const std::string& text, int count) {
    return join(std::vector(count, text), "");
}

// Counts the active rows alone, since a row node can stay in the list while hidden. Compare
// childCount where the nodes themselves must be gone.
size_t rowCount() {
    const auto& rows = find("messages/contentList")->children();
    return std::ranges::count_if(rows, [](const Ref<Node>& row) { return row->activeSelf(); });
}

TEST(ChatLinkText, TagsBecomeLinks) {
    // A tag holds kind, id, name, parameter and colour. It becomes a link when a visible part such
    // as [1,Sword] stands right before it: the colour moves to the front without its "#", and the
    // other four fields form the address. A tag with no visible part, or with four fields instead
    // of five, is cut out and the words around it close up.
    const std::pair<const char*, const char*> cases[] = {
        {"hi [1,Sword] !", "hi [1,Sword] !"},
        {"hi [1,Sword][[item,7,Sword,x,#ff3838]] !", "hi [ff3838][url=item,7,Sword,x][u]Sword[/u][/url][-] !"},
        {"no tag[[item,7,Sword,x,ff3838]]", "no tag"},
        {"kept[[item,7,Sword,x]]too[[axe,7,Sword,x,ff3838]][2,房][[team,9,房,1=2=0,6bff1b]]",
         "kepttoo[6bff1b][url=team,9,房,1=2=0][u]房[/u][/url][-]"},
        // A player's own double brackets hold no link: the words around them are his line.
        {"before [[x]] after", "before  after"},
        {"[[x]]", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ChatUtils::GetChatPattern(text), shown);
}

TEST_F(ChatTest, MessagesAreFiledByChannel) {
    Lines strip, whispers;
    ChatLogic::messageKept.connect(unowned([&](const Ref<ChatMessageData>& data) { strip.push_back(data->message); }));
    ChatLogic::privateMessage.connect(
        unowned([&](const Ref<ChatMessageData>& data) { whispers.push_back(data->message); }));
    receive("horn", 2006);
    receive("sworn", 2016);
    // Sender 0 stands for the system. The line arrives on 2011 and is filed in the list of 2000,
    // but keeps 2011 as its own channel, as the checks below show.
    receive("rumour", 2011, 0);
    receive("psst", 2004);
    receive("voice_message[3][u1]hello", 2001);
    // The first bracket must hold a number of seconds. With "x" there the line is still kept and
    // shown as ordinary text, just not marked as voice.
    receive("voice_message[x][u]", 2001);

    // The strip hears neither the lines on 2006 and 2016 nor the whisper, which goes out through
    // its own signal.
    EXPECT_EQ(strip, (Lines{"rumour", "voice_message[3][u1]hello", "voice_message[x][u]"}));
    EXPECT_EQ(whispers, Lines{"psst"});
    auto& lists = chat().channelMessageDatas;
    EXPECT_EQ(lists[2012].size(), 2);
    EXPECT_EQ(lists[2000].at(0)->channel, 2011);
    EXPECT_EQ(lists[2000].at(0)->senderName, "系统");
    const ChatMessageData& voice = *lists[2001].at(0);
    EXPECT_EQ(std::tie(voice.isVoice, voice.voiceTime, voice.voiceFileUrl, voice.voiceSpeechText),
              std::make_tuple(true, 3u, "u1", "hello"));
    EXPECT_FALSE(lists[2001].at(1)->isVoice);

    // Fifty more lines fill the combined list and the list of 2000, pushing the earlier entries
    // out from the front. The two voice lines survive in the list of 2001, because a channel's
    // list is trimmed by its own length and not by the combined one.
    for (int i = 0; i < 50; ++i) receive(toText(i));
    EXPECT_EQ(chat().allMessageDatas.size(), 50);
    EXPECT_EQ(chat().allMessageDatas.front()->message, "0");
    EXPECT_EQ(lists[2000].size(), 50);
    EXPECT_EQ(lists[2001].size(), 2);

    openChat();
    // The reset empties the combined list and the channel's list, and also closes the window if it
    // is open.
    chat().ResetLoginState();
    EXPECT_TRUE(chat().allMessageDatas.empty() && lists.at(2000).empty());
    EXPECT_FALSE(shows("chatDialog"));
}

TEST_F(ChatTest, ScriptsThatAnswerNonsenseLeaveTheChatUsable) {
    // Both functions read ANSWER when they are called, so the loop can change what they return
    // without defining them again.
    LuaMgr::DoString(R"(function luaMsgChannelCheck() return ANSWER end
                        function luaUpdateMessageByChannelID() return ANSWER end)");
    openChat();
    for (const std::string answer : {"nil", "5", "{}", "{1, 'x'}", "{[2000] = 3, [2001] = {7}, x = {}}"}) {
        LuaMgr::DoString("ANSWER = " + answer);
        ChatLogic::chatDialog()->chatPanel()->UpdateMessageByChannelID(2000, true);
        receive("hi");
        EXPECT_EQ(chat().allMessageDatas.back()->channel, 2000) << answer;
        // The stored lines grow by one in each round, yet the count stays at one: the refresh with
        // a useless answer clears the rows, and the new line is then added by itself.
        EXPECT_EQ(rowCount(), 1) << answer;
    }
}

TEST_F(ChatTest, TextsWaitForTheCoolDownAndFitTheLimit) {
    setLevel(49);
    // The text is trimmed first, the wide space U+3000 included, and then escaped for sending. The
    // history keeps the trimmed text unescaped, so that recalling it does not show entities.
    chat().SendMessage(2000, " a<b|c>\u3000");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:a&lt;b&#166;c&gt;"});
    EXPECT_EQ(chat().history.at(0)[0], "a<b|c>");
    // Nine seconds are too short at level 49 but long enough at level 50, as the accepted text
    // below shows without any further wait.
    wait(9000);
    chat().SendMessage(2000, "early");
    EXPECT_EQ(messages->take(), Lines{TOO_OFTEN});
    setLevel(50);
    chat().SendMessage(2000, "  ");
    // The limit counts bytes: 34 characters of three bytes make 102 and are refused, while 33 of
    // them plus "!" make exactly 100 and pass. The blank text before it gives no tip, and neither
    // refusal starts the cool-down again.
    chat().SendMessage(2000, repeated("字", 34));
    EXPECT_EQ(messages->take(), Lines{"普通频道发言请保持100字符以内！"});
    chat().SendMessage(2000, repeated("字", 33) + "!");
    EXPECT_EQ(takeSaid().size(), 1);

    GameMain::playerInfo->name = "青莲PM";
    chat().SendMessage(2006, "horn");
    // Under this player name, four texts go out on 2003 with no wait between them.
    for (const char* text : {"1", "2", "1", "3"}) chat().SendMessage(2003, text);
    EXPECT_EQ(takeSaid(), (Lines{"2003/0:1", "2003/0:2", "2003/0:1", "2003/0:3"}));
    // The history holds three texts, oldest first. After 1, 2, 1, 3 it reads 2, 1, 3, so "2" is at
    // the front.
    EXPECT_EQ(chat().history.size(), 3);
    EXPECT_EQ(chat().history.front()[0], "2");
}

TEST_F(ChatTest, AMessageCarriesOneLink) {
    openChat();
    chat().InsertChatTag("item", 7, "Sword", "x", 7, "look ");
    // The first link still waits in the input, so this one is refused and leaves the text as it
    // was.
    chat().InsertChatTag("item", 8, "Axe", "y", 1);
    EXPECT_EQ(messages->take(), Lines{"一次聊天只能发送一个带连接的信息。"});
    tap("btnSend");
    // The input shows the short visible part; the full tag is joined to it when the text is sent.
    // The number after the slash is 2 for this text with a link and 0 for plain ones.
    EXPECT_EQ(takeSaid(), Lines{"2000/2:look [1,Sword][[item,7,Sword,x,ff3838]]"});

    // Lets the cool-down of the first text run out. The next text goes out plain, which shows that
    // sending has used up the waiting link.
    wait(3100);
    ChatLogic::directInsertStr("plain");
    tap("btnSend");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:plain"});

    chat().InsertChatTag("item", 7, "Sword", "x", 7);
    // Clearing the input must also drop the waiting link, or the pet's tag would be refused as a
    // second one.
    ChatLogic::chatDialog()->chatPanel()->ClearInput();
    chat().InsertChatTag("pet", 8, "Fox", "y", 1);
    EXPECT_EQ(textOf("txtInput/Label"), "[3,Fox]");
}

TEST_F(ChatTest, AnEmoticonGoesIntoTheInputWholeOrNotAtAll) {
    openChat();
    const Ref<ChatPanel> panel = ChatLogic::chatDialog()->chatPanel();
    // The emoticon's tag is nine characters long, so 91 + 9 fills the limit of 100 exactly, while
    // 95 + 9 = 104 goes over it and the whole tag is refused.
    ChatLogic::directInsertStr(repeated("a", 91));
    ChatLogic::directInsertStr("/emoji_1$");
    EXPECT_EQ(panel->getInputString(), repeated("a", 91) + "/emoji_1$");
    EXPECT_TRUE(messages->take().empty());

    panel->ClearInput();
    ChatLogic::directInsertStr(repeated("a", 95));
    ChatLogic::directInsertStr("/emoji_1$");
    EXPECT_EQ(panel->getInputString(), repeated("a", 95)) << "the tag was cut down to plain text";
    EXPECT_EQ(messages->take(), Lines{"普通频道发言请保持100字符以内！"});

    // A link's tag as well, and then no link waits to go out with the text.
    chat().InsertChatTag("item", 7, "Sword", "x", 7);
    EXPECT_EQ(panel->getInputString(), repeated("a", 95));
    EXPECT_EQ(messages->take(), Lines{"普通频道发言请保持100字符以内！"});
    tap("btnSend");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:" + repeated("a", 95)});
}

TEST_F(ChatTest, TabsShowTheirChannelAndWhyOneMayNotWrite) {
    setLevel(43);
    // The sample content opens the guild from level 30, and teams and the camps at once: close them until the case
    // wants them.
    for (const int function : {GameFunID::CAMP_CHOICE_DIALOG, GameFunID::TEAM_MY_TEAM, GameFunID::XIANMENG_BASE}) {
        // A function is erased from both maps, since an entry left in either could still count as
        // open.
        DistributeLogic::toolFunIDs.erase(function);
        DistributeLogic::otherFunIDs.erase(function);
    }
    receive("world");
    receive("mine", 2001, HERO_ID);
    receive("notice", 2000, 0);
    openChat();
    EXPECT_FALSE(shows("tabChannelCountry") || shows("tabChannelTeam") || shows("tabChannelXianmeng"));
    // The system's tab stands one step below the world's: hidden tabs leave no gap in the column.
    EXPECT_EQ(find("tabChannelSystem")->localPosition().y, find("tabChannelWorld")->localPosition().y - CHANNEL_STEP);
    DialogUtils::CloseAllDialog();
    tap("btnCloseChatPanel");
    wait(300);
    for (const int function : {GameFunID::CAMP_CHOICE_DIALOG, GameFunID::TEAM_MY_TEAM, GameFunID::XIANMENG_BASE})
        DistributeLogic::otherFunIDs[function] = DistributeLogic::VISIBLE;
    openChat();
    // The line on 2001 is missing here because the window opens on the world's tab. A system line
    // shows a coloured label in place of a channel and a sender's name.
    EXPECT_EQ(textsIn("messages"), (Lines{"世界", "过客", "world", "[6f2f00]系统[-]", "notice"}));
    EXPECT_EQ(textsIn("inputRow/tips"), Lines{"等级不足44级，无法发言"});
    setLevel(44);
    // The window is already open, so it learns of the new level from this event, which carries the
    // old and the new value.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 43, 44);
    EXPECT_TRUE(shows("inputObject") && textsIn("inputRow/tips").empty()) << "risen with the window open";
    wait(3500);  // the closed functions that the level opens again fly in
    // The first entry spells out std::pair and thereby fixes the element type; the bare braces
    // after it are converted to that type.
    for (const auto& [tab, tip] : {std::pair{"tabChannelTeam", "labelNoTeamTip"},
                                   {"tabChannelXianmeng", "labelNoXianmengTip"},
                                   {"tabChannelSystem", "labelSystemChannelTip"},
                                   {"tabChannelCountry", "labelNoCountryTip"}}) {
        tap(tab);
        EXPECT_TRUE(shows(tip) && !shows("inputObject") && !shows("inputRow/btnVoice")) << tab;
    }
    // This line goes to 2000 while the last tapped tab is in view, whose single row is the hero's
    // own line on 2001. The count must stay at one.
    receive("elsewhere");
    EXPECT_EQ(rowCount(), 1);

    DialogUtils::CloseAllDialog();
    tap("btnCloseChatPanel");
    wait(300);
    EXPECT_FALSE(UIMgr::HasDialogOpened());
    setLevel(50);
    openChat();
    // Rows are named by a two-digit index and the channel, and "=" finds a node by its text. The
    // window has come back on the tab that was chosen before it closed.
    EXPECT_TRUE(shows("00_2001/=mine"));

    tap("tabChannelAll");
    // The four rows are world, mine, notice and elsewhere. A text written on this tab is sent to
    // 2000, and sending adds no row by itself: the world's tab below still counts three.
    EXPECT_EQ(rowCount(), 4);
    ChatLogic::directInsertStr("all");
    tap("btnSend");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:all"});
    DialogUtils::CloseDialog(GameFunID::CHAT_BASE);
    openChat();
    EXPECT_EQ(rowCount(), 3) << "the world's tab again";
}

TEST_F(ChatTest, ScrollingBackLocksTheList) {
    openChat();
    for (int i = 0; i < 51; ++i) receive(toText(i));
    wait(100);
    // 51 lines leave 50 rows and 50 nodes, so the oldest row is really removed and not merely
    // hidden.
    EXPECT_EQ(rowCount(), 50);
    EXPECT_EQ(find("messages/contentList")->childCount(), 50);
    EXPECT_FALSE(shows("messages/=0"));

    const Ref<ScrollView> view = find("messages/listScrollView")->get<ScrollView>();
    // Calls the view's drag callbacks directly and moves its node in between. The position is not
    // put back afterwards, so distances add up: 40 leaves the list unlocked, and one more unit, 41
    // in all, locks it.
    const auto dragBack = [&](float distance) {
        view->onDragStarted();
        view->node()->setLocalPosition(view->node()->localPosition() - Vec3(0, distance, 0));
        view->onStoppedMoving();
    };
    dragBack(40);
    EXPECT_TRUE(shows("iconUnlock"));
    dragBack(1);
    EXPECT_FALSE(shows("iconUnlock"));
    receive("late");
    EXPECT_FALSE(shows("messages/=late"));

    // A line that arrives while the list is locked gets no row until the lock is released. The
    // release must also scroll down to it, which is why the panel is asked whether the label lies
    // in view.
    tap("btnLockScreen");
    const Ref<Label> last = find("messages/=late")->get<Label>();
    EXPECT_TRUE(view->panel()->shows(last->worldCenter()));
}

TEST_F(ChatTest, TheBagTurnsPagesAndGivesLinks) {
    for (uint64_t id = 1; id <= 106; ++id) {
        const Ref<ItemInfo> item = ItemInfo::FromTypeID(STONE);
        item->id = id;
        // The amounts run from 101 to 206, all different, so the amount on a label identifies the
        // item: the id is the amount less 100.
        item->amount = 100 + id;
        ItemLogic::instance->itemPack[id] = item;
    }
    const auto swipe = [](float pixels) {
        pressAt(screenPointOf(find("packagePanel/scrollView")));
        dragBy({pixels, 0});
        release();
        wait(1500);
    };
    const auto openBag = [] {
        openChat();
        ChatLogic::chatDialog()->onOpenPackagePanel();
        wait(300);
    };
    // Being active is not enough, because an item on another page can be active while it is
    // clipped. Its position must also lie inside the scroll panel.
    const auto inView = [](const std::string& amount) {
        const std::string path = "packagePanel/=" + amount;
        return shows(path) && find("packagePanel/scrollView")->get<Panel>()->shows(find(path)->position());
    };
    openBag();
    // A swipe back on the first page changes nothing. A page holds 35 items, 101 to 135, so 206 is
    // alone on the fourth page, three swipes on.
    swipe(100);
    EXPECT_TRUE(inView("101") && inView("135") && !inView("136"));
    for (int i = 0; i < 3; ++i) swipe(-100);
    EXPECT_TRUE(inView("206"));
    // Empty pages can be turned too, up to the eighth: six swipes from the fourth stop there, and
    // six back end on the second, where 136 is. The tap between them hits an empty slot and must
    // insert nothing.
    for (int i = 0; i < 6; ++i) swipe(-100);
    tapAt(screenPointOf(find("packagePanel/scrollView")));
    EXPECT_EQ(textOf("txtInputWordNum"), "0/100");
    for (int i = 0; i < 6; ++i) swipe(100);
    EXPECT_TRUE(inView("136"));

    // The label's parent is tapped because the item's cell, not its text, takes the tap. Amount
    // 137 belongs to id 37, which the sent tag must carry.
    tap(Ref<Node>(find("packagePanel/=137")->parent()));
    tap("btnSend");
    EXPECT_TRUE(contains(takeSaid().at(0), "][[item,37,"));
    DialogUtils::CloseDialog(GameFunID::CHAT_BASE);
    openBag();
    EXPECT_TRUE(inView("101"));
}

TEST_F(ChatTest, HostileLinesShowHarmlessly) {
    struct Case {
        std::string line;
        std::string shown;
        // Addresses of the links expected to remain. Left out, it means that the line may hold
        // none.
        Lines links = {};
    };
    // Several cases hide a piece inside a markup word, so that cutting the piece out joins the
    // halves. "[ur[[bad]]l=fly]x" closes up to "[url=fly]x", which must then appear as text and
    // give no link. Each byte that is not part of valid UTF-8 becomes one replacement character,
    // so the two bytes of a broken character give two.
    const Case cases[] = {
        {"[url=dlg,,x,400000]点我[/url]", "[url=dlg,,x,400000]点我[/url]"},
        {"[[url=url=fly]x", "[[url=url=fly]x"},
        {"[u@{gap}rl=fly]x", "[u@{gap}rl=fly]x"},
        {"[u@{gap||PET}rl=fly]x", "[url=fly]x"},
        {"[ur\x1bl=fly]x", "[url=fly]x"},
        {"[ur[[item,1,a,b,ffffff]]l=fly]x[[item,1,a,b,ffffff]]", "[url=fly]x"},
        {"[u[[item,1,a,b,ffffff]]r[[bad]][[item,1,a,b,ffffff]]rl=fly]x[[item,1,a,b,ffffff]]", "[urrl=fly]x"},
        {"[ur[[bad]]l=fly]x", "[url=fly]x"},
        {"[1,a][[item,1,a,b,url=dlg]]", "a", {"item,1,a,b"}},
        {"[6,a][[trage,-1,a,--,]]", "a", {"trage,-1,a,--"}},
        {"x[[item,1]]", "x"},
        {"[[[[item,", "[[[[item,"},
        {"[ff0000][u][00ff00]open", "open"},
        {"[-][-][/u]shut", "shut"},
        {repeated("[ff0000]", 90) + "deep", "deep"},
        {"@{never closed", "@{never closed"},
        {"\xe4\xb8 \xff\xc0\xaf[url=\xff]", "\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD[url=\uFFFD]"},
        {"a\nb\\\\nc\r\td", "a b c  d"},
        {"/emoji_$/emoji_999$/emoji_1", "/emoji_$/emoji_999$/emoji_1"},
        {"{0}{1}%s &lt;i&gt;", "{0}{1}%s <i>"},
        // Markup of either kind only colours a line, as the game's own texts are.
        {"&lt;font color='#ff0000'&gt;红&lt;/font&gt;<b>粗</b>", "红粗"},
        {repeated("长", 280), repeated("长", 280)},
        // The server's own spans stay links, whoever's line they are in.
        {"@{山门-0-1900-9-9||FLY}", "山门", {"fly,,山门,0,1900,9,9"}},
        // What a player typed between braces shows as typed: the "|" of a span comes escaped.
        {"abc@{x}def@{@{猫}}", "abc@{x}def@{@{猫}}"},
        {"@{点我-140100&#166;&#166;DLG}", "@{点我-140100||DLG}"},
    };
    openChat();
    // Taken before the first line arrives, so that a dialog opened by merely showing a line makes
    // the comparison fail.
    const std::vector<int> opened = UIMgr::openedFunIDs();
    int row = 0;
    for (const auto& [line, shown, addresses] : cases) {
        SCOPED_TRACE(line);
        receive(line, 2000, STRANGER, 200);
        wait(100);
        // The 25 cases stay below the 50 rows that the list keeps, so no row is dropped and the
        // index follows the order of the lines.
        const std::string text = textOf(zeroPadded(row++, 2) + "_2000/txtContent");
        MarkedText marked;
        parseMarkup(text, true, marked);
        EXPECT_TRUE(Utf8::isValid(text));
        EXPECT_EQ(stripMarkup(text), shown);
        EXPECT_EQ(marked.links, addresses);
        EXPECT_EQ(net.takeSent().size(), 0);
        EXPECT_EQ(UIMgr::openedFunIDs(), opened);
    }
}

TEST_F(ChatTest, AForgedItemShowsItsTipOrNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"4242", nullptr}, {"95000014", "ItemTips"}, {"10127010", "EquipTips"}};
    for (const auto& [type, tip] : cases) {
        for (const std::string filler : {" 0", " 9", " 255"}) {
            // The parameter is a list of numbers parted by spaces, with the type in third place.
            // The 21 fillers after it are set to the least, a middling and the greatest value of a
            // byte.
            make<ChatLinks>()->onClickLink("item,1,a,1 1 " + type + repeated(filler, 21) + " ");
            settle();
            for (const char* each : {"ItemTips", "EquipTips"}) {
                // With no tip expected the pointer is null, and the test on it comes first so that
                // the comparison never reads through it.
                EXPECT_EQ(shows(each), tip && std::string_view(each) == tip) << type << filler;
            }
            // The tip is closed before the next round, or it would be counted for a case that
            // opens nothing.
            if (const auto shown = ItemTips::opened()) shown->Close();
            if (const auto shown = EquipTips::opened()) shown->Close();
        }
    }
}

TEST_F(ChatTest, LinksActOnlyWhenTheyAreWholeAndAllowed) {
    // The replaced functions write their calls into SEEN, which the lambda below reads and empties
    // in one go.
    LuaMgr::DoString(R"(SEEN = ""
        function luaLinkeOpenDialog(id, parameter) SEEN = SEEN .. id .. ":" .. parameter .. " " end
        function luaShowChatChannelItemTips(tip) SEEN = SEEN .. "tip:" .. tip.id .. " "; return false end)");
    const auto seen = [] { return LuaMgr::DoString("local seen = SEEN; SEEN = ''; return seen").at(0).toString(); };
    const auto links = make<ChatLinks>();
    map().SetTransferTimes(5, 0);

    // Most of these miss a working address by one detail. Against "fly,,x,0,1900,9,9" one has 1 in
    // the fourth field, one lacks a coordinate and one has 70000, more than sixteen bits can hold.
    for (const char* url :
         {"fly", "fly,,x,1,1900,9,9", "fly,,x,0,1900,9", "fly,,x,0,1900,9,70000", "flytonpc,,x,y,1,2,3", "itemid,1",
          "itemid,0,0,-5", "item", "player,x", "dlg", "dlg,,x,5", ",", "what,1"}) {
        links->onClickLink(url);
        EXPECT_EQ(net.takeSent().size(), 0) << url;
        EXPECT_EQ(seen(), "") << url;
    }

    // Without a fifth field the script receives -1 as the parameter.
    links->onClickLink("dlg,,x,400000");
    links->onClickLink("dlg,,x,400000,3");
    links->onClickLink("itemid,0,0,95000014,0");
    EXPECT_EQ(seen(), "400000:-1 400000:3 tip:95000014 ");

    // With an id and an owner given, the item has to be asked for, one packet per link; with
    // zeros, as above, the type alone was enough for the tip.
    links->onClickLink("itemid,8,77,95000014,0");
    links->onClickLink("itemid,9,77,95000014,0");
    EXPECT_EQ(net.takeSent().size(), 2);
    // The second link replaced the first, so the answer for 8 is ignored. The first 9 shows the
    // tip, and its repeat finds nobody waiting.
    for (const uint64_t id : {8, 9, 9}) {
        const Ref<ItemInfo> item = ItemInfo::FromTypeID(STONE);
        item->id = id;
        GameMain::evtMgr->dispatch(ItemEvents::ITEM_OTHER_ITEM, item);
    }
    EXPECT_EQ(seen(), "tip:95000014 ");

    openChat();
    messages->take();
    links->onClickLink("trage,1,x,5-6-1000001-7");
    EXPECT_EQ(messages->take(), Lines{"不可购买自己上架的商品！"});

    LuaMgr::DoString("function maplogicIsCanFly() return CAN_FLY end; CAN_FLY = false");
    // A refused flight starts no run and leaves the window open. Once the script allows it, the
    // same link does both: the run starts and the chat closes.
    links->onClickLink("flytonpc,,x,1101,1900,40,40");
    EXPECT_FALSE(map().isAutoRuning());
    EXPECT_TRUE(shows("chatDialog"));
    LuaMgr::DoString("CAN_FLY = true");
    links->onClickLink("fly,,x,0,1900,9,9");
    EXPECT_TRUE(contains(join(net.takeActions(), " "), ", 1900, 9, 9)"));
    links->onClickLink("flytonpc,,x,1101,1900,40,40");
    EXPECT_TRUE(map().isAutoRuning());
    EXPECT_FALSE(shows("chatDialog"));
}

}  // namespace
}  // namespace jade::test
