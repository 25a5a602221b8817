"""The sandbox started again by its command line on the data of a run that a game still plays."""

import os
import re
import socket
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
CONTENT = Path(os.environ["JADEWAY_BUILD"]) / "content"


class RestartTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self):
        """Runs the sandbox by its command line until it serves; gives back its web port."""
        run = subprocess.Popen([sys.executable, TOOLS / "sandbox", "--content", CONTENT, "--data", self.folder,
                                "--settings", self.folder / "settings.json"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(run.wait)
        self.addCleanup(run.kill)
        for line in run.stderr:
            if serving := re.search(r"serving at http://127\.0\.0\.1:(\d+)", line):
                return run, int(serving[1])
        self.fail(f"the sandbox never served: it ended with {run.wait()}")

    def test_started_again_it_answers_where_a_game_still_playing_looks_for_it(self):
        first, port = self.start()
        first.kill()
        first.wait()
        again, again_port = self.start()
        self.assertEqual(again_port, port, "the game reconnects to the address that the settings gave it")
        again.terminate()
        again.wait()

        with socket.socket() as other:
            other.bind(("127.0.0.1", port))
            other.listen()
            _, free_port = self.start()
            self.assertNotEqual(free_port, port, "with the port taken meanwhile, it serves on a free one")


if __name__ == "__main__":
    unittest.main()
