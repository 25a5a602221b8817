"""The game is killed at a random moment of its first update, and must start soundly afterwards.

KILLS gives the number of rounds.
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


class KilledUpdate(Journey):
    def reach_login(self, game):
        game.see("currentServer/=青玉京")
        game.locate("btnLogin")

    def assert_recorded_files_are_whole(self, folder):
        with closing(sqlite3.connect(folder / "dbs/reslist_client.db")) as versions:
            urls = [url for url, in versions.execute("select id from t_res_version")]
        self.assertTrue(urls)
        for url in urls:
            self.assertEqual((folder / url).read_bytes(), (CONTENT / "plain" / url).read_bytes(), url)

    def test_the_next_start_recovers(self):
        game = self.launch(data="timed")
        began = time.monotonic()
        self.reach_login(game)
        duration = time.monotonic() - began
        game.close()

        moments = random.Random(1)
        for _ in range(KILLS):
            # The moment is in real time, since the writing threads do not follow the virtual clock.
            game = self.launch(data="victim")
            killer = threading.Timer(moments.uniform(0, duration), game.pull_the_plug)
            killer.start()
            with suppress(AssertionError):
                self.reach_login(game)
            killer.join()
            game.kill()

            game = self.launch(data="victim")
            self.reach_login(game)
            game.close()
            self.assert_recorded_files_are_whole(game.data)
            shutil.rmtree(game.data)
