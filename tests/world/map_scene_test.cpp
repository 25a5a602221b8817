/*
 * Runs the scene of a map in a simulated world: taps and walking, transport points, preloading,
 * the moving sky and the effects placed on a map. The tests move time forward by hand and let
 * pending loads finish before they count nodes by name, since effects and pictures arrive later
 * than the call that asks for them. Several tests end a thing early or twice, to show that late
 * loads and timers then do nothing.
 */
#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "core/map/game_map_display_root.h"
#include "engine/loop/frame_loop.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_mgr.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/scene.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/framework/ui_mgr.h"
#include "world/scene/map_effect_mgr.h"
#include "world/scene/map_effect_utils.h"
#include "world/scene/map_move.h"
#include "world/scene/map_preloader.h"
#include "world/scene/tiled_map.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
using MapSceneTest = WorldTest;

/// How many shown nodes below `root` have this in their name.
int countShown(const Ref<Node>& root, std::string_view name) {
    // A hidden node hides everything below it, so its branch is not searched.
    if (!root->activeInHierarchy()) return 0;
    // A match ends the search in its branch: an effect whose parts repeat its name still counts
    // once.
    if (root->name().find(name) != std::string::npos) return 1;
    int count = 0;
    for (const Ref<Node>& child : root->children()) count += countShown(child, name);
    return count;
}

int effectsShown(std::string_view id) {
    // An effect that was requested but not loaded yet has no node to be counted.
    finishLoads();
    return countShown(GameMain::effectScene->parent(), id);
}

TEST_F(MapSceneTest, ATapWalksToItsNodeUnderOneMarker) {
    enterWorld();
    tapNode(25, 33);
    // The second tap replaces the first while the hero is still walking, and the marker moves
    // along instead of being doubled.
    tapNode(36, 28);
    EXPECT_EQ(effectsShown("fx_diandi"), 1);
    FrameLoop::advance(3000);
    EXPECT_EQ(std::pair(hero().nodeX, hero().nodeY), (std::pair<uint16_t, uint16_t>(36, 28)));

    // The marker has given itself back, and is somebody else's effect now.
    addEffect("lasting", R"(<particles loop="yes"/>)");
    std::vector<Handle<Effect>> others;
    // Enough requests to use up pooled effects, the former marker among them. If the map still
    // held on to that marker, the next tap would take it away from its new owner.
    for (int i = 0; i < 300; ++i) others.push_back(Effect::Request("lasting"));
    tapNode(30, 30);
    EXPECT_TRUE(std::ranges::all_of(others, [](const Handle<Effect>& effect) { return static_cast<bool>(effect); }));
    for (const Handle<Effect>& effect : others) Effect::Release(effect);
}

TEST_F(MapSceneTest, ATapOnAnActorIsNoWalk) {
    enterWorld();
    addNPC(1101, 34, 28);
    // The NPC on this node takes the tap, so the ground beneath it does not.
    tapNode(34, 28, 1);
    EXPECT_FALSE(hero().isMoving());
}

TEST_F(MapSceneTest, ItTakesADoubleTapToStopAnAutoRun) {
    enterWorld();
    Messages messages;
    map().AutoRunToMpos(0, 70, 70);
    tapNode(30, 25);
    // The pause makes the first two taps two single ones, each answered with the hint. The third
    // follows the second at once, and these two form the double tap.
    FrameLoop::advance(600);
    tapNode(30, 25);
    EXPECT_TRUE(map().isAutoRuning());
    EXPECT_EQ(messages.take(), Lines(2, "双击屏幕停止自动寻路"));
    tapNode(30, 25);
    EXPECT_FALSE(map().isAutoRuning());
}

