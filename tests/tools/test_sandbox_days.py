"""The sandbox's days, as a bare connection sees them: what a midnight, a weekend or a time away does."""

import unittest
from datetime import datetime, timedelta
from unittest import mock

from sandbox import clock, pack, wire
from sandbox.client import Client
from sandbox.features import dreamland, hero, items, levels, login, loop_tasks, open_server, rebates, recovery, welfare
from sandbox.testing import HeroInTown


class SandboxDays(HeroInTown, unittest.TestCase):
    def test_a_draw_of_the_online_wheel_still_turning_at_midnight_pays_the_slot_it_won(self):
        with self.sandbox.lock:
            # Two seconds before the coming midnight: the hero's day online began at his login, on today's date.
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=59, second=58))
            welfare.online_for(self.session.character, 10 * 60)
        self.client.send_action(welfare.ACTION_ONLINE_AWARD, welfare.ONLINE_DRAW)
        slot = self.client.expect_action(welfare.ACTION_ONLINE_AWARD).p2
        with self.sandbox.lock:
            reward = self.session.character[welfare.Welfare].online.rewards[slot - 1]
            won = self.session.db.row("client_onlinereward", id=reward)
        # The spin ends after midnight, and the claim with it.
        self.sandbox.clock.advance(3.5)
        with mock.patch.object(items, "give", wraps=items.give) as give:
            self.client.send_action(welfare.ACTION_ONLINE_AWARD, welfare.ONLINE_CLAIM)
            self.client.send_action(welfare.ACTION_ONLINE_AWARD, welfare.ONLINE_QUERY)
            self.assertEqual(self.client.expect_action(welfare.ACTION_ONLINE_AWARD)[2:5], (welfare.ONLINE_QUERY, 0, 0))
        give.assert_called_once_with(self.session, won["item"], won["num"], force=True)

    def test_a_draw_of_the_online_wheel_left_turning_pays_its_slot_when_the_hero_comes_back(self):
        # The game closed or the connection broke while the pointer turned: the draw was counted and its slot shown won,
        # but its prize never came, and the wheel answered no draw for the rest of the day.
        character = self.session.character
        with self.sandbox.lock:
            welfare.online_for(character, 30 * 60)
        for reconnected in True, False:
            with self.subTest(reconnected=reconnected):
                self.client.send_action(welfare.ACTION_ONLINE_AWARD, welfare.ONLINE_DRAW)
                answer = self.client.expect_action(welfare.ACTION_ONLINE_AWARD)
                self.assertEqual(answer.p1, welfare.ONLINE_DRAW, "the draw turns")
                with self.sandbox.lock:
                    won = self.session.db.row("client_onlinereward",
                                              id=character[welfare.Welfare].online.rewards[answer.p2 - 1])
                self.client = self.enterContext(Client(self.server))
                with mock.patch.object(items, "give", wraps=items.give) as give:
                    verify = login.admit(self.server, "ann")
                    self.client.send(wire.MSG_CONNECT, pack("u64 u32 name u32 i32 i32 i32", 0, verify, "ann", 1, 2,
                                                            int(reconnected), 10))
                    self.client.send_action(1)
                    self.client.expect_action(1)
                    if not reconnected:
                        self.client.send_action(9)
                        self.client.expect_action(9)
                give.assert_called_once_with(mock.ANY, won["item"], won["num"], force=True)
        self.client.send_action(welfare.ACTION_ONLINE_AWARD, welfare.ONLINE_DRAW)
        answer = self.client.expect_action(welfare.ACTION_ONLINE_AWARD)
        self.assertEqual(answer.p1, welfare.ONLINE_DRAW, "the next draw")

    def test_a_dreamland_stay_over_midnight_spends_the_new_days_hour_from_midnight_on(self):
        layer = self.sandbox.db.query(f"select mapid from {dreamland.BOSSES} where sort = ?",
                                      dreamland.SORT_DREAMLAND)[0]["mapid"]
        with self.sandbox.lock:
            self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=23, minute=59, second=30))
            dreamland._record(self.session).seconds = 60
            dreamland._enter(self.session, layer, 0)
            stay = self.session[dreamland.Stay]
            # Yesterday's last minute would end half a minute after midnight.
            self.sandbox.clock.advance(90)
            self.assertIsNotNone(stay.stage, "sent out at the end of yesterday's time")
            self.assertAlmostEqual(dreamland._seconds_left(self.session), dreamland.DAILY_SECONDS - 60, delta=1)
            self.sandbox.clock.advance(dreamland.DAILY_SECONDS - 60 + 1)
            self.assertIsNone(stay.stage, "kept past the new day's hour")
            self.assertEqual(self.session.character[dreamland.Barrier].seconds, 0)

    def test_the_weekend_rebate_runs_on_saturday_and_sunday(self):
        head = self.sandbox.db.row("client_zr_base_circulateact", id=3300)
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2027, 2, 1, 12, tzinfo=clock.ZONE))
            open_server.open_week(self.sandbox, self.session.character.server, 30)
            for day, running in (1, False), (5, False), (6, True), (7, True):  # Monday 1 February 2027 and on
                self.sandbox.clock.set(datetime(2027, 2, day, 12, tzinfo=clock.ZONE))
                self.assertEqual(rebates._is_open(self.session, head), running, f"{day} February")

    def test_the_time_away_earns_at_the_level_the_hero_left_at(self):
        numbers = self.session.character[hero.Hero].attributes
        unit = self.session.db.row("client_zr_base_unitvalue", id=50)
        with self.sandbox.lock:
            numbers[hero.Attr.LEVEL] = 50
            welfare.stop_counting(self.session)
            self.sandbox.clock.advance(2 * 60 * 60)
            welfare.come_back(self.session)
            numbers[hero.Attr.LEVEL] = 60
        for minutes in 120, 121:
            self.client.send_action(welfare.ACTION_WELFARE_EXP, welfare.OFFLINE_QUERY)
            self.assertEqual(self.client.expect_action(welfare.ACTION_WELFARE_EXP)[3:5],
                             (unit["exp"] * minutes, unit["money"] * minutes // 10))
            # Left unclaimed, say for a full bag, it keeps its level through a break after the hero grew.
            with self.sandbox.lock:
                welfare.stop_counting(self.session)
                self.sandbox.clock.advance(60)
                welfare.come_back(self.session)

    def test_the_time_away_promises_no_more_experience_than_the_top_level_holds(self):
        top = self.session.db.query(f"select max(id) as top from {levels.LEVELS}")[0]["top"]
        bar = self.session.db.row(levels.LEVELS, id=top)["exp"]
        room = self.session.db.row(levels.LEVELS, id=top - 1)["exp"] + bar - 100
        numbers = self.session.character[hero.Hero].attributes
        with self.sandbox.lock:
            numbers.update({hero.Attr.LEVEL: top - 1, hero.Attr.EXP: 100})
            welfare.stop_counting(self.session)
            self.sandbox.clock.advance(welfare.OFFLINE_LIMIT)
            welfare.come_back(self.session)
        self.assertGreater(self.session.db.row("client_zr_base_unitvalue", id=top - 1)["exp"] * 720, room)
        self.client.send_action(welfare.ACTION_WELFARE_EXP, welfare.OFFLINE_QUERY)
        self.assertEqual(self.client.expect_action(welfare.ACTION_WELFARE_EXP).p2, room, "what the levels can hold")
        self.client.send_action(welfare.ACTION_WELFARE_EXP, welfare.OFFLINE_CLAIM)
        self.client.expect_action(welfare.ACTION_WELFARE_EXP)
        self.assertEqual((numbers[hero.Attr.LEVEL], numbers[hero.Attr.EXP]), (top, bar), "all of it was taken")
        # With the top bar full, time away promises no experience at all.
        with self.sandbox.lock:
            welfare.stop_counting(self.session)
            self.sandbox.clock.advance(welfare.OFFLINE_LIMIT)
            welfare.come_back(self.session)
        self.client.send_action(welfare.ACTION_WELFARE_EXP, welfare.OFFLINE_QUERY)
        answer = self.client.expect_action(welfare.ACTION_WELFARE_EXP)
        self.assertEqual((answer.p2, answer.p5), (0, 1), "nothing to earn, the money still waits")

    def test_a_weekend_reward_claimed_after_the_sundays_midnight_is_refused_with_a_reason(self):
        weekend, target = 33, 1  # the weekend carnival, open on Saturdays and Sundays; its target is level 50
        with self.sandbox.lock:
            now = self.sandbox.clock.local()
            sunday = now + timedelta(days=6 - now.weekday())
            self.sandbox.clock.set(sunday.replace(hour=23, minute=59, second=58))
            self.session.character[hero.Hero].attributes[hero.Attr.LEVEL] = 60
        # The panel was opened on Sunday; the tap comes after midnight.
        self.sandbox.clock.advance(3)
        self.client.send_action(rebates.ACTION_CIRCULATE, rebates.CLAIM, weekend, target)
        self.told("活动已结束")
        with self.sandbox.lock:
            self.assertNotIn(weekend, self.session.character[rebates.Rebates].circulate)

    def test_a_hero_made_today_has_nothing_to_recover_until_his_second_day(self):
        activities = [row["id"] for row in self.session.db.query("select id from client_findresources")]
        self.client.send_action(recovery.ACTION_RESOURCE_RECOVER, recovery.QUERY_INFO)
        self.assertEqual(self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER).p1, recovery.YESTERDAY_LEVEL)
        with self.sandbox.lock:
            self.assertEqual(self.session.character[recovery.Recovery].missed, {}, "he had no yesterday to miss")
            self.sandbox.clock.set(self.sandbox.clock.local() + timedelta(days=1))
        # On the next day yesterday was his first, and what he left undone there can be taken back. Yesterday's level
        # comes last: the game redraws an open window on it, with the records it has just been sent.
        self.client.send_action(recovery.ACTION_RESOURCE_RECOVER, recovery.QUERY_INFO)
        records = [self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER) for _ in activities]
        self.assertEqual([(record.p1, record.p2, record.p3, record.p4) for record in records],
                         [(recovery.QUERY_INFO, activity, recovery.DEFAULT_MISSED, 0) for activity in activities])
        self.assertEqual(self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER).p1, recovery.YESTERDAY_LEVEL)

    def test_a_chain_done_to_its_end_yesterday_is_not_offered_for_recovery(self):
        activities = [row["id"] for row in self.session.db.query("select id from client_findresources")]
        daily_tasks = self.session.db.row("client_findresources", name="日常任务")["id"]  # the demon hunt's chain
        with self.sandbox.lock:
            recovery._state(self.session)  # today's records were made at the first look
            chain = loop_tasks.today(self.session, loop_tasks.RootChain)
            chain.done = loop_tasks.LOOPS - 1
            chain.next_loop(self.session)
            chain.complete(self.session)
            self.sandbox.clock.set(self.sandbox.clock.local() + timedelta(days=1))
            self.assertEqual(loop_tasks.today(self.session, loop_tasks.RootChain).done, 0, "a new day, a new chain")
        # Whether the chain began anew before the hero looked or not, yesterday's was whole; the rest was missed.
        self.client.send_action(recovery.ACTION_RESOURCE_RECOVER, recovery.QUERY_INFO)
        records = [self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER) for _ in activities]
        self.assertEqual({record.p2: record.p3 for record in records},
                         {activity: 0 if activity == daily_tasks else recovery.DEFAULT_MISSED
                          for activity in activities})
        self.assertEqual(self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER).p1, recovery.YESTERDAY_LEVEL)
        self.client.send_action(recovery.ACTION_RESOURCE_RECOVER, recovery.RECOVER, daily_tasks, 0)
        reply = self.client.expect_action(recovery.ACTION_RESOURCE_RECOVER)
        self.assertEqual((reply.p1, reply.p2, reply.p3), (recovery.RECOVER, daily_tasks, 0), "nothing to take back")
