"""Each login day gives the good that its name in the login award's dialog promises."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
PROFESSIONS = range(1, 5)


class LoginAwardContent(unittest.TestCase):
    def setUp(self):
        self.items = {row["id"]: row for row in CONTENT.table("client_zr_base_itemtype")}
        star_goods = {row["item"] for row in CONTENT.table("client_zr_base_godweapon_star") if row["item"]}
        # The dialog's names of days 1 to 7, and what answers each; 三皇问道 names no good, and day 7's 七级宝石 a gem,
        # which the bag does not hold.
        self.promises = {
            1: ("神器升星", lambda item: item in star_goods),
            2: ("技能书", lambda item: "技能书" in self.name(item)),
            3: ("极品紫装", lambda item: "极品紫装" in self.items.get(item, {}).get("desc", "")),
            4: ("极品橙装", lambda item: "极品橙装" in self.items.get(item, {}).get("desc", "")),
            6: ("强化神丹", lambda item: self.name(item) == "强化神丹"),
        }

    def name(self, item):
        return self.items.get(item, {}).get("name", "")

    def test_each_day_gives_what_its_name_promises(self):
        # Every day gave the same six kinds of goods: day 2's 技能书 held no book, day 4's 极品橙装 no orange piece.
        broken = []
        for day, (promise, answers) in self.promises.items():
            row = CONTENT.row("client_loginaward", id=day)
            for profession in PROFESSIONS:
                if not any(answers(item) for item in self.goods(row, profession)):
                    broken.append((day, promise, profession))
        self.assertEqual(broken, [])

    def test_every_good_of_every_day_is_one_the_bag_or_the_purse_takes(self):
        # A gem named there could be neither drawn in its cell nor given.
        virtual = {row["id"] for row in CONTENT.table("client_virtualitem")}
        strays = [(day, item) for day in range(1, 8) for profession in PROFESSIONS
                  for item in self.goods(CONTENT.row("client_loginaward", id=day), profession)
                  if item not in self.items and item not in virtual]
        self.assertEqual(strays, [])

    @staticmethod
    def goods(row, profession):
        return [int(entry.split("*")[0]) for entry in str(row[f"award{profession}"]).split("|")]


if __name__ == "__main__":
    unittest.main()
