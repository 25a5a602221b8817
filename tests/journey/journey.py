"""The base class of journeys: a sandbox, its clients, and the virtual time that they share."""

import inspect
import math
import tempfile
import time
import unittest
from datetime import datetime
from pathlib import Path

from sandbox import Sandbox
from sandbox.features import hero, login, maps, world

from .client import CONTENT, FRAME_SECONDS, Client, Refused

START_TIME = datetime(2025, 6, 2, 12)
SETTLE_SECONDS = 30


class Journey(unittest.TestCase):
    """Each test gets a sandbox of its own. It fails on any fault of a client or the sandbox, and on a request that the
    sandbox does not know.
    """

    def setUp(self):
        self.name = Path(inspect.getfile(type(self))).stem
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="jadeway-journey-")))
        self.sandbox = self.enterContext(
            Sandbox(CONTENT, self.folder / "sandbox", manual_clock=True, start_time=START_TIME))
        self.clients = []

    def tearDown(self):
        self.assertEqual(self.sandbox.faults, [])
        self.assertEqual(self.sandbox.unknown, set(), "requests that the sandbox does not answer")

    def launch(self, account="player", *, data=None, size=(1280, 720), start=True, environment=(), **settings):
        """Starts a client. It keeps its files in the folder named `data` (by default, the account's)."""
        folder = self.folder / (data or account)
        file = self.sandbox.write_settings(self.folder / "settings.json", **settings)
        options = ["--settings", file, "--account", account, "--size", "{}x{}".format(*size)]
        client = Client(self, folder, options, environment)
        self.clients.append(client)
        self.addCleanup(client.close)
        client.ask("set_time", ms=round(self.sandbox.clock.now() * 1000))
        if start:
            client.ask("start")
        return client

    def play(self, account="player", *, name=None, profession=1, level=None, map=None, cell=None, still=True,
             **options):
        """Gives a client whose hero stands in the world, by default in the town; its `character` is the sandbox's.

        The account's character is made when it has none; that of "veteran" has reached every feature. With `still`,
        monsters and townsfolk keep their places. The other options are those of `launch`.
        """
        with self.sandbox.lock:
            self.sandbox[world.World].still = still
            roles = login.roles_of(self.sandbox, account, 1)
            character = roles[0] if roles else self.sandbox.create_character(account, name or account, profession)
            if level:
                character[hero.Hero].attributes.update({hero.Attr.LEVEL: level, hero.Attr.LIFE: hero.base_life(level)})
            if map or cell:
                at = character[maps.Position]
                at.map, (at.x, at.y), at.line = map or at.map, cell or (0, 0), 1
        client = self.launch(account, **options)
        client.character = character
        # The start-up downloads and unpacks in the machine's time, which a loaded machine stretches.
        client.see(f"currentServer/={self.sandbox.servers[1].name}", seconds=90)
        client.tap("btnLogin")
        client.wait_for_map()
        return client

    def advance(self, seconds):
        """Lets time pass for all clients and the sandbox. The network takes none."""
        left = round(seconds / FRAME_SECONDS)
        while left > 0:
            count = left if len(self.clients) == 1 else 1
            quiet = min(self.sandbox.clock.until_next_timer(), seconds)
            count = min(count, max(1, math.floor(quiet / FRAME_SECONDS + 0.5)))
            links = []
            for client in self.clients:
                result = client.ask("frames", count=count)
                count, client.has_quit = result["count"], result["quit"]
                links += result["links"]
            links = self._settle(links)
            self.sandbox.clock.advance(count * FRAME_SECONDS)
            self._settle(links)
            left -= count

    def wait(self, condition, what="a condition", seconds=30, poll=0.1):
        """Advances until `condition` gives something true, and gives that. A refusal counts as "not yet"."""
        refusal = ""
        for _ in range(round(seconds / poll) + 1):
            try:
                if result := condition():
                    return result
            except Refused as error:
                refusal = f": {error}"
            self.advance(poll)
        for number, client in enumerate(self.clients):
            client.picture(f"failure_{number}")
        logs = "\n".join(client.log[-2000:] for client in self.clients)
        self.fail(f"waited {seconds} s for {what}{refusal}\nsee pictures/{self.name}/failure_0.png\n{logs}")

    def _settle(self, links):
        deadline = time.monotonic() + SETTLE_SECONDS
        while not self.sandbox.settle(links, SETTLE_SECONDS):
            self.assertLess(time.monotonic(), deadline, "a client never took what the sandbox sent")
            time.sleep(0.0002)
            links = [link for client in self.clients for link in client.ask("links")]
        return links
