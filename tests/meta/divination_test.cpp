// The divination lottery: paying for draws, reading their results, the lucky lists, the storage and the preview rows.

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "items/model/item_info.h"
#include "meta/divination/divination_logic.h"
#include "meta/divination/divination_storage_panels.h"
#include "net/messages/util_records.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/ui.h"

namespace jade::test {
namespace {

// BOX is the item that pays for a draw; SPIRIT is the type a test prize has unless a test names
// another.
constexpr uint32_t BOX = DivinationLogic::TICKET_ITEM, SPIRIT = 95000004;

class Divination : public ItemsTest {
protected:
    Divination() {
        addLogic<SystemSetLogic>();
        logic = addLogic<DivinationLogic>();
        runLoginHooks();
        // Drops what the login hooks sent, so that a test sees its own requests alone.
        net.takeSent();
    }
    void store(int count) {
        // Ids go on from the current size: store(107) gives 9000 to 9106 and a following store(1)
        // gives 9107. This holds while the stored ids run from 9000 without a gap; after a single
        // removal the next id could repeat, and a repeated id replaces its item instead of adding
        // one.
        for (int i = 0; i < count; ++i) logic->onUpdateItem(prize(9000 + logic->packMap().size()));
    }
    static Ref<ItemInfo> prize(uint64_t id, uint32_t type = SPIRIT) {
        const Ref<ItemInfo> item = ItemInfo::FromTypeID(static_cast<int>(type));
        item->id = id;
        return item;
    }
    /// The draws sent: their counts.
    std::vector<std::string> draws() {
        // Takes the pending requests away, so each call tells of the draws since the last one. The
        // count is the third field, cut free of the space after its comma.
        std::vector<std::string> counts;
        for (const std::string& line : takeRequests())
            if (line.starts_with("1010(2062,")) counts.push_back(split(line, ',').at(2).substr(1));
        return counts;
    }
    static LuckyListAction list(uint8_t type, std::vector<std::string> names, bool finish) {
        // One piece of a list. A list may come in several pieces, and isFinish marks its last.
        LuckyListAction action{.type = type, .num = static_cast<uint8_t>(names.size()), .isFinish = finish};
        for (const std::string& name : names) action.list.push_back({.name = name, .data1 = SPIRIT});
        return action;
    }

    Ref<DivinationLogic> logic;
};

// The storage holds 108: with 107 stored one more prize fits, with 108 the draw is refused and
// gives the one message. Two boxes are in the bag, so payment is not what stops the second draw.
TEST_F(Divination, AFullStorageRefusesADraw) {
    receive(BOX, 2);
    store(107);
    logic->RequestDivinationOne();
    store(1);
    logic->RequestDivinationOne();
    EXPECT_EQ(draws(), std::vector<std::string>{"1"});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"仓库空间不足，无法进行占卜"});
    // Ten prizes must fit: 98 stored take a ten draw, 99 do not.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 1000);
    // With two boxes a ten draw has to buy eight. The ingots cover them and the question is
    // switched off, so storage space alone decides: 98 + 10 is 108 and fits, 99 + 10 is 109 and
    // does not.
    SystemSetLogic::instance->SetTipsComfirmDivination(false);
    for (const auto& [stored, sent] : std::vector<std::pair<int, bool>>{{98, true}, {99, false}}) {
        // Emptied first, so that store() numbers from 9000 again and the stored count is exact.
        for (const Ref<ItemInfo>& item : logic->pack()) logic->onOutItem(item->id);
        store(stored);
        logic->RequestDivinationTen();
        EXPECT_EQ(draws().size(), sent ? 1u : 0u) << stored;
    }
}

