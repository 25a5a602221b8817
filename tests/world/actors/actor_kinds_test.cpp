/*
 * Takes players, monsters, NPCs, pets, floating models and dropped items through their life in the
 * scene: request, load, act, release. Models arrive late, so a test asks for a change, calls
 * finishModels() or finishLoads(), and then looks at nodes, actions and plates. Movement and
 * countdowns go on inside FrameLoop::advance(). Several tests release an actor and request again,
 * to see that the pool hands back the same object with its old state gone.
 */
#include <gtest/gtest.h>

#include "assets/data/my_json.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "hud/settings/system_set_logic.h"
#include "scene/smesh.h"
#include "stand_ins.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/logs.h"
#include "support/scene.h"
#include "support/ui.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/map_item.h"
#include "world/actors/plates/life_bar.h"
#include "world/actors/role_pet.h"

namespace jade::test {
namespace {

// A player who is not the hero. The script in TheScriptsMayRefuseAWeapon compares with a literal
// 7, so the two must change together.
constexpr uint64_t OTHER = 7;
constexpr uint32_t SWORD = 301;

class ActorTest : public testing::Test {
protected:
    ActorTest() { startRiders(); }

    // The mount's model loads after setRiding(), so the ride is complete once finishModels()
    // returns. The 30 is a bonus in percent: a run speed of 255 becomes 331.
    static void ride(const Ref<RolePlayer>& player) {
        setRiding(player, true, 30);
        finishModels();
    }
    // A diagonal step counts as one, so the larger axis distance decides: (50, 50) and (53, 48)
    // are 3 apart.
    static int cellsApart(const Entity& a, const Entity& b) {
        return std::max(std::abs(a.nodeX - b.nodeX), std::abs(a.nodeY - b.nodeY));
    }
    // Leaves the item unloaded; a test that needs the drop calls doLoad() itself. The seconds say
    // how long the item stays protected, and 0 leaves it open to anyone.
    static Ref<MapItem> drop(uint64_t owner, std::vector<std::string> others, int seconds) {
        const Ref<MapItem> item = MapItem::Request();
        item->resourceID = "c_tongbi";
        item->nodeX = item->nodeY = 50;
        item->ownerID = owner;
        item->ownerIDs = std::move(others);
        item->setRemain(seconds);
        return item;
    }

    FakeNetwork network;
};

TEST_F(ActorTest, GearChosenBeforeTheBodyIsPutOnAndSurvivesAChangeOfClothes) {
    const Ref<RolePlayer> player = RolePlayer::Request();
    player->profession = 3;
    // There is no body yet to hold the weapon, so the choice has to be kept until load() brings
    // one.
    player->ChangeWeapon(SWORD);
    load(player);
    EXPECT_EQ(player->resourceID, "3/3_0");
    EXPECT_FLOAT_EQ(player->scale(), 1.1f);

    for (const char* suit : {"90001", "0"}) {
        player->ChangeClothes(suit);
        finishModels(2);
        EXPECT_EQ(player->resourceID, std::string("3/3_") + suit);
        EXPECT_EQ(player->weapon()->resourceID, "sword_plain");
        // The spot is looked up anew after the change, so this holds only if the weapon moved from
        // the old body to the new one.
        EXPECT_EQ(player->weapon()->GetRoot()->parent(), player->GetSpot("right_arms1").get());
        EXPECT_EQ(player->weapon2()->GetRoot()->parent(), player->GetSpot("left_arms1").get());
    }
    player->ChangeWeapon(0);
    EXPECT_FALSE(player->weapon() || player->weapon2());
}

TEST_F(ActorTest, TheScriptsMayRefuseAWeapon) {
    LuaMgr::DoString("function maplogicluaIsChangeWeapon(new, old, id) return new == 101 and id == 7 end");
    const Ref<RolePlayer> player = makePlayer(OTHER);
    player->ChangeWeapon(101);
    player->ChangeWeapon(102);
    // The script turns 102 down, so the sabre of the earlier call stays. It leaves the second hand
    // empty, while SWORD fills both.
    EXPECT_EQ(player->weapon()->resourceID, "sabre_plain");
    EXPECT_FALSE(player->weapon2());
}

TEST_F(ActorTest, ARiderSitsOnItsMountAndRunsOnAfterDismounting) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    // Selected before mounting, so the ring has to move to the mount, where it is counted below,
    // and the selection has to outlast the ride.
    player->setSelected(Role::CAN_ATTACK);
    ride(player);
    const Ref<Mount> mount = player->mount();
    EXPECT_TRUE(player->GetRoot()->isInside(mount->GetRoot().get()));
    EXPECT_NEAR(player->mesh()->worldScale().x, 1, 1e-4);
    EXPECT_EQ(player->playingAction(), "ride");
    EXPECT_EQ(player->runSpeed(), 331);
    EXPECT_EQ(mount->childrenEntity().size(), 2) << "the rider and the ring";

