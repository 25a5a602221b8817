/*
 * Feeds attribute messages, statuses and taps into a test world and checks what the player is
 * told, how the actors change and which target is chosen. HeroChanges adds the logics under test
 * and packs attribute changes into the message the server sends; the results are read from the
 * recorded messages, the actors and the camera's gray filter. Each test enters the world before it
 * sends anything, since the changes act on actors that must exist by then. The tap test needs none
 * of this and uses the plain WorldTest.
 */
#include "world/hero/player_logic.h"

#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "core/lua/lua_mgr.h"
#include "engine/loop/frame_loop.h"
#include "hud/main/world_logic.h"
#include "scene/camera/image_effects.h"
#include "support/messages.h"
#include "support/scene.h"
#include "support/world.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/hero/player_events.h"
#include "world/hero/story_logic.h"

namespace jade::test {
namespace {

using Texts = std::vector<std::string>;

class HeroChanges : public WorldTest {
protected:
    HeroChanges() {
        addLogic<PlayerLogic>();
        addLogic<StoryLogic>();
    }

    void change(const AttributeChanges& changes, uint64_t id = HERO_ID) {
        ByteArray body;
        // The count is a single byte, so one batch holds 255 changes at most.
        body.writeObjectId(id).writeByte(changes.size());
        for (const auto& [type, value] : changes) body.writeInt(type).writeInt64(value);
        net.receive(Commands::MSG_ROLEATTRIB, body);
    }
    static void give(uint64_t id, uint32_t status, uint32_t value = 0) {
        StatusSimulatorLogic::AddStatus(id, status, 1'000'000, 1, value);
    }
    static bool isGray() {
        // The filter may not be on the camera yet, which counts as not gray.
        const Ref<GrayScale> gray = GameMain::mainCamera->node()->get<GrayScale>();
        return gray && gray->enabled();
    }

    Messages messages;
};

TEST_F(HeroChanges, GainsAreToldAndLossesAreNot) {
    enterWorld();
    change({{8, 1200}, {9, 30}, {41, 2}, {7, 500}});
    // Attribute 7 rises in the same batch but has no line here: not every gain is told.
    EXPECT_EQ(messages.take(),
              (Texts{"[fff22a]铜币x1200[-]", "[fff22a]元宝x30[-]", "[c][72f256]勋章[-]x[c][72f256]2[-]"}));
    change({{8, 1000}});
    change({{8, 1001}});
    // The gain is counted from the last value, 1000, and not from the 1200 before the loss. The
    // loss itself leaves no line.
    EXPECT_EQ(messages.take(), Texts{"[fff22a]铜币x1[-]"});
}

TEST_F(HeroChanges, TheGainsOfALevelUpAreToldWithTheNextBatch) {
    addRow("client_zr_base_levupexp", {{"id", 10}, {"exp", 1000}});
    addRow("client_zr_base_levupexp", {{"id", 11}, {"exp", 2000}});
    enterWorld(10);
    Texts heard;
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, unowned([&](uint16_t from, uint16_t to) {
                                 heard.push_back(fmt::format("{}>{}", from, to));
                             }));
    GameMain::evtMgr->listen(Event<>{"player_attribute_change6"}, unowned([&] { heard.push_back("level"); }));
    change({{6, 11}});
    change({{6, 12}});
    // The event named after the attribute comes before the level event. The second batch still
    // counts from level 10, as does the experience told below.
    EXPECT_EQ(heard, (Texts{"level", "10>11", "level", "10>12"}));
    EXPECT_EQ(GameMain::playerInfo->life(), 1400);
    EXPECT_EQ(hero().childrenEntity().back()->resourceID, "fx_zhujue_shengji");
    EXPECT_EQ(messages.take(), Texts());

