/*
 * Checks how the map turns appear records into players, monsters, pets, NPCs and drops, and when
 * it hides or removes them. Records come in as raw bytes through the network or as objects through
 * onActorAppear, and the tests then look into the map's tables. Type rows, Lua functions and
 * system settings decide what becomes of a record, so they are set up before it arrives, or
 * changed afterwards to see whether actors already there follow.
 */
#include "core/constants/actor_enum.h"
#include "core/lua/lua_mgr.h"
#include "core/map/map_mask.h"
#include "hud/settings/system_set_logic.h"
#include "net/messages/msg_action.h"
#include "support/logs.h"
#include "support/scene.h"
#include "support/world.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/map_item.h"
#include "world/actors/plates/name_panel.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"
#include "world/map/actor_records.h"
#include "world/path/astar.h"

namespace jade::test {
namespace {

// The message number that actor records arrive under; a record that cannot be read is reported
// with it.
constexpr int16_t ACTOR_IN = 1014;

class MapActors : public WorldTest {
protected:
    MapActors() { enterWorld(); }

    /// A player 5 nodes from the hero, changed by `edit` before it is announced.
    template <class Edit>
    Ref<RolePlayer> announce(uint64_t id, Edit edit) {
        // The edit runs after the defaults and before the map sees the record, so it can override
        // any of them. Announcing an id that is already there updates that actor. The result is
        // looked up by id and is null if the map made no such player.
        const auto record = make<MsgPlayerInfo>();
        record->init(id, ActorEnum::OBJ_USER, 11);
        record->nodeX = record->nodeY = 35;
        edit(*record);
        map().onActorAppear(record);
        finishModels(2);
        return map().getActor<RolePlayer>(id);
    }