    player->RunTo(70, 50);
    FrameLoop::advance(300);
    EXPECT_EQ(player->playingAction(), "rrun");
    EXPECT_EQ(mount->playingAction(), "run");
    EXPECT_EQ(mount->GetRoot()->position(), player->position());
    player->ChangeMount(HORSE, 100);
    EXPECT_EQ(player->mount(), mount);

    // Dismounting in mid-run must hang the player back under RootPlayer without changing its place
    // or size, and swap the rider's clip for the plain run.
    player->ChangeMount(0, 0);
    EXPECT_EQ(player->playingAction(), "run");
    EXPECT_EQ(player->GetRoot()->parent(), GameMain::RootPlayer.get());
    EXPECT_EQ(player->GetRoot()->position(), player->position());
    EXPECT_EQ(player->mesh()->worldScale(), Vec3(1));
    EXPECT_EQ(player->selected(), Role::CAN_ATTACK);
}

TEST_F(ActorTest, AMountThatLoadsAfterTheRideHasEndedIsLetGo) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    // ChangeMount() alone does not make the player a rider, so the model arrives for someone who
    // is not riding and must be dropped. The ride that follows shows that this does not block a
    // later one.
    player->ChangeMount(HORSE, 30);
    finishModels();
    EXPECT_TRUE(player->isMountNull());
    ride(player);
    EXPECT_EQ(player->playingAction(), "ride");
}

TEST_F(ActorTest, SteppingOutOfCoverMakesRiderMountAndWeaponSolidAgain) {
    GameMain::overLappingShader = Shader::find("Unlit/Transparent");
    const Ref<RolePlayer> player = makePlayer(OTHER);
    player->ChangeWeapon(101);
    ride(player);
    finishModels();
    // The 3 expected below are the rider, its mount and its weapon, so GetMesh() has to reach all
    // of them.
    const auto seeThrough = [&] {
        const auto skins = player->GetMesh()->getAllInChildren<SkinnedMeshRenderer>();
        return std::count_if(skins.begin(), skins.end(), [](const Ref<SkinnedMeshRenderer>& skin) {
            return skin->material()->shader() == GameMain::overLappingShader;
        });
    };
    player->setOverLapping(true);
    EXPECT_EQ(seeThrough(), 3);
    player->setOverLapping(false);
    EXPECT_EQ(seeThrough(), 0);
}

TEST_F(ActorTest, TheNamePlateTellsCampGuildAndStanding) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    player->SetRoleName("阿牛");
    // The first line is for camp and guild. It stays, empty, when there is neither, hence the
    // leading newline.
    EXPECT_EQ(player->namePanel()->roleName(), "\n[FFF8E9]阿牛");
    player->SetCountry(1);
    player->SetRoleNameColor(100);
    EXPECT_EQ(player->namePanel()->roleName(), "[FFF22A]【仙】[-]\n[FF3838]阿牛");
    player->SetCountry(2);
    player->SetGangName("青云");
    player->SetRoleNameColor(55);
    EXPECT_EQ(player->namePanel()->roleName(), "[A524FF]【妖】青云[-]\n[FFF8E9]阿牛");
}

