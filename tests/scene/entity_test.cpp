/*
 * Checks an entity's life: it is requested from a pool, loads a model, stands in the scene, and
 * gives everything back on release. Models are clones of sources in modelLoader's cache, so the
 * tests look at the entity and at the cache's counts together. A small actor writes its hook calls
 * into a string, which shows their order. Loads finish through finishModels, while frame triggers
 * need FrameLoop::advance.
 */
#include "scene/entity.h"

#include <gtest/gtest.h>

#include "core/constants/game_layer.h"
#include "core/game_main.h"
#include "core/map/map_node.h"
#include "core/pool/object_pool.h"
#include "engine/anim/animation.h"
#include "engine/loop/frame_loop.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/model_loader.h"
#include "scene/rotate_model.h"
#include "scene/smesh.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/scene.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// The hooks append to steps, so one comparison covers which of them ran, how often and in what
// order.
struct Actor final : Entity {
    explicit Actor(RoleType kind = RoleType::MONSTER) : Entity(kind) {}

    void ready() override { steps += "ready "; }
    void PlayAction(const std::string& action) override { steps += action; }
    uint32_t getProfession() const override { return profession; }
    Ref<Row> getEffectData() const override { return row; }
    Ref<Material> material() const { return meshRender()->material(); }

    std::string steps;
    uint32_t profession = 0;
    Ref<Row> row;
};

struct Entities : testing::Test {
    Entities() { test::startScene(); }

    Ref<Actor> request(const std::string& resource, RoleType kind = RoleType::MONSTER) {
        const Ref<Actor> actor = pool.request();
        actor->roleType = kind;
        actor->resourceID = resource;
        return actor;
    }

    Ref<Actor> show(const std::string& resource) {
        const Ref<Actor> actor = request(resource);
        actor->doLoad();
        // With its source in the cache the model is there when doLoad returns, and there is
        // nothing to wait for.
        if (!actor->isReady()) test::finishModels();
        return actor;
    }

    ObjectPool<Actor> pool{100};
};

