"""Every achievement of the content counts what the sandbox counts."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent
from sandbox.features import achievements

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")


class AchievementContent(unittest.TestCase):
    def test_every_chain_is_one_that_the_sandbox_counts(self):
        # 巡山's "击杀精英3只" stood at 0/3 for good: no monster of the content is an elite.
        counted = {achievements.LEVEL_CHAIN, achievements.KILL_CHAIN, achievements.BOSS_CHAIN,
                   achievements.LOGIN_CHAIN, achievements.ENTER_CHAIN, *achievements.POWER_CHAINS}
        chains = {row["type"] for row in CONTENT.table("client_zr_base_achieve")}
        self.assertTrue(chains)
        self.assertEqual(sorted(chains - counted), [])


if __name__ == "__main__":
    unittest.main()
