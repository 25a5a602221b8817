/*
 * Plays effects against small templates made on the spot and follows them from request through
 * load to their end. An effect takes a clone of a shared template held by effectMgr, and both
 * clones and materials are reused, so many checks ask whether something of an earlier use is left.
 * Handles turn false once their effect is over, which is how its end is seen. Link and path
 * effects add ends or a target that move during play. Time passes through FrameLoop::advance, and
 * finishLoads completes pending loads.
 */
#include "scene/effects/effect.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/sound/sound_mgr.h"
#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "scene/effects/effect_mgr.h"
#include "scene/effects/link_effect.h"
#include "scene/effects/path_move_effect.h"
#include "scene/kmesh.h"
#include "scene/materials/x_material.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/paths.h"
#include "support/scene.h"

namespace jade {
namespace {

struct Effects : testing::Test {
    Effects() {
        test::startScene();
        // The particles would live for 9 seconds, so an end at 1.5 shows that the duration
        // decides.
        test::addEffect("flash", R"(<particles duration="1.5" burst="0:3" life="9"/>)");
        test::addEffect("aura", R"(<particles loop="yes"/>)");
    }

    // The caller gets a handle and not a Ref, so holding the result does not keep the effect
    // alive.
    static Handle<Effect> play(const std::string& id, bool withSound = true, bool cached = false) {
        const Handle<Effect> effect = Effect::Request(id, withSound, cached);
        effect->doLoad();
        return effect;
    }

    static Ref<KMesh> source(const std::string& id) { return GameMain::effectMgr->kmeshs().at("effects/" + id); }
};

TEST_F(Effects, ShareOneLoadAndEndByThemselvesUnlessTheyLoop) {
    const Handle<Effect> first = play("flash");
    const Handle<Effect> dropped = play("flash");
    const Handle<Effect> second = play("flash");
    const Handle<Effect> aura = play("aura");
    // Released before its template has arrived, so it takes no clone; that is why the second
    // effect holds clone 2 and not 3.
    Effect::Release(dropped);
    // A sweep during the load must not discard the template that the waiting effects still need.
    GameMain::effectMgr->DisposAll();
    test::finishLoads();
    EXPECT_EQ(first->mesh()->name(), "Effect_1flash KMesh:1");
    EXPECT_EQ(second->kMesh()->id(), 2u);

    FrameLoop::advance(1480);
    EXPECT_TRUE(first);
    FrameLoop::advance(20);
    EXPECT_FALSE(first || second);
    // A looping effect has no end, which its duration shows as -1000.
    EXPECT_EQ(aura->duration(), -1000);
    EXPECT_EQ(Effect::EffectCount(), "3/4/3");

    const Handle<Effect> again = play("flash");
    // The template is already there, so the effect is ready within doLoad, without finishLoads.
    ASSERT_TRUE(again->isReady());
    // This handle is spent. A second release through it must not touch the effect that has just
    // been started.
    Effect::Release(dropped);
    FrameLoop::advance(20);
    // Three particles after 20 ms mean that the reused clone plays its burst again from the start.
    EXPECT_EQ(again->mesh()->get<ParticleSystem>()->particleCount(), 3);
    // Two clones exist: the one in use and the one still parked from the two that ended.
    EXPECT_EQ(source("flash")->count(), 2);
}

TEST_F(Effects, ThoseThatCannotLoadSaySoAndGoAfter50Milliseconds) {
    test::addBundle("effects/empty", {{"other.txt", "x"}});
    test::addEffect("broken", "<particles life='x'/>");
    for (const std::string id : {"", "0", "missing", "empty", "broken"}) {
        int errors = 0;
        // Requested directly and not through play, since the listener has to be in place before
        // doLoad, which may already report the error.
        const Handle<Effect> effect = Effect::Request(id);
        effect->AddListener(EntityEvent::MESH_LOAD_ERROR, unowned([&] { ++errors; }));
        effect->doLoad();
        test::finishLoads();
        FrameLoop::advance(40);
        EXPECT_TRUE(effect) << id;
        FrameLoop::advance(20);
        EXPECT_FALSE(effect) << id;
        EXPECT_EQ(errors, 1) << id;
        // The ids of fewer than two characters may fail silently; the others must leave a fault in
        // the log.
        EXPECT_TRUE(id.size() < 2 || test::faulted(id));
    }
    // Failed templates are not kept.
    EXPECT_TRUE(GameMain::effectMgr->kmeshs().empty());
}

TEST_F(Effects, TheSoundComesAfterItsDelayUnlessTheEffectHasGone) {
    test::addRow("client_effectandsound", {{"effect", "aura"}, {"sound", "level_up"}, {"delay", 300}});
    // The clock moves first, because the sound is asked for after its delay and can be loaded only
    // then.
    const auto sounds = [](int milliseconds) {
        FrameLoop::advance(milliseconds);
        test::finishLoads();
        return GameMain::soundMgr->isPlaying("level_up");
    };
    const Handle<Effect> cancelled = play("aura");
    // Played without sound. With the cancelled one before it, this makes two reasons for the
    // silence that follows.
    play("aura", false);
    test::finishLoads();
    Effect::Release(cancelled);
    EXPECT_FALSE(sounds(400));
    play("aura");
    // The delay is 300 ms: nothing at 280, and the sound 20 ms later.
    EXPECT_FALSE(sounds(280));
    EXPECT_TRUE(sounds(20));
}

TEST_F(Effects, ASweepSparesKeptTemplatesWithOneClone) {
    for (int i = 0; i < 7; ++i) play("flash", true, true);
    const Handle<Effect> aura = play("aura");
    test::finishLoads();
    FrameLoop::advance(1500);
    // Seven clones came back, but five at most stay parked.
    EXPECT_EQ(source("flash")->count(), 5);
    Effect::Release(aura);
    // The sweep cuts flash down to a single clone, since it was asked for as cached. The template
    // of aura, which was not, goes altogether.
    GameMain::effectMgr->DisposAll();
    EXPECT_EQ(source("flash")->count(), 1);
    EXPECT_EQ(GameMain::effectMgr->kmeshs().size(), 1u);
}

TEST_F(Effects, MaterialsComeFromThePoolAndGoBackBlank) {
    const std::string prefab = R"(<template>
        <effectMaterial>
          <material name="glow" shader="Particles/Additive" texture="dot" tiling="2 1" queue="3100">
            <color name="_TintColor" value="#ff0000"/>
          </material>
          <material name="odd" shader="Mobile/Skybox"/>
        </effectMaterial>
        <particles material="glow" trailMaterial="glow"/>
        <node name="ring"><mesh material="odd"/></node></template>)";
    test::addBundle("effects/spark", {{"spark.prefab", prefab}, {"dot.png", Image::filled(1, 1, {}).encodePng()}});
    const Handle<Effect> effect = play("spark");
    test::finishLoads();
    const Ref<Material> glow = effect->mesh()->get<Drawable>()->sharedMaterial();
    // Both slots name "glow" and must share one material, not two copies.
    EXPECT_EQ(effect->mesh()->get<Drawable>()->sharedMaterial(ParticleSystem::TRAIL_SLOT), glow);
    // The shader of "odd" yields no material, so the mesh that names it stays without one.
    EXPECT_FALSE(effect->mesh()->at<Drawable>("ring")->sharedMaterial());
    EXPECT_TRUE(glow->mainTexture());
    EXPECT_EQ(glow->renderQueue(), 3100);
    EXPECT_EQ(glow->textureScale("_MainTex"), Vec2(2, 1));