TEST_F(Entities, AModelArrivesThroughTheHooksAndStandsOnItsNode) {
    const Ref<Actor> wolf = request("wolf");
    wolf->id = 7;
    wolf->nodeX = 20, wolf->nodeY = 30;
    wolf->setScale(2);
    wolf->setRotationY(370);
    // Registered in the opposite order to the one expected, so the order in steps comes from the
    // entity and not from the list.
    for (const char* event : {EntityEvent::MESH_AFTER_READY, EntityEvent::MESH_READY}) {
        wolf->AddListener(event, {wolf, [&, event] { wolf->steps += std::string(event) + " "; }});
    }
    wolf->doLoad();
    // The second call must not load again; otherwise the steps below would appear twice.
    wolf->doLoad();
    // The root is placed before the model has come.
    EXPECT_EQ(wolf->GetRoot()->position(), MapNode::request(20, 30)->worldPosition());
    test::finishModels();

    EXPECT_EQ(wolf->steps, "meshReady ready meshAfterReady ");
    EXPECT_EQ(wolf->mesh()->path(), "MapItem_MONSTER_wolf_ID7Root/MapItem_MONSTER_wolf_ID7");
    // Angles wrap: 370 becomes 10.
    EXPECT_EQ(wolf->rotationY(), 10);
    EXPECT_EQ(wolf->mesh()->worldScale(), Vec3(2));
    EXPECT_TRUE(wolf->mesh()->find(wolf->sMesh()->spotNames().at("headname")));
    // The ray falls from 20 units above. What it hits must lead back to the entity, as a click on
    // the model would need.
    const auto hit = raycast({wolf->position() + Vec3(0, 20, 0), {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->get<EntityBindScripts>()->entity, wolf);

    wolf->setHide(true);
    // Hiding wins over activating: the entity counts as active while its mesh stays out of sight.
    wolf->setActive(true);
    EXPECT_TRUE(wolf->Active());
    EXPECT_FALSE(wolf->mesh()->activeInHierarchy());
}

TEST_F(Entities, ItsFlagsChooseLayerParentAndFacing) {
    // Puts the model in the cache, so that the loads in the loop are complete when doLoad returns.
    show("wolf");
    struct Case {
        bool isUI, is3DScene, isCoverUI;
        float turn, expectedTurn;
        int layer;
    };
    // A UI model without a turn of its own faces the viewer at 180, but a turn of 30 is kept.
    // Outside the UI 0 stays 0.
    for (const Case& c : {Case{true, false, false, 0, 180, GameLayer::UI3D},
                          {true, false, true, 30, 30, GameLayer::UIEffect},
                          {false, true, false, 0, 0, GameLayer::Scene3D},
                          {false, false, false, 0, 0, GameLayer::DEFAULT}}) {
        const Ref<Actor> actor = request("wolf");
        actor->isUI = c.isUI, actor->is3DScene = c.is3DScene, actor->isCoverUI = c.isCoverUI;
        actor->setRotationY(c.turn);
        actor->doLoad();
        EXPECT_EQ(actor->mesh()->child(0)->layer(), c.layer);
        EXPECT_EQ(actor->rotationY(), c.expectedTurn);
        EXPECT_EQ(GameMain::RootUIActor == actor->GetRoot()->parent(), c.isUI);
        EXPECT_EQ(actor->material()->getFloat("_IsNeedRim"), c.isUI);
        pool.release(actor);
    }
}

TEST_F(Entities, OnlyTheResourceLastAskedForIsShown) {
    const Ref<Actor> actor = request("wolf");
    actor->doLoad();
    actor->resourceID = "fox";
    actor->doLoad();
    // Both loads are awaited, so the older one does arrive; it must be passed over, and no clone
    // of the wolf is made.
    test::finishModels(2);
    EXPECT_EQ(actor->sMesh()->url(), "fox");
    EXPECT_EQ(GameMain::modelLoader->meshCache().at("actors/npc/wolf")->count(), 0);

    actor->resourceID = "wolf";
    actor->doLoad();
    // Changing the model takes the old clone off the root and parks it in the fox's cache.
    EXPECT_EQ(actor->GetRoot()->childCount(), 1);
    EXPECT_EQ(GameMain::modelLoader->meshCache().at("actors/npc/fox")->cacheCount(), 1);
}

TEST_F(Entities, APlayerBorrowsTheClipsOfItsProfession) {
    const Ref<Actor> player = request("2/2_90001", RoleType::ROLE);
    player->profession = 2;
    player->doLoad();
    test::finishModels();
    // The model's own resource is separate from the clips, which are found through the profession
    // number.
    EXPECT_TRUE(player->mesh()->get<Animation>()->isPlaying("stand"));
    EXPECT_GT(player->mesh()->get<Animation>()->length("run"), 0);
}

TEST_F(Entities, AModelThatFailsIsStoodInForAndNotCached) {
    const Ref<Actor> player = request("2/2_none", RoleType::ROLE);
    player->profession = 2;
    player->doLoad();
    EXPECT_EQ(show("none")->sMesh()->url(), "standardmesh");
    EXPECT_EQ(player->sMesh()->url(), "standardmesh");
    EXPECT_TRUE(GameMain::modelLoader->meshCache().empty());
    EXPECT_TRUE(test::faulted("actors/npc/none"));
}

TEST_F(Entities, TheCacheParksEighteenClonesAndSweepsWhatIsIdle) {
    std::vector<Ref<Actor>> pack;
    for (int i = 0; i < 21; ++i) pack.push_back(show("wolf"));
    const Ref<SMesh> source = GameMain::modelLoader->meshCache().at("actors/npc/wolf");
    const Ref<SMesh> first = pack[0]->sMesh();
    for (int i = 0; i < 20; ++i) pool.release(pack[i]);
    // This clone is parked already; a second release must not park it twice.
    first->Release();
    // The count covers clones in use and parked ones: 1 + 18 = 19. The other two of the 20
    // released were beyond the limit and are gone.
    EXPECT_EQ(std::pair(source->count(), source->cacheCount()), std::pair(19, 18));
    // The clone parked first is the first to be handed out again.
    EXPECT_EQ(source->Clone(), first);
    // Clones come from a source; asking a clone for one is an error.
    EXPECT_THROW(first->Clone(), std::runtime_error);
    first->Release();

    GameMain::modelLoader->DisposAll();
    // A sweep clears the parked clones but keeps a source that still has one in use. It goes with
    // the next sweep, after the last actor is disposed.
    EXPECT_EQ(std::pair(source->count(), source->cacheCount()), std::pair(1, 0));
    pack[20]->Dispose();
    GameMain::modelLoader->DisposAll();
    EXPECT_TRUE(GameMain::modelLoader->meshCache().empty());
}

TEST_F(Entities, ReleaseTellsListenersFirstAndLetsGoOfEverything) {
    test::addEffect("aura", R"(<particles loop="yes"/>)");
    const Ref<Actor> rider = show("wolf");
    const Ref<Actor> mount = show("horse");
    const Ref<Actor> pet = show("fox");
    ASSERT_TRUE(rider->AddTo(mount, mount->mesh()));
    ASSERT_TRUE(pet->AddTo(rider, rider->mesh()));
    rider->PlayEffect("aura");
    rider->PlayEffect("aura");
    rider->PlayEffect("0");
    // The pet and one aura: playing an effect that is already there adds nothing, and neither does
    // "0".
    ASSERT_EQ(rider->childrenEntity().size(), 2u);
    const Ref<Entity> aura = rider->childrenEntity()[1];
    // Due after one frame, yet the release comes first and must cancel it, or the mount's steps
    // would read "fired".
    rider->AddFrameTrigger({mount, [&] { mount->steps = "fired"; }}, 1);
    rider->AddListener(EntityEvent::ENTITY_DEACTIVATE, {pet, [&] { pet->steps += "gone"; }});

    pool.release(rider);
    FrameLoop::advance(100);
    EXPECT_EQ(pet->steps, "ready gone");
    EXPECT_EQ(mount->steps, "ready ");
    EXPECT_TRUE(mount->childrenEntity().empty());
    // The pet is not released with its rider. It is moved out from under the rider's root, which
    // would otherwise take it along into the pool.
    EXPECT_EQ(GameMain::RootEffectPool, pet->GetRoot()->parent());
    EXPECT_TRUE(aura->isReset());
    EXPECT_EQ(rider->GetRoot()->path(), "RootEffectPool/RootPool");
    // A released entity accepts no children, since they would turn up on whoever uses it next.
    EXPECT_FALSE(pet->AddTo(rider, rider->GetRoot()));
}

TEST_F(Entities, AListenerMayReleaseItAsItsModelArrives) {
    const Ref<Actor> actor = request("wolf");
    actor->AddListener(EntityEvent::MESH_READY, unowned([&] { pool.release(actor); }));
    actor->doLoad();
    test::finishModels();
    // The release happens between MESH_READY and the ready hook, so the rest of the arrival has to
    // be dropped.
    EXPECT_EQ(actor->steps, "");
    EXPECT_FALSE(actor->isReady());
}

TEST_F(Entities, OneWhosePanelWasDestroyedDoesNotSpoilThePools) {
    const Ref<Actor> actor = show("wolf");
    const Ref<Node> panel = Node::create("panel");
    actor->AddTo(nullptr, panel);
    // Takes the actor's nodes with it. The release that follows must not park these dead nodes, or
    // the next wolf would be given them.
    panel->destroyNow();
    pool.release(actor);
    EXPECT_TRUE(show("wolf")->mesh()->activeInHierarchy());
}

TEST_F(Entities, FrameTriggersCountFramesOf33Milliseconds) {
    const Ref<Actor> actor = request("wolf");
    const Entity::FrameHandler note{actor, [&](const ValueList& param) { actor->steps += param.at(0).toString(); }};
    actor->AddFrameTrigger(note, 10, {"a"});
    actor->RemoveFrameTrigger(actor->AddFrameTrigger(note, 1, {"b"}));
    // Ten frames take 330 ms, so the trigger is still waiting at 320 and has fired at 340.
    FrameLoop::advance(320);
    EXPECT_EQ(actor->steps, "");
    FrameLoop::advance(20);
    EXPECT_EQ(actor->steps, "a");
    actor->Dispose();
    // Disposing twice must do no harm, and a disposed actor takes no more triggers.
    actor->Dispose();
    EXPECT_EQ(actor->AddFrameTrigger(note, 1), NO_TIMER);
}

TEST_F(Entities, SeeThroughWaitsForTheModelAndRestoresItsShader) {
    const Ref<Actor> actor = request("wolf");
    // Set before there is a material, so the wish has to be remembered until the model arrives.
    actor->setOverLapping(true);
    actor->doLoad();
    test::finishModels();
    EXPECT_EQ(actor->material()->getFloat("_Alpha"), 0.35f);
    actor->setOverLapping(false);

    actor->SetShader("Tavel/Rim/RimNormalUI");
    // The repeated true is the point: the second call must not take the see-through shader for the
    // one to restore.
    for (const bool overlapping : {true, true, false}) actor->setOverLapping(overlapping);
    EXPECT_EQ(actor->material()->shader()->name, "Tavel/Rim/RimNormalUI");
    EXPECT_EQ(actor->material()->getFloat("_Alpha"), 1);
}

TEST_F(Entities, TheFlowLightOfItsRowIsAppliedAndDoesNotOutliveIt) {
    test::addRow("client_effectstreamer",
                 {{"id", 90}, {"texture", "gold"}, {"masktexture", "lost"}, {"moveTextureSpeed", 0.5}});
    const Ref<Actor> actor = request("wolf");
    actor->row = make<Row>();
    actor->row->set("effectstreamer", 90);
    actor->doLoad();
    test::finishModels();
    test::finishLoads();
    EXPECT_TRUE(test::faulted("flowlight/lost"));
    const Ref<Material> material = actor->material();
    // The row's speed of 0.5 reaches the shader multiplied by 100.
    EXPECT_EQ(material->getFloat("_UVSpeed"), 50);
    EXPECT_EQ(material->getFloat("_IsUseFlow"), 1);
    // The mask could not be loaded, so it is switched off while the flow itself stays on.
    EXPECT_EQ(material->getFloat("_IsNeedMaskFlow"), 0);

    actor->typeID = 12;
    actor->setFlowLight(91);
    EXPECT_TRUE(test::faulted("12流光Data没有：91"));
    pool.release(actor);
    // The material is fetched before the release, because it outlives the actor's hold on it and
    // must not glow for the next user.
    EXPECT_EQ(material->getFloat("_IsUseFlow"), 0);
}

TEST_F(Entities, ADragTurnsAShownModelTheOtherWay) {
    const Ref<Actor> mount = request("horse", RoleType::MOUNT);
    const Ref<Node> widget = Node::create("drag");
    const Ref<RotateModel> rotation = RotateModel::MakeModelCanRotate(widget, mount);
    mount->setRotationY(90);
    mount->dispatch(EntityEvent::ANIMATION_READY);
    EXPECT_EQ(mount->steps, "idle");
    PointerListener::of(widget)->onDrag({40, 5});
    RotateModel::ReleaseRotate(rotation);
    PointerListener::of(widget)->onDrag({40, 5});
    // Dragging 40 to the right turns the model back by 20, from 90 to 70, and the 5 downwards has
    // no effect. The drag after ReleaseRotate must not count, or this would be 50.
    EXPECT_NEAR(mount->GetMesh()->localEulerAngles().y, 70, 1e-3);
}

}  // namespace
}  // namespace jade
