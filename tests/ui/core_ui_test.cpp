/*
 * Follows a CoreUI piece through its life: loading its layout, getting ready, opening, showing,
 * closing and being disposed, with the hooks that run at each stage. ProbePanel records the hooks,
 * and steps() hands over what was recorded since the last call, so each expectation covers only
 * the stretch before it. The tests interrupt that path at different points, from code, from a hook
 * or from a holding dialog, and add Lua scripts that replace or follow hooks. The last ones check
 * atlas lookup, how models line up with widgets, and taps.
 */
#include "assets/data/db_helper.h"
#include "assets/data/db_utils.h"
#include "assets/ui_atlas_utils.h"
#include "core/lua/lua_mgr.h"
#include "engine/data/bundle.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "probe.h"
#include "support/logs.h"
#include "support/paths.h"
#include "support/pointer.h"
#include "ui/scripted/lua_ui.h"
#include "widgets/sprite.h"

namespace jade::test {
namespace {

constexpr Event<int> PING{"ping"};

using PanelLife = ProbeTest;

// Counts the direct children of the dialog layer. The layout of a page held by a dialog lies
// inside that dialog's layout and does not count on its own.
int layoutsShown() {
    return GameMain::GameDialogUI->childCount();
}

/// Names the script of the function id, as a row of the script database does.
void addScriptRow(int funID) {
    // The database lives in memory and goes with its connection, so the row has to be read by
    // GetPanelLua before luaDB leaves scope.
    DBHelper luaDB("URI=file::memory:", DBHelper::Access::ReadWrite);
    luaDB.Execute("create table client_luas (type integer, uirid text, luaname text, funid integer)");
    luaDB.Execute("insert into client_luas values (3, 'Probe', 'probe', ?)", {funID});
    DBUtils::GetPanelLua(luaDB);
}

/// Gives the function id a script.
void addScript(int funID, const std::string& script) {
    addBundle("luas/probe", {{"probe.lua", script}});
    // The row only names the script. Tests that call addScriptRow alone get a function id whose
    // script bundle, luas/probe, cannot be loaded.
    addScriptRow(funID);
}

TEST_F(PanelLife, OpensInStagesAndKeepsItsLayoutUntilDisposed) {
    const auto panel = make<ProbePanel>();
    panel->Open("first", 7);
    // Finishing the loads brings only the first hook. Each 20 ms after that lets one more stage
    // through, and the layout is neither placed nor visible until the last, although isOpened is
    // already true from the ready stage on.
    finishLoads();
    EXPECT_EQ(panel->steps(), "before");
    FrameLoop::advance(20);
    EXPECT_EQ(panel->steps(), "ready");
    EXPECT_TRUE(panel->isOpened);
    FrameLoop::advance(20);
    EXPECT_EQ(panel->steps(), "opened");
    EXPECT_FALSE(shows("Probe"));
    FrameLoop::advance(20);
    EXPECT_EQ(panel->steps(), "shown");
    EXPECT_EQ(find("Probe")->localPosition(), Vec3(-150, 100, 0));

    panel->Open("second", 7);
    panel->Close();
    panel->Close();
    EXPECT_FALSE(shows("Probe"));
    panel->Open("third", 7);
    // Opening an open panel with the same id and closing a closed one add no steps. The third
    // opening skips before and ready because the layout was kept, and it opens at once; its shown
    // stage would come a frame later.
    EXPECT_EQ(panel->steps(), "closed opened");

    const Handle<CoreUI> handle = panel;
    panel->CloseAndDispose();
    // A disposed panel cannot be opened again, and the show still pending from the third opening
    // is dropped. The handle turns false on disposal even though the test still holds a reference
    // to the panel.
    panel->Open();
    settle();
    EXPECT_EQ(panel->steps(), "closed disposed");
    EXPECT_FALSE(handle);
    EXPECT_EQ(layoutsShown(), 0);
}

TEST_F(PanelLife, ClosingWhileLoadingShowsNothingAndOpeningAgainShowsOne) {
    const auto abandoned = UIMgr::OpenPanel<ProbePanel>(7);
    abandoned->Close();
    settle();
    // Closed while its layout was still loading, the panel ends up disposed without running a
    // single hook, and UIMgr no longer lists it.
    EXPECT_EQ(abandoned->state, UIState::DISPOSED);
    EXPECT_EQ(abandoned->steps(), "");
    EXPECT_FALSE(UIMgr::GetPanel(7));

    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    // The load is still under way at both calls, so the reopening carries on with the same piece.
    // One run of the hooks and one layout prove that nothing was loaded or built twice.
    panel->Close();
    panel->Open();
    settle();
    EXPECT_EQ(panel->steps(), "before ready opened shown");
    EXPECT_EQ(layoutsShown(), 1);
}

TEST_F(PanelLife, ClosedWithinTheReadyWaitItGetsReadyAtTheNextOpening) {
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    finishLoads();
    // The layout has arrived and before has run, but not ready. Closing here puts the remaining
    // stages off without undoing the first, so the next opening continues with ready and does not
    // repeat before.
    panel->Close();
    settle();
    EXPECT_EQ(panel->steps(), "before");
    panel->Open();
    settle();
    EXPECT_EQ(panel->steps(), "ready opened shown");
    EXPECT_EQ(find("Probe")->localPosition(), Vec3(-150, 100, 0));
}

TEST_F(PanelLife, APageWhoseDialogGoesBeforeThePageIsReadyNeverShows) {
    // Still loading, or loaded and waiting to get ready, when the dialog that holds it is disposed.
    for (const bool loaded : {false, true}) {
        // Each round has its own id, so that the second cannot pick up a page left by the first.
        const int pageID = loaded ? 9 : 8;
        const auto dialog = UIMgr::OpenPanel<ProbePanel>(7);
        settle();
        const auto page = UIMgr::OpenPanel<ProbePanel>(pageID, dialog->displayObject, dialog);
        // The handler writes to a label inside the page's layout. If the page opened after the
        // dialog had taken the layout away, it would touch what is gone.
        page->whenOpened = {page, [&] { page->fields->txtName->setText("y"); }};
        if (loaded) finishLoads();
        dialog->CloseAndDispose();
        settle();
        EXPECT_EQ(page->steps(), loaded ? "before" : "") << loaded;
        EXPECT_EQ(page->state, UIState::DISPOSED) << loaded;
        EXPECT_FALSE(UIMgr::GetPanel(pageID)) << loaded;
        EXPECT_EQ(layoutsShown(), 0) << loaded;
    }
}

TEST_F(PanelLife, APageThatKeptItsLayoutInADisposedDialogComesBackAsANewOne) {
    const auto first = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    const auto page = UIMgr::OpenPanel<ProbePanel>(8, first->displayObject, first);
    settle();
    // A closed page keeps its layout, which lies inside the dialog's, so disposing the dialog
    // takes it along. The page itself gets no hook for that, as the steps below show.
    page->Close();
    first->CloseAndDispose();
    settle();
    EXPECT_EQ(page->steps(), "before ready opened shown closed");

    const auto second = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    const auto again = UIMgr::OpenPanel<ProbePanel>(8, second->displayObject, second);
    settle();
    EXPECT_NE(again, page);
    // The old page lost its layout and cannot be shown again, so asking for the id makes a new
    // piece inside the second dialog. The old one ends as disposed with no further hook run.
    EXPECT_EQ(page->state, UIState::DISPOSED);
    EXPECT_EQ(page->steps(), "");
    EXPECT_TRUE(again->isOpened);
    EXPECT_TRUE(again->displayObject->isInside(second->displayObject.get()));
}

TEST_F(PanelLife, AHookMayCloseThePieceOrThrow) {
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    panel->whenOpened = {panel, &ProbePanel::Close};
    settle();
    // The close comes from within the opened hook, so the shown stage that should follow must be
    // dropped; otherwise a closed panel would appear.
    EXPECT_EQ(panel->steps(), "before ready opened closed");
    EXPECT_FALSE(shows("Probe"));

    panel->whenOpened = unowned([] { throw Error("no data"); });
    panel->Open();
    settle();
    EXPECT_TRUE(faulted("no data"));
    // An exception in the hook is logged and does not stop the opening, so the panel still shows.
    EXPECT_TRUE(shows("Probe"));
}

TEST_F(PanelLife, ListenersAndTimersEndWithTheOpening) {
    int heard = 0, ticks = 0;
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    panel->whenOpened = {panel, [&] {
                             // The listener and the timer are set up anew at each opening. If
                             // those of the first survived, the second event would count twice and
                             // give 20, and the event sent while closed would add 1 more.
                             panel->listenWhileOpen(PING, [&](int amount) { heard += amount; });
                             panel->every(1000, [&] { ++ticks; });
                         }};
    settle();
    panel->Close();
    GameMain::evtMgr->dispatch(PING, 1);
    FrameLoop::advance(3000);
    panel->Open();
    GameMain::evtMgr->dispatch(PING, 10);
    FrameLoop::advance(2500);
    EXPECT_EQ(heard, 10);
    // The 3000 ms spent closed add no ticks, and 2500 ms open give two, at 1000 and 2000 ms.
    EXPECT_EQ(ticks, 2);
}

TEST_F(PanelLife, ABrokenLayoutLeavesThePieceReadyToTryAgain) {
    // This layout lacks the btnGo that the panel's fields expect, and the logged fault names it.
    addBundle("ui/Probe", {{"Probe.layout", R"(<layout name="Probe" size="10 10"><label name="txtName"/></layout>)"}});
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    EXPECT_TRUE(faulted("btnGo"));
    // Going back to INIT, with nothing left on the layer, is what lets the same object load the
    // mended layout below.
    EXPECT_EQ(panel->state, UIState::INIT);
    EXPECT_EQ(layoutsShown(), 0);

    addBundle("ui/Probe", {{"Probe.layout", PROBE_LAYOUT}});
    panel->Open();
    settle();
    EXPECT_TRUE(panel->isOpened);
}

TEST_F(PanelLife, ASingletonIsMadeAnewAfterItsDisposal) {
    struct Tip : ProbePanel, SingleUI<Tip> {
        void init() override { disposesOnClose = true; }
        void onUIReady() override { fields->btnGo->onClick.connect(this, &Tip::Close); }
    };
    // existing() only looks; instance() makes the piece when there is none. Asking with instance()
    // here would create what the test says is absent.
    EXPECT_FALSE(Tip::existing());
    Tip::instance()->Open();
    settle();
    const Handle<Tip> first = Tip::opened();
    ASSERT_TRUE(first);
    tap("btnGo");
    // The tap closes the tip, and disposesOnClose turns that into disposal. The static access has
    // to forget it then, or instance() would return a dead piece in place of a fresh one in INIT.
    EXPECT_FALSE(first || Tip::existing());
    EXPECT_EQ(Tip::instance()->state, UIState::INIT);
}

TEST_F(PanelLife, ItsOwnAtlasLivesWhileItIsOpenAndIsLentToItsPages) {
    const Ref<Bundle> sample = Bundle::fromFile(contentDir() + "/plain/ui/LoadScenePanel-res");
    // The panel's own atlas is looked up under the layout's name with -res added, so a sample
    // atlas is put there under that name.
    addBundle("ui/Probe-res", {{"Probe-res.atlas", sample->text("LoadScenePanel-res.atlas")},
                               {"LoadScenePanel-res.png", sample->text("LoadScenePanel-res.png")}});
    const auto panel = make<ProbePanel>();
    panel->isNeedAtlas = true;
    panel->Open();
    settle();
    const Handle<Atlas> first = panel->atlas;
    ASSERT_TRUE(first);
    const Ref<Sprite> cell = Node::create("cell", panel->displayObject)->add<Sprite>();
    cell->uiAtlasName = "Probe-res";
    // The cell was created by code after the layout had loaded, so the panel has to be told of it
    // to give it the atlas, and to give it the new one after a reopening.
    panel->AddUISprites(cell->node());

    panel->Close();
    EXPECT_FALSE(first);
    panel->Open();
    // Closing let the atlas go, so the reopening has to load again although the layout was kept.
    EXPECT_EQ(panel->state, UIState::LOADING);
    settle();
    ASSERT_TRUE(panel->isOpened && panel->atlas);
    EXPECT_EQ(cell->atlas(), panel->atlas);
    // The page is given its holder's atlas by the call itself; nothing is awaited here.
    EXPECT_EQ(UIMgr::OpenPanel<ProbePanel>(7, nullptr, panel)->atlasDictionary.at("Probe-res"), panel->atlas);
}

TEST_F(PanelLife, AScriptReplacesOrFollowsTheBuiltInHooks) {
    // The table's name is luaui followed by the function id. Each hook in it appends its name to
    // calls, so the order of the script's side can be compared with the panel's own steps.
    addScript(7, R"(
        calls = {}
        luaui7 = {}
        for name in ("luaInit luaUIReady luaUIReadyUpdate luaOpenedUpdate luaActive luaClose luaDispose"):gmatch("%S+") do
            luaui7[name] = function() calls[#calls + 1] = name end
        end)");
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    panel->SetActive(false);
    // Hiding is a state of its own and not a closing: the closed step and luaClose still come
    // once, with the disposal below.
    EXPECT_EQ(panel->state, UIState::HIDE);
    panel->CloseAndDispose();
    // The ready step is missing because luaUIReady takes its place, while luaOpenedUpdate,
    // luaClose and luaDispose run in addition to the panel's own hooks.
    EXPECT_EQ(panel->steps(), "before opened shown closed disposed");
    EXPECT_EQ(LuaMgr::DoString("return table.concat(calls, ' ')").at(0),
              "luaInit luaUIReady luaOpenedUpdate luaClose luaDispose");
}

TEST_F(PanelLife, AScriptWithoutItsTableIsReported) {
    addScript(7, "luaui8 = {}");
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    EXPECT_TRUE(faulted("luaui7"));
    // The script loads but defines the table of another id, so the opening goes no further than
    // LOADING.
    EXPECT_EQ(panel->state, UIState::LOADING);
}

TEST_F(PanelLife, APanelOfItsScriptAloneStaysShutWithoutItAndTriesAgain) {
    addScriptRow(7);
    const auto panel = UIMgr::OpenPanel<LuaPanel>(7);
    settle();
    EXPECT_TRUE(faulted("luas/probe"));
    // LuaPanel has nothing to show without its script, so it returns to INIT and leaves no layout.
    // Once the bundle exists, the next request for the id loads and opens it.
    EXPECT_EQ(panel->state, UIState::INIT);
    EXPECT_FALSE(panel->isOpened);
    EXPECT_EQ(layoutsShown(), 0);

    addScript(7, "calls = {} luaui7 = {luaInit = function() calls[1] = 'luaInit' end}");
    const auto again = UIMgr::OpenPanel<LuaPanel>(7);
    settle();
    EXPECT_TRUE(again->isOpened);
    EXPECT_EQ(LuaMgr::DoString("return table.concat(calls, ' ')").at(0), "luaInit");
}

TEST_F(PanelLife, APanelOfItsOwnOpensWhenItsScriptCannotBeHad) {
    addScriptRow(7);
    const auto panel = UIMgr::OpenPanel<ProbePanel>(7);
    settle();
    EXPECT_TRUE(faulted("luas/probe"));
    // A panel with hooks of its own does not depend on the script: the failed load is logged and
    // the opening goes on.
    EXPECT_TRUE(panel->isOpened);
    EXPECT_EQ(layoutsShown(), 1);
}

TEST_F(UITest, SpritesFindTheAtlasThatTheyName) {
    // The map passed in comes before the shared atlases, so common-res gives the battle atlas
    // here, while plain common still finds the shared one.
    const AtlasMap own{{"common-res", UIResource::battleAtlas()}};
    const struct {
        const char* atlasName;
        const char* spriteName;
        Ref<Atlas> expected;
    } cases[] = {
        {"common-res", "white", UIResource::battleAtlas()},
        {"common", "white", UIResource::common()},
        {"icon-common-res", "redPoint", UIResource::iconCommon()},
        {"dialog-common-res", "place_1", UIResource::dialogCommon()},
        {"dialog-common-res", "emoji_1", UIResource::dialogCommon1()},
        {"unknown-res", "white", UIResource::frameAnimation()},
    };
    for (const auto& [atlasName, spriteName, expected] : cases) {
        const Ref<Sprite> sprite = Node::create("sprite")->add<Sprite>();
        sprite->uiAtlasName = atlasName;
        sprite->setSpriteName(spriteName);
        // The frame animation atlas is set beforehand as a marker: a sprite with an unknown atlas
        // name must keep the one that it has. The two dialog-common-res cases differ only in the
        // sprite, which decides between two atlases.
        sprite->setAtlas(UIResource::frameAnimation());
        UIAtlasUtils::SetTargetAtlas(sprite->node(), own);
        EXPECT_EQ(sprite->atlas(), expected) << atlasName << " " << spriteName;
    }
}

TEST(GameScene, AModelStandsOverItsWidgetOnANarrowScreen) {
    Screen::setSize({1024, 768});
    startUI();
    const Ref<Node> anchor = Node::create("anchor", GameMain::GameDialogUI);
    anchor->setLocalPosition({960, -270, 0});
    const Ref<Node> model = Node::create("model", GameMain::RootUIActor);
    model->setLocalPosition(CoreUI::GetCamera3DPosition({}, anchor->position()));
    for (const Ref<Camera>& camera : {GameMain::ui3DCamera, GameMain::uiEffect3DCamera}) {
        const Vec3 onScreen = camera->worldToScreen(model->position());
        // The screen's 1024 pixels span 1920 widget units, a scale of 0.5333. So x is 512 + 960 *
        // 0.5333 = 1024 and y is 384 - 270 * 0.5333 = 240, seen alike by both 3D cameras.
        EXPECT_NEAR(onScreen.x, 1024, 0.1);
        EXPECT_NEAR(onScreen.y, 240, 0.1);
    }
}

// A desktop window can be resized: the widgets' root then keeps all that was on the screen on it, and the models
// among the widgets must shrink with them.
TEST(GameScene, AModelKeepsToTheSizeOfItsWidgetsWhenTheWindowChangesShape) {
    Screen::setSize({1280, 720});
    startUI();
    // Measures how many pixels apart two nodes appear when one is moved by step from the other
    // under the same parent.
    const auto pixels = [](const Ref<Camera>& camera, const Ref<Node>& parent, Vec3 step) {
        const Ref<Node> from = Node::create("from", parent);
        const Ref<Node> to = Node::create("to", parent);
        to->setLocalPosition(step);
        return glm::distance(Vec2(camera->worldToScreen(from->position())),
                             Vec2(camera->worldToScreen(to->position())));
    };
    const auto modelPerWidget = [&] {
        return pixels(GameMain::ui3DCamera, GameMain::RootUIActor, {1, 0, 0}) /
               pixels(GameMain::uiCamera, GameMain::GameDialogUI, {100, 0, 0});
    };
    const float started = modelPerWidget();
    for (const glm::ivec2& size : {glm::ivec2(640, 720), glm::ivec2(1280, 1440), glm::ivec2(2560, 720)}) {
        Screen::setSize(size);
        // A frame has to pass before cameras and root follow the new size. Only the ratio of model
        // to widget is compared with its value at the start, as both may change in pixels.
        FrameLoop::advance(20);
        EXPECT_NEAR(modelPerWidget() / started, 1, 1e-3) << size.x << "x" << size.y;
    }
}

TEST_F(PanelLife, ATapJustAfterAPageArrivesMeetsThePageWhereItIsPlaced) {
    // A page that opens at once sits in the middle of its holder until its final show places it, a frame later: here
    // over the button of a page below, which the tap is meant for.
    struct Page : ProbePanel {
        int clicks = 0;
        bool goesAside = false;
        // Without the delay the page is open as soon as its load ends, which leaves a moment in
        // which it is open but not yet placed.
        void beforeUIReady() override { isNeedDelayOpen = false; }
        void onUIReady() override {
            fields->btnGo->onClick.connect(this, [this] { ++clicks; });
        }
        void delaySetPosition() override {
            if (goesAside) setPosition(5000, 0);
        }
    };
    const auto below = make<Page>();
    below->Open();
    settle();
    const auto page = make<Page>();
    page->goesAside = true;
    page->Open();
    finishLoads();
    ASSERT_TRUE(page->isOpened);
    // The point is taken while the new page still covers the middle, so both buttons lie under it.
    // The page has to be moved to 5000 before the tap is delivered for the lower button to get it.
    tapAt(screenPointOf(page->fields->btnGo->node()));
    EXPECT_EQ(page->clicks, 0) << "the tap came before the page was placed";
    EXPECT_EQ(below->clicks, 1);
    EXPECT_EQ(page->displayObject->localPosition().x, 5000);
}

}  // namespace
}  // namespace jade::test
