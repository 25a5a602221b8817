// The equipment collection: the server's states, the colour-level record of slot 25, the red points and the dialog.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/collection/equip_gather_dialog.h"
#include "items/collection/equip_gather_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"

namespace jade::test {
namespace {

constexpr int EQUIPGATHER = 3086, QUERY_TEXT = 3078;
/// Purple, orange and golden, the collection's first colours.
constexpr uint32_t PURPLE = 3, ORANGE = 4, GOLDEN = 5;
// The tier that piece() takes is the level divided by 20: 3 stands for level 60.
constexpr uint32_t TIER_40 = 2, TIER_60 = 3, TIER_80 = 4;

class Collection : public ItemsTest {
protected:
    Collection() {
        BaseAssets::loadTemplates({});
        finishLoads();
        addLogic<DistributeLogic>();
        logic = addLogic<EquipGatherLogic>();
        // The hooks run after both logics are added, so that their questions are among the first
        // requests. These are taken into atLogin, and each test starts with an empty queue.
        runLoginHooks();
        FrameLoop::advance(200);
        atLogin = takeRequests();
    }
    // Keeps the saves of slot 25 and drops every other request, so a bare call also serves to
    // clear the queue.
    Lines saved() {
        Lines slots;
        for (const std::string& line : takeRequests())
            if (line.starts_with("1065(2, 25")) slots.push_back(line);
        return slots;
    }
    // Makes an item from its type alone, without putting it into the bag. It hides the base
    // class's piece(), which returns the type number and needs its full name here.
    Ref<ItemInfo> piece(uint32_t slot, uint32_t tier, uint32_t color) {
        return ItemInfo::FromTypeID(static_cast<int>(ItemsTest::piece(slot, tier, color)));
    }
    std::array<int, 9> record() const { return logic->equipGatherStatusDict; }