    Effect::Release(effect);
    GameMain::effectMgr->Remove("spark");
    // The pool hands out the very same object. It must be blank, or the next effect would inherit
    // this one's tint, tiling and texture.
    EXPECT_EQ(XMaterial::Request()->material, glow);
    EXPECT_FALSE(glow->shader() || glow->mainTexture());
    EXPECT_EQ(glow->getColor("_TintColor"), Color(1));
    EXPECT_EQ(glow->textureScale("_MainTex"), Vec2(1));
}

TEST_F(Effects, EverySampleEffectLoadsWithItsMaterials) {
    for (const auto& file : std::filesystem::directory_iterator(test::contentDir() + "/plain/effects")) {
        const Handle<Effect> effect = play(file.path().filename());
        test::finishLoads();
        // An assert, because the loop below reads the mesh, which an effect that is not ready may
        // lack.
        ASSERT_TRUE(effect->isReady()) << file;
        for (const Ref<Drawable>& drawable : effect->mesh()->getAllInChildren<Drawable>()) {
            // A drawable on the root may lack a material: it can be there just to time the effect.
            const bool onlyKeepsTime = drawable->node() == effect->mesh().get();
            EXPECT_TRUE(drawable->sharedMaterial() || onlyKeepsTime) << drawable->node()->path();
        }
        Effect::Release(effect);
    }
}

TEST_F(Effects, AScriptCanPlayOne) {
    // The variables are Lua globals, so the later call can still read them. The height prints as
    // "2.0" because it is a float, followed by "false" as the effect is over.
    LuaMgr::DoString(R"(
        effect = jade.Effect.Request("flash")
        effect.isSpot = true
        effect.position = jade.Vec3(1, 2, 3)
        effect:AddListener(jade.EntityEvent.MESH_READY, function(ready) height = ready.position.y end)
        effect:doLoad())");
    test::finishLoads();
    FrameLoop::advance(1500);
    EXPECT_EQ(LuaMgr::DoString("return height .. tostring(jade.isAlive(effect))").at(0).toString(), "2.0false");
}

TEST_F(Effects, ALinkFollowsItsEndsForItsTimeAndStopsOnce) {
    const Ref<Node> from = Node::create("from"), to = Node::create("to");
    int stops = 0;
    const Handle<LinkEffect> link = LinkEffect::Request();
    link->Start("effects/shandian6", from, to, 500, 3, 0.4f, unowned([&] { ++stops; }));
    // A link that is already running ignores a second Start: the speed stays 3 and the end comes
    // after 500 ms, not 9000.
    link->Start("effects/shandian6", to, from, 9000, 1, 1);
    test::finishLoads();
    const Ref<LineRenderer> line = GameMain::RootEffectPool->at<LineRenderer>("linkEffect");
    EXPECT_EQ(line->material()->getFloat("_uvSpeed"), 3);
    to->setLocalPosition({4, 0, 0});
    FrameLoop::advance(480);
    // The line follows its end node, which was moved after the start.
    EXPECT_EQ(line->points[1], Vec3(4, 0, 0));
    EXPECT_EQ(stops, 0);
    FrameLoop::advance(200);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(link || line->enabled());

    // With one end missing the link stops at once, and the handler is still called so that the
    // caller does not wait in vain.
    LinkEffect::Request()->Start("effects/shandian6", from, nullptr, 500, 3, 1, unowned([&] { ++stops; }));
    EXPECT_EQ(stops, 2);
}

struct Flights : Effects {
    Handle<PathMoveEffect> launch(const std::string& id, int delay, const Ref<Node>& target = nullptr) {
        const Ref<PathMoveEffect> flight = PathMoveEffect::Request();
        flight->resourceID = id;
        flight->pointCount = 10;
        flight->completeHandler = unowned([this] { ++arrivals; });
        flight->Init({Vec3(0, 0, 0), {0, 8, 0}, {8, 8, 0}, {8, 0, 0}}, delay, target);
        flight->doLoad();
        // Play comes before the load is finished, so the flight has to cope with a model that
        // arrives later.
        flight->Play();
        test::finishLoads();
        return flight;
    }

