"""The help behind a question-mark button promises only what its feature does, and names what it asks of the player."""

import os
import unittest
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
GUILD_BOSS_HELP = 200901
# A guild below this level is refused its boss: 需要仙盟2级才能开启仙盟BOSS!
GUILD_BOSS_LEVEL = 2


class HelpContent(unittest.TestCase):
    def test_the_guild_boss_help_names_the_guild_level_that_summons_it(self):
        # It promised the leader a summons every day, and a new guild's leader who tried it was refused at level 1.
        help_row = CONTENT.row("client_helpnotice", id=GUILD_BOSS_HELP)
        self.assertIn(f"仙盟达到{GUILD_BOSS_LEVEL}级", help_row["desc"])


if __name__ == "__main__":
    unittest.main()