// Seven of ten boxes are missing and cost 20 ingots each, 140 in all; 139 is the largest sum that
// must fail.
TEST_F(Divination, MissingBoxesAreBoughtWithIngotsAfterAsking) {
    receive(BOX, 3);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 139);
    logic->RequestDivinationTen();
    settle();
    EXPECT_TRUE(shows("MessageBox5/~花费140元宝购买"));
    EXPECT_TRUE(shows("MessageBox5/~占卜盒X7"));
    // Calls the dialog's answer directly. The ingots are tested here, after the question, and a
    // shortage opens its own dialog instead of sending the draw.
    logic->onBtnClickBuyTen(true);
    EXPECT_EQ(draws(), std::vector<std::string>{}) << "one ingot short";
    EXPECT_TRUE(EmoneyShortageDialog::existing());

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 140);
    logic->onBtnClickBuyTen(true);
    logic->onCheckBox(true);
    EXPECT_EQ(draws(), std::vector<std::string>{"10"});
    EXPECT_TRUE(logic->IsNotShowComfirmTips()) << "the ticked box switches the question off";

    // The three boxes are still in the bag, as a sent draw takes none away by itself.
    logic->RequestDivinationOne();
    EXPECT_EQ(draws(), std::vector<std::string>{"1"}) << "a box in the bag pays without the ingot test";
    // Added to the three still held, this makes exactly ten, so a hero with no ingots can draw.
    receive(BOX, 7);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 0);
    logic->RequestDivinationTen();
    EXPECT_EQ(draws(), std::vector<std::string>{"10"}) << "ten boxes: no question, no ingots";
}

TEST_F(Divination, TheTickedBoxIsKeptWithTheSettingsOnTheServer) {
    constexpr int16_t CLIENT_CONTROL = 1065;
    receive(BOX, 3);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 140);
    logic->RequestDivinationTen();
    settle();
    // Clears what came before, so that the settings message counted below can come only from the
    // answer and the tick.
    net.takeSent();
    logic->onBtnClickBuyTen(true);
    logic->onCheckBox(true);
    EXPECT_EQ(net.takeBodies(CLIENT_CONTROL).size(), 1u) << "the system settings, the question switched off";
    logic->onCheckBox(false);
    EXPECT_TRUE(net.takeBodies(CLIENT_CONTROL).empty()) << "an unticked box changes nothing";
}

TEST_F(Divination, ADrawTextGivesItsPrizesAndAsksForTheStorage) {
    // A ten draw has one more number between its count and its prizes, which a single draw lacks.
    // Each prize is three numbers, the type first and the item's id second.
    std::string ten = "10 7";
    for (int k = 0; k < 10; ++k)
        ten +=
            " " + std::to_string(k == 4 ? 95000305 : SPIRIT) + " " + std::to_string(500 + k) + " " + std::to_string(k);
    // A count without enough prizes behind it, a word in place of a number and an empty text all
    // give no prizes. They follow the good ten draw, so they also show that old results are
    // cleared and not kept.
    const std::vector<std::pair<std::string, size_t>> cases{
        {"1 95000004 501 3", 1}, {ten, 10}, {"3 95000004 501 3", 0}, {"1 lots 501 3", 0}, {"", 0}};
    for (const auto& [text, prizes] : cases) {
        logic->onDivinationString(text);
        EXPECT_EQ(logic->divinationResultList().size(), prizes) << text;
        const std::vector<std::string> sent = takeRequests();
        // The seven storage requests go out even after a broken text, since the draw may have
        // filled the storage all the same.
        ASSERT_EQ(sent.size(), 7u) << text;
        EXPECT_EQ(sent.front(), "1016(1, 4, 11, 0, 0, 0)");
        EXPECT_EQ(sent.at(5), "1016(1, 4, 11, 100, 0, 0)");
    }
    // Sent again because the last case left the results empty. Index 4 has the rare type and the
    // id 500 + 4.
    logic->onDivinationString(ten);
    EXPECT_TRUE(logic->hasGoodItem) << "the fifth prize is rare";
    EXPECT_EQ(logic->divinationResultList().at(4).itemid, 504u);
}

