"""The VIP panel lists each level's privileges and reward goods: a line must name a privilege that the game applies,
where it names a count or a discount the privilege rows that the game then applies must say the same, a level that
raises one of them must say so, and a reward must name goods that the game knows."""

import os
import re
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
TENTHS = {"九": 9, "八": 8, "七": 7, "六": 6}
SHOPS = {"仙盟商店": (8,), "荣誉商店": (9,), "战功商店": (10,), "三大商店": (8, 9, 10)}
# The privileges that something in the game reads, each with the lines that may promise it.
KEPT = {
    "copper prays (privilege row 1)": r"每日祈福铜币次数\+\d+",
    "experience prays (row 2)": r"每日祈福经验次数\+\d+",
    "the copper pray's cap (row 7)": r"铜币祈福上限(提升\d+%|翻倍)",
    "god-travel purchases (row 7)": r"可购买神游副本次数\+\d+",
    "exchange discounts (rows 8 to 10)": r"(仙盟|荣誉|战功|三大)商店[九八七六]折",
    "the battlefield's free entries": r"战场挑战次数\+1",
    "the wild boss's purchases": r"野外BOSS购买次数\+\d+",
    "the top level's summary": r"尊享全部贵族特权",
}


def levels():
    return {row["id"]: (row["desc"] or "").split("|") for row in CONTENT.table("client_vipprize")}


def wild_boss_purchases(level):
    """The purchases of wild boss attacks a day that the boss panel allows, by VIP level."""
    return 1 if level == 0 else 2 if level <= 2 else level


def privilege(row_id):
    row = CONTENT.row("client_privilege", id=row_id)
    return lambda level: row.get(f"V{level}") or 0


class VipContent(unittest.TestCase):
    def test_every_privilege_line_names_a_privilege_the_game_applies(self):
        # VIP 1 promised "商城购买享贵族价", but the malls charge every level the same price.
        self.assertTrue(levels())
        for level, lines in levels().items():
            for line in lines:
                with self.subTest(level=level, line=line):
                    self.assertTrue(any(re.fullmatch(pattern, line) for pattern in KEPT.values()))

    def test_every_level_reward_names_known_goods(self):
        items = {row["id"] for row in CONTENT.table("client_zr_base_itemtype")}
        virtual = {row["id"] for row in CONTENT.table("client_virtualitem")}
        for row in CONTENT.table("client_vipprize"):
            for text in filter(None, (str(row[f"prize{n}"] or "") for n in range(1, 7))):
                kind, _, amount = text.partition("*")
                with self.subTest(level=row["id"], prize=text):
                    self.assertIn(int(kind), items | virtual)
                    self.assertGreater(int(amount or 1), 0)

    def test_counts_named_by_the_panel_are_the_counts_the_game_allows(self):
        # The panel said "可购买神游副本次数+2" at VIP 7 while three purchases were allowed, and nothing at VIP 4, 10
        # and 12, where one more purchase came each time.
        # The wild boss's "查看VIP" opened VIP 3, whose page named no purchases while each level from 3 on adds one.
        counts = (("可购买神游副本次数+", privilege(7), 0), ("每日祈福铜币次数+", privilege(1), privilege(1)(0)),
                  ("每日祈福经验次数+", privilege(2), privilege(2)(0)),
                  ("野外BOSS购买次数+", wild_boss_purchases, wild_boss_purchases(0)))
        for level, lines in levels().items():
            for text, value, base in counts:
                named = [int(line[len(text):]) for line in lines if line.startswith(text)]
                with self.subTest(level=level, privilege=text):
                    if value(level) != value(level - 1):
                        self.assertEqual(named, [value(level) - base])
                    else:
                        self.assertIn(named, ([], [value(level) - base]))

    def test_discounts_named_by_the_panel_are_the_discounts_the_shops_give(self):
        for level, lines in levels().items():
            named = {}
            for line in lines:
                found = re.fullmatch(r"(\w{4})(.)折", line)
                if found and found[1] in SHOPS:
                    named.update({row: TENTHS[found[2]] for row in SHOPS[found[1]]})
            for row in (8, 9, 10):
                value = privilege(row)
                with self.subTest(level=level, row=row):
                    if value(level) != value(level - 1):
                        self.assertEqual(named.get(row), value(level))
                    elif row in named:
                        self.assertEqual(named[row], value(level))

    def test_each_exchange_shop_gives_eight_tenths_from_the_level_that_its_hint_names(self):
        # The guild's shop read "VIP1可享8折优惠" and asked a VIP 2 hero who held the big card its full price, as did
        # the honor shop under "VIP2可享8折优惠": their eight tenths came from VIP 5 and 6.
        for row, hinted in ((8, 1), (9, 2), (10, 3)):
            with self.subTest(row=row):
                self.assertEqual(privilege(row)(hinted), 8)


if __name__ == "__main__":
    unittest.main()
