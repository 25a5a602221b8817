"""A character's file that holds one feature's state damaged: the sandbox starts, and the character keeps the rest."""

import json
import os
import tempfile
import unittest
from pathlib import Path

from sandbox import Sandbox
from sandbox.characters import CharacterStore
from sandbox.features import guild_totem, hero, mail

ANN = 10_000_001


class SandboxDamagedStates(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = Path(os.environ["JADEWAY_BUILD"]) / "content"

    def test_a_state_that_cannot_be_read_starts_afresh_and_says_so_while_the_rest_is_kept(self):
        # A text where a number stands is read at the start; a mail's is read when the hero opens his mail.
        states = {"hero": {"attributes": {str(hero.Attr.LEVEL): 50}, "country": 1},
                  "guild_totem": {"level": "x"}, "mail": {"mails": [{"id": "one"}], "last_id": 1}}
        (self.folder / "characters").mkdir()
        (self.folder / "characters" / f"{ANN}.json").write_text(json.dumps(
            {"id": ANN, "account": "ann", "server": 1, "channel": 10, "name": "云中君", "profession": 1,
             "states": states}), encoding="utf-8")

        with self.assertLogs("sandbox", "ERROR") as logged, Sandbox(self.content, self.folder) as sandbox:
            with sandbox.lock:
                ann = sandbox.characters.get(ANN)
                self.assertEqual(ann[mail.Mailbox].mails, [])
                self.assertEqual(ann[guild_totem.Totem].level, 0)
                self.assertEqual(ann[hero.Hero].attributes[hero.Attr.LEVEL], 50, "the rest of the file is kept")
                sandbox.commit(ann)
        self.assertEqual([line for line in logged.output if str(ANN) in line],
                         [f"ERROR:sandbox:character {ANN} starts 'guild_totem' afresh: "
                          "invalid literal for int() with base 10: 'x'",
                          f"ERROR:sandbox:character {ANN} starts 'mail' afresh: "
                          "invalid literal for int() with base 10: 'one'"])

        again = CharacterStore(self.folder / "characters").get(ANN)
        self.assertEqual((again[guild_totem.Totem].level, again[hero.Hero].attributes[hero.Attr.LEVEL]), (0, 50),
                         "what is written back is whole")


if __name__ == "__main__":
    unittest.main()
