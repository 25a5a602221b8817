/*
 * Feeds encoded rank list pages into a fake network and checks where they end up: in the Lua
 * scripts, in the treasure cave's own lists or on the rows of the rank dialog. Most tests build
 * entries with players(), encode them with page(), deliver them with net.receive() and settle the
 * frame before they read the screen. Others check the requests that go out, the tab a function
 * opens, the enchantment tip and the detail panels, which are fed through ProfileLogic. Dialog
 * tests call open() first, as it defines the Lua functions for the tabs and list sizes and enters
 * the world.
 */
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "meta/profile/profile_logic.h"
#include "meta/rankings/msg_rank.h"
#include "meta/rankings/rank_dialog.h"
#include "meta/rankings/rank_equip_tips.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rankings/rank_panels.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "net/byte_array.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/cross/msg_cross_server.h"
#include "net/messages/util_records.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/messages.h"
#include "support/ui.h"
#include "support/world.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/panel.h"

namespace jade::test {
namespace {

// Requests and answers share this id: pages come in under it, and takeBodies() collects what was
// asked under it.
constexpr int16_t RANK_LIST = 1033;

// Holds only what differs between the tests; page() fills in the other fields of an entry with
// fixed values or derives them from the id and name.
struct Entry {
    uint64_t id;
    std::string name;
    uint32_t value;
};

// Encodes one page of a list. A count of -1 writes the true number of entries; another value is
// written as it stands, so a page can announce more entries than it carries.
ByteArray page(int type, int32_t first, const std::vector<Entry>& entries, uint32_t total, int count = -1) {
    ByteArray data = bytes();
    data.writeUShort(static_cast<uint16_t>(type)).writeInt(first);
    data.writeByte(static_cast<uint8_t>(count < 0 ? entries.size() : count)).writeUInt(total);
    for (const Entry& entry : entries) {
        data.writeUInt64(entry.id).writeNameString(entry.name).writeUInt(entry.value);
        // The eight-byte field is the id plus 1000, 1007 for player 7, so it can't be mistaken for
        // the id itself.
        data.writeUInt(0).writeUInt(0).writeUInt(0).writeByte(1).writeInt64(int64_t(entry.id) + 1000);
        data.writeNameString("盟" + entry.name).writeByte(2).writeInt(3);
    }
    return data;
}

// Values fall as ids rise, so the players stand in rank order: id 11 is worth 989 and id 12 is
// worth 988. Ids must not pass 1000, or the unsigned subtraction wraps round.
std::vector<Entry> players(uint64_t first, int count) {
    std::vector<Entry> entries;
    for (int k = 0; k < count; ++k) {
        const uint64_t id = first + static_cast<uint64_t>(k);
        entries.push_back({id, "玩家" + std::to_string(id), 1000U - static_cast<uint32_t>(id)});
    }
    return entries;
}

class Rankings : public WorldTest {
protected:
    Rankings() {
        addLogic<ProfileLogic>();
        addLogic<TreasureCaveLogic>();
        logic = addLogic<RankLogic>();
        // The group of 1 in this row is what the script below hears as the last part of each
        // entry, as in "31:玩家7:1".
        addRow("client_rank", {{"id", 101}, {"name", "总战力"}, {"group", 1}});
        // Stands in for the scripts' receiver and notes each call as one line of text, list type
        // and total first and then the entries. An empty list still leaves a line, such as "260/0
        // " with nothing after the space.
        LuaMgr::DoString(R"(
            heard = {}
            function processRankInfo(type, list, total)
                local numbers = {}
                for _, entry in ipairs(list) do
                    numbers[#numbers + 1] = entry.rankNo .. ":" .. entry.name .. ":" .. entry.group
                end
                heard[#heard + 1] = type .. "/" .. total .. " " .. table.concat(numbers, ",")
            end
        )");
    }
    // Some tests never call open() and so never define the last two functions; setting an absent
    // Lua global to nil does no harm.
    ~Rankings() override { LuaMgr::DoString("processRankInfo = nil getRankCount = nil getChoiceTypeByTab = nil"); }

    std::string heard() { return LuaMgr::DoString("return table.concat(heard, ' | ')").at(0).asText(); }

    // The function id only chooses the tab. The dialog itself is looked up under RANK_BASE
    // whichever id opened it.
    Ref<RankDialog> open(int funID = GameFunID::RANK_BASE) {
        // A list without an entry in sizes answers 0, while list 101 answers 50, which makes five
        // pages of ten.
        LuaMgr::DoString(R"(
            local ids = {101, 115, 107, 103, 104, 105, 110, 106, 151, 108, 267, 269}
            local sizes = {[101] = 50, [106] = 10, [151] = 10, [267] = 10}
            function getChoiceTypeByTab(position) return ids[position + 1] end
            function getRankCount(key) return sizes[key] or 0 end
        )");
        enterWorld(60);
        openDialog(funID);
        settle();
        return UIMgr::GetDialogByType<RankDialog>(GameFunID::RANK_BASE);
    }

    Messages messages;
    Ref<RankLogic> logic;
};

TEST_F(Rankings, APageIsNumberedFromItsFirstRankAndGoesToTheScripts) {
    net.receive(RANK_LIST, page(101, 31, players(7, 2), 45));
    net.receive(RANK_LIST, page(260, 1, {}, 0));
    EXPECT_EQ(heard(), "101/45 31:玩家7:1,32:玩家8:1 | 260/0 ");
}

TEST(RankInfo, AnEntryReadsItsHundredAndSixtySixBytesFieldByField) {
    // The id is sent with its lowest byte first, so these bytes read as 0x0100000000000009. A
    // reader with the byte order reversed would give a different number.
    ByteArray data = bytes("0900000000000001");
    data.writeNameString("云中君");
    data.writeUInt(1).writeUInt(2).writeUInt(3).writeUInt(4).writeByte(5).writeInt64(-6);
    data.writeNameString("青云");
    // The last byte, 0xee, belongs to no field. The fixed fields take 38 of the 166 bytes and the
    // two names 64 each, so reading must stop just before it.
    data.writeByte(6).writeInt(7).writeByte(0xee);
    // Writing left the position at the end of the data; the entry has to be read from the start.
    data.setPosition(0);
    const RankInfo entry = RankInfo::fromBytes(data);
    EXPECT_EQ(std::tuple(entry.idKey, entry.name, entry.dwData1, entry.dwData2, entry.dwData3, entry.dwData4),
              std::tuple(0x0100000000000009u, std::string("云中君"), 1u, 2u, 3u, 4u));
    EXPECT_EQ(std::tuple(entry.country, entry.u64Info1, entry.otherNameInfo, entry.vip, entry.bnVip),
              std::tuple(5u, int64_t{-6}, std::string("青云"), 6, 7));
    EXPECT_EQ(data.position(), RankInfo::WIRE_SIZE) << "the byte after the entry is left";
}

TEST_F(Rankings, ACrossServerListIsAskedOverItsOwnLinkAlone) {
    GameMain::commander->regisiter<MsgCrossServerUtil>();
    // Asked before the address of the cross server has been given, so the request can't yet have
    // gone out on a link of its own.
    MsgRank::quertyRankList(107, 1, 10, 3);
    EXPECT_TRUE(net.takeBodies(RANK_LIST).empty()) << "nothing goes to the game server";
    CrossServerActionMgr::Instance().OnUrlAndPortByCrossServerActType("far", 0x1234, 3);
    // The first link is the game server's and the second the cross server's; the size is checked
    // before links.at(1) is used.
    ASSERT_EQ(net.links.size(), 2u);
    std::vector<std::string> asked;
    for (const SentPacket& packet : net.links.at(1).sent) {
        if (packet.cmd == RANK_LIST) asked.push_back(toHex(packet.body));
    }
    // The body reads 6b00 for list 107, 01000000 for the first rank 1 and 0a for ten entries, low
    // bytes first.
    EXPECT_EQ(asked, std::vector<std::string>{"6b00010000000a"});
}

TEST_F(Rankings, ListsOfOtherFeaturesAndBrokenPagesGoNowhere) {
    for (const int type : {259, 261, 262, 263, 152, 400, 267, 269}) net.receive(RANK_LIST, page(type, 1, {}, 0));
    // A count larger than the bytes that follow, and a name that is not UTF-8.
    net.receive(RANK_LIST, page(101, 1, players(1, 2), 50, 200));
    // A bad name does not cost the page. Each of the two invalid bytes turns into the replacement
    // character U+FFFD, and the valid character after them is kept.
    net.receive(RANK_LIST, page(101, 1, {{5, "\xff\xfe名", 9}}, 1));
    EXPECT_EQ(heard(), "101/1 1:\xef\xbf\xbd\xef\xbf\xbd名:1");
}

// List 267 is stored under kind 1 and list 269 under kind 3, each then keyed by rank, so
// at(1).at(3) is the third player of list 267. List 268 leaves nothing behind, and none of the
// three reaches the scripts.
TEST_F(Rankings, TheCaveKeepsItsListsByKindAndRank) {
    net.receive(RANK_LIST, page(267, 1, players(1, 3), 3));
    net.receive(RANK_LIST, page(269, 1, players(4, 1), 1));
    net.receive(RANK_LIST, page(268, 1, players(9, 1), 1));
    const auto& ranks = TreasureCaveLogic::Instance->treasureCaveRanks;
    ASSERT_EQ(ranks.size(), 2U);
    EXPECT_EQ(ranks.at(1).at(3).name, "玩家3");
    EXPECT_EQ(ranks.at(3).at(1).idKey, 4U);
    EXPECT_EQ(heard(), "");
}

TEST_F(Rankings, TheDialogAsksEachPageOfItsListAndTheOwnRank) {
    logic->QueryRankDialogData(107);
    logic->QueryRankDialogData(267);
    // List 107 is asked in four pages of ten, from ranks 1, 11, 21 and 31 (01, 0b, 15 and 1f in
    // the bodies). List 267 adds no request here.
    EXPECT_EQ(net.takeBodies(RANK_LIST),
              (std::vector<std::string>{"6b00010000000a", "6b000b0000000a", "6b00150000000a", "6b001f0000000a"}));
    TreasureCaveLogic::QueryTreasureCaveMoneyRank();
    EXPECT_EQ(net.takeBodies(RANK_LIST), std::vector<std::string>{"0d01010000000a"});
    // The own rank is asked as an action, not as a list request.
    logic->QueryMyRank(115, 0);
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"5(115)"});
}

TEST_F(Rankings, AListShowsOnceCompleteWithMedalsAndEmptyPlaces) {
    const Ref<RankDialog> dialog = open();
    // Throws away what opening the dialog sent, so the count of 1073 requests further down covers
    // the selection alone.
    net.takeSent();
    net.receive(RANK_LIST, page(101, 1, players(11, 10), 23));
    // Ten of 23 entries are in, and the row still shows the text of an empty place; the names
    // appear once the pages of 10, 10 and 3 add up to the total.
    EXPECT_EQ(textOf("rankPage1/row1/txtName"), "虚位以待");
    net.receive(RANK_LIST, page(101, 11, players(21, 10), 23));
    net.receive(RANK_LIST, page(101, 21, players(31, 3), 23));
    settle();
    // The 23 entries would not fill eight pages of at least six rows, so the number covers the
    // empty places of the list as well.
    EXPECT_EQ(dialog->TotalPageNum(), 8);
    EXPECT_EQ(textOf("rankPage1/row1/txtName"), "玩家11");
    EXPECT_EQ(textOf("rankPage1/row1/txtFightPower"), "战力: 989");
    EXPECT_TRUE(shows("rankPage1/row1/firstIcon") && shows("rankPage1/row3/threeIcon"));
    EXPECT_TRUE(shows("rankPage1/row1/selectedImg"));
    EXPECT_EQ(textOf("rankPage1/row4/flagIcon/txtRanking"), "4");
    // The first entry was selected and its player asked for.
    EXPECT_EQ(net.takeBodies(1073).size(), 3U);

    dialog->turnPageTo(3);
    settle();
    // Row 5 of this page is rank 23, the last entry: the ids start at 11, so rank 23 is player 33.
    // Row 6 is the first empty place and still carries its number, 24.
    EXPECT_EQ(textOf("rankPage1/row5/txtName"), "玩家33");
    EXPECT_EQ(textOf("rankPage1/row6/txtName"), "虚位以待");
    EXPECT_EQ(textOf("rankPage1/row6/txtFightPower"), "暂无数据");
    EXPECT_EQ(textOf("rankPage1/row6/flagIcon/txtRanking"), "24");
    EXPECT_FALSE(shows("rankPage1/row6/btnQuery"));
}

TEST_F(Rankings, APageOfAnotherListIsNotMixedIn) {
    const Ref<RankDialog> dialog = open();
    // This page is complete in itself, ten of ten, but its type is not that of the open tab, so
    // none of its players may show up among the four below.
    net.receive(RANK_LIST, page(104, 1, players(50, 10), 10));
    net.receive(RANK_LIST, page(101, 1, players(1, 4), 4));
    settle();
    ASSERT_EQ(dialog->rankInfos.size(), 4U);
    EXPECT_EQ(dialog->rankInfos.back().type, 101);
}

// The player turns to another tab and back before the first asking is answered: its last pages come after the turn.
TEST_F(Rankings, AListAskedAgainStandsInItsOrderThoughTheEarlierAskingEndsLate) {
    const Ref<RankDialog> dialog = open();
    net.receive(RANK_LIST, page(101, 1, players(1, 10), 50));
    net.receive(RANK_LIST, page(101, 11, players(11, 10), 50));
    // Leaving the tab and coming back asks for the list again while three pages of the first
    // asking are still due.
    tap("togEquip");
    tap("togFightPower");
    // The first 21, 31 and 41 belong to the earlier asking, and the five that follow answer the
    // later one. Ranks 21 to 50 thus arrive twice, yet the list must hold 50 entries and not 80.
    for (const int first : {21, 31, 41, 1, 11, 21, 31, 41}) {
        net.receive(RANK_LIST, page(101, first, players(static_cast<uint64_t>(first), 10), 50));
    }
    settle();
    ASSERT_EQ(dialog->rankInfos.size(), 50U);
    // The size alone would not show a wrong order, so each place is checked against its rank.
    for (size_t k = 0; k < dialog->rankInfos.size(); ++k) EXPECT_EQ(dialog->rankInfos[k].rankNo, int(k) + 1);
    EXPECT_EQ(textOf("rankPage1/row1/txtName"), "玩家1");
    EXPECT_TRUE(shows("rankPage1/row1/firstIcon")) << "the first place's medal, not the 21st place's number";
}

TEST_F(Rankings, TheOwnRankNamesTheListsValue) {
    open(GameFunID::RANK_XIANMENG);
    EXPECT_EQ(textOf("txtMyFightPower"), "");
    // A rank of 0 means the player is not on the list, and the value then reads as no data instead
    // of 0.
    logic->updateMyRankInfo(151, 0, 0, 0);
    EXPECT_EQ(textOf("txtMyRank"), "[bdd6ea]未上榜[-]");
    EXPECT_EQ(textOf("txtMyFightPower"), "仙盟战力: ");
    EXPECT_EQ(textOf("txtMyFightPowerValue"), "暂无数据");
    // The label follows the list id given in the update: 151 names a guild's fight power, 267 the
    // number of stages passed.
    logic->updateMyRankInfo(267, 4, 12, 0);
    EXPECT_EQ(textOf("txtMyRank"), "[fff22a]4名[-]");
    EXPECT_EQ(textOf("txtMyFightPower"), "通关关数: ");
    EXPECT_EQ(textOf("txtMyFightPowerValue"), "12");
}

TEST_F(Rankings, OpeningByAFunctionChoosesItsTabAndScrollsTheColumn) {
    const Ref<RankDialog> dialog = open(GameFunID::RANK_GEM);
    // List 108 stands at position 9 in the ids of open(), counted from 0.
    EXPECT_EQ(dialog->rankID, 108);
    EXPECT_EQ(textOf("togGem/TxtName"), "[f7fafb]宝石[-]");
    EXPECT_EQ(textOf("togFightPower/TxtName"), "[5d6b9f]总战力[-]");
    // The column is measured against its home position, so the check holds wherever the layout
    // puts the scroll view.
    EXPECT_FLOAT_EQ(dialog->fields->togScrollView->node()->localPosition().y - dialog->fields->togScrollView->home().y,
                    220);
}

// The cave's rank button opens the copper list: its tab, the last, stands inside the column's window.
TEST_F(Rankings, OpeningByTheLowestTabShowsThatTab) {
    open(GameFunID::RANK_MONEY_TREASURECAVE);
    const std::optional<Rect> window = find("togScrollView")->get<ScrollView>()->panel()->worldClip();
    ASSERT_TRUE(window);
    // The clip is in world coordinates, so the tab's rectangle is taken without a parent widget to
    // match it. The 0.01 below allows for rounding.
    const Rect tab = find("togMoneyTreasure")->get<Widget>()->rectIn(nullptr);
    EXPECT_GE(tab.min.y, window->min.y - 0.01f);
    EXPECT_LE(tab.max.y, window->max.y + 0.01f);
}

TEST_F(Rankings, TheEnchantmentTipShowsTheEvenStepAndTheNextOnceMet) {
    // The step is the number of lines rounded down to an even number, but never less than 2: 5
    // gives 4, while 0 and 1 give 2.
    for (const auto& [lines, step] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {3, 2}, {5, 4}, {6, 6}}) {
        EXPECT_EQ(RankEnhanceAttrTips::stepOf(lines), step) << lines;
    }
    clearTable("client_zr_base_equiprandomsuit");
    // The atk of 0 gets no line in the tip; only life and crit are expected below.
    addRow("client_zr_base_equiprandomsuit", {{"id", 2}, {"life", 100}, {"atk", 0}, {"crit", 7}});
    addRow("client_zr_base_equiprandomsuit", {{"id", 4}, {"def", 30}});
    enterWorld(60);
    const Ref<RankEnhanceAttrTips> tip = RankEnhanceAttrTips::Instance();
    // Three lines meet step 2, so its count is green, and fall short of step 4, whose count is red
    // and whose attributes are gray.
    tip->Open(Value(int32_t{3}));
    settle();
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtCurrAttrName"), "装备有2条附魔属性 ([00FF00]3[-]/2)");
    EXPECT_EQ(textsIn("RankEnhanceAttrTips/txtCurrAttrs"),
              (std::vector<std::string>{"[bdd6ea]生命  +100", "[bdd6ea]暴击  +7"}));
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtNextAttrName"), "装备有4条附魔属性 ([ff3838]3[-]/4)");
    EXPECT_EQ(textsIn("RankEnhanceAttrTips/txtNextAttrs"), std::vector<std::string>{"[8F8F8F]防御  +30"});