    int arrivals = 0;
};

TEST_F(Flights, FollowTheCurveHomeOnTheTargetAndLinger) {
    const Ref<Node> target = Node::create("target");
    target->setLocalPosition({8, 0, 0});
    const Handle<PathMoveEffect> flight = launch("aura", 200, target);
    FrameLoop::advance(100);
    // Halfway along the cubic curve, x is (3 * 8 + 8) / 8 = 4 and y is (3 * 8 + 3 * 8) / 8 = 6.
    EXPECT_EQ(flight->GetRoot()->position(), Vec3(4, 6, 0));
    // Moved in flight: the end must be where the target is now, not the last point given to Init.
    target->setLocalPosition({8, 0, 5});
    FrameLoop::advance(100);
    EXPECT_EQ(flight->GetRoot()->position(), Vec3(8, 0, 5));
    EXPECT_EQ(arrivals, 1);
    // After its arrival the effect stays for another 200 ms.
    FrameLoop::advance(180);
    EXPECT_TRUE(flight);
    FrameLoop::advance(20);
    EXPECT_FALSE(flight);
}

TEST_F(Flights, AReusedOneOwesNothingToItsLastFlight) {
    const Handle<PathMoveEffect> first = launch("aura", 100);
    // Set on the first flight to see that a reused one does not carry it over.
    first->lookTarget = GameMain::RootUIActor;
    FrameLoop::advance(200);
    PathMoveEffect::Release(first);
    const Handle<PathMoveEffect> second = launch("aura", PathMoveEffect::AT_ONCE);
    FrameLoop::advance(180);
    EXPECT_FALSE(second->lookTarget);
    FrameLoop::advance(20);
    EXPECT_FALSE(second);
    // Without a model the flight is over before launch returns. Its arrival is still reported,
    // which makes the third.
    EXPECT_FALSE(launch("0", 500));
    EXPECT_EQ(arrivals, 3);
}

}  // namespace
}  // namespace jade
