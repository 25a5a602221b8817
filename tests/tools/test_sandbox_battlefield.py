"""The sandbox's battlefield, as a bare connection sees it: its bosses, its protective qi, its entries."""

import unittest
from datetime import datetime

from sandbox.client import Client
from sandbox.features import (actors, battlefield, bosses, combat, login, maps, messages, monsters, rank_gods, vip,
                              world)
from sandbox.testing import HeroInTown

OPEN = datetime(2026, 12, 2, 19, 5)  # a Wednesday, within the battlefield's hour


class SandboxBattlefield(HeroInTown, unittest.TestCase):
    def setUp(self):
        super().setUp()
        with self.sandbox.lock:
            self.sandbox.clock.set(OPEN)

    def said(self, client, text):
        while (line := client.expect(messages.MSG_TALK).read(messages.RECORD)[-1]) != text:
            pass
        return line

    def on_the_battlefield(self, session=None):
        with self.sandbox.lock:
            return world.player_of(session or self.session).stage.map == battlefield.MAP

    def test_a_battlefield_boss_falls_and_comes_back_on_every_server_at_once(self):
        def bosses_on(stage):
            return {monster.type for monster in stage.all(actors.Monster) if monster.is_boss and monster.life > 0}

        with self.sandbox.lock:
            elsewhere = world.stage_of(self.sandbox.servers[2], battlefield.MAP)
            maps.teleport(self.session, battlefield.MAP)
            player = world.player_of(self.session)
            here = player.stage
            boss = next(monster for monster in here.all(actors.Monster) if monster.is_boss)
            combat.kill(player, boss)
            self.assertNotIn(boss.type, bosses_on(elsewhere))
            wait = self.sandbox.db.row(battlefield.BOSSES, monsterType=boss.type)["refreshtime"]
        self.sandbox.clock.advance(wait + 1)
        with self.sandbox.lock:
            self.assertIn(boss.type, bosses_on(here))
            self.assertIn(boss.type, bosses_on(elsewhere))

    def test_the_battlefield_counts_for_the_rank_of_gods_only_on_its_days_and_hours(self):
        """The rank of gods shows its battlefield closed outside them: an entry then scores nothing."""
        rank = self.session.character[rank_gods.Rank]
        with self.sandbox.lock:
            for moment, counted in ((datetime(2026, 12, 1, 19, 10), 0),  # a Tuesday
                                    (datetime(2026, 12, 2, 21, 0), 0),  # a Wednesday, past its hour
                                    (datetime(2026, 12, 2, 19, 29), 1)):
                self.sandbox.clock.set(moment)
                battlefield._enter(self.session)
                battlefield._leave(self.session)
                self.assertEqual(rank.counts.get(rank_gods.BATTLEFIELD, 0), counted, moment)

    def test_the_battlefield_lets_heroes_in_only_within_its_hour_and_sends_them_back_at_its_end(self):
        """The calendar and the rank of gods give it 19:00-19:30 on Mondays, Wednesdays, Fridays and Sundays; a hero
        got in at any hour of any day, and one inside stayed on past the close."""
        home = self.session.character[maps.Position].map
        for moment in (datetime(2026, 12, 1, 19, 10),  # a Tuesday
                       datetime(2026, 12, 2, 18, 59, 59), datetime(2026, 12, 2, 19, 30), datetime(2026, 12, 2, 23)):
            with self.subTest(moment=moment):
                with self.sandbox.lock:
                    self.sandbox.clock.set(moment)
                self.client.send_action(battlefield.ACTION_BATTLE_FIELD, battlefield.QUERY_ENTER)
                self.said(self.client, battlefield.NOT_OPEN)
                self.assertFalse(self.on_the_battlefield())
                with self.sandbox.lock:
                    self.assertEqual(battlefield._entries(self.session).used, 0, "a free entry spent on nothing")

        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 6, 19, 29, 50))  # a Sunday, ten seconds before the close
            battlefield._enter(self.session)
        self.assertTrue(self.on_the_battlefield())
        self.sandbox.clock.advance(9)
        self.assertTrue(self.on_the_battlefield(), "sent out before the hour was over")
        self.sandbox.clock.advance(2)
        self.said(self.client, bosses.CLOSED)
        self.assertFalse(self.on_the_battlefield(), "kept on after the close")
        with self.sandbox.lock:
            self.assertEqual(world.player_of(self.session).stage.map, home)
            self.assertEqual(self.session.character[battlefield.Entries].qi, 0)

    def test_a_login_on_the_battlefield_after_its_close_finds_it_over(self):
        """Away at the close, the hero came back to a battlefield whose hour had passed, and stayed there."""
        with self.sandbox.lock:
            battlefield._enter(self.session)
        self.client.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(self.session.character), 10)
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 2, 19, 45))
        again = self.enterContext(Client(self.server))
        self.assertEqual(again.enter("ann", login.admit(self.server, "ann"))[2], battlefield.MAP)
        self.sandbox.clock.advance(1)
        self.said(again, bosses.CLOSED)
        with self.sandbox.lock:
            session = next(each for each in self.server.players() if each.character.name == "云中君")
        self.assertFalse(self.on_the_battlefield(session))

    def test_the_battlefields_protective_qi_outlasts_a_new_login_on_its_map(self):
        """An entry bought 50 qi; logging in again on the battlefield must not find it used up."""
        with self.sandbox.lock:
            battlefield._enter(self.session)
        self.client.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(self.session.character), 10)
        again = self.enterContext(Client(self.server))
        self.assertEqual(again.enter("ann", login.admit(self.server, "ann"))[2], battlefield.MAP)
        again.send_action(battlefield.ACTION_BATTLE_FIELD, battlefield.QUERY_XIANQI)
        while (reply := again.expect_action(battlefield.ACTION_BATTLE_FIELD)).p1 != battlefield.QUERY_XIANQI:
            pass
        self.assertEqual(reply.p2, battlefield.FULL_XIANQI)
        again.send_action(battlefield.ACTION_BATTLE_FIELD, battlefield.QUERY_EXIT)
        while (reply := again.expect_action(battlefield.ACTION_BATTLE_FIELD)).p1 != battlefield.QUERY_XIANQI:
            pass
        self.assertEqual(reply.p2, 0, "leaving clears it")

    def test_a_hero_without_qi_takes_one_point_a_blow_whatever_the_skill(self):
        """A skill's fixed damage comes on top of the attack: a hero whose qi was used up still felled the bosses."""
        with self.sandbox.lock:
            battlefield._enter(self.session)
            player = world.player_of(self.session)
            boss = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            for qi in (battlefield.FULL_XIANQI, 0, battlefield.USED_UP):
                with self.subTest(qi=qi):
                    self.session.character[battlefield.Entries].qi = qi
                    blows = [combat.roll(player, boss, 10000, extra).amount for extra in (0, 600)]
                    if qi > 0:
                        self.assertGreater(blows[1], 600)
                    else:
                        self.assertEqual(blows, [1, 1])

    def test_a_hero_killed_with_no_qi_left_goes_home_when_the_games_countdown_is_over(self):
        """The trace panel counts ten seconds down before it asks to leave; sent home a second after the death, the
        hero saw neither that countdown nor the revive panel. Without the game's request the map sends him itself."""
        def die_twice():
            player = world.player_of(self.session)
            wolf = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            combat.kill(wolf, player)  # the first death takes the qi, the second finds none
            combat.revive(player)
            combat.kill(wolf, player)
            self.assertEqual(self.session.character[battlefield.Entries].qi, battlefield.USED_UP)

        def on_the_battlefield():
            with self.sandbox.lock:
                return world.player_of(self.session).stage.map == battlefield.MAP

        with self.sandbox.lock:
            battlefield._enter(self.session)
            die_twice()
        self.sandbox.clock.advance(battlefield.EXIT_COUNTDOWN)
        self.assertTrue(on_the_battlefield(), "gone while the game still counted down")
        self.sandbox.clock.advance(1 + battlefield.EXIT_GRACE + 1)
        self.assertFalse(on_the_battlefield(), "no request came, and the map kept him")

        with self.sandbox.lock:
            battlefield._enter(self.session)
            die_twice()
        self.sandbox.clock.advance(battlefield.EXIT_COUNTDOWN + 1)
        with self.sandbox.lock:
            battlefield._leave(self.session)  # the game's own request at the end of its countdown
            battlefield._enter(self.session)  # and straight back in
        self.sandbox.clock.advance(battlefield.EXIT_GRACE + 1)
        self.assertTrue(on_the_battlefield(), "the first stay's exit sent the second stay home")

    def test_a_used_up_qi_is_told_as_one_for_which_the_game_refuses_the_bosses(self):
        """The game refuses a boss below -1 with "护体仙气为0，无法对战场BOSS造成伤害"; at -1 a hero who struck a boss
        during his exit's countdown was told that he could not hurt the small monsters, and the map has only bosses."""
        refuses_bosses_below = -1  # the game's threshold for its boss reminder
        with self.sandbox.lock:
            battlefield._enter(self.session)
            player = world.player_of(self.session)
            wolf = next(monster for monster in player.stage.all(actors.Monster) if monster.is_boss)
            combat.kill(wolf, player)  # the first death takes the qi, the second finds none
            combat.revive(player)
            combat.kill(wolf, player)
        while (reply := self.client.expect_action(battlefield.ACTION_BATTLE_FIELD)).p1 != battlefield.QUERY_XIANQI or \
                reply.p2 >= 0:
            pass
        self.assertLess(reply.p2, refuses_bosses_below)

    def test_the_battlefield_gives_one_free_entry_more_from_vip_4(self):
        """The VIP 4 page promises "战场挑战次数+1"; a hero without tickets entered three times at every VIP level."""
        reached = self.sandbox.db.row("client_vipprize", id=battlefield.MORE_FREE_VIP)["jindu"]
        for growth, free in ((reached - 1, 3), (reached, 4)):
            with self.subTest(growth=growth), self.sandbox.lock:
                self.session.character[vip.Vip].growth = growth
                battlefield._entries(self.session).used = 0
                for _ in range(free + 1):
                    battlefield._enter(self.session)
                    battlefield._leave(self.session)
                self.assertEqual(battlefield._entries(self.session).used, free)

    def test_a_battlefield_boss_keeps_its_wounds_when_the_hero_it_fights_falls_or_leaves(self):
        """The map's bosses are every hero's: when the one it struck back at fell or left, it healed to full and
        walked home, while another hero still fought it and his blows were lost."""
        bob, _ = self.second_player()
        for end in ("falls", "leaves"):
            with self.subTest(end=end), self.sandbox.lock:
                others = [self.session, self.sandbox.session_of(bob)]
                for session in others:
                    battlefield._enter(session)
                first, second = (world.player_of(session) for session in others)
                boss = next(monster for monster in first.stage.all(actors.Monster) if monster.is_boss)
                home = boss.cell
                combat.land(first, [combat.Hit(boss, 0, 1000)])
                combat.land(second, [combat.Hit(boss, 0, 500)])
                self.assertIs(boss[monsters.Anger].foe, first)
                if end == "falls":
                    combat.kill(boss, first)
                else:
                    battlefield._leave(self.session)
                monsters.act(boss.stage)
                self.assertEqual((boss.life, boss.cell), (boss.max_life - 1500, home))
                combat.land(second, [combat.Hit(boss, 0, 500)])
                self.assertEqual(boss.life, boss.max_life - 2000)
                for session in others:
                    battlefield._leave(session)
                monsters.act(boss.stage)  # it gives the last one up
                combat.set_life(boss, boss.max_life)


if __name__ == "__main__":
    unittest.main()