TEST_F(MapSceneTest, TransportsAreMarkedNamedAndTakenAway) {
    addMap(1901);
    addRow("client_zr_base_mapswitch_point", {{"id", 90},
                                              {"mapid", FIELD},
                                              {"posx", 35},
                                              {"posy", 30},
                                              {"targetmap", 1901},
                                              {"needshow", 1},
                                              {"name", "彼岸"}});
    addRow("client_zr_base_map_jump", {{"id", 90}, {"mapid", FIELD}, {"x", 20}, {"y", 20}});
    enterWorld();
    // Neither point needs an exact hit: (37, 32) is two nodes from the transport on both axes and
    // (21, 19) is one from the jump.
    EXPECT_TRUE(map().IsTansport(37, 32) && map().IsJump(21, 19));
    EXPECT_EQ(textsIn("TransportNamePanel-90"), Lines{"彼岸"});
    EXPECT_EQ(effectsShown("fx_cj_chuansong"), 1);
    // A jump point can be used although no such effect is shown for it.
    EXPECT_EQ(effectsShown("fx_cj_tiaoyue"), 0);

    changeMap(1901, 30, 30);
    finishMapChange();
    EXPECT_FALSE(map().IsTansport(35, 30) || shows("TransportNamePanel-90"));
    EXPECT_EQ(effectsShown("fx_cj_chuansong"), 0);
}

TEST_F(MapSceneTest, AMapFetchesItsResourceGroupFirstAndLoadsEvenWhenThatFails) {
    addMap(1901, {{"urltype", 7}});
    // Puts both files into group 7, the urltype of the map above, and hides one of them. The
    // unhidden file has to be there before the map loads, while the hidden one may follow in the
    // background: one file of 512 bytes each, 1 KB together.
    DBHelper(GameConfig::LocalDBConnectionURL + GameConfig::SERVER_VERSION_DB, DBHelper::Access::ReadWrite)
        .Execute(
            "update t_res_version set type = 7, size = 512, hide = (id = 'maps/1002/c1') where id like 'maps/1002/%'");
    // One file is unknown to the client and the other outdated, so both are due for download.
    GameDB::ClientVersionData.erase("maps/1002/c0");
    GameDB::ClientVersionData["maps/1002/c1"] = "older";
    enterWorld(10, 1, 1901);
    // The fetch failed, and the image count reported below shows that the map went on loading all
    // the same.
    EXPECT_TRUE(faulted("maps/1002/c0"));

    Lines reports;
    for (const FakeHttp::Request& request : http->requests()) reports.push_back(request.field("extension"));
    EXPECT_EQ(reports.at(1), "mapid1901--mustAsset-count1size512B--backAssetcount1--totalSize1KB");
    EXPECT_EQ(reports.at(2), "mapid1901-mapImageCount8");
}

TEST_F(MapSceneTest, TheFirstMapPreloadsOnlyTheHerosSkillsAndTheNextTheRest) {
    clearTable("client_zr_base_magictypeeffect");
    for (const int type : {101, 208, 301, 309}) {
        addRow("client_zr_base_magictypeeffect",
               {{"type", type}, {"effect", fmt::format("e{}", type)}, {"hurteffect", "0"}});
    }
    createHero(1, 2);
    const auto preloader = make<MapPreloader>(GameMain::effectScene);
    const auto effectsFor = [&](int64_t mapID, bool isEntry) {
        // The preloader remembers what it has prepared, so the order of the four calls below
        // matters.
        preloader->prepare(mapID, isEntry);
        return preloader->prevLoadRoleEffectList();
    };
    // The entry into this map is limited to the hero's own skill. The next map brings the others
    // without e208, and a repeat has nothing left to add.
    EXPECT_EQ(effectsFor(1001, true), Lines{"e208"});
    EXPECT_EQ(effectsFor(FIELD, false), (Lines{"e101", "e301"}));
    EXPECT_EQ(effectsFor(FIELD, false), Lines{});
    // An entry starts over and lists again what was prepared before; type 309 is not in any of the
    // lists.
    EXPECT_EQ(effectsFor(FIELD, true), (Lines{"e101", "e208", "e301"}));
}

