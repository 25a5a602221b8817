"""The help behind a question-mark button promises only what its feature does, and names what it asks of the player."""

import os
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from pack.reader import PackedContent
from sandbox.features import bosses

ROOT = Path(__file__).resolve().parents[2]
CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
GUILD_BOSS_HELP = 200901
# A guild below this level is refused its boss: 需要仙盟2级才能开启仙盟BOSS!
GUILD_BOSS_LEVEL = 2


class HelpContent(unittest.TestCase):
    def test_the_guild_boss_help_names_the_guild_level_that_summons_it(self):
        # It promised the leader a summons every day, and a new guild's leader who tried it was refused at level 1.
        help_row = CONTENT.row("client_helpnotice", id=GUILD_BOSS_HELP)
        self.assertIn(f"仙盟达到{GUILD_BOSS_LEVEL}级", help_row["desc"])

    def test_the_world_boss_rule_gives_the_contribution_to_whom_its_fall_pays_it(self):
        # It gave the guild contribution to the killer's guild, and the fall pays it to every fighter in a guild.
        self.assertGreater(bosses.CONTRIBUTION, 0)
        layout = ElementTree.parse(ROOT / "content/layouts/bosses/WorldBossPanel.xml")
        rule, = [label.get("text") for label in layout.iter("label") if "仙盟贡献" in (label.get("text") or "")]
        self.assertIn("参战的仙盟成员均获得仙盟贡献", rule)
        self.assertIn("伤害排名前十可获得额外奖励", rule)


if __name__ == "__main__":
    unittest.main()
