"""The mount skins panel shows a skin's row at its star and what the next star adds: each star needs its row."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
TOP_STAR = 5
GAINS = "life", "atk", "def", "hit", "dodge", "crit", "critenacity"


class MountContent(unittest.TestCase):
    def test_every_skin_has_a_row_at_each_star_and_none_grants_nothing(self):
        # A skin without stars showed the attributes of the skin chosen before it, beside a fight power of 0.
        skins = [row["id"] for row in CONTENT.table("client_zr_base_ridingtype") if row.get("array")]
        stars = {row["id"]: row for row in CONTENT.table("client_zr_base_ridingunreal")}
        self.assertTrue(skins)
        for skin in skins:
            with self.subTest(skin=skin):
                self.assertEqual([star for star in range(TOP_STAR + 1) if skin * 100 + star not in stars], [])
                self.assertEqual([column for column in GAINS if stars[skin * 100][column]], [])


if __name__ == "__main__":
    unittest.main()
