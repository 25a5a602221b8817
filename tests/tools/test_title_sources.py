"""The title panel lists some titles that the hero does not hold, each with how it is won: a title listed so is given
by something in the game, or says that nothing gives it yet."""

import os
import unittest
from datetime import date
from pathlib import Path

from sandbox.database import Database
from sandbox.features import god_travel, titles, vip  # noqa: F401 (god travel adds the trials' titles to the deeds)

DB = Database(Path(os.environ["JADEWAY_BUILD"]) / "content" / "plain" / "dbs" / "game_db.db")
NOT_OPEN = "暂未开放"
NEWCOMER = 1  # every new hero has it
LISTED_WHEN_NOT_HELD, IN_ITS_DAYS = 1, 2


def given_by_the_game():
    measured = {titles.POWER_TITLE, titles.LEVEL_TITLE, titles.COPPER_TITLE}
    collected = {row["titleid"] for row in DB.rows("client_equipcollect") if row["titleid"]}
    featured = set(vip.featured(DB, vip.TITLE_REWARD, len(DB.rows("client_vipprize"))))
    return {NEWCOMER} | measured | set(titles.DEEDS) | collected | featured


class TitleSources(unittest.TestCase):
    def test_a_title_listed_when_not_held_is_given_by_the_game_or_says_it_is_not(self):
        # 万界之主 said 跨服战第一名 and 三界天帝 众神之巅第一名, while VIP 7 and 12 showed them as their rewards; 宝图达人
        # (挖宝一百次), 三界天后, 三界天将, 醉卧洪荒 and 众神先行者 named digging, places and an activity that no feature has.
        given, today = given_by_the_game(), date.today()
        listed = [row for row in DB.rows("client_zr_base_title")
                  if row["showtype"] == LISTED_WHEN_NOT_HELD or row["showtype"] == IN_ITS_DAYS and
                  titles._in_its_days(row, today)]
        self.assertGreater(len(listed), 10)
        for row in listed:
            with self.subTest(title=row["name"]):
                self.assertEqual(row["condition"] == NOT_OPEN, row["id"] not in given)


if __name__ == "__main__":
    unittest.main()