    tip->Close();
    // One line does not reach even the lowest step. That step is then shown as the current one in
    // red and gray, and the next step stays hidden until it is met.
    tip->Open(Value(int32_t{1}));
    settle();
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtCurrAttrName"), "装备有2条附魔属性 ([ff3838]1[-]/2)");
    EXPECT_EQ(textsIn("RankEnhanceAttrTips/txtCurrAttrs"),
              (std::vector<std::string>{"[8F8F8F]生命  +100", "[8F8F8F]暴击  +7"}));
    EXPECT_FALSE(shows("RankEnhanceAttrTips/nextAttrPanel"));
}

TEST_F(Rankings, TheEnchantmentTipShowsTheStepThatTheLinesReachWhereverTheStepsLie) {
    clearTable("client_zr_base_equiprandomsuit");
    addRow("client_zr_base_equiprandomsuit", {{"id", 8}, {"life", 400}});
    addRow("client_zr_base_equiprandomsuit", {{"id", 16}, {"life", 800}});
    addRow("client_zr_base_equiprandomsuit", {{"id", 32}, {"life", 1600}});
    enterWorld(60);
    const Ref<RankEnhanceAttrTips> tip = RankEnhanceAttrTips::Instance();
    // The rows of the table decide here: 20 lines pass 8 and 16 but not 32, so 16 is current and
    // 32 is next.
    tip->Open(Value(int32_t{20}));
    settle();
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtCurrAttrName"), "装备有16条附魔属性 ([00FF00]20[-]/16)");
    EXPECT_EQ(textsIn("RankEnhanceAttrTips/txtCurrAttrs"), std::vector<std::string>{"[bdd6ea]生命  +800"});
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtNextAttrName"), "装备有32条附魔属性 ([ff3838]20[-]/32)");

    tip->Close();
    // 36 lines pass the highest row, so there is no next step to show and its panel is hidden.
    tip->Open(Value(int32_t{36}));
    settle();
    EXPECT_EQ(textOf("RankEnhanceAttrTips/txtCurrAttrName"), "装备有32条附魔属性 ([00FF00]36[-]/32)");
    EXPECT_EQ(textsIn("RankEnhanceAttrTips/txtCurrAttrs"), std::vector<std::string>{"[bdd6ea]生命  +1600"});
    EXPECT_FALSE(shows("RankEnhanceAttrTips/nextAttrPanel"));
}

TEST_F(Rankings, ADetailPanelDrawsOnlyThePlayerItShows) {
    const Ref<RankDialog> dialog = open();
    net.receive(RANK_LIST, page(101, 1, players(11, 2), 2));
    settle();
    const auto panel = UIMgr::GetPanelByType<RankFightPowerPanel>(GameFunID::RANK_FIGHT_POWER);
    ASSERT_TRUE(panel && panel->isOpened);
    EXPECT_EQ(dialog->selectedRank, 1);
    // The answer about another player, asked by someone else, is kept by the profiles but not drawn here.
    OtherBaseInfoAction other;
    // Player 77 is not in the list; rank 1, the selected one, is player 11.
    other.playerID = 77;
    other.prof = 1;
    other.playerAttrib.fightPower = 4321;
    ProfileLogic::instance->UpdateOtherPlayerInfo(other);
    dialog->OnOtherInfoReceived(1);
    settle();
    EXPECT_EQ(panel->fightPowerShown(), 0);
    // The same figures under the id of the selected player are drawn, which shows that the id
    // alone kept them off before.
    other.playerID = 11;
    ProfileLogic::instance->UpdateOtherPlayerInfo(other);
    dialog->OnOtherInfoReceived(1);
    FrameLoop::advance(1000);
    EXPECT_EQ(panel->fightPowerShown(), 4321);
}

TEST_F(Rankings, AnEmptyPlaceShowsNoOneAndAsksNothing) {
    const Ref<RankDialog> dialog = open();
    net.receive(RANK_LIST, page(101, 1, players(11, 2), 2));
    settle();
    const auto panel = UIMgr::GetPanelByType<RankFightPowerPanel>(GameFunID::RANK_FIGHT_POWER);
    ASSERT_TRUE(panel && panel->isOpened);
    OtherBaseInfoAction first;
    first.playerID = 11;
    first.prof = 1;
    first.playerAttrib.fightPower = 4321;
    ProfileLogic::instance->UpdateOtherPlayerInfo(first);
    dialog->OnOtherInfoReceived(1);
    FrameLoop::advance(1000);
    // The figure has to be on screen first, or the 0 expected later would prove nothing.
    ASSERT_EQ(panel->fightPowerShown(), 4321);
    net.takeSent();
    // The list has two entries, so row 3 is an empty place. It can still be selected, and
    // selectedRank moves to 3.
    tap("rankPage1/row3");
    settle();
    EXPECT_EQ(dialog->selectedRank, 3);
    EXPECT_TRUE(shows("rankPage1/row3/selectedImg"));
    // The first player's figures and model are not left standing for the empty place, and no one is asked about.
    dialog->OnOtherInfoReceived(1);
    FrameLoop::advance(1000);
    EXPECT_EQ(panel->fightPowerShown(), 0);
    EXPECT_TRUE(net.takeBodies(1073).empty());
    // Going back to a row with a player sends the three requests again, so the empty place did not
    // stop later asking.
    tap("rankPage1/row2");
    settle();
    EXPECT_EQ(net.takeBodies(1073).size(), 3U);
}

TEST_F(Rankings, AnEmptyPlaceOfTheDressListShowsNoDress) {
    const Ref<RankDialog> dialog = open(GameFunID::RANK_FASHION_DRESS);
    net.receive(RANK_LIST, page(106, 1, players(11, 1), 1));
    settle();
    // This record is given no player id, so the selected row has to decide whether the dress is
    // drawn.
    ProfileLogic::instance->UpdateOtherPlayerFashion(OtherFashionDress{.dressId = 1});
    dialog->OnOtherInfoReceived(OtherAction::QUERYOTHER_FLASHION);
    FrameLoop::advance(1000);
    ASSERT_TRUE(shows("RankFashionDressPanel/dressName"));
    // With a single entry in the list, row 2 is already an empty place.
    tap("rankPage1/row2");
    // The dress asked for the first player before, answered late, is not drawn for the empty place.
    ProfileLogic::instance->UpdateOtherPlayerFashion(OtherFashionDress{.dressId = 1});
    dialog->OnOtherInfoReceived(OtherAction::QUERYOTHER_FLASHION);
    FrameLoop::advance(1000);
    // The dress was visible before the tap, so both the name and the button must have been hidden
    // by the change of row and kept hidden when the late answer came.
    EXPECT_FALSE(shows("RankFashionDressPanel/dressName"));
    EXPECT_FALSE(shows("RankFashionDressPanel/btnOverview"));
}

}  // namespace
}  // namespace jade::test