TEST_F(ActorTest, AReusedPlayerKeepsNothingOfItsLastUser) {
    const Ref<RolePlayer> first = makePlayer(OTHER, 50, 50, 3);
    first->SetRoleName("甲");
    first->SetGangName("青云");
    first->SetCountry(2);
    first->SetRoleNameColor(100);
    first->ChangeWeapon(SWORD);
    first->isMirror = true;
    ride(first);
    RolePlayer::Release(first);
    RolePlayer::Release(first);
    EXPECT_TRUE(logged("怪物归还错误"));

    const Ref<RolePlayer> next = makePlayer(OTHER);
    // The checks below mean nothing unless the pool returns the very same object, so the test
    // stops here otherwise.
    ASSERT_EQ(next, first);
    next->SetRoleName("乙");
    EXPECT_EQ(next->namePanel()->roleName(), "\n[FFF8E9]乙");
    EXPECT_FALSE(next->weapon() || next->isMirror || next->mount());
    // The plain speed again, not the 331 of the ride that the release cut short.
    EXPECT_EQ(next->runSpeed(), 255);
    ride(next);
    EXPECT_EQ(next->playingAction(), "ride");
}

TEST_F(ActorTest, ShowsTheTitleLastAskedFor) {
    const std::string picture = Image::filled(2, 2, {}).encodePng(), wide = Image::filled(4, 2, {}).encodePng();
    addBundle("uitexture/title/slow", {{"slow.png", picture}});
    addBundle("uitexture/title/quick", {{"quick.png", wide}});
    addRow("client_zr_base_title", {{"id", 1}, {"rid", "slow"}});
    addRow("client_zr_base_title", {{"id", 2}, {"rid", "quick"}});
    // Another player loads title 2 beforehand, so that its picture can be ready ahead of title 1's
    // when both are asked for in a row. A late title 1 must not replace the newer choice; the
    // widths, 2 and 4, tell them apart.
    makePlayer(8)->SetTitle(2);
    finishLoads();

    const Ref<RolePlayer> player = makePlayer(OTHER);
    const Ref<TextureWidget> title = player->namePanel()->node()->at<TextureWidget>("imgTitle");
    player->SetTitle(1);
    player->SetTitle(2);
    finishLoads();
    ASSERT_TRUE(title->running());
    EXPECT_EQ(title->mainTexture()->width(), 4);

    RolePlayer::Release(player);
    ASSERT_EQ(makePlayer(9), player);
    EXPECT_FALSE(title->running() || title->mainTexture());
}

TEST_F(ActorTest, PlatesStayOverTheHead) {
    const Ref<RoleMonster> boss = makeMonster(OTHER, OX_KING), wolf = makeMonster(8);
    wolf->setLife(0);
    wolf->AttackedShow();
    EXPECT_FALSE(wolf->lifeBar() || wolf->namePanel()->Active());
    boss->AttackedShow();
    boss->setLife(25);
    EXPECT_EQ(boss->namePanel()->roleName(), "[ff8916]蛮牛王[-]");
    // A maximum of 0 must leave the bar at 25 of 100 and not become a divisor.
    boss->setMaxLife(0);
    EXPECT_EQ(boss->lifeBar()->value(), 0.25f);

    boss->RunTo(58, 50);
    FrameLoop::advance(300);
    // Read after the run, since the head has moved on. The head goes through the main camera and
    // the plates through the UI camera, so the two can be compared in screen pixels.
    const Vec2 head = GameMain::mainCamera->worldToScreen(boss->GetSpot("headname")->position());
    const auto offsetOf = [&](const ActorPlate& plate) {
        return glm::round(Vec2(GameMain::uiCamera->worldToScreen(plate.node()->position())) - glm::round(head));
    };
    EXPECT_EQ(offsetOf(*boss->lifeBar()), Vec2(0, 0));
    EXPECT_EQ(offsetOf(*boss->namePanel()), Vec2(0, 20));
}

