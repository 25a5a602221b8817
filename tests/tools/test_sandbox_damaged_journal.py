"""A journal of several writes that the disk has damaged: the sandbox starts on the files as they stand."""

import json
import os
import tempfile
import unittest
from pathlib import Path

from sandbox import Sandbox
from sandbox.features import hero
from sandbox.host import JOURNAL


class SandboxDamagedJournal(unittest.TestCase):
    def test_a_journal_that_cannot_be_read_is_dropped_with_its_name_and_the_files_stand(self):
        content = Path(os.environ["JADEWAY_BUILD"]) / "content"
        for damage in ('{"characters/10000001.json": "{\\"id', "\0" * 64, "[]"):
            with self.subTest(damage=damage), tempfile.TemporaryDirectory() as folder:
                with Sandbox(content, folder) as sandbox:
                    ann = sandbox.create_character("ann", "云中君")
                (Path(folder) / JOURNAL).write_text(damage, encoding="utf-8")

                with self.assertLogs("sandbox", "ERROR") as logged, Sandbox(content, folder) as sandbox:
                    again = sandbox.characters.get(ann.id)
                    self.assertEqual(again[hero.Hero].attributes, ann[hero.Hero].attributes)
                self.assertIn(str(Path(folder) / JOURNAL), logged.output[0])
                self.assertFalse((Path(folder) / JOURNAL).exists())
                self.assertEqual(json.loads((Path(folder) / "characters" / f"{ann.id}.json").read_text())["name"],
                                 "云中君")


if __name__ == "__main__":
    unittest.main()
