"""The sandbox's tasks and loop tasks, as a bare connection sees them."""

import os
import tempfile
import unittest
from pathlib import Path

from sandbox import Sandbox
from sandbox.client import Client
from sandbox.features import actors, combat, guild, hero, items, levels, login, loop_tasks, rank_gods, tasks, world


class SandboxQuests(unittest.TestCase):
    def setUp(self):
        content = Path(os.environ["JADEWAY_BUILD"]) / "content"
        data = self.enterContext(tempfile.TemporaryDirectory())
        self.sandbox = self.enterContext(Sandbox(content, data, manual_clock=True))
        self.character = self.sandbox.create_character("ann", "云中君")
        self.character[hero.Hero].attributes[hero.Attr.LEVEL] = 50
        self.client = self.enterContext(Client(self.sandbox.servers[1]))
        self.client.enter("ann", login.admit(self.sandbox.servers[1], "ann"))

    def tearDown(self):
        self.assertEqual(self.sandbox.faults, [])

    def slay(self, monster_type, count):
        with self.sandbox.lock:
            player = world.player_of(self.sandbox.session_of(self.character))
            for _ in range(count):
                combat.kill(player, world.spawn(player.stage, monster_type, player.cell))

    def guild_loop(self, *requests):
        """Sends these, and gives the next report: loops done, state, prey and missing kills."""
        for request in requests:
            self.client.send_action(2013, request)
        return self.client.expect_action(2013)[3:7]

    def test_the_guild_loop_answers_only_what_changes_it(self):
        with self.sandbox.lock:
            members = guild.found(self.sandbox, self.character, "青云").members
        self.assertEqual(self.guild_loop(4, 5, 2), (0, 0, 11005, 5))
        self.slay(11005, 6)
        self.assertEqual([self.guild_loop(2)[3] for _ in range(5)], [4, 3, 2, 1, 0])
        self.assertEqual(self.guild_loop(4, 4), (1, 0, 11005, 5))
        self.assertEqual(self.client.expect_action(2013).p1, 4)
        first_loop = self.sandbox.db.row("client_loopgang", id=1)["itemnum"]
        self.assertEqual(members[self.character.id].con, first_loop, "a loop pays the guild contribution")
        self.assertEqual(self.character[rank_gods.Rank].counts.get(rank_gods.GUILD_LOOPS), 1,
                         "the rank of gods counts the loop handed in")

        self.character[loop_tasks.GuildChain].done = 20
        self.assertEqual(self.guild_loop(5, 5)[:2], (20, 2000))
        self.assertEqual(items.count(self.character, 95000327), 20)
        self.character[loop_tasks.GuildChain].day = "yesterday"
        self.assertEqual(self.guild_loop(1), (0, 0, 0, 5))

    def test_the_skills_guide_holds_the_level_that_the_ox_king_brings(self):
        """The guide to the skills applies once 蛮牛之王 is done: from the rewards alone up to the kills that the story
        asks for in the hours of double experience, the level then lies within the guide's."""
        db, rewards, kills = self.sandbox.db, 0, 0
        row = db.row(tasks.TASKS, id=4050)
        while True:
            rewards += row["prizeexp"]
            for number in (number for number in range(1, 4) if row[f"monster{number}"]):
                kind = db.row("client_zr_base_monstertype", id=row[f"monster{number}"])
                unit = db.row("client_zr_base_unitvalue", id=max(kind["level"], 1))["exp"]
                boss = combat.BOSS_FACTOR if kind["flag"] & actors.FLAG_BOSS else 1
                kills += unit * combat.KILL_UNITS * boss * 2 * row[f"amount{number}"]
            if row["id"] == 4058:
                break
            row = db.row(tasks.TASKS, pretask=row["id"])

        def level(experience):
            reached = 1
            while experience >= (step := db.row(levels.LEVELS, id=reached)["exp"]):
                experience, reached = experience - step, reached + 1
            return reached

        guide = db.row("client_guide", task=4058)
        for reached in level(rewards), level(rewards + kills):
            self.assertTrue(guide["needlev"] <= reached and (guide["upperlev"] == 0 or reached < guide["upperlev"]),
                            reached)

    def test_the_rewards_of_the_main_story_lift_the_hero_to_each_next_task(self):
        db, experience = self.sandbox.db, 0
        row = db.row(tasks.TASKS, id=4050)
        while row["id"] != 4209:
            needed = sum(db.row("client_zr_base_levupexp", id=level)["exp"] for level in range(1, row["minlev"]))
            self.assertGreaterEqual(experience, needed, row["id"])
            experience += row["prizeexp"]
            row = db.row(tasks.TASKS, pretask=row["id"])
