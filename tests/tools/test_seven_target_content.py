"""The go buttons of the seven-day targets lead where what they measure grows."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
LEVEL, FIGHT_POWER = 0, 1
# Where each measure grows: experience in the dungeon hall, the fight power in the power guide.
GROWS_IN = {LEVEL: "170000", FIGHT_POWER: "250000"}


class SevenTargetContent(unittest.TestCase):
    def setUp(self):
        self.activities = {}
        for row in CONTENT.table("client_seventarget"):
            self.activities.setdefault(row["id"] // 100, []).append(row)
        self.assertTrue(self.activities)

    def test_a_target_leads_where_its_measure_grows(self):
        # Day two's level targets led to the mount, where no level is won.
        astray = [(row["desc"], row["param1"]) for rows in self.activities.values() for row in rows[1:]
                  if str(row["param1"]).split("-")[0] != GROWS_IN[row["activitytype"] or LEVEL]]
        self.assertEqual(astray, [])


if __name__ == "__main__":
    unittest.main()
