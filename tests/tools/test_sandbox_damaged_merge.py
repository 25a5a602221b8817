"""The server's days kept in merge.json, damaged: the sandbox starts, and sets again only the days it cannot read."""

import json
import os
import tempfile
import unittest
from pathlib import Path

from sandbox import Sandbox
from sandbox.host import Merge


class SandboxDamagedMerge(unittest.TestCase):
    def test_a_day_that_cannot_be_read_is_set_again_and_said_while_a_whole_one_is_kept(self):
        content = Path(os.environ["JADEWAY_BUILD"]) / "content"
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "merge.json").write_text(json.dumps({"day": 5, "opened": "2026-12-24"}), encoding="utf-8")
            with self.assertLogs("sandbox", "ERROR") as logged, Sandbox(content, folder, manual_clock=True) as sandbox:
                merge = sandbox[Merge]
                self.assertEqual(merge.opened, "2026-12-24", "a whole day is kept")
                self.assertEqual(sandbox.servers[2].opens.date().isoformat(), "2026-12-24")
                self.assertEqual(sandbox.servers[1].merged.date().isoformat(), merge.day, "set again")
            self.assertEqual(logged.output, ["ERROR:sandbox:merge.json holds no day in '5'; it is set again"])
            self.assertEqual(json.loads((Path(folder) / "merge.json").read_text())["day"], merge.day)


if __name__ == "__main__":
    unittest.main()
