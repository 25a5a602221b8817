"""The sample world's tables agree with its maps, and name only what is packed."""

import os
import struct
import unittest
from math import cos, radians, sin
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
TALK_DISTANCE, HEADING_TO_GRID = 10, 43
PK_DISABLED = 2  # the bit of a map row's "type"


class Mask:
    def __init__(self, doc):
        self.data = CONTENT.bundle(f"maps/{doc}/map")["map.bytes"]
        self.columns, self.rows = struct.unpack_from("<2H", self.data)

    def __call__(self, x, y):
        return self.data[4 + x + y * self.columns] if 0 <= x < self.columns and 0 <= y < self.rows else 0


class WorldContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.maps = CONTENT.table("client_zr_base_map")
        cls.masks = {row["id"]: Mask(row["mapdoc"]) for row in cls.maps}

    def test_map_rows_describe_their_pictures(self):
        for row in self.maps:
            with self.subTest(map=row["id"]):
                small, = CONTENT.bundle(f"maps/small/{row['rid']}").values()
                width, height = struct.unpack_from(">2I", small, 16)
                self.assertEqual((row["smallwidth"], row["smallheight"]), (width, height))
                self.assertEqual((row["width"], row["height"]), (width * 4, height * 4))
                floats = (CONTENT.plain / f"maps/background/{row['rid']}").exists()
                self.assertEqual((row["blendMode"] == 1, row["backgroundpixelwidth"] > 0), (floats, floats))

    def test_every_place_is_walkable(self):
        places = (("client_zr_base_map", "id", "happyflyx", "happyflyy"),
                  ("client_zr_base_mapswitch_point", "mapid", "posx", "posy"),
                  ("client_zr_base_mapswitch_point", "targetmap", "targetposx", "targetposy"),
                  ("client_zr_base_map_jump", "mapid", "x", "y"), ("client_zr_base_map_jump", "mapid", "tox", "toy"),
                  ("client_zr_base_npc", "mapid", "posx", "posy"),
                  ("client_zr_base_monstertype", "mapid", "posx", "posy"),
                  ("client_zr_base_monstergenerator", "mapid", "x", "y"))
        blocked = [(table, row["id"], row[x], row[y]) for table, map_id, x, y in places for row in CONTENT.table(table)
                   if row[map_id] and (row[x] or row[y]) and not self.masks[row[map_id]](row[x], row[y])]
        self.assertEqual(blocked, [])

    def test_a_hero_can_stand_before_every_npc(self):
        def has_room(npc):
            mask, angle = self.masks[npc["mapid"]], radians(npc["dir"] + HEADING_TO_GRID)
            return all(mask(npc["posx"] + int(cells * cos(angle)), npc["posy"] + int(cells * sin(angle)))
                       for cells in (TALK_DISTANCE // 2, TALK_DISTANCE))

        npcs = [npc for npc in CONTENT.table("client_zr_base_npc") if npc["mapid"] and not npc["isprops"]]
        self.assertEqual([npc["id"] for npc in npcs if not has_room(npc)], [])

    def test_jumps_lead_to_every_region(self):
        for row in self.maps:
            with self.subTest(map=row["id"]):
                mask = self.masks[row["id"]]
                jumps = CONTENT.rows("client_zr_base_map_jump", mapid=row["id"])
                reached = {mask(row["happyflyx"], row["happyflyy"])}
                for jump in jumps * len(jumps):
                    if mask(jump["x"], jump["y"]) in reached:
                        reached.add(mask(jump["tox"], jump["toy"]))
                self.assertEqual(reached, set(mask.data[4:-8]) - {0})

    def test_the_dead_have_a_way_back_wherever_they_may_fall(self):
        hunted = {row["mapid"] for row in CONTENT.table("client_zr_base_monstergenerator")}
        for row in self.maps:
            if row["type"] & 2 == 0 or row["id"] in hunted:  # players may fight there, or monsters strike
                with self.subTest(map=row["id"]):
                    self.assertIn(row["reborntype"], (1, 2))
                    self.assertGreater(row["autorevive"], 0)

    def test_the_story_map_has_its_fixed_cells(self):
        mask = self.masks[1001]
        beyond = ((266, 186), (211, 149), (148, 130), (148, 139), (162, 129), (162, 140), (75, 119), (50, 109))
        self.assertEqual({mask(*cell) for cell in beyond}, {5})
        self.assertEqual(mask(217, 266), 6)

    def test_the_skills_of_the_god_weapons_stars_are_told_and_grow_with_their_levels(self):
        skills = {row["id"]: row for row in CONTENT.table("client_zr_base_magictype")}
        for star in CONTENT.table("client_zr_base_godweapon_star"):
            if skill := skills.get(star["skill"]):
                with self.subTest(skill=skill["id"]):
                    self.assertNotEqual(skill["desc"], "")
                    levels = sorted((row for row in skills.values() if row["type"] == skill["type"]),
                                    key=lambda row: row["level"])
                    for field in "power", "fightpower":
                        self.assertEqual(sorted(row[field] for row in levels), [row[field] for row in levels])
                    self.assertGreater(skill["fightpower"], 0)
                    # A blow's "power" counts ten-thousandths of the hero's own, as the pets' texts tell theirs.
                    for row in levels:
                        if row["power"]:
                            self.assertIn(f"造成{row['power'] // 100}%攻击的伤害", row["desc"], row["id"])

    def test_the_rank_of_gods_sends_the_hero_to_the_bosses_it_counts(self):
        """The boss dialog is open from level 30, so the source of level 40 leads there rather than saying that the
        bosses are not open yet."""
        source = next(row for row in CONTENT.table("client_godexpsource") if row["id"] == 7)
        bosses = next(row for row in CONTENT.table("client_distribute") if row["id"] == 330000)
        self.assertEqual(source["linktype"], str(bosses["id"]))
        self.assertLessEqual(bosses["level"], source["level"])

    def test_heroes_who_enter_a_dungeon_together_cannot_harm_one_another(self):
        """A room or a team may hold both camps, and an auto fight in the camp mode would turn on a companion."""
        shared = {row["mapid"] for row in CONTENT.table("client_zr_base_duplicate") if row["pnumber"] > 1}
        self.assertTrue(shared)
        for row in self.maps:
            if row["id"] in shared:
                with self.subTest(map=row["id"]):
                    self.assertTrue((row["type"] or 0) & PK_DISABLED)

    def test_an_idle_hero_takes_up_the_fight_where_a_run_goes_on_by_itself(self):
        """Each daily dungeon, level of the limit challenge and stage of the expedition is a map of its own, entered
        with the auto fight stopped; the win tips go on to the next by themselves, where a hero who waited for his
        fight lost to the clock."""
        runs = {20001, 20002, 20003, 20004, 22800, 25005, 25006, 25007, 25008, *range(25014, 25164)}
        self.assertEqual(runs - {row["id"] for row in self.maps}, set())
        self.assertEqual([row["id"] for row in self.maps if row["id"] in runs and not row["autofighttime"] > 0], [])

    def test_a_collection_type_awards_a_part_of_the_dress_its_model_wears(self):
        """Its 领取称号 gave 战力暴增 and 精英玩家, which the fight power and the level give already, and 万界之主 and
        神装达人, whose conditions are a cross-server war and a full god set: a claim that brought nothing new, or a
        title before its time. The title pictures are a fixed set, so a type cannot have a title of its own."""
        dresses = {row["id"]: row for row in CONTENT.table("client_zr_base_fashiondress")}
        firsts = [row for row in CONTENT.table("client_equipcollect") if row["id"] % 100 == 1]
        self.assertTrue(firsts)
        for row in firsts:
            with self.subTest(type=row["type"], profession=row["profession"]):
                self.assertEqual(row["titleid"], 0)
                dress = dresses[row["dressid"]]
                self.assertIn(row["awarditemid"], [dress[f"item{n}"] for n in range(1, 5)])

    def test_rows_name_packed_files(self):
        names = (("client_zr_base_map", "sound", "sound/"), ("client_zr_base_npc", "rid", "actors/npc/"),
                 ("client_zr_base_monstertype", "rid", "actors/npc/"), ("client_mapeffect", "rid", "effects/"),
                 ("client_zr_base_monstertype", "icon", "uitexture/monsterIcon/"),
                 ("client_weapontype", "rid", "actors/weapons/"), ("client_effectandsound", "sound", "sound/"),
                 ("client_effectandsound", "effect", "effects/"))
        urls = {folder + row[column] for table, column, folder in names for row in CONTENT.table(table)
                if row[column] not in ("", "0")}
        to_gather = {row["rid"] for row in CONTENT.table("client_zr_base_monstertype") if row["sort"] == 20}
        urls = urls - {f"actors/npc/{rid}" for rid in to_gather} | {f"effects/{rid}" for rid in to_gather}
        self.assertEqual([url for url in sorted(urls) if not (CONTENT.plain / url).is_file()], [])