TEST_F(MapSceneTest, APreloadEndsOnceEvenWhenItTimesOut) {
    // Mixes usable rows with a model that cannot be found and a sort of 7, neither of which may
    // keep the preload from ending.
    for (const auto& [sort, name] : {std::pair{1, "1101"}, {2, "11004"}, {2, "404"}, {3, "fx_diandi"}, {7, "x"}}) {
        addRow("client_mappreload", {{"mapid", FIELD}, {"sort", sort}, {"name", name}});
    }
    createHero();
    const auto preloader = make<MapPreloader>(GameMain::effectScene);
    int ended = 0;
    preloader->prepare(FIELD, false);
    preloader->startPrevLoadAssets(unowned([&] { ++ended; }));
    // With loading stopped, time alone can end the preload: not yet after 4900 ms, but by 5100.
    GameMain::loadMgr->setEnabled(false);
    FrameLoop::advance(4900);
    EXPECT_EQ(ended, 0);
    FrameLoop::advance(200);
    EXPECT_EQ(ended, 1);

    GameMain::loadMgr->setEnabled(true);
    // The loads now come in late. They must neither call the end a second time nor leave a
    // preloaded model standing in the scene.
    finishModels(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(countShown(Node::root(), "wolf"), 0);

    preloader->prepare(FIELD, false);
    preloader->startPrevLoadAssets(unowned([&] { ++ended; }));
    // No frame has passed since the start, so with a full cache the callback runs inside the call
    // itself.
    EXPECT_EQ(ended, 2) << "all is cached now";
}

TEST_F(MapSceneTest, TheSkyScrollsUnderTheCameraAndLateBundlesBuildNothing) {
    const GameMapDisplayRoot& anchors = *GameMain::gameMap;
    const Ref<Row> row = Row::of({{"rid", "1003"}, {"backgroundpixelwidth", 2048}, {"backgroundpixelheight", 1024}});
    const Ref<MapMoveBase> sky = MapMoveFactory::CreateMapMove(1003);
    // The camera is placed before the sky is built, because the sky takes its position from it.
    GameMain::cameraRoot->setLocalPosition({-20, 2, 30});
    sky->CreateMap(row);
    finishLoads();
    EXPECT_EQ(countShown(anchors.mapbackground, "back0_"), 4);
    EXPECT_NEAR(anchors.mapbackground->position().x, -20 + 13.328, 0.01);
    EXPECT_NEAR(anchors.mapbackground->position().z, 30 - 13.25, 0.01);
    FrameLoop::advance(20480 + 5120);
    // Time for one full round and a quarter of the next. 5120 ms move the sky by -1, so without
    // starting over after 20480 ms it would stand at -5.
    EXPECT_NEAR(anchors.mapBackgroundMove->localPosition().x, -1, 0.01);

    sky->Dispose();
    // Disposing twice is allowed.
    sky->Dispose();
    const Ref<MapMoveBase> hasty = MapMoveFactory::CreateMapMove(1003);
    hasty->CreateMap(row);
    // Disposed before its bundles have arrived; they must find nobody to build for.
    hasty->Dispose();
    settle();
    EXPECT_EQ(countShown(anchors.mapbackground, "back0_"), 0);
    EXPECT_EQ(anchors.mapBackgroundMove->localPosition(), Vec3(0));
}

TEST_F(MapSceneTest, MapEffectsFollowTheHeroTheDialogsAndTheStory) {
    // The five effects differ in nothing but their type, so every difference in what is shown
    // comes from it. Types 0, 2 and 3 show on entry, type 1 waits for the hero to come near, and
    // type 4 stays away throughout.
    for (const int type : {0, 1, 2, 3, 4}) {
        addEffect(fmt::format("kind{}", type), R"(<particles loop="yes"/>)");
        addRow("client_mapeffect", {{"id", 90 + type},
                                    {"mapid", FIELD},
                                    {"rid", fmt::format("kind{}", type)},
                                    {"type", type},
                                    {"posx", 20},
                                    {"posy", 20},
                                    {"distance", 5},
                                    {"hideBySituationStart", 7}});
    }
    const auto shown = [] {
        std::string kinds;
        // Writes a digit as often as its effect is shown, so a doubled effect would read "0023"
        // and fail.
        for (const char kind : std::string("01234")) kinds.append(effectsShown(std::string("kind") + kind), kind);
        return kinds;
    };
    enterWorld();
    EXPECT_EQ(shown(), "023");
    // At (26, 20) the hero is six nodes off, one too many. At (25, 15) he is five off on both
    // axes, which counts as near. Once shown, the effect stays even when he goes to (60, 60).
    for (const auto& [x, y, kinds] : {std::tuple{26, 20, "023"}, {25, 15, "0123"}, {60, 60, "0123"}}) {
        hero().FlashTo(x, y);
        MapEffectMgr::PlayMapEffectWithDistance();
        EXPECT_EQ(shown(), kinds);
    }
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    GameMain::evtMgr->dispatch("situations_star", {7});
    // The open dialog hides type 2 and the story's start type 3. Below, type 2 returns with the
    // closing of the dialogs while type 3 stays hidden.
    EXPECT_EQ(shown(), "01");
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, 1);
    // Takes away a single effect by its row id, here type 0.
    MapEffectMgr::RemoveSceneEffect(90);
    EXPECT_EQ(shown(), "12");
    MapEffectMgr::UnLoadMapEffect();
    EXPECT_EQ(shown(), "");

    EXPECT_TRUE(MapEffectUtils::GetMapEffectData("91"));
    EXPECT_FALSE(MapEffectUtils::GetMapEffectData("0 or 1=1"));
}

