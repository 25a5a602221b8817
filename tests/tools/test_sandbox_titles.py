"""Titles that a deed brings, as a bare connection sees them."""

import unittest

from sandbox.features import combat, dungeons, equipment, god_travel, items, maps, titles, world
from sandbox.testing import HeroInTown

GEOGRAPHER, GOD_SET = 21, 42  # 地理老师, 神装达人


class SandboxTitles(HeroInTown, unittest.TestCase):
    def held(self):
        return [held.id for held in self.session.character[titles.Titles].held]

    def test_a_percent_of_a_title_counts_as_its_panel_shows_it(self):
        """试炼熟手 shows 生命: 1000 and 人物总生命: +2%: the hero's life grows by two in a hundred, as in the client."""
        character, db = self.session.character, self.sandbox.db
        with self.sandbox.lock:
            character[titles.Titles].held = []
            life = combat.whole_of(character, db)[combat.PROPERTY_LIFE]
            character[titles.Titles].held = [titles.Held(2)]
            self.assertEqual(combat.whole_of(character, db)[combat.PROPERTY_LIFE], (life + 1000) * 102 // 100)

    def test_passes_of_god_travel_fought_or_swept_bring_the_trials_titles_once(self):
        """The title panel lists 试炼熟手 as 完成十次试炼 and 试炼精英 as 完成五十次试炼: god travel's trials."""
        seasoned, elite = 2, 3
        first = self.sandbox.db.query(f"select * from {god_travel.STEPS} order by id")[0]
        step = self.sandbox.db.row(dungeons.STEPS, id=first["duplicate"])
        with self.sandbox.lock:
            for passes in range(1, 11):
                god_travel.passed(self.session, step)
                self.assertEqual(self.held().count(seasoned), int(passes >= 10), passes)
            god_travel.sweep_counted(self.session, step, 39)
            self.assertNotIn(elite, self.held())
            god_travel.sweep_counted(self.session, step, 1)
            self.assertEqual([self.held().count(title) for title in (seasoned, elite)], [1, 1])

            # One who made his passes before the titles came has them by the time the client asks.
            own = self.session.character[titles.Titles]
            own.held = [held for held in own.held if held.id not in (seasoned, elite)]
            titles.earned_before(self.session)
            self.assertEqual([self.held().count(title) for title in (seasoned, elite)], [1, 1])

    def test_a_full_red_set_worn_brings_its_title_which_stays_when_a_piece_comes_off(self):
        """神装达人 is 穿戴全套神装: red in every slot that the client's equipment counts for the red set's skill."""
        character, db = self.session.character, self.sandbox.db
        with self.sandbox.lock:
            for n, slot in enumerate(equipment.SLOTS, 1):
                kind = items.piece(slot, 0, equipment.RED, character.profession)
                equipment.wear(self.session, items.stock(character, db, kind))
                self.assertEqual(self.held().count(GOD_SET), int(n == len(equipment.SLOTS)), slot)
            equipment.take_off(self.session, equipment.SLOTS[0])
            self.assertIn(GOD_SET, self.held())

            own = character[titles.Titles]
            own.held = [held for held in own.held if held.id != GOD_SET]
            titles.earned_before(self.session)
            self.assertNotIn(GOD_SET, self.held(), "a piece short of the set at the login")

    def test_a_foot_set_on_every_map_of_the_world_map_brings_the_geographers_title(self):
        """地理老师 is 踏遍所有地图: the maps that the world map's regions stand for, each entered once."""
        regions = {row["mapid"] for row in self.sandbox.db.rows("client_worldmap")}
        self.assertIn(maps.TOWN, regions)  # where the hero came into the world
        others = sorted(regions - {maps.TOWN})
        self.assertTrue(others)
        with self.sandbox.lock:
            for n, map_id in enumerate(others, 1):
                maps.teleport(self.session, map_id)
                self.assertEqual(world.player_of(self.session).stage.map, map_id)
                self.assertEqual(self.held().count(GEOGRAPHER), int(n == len(others)), map_id)
            maps.teleport(self.session, maps.TOWN)
            self.assertEqual(self.held().count(GEOGRAPHER), 1)