    static void addMonsterType(int id, int sort, int isProps = 0) {
        addRow("client_zr_base_monstertype", {{"id", id},
                                              {"sort", sort},
                                              {"isprops", isProps},
                                              {"rid", "wolf"},
                                              {"effectid", "fx_cj_tiaoyue"},
                                              {"scale", 1.0}});
    }
};

TEST_F(MapActors, APlayersRecordIsReadInFullAndLeavesNothingToTheNext) {
    // Numbers stand with their lowest byte first: 15 is profession 21, and 1f00 2000 is the node
    // 31,32.
    ByteArray body = bytes("01100000 0700000000000000 15 1f00 2000").writeNameString("云").writeNameString("雨");
    body.writeInt(900).writeInt(800).writeUShort(45).writeInt(2).writeObjectId(66).writeNameString("盟");
    // The old node is packed into one number: a5e00100 is 123045, which is read as column 123 and
    // row 45.
    const std::string looks =
        "02 09000000 0000 04 0000 00 0500 0600 0700 03 08000000 a5e00100 00000000 00000000 00000000";
    const std::string full = toHex(body) + looks + "0a000000 0b 0c000000 0d000000";
    net.receive(ACTOR_IN, bytes(full));
    // The record is one shared object that the next message fills again, so this reference also
    // shows what the shorter message leaves in it.
    const MsgPlayerInfo& info = *MsgPlayerInfo::info;
    EXPECT_EQ(fmt::format("{} {},{} {} {} {}/{} {} {} {} {}", info.prof, info.nodeX, info.nodeY, info.name, info.mate,
                          info.life, info.maxLife, info.level, info.reincarnationLevel, info.gangID, info.gangName),
              "21 31,32 云 雨 800/900 45 2 66 盟");
    EXPECT_EQ(
        fmt::format("{} {} {} {} {} {} {} {} {},{} {} {} {} {}", info.country, info.pkValue, info.godWeaponStar,
                    info.titleID, info.quvardenBangLevel, info.godarmsType, info.pkMode, info.brennicDY, info.oldNodeX,
                    info.oldNodeY, info.equipYuangodID, info.yuangodState, info.yuangodStar, info.equipHaloID),
        "2 9 4 5 6 7 3 8 123,45 10 11 12 13");
    const Ref<RolePlayer> role = map().getActor<RolePlayer>(7);
    // The 21 of the record is split by its digits into profession 2 and sex 1.
    EXPECT_EQ(fmt::format("{} {} {} {} {}", role->profession, role->sex, role->Name(), role->life(), role->country),
              "2 1 云 800 2");

    // The last number is two bytes short. It has to read as 0 and not as the 13 of the message
    // before, while the 12 ahead of it still arrives.
    net.receive(ACTOR_IN, bytes(toHex(body) + looks + "0a000000 0b 0c000000 0d00"));
    EXPECT_EQ(info.yuangodStar, 12);
    EXPECT_EQ(info.equipHaloID, 0);
    EXPECT_EQ(map().allRoles.size(), 1u);

    // Without the looks the record ends too early, and that is reported as a fault.
    net.receive(ACTOR_IN, body);
    EXPECT_TRUE(faulted("1014"));
}

TEST_F(MapActors, OnlyTheHerosDropsShowAndNoneInheritsOwners) {
    // The owners follow the drop as one text and are split at the space.
    net.receive(ACTOR_IN, dropRecord(1, HERO_ID, 10123014, 1, 31, 31).writeString("101 202"));
    EXPECT_EQ(map().mapItems.at(1)->ownerIDs, (std::vector<std::string>{"101", "202"}));
    EXPECT_EQ(map().mapItems.at(1)->itemTypeID, 10123014);

    // Item type 0 is money and the 30 its amount. This record names no owners, so the two of the
    // drop before must not show up here.
    const Ref<MapItem> money = addDrop(2, 0, 30, 32, 32);
    EXPECT_TRUE(money->ownerIDs.empty());
    EXPECT_EQ(money->resourceID, "c_tongbi");
    EXPECT_NE(money->namePanel()->roleName().find("30铜币"), std::string::npos);

    // This drop belongs to player 77 and not to the hero, so it is left out; the count below stays
    // at two.
    net.receive(ACTOR_IN, dropRecord(3, 77, 10123014, 1, 31, 31));
    EXPECT_FALSE(addDrop(4, 123, 1, 31, 31));
    EXPECT_EQ(map().mapItems.size(), 2u);
}

TEST_F(MapActors, AMonstersRowDecidesWhatItBecomes) {
    // Sort 57 makes an effect monster, a row marked as props makes no actor, and sort 20 makes
    // something to gather. Type 404 has no row and makes nothing, so ids 1, 2 and 4 are the three
    // that remain.
    addMonsterType(501, 57);
    addMonsterType(502, 1, 1);
    addRow("client_zr_base_monstertype", {{"id", 503}, {"sort", 20}, {"rid", "fx_cj_tiaoyue"}});
    EXPECT_EQ(addMonster(1, WOLF, 31, 31, 340)->life(), 340);
    EXPECT_TRUE(addMonster(2, 501, 31, 31)->isEffectMonster);
    EXPECT_FALSE(addMonster(3, 502, 31, 31));
    addMonster(4, 503, 31, 31);
    EXPECT_FALSE(addMonster(5, 404, 31, 31));
    EXPECT_EQ(map().GetMapGatherItemByMonsterType(503)->id, 4u);
    EXPECT_EQ(map().GetActorByType(WOLF)->id, 1u);
    // The lower 32 bits equal the wolf's type. A search that cut the number short would wrongly
    // find it.
    EXPECT_FALSE(map().GetActorByType((1ull << 32) + WOLF));
    EXPECT_EQ(map().allRoles.size(), 3u);

    // The same id again changes the life of the actor that is there. The handle does not keep it
    // alive, so it turns empty once the actor is gone.
    const Handle<RoleMonster> wolf = addMonster(1, WOLF, 31, 31, 55);
    EXPECT_EQ(wolf->life(), 55);
    net.receiveAction(MsgAction::ACTION_DISAPPEAR, 1, {});
    // The hero is not taken away by such a message, even with his own id.
    net.receiveAction(MsgAction::ACTION_DISAPPEAR, HERO_ID, {});
    EXPECT_FALSE(wolf || map().getActor(1) || map().roleMonsters.contains(1));
    EXPECT_TRUE(hero().IsUseable());
}

TEST_F(MapActors, TheScriptsHaveTheirSayOnAllButPlainMonsters) {
    addMonsterType(504, 2);
    // Sort 2 is left to the scripts. With no function defined there is no monster, and a log line
    // says so.
    EXPECT_FALSE(addMonster(1, 504, 31, 31));
    EXPECT_TRUE(logged("出现怪物为null的情况"));

    // A true answer means that the script has dealt with the record, so monster 3 is not made here
    // while monster 2 is.
    LuaMgr::DoString("function maplogicCreateMonster(record, row) return record.id == 3 and row.sort == 2 end");
    EXPECT_TRUE(addMonster(2, 504, 31, 31));
    EXPECT_FALSE(addMonster(3, 504, 31, 31));
}

TEST_F(MapActors, TheScriptsVetoSortAndMirrorPlayers) {
    // Once player 2 is present the first function refuses newcomers unless they are mirrors. The
    // second marks player 2 as an enemy, which keeps him out of the players of the same country.
    // The third answers a record with a mirror's record that carries 42.
    LuaMgr::DoString(R"(
        function canCreatePlayer(record, players) return players[2] == nil or record.isMirror end
        function isEnemyPlayer(record) return record.id == 2 and 100 or 0 end
        function maplogicOnUserMirror(record)
            local mirror = jade.MsgPlayerInfo()
            mirror:init(record.id, 4097, 32)
            mirror.isMirror, mirror.mirorID = true, 42
            return mirror, true
        end)");
    EXPECT_TRUE(addPlayer(1, 31, 31));
    // Player 2 is not there yet, so the script would allow this one; the [PM] in the name is what
    // keeps him out.
    EXPECT_FALSE(addPlayer(9, 31, 31, "巡[PM]"));
    EXPECT_TRUE(addPlayer(2, 31, 31));
    EXPECT_FALSE(addPlayer(3, 31, 31));
    EXPECT_EQ(actorsOf(map().sameCountryRolePlayers), std::vector{map().rolePlayers.at(1)});

    // A monster's record comes in and a player comes out. As a mirror he passes the veto that
    // stopped player 3.
    addMonster(4, 997, 31, 31);
    EXPECT_EQ(map().rolePlayers.at(4)->mirrorID, 42u);
}

TEST_F(MapActors, TheSettingsHideOthersButNeverABoss) {
    SystemSetLogic::instance->isHide2Monster = SystemSetLogic::instance->isHide4OurFaction = true;
    // The hero's country decides who counts as his own: player 3 shares it and is hidden, player 4
    // does not and stays.
    GameMain::playerInfo->country = 1;
    EXPECT_TRUE(addMonster(1, WOLF, 31, 31)->Hide());
    EXPECT_FALSE(addMonster(2, BOSS, 31, 31)->Hide());
    EXPECT_TRUE(announce(3, [](MsgPlayerInfo& info) { info.country = 1; })->Hide());
    EXPECT_FALSE(announce(4, [](MsgPlayerInfo& info) { info.country = 2; })->Hide());
}

TEST_F(MapActors, KeptSettingsThatComeAfterTheCrowdStillHideIt) {
    addRow("client_zr_base_pet_type", {{"id", 3}, {"name", "小狼"}, {"rid3d", "wolf"}, {"scale", 0.5}});
    addRow("client_zr_base_godweapon", {{"id", 1}, {"rid", "bell"}});
    const Ref<RolePlayer> other = announce(7, [](MsgPlayerInfo& info) {
        info.petType = 3;
        info.godWeapon = 1;
    });
    const Ref<RoleMonster> wolf = addMonster(1, WOLF, 31, 31), boss = addMonster(2, BOSS, 31, 31);
    // The pet and the weapon have to exist before the settings arrive, or the checks below would
    // say nothing about actors already there.
    ASSERT_TRUE(other && map().GetPetByPlayerID(7) && other->godWeapon());
    // The server's text of the system settings, with all players and the monsters hidden.
    const std::string hideAll = "1-1-0-0-1-1-0-1-0-0-1-0-0-0-0-0-1-1-1-1-1-1-1-1-0-1-0-0-0-0-1-";
    // The two texts differ in flags 23 and 25 alone, counted from 0.
    const std::string showAll = "1-1-0-0-1-1-0-1-0-0-1-0-0-0-0-0-1-1-1-1-1-1-1-0-0-0-0-0-0-0-1-";
    SystemSetLogic& settings = *SystemSetLogic::instance;
    settings.UpdateSystemSetting(hideAll);
    EXPECT_TRUE(other->Hide() && map().GetPetByPlayerID(7)->Hide() && wolf->Hide() && other->godWeapon()->Hide());
    // The boss and the hero stay in sight under the same text that hides the others.
    EXPECT_FALSE(boss->Hide() || hero().Hide());
    settings.UpdateSystemSetting(showAll);
    EXPECT_FALSE(other->Hide() || map().GetPetByPlayerID(7)->Hide() || wolf->Hide() || other->godWeapon()->Hide());
}

TEST_F(MapActors, APetMetWhileOthersPetsAreHiddenShowsWhenTheyAreShownAgain) {
    addRow("client_zr_base_pet_type", {{"id", 3}, {"name", "小狼"}, {"rid3d", "wolf"}, {"scale", 0.5}});
    std::string hidePets = "1-1-0-0-1-1-0-1-0-0-1-0-0-0-0-0-1-1-1-1-1-1-1-0-0-0-0-0-0-0-1-";
    const std::string showAll = hidePets;
    // A flag and its dash take two characters, so flag 28 stands at character 56.
    hidePets[2 * 28] = '1';
    SystemSetLogic& settings = *SystemSetLogic::instance;
    settings.UpdateSystemSetting(hidePets);
    announce(7, [](MsgPlayerInfo& info) { info.petType = 3; });
    const Ref<RolePet> met = map().GetPetByPlayerID(7);
    // The pet may be missing or be there unseen; either will do as long as it appears once pets
    // are shown again.
    EXPECT_TRUE(!met || met->Hide());
    settings.UpdateSystemSetting(showAll);
    const Ref<RolePet> shown = map().GetPetByPlayerID(7);
    ASSERT_TRUE(shown) << "the pet of a player met while pets were hidden";
    EXPECT_FALSE(shown->Hide());
}

TEST_F(MapActors, AGodWeaponMetOrChangedWhileHiddenShowsWhenTheSettingsShowItAgain) {
    addRow("client_zr_base_godweapon", {{"id", 1}, {"rid", "bell"}});
    addRow("client_zr_base_godweapon", {{"id", 2}, {"rid", "orb"}});
    const std::string showAll = "1-1-0-0-1-1-0-1-0-0-1-0-0-0-0-0-1-1-1-1-1-1-1-0-0-0-0-0-0-0-1-";
    SystemSetLogic& settings = *SystemSetLogic::instance;
    // All players hidden, then others' god weapons hidden.
    for (const size_t position : {23, 29}) {
        std::string hiding = showAll;
        hiding[2 * position] = '1';
        settings.UpdateSystemSetting(hiding);
        // The ids are 30 and 31 in the first round and 36 and 37 in the second, so no player
        // carries over from one to the other.
        const uint64_t met = 7 + position, changed = 8 + position;
        announce(met, [](MsgPlayerInfo& info) { info.godWeapon = 1; });
        settings.UpdateSystemSetting(showAll);
        announce(changed, [](MsgPlayerInfo& info) { info.godWeapon = 1; });
        // The second player gets his first weapon in plain sight and the next one while hidden.
        // What appears later must be the orb, not the bell he was last seen with.
        settings.UpdateSystemSetting(hiding);
        const Ref<RolePlayer> other = announce(changed, [](MsgPlayerInfo& info) { info.godWeapon = 2; });
        EXPECT_TRUE(!other->godWeapon() || other->godWeapon()->Hide());
        settings.UpdateSystemSetting(showAll);
        for (const auto& [id, weapon] : {std::pair{met, "bell"}, std::pair{changed, "orb"}}) {
            const Ref<GodWeapon>& shown = map().getActor<RolePlayer>(id)->godWeapon();
            ASSERT_TRUE(shown) << "the god weapon of player " << id << ", hidden by setting " << position;
            EXPECT_EQ(shown->resourceID, weapon);
            EXPECT_FALSE(shown->Hide());
        }
    }
}

TEST_F(MapActors, APlayerWearsWhatTheRecordNames) {
    const Ref<RolePlayer> role = announce(1, [](MsgPlayerInfo& info) {
        info.suitID = "10067004";
        info.titleID = 185;
    });
    EXPECT_EQ(role->resourceID, "1/1_90003");
    EXPECT_EQ(role->titleID(), 0);
}

TEST_F(MapActors, AnotherPlayerOnShowChangesBodyWithEveryDressTheRecordNames) {
    addRow("client_zr_base_fashiondress", {{"id", 17}, {"name", "赤焰战甲"}, {"rid", "90001"}});
    addRow("client_zr_base_fashiondress", {{"id", 1}, {"name", "青锋劲装"}, {"rid", "90002"}});
    const auto wearing = [](int32_t dress) {
        // The dress is captured by value, because the inner function is used after the outer one
        // has returned.
        return [dress](MsgPlayerInfo& info) {
            info.suitID = "10067004";
            info.suitTypeID = dress;
        };
    };
    const Ref<RolePlayer> role = announce(1, wearing(1));
    ASSERT_TRUE(role && role->isReady());
    EXPECT_EQ(role->resourceID, "1/1_90002");
    // The same actor, told again as its dress changes, runs out or is put on anew.
    for (const auto& [dress, body] : {std::pair{17, "1/1_90001"}, {0, "1/1_90003"}, {1, "1/1_90002"}}) {
        // The actor must be the same object, so a change of dress does not replace the player.
        EXPECT_EQ(announce(1, wearing(dress)), role);
        EXPECT_EQ(role->resourceID, body) << "dress " << dress;
    }
}

TEST_F(MapActors, APetComesAndGoesWithItsOwnerButTheHerosStays) {
    addRow("client_zr_base_pet_type", {{"id", 3}, {"name", "小狼"}, {"rid3d", "wolf"}, {"scale", 0.5}});
    const auto withPet = [](MsgPlayerInfo& info) { info.petType = 3; };
    announce(7, withPet);
    // The pet's id joins owner and pet type: 7 and 3 give 7003.
    EXPECT_EQ(map().GetPetByPlayerID(7), map().getActor<RolePet>(7003));
    // A record without a pet type takes the pet away while its owner stays.
    announce(7, [](MsgPlayerInfo&) {});
    EXPECT_FALSE(map().getActor(7003));
    announce(7, withPet);
    ASSERT_TRUE(map().getActor(7003));
    map().OnActorDisappear(7);
    EXPECT_TRUE(map().allRoles.empty() && map().rolePets.empty());

    // The hero's pet comes by a record of its own, with its own id and the hero as owner.
    const auto pet = make<MsgPlayerPetInfo>();
    pet->init(55, ActorEnum::OBJ_PET, 3);
    pet->ownerID = HERO_ID;
    map().onActorAppear(pet);
    announce(7, withPet);
    changeMap(FIELD, 10, 10);
    // The map change clears player 7 and his pet, so the hero's pet is the one role left.
    EXPECT_EQ(actorsOf(map().allRoles), std::vector<Ref<Entity>>{hero().rolePet});
    // Its own departure does remove it, both from the hero and from the table kept by owner.
    map().OnActorDisappear(55);
    EXPECT_FALSE(hero().rolePet || map().rolePets.contains(HERO_ID));
}

TEST_F(MapActors, TheSweepDropsWhatIsOverTwentyNodesAwayButNoNPC) {
    // Counted from the hero at 30,30, player 1 is exactly 20 nodes away and stays. Player 2 at
    // column 51 and the monster at row 9 are 21 away and go. The NPC is 40 away and stays all the
    // same.
    addPlayer(1, 50, 30);
    addPlayer(2, 51, 30);
    addMonster(3, WOLF, 30, 9);
    addNPC(1101, 70, 70);
    map().CheckAllDistance();
    EXPECT_TRUE(map().getActor(1) && map().getActor(1101));
    EXPECT_EQ(map().allRoles.size(), 2u);

    map().rolePlayers.at(1)->RunTo(53, 30);
    // CheckAllDistance is not called again here: running past the limit has to lead to the removal
    // by itself.
    for (int i = 0; i < 10; ++i) settle();
    EXPECT_TRUE(map().rolePlayers.empty());
}

TEST_F(MapActors, WhoeverStandsBehindSomethingIsSeeThrough) {
    // The mask is set before the monster comes, so it has to be read as the actor appears.
    GameMain::astar->getMapMasks()->setMask(33, 33, MapMask::MASK_OVERLAPPING);
    EXPECT_TRUE(addMonster(1, WOLF, 33, 33)->isOverLapping());
    GameMain::astar->getMapMasks()->setMask(33, 33, MapMask::MASK_WALKABLE);
    // The monster has not moved, so this call is what makes it read the changed mask.
    map().UpdateAllActorOverLapping();
    EXPECT_FALSE(map().getActor(1)->isOverLapping());
}

}  // namespace
}  // namespace jade::test
