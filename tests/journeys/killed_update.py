"""The game is killed at a random moment of its first update, and must start soundly afterwards.

KILLS gives the number of rounds, and KILLS_SEED another set of moments.
"""

import os
import random
import shutil
import sqlite3
import threading
import time
from contextlib import closing, suppress

from journey import Journey
from journey.client import CONTENT

KILLS = int(os.environ.get("KILLS", 4))
SEED = int(os.environ.get("KILLS_SEED", 1))
POLL_SECONDS = 0.02


def recorded(folder):
    """The urls that the data folder records as current; none before its version table exists."""
    path = folder / "dbs/reslist_client.db"
    if not path.exists():
        return []
    with suppress(sqlite3.Error), closing(sqlite3.connect(f"file:{path}?mode=ro", uri=True)) as versions:
        return [url for url, in versions.execute("select id from t_res_version")]
    return []


class KilledUpdate(Journey):
    installed = False

    def reach_login(self, game):
        game.see("currentServer/=青玉京")
        game.locate("btnLogin")

    def assert_recorded_files_are_whole(self, folder):
        urls = recorded(folder)
        self.assertTrue(urls)
        for url in urls:
            self.assertEqual((folder / url).read_bytes(), (CONTENT / "plain" / url).read_bytes(), url)

    def time_the_update(self):
        """Seconds from the start until the last download is recorded, and the number of downloads."""
        began = time.monotonic()
        game = self.launch(data="timed")
        counts = []
        done = threading.Event()

        def watch():
            while not done.wait(POLL_SECONDS):
                count = len(recorded(game.data))
                if not counts or count != counts[-1][1]:
                    counts.append((time.monotonic() - began, count))
        watcher = threading.Thread(target=watch)
        watcher.start()
        self.reach_login(game)
        done.set()
        watcher.join()
        game.close()
        duration, total = counts[-1]
        self.assertGreater(total, 1)
        return duration, len(recorded(game.data))

    def test_the_next_start_recovers(self):
        duration, total = self.time_the_update()
        moments = random.Random(SEED)
        halfway = 0
        for number in range(KILLS):
            # The moment is in real time, since the writing threads do not follow the virtual clock.
            moment = moments.uniform(0, duration)
            with self.subTest(round=number, moment=f"{moment:.3f} s"):
                game = self.launch(data="victim")
                killer = threading.Timer(moment, game.pull_the_plug)
                killer.start()
                with suppress(AssertionError):
                    self.reach_login(game)
                killer.join()
                game.kill()
                halfway += 0 < len(recorded(game.data)) < total

                game = self.launch(data="victim")
                self.reach_login(game)
                game.close()
                self.assert_recorded_files_are_whole(game.data)
                shutil.rmtree(game.data)
        # Otherwise every kill came before the first download or after the last, and this proved nothing.
        if KILLS >= 4:
            self.assertGreater(halfway, 0, "no kill came in the middle of the update")
