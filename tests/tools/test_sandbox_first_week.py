"""A new server's first week, as bare connections see it: its races, rebates and rankings."""

import unittest

from sandbox import wire
from sandbox.features import combat, hero, levels, mounts, open_server, open_server_rebates, rankings, rebates, \
    seven_rank, seven_targets
from sandbox.testing import HeroInTown


class SandboxFirstWeek(HeroInTown, unittest.TestCase):
    @staticmethod
    def race_state(client, action, answer, race, *request):
        """Asks a race's action and gives the text of its answer."""
        client.send_action(action, race, *request)
        while (told := client.expect(wire.MSG_STRING).read("u32 text"))[0] != answer:
            pass
        return told[1]

    def test_a_rebate_or_ranking_reward_that_a_full_bag_cannot_hold_stays_and_says_why(self):
        character = self.session.character
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, character.server, 30)
            character[hero.Hero].attributes[hero.Attr.LEVEL] = 35
            mount = character[mounts.Mount]
            mount.shown, mount.stars = 1, 15  # the third stage, the mount race's target
        self.fill_bag()
        level_rebate, mount_race = 31, 2
        self.client.send_action(rebates.ACTION_CIRCULATE, rebates.CLAIM, level_rebate, 1)
        self.told("背包空间不足")
        self.client.send_action(seven_rank.ACTION_SEVENDAY_ACT, mount_race, seven_rank.CLAIM, seven_rank.TARGET)
        self.told("背包空间不足")
        with self.sandbox.lock:
            self.assertNotIn(level_rebate, character[rebates.Rebates].circulate)
            self.assertNotIn(mount_race, character[seven_rank.Claimed].masks)

    def test_the_level_rebate_is_told_as_the_level_rises(self):
        # An open panel shows the level reached and lights the targets that it meets.
        level_rebate = 31
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, self.session.character.server, 30)
            hero.update(self.session, {hero.Attr.LEVEL: 36})
        while (told := self.client.expect(wire.MSG_STRING).read("u32 text"))[0] != rebates.STRING_CIRCULATE:
            pass
        self.assertEqual(told[1].split("|")[:2], [str(level_rebate), "36"])

    def test_the_mount_race_counts_no_stage_before_the_mount_is_had(self):
        character, mount_race = self.session.character, 2
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, character.server, 1)

        def race(*request):
            return self.race_state(self.client, open_server.ACTION_OPENING_ACT, open_server.STRING_OPENING_ACT,
                                   mount_race, *request)

        # A new hero's mount record starts at the first stage, hidden until the mount comes with its level.
        self.assertEqual(race(open_server_rebates.CLAIM, 1), f"{mount_race}|0|0|0")
        with self.sandbox.lock:
            self.assertNotIn(mount_race, character[open_server_rebates.Races].masks)
            character[mounts.Mount].shown = 1
        self.assertEqual(race(open_server_rebates.CLAIM, 1), f"{mount_race}|0|1|1")

    def test_a_finished_races_places_stay_as_they_were_at_its_end(self):
        """A hero who passes the winner once the race is over neither takes the first place's reward a second time
        nor moves the winner down."""
        character, mount_race, first_place = self.session.character, 2, 1
        bob, mate = self.second_player()
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, character.server, 1)  # day 2: the first day's mount race is over
            for hero_of, stars in ((character, 10), (bob, 5)):
                hero_of[mounts.Mount].shown, hero_of[mounts.Mount].stars = 1, stars

        def race(client, *request):
            return self.race_state(client, seven_rank.ACTION_SEVENDAY_ACT, seven_rank.STRING_SEVENDAY_ACT, mount_race,
                                   *request).split("|")

        self.assertEqual(race(self.client, seven_rank.CLAIM, first_place)[1:2], ["1"])
        with self.sandbox.lock:
            bob[mounts.Mount].stars = 50
        mask, place = race(mate, seven_rank.CLAIM, first_place)[1:]
        self.assertEqual((mask, place.split()[0]), ("0", "2"))
        self.assertEqual(race(self.client, seven_rank.QUERY)[2].split()[0], "1")
        with self.sandbox.lock:
            self.assertNotIn(mount_race, bob[seven_rank.Claimed].masks)

    def test_a_finished_races_rank_page_shows_the_places_that_its_rewards_pay(self):
        """A hero who passes the winner once the race is over stays second on its page, as his own place says."""
        character, mount_race = self.session.character, 2
        bob, mate = self.second_player()
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, character.server, 1)  # day 2: the first day's mount race is over
            for hero_of, stars in ((character, 10), (bob, 5)):
                hero_of[mounts.Mount].shown, hero_of[mounts.Mount].stars = 1, stars
            mount_list = self.sandbox.db.row(seven_rank.TABLE, id=mount_race * 100)["rank"]
        self.race_state(self.client, seven_rank.ACTION_SEVENDAY_ACT, seven_rank.STRING_SEVENDAY_ACT, mount_race,
                        seven_rank.QUERY)
        with self.sandbox.lock:
            bob[mounts.Mount].stars = 50
        mate.send(rankings.MSG_RANKLIST, wire.pack("i16 i32 u8", mount_list, 1, 10))
        page = mate.expect(rankings.MSG_RANKLIST)
        self.assertEqual(page.read("u16 i32 u8 u32")[2:], (2, 2))
        entries = [page.read(rankings.ENTRY) for _ in range(2)]
        self.assertEqual([(entry[1], entry[3]) for entry in entries], [("云中君", 10), ("山鬼", 5)])
        self.assertEqual(self.race_state(mate, seven_rank.ACTION_SEVENDAY_ACT, seven_rank.STRING_SEVENDAY_ACT,
                                         mount_race, seven_rank.QUERY).split("|")[2].split()[0], "2")

    def test_a_fight_power_target_counts_the_rise_from_when_its_activity_was_first_met(self):
        """A hero who already has more fight power than a target's rise has not reached it until he grows by it."""
        character, fight_power_race = self.session.character, 2
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, character.server, 2)  # joined on the third day
            character[hero.Hero].attributes[hero.Attr.LEVEL] = 30
            power = combat.fight_power(character, self.session.db)
        self.assertGreater(power, 5000, "more than the largest target's rise before any growth")

        def targets(*request):
            text = self.race_state(self.client, seven_targets.ACTION_SEVENTARGET, seven_targets.STRING_SEVENTARGET,
                                   *request)
            return [tuple(int(part) for part in each.split()) for each in text.split("|")[1:]]

        started = (power, seven_targets.UNREACHED)
        self.assertEqual(targets(seven_targets.QUERY, fight_power_race), [started] * 3)
        self.assertEqual(targets(seven_targets.REACHED, fight_power_race, 1)[0], started)
        with self.sandbox.lock:
            levels.gain_experience(self.session, self.session.db.row(levels.LEVELS, id=30)["exp"])
            risen = combat.fight_power(character, self.session.db)
        self.assertGreater(risen - power, 500, "a level brings more than the first target's rise")
        self.assertEqual(targets(seven_targets.REACHED, fight_power_race, 1)[0], (power, seven_targets.CLAIMABLE))

    def test_a_day_over_keeps_the_fight_power_its_hero_had_at_its_end(self):
        """The third day's own fight-power activity measures, once the day is over, what the hero had at its end."""
        character, third_day = self.session.character, 3
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=59, second=50))
            open_server.open_week(self.sandbox, character.server, 2)
            character[hero.Hero].attributes[hero.Attr.LEVEL] = 30
        self.sandbox.clock.advance(1)
        with self.sandbox.lock:
            levels.gain_experience(self.session, self.session.db.row(levels.LEVELS, id=30)["exp"])
            risen = combat.fight_power(character, self.session.db)
        self.sandbox.clock.advance(20)  # past midnight: the fourth day
        with self.sandbox.lock:
            self.assertEqual(open_server.day_of_week(self.session), 4)
            levels.gain_experience(self.session, self.session.db.row(levels.LEVELS, id=31)["exp"])
            self.assertGreater(combat.fight_power(character, self.session.db), risen, "the fourth day's growth")

        def recorded():
            text = self.race_state(self.client, seven_targets.ACTION_SEVENTARGET, seven_targets.STRING_FIGHTPOWER,
                                   seven_targets.FIGHT_POWERS)
            return dict(zip(seven_targets.RECORDED_DAYS, text.split("|")))

        self.assertEqual(recorded()[third_day], str(risen))
        self.assertEqual(recorded()[third_day + 1], "", "a day goes on until its end")
