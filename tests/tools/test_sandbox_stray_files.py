"""A file among the characters that the sandbox did not write, such as a copy that someone made by hand."""

import json
import tempfile
import unittest
from pathlib import Path

from sandbox.characters import CharacterStore


class SandboxStrayFiles(unittest.TestCase):
    def test_a_file_not_named_after_a_character_is_skipped_with_its_name_and_the_rest_is_read(self):
        with tempfile.TemporaryDirectory() as folder:
            characters = Path(folder)
            ann = {"id": 10_000_001, "account": "ann", "server": 1, "channel": 10, "name": "云中君", "profession": 1}
            for name in ("10000001.json", "10000001 copy.json", "10000002.old.json"):
                (characters / name).write_text(json.dumps(ann), encoding="utf-8")

            with self.assertLogs("sandbox", "ERROR") as logged:
                store = CharacterStore(characters)
            self.assertEqual([each.name for each in store], ["云中君"])
            self.assertEqual(len(logged.output), 2)
            self.assertIn("10000001 copy.json", logged.output[0])
            self.assertEqual(store.add(account="bob", server=1, channel=10, name="山鬼", profession=2).id, 10_000_002)


if __name__ == "__main__":
    unittest.main()
