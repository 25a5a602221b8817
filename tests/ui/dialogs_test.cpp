/*
 * Checks how dialogs and panels share the screen: which piece closes or comes back when another
 * opens, what is hidden behind them, how they are stacked in depth, and what the common header
 * shows. Dialogs are registered by id with DialogUtils, while UIMgr keeps the open pieces and the
 * chain of linked dialogs that going back follows. Most tests open pieces through helpers that
 * wait until things have settled; those about races act while a piece is still loading. The last
 * tests drive dialogs made by Lua scripts, with their header and its help button.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "net/messages/msg_utils.h"
#include "probe.h"
#include "scene/camera/image_effects.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_mask_panel.h"
#include "widgets/panel.h"

namespace jade::test {
namespace {

constexpr int BAG = 20000, GEMS = 30000, CHAT = 80000, HANDBOOK = 9000000;

struct FullDialog : ProbeDialog {
    // The base init runs first, so that what is set here has the last word; the two types below
    // keep the same order.
    void init() override { ProbeDialog::init(), dialogType = DIALOG_TYPE::FULL_SCREEN; }
};

struct DisposingPanel : ProbePanel {
    void init() override { ProbePanel::init(), disposesOnClose = true; }
};

struct LastingDialog : ProbeDialog {
    void init() override { ProbeDialog::init(), survivesOtherDialogs = survivesCloseAll = true; }
    // Keeps each call in order, so a test sees both how often the dialog was covered and that each
    // covering was ended.
    void onCovered(bool covered) override { covers.push_back(covered); }
    std::vector<bool> covers;
};

class Dialogs : public ProbeTest {
protected:
    Dialogs() {
        DialogUtils::Register<ProbeDialog>(BAG);
        // Registration counts for the whole family of an id: this one uses GEMS + 100, and the
        // tests open GEMS itself.
        DialogUtils::Register<FullDialog>(GEMS + 100);
        DialogUtils::Register<LastingDialog>(CHAT);
        GameMain::evtMgr->listen(CommonEvent::DIALOG_ONE_OPENED, unowned([this](int id) { events.push_back(id); }));
        GameMain::evtMgr->listen(CommonEvent::DIALOG_ALL_CLOSED, unowned([this](int id) { events.push_back(-id); }));
    }

    static bool maskShows() { return DialogMaskPanel::Instance->dialogMask->activeSelf(); }

    /// The id of each "first opened", and the negated id of each "all closed".
    std::vector<int> events;
};

Ref<ProbePanel> openWithMask(int funID, int flag1) {
    const auto panel = UIMgr::OpenPanel<ProbePanel>(funID);
    // A panel opened for the first time is still loading here, so flag1 is in place before its
    // opening is compared with the other open pieces.
    panel->flag1 = flag1;
    settle();
    return panel;
}

TEST_F(Dialogs, StackAndComeBackWithTheirLastParameter) {
    const auto bag = openDialog(BAG + 1, "first").as<ProbeDialog>();
    // Empties the record of the first opening, so that only the reopening is compared below.
    bag->steps();
    // Both ids belong to one family, so the same object is reused, and it takes over the new id
    // and parameter.
    EXPECT_EQ(openDialog(BAG + 2, "second"), bag);
    EXPECT_EQ(bag->steps(), "reopen");

    const Ref<DialogBase> gems = openDialog(GEMS);
    // Opening GEMS closes the bag but keeps it in the chain, so back() can open it again with the
    // last parameter, second, and the last id, BAG + 2.
    EXPECT_FALSE(bag->isOpened);
    gems->back();
    EXPECT_TRUE(bag->isOpened && !gems->isOpened);
    EXPECT_EQ(bag->data, "second");
    EXPECT_EQ(bag->funID, BAG + 2);

    openDialog(GEMS)->closeAll();
    EXPECT_FALSE(UIMgr::HasDialogOpened());
    EXPECT_TRUE(UIMgr::linkedDialog().empty());
    // GEMS does not appear as first opened, because it opened over the bag. The closing entry
    // carries the id of the dialog on which closeAll was called.
    EXPECT_EQ(events, (std::vector{BAG + 1, BAG + 2, -GEMS}));
}

TEST_F(Dialogs, AToggleClosesWithoutBringingBackTheOneBelow) {
    const Ref<DialogBase> bag = openDialog(BAG);
    openDialog(GEMS);
    // The last argument makes the call a toggle: GEMS is open, so it closes. Unlike back(), this
    // leaves the bag closed, though still linked.
    DialogUtils::OpenDialog(GEMS, {}, true);
    EXPECT_FALSE(UIMgr::HasDialogOpened());
    EXPECT_EQ(UIMgr::linkedDialog(), std::vector{bag});
}

TEST_F(Dialogs, SomeSurviveOthersAndCloseAll) {
    const Ref<DialogBase> chat = openDialog(CHAT);
    const Ref<DialogBase> bag = openDialog(BAG);
    DialogUtils::CloseAllDialog();
    EXPECT_TRUE(chat->isOpened && !bag->isOpened);
    EXPECT_EQ(UIMgr::linkedDialog(), std::vector{chat});
    EXPECT_FALSE(GameMain::RootMonster->activeSelf()) << "the survivor hides the scene again";

    // Nor does the back or the cross of a dialog over it close it, and it knows when it lies covered.
    for (const bool isAll : {false, true}) {
        // The flag chooses between going back one step and closing all; the survivor must come
        // through both.
        UIMgr::CloseDialog(openDialog(BAG), isAll);
        EXPECT_TRUE(chat->isOpened);
        EXPECT_EQ(UIMgr::linkedDialog(), std::vector{chat});
        EXPECT_FALSE(GameMain::RootMonster->activeSelf());
    }
    // Three dialogs opened over the chat, one before the loop and two in it. Each covered it once
    // and uncovered it once.
    EXPECT_EQ(chat.as<LastingDialog>()->covers, (std::vector{true, false, true, false, true, false}));
}

TEST_F(Dialogs, OneStillLoadingWhenAllCloseNeverOpens) {
    const Ref<DialogBase> chat = openDialog(CHAT);
    DialogUtils::OpenDialog(BAG);
    const Ref<DialogBase> bag = UIMgr::GetDialog(BAG);
    // The test is worth something only if the bag is really still loading when all are closed, so
    // this stops it otherwise.
    ASSERT_EQ(bag->state, UIState::LOADING);
    DialogUtils::CloseAllDialog();
    const Ref<DialogBase> gems = openDialog(GEMS);
    settle();
    // The bag's load ends after the closing and must not open it over GEMS. The request is
    // dropped, but the dialog is not spoiled: it opens when asked again below.
    EXPECT_FALSE(bag->isOpened);
    EXPECT_TRUE(gems->isOpened && chat->isOpened);
    EXPECT_TRUE(openDialog(BAG)->isOpened);
}

TEST_F(Dialogs, HideAsMuchOfTheSceneAsTheirKindSays) {
    openDialog(BAG);
    // An ordinary dialog hides monsters and the map camera and blurs the scene, but leaves the
    // player visible and the mask off.
    EXPECT_FALSE(GameMain::RootMonster->activeSelf() || GameMain::MapUICamera->activeSelf() || maskShows());
    EXPECT_TRUE(GameMain::RootPlayer->activeSelf() && GameMain::blurEffect->enabled());

    openDialog(GEMS);
    EXPECT_TRUE(maskShows());
    // The full screen dialog also changes the main camera's far clip; closing everything has to
    // bring back 100 along with the hidden roots and the blur.
    EXPECT_EQ(GameMain::mainCamera->farClip, -29);

    DialogUtils::CloseDialog(GEMS, true);
    EXPECT_TRUE(GameMain::RootMonster->activeSelf() && GameMain::MapUICamera->activeSelf() && !maskShows());
    EXPECT_EQ(GameMain::mainCamera->farClip, 100);
    EXPECT_FALSE(GameMain::blurEffect->enabled());
}

TEST_F(Dialogs, TheMaskShowsWhileAnyFamilyAsksAndFadesOnceAtATime) {
    DialogMaskPanel& mask = *DialogMaskPanel::Instance;
    mask.Open(GameFunID::SHOP_RECHARGE);
    // This exact id does not ask for the mask, while the same id + 100 does.
    EXPECT_FALSE(maskShows());
    mask.Open(GameFunID::SHOP_RECHARGE + 100);
    mask.Open(BAG);
    // BAG + 4 closes the request made as BAG, since requests are kept by family. The mask stays
    // because the other family still asks for it.
    mask.Close(BAG + 4);
    EXPECT_TRUE(maskShows());
    mask.Close(GameFunID::SHOP_RECHARGE + 100);
    EXPECT_FALSE(maskShows());

    for (int round = 0; round < 2; ++round) {
        mask.ShowFullScreenBlackMask(1, 1);
        FrameLoop::advance(1000);
        // The first fade is halfway, at full black, so this longer one is ignored. If it took
        // over, the mask would still be visible 1100 ms later. The second round shows that a new
        // fade can start once the first is over.
        mask.ShowFullScreenBlackMask(5, 5);
        EXPECT_NEAR(mask.fullScreenBlackMask->alpha(), 1, 0.01);
        FrameLoop::advance(1100);
        EXPECT_FALSE(shows("fullScreenBlackMask"));
    }
}

TEST_F(Dialogs, PanelsOfAnotherTabGroupOrACrossingMaskClose) {
    // Without masks, 50100 and 50200 share a family but not a tab group, so the first closes;
    // 40100 and 40101 share both, and 60100 and 70200 are of different families. With two masks
    // the bits decide: 5 (101) and 17 (10001) share a bit and each has one that the other lacks,
    // so the first closes, while 1 lies wholly within 5 and stays. A first id of 0 stays despite
    // crossing masks, and with one mask at 0 the tab groups decide again.
    const struct {
        int firstID, firstMask, secondID, secondMask;
        bool firstStays;
    } cases[] = {
        {40100, 0, 40101, 0, true},    {50100, 0, 50200, 0, false},  {60100, 0, 70200, 0, true},
        {0, 5, 90100, 17, true},       {100100, 1, 100200, 5, true}, {110100, 5, 120100, 17, false},
        {130100, 3, 130200, 0, false},
    };
    for (const auto& [firstID, firstMask, secondID, secondMask, firstStays] : cases) {
        const auto first = openWithMask(firstID, firstMask);
        const auto second = openWithMask(secondID, secondMask);
        EXPECT_EQ(first->isOpened, firstStays) << firstID;
        first->Close();
        second->Close();
    }
}

TEST_F(Dialogs, APageOnItsWayWhenAnotherTabOpensNeverShows) {
    // The tab seen before, still open or closed with its layout kept, shows at once when it is tapped again, while
    // the one tapped just before it is still on its way: loading, or loaded and waiting out its staged opening.
    const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [seenCloses, slowLoaded] : cases) {
        const auto seen = UIMgr::OpenPanel<ProbePanel>(50200);
        settle();
        if (seenCloses) seen->Close();
        const auto slow = UIMgr::OpenPanel<ProbePanel>(50100);
        if (slowLoaded) finishLoads();
        // READY means loaded but not opened, so a slow page in that state has hooks still to run
        // that must be stopped.
        ASSERT_EQ(slow->state, slowLoaded ? UIState::READY : UIState::LOADING);
        ASSERT_FALSE(slow->isOpened);
        seen->steps();
        // Asking for the tab seen before has to cancel the slow one. Otherwise its opening would
        // arrive later and close the tab that the player chose last.
        UIMgr::OpenPanel<ProbePanel>(50200);
        settle();
        // Opened again, so that it asks what it shows anew.
        EXPECT_EQ(seen->steps(), seenCloses ? "opened shown" : "closed opened shown") << slowLoaded;
        EXPECT_TRUE(seen->isOpened) << seenCloses << slowLoaded;
        EXPECT_FALSE(slow->isOpened) << seenCloses << slowLoaded;
        // The cancelled page must still open when it is asked for again, and then closes the other
        // tab as usual.
        const auto again = UIMgr::OpenPanel<ProbePanel>(50100);
        settle();
        EXPECT_TRUE(again->isOpened) << seenCloses << slowLoaded;
        EXPECT_FALSE(seen->isOpened) << seenCloses << slowLoaded;
        // Disposed so that the next round loads this page from the start, as the state check above
        // needs.
        again->CloseAndDispose();
    }
    // One that is disposed on closing could not open again, and keeps showing as it is.
    const auto kept = UIMgr::OpenPanel<DisposingPanel>(60200);
    settle();
    const auto slow = UIMgr::OpenPanel<ProbePanel>(60100);
    UIMgr::OpenPanel<DisposingPanel>(60200);
    settle();
    EXPECT_TRUE(kept->isOpened);
    EXPECT_FALSE(slow->isOpened);
}

TEST_F(Dialogs, EachPieceIsDrawnAboveThoseOnItsLayer) {
    const auto depthOf = [](const Ref<CoreUI>& piece, const char* path) {
        return piece->displayObject->at<Panel>(path)->depth();
    };
    const Ref<CoreUI> bag = openDialog(BAG);
    const Ref<CoreUI> page = openWithMask(BAG + 1, 0);
    // The layer starts at 500 and each panel within a piece takes the next depth: 501 and 502 for
    // the bag with its inner panel, so the page starts at 503. Closing everything gives the depths
    // back.
    EXPECT_EQ(depthOf(bag, ""), 501);
    EXPECT_EQ(depthOf(bag, "inner"), 502);
    EXPECT_EQ(depthOf(page, ""), 503);
    page->Close();
    DialogUtils::CloseAllDialog();
    EXPECT_EQ(UIMgr::GetParentLayer(GAME_UILAYER::GameDialogUI), 500);
}

TEST_F(Dialogs, PiecesOpenedOverEachOtherInTurnStayWhereTheStackPutsThem) {
    // A piece opened again goes just above the others that are open on its layer, not above the height that it
    // reached the last time: two tips opened over each other in turn would otherwise climb a step each time, and over
    // a long session the layer would rise above the layers over it.
    const auto depthOf = [](const Ref<CoreUI>& piece) { return piece->displayObject->at<Panel>("")->depth(); };
    for (int round = 0; round < 4; ++round) {
        const auto first = openWithMask(7, 0);
        const auto second = openWithMask(8, 0);
        // Each piece takes two depths, so the pair starts at 501 and 503 in every round, whichever
        // opens first.
        EXPECT_EQ(depthOf(second), depthOf(first) + 2) << round;
        EXPECT_EQ(depthOf(first), 501) << round;
        first->Close();
        second->Close();
        const auto again = openWithMask(8, 0);
        const auto over = openWithMask(7, 0);
        EXPECT_EQ(depthOf(again), 501) << round;
        EXPECT_EQ(depthOf(over), 503) << round;
        // Shown again while it is open, the top piece stays where it is.
        EXPECT_EQ(openWithMask(7, 0), over);
        EXPECT_EQ(depthOf(over), 503) << round;
        over->Close();
        again->Close();
    }
    EXPECT_EQ(UIMgr::GetParentLayer(GAME_UILAYER::GameDialogUI), 500);
}

TEST_F(Dialogs, AQuestionStaysAboveThePiecesOpenedAfterIt) {
    // As a reconnect closes the bag under a question to drop an item, and opens it again with its page: the question
    // went under them, out of sight, kept the hero's model hidden, and took the next question there too.
    std::string answered;
    openDialog(BAG);
    MessageBox4::instance()->Show("丢弃？", unowned([&](bool yes) { answered = yes ? "+" : "-"; }), "确定", "取消");
    settle();
    // The question is not a dialog of the chain and stays open here, while the bag below it closes
    // and comes back.
    DialogUtils::CloseAllDialog();
    const Ref<CoreUI> bag = openDialog(BAG);
    const Ref<CoreUI> page = openWithMask(BAG + 1, 0);
    const Ref<MessageBox4> question = MessageBox4::opened();
    ASSERT_TRUE(question);
    EXPECT_GT(question->maxOriginLayer, bag->maxOriginLayer);
    EXPECT_GT(question->maxOriginLayer, page->maxOriginLayer);
    // The camera that draws models is off while the question is up, and it must come on again once
    // the question has been answered.
    EXPECT_FALSE(GameMain::ui3DCamera->enabled());
    tap("btnConfirm");
    EXPECT_EQ(answered, "+");
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());
    page->Close();
    DialogUtils::CloseAllDialog();
}

TEST_F(Dialogs, TheListsForgetThisVeryPieceWhateverItsIdIsNow) {
    const auto panel = openWithMask(7, 0);
    const auto stranger = make<ProbePanel>();
    // Opened directly and not through UIMgr, this piece has the id of the panel without being the
    // one listed. Its disposal must not remove the panel's entries.
    stranger->Open({}, 7);
    settle();
    stranger->CloseAndDispose();
    EXPECT_EQ(UIMgr::GetPanel(7), panel);
    EXPECT_EQ(UIMgr::GetOpenedUI(7), panel);

    // The panel now goes by 8 while it was listed under 7. Looking up the entry by its current id
    // on disposal would leave a dead piece under 7.
    panel->Open({}, 8);
    panel->CloseAndDispose();
    EXPECT_FALSE(UIMgr::GetPanel(7) || UIMgr::GetOpenedUI(7));
    EXPECT_EQ(UIMgr::GetParentLayer(GAME_UILAYER::GameDialogUI), 500);
}

TEST_F(Dialogs, AScriptAloneMakesADialogWithPages) {
    registerScriptedUI();
    // The request comes from Lua as an event and names a page, not the dialog; the dialog opens
    // with that page selected.
    LuaMgr::DoString("jade.GameMain.evtMgr:dispatch('lua_open_dialog', 9000200, nil, false)");
    settle();
    EXPECT_EQ(textOf("topic1/Label"), "技能");
    tap("tabBasics");
    EXPECT_EQ(textOf("topic1/Label"), "行走");
    // Switching the tab has to close the page that came with the dialog.
    EXPECT_FALSE(UIMgr::GetOpenedUI(9000200));

    tap("btnLegend");
    EXPECT_FALSE(shows("HandbookDialog"));
    tap("LegendDialog/btnClose");
    // Closing the legend brings the handbook back with the tab that was last chosen, not with the
    // page that it was first opened for.
    EXPECT_EQ(textOf("topic1/Label"), "行走");
    LuaMgr::DoString("jade.GameMain.evtMgr:dispatch('lua_close_all_dialog')");
    EXPECT_TRUE(UIMgr::openedFunIDs().empty());
}

TEST_F(Dialogs, TheHeaderFollowsTheHeroOnlyWhileItsDialogIsOpen) {
    std::map<int, uint64_t> counts{{8, 9999999}, {9, 99999999}, {10, 150000000}, {30, 5}};
    DialogHeader::heroCount = unowned([&](int type) { return counts[type]; });
    registerScriptedUI();
    const Ref<DialogBase> dialog = openDialog(HANDBOOK);
    // 9999999 is still written out in full. Larger counts are shortened to one decimal and cut,
    // not rounded: 99999999 / 10000 = 9999.9999 gives 9999.9万, and 150000000 gives 1.5亿.
    EXPECT_EQ(textsIn("header"), (std::vector<std::string>{"仙途手册", "9999999", "1.5亿", "9999.9万"}));

    const auto spend = [&](uint64_t left) {
        counts[8] = left;
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER, 1, {});
    };
    dialog->header->SetModuleIdealItemType(30);
    spend(12);
    EXPECT_EQ(textOf("txtMoney"), "5");
    // The label is held by reference, because its text is read below while the dialog is closed.
    const Ref<Label> copper = find("txtMoney2")->get<Label>();
    tap("btnBack");
    spend(3);
    // The change to 3 arrives while the dialog is closed, so the label keeps 12. The next opening
    // reads the counts afresh and catches up.
    EXPECT_EQ(copper->text(), "12");
    openDialog(HANDBOOK);
    EXPECT_EQ(copper->text(), "3");
}

TEST_F(Dialogs, TheHeaderLeadsToHelpAndToTheResourceGuide) {
    // This row has a title but an empty text. Its panel is open when help is asked for, and
    // nothing of it may be told.
    addRow("client_helpnotice", {{"id", 10070100}, {"title", "主界面"}, {"desc", ""}});
    addRow("client_helpnotice", {{"id", 9000100}, {"title", "入门"}, {"desc", "说明"}});
    std::string told;
    DialogHeader::showHelp = unowned([&](const std::string& title, const std::string& desc) { told += title + desc; });
    GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, unowned([&](int id) { told += std::to_string(id); }));
    openWithMask(10070100, 0);
    registerScriptedUI();
    // Told to show its help button, the header answers a tap with the first row that has something
    // to say, here the one of the handbook's page.
    openDialog(HANDBOOK)->header->SetBtnQuestionActive(true);
    for (const char* button : {"btnQuestion", "money2Bg", "emoney2Bg", "btnClose"}) tap(button);
    EXPECT_EQ(told, "入门说明14");
    EXPECT_FALSE(UIMgr::HasDialogOpened());
}

TEST_F(Dialogs, TheHelpButtonShowsOnlyWhileAnOpenPieceHasHelp) {
    addRow("client_helpnotice", {{"id", CHAT + 100}, {"title", "聊天"}, {"desc", "说明"}});
    registerScriptedUI();
    const Ref<DialogHeader> header = openDialog(HANDBOOK)->header;
    header->SetBtnQuestionActive(true);
    // Switching the button on is only half of the condition; an open piece must also have a help
    // row.
    EXPECT_FALSE(shows("btnQuestion")) << "the table explains none of the open pieces: a tap would answer nothing";
    // The panel belongs to another family than the dialog, yet its row is enough to bring up the
    // button.
    const Ref<ProbePanel> chat = openWithMask(CHAT + 100, 0);
    EXPECT_TRUE(shows("btnQuestion"));
    header->SetBtnQuestionActive(false);
    EXPECT_FALSE(shows("btnQuestion")) << "the dialog withdrew it";
    header->SetBtnQuestionActive(true);
    chat->Close();
    settle();
    EXPECT_FALSE(shows("btnQuestion")) << "its help closed with the panel";
    // From here on the button no longer depends on the help table, so it shows although no open
    // piece has a row.
    header->KeepOwnHelp();
    EXPECT_TRUE(shows("btnQuestion")) << "the dialog answers it itself";
}

}  // namespace
}  // namespace jade::test