TEST_F(ActorTest, TheRoundShadowGivesWayToACastOneAtTheHighestQuality) {
    const Ref<SystemSetLogic> settings = addLogic<SystemSetLogic>();
    // One player is released first so that the next can come from the pool, which tries the shadow
    // switch on a reused body.
    RolePlayer::Release(makePlayer(OTHER));
    const Ref<RolePlayer> player = makePlayer(OTHER);
    const Ref<Node> shadow = player->GetRoot()->findDescendant("blob");
    EXPECT_TRUE(shadow->activeInHierarchy());
    settings->SetPictureQuality(SystemSetLogic::QUALITY_HIGH);
    EXPECT_TRUE(Renderer::castsShadows && !shadow->activeInHierarchy());
    player->setHide(true);
    EXPECT_TRUE(shadow->activeInHierarchy());
}

TEST_F(ActorTest, AMonsterShownAgainAtTheHighestQualityLeavesItsRoundShadowToTheCastOne) {
    const Ref<SystemSetLogic> settings = addLogic<SystemSetLogic>();
    const Ref<RoleMonster> wolf = makeMonster(OTHER);
    const Ref<Node> shadow = wolf->GetRoot()->findDescendant("blob");
    wolf->setHide(true);
    // The quality changes while the wolf is hidden, so it is setHide(false) that has to apply the
    // new setting to the round shadow.
    settings->SetPictureQuality(SystemSetLogic::QUALITY_HIGH);
    EXPECT_TRUE(shadow->activeInHierarchy());
    wolf->setHide(false);
    EXPECT_FALSE(shadow->activeInHierarchy());
    wolf->setHide(true);
    EXPECT_TRUE(shadow->activeInHierarchy());
}

TEST_F(ActorTest, AnNpcShowsOneMarkAndFacesWhoeverTalksToIt) {
    const Ref<RoleNPC> npc = makeNPC(2001);
    EXPECT_TRUE(npc->namePanel()->Active());
    // State 4 comes twice to show that a repeat adds no second mark; state 2 then replaces the
    // mark. One named std::pair is enough, as the other entries take the type of the first.
    for (const auto& [state, mark] : {std::pair{4, "fx_ui_gantanhao"}, {4, "fx_ui_gantanhao"}, {2, "fx_ui_wenhao"}}) {
        npc->SetState(state);
        ASSERT_EQ(npc->childrenEntity().size(), 1);
        EXPECT_EQ(npc->childrenEntity()[0]->resourceID, mark);
    }
    npc->SetState(3);
    EXPECT_TRUE(npc->childrenEntity().empty());

    const Ref<RolePlayer> hero = makePlayer(HERO_ID, 55, 45);
    hero->TalkTo(npc);
    FrameLoop::advance(400);
    const Vec3 towardsHero = glm::normalize(hero->position() - npc->position());
    // Between unit vectors, 1 means the same direction and -1 the opposite, so the two look at one
    // another.
    EXPECT_NEAR(glm::dot(npc->GetRoot()->forward(), towardsHero), 1, 1e-3);
    EXPECT_NEAR(glm::dot(hero->GetRoot()->forward(), towardsHero), -1, 1e-3);
}

TEST_F(ActorTest, APetFollowsUnlessItFightsOrIsFrozen) {
    const Ref<RolePlayer> owner = makePlayer(OTHER);
    const Ref<RolePet> pet = RolePet::Request();
    pet->resourceID = "fox";
    pet->nodeX = pet->nodeY = 40;
    pet->setRolePlayer(owner);
    load(pet);

    owner->RunTo(52, 50);
    // The pet is ten cells away from the start, yet sets off between 980 and 1080 ms: it looks for
    // its owner at intervals, not in each frame.
    FrameLoop::advance(980);
    EXPECT_FALSE(pet->isMoving());
    FrameLoop::advance(100);
    EXPECT_EQ(pet->playingAction(), "walk");

    pet->stopMoving(false, true);
    pet->IsFighting = true;
    pet->updatePosition(false);
    EXPECT_FALSE(pet->isMoving());
    // A fight keeps the pet from walking after its owner, but not from being brought along over a
    // long distance.
    owner->FlashTo(120, 120);
    EXPECT_LE(cellsApart(*pet, *owner), 5);

    pet->SetFreezeTime(10);
    owner->FlashTo(160, 120);
    // The owner went 40 cells and the pet was at most 5 from his old place, so more than 30 proves
    // that it stayed.
    EXPECT_GT(cellsApart(*pet, *owner), 30);
    FrameLoop::advance(340);
    pet->updatePosition(false);
    EXPECT_LE(cellsApart(*pet, *owner), 5);

    pet->IsFighting = true;
    RolePet::Release(pet);
    // Release has to cut the owner's link to the pet and clear the flag before the pet is handed
    // out again.
    EXPECT_FALSE(owner->rolePet || RolePet::Request()->IsFighting);
}