TEST_F(Divination, LuckyListsShowOnceCompleteAndNamesStayPlain) {
    logic->onLuckyAction(list(170, {"甲"}, false));
    EXPECT_TRUE(logic->selfLines().empty()) << "not yet complete";
    // The second piece adds to the first: one name and two names make the three lines expected.
    logic->onLuckyAction(list(170, {"乙[ff0000]", "丙"}, true));
    const std::vector<std::string> lines = logic->selfLines();
    ASSERT_EQ(lines.size(), 3u);
    // The character \x01 after the bracket keeps the name from being read as a colour tag. The
    // literal is split because a hex escape takes in every hex digit after it, and would swallow
    // ff0000.
    EXPECT_TRUE(
        lines[1].starts_with("[c][ff8916]乙[\x01"
                             "ff0000]"))
        << "a name is no markup";
    logic->onLuckyAction(list(170, {"丁"}, true));
    EXPECT_EQ(logic->selfLines().size(), 1u) << "the next list starts anew";
    // Type 103 fills the super list, while type 170 above fills the hero's own lines.
    logic->onLuckyAction(list(103, {"戊"}, true));
    ASSERT_EQ(logic->luckySuperLines().size(), 1u);
    EXPECT_NE(logic->luckySuperLines()[0].find("戊"), std::string::npos);
}

TEST_F(Divination, TheStorageKeepsOneItemAnIdAndIsTakenOutFromTheEnd) {
    store(8);
    // The id 9003 is taken, so the new item replaces the old one and the size stays 8.
    logic->onUpdateItem(prize(9003, BOX));
    EXPECT_EQ(logic->packMap().size(), 8u);
    EXPECT_EQ(logic->packMap().at(9003)->itemTypeId(), BOX);
    // Distinct ids fill the bag until five slots are free, so that five of the eight stored items
    // can be taken out, from the highest id down.
    for (int i = 0; i < hero().packageCount() - 5; ++i)
        receive(40001001, 1, ItemLogic::ITEMPOSITION_NORMALPACK, 100 + static_cast<uint64_t>(i));
    takeRequests();
    logic->RequestOutItemAll();
    EXPECT_EQ(takeRequests(),
              (Lines{"1016(4, 4, 11, 9007, 0, 0)", "1016(4, 4, 11, 9006, 0, 0)", "1016(4, 4, 11, 9005, 0, 0)",
                     "1016(4, 4, 11, 9004, 0, 0)", "1016(4, 4, 11, 9003, 0, 0)"}));
    // Asking removes nothing: the item leaves the storage when the server's word arrives.
    logic->onOutItem(9007);
    EXPECT_EQ(logic->packMap().size(), 7u);
}

TEST_F(Divination, ATouchedPageMarkerTurnsTheStorageToItsPage) {
    constexpr float PAGE_WIDTH = DivinationStoragePanel::PAGE_PX_OFFSET_X;
    store(80);
    const Ref<DivinationStoragePanel> storage =
        openPanel(GameFunID::WELFARE_HALL_DIVINATION_STORAGE).as<DivinationStoragePanel>();
    ASSERT_TRUE(storage);
    // Markers count from 1 and pages from 0. Going backwards makes each tap after the first turn
    // to another page.
    for (const auto& [marker, page] :
         std::vector<std::pair<std::string, int>>{{"page3", 2}, {"page2", 1}, {"page1", 0}}) {
        const std::string path = "divinationStoragePanel/pageToggles/" + marker;
        tap(path);
        EXPECT_EQ(storage->page(), page) << marker;
        EXPECT_TRUE(find(path)->get<Toggle>()->value()) << marker;
        // The view stands a page's width further left for each page: that page's slots are in the window.
        EXPECT_NEAR(find("divinationStoragePanel/pages/scrollView")->localPosition().x, -PAGE_WIDTH * page,
                    PAGE_WIDTH / 2)
            << marker;
    }
}

TEST_F(Divination, ThePreviewRowFollowsTheHerosLevel) {
    logic->ReadAllPreviewItemDatas();
    // 59 and 60 lie on either side of a row's border. Level 0 falls back to the first row and 1200
    // to row 105. The rows are read once, and the level is looked up anew at each call.
    for (const auto& [level, row] : std::vector<std::pair<int, int>>{{59, 101}, {60, 102}, {0, 101}, {1200, 105}}) {
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        ASSERT_TRUE(logic->GetPreviewItemDatas());
        EXPECT_EQ(logic->GetPreviewItemDatas()->id, row) << level;
    }
    // The hero is still at the loop's last level, so this reads row 105.
    EXPECT_EQ(logic->GetPreviewItemDatas()->posArray.at(0), 95000305u);
}

}  // namespace
}  // namespace jade::test