    Ref<EquipGatherLogic> logic;
    Lines atLogin;
};

TEST_F(Collection, AsksForTheRecordAndTheStatesAtLogin) {
    EXPECT_NE(std::ranges::find(atLogin, "1065(1, 25)"), atLogin.end());
    EXPECT_NE(std::ranges::find(atLogin, "1010(3086, 1000001, 1, 0, 0)"), atLogin.end());
    EXPECT_EQ(EquipGatherLogic::EquipGatherTypeList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Collection, TheRecordRisesWithTheHerosPiecesAndIsSaved) {
    logic->UpdateTabOpenStatus(piece(1, TIER_40, PURPLE));
    // A piece counts for its own colour and all below it, so purple, 3, sets the entries 0 to 3 to
    // its level. The text holds all nine entries as key-level, each closed by an underscore.
    EXPECT_EQ(saved(), Lines{"1065(2, 25, 0-40_1-40_2-40_3-40_4-0_5-0_6-0_7-0_8-0_)"});
    logic->UpdateTabOpenStatus(piece(1, TIER_60, GOLDEN));
    // Golden is 5, so the entries 0 to 5 rise from 40 or 0 to 60, and the three above stay at 0.
    EXPECT_EQ(record(), (std::array<int, 9>{60, 60, 60, 60, 60, 60, 0, 0, 0}));
    saved();
    logic->UpdateTabOpenStatus(piece(1, TIER_40, PURPLE));
    EXPECT_EQ(saved(), Lines{}) << "a lower piece changes nothing and saves nothing";

    // The equip event counts only orange and better; a piece that arrives counts once login is complete.
    logic->equipGatherStatusDict = {};
    // Purple is below orange, so wearing it leaves the record alone, while the same piece counts
    // when it arrives in the bag.
    GameMain::evtMgr->dispatch(ItemEvents::ITEM_EQUIP, piece(1, TIER_60, PURPLE));
    EXPECT_EQ(record()[3], 0);
    GameMain::evtMgr->dispatch(ItemEvents::ITEM_CLIENT_ADDED, piece(1, TIER_60, PURPLE));
    EXPECT_EQ(record()[3], 60);
    GameMain::evtMgr->dispatch(ItemEvents::ITEM_EQUIP, piece(1, TIER_80, ORANGE));
    EXPECT_EQ(record()[4], 80);
}

TEST_F(Collection, ReadsTheSlotTextUntilAPieceIsNoNumber) {
    startRecordingLog();
    // The good entry 2-60 stands behind the bad one, so its 0 in the record shows that reading
    // stopped and did not just skip a piece.
    logic->UpdateEquipGatherStatus("1-30_9-50_3-x_2-60_");
    EXPECT_EQ(record(), (std::array<int, 9>{0, 30, 0, 0, 0, 0, 0, 0, 0})) << "key 9 is skipped; reading stops at 3-x";
    EXPECT_TRUE(logged("UpdateEquipGatherStatus error, index:2"));
    logic->UpdateEquipGatherStatus("4-60__5");
    EXPECT_EQ(record()[4], 60) << "empty pieces and pieces of one part are passed over";
}

TEST_F(Collection, TypesOpenByTheRecordAndTheOneBefore) {
    EXPECT_TRUE(logic->CheckIsOpen(1));
    EXPECT_TRUE(logic->CheckIsOpen(2));
    EXPECT_TRUE(logic->CheckIsOpen(3)) << "the type after an open one";
    EXPECT_FALSE(logic->CheckIsOpen(4));
    // Goes by the record alone, so it can be lower than the number of types that CheckIsOpen lets
    // through, which is three here.
    EXPECT_EQ(logic->GetOpenedTypeCount(), 2) << "the third is not recorded";
    logic->UpdateTabOpenStatus(piece(1, TIER_60, GOLDEN));
    EXPECT_TRUE(logic->CheckIsOpen(4));
    EXPECT_TRUE(logic->CheckIsOpen(5));
    EXPECT_FALSE(logic->CheckIsOpen(6));
}

TEST_F(Collection, FollowsTheQueryAnswerAndTheReplies) {
    startRecordingLog();
    // An entry holds the type, a bit for each slot reached, a bit for each slot claimed, and the
    // title's state. 4095 has all twelve bits set, hence the count of 12. Types count from 1 in
    // the text and from 0 in the getters.
    net.receiveString(QUERY_TEXT, "1 4095 1 0|2 3 0 1|bad entry|");
    EXPECT_EQ(logic->GetFinishCount(0), 12);
    EXPECT_EQ(logic->GetGainStatus(0, 0), EquipGatherLogic::STATUS_CLAIMED);
    // Only bit 0 is set among the claimed slots, so slot 1 is reached but still open to claim.
    EXPECT_EQ(logic->GetGainStatus(0, 1), EquipGatherLogic::STATUS_CLAIMABLE);
    EXPECT_TRUE(logic->equipTitleState[1]);
    EXPECT_EQ(logic->GetGainStatus(3, 0), EquipGatherLogic::STATUS_CLOSED);
    FrameLoop::advance(200);
    EXPECT_EQ(logic->GetAllNoticeStatus(), EquipGatherLogic::STATUS_CLAIMABLE);

    // Sub-action 2 carries the claimed bits of type 1. With all twelve set nothing is left to
    // claim, and the notice goes out.
    net.receiveAction(EQUIPGATHER, {2, 1, 4095});
    EXPECT_EQ(logic->GetNoticeStatus(0), EquipGatherLogic::STATUS_CLAIMED);
    net.receiveAction(EQUIPGATHER, {3, 1, 1});
    EXPECT_TRUE(logic->equipTitleState[0]);
    net.receiveAction(EQUIPGATHER, {4, 1, 0});
    net.receiveAction(EQUIPGATHER, {1, 1, 0});
    EXPECT_TRUE(logic->equipTitleState[0]) << "sub-actions 1 and 4 change nothing";
    net.receiveAction(EQUIPGATHER, {2, 9, 1});
    EXPECT_TRUE(logged("reply for type 9")) << "a type beyond the eight is refused";

    // The arguments go out unchanged, so callers pass types and slots counted from 1, unlike in
    // the getters above.
    logic->equipGatherGetGift(2, 5);
    logic->equipGatherGetTitle(1);
    EXPECT_EQ(net.takeActions(), (Lines{"3086(2, 2, 5)", "3086(3, 1)"}));
}

TEST_F(Collection, OpensWhatAFunctionTextNames) {
    EXPECT_FALSE(EquipGatherLogic::TryOpenOtherUI("250000-1-2-3"));
    EXPECT_FALSE(EquipGatherLogic::TryOpenOtherUI("x"));
}

TEST_F(Collection, ARelogingHeroInheritsNothing) {
    // Both the record and the states are filled first, so that the zeros below can only come from
    // the reset.
    logic->UpdateTabOpenStatus(piece(1, TIER_60, GOLDEN));
    net.receiveString(QUERY_TEXT, "1 4095 1 1");
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(record(), (std::array<int, 9>{}));
    EXPECT_EQ(logic->GetFinishCount(0), 0);
    EXPECT_FALSE(logic->equipTitleState[0]);
}

TEST_F(Collection, TheDialogDrawsTheChosenType) {
    // 4093 is 4095 without bit 1, so slot 2 of the first type is missing and 11 of 12 are reached.
    // The second type is complete with its title not yet taken, which makes its button active.
    net.receiveString(QUERY_TEXT, "1 4093 0 0|2 4095 1 0");
    openDialog(GameFunID::EQUIPGATHER);
    EXPECT_EQ(textOf("content/progress/txtProgress"), "11/12");
    EXPECT_TRUE(shows("cells/column1/0/ClickForGet"));
    EXPECT_FALSE(shows("cells/column1/1/ClickForGet")) << "slot 2 is not reached";
    EXPECT_FALSE(find("content/btnActive")->get<Button>()->interactable());
    EXPECT_TRUE(shows("content/txtSuitHint")) << "the first type gives an item, not a title";
    tap("cells/column1/0/button");
    // The node of slot 0 in column 1 asks for slot 1 of type 1: requests count from 1.
    EXPECT_EQ(net.takeActions(), Lines{"3086(2, 1, 1)"});
    // This slot is not reached, so the same button shows the ways to the piece instead of sending
    // a request.
    tap("cells/column1/1/button");
    EXPECT_TRUE(shows("equipGatherItemGuideTips/scrollView/grid/way0"));
    EXPECT_FALSE(shows("equipGatherItemGuideTips/scrollView/grid/way2")) << "a way of \"0\" hides";

    find("tabScroll/grid/tab1")->get<Toggle>()->setValue(true);
    settle();
    EXPECT_FALSE(shows("equipGatherItemGuideTips")) << "a tab change closes the tips";
    EXPECT_TRUE(find("content/btnActive")->get<Button>()->interactable());
    EXPECT_EQ(textOf("content/btnActive/Label"), "激活时装") << "every sample type gives a part of its dress";
    EXPECT_TRUE(shows("content/txtSuitHint"));
    tap("content/btnActive");
    EXPECT_EQ(net.takeActions(), Lines{"3086(3, 2)"});
}

// The frames' light stands over every window, so it must leave with the models under any tip that covers them.
TEST_F(Collection, TheFramesOfClaimableSlotsHideUnderTipsOverTheDialog) {
    net.receiveString(QUERY_TEXT, "1 4093 0 0|2 4095 1 0");
    const Ref<EquipGatherDialog> dialog = openDialog(GameFunID::EQUIPGATHER).as<EquipGatherDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->cell(0)->ShowsFrameEffect()) << "slot 1 is reached and not claimed";

    // The tip is opened straight over the dialog and not from a cell, so the frame must notice any
    // tip, whoever opened it.
    ItemTips::Show({.id = 40002004});
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    EXPECT_FALSE(dialog->cell(0)->ShowsFrameEffect()) << "an item's tip over the cells";
    ItemTips::Instance()->Close();
    settle();
    EXPECT_TRUE(dialog->cell(0)->ShowsFrameEffect());

    tap("cells/column1/1/button");
    ASSERT_TRUE(shows("equipGatherItemGuideTips"));
    EXPECT_FALSE(dialog->cell(0)->ShowsFrameEffect()) << "the ways to a slot not reached";
    EquipGatherItemGuideTips::TryClose();
    settle();
    EXPECT_TRUE(dialog->cell(0)->ShowsFrameEffect());
}

// Leaving a dungeon closes every dialog by itself, while the player may be reading a tip that one opened.
TEST_F(Collection, TheTipsOfADialogGoWithEveryDialogClosedByItself) {
    // The base class's piece() is named in full because receive() takes a type number, not an
    // item.
    const Ref<ItemInfo> spare = receive(ItemsTest::piece(1, 2, 7));
    ItemTips::Show({.id = 40002004});
    settle();
    // No dialog is open at this point, so the call must leave a tip that belongs to none of them
    // alone.
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(shows("ItemTips")) << "a tip over the main screen, with no dialog to go with";
    ItemTips::Instance()->Close();

    ASSERT_TRUE(openDialog(GameFunID::EQUIPGATHER));
    for (const bool isPiece : {false, true}) {
        isPiece ? EquipTips::ShowEquipTips({.id = spare->itemTypeId(), .info = spare})
                : ItemTips::Show({.id = 40002004});
        settle();
        ASSERT_TRUE(shows(isPiece ? "EquipTips" : "ItemTips"));
        UIMgr::CloseAllDialog();
        settle();
        EXPECT_FALSE(shows(isPiece ? "EquipTips" : "ItemTips")) << "the tip stayed over the main screen";
        // The dialog was closed with the others, and the second turn needs one under its tip
        // again.
        ASSERT_TRUE(openDialog(GameFunID::EQUIPGATHER));
    }
}

}  // namespace
}  // namespace jade::test