TEST_F(ActorTest, WhatFloatsBesideAPlayerFollowsItAndLeavesWithIt) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    player->ChangeOtherModel("bell", 1, Row::of({{"scale", 0.5}}), RoleType::OTHER1);
    finishModels();
    const Ref<GodWeapon> model =
        GameMain::RootPlayer->getAllInChildren<EntityBindScripts>().back()->entity.as<GodWeapon>();
    EXPECT_EQ(model->scale(), 0.5f);
    player->FlashTo(120, 120);
    EXPECT_LE(cellsApart(*model, *player), 5);

    RolePlayer::Release(player);
    ASSERT_EQ(GodWeapon::Request("bell"), model);
    // The model was made as OTHER1, so its type must have been put back on the way through the
    // pool.
    EXPECT_EQ(model->roleType, RoleType::GOD_WEAPON);
}

TEST_F(ActorTest, AnItemIsProtectedForItsOwners) {
    // The hero may take an item if he owns it, if nobody does, if the list names him, or if no
    // protection is left. Owner 0 with a list that leaves him out still keeps him off.
    EXPECT_TRUE(drop(HERO_ID, {}, 9)->IsSelfItem());
    EXPECT_TRUE(drop(0, {}, 9)->IsSelfItem());
    EXPECT_TRUE(drop(OTHER, {"5", "1000001"}, 9)->IsSelfItem());
    EXPECT_TRUE(drop(OTHER, {}, 0)->IsSelfItem());
    EXPECT_FALSE(drop(0, {"5"}, 9)->IsSelfItem());

    const Ref<MapItem> item = drop(OTHER, {}, 2);
    FrameLoop::advance(1000);
    // The count steps down just after the full second: it reads 2 at 1000 ms, 1 at 2000 ms, and
    // the item is free by 2300 ms.
    EXPECT_EQ(item->remain(), 2);
    FrameLoop::advance(1000);
    EXPECT_EQ(item->remain(), 1);
    EXPECT_FALSE(item->IsSelfItem());
    FrameLoop::advance(300);
    EXPECT_TRUE(item->IsSelfItem());
}

TEST_F(ActorTest, AnItemDropsInAndItsDropEndsWithIt) {
    const Ref<MapItem> item = drop(HERO_ID, {}, 0);
    item->SetRoleName("5铜币");
    item->ShowName(true);
    EXPECT_FALSE(item->namePanel()->Active());
    item->doLoad();
    finishLoads();
    FrameLoop::advance(240);
    EXPECT_NEAR(item->position().y, 0.96, 0.1);
    EXPECT_TRUE(item->namePanel()->Active());
    EXPECT_FALSE(item->CanDirectPick());

    MapItem::Release(item);
    EXPECT_EQ(NamePanel::Request()->nameHeight, 20);
    ASSERT_EQ(MapItem::Request(), item);
    FrameLoop::advance(100);
    // A drop still running for the last user would have moved the item off the origin by now.
    EXPECT_EQ(item->position(), Vec3());

    item->resourceID = "c_tongbi";
    item->doLoad();
    // Long enough for a whole drop, unlike the 240 ms above, so the item has landed and may be
    // picked up.
    FrameLoop::advance(520);
    EXPECT_TRUE(item->CanDirectPick());
    EXPECT_EQ(item->position().y, 0);
}

}  // namespace
}  // namespace jade::test