TEST_F(MapSceneTest, AScreenEffectOfAMapEnteredUnderADialogWaitsForItToClose) {
    constexpr int HEAVENS = 2002;
    addMap(HEAVENS);
    addEffect("starlight", R"(<particles loop="yes"/>)");
    addRow("client_mapeffect", {{"id", 95}, {"mapid", HEAVENS}, {"rid", "starlight"}, {"type", 2}});
    enterWorld();
    const Ref<DialogBase> dialog = openDialog(GameFunID::MAP_DIALOG);
    ASSERT_TRUE(dialog && dialog->isOpened);
    // The dialog opened before the change, so the new map's effects hear no opening event and have
    // to find out for themselves that one is open.
    changeMap(HEAVENS, START_X, START_Y);
    finishMapChange();
    ASSERT_TRUE(dialog->isOpened) << "a dialog that stays open over the new map";
    EXPECT_EQ(effectsShown("starlight"), 0);
    UIMgr::CloseDialog(dialog);
    EXPECT_EQ(effectsShown("starlight"), 1);
}

TEST_F(MapSceneTest, EachGainOfIngotsFliesByItself) {
    MapEffectMgr::GetEmoney2EffectPlay();
    MapEffectMgr::GetEmoney2EffectPlay();
    // Four for each gain: the second call adds its own and does not restart the first.
    EXPECT_EQ(effectsShown("fx_yuanbao"), 8);
    FrameLoop::advance(2060);
    EXPECT_EQ(effectsShown("fx_yuanbaoshouji"), 2);
    FrameLoop::advance(3100);
    // The name is matched as a part, so this zero covers the fx_yuanbaoshouji flashes as well.
    EXPECT_EQ(effectsShown("fx_yuanbao"), 0);
}

TEST_F(MapSceneTest, IngotsGainedUnderAWindowFlashAtTheirCounter) {
    // As a window that is not full-screen hides the map's actors and effects (the recharge's daily gift).
    GameMain::RootEffectPool->setActive(false);
    MapEffectMgr::GetEmoney2EffectPlay();
    FrameLoop::advance(2060);
    // The flash belongs to the counter and must show although the pool of map effects is hidden.
    EXPECT_EQ(effectsShown("fx_yuanbaoshouji"), 1);
    // The log line would say that a parent object had already been destroyed.
    EXPECT_FALSE(logged("父对象已经被销毁"));
}

}  // namespace
}  // namespace jade::test
