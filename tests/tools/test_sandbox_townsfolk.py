"""The townsfolk of the sandbox's maps, as a bare connection meets them: where they walk, what they wear, how they
fight, and the guilds that a play sandbox founds for them."""

import unittest
from datetime import datetime

from sandbox import Sandbox, characters, clock, pack
from sandbox.features import (actors, combat, friends, guild, hero, inhabitants, items, maps, pk, profile, rankings,
                              statuses, world)
from sandbox.testing import HeroInTown


class SandboxTownsfolk(HeroInTown, unittest.TestCase):
    def test_inhabitants_keep_to_walkable_ground_and_come_back(self):
        with self.sandbox.lock:
            for map_id in inhabitants.STROLLERS:
                maps.teleport(self.session, map_id)
                stage = world.player_of(self.session).stage
                count = len(stage.actors)
                for monster in stage.all(actors.Monster)[:1]:
                    world.remove(monster)
                for _ in range(20):
                    self.assertTrue(all(stage.terrain.region(actor.cell) for actor in stage.actors.values()))
                    self.sandbox.clock.advance(1)
                self.assertEqual(len(stage.actors), count)

    def test_a_stroller_wears_in_his_profile_what_he_is_seen_to_hold(self):
        def strollers():
            return [player for player in world.player_of(self.session).stage.all(actors.Player) if not player.session]

        def worn(player):
            return sorted(item.type for item in player.character[items.Inventory].worn().values())

        with self.sandbox.lock:
            for map_id in inhabitants.STROLLERS:
                maps.teleport(self.session, map_id)
                for player in strollers():
                    self.assertEqual(worn(player), sorted(filter(None, (player.looks.suit, player.looks.weapon))),
                                     player.character.name)
            # One kept as a character comes with the plain weapon of every new hero; he is seen with his own.
            inhabitants.found_guilds(self.sandbox)
            kept = next(iter(self.sandbox.characters.find(account="", name="一剑霜寒")))
            self.assertEqual([item.type for item in kept[items.Inventory].at(12)], [10120010])
            inhabitants.dress(kept, self.sandbox.db, 10124010, 10068005)
            inhabitants.dress(kept, self.sandbox.db, 10124010, 10068005)
            self.assertEqual(sorted(item.type for item in kept[items.Inventory].worn().values()), [10068005, 10124010])
            equips = profile._equips(kept)
            self.assertEqual(equips[8], 2, "the profile's equipment record counts both pieces")

    def test_a_stroller_kills_and_is_killed_and_only_the_hero_bears_a_grudge(self):
        with self.sandbox.lock:
            hero = world.player_of(self.session)
            stroller = next(player for player in hero.stage.all(actors.Player) if not player.session)
            combat.kill(hero, stroller)
            combat.kill(stroller, hero)
            self.assertEqual(hero.character[friends.Relations].kinds, {stroller.id: friends.ENEMY})

    def test_a_stroller_lives_and_fights_with_the_strength_that_his_profile_shows(self):
        """His target frame, a blow at him and his revival follow the life of his profile, and not his level's, also
        when his guild rises a level."""
        with self.sandbox.lock:
            inhabitants.found_guilds(self.sandbox)  # the kept ones have grown as their levels have come
            for map_id in 1012, 1003:
                maps.teleport(self.session, map_id)
                ann = world.player_of(self.session)
                for stroller in (player for player in ann.stage.all(actors.Player) if not player.session):
                    shown = combat.whole_of(profile.find(self.sandbox, stroller.id), self.sandbox.db)
                    life = shown[combat.PROPERTY_LIFE]
                    strength = combat.strength_of(stroller)
                    with self.subTest(stroller=stroller.character.name):
                        self.assertGreater(life, hero.base_life(stroller.character[hero.Hero].level))
                        self.assertEqual((stroller.max_life, stroller.life), (life, life))
                        self.assertEqual((strength.attack, strength.defence, strength.life),
                                         (shown[combat.PROPERTY_ATTACK], shown[combat.PROPERTY_DEFENCE], life))
                        combat.land(ann, [combat.Hit(stroller, 0, life - 1)])
                        self.assertEqual(stroller.life, 1)
                        combat.kill(ann, stroller)
                        combat.revive(stroller)
                        self.assertEqual(stroller.life, life)
            own = guild.guild_of(stroller.character, self.sandbox)
            guild._gain_experience(self.session, own, self.sandbox.db.row("client_zr_base_gang_lev", id=own.level + 1)
                                   ["needexp"])
            shown = combat.whole_of(stroller.character, self.sandbox.db)[combat.PROPERTY_LIFE]
            self.assertGreater(shown, life, "the guild's god animal lends him more life")
            self.assertEqual((stroller.max_life, stroller.life), (shown, shown))

    def test_a_young_stroller_in_peace_mode_wears_the_newbie_shield_as_a_hero_of_his_level_does(self):
        """Else a hero in the all mode slays 小桃夭 of level 6 unwarned, and each kill adds to his PK value."""
        with self.sandbox.lock:
            for map_id in inhabitants.STROLLERS:
                maps.teleport(self.session, map_id)
                ann = world.player_of(self.session)
                ann.looks.pk_mode = pk.ALL
                open_to_pk = not ann.stage.row["type"] & pk.MAP_PK_DISABLE
                for stroller in (player for player in ann.stage.all(actors.Player) if not player.session):
                    young = stroller.character[hero.Hero].level < pk.PEACE_SHIELD_LEVEL
                    with self.subTest(stroller=stroller.character.name):
                        self.assertEqual(statuses.has(stroller, pk.PEACE_SHIELDS[0]), young)
                        self.assertEqual(pk.may_attack(ann, stroller), open_to_pk and not young)

    def test_a_play_sandbox_founds_the_townsfolks_guilds_and_a_new_hero_joins_one(self):
        def strollers():
            return [player for player in world.player_of(self.session).stage.all(actors.Player) if not player.session]

        def apply(guild_id):
            """The hero's guild after an application: a refusal sends no guild answer, so ask for it after."""
            for act, data in (guild.JOIN, guild_id), (guild.MINE, 0):
                self.client.send(guild.MSG_GANG, pack(guild.ACTION, act, data, 0, 0, ""))
            return self.client.expect(guild.MSG_GANG).read(guild.ACTION)[:2]

        with self.sandbox.lock:
            self.assertEqual({player.looks.gang_name for player in strollers()}, {""}, "no guild is there to wear")
            inhabitants.found_guilds(self.sandbox)
            guilds = self.sandbox[guild.Guilds].by_id
            del guilds[3]
            inhabitants.found_guilds(self.sandbox)  # only the missing guild again, with its kept leader
            self.assertEqual(len(self.sandbox.characters.find(account="")), 4)
            self.assertEqual([(each.name, each.camp, self.sandbox.characters.get(each.leader).name, len(each.members))
                              for each in guilds.values()],
                             [("青莲剑宗", 1, "一剑霜寒", 2), ("万妖谷", 2, "御风而行", 1), ("紫霄宫", 1, "落雁平沙", 1)])
            ranked = rankings.entries(self.session, rankings.GUILD_FIGHT_POWER)
            self.assertEqual({row[4] for row in ranked}, {"青莲剑宗", "万妖谷", "紫霄宫"})
            self.assertTrue(all(row[3] in next(each for each in guilds.values() if each.name == row[4]).members
                                for row in ranked), "a guild's row names one of its members")
        # The guild list gives each guild the place that the rank list gives it.
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.QUERY_ALL, 0, 7, 0, ""))
        places = [self.client.expect(guild.MSG_GANGINFO).read("u8 i64 i16 name")[2:] for _ in guilds]
        self.assertEqual(places, [(row[0], row[4]) for row in ranked])
        self.assertEqual(self.client.expect(guild.MSG_GANG).read(guild.ACTION)[:3], (guild.QUERY_ALL, 0, 0))
        with self.sandbox.lock:
            maps.teleport(self.session, 1003)
            [stroller] = strollers()
            self.assertEqual((stroller.id, stroller.looks.gang_name), (guilds[2].leader, "万妖谷"))
            numbers = self.session.character[hero.Hero]
            numbers.country, numbers.attributes[hero.Attr.LEVEL] = 1, 29
        self.assertEqual(apply(1), (guild.MINE, 0), "below the guild's level")
        numbers.attributes[hero.Attr.LEVEL] = 30
        self.assertEqual(apply(2), (guild.MINE, 0), "the other camp's guild")
        self.assertEqual(apply(1), (guild.MINE, 1))
        self.client.send(guild.MSG_GANG, pack(guild.ACTION, guild.QUERY_MEMBERS, 0, 0, 0, ""))
        names = []
        while len(names) < 3:
            members = self.client.expect(guild.MSG_GANGMEMBERLIST)
            _, count = members.read("u8 u8")
            names += [members.read("u64 u8 i16 u8 u8 u8 u32 i64 i64 u32 u8 name u32 i32")[11] for _ in range(count)]
        self.assertEqual(sorted(names), sorted(["一剑霜寒", "踏雪寻梅", "云中君"]))

    def test_the_townsfolk_were_last_seen_when_the_sandbox_last_started(self):
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 9))
            inhabitants.found_guilds(self.sandbox)
        restart = datetime(2026, 12, 29, 20, 30, tzinfo=clock.ZONE)
        with Sandbox(self.content, self.data, manual_clock=True, start_time=restart.timestamp()) as restarted:
            with restarted.lock:
                seen = {restarted.characters.get(member).name: each.left_at
                        for each in restarted[guild.Guilds].by_id.values() for member, each in each.members.items()}
        self.assertEqual(seen, dict.fromkeys(["一剑霜寒", "踏雪寻梅", "御风而行", "落雁平沙"], 20261229203000))


if __name__ == "__main__":
    unittest.main()