    change({{5, 500}});
    // Levels 10 and 11 were passed, which took 1000 and 2000; with the 500 now held that makes
    // 3500.
    EXPECT_EQ(messages.take(), Texts{"[6bff1b]经验x3500[-]"});
}

TEST_F(HeroChanges, ABeginnersSpeedEndsAtLevel41) {
    enterWorld(39);
    give(HERO_ID, StatusCellInfo::STATUS_MOVE_BUFF, 30);
    change({{6, 40}});
    EXPECT_EQ(hero().runSpeed(), 285);
    change({{6, 41}});
    // The buff's 30 no longer counts, 285 - 30 = 255, though its status has not been removed here.
    EXPECT_EQ(hero().runSpeed(), 255);
}

TEST_F(HeroChanges, AnotherActorsLifeFollowsTheServer) {
    enterWorld();
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, 32, 30);
    change({{2, 400}, {1, 120}}, 500);
    // No actor here has the id 501, so this must leave the wolf as it was.
    change({{1, 1}}, 501);
    EXPECT_EQ(std::pair(wolf->life(), wolf->maxLife()), std::pair(120, 400));

    net.receiveAction(118, {77});
    EXPECT_EQ(PlayerLogic::instance->WorldAverageLev(), 77);
}

TEST_F(HeroChanges, OnlyTheHerosDeathTurnsThePictureGray) {
    enterWorld();
    const Ref<RolePlayer> other = addPlayer(600, 33, 30);
    give(600, StatusCellInfo::STATUS_DIE);
    EXPECT_EQ(other->playingAction(), "die");
    EXPECT_FALSE(isGray());

    addRow("client_zr_base_ridingtype", {{"id", 9001}, {"rid3d", "horse"}, {"scale", 1}});
    give(HERO_ID, StatusCellInfo::STATUS_RIDE);
    hero().ChangeMount(9001, 30);
    finishModels();
    give(HERO_ID, StatusCellInfo::STATUS_DIE);
    // Death also takes the hero off the mount.
    EXPECT_TRUE(isGray() && hero().isMountNull());
    EXPECT_EQ(hero().playingAction(), "die");

    // RemoveStatus takes the status first and then the id, the other way round from AddStatus.
    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_DIE, HERO_ID);
    EXPECT_FALSE(isGray());
    EXPECT_EQ(hero().playingAction(), "stand");

    give(HERO_ID, StatusCellInfo::STATUS_DIE);
    // The death status is still on here, so it is the reset alone that clears the picture.
    logicOf<StoryLogic>()->ResetLoginState();
    EXPECT_FALSE(isGray());
}

TEST_F(HeroChanges, AnEnlargedMonsterGrowsAndShrinksBack) {
    enterWorld();
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, 32, 30);
    give(500, StatusCellInfo::STATUS_WELL_BIGGER);
    // The size is read only after the loop has run on, by which time the growth has ended;
    // shrinking gets the same time below.
    FrameLoop::advance(1600);
    EXPECT_FLOAT_EQ(wolf->GetRoot()->localScale().x, 1.2f);
    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_WELL_BIGGER, 500);
    FrameLoop::advance(1600);
    EXPECT_FLOAT_EQ(wolf->GetRoot()->localScale().x, 1);
}

TEST_F(WorldTest, ATapOnAnActorChoosesItAndTellsTheScripts) {
    addRow("client_zr_base_monstertype", {{"id", 1}, {"rid", "fox"}, {"sort", 58}, {"scale", 1}});
    // The script gathers the ids it is told in order, so one text at the end covers all four taps.
    LuaMgr::DoString(R"(taps = ''
        function onEntityClick(entity) taps = taps .. entity.id .. ' ' end
        function maplogicCreateMonster() return false end)");
    enterWorld();
    const Ref<Role> wolf = addMonster(500, WOLF, 36, 24), other = addPlayer(600, 24, 36, "过客");
    addMonster(501, 1, 40, 20);

    const struct {
        uint16_t x, y;
        Ref<Role> target;
    } taps[] = {{36, 24, wolf}, {24, 36, other}, {START_X, START_Y, other}, {40, 20, other}};
    // The taps on the hero's own node and on the seal monster choose nobody, so the other player
    // stays the target through both.
    for (const auto& tap : taps) {
        tapNode(tap.x, tap.y, 0.5f);
        EXPECT_EQ(BattleLogic::instance->GetTargetEnemy(), tap.target) << tap.x;
    }
    // The third id comes from the tap on the hero: the scripts hear of it although no target is
    // chosen.
    EXPECT_EQ(LuaMgr::DoString("return taps").at(0).toString(), "500 600 1000001 ") << "a seal monster is not told of";
}

}  // namespace
}  // namespace jade::test
