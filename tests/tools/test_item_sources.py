"""Every material that a growth screen spends can tell the player where it is had."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent
from sandbox.features import combat, fashion, guild, guild_requests, items, loop_tasks, recharge

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")

# The tables and columns of the costs that, when the bag is short of them, open the item's sources.
SPENT = (("client_zr_base_godweapon", "item"), ("client_zr_base_godweapon_star", "item"),
         ("client_zr_base_godweaponawaken", "needitem"), ("client_zr_base_wing", "material"),
         ("client_zr_base_wingunreal", "item"), ("client_zr_base_ridingunreal", "needitem"),
         ("client_zr_base_fable", "breach"), ("client_zr_base_pet_star", "needitem1"),
         ("client_zr_base_pet_type", "needitem"), ("client_zr_base_equipcolor", "constItem1"),
         ("client_zr_base_equipcolor", "constItem2"), ("client_zr_base_equipupgrade", "constItem1"))
# Spent by a fixed id: the flying charm, the washing stone, the battlefield's ticket, money and essence.
FIXED = {95001077, 95001014, 95001112, 1, 9}
COPPER = 1  # the source row of copper; the loops pay it as another of its virtual items
# Ways that hand out goods of their own: the mall, the sign-in, the daily chains, the mailbox, and the plains' boss
# (蛮牛王, whom grinding does not count).
MALL, SIGN_IN, DAILY_TASKS, MAIL = "dialog|60100", "dialog|70200", "dialog|270000", "dialog|140100"
BOUND_MALL, BOUND_INGOTS = "dialog|60200", 2  # the bound-ingot mall, and the cost type of its rows
DREAMLAND_TOKEN = 95020720  # 结界令, which the dreamland's barrier box spends
PLAINS_BOSS = "getposition|1002|168|160"
# The guild's boss hall and its hall, which give the tokens that its skills spend, and its loop task's page
GUILD_BOSS, GUILD_HALL, GUILD_LOOP, GUILD_TOKEN = "dialog|200900", "dialog|200600", "dialog|270102", 95000327
# The functions that a dress's where-to-get text opens.
BOSSES, MALL_TAB, SMELTING = 330000, 60000, 30400
# The exchanges whose scores no activity of the game pays: medals, honour, war merit and conquest points.
UNEARNED_EXCHANGES = {"dialog|60500", "dialog|60600", "dialog|60700", "dialog|60900"}
# The sorts that the item tip names as a good's 类型 (装备, 药品, 道具, 可使用, 神翼 ... 元神); the others it leaves blank.
NAMED_SORTS = {1, 2, 4, 5, 10, 11, 12, 13, 15, 16, 17, 18}


class ItemSources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = {row["id"]: row for row in CONTENT.table("client_itemresource")}
        cls.ways = {row["id"]: row for row in CONTENT.table("client_consumerguideresource")}
        cls.functions = {row["id"] for row in CONTENT.table("client_distribute")}

    def test_every_way_of_the_seven_day_races_opens_a_function_of_the_game(self):
        """A way whose id no function has opens its family's dialog with no page in it."""
        for row in CONTENT.table("client_sevendayactivity"):
            ways = [int(way) for way in str(row["gainwayfunid"]).split("|") if way]
            with self.subTest(race=row["id"]):
                self.assertEqual([way for way in ways if way not in self.functions], [])

    def test_every_growth_that_a_race_sends_the_hero_to_tells_its_level_before_it(self):
        """A race's go button below the function's level shows the function's error, or else does nothing at all."""
        functions = {row["id"]: row for row in CONTENT.table("client_distribute")}
        ways = {int(way) for row in CONTENT.table("client_sevendayactivity")
                for way in str(row["gainwayfunid"]).split("|") if way}
        ways |= {int(str(row["param1"]).split("|")[1]) for row in CONTENT.table("client_zr_base_openactivity")
                 if row["id"] % 100 == 0 and str(row["param1"]).startswith("前往")}
        silent = sorted(way for way in ways if functions[way]["level"] > 0 and functions[way]["error"] in ("", "0"))
        self.assertEqual(silent, [])

    def test_every_spent_material_has_its_sources(self):
        spent = {(row[column], table) for table, column in SPENT for row in CONTENT.table(table) if row[column] > 0}
        spent |= {(item, "fixed") for item in FIXED}
        self.assertEqual(sorted((item, table) for item, table in spent if item not in self.sources), [])

    def test_every_book_of_a_god_weapons_passive_skill_has_its_sources(self):
        skills = {int(part) for row in CONTENT.table("client_zr_base_godweapon")
                  for part in str(row["passiveskills"]).split("|") if part.isdigit()}
        kinds = {row["type"] for row in CONTENT.table("client_zr_base_magictype") if row["id"] in skills}
        books = {row["needitemtype"] for row in CONTENT.table("client_zr_base_magictype")
                 if row["type"] in kinds and row["needitemtype"] > 0}
        self.assertEqual(len(books), 8)
        self.assertEqual(sorted(books - set(self.sources)), [])

    def test_every_source_leads_somewhere(self):
        for item, row in self.sources.items():
            with self.subTest(item=item):
                ways = [int(way) for way in str(row["linktype"]).split("|") if way]
                self.assertTrue(ways)
                self.assertEqual([way for way in ways if way not in self.ways], [])

    def test_the_token_that_the_guild_skills_spend_leads_to_the_guild_and_its_loop(self):
        """升级 short of 仙盟令牌 answered 该物品来源暂未开放, while the guild's boss and welfare packs and the day's last
        guild task give them."""
        tokens = {row["needitemtype"] for row in CONTENT.table("client_zr_base_magictype")
                  if row["type"] in guild.GUILD_SKILLS and row["needitemtype"] > 0}
        self.assertEqual(tokens, {GUILD_TOKEN})
        links = str(self.sources.get(GUILD_TOKEN, {}).get("linktype", "")).split("|")
        ways = [self.ways[int(way)]["jointype"] for way in links if way]
        self.assertEqual(ways, [GUILD_BOSS, GUILD_HALL, GUILD_LOOP])

    def test_every_way_opens_a_function_of_the_game(self):
        for way, row in self.ways.items():
            kind, *fields = row["jointype"].split("|")
            with self.subTest(way=way):
                if kind in ("dialog", "panel"):
                    self.assertIn(int(fields[0]), self.functions)
                else:
                    self.assertIn(kind, ("hangmonster", "getposition"))

    def test_every_way_that_hands_out_goods_gives_what_it_is_named_for(self):
        """The tips of bound ingots sent the player to the daily tasks and the mail, of keys to the plains' boss and the
        mail, of most pills, books and shards to the daily tasks: none of them gives those."""
        unit = {"exp": 1, "money": 1}
        chains = {COPPER if item == loop_tasks.COPPER else item
                  for chain in (loop_tasks.RootChain, loop_tasks.GuildChain) for item, _ in chain.extra_rewards(unit)}
        gives = {MALL: {row["itemtype"] for row in CONTENT.table("client_shoppingmall")},
                 BOUND_MALL: {row["itemtype"] for row in CONTENT.table("client_shoppingmall")
                              if row["costtype"] == BOUND_INGOTS},
                 SIGN_IN: {int(str(row["item"]).split("*")[0]) for row in CONTENT.table("client_dailysign")},
                 DAILY_TASKS: chains | {COPPER},
                 MAIL: set(),  # it only holds what other features send
                 GUILD_BOSS: {int(entry.split("*")[0]) for row in CONTENT.table("client_gangboss")
                              for entry in row["reward1"].split("|")},
                 GUILD_HALL: {item for item, _ in guild_requests.FULI_GOODS},
                 GUILD_LOOP: {item for item, _ in loop_tasks.GuildChain.extra_rewards(unit)},
                 PLAINS_BOSS: {COPPER, *combat.SUPPLIES}}
        self.assertLessEqual({95000001, 95000014}, gives[MALL] | gives[SIGN_IN])
        for item, row in self.sources.items():
            if row["equipment"]:
                continue  # the boss and grinding drop gear of every worn slot
            for way in str(row["linktype"]).split("|"):
                kind = self.ways[int(way)]["jointype"]
                if kind in gives:
                    with self.subTest(item=item, way=kind):
                        self.assertIn(item, gives[kind])

    def test_no_source_is_an_exchange_whose_score_nothing_pays(self):
        """The refining stones' tips sent the player to 勋章兑换 and 荣誉兑换, whose medals and honour no screen gives."""
        for item, row in self.sources.items():
            ways = [self.ways[int(way)]["jointype"] for way in str(row["linktype"]).split("|") if way]
            with self.subTest(item=item):
                self.assertEqual([way for way in ways if way in UNEARNED_EXCHANGES], [])

    def test_every_dress_whose_way_is_the_mall_has_its_parts_sold_there(self):
        """The where-to-get link of a dress opens the mall: with none of its parts there it led nowhere. A festival
        dress's link opens it only within its window, as 七夕霓裳's does all through 2026 and 2027."""
        mall = {row["itemtype"] for row in CONTENT.table("client_shoppingmall") if row["costtype"] == 1}
        dresses = [row for row in CONTENT.table("client_zr_base_fashiondress")
                   if row["linktype"] == 60000 and row["type"] == 1]  # the whole 开服礼服 has no parts
        self.assertEqual([row["id"] for row in dresses], [1, 12, 13])
        for row in dresses:
            with self.subTest(dress=row["id"]):
                parts = [row[f"item{position}"] for position in range(1, 5)]
                self.assertEqual([part for part in parts if part not in mall], [])

    def test_every_dress_for_good_leads_where_its_parts_are_had(self):
        """赤焰战甲 sent the player to the bosses, which drop no dress part, and 玄甲天衣 told of a daily activity that pays
        none: the smelting boxes give parts of their colour, the mall sells its own."""
        templates = {row["id"]: row for row in CONTENT.table("client_zr_base_itemtype")}
        dropped = {item for row in CONTENT.table("client_challengeboss") for tier in str(row["itemType"]).split(",")
                   for item, _ in items.parse_goods(tier)}  # a list a difficulty tier
        mall = {row["itemtype"] for row in CONTENT.table("client_shoppingmall") if row["costtype"] == 1}
        smelted = {templates[box]["color"] for box in fashion.BOXES}
        gives = {BOSSES: lambda part: part in dropped, MALL_TAB: lambda part: part in mall,
                 SMELTING: lambda part: templates[part]["color"] in smelted}
        # The rank of gods' dresses are the rank's to show, and the activities' come and go.
        dresses = [row for row in CONTENT.table("client_zr_base_fashiondress")
                   if row["type"] == 1 and row["sort"] != 2 and row["timetype"] == 0]
        self.assertIn(17, [row["id"] for row in dresses])
        for row in dresses:
            with self.subTest(dress=row["id"]):
                self.assertIn(row["linktype"], gives, f"{row['param']} leads nowhere")
                parts = [row[f"item{position}"] for position in range(1, 5)]
                self.assertEqual([part for part in parts if not gives[row["linktype"]](part)], [])

    def test_the_dreamland_token_is_sold_where_its_sources_lead(self):
        """The barrier box's 使用结界令 answered 结界令不足 to a hero without one, and nothing in the game gave one."""
        ways = [self.ways[int(way)]["jointype"] for way in str(self.sources[DREAMLAND_TOKEN]["linktype"]).split("|")]
        self.assertEqual(ways, [BOUND_MALL])
        sold = [row for row in CONTENT.table("client_shoppingmall") if row["itemtype"] == DREAMLAND_TOKEN]
        self.assertEqual([row["costtype"] for row in sold], [BOUND_INGOTS])

    def test_every_good_names_its_kind_in_its_tip(self):
        """The tips of 结界令, 将灵, 封妖令, 觉醒石, the exchange fragments and the talent books showed 类型 with nothing."""
        blank = [row["name"] for row in CONTENT.table("client_zr_base_itemtype")
                 if row["equipposition"] == 0 and row["sort"] not in NAMED_SORTS]
        self.assertEqual(blank, [])

    def test_a_paid_gifts_good_that_nothing_spends_promises_no_use(self):
        """The daily gifts' pet food, fodder, wing essence and lucky charm promised closeness, growth, wings and a surer
        strengthening, while no screen spends them and the bag offers no use."""
        spent = {row[column] for table, column in SPENT for row in CONTENT.table(table) if row[column] > 0} | FIXED
        templates = {row["id"]: row for row in CONTENT.table("client_zr_base_itemtype")}
        goods = {item for gift in recharge.DAILY_GIFT_ITEMS.values() for item, _ in gift}
        idle = sorted(item for item in goods | {item for item, _ in recharge.FIRST_GIFT}
                      if item not in spent and not templates[item]["flag"] & items.USABLE)
        self.assertEqual(idle, [95001683, 95020032, 95020115, 95020128])
        for item in idle:
            with self.subTest(item=templates[item]["name"]):
                self.assertIn("暂无用途", templates[item]["desc"])

    def test_the_god_travel_boxes_preview_items_of_the_tables(self):
        """A locked star box shows these goods; an id without a row would show an empty slot with no name."""
        known = {row["id"] for row in CONTENT.table("client_zr_base_itemtype")}
        self.assertEqual(sorted({95001152, 95001153} - known), [])

    def test_the_pet_that_god_travel_shows_is_called_by_its_ninth_steps_shards_and_they_lead_there(self):
        """The travel's reminder promises 哪吒 at nine steps passed: nothing else gives his shards."""
        pet = next(row for row in CONTENT.table("client_zr_base_pet_type") if row["id"] == 101)
        ninth = next(row for row in CONTENT.table("client_godchallenge") if row["type"] == 1 and row["step"] == 9)
        first = dict(tuple(int(n) for n in entry.split("*")) for entry in ninth["first"].split("|"))
        later = dict(tuple(int(n) for n in entry.split("*")) for entry in ninth["param1"].split("|"))
        self.assertGreaterEqual(first.get(pet["needitem"], 0), pet["needitemcount"])
        self.assertGreater(later.get(pet["needitem"], 0), 0)  # his stars ask more of them
        ways = [self.ways[int(way)]["jointype"] for way in str(self.sources[pet["needitem"]]["linktype"]).split("|")]
        self.assertEqual(ways, ["dialog|220100"])

    def test_every_god_weapon_that_its_shards_activate_names_where_they_are_had(self):
        """东皇钟 and 玲珑塔 said their shards came in activities, and none gives them: the daily gifts do."""
        weapons = [row for row in CONTENT.table("client_zr_base_godweapon") if row["item"] and row["note"] != "0"]
        self.assertTrue(weapons)
        for row in weapons:
            ways = [self.ways[int(way)]["txt"] for way in str(self.sources[row["item"]]["linktype"]).split("|")]
            with self.subTest(weapon=row["name"]):
                self.assertTrue(any(way in row["note"] for way in ways), f"{row['note']} names none of {ways}")

    def test_a_pet_won_in_one_place_names_it_as_its_shards_sources_do(self):
        """哪吒's tab read 天行第九关所得, a name that no screen of the game bears: his shards' tip says Quvarden试炼."""
        checked = 0
        for pet in CONTENT.table("client_zr_base_pet_type"):
            if pet["needitem"] not in self.sources:
                continue  # no shards: nothing for the tab to name
            ways = [self.ways[int(way)] for way in str(self.sources[pet["needitem"]]["linktype"]).split("|")]
            if any(not way["jointype"].startswith("dialog|") for way in ways):
                continue  # the shards that grinding lays are had everywhere
            checked += 1
            with self.subTest(pet=pet["id"]):
                self.assertTrue(any(pet["linktext"].startswith(way["txt"]) for way in ways), pet["linktext"])
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    unittest.main()
