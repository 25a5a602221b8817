"""The base class of journeys: a sandbox, its clients, and the virtual time that they share."""

import fcntl
import hashlib
import inspect
import math
import os
import shutil
import sqlite3
import tempfile
import time
import unittest
import zlib
from contextlib import closing
from datetime import datetime
from pathlib import Path

from sandbox import Sandbox
from sandbox.features import hero, levels, login, maps, world

from .client import BUILD, CONTENT, FRAME_SECONDS, Client, Refused

START_TIME = datetime(2025, 6, 2, 12)
SETTLE_SECONDS = 30
INSTALLATIONS = BUILD / "journey-installations"
VERSION_LIST = "reslist_server_client.db"
CLIENT_VERSIONS = "dbs/reslist_client.db"
LOADED_WHEN_NEEDED = 0  # the delivery ("type2") of a file that no start-up asks for
SEED = os.environ.get("JOURNEY_SEED")  # another roll of the clients' dice than each test's own


class Journey(unittest.TestCase):
    """Each test gets a sandbox of its own. It fails on any fault of a client or the sandbox, and on a request that the
    sandbox does not know.

    A client starts on a data folder that holds the files that the veteran's first start into the town downloaded as
    it needed them (models, maps, pictures, sounds), with their versions. The start-up's own update (the databases, the
    scripts, whatever the version list delivers at the start) and the client's settings are not in it, so that every
    start goes as a first start does, but loads those files from its disk. Journeys of the first download set
    `installed` to False: their clients start with nothing.
    """

    installed = True

    def setUp(self):
        self.name = Path(inspect.getfile(type(self))).stem
        self.installation = installation() if self.installed else None
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="jadeway-journey-")))
        self.sandbox = self.enterContext(
            Sandbox(CONTENT, self.folder / "sandbox", manual_clock=True, start_time=START_TIME))
        self.clients = []
        self.seed = int(SEED) if SEED else zlib.crc32(self.id().encode())

    def tearDown(self):
        self.assertEqual(self.sandbox.faults, [])
        self.assertEqual(self.sandbox.unknown, set(), "requests that the sandbox does not answer")

    def launch(self, account="player", *, data=None, size=(1280, 720), start=True, environment=(), **settings):
        """Starts a client. It keeps its files in the folder named `data` (by default, the account's)."""
        folder = self.folder / (data or account)
        if self.installation and not folder.exists():
            shutil.copytree(self.installation, folder)
        file = self.sandbox.write_settings(self.folder / "settings.json", **settings)
        options = ["--settings", file, "--account", account, "--size", "{}x{}".format(*size)]
        client = Client(self, folder, options, environment)
        self.clients.append(client)
        self.addCleanup(client.close)
        client.ask("set_time", ms=round(self.sandbox.clock.now() * 1000))
        client.ask("seed", value=(self.seed + len(self.clients)) % 2**32)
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

    def rise(self, game, level):
        """From the start of `level` to the next, by the experience that the level asks."""
        with self.sandbox.lock:
            levels.gain_experience(self.sandbox.session_of(game.character), self.sandbox.db.row(levels.LEVELS, id=level)["exp"])
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.level") == level + 1, f"level {level + 1}")

    def veteran_by_the_healer(self):
        """The veteran in the town beside 云鹤, the login's first-recharge bubble and offer of goods put away."""
        game = self.play("veteran", map=1012, cell=(120, 96))
        game.wait("jade.MapLogic.instance:GetActorByType(2004).isReady")
        game.advance(4)
        game.tap("firstChargeTips/btnClose")
        game.tap("remindItemTips/btnClose")
        game.see_gone("remindItemTips")
        return game

    def rise_behind_preview(self, game, opening, more):
        """From the level before a feature's `opening` to `more` levels past it while its preview stands, then closes
        the preview, as a player who reads it while auto fight goes on."""
        game.advance(1)
        for level in range(opening - 1, opening + more):
            self.rise(game, level)
        game.see("ActivityPreviewPanel")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")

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
        where = "\n".join(client.whereabouts() for client in self.clients)
        logs = "\n".join(client.log[-2000:] for client in self.clients)
        self.fail(f"waited {seconds} s for {what}{refusal}\nsee pictures/{self.name}/failure_0.png; "
                  f"JOURNEY_SEED={self.seed} plays it again\n{where}\n{logs}")

    def _settle(self, links):
        deadline = time.monotonic() + SETTLE_SECONDS
        while not self.sandbox.settle(links, SETTLE_SECONDS):
            self.assertLess(time.monotonic(), deadline, "a client never took what the sandbox sent")
            time.sleep(0.0002)
            links = [link for client in self.clients for link in client.ask("links")]
        return links


class _FirstStart(Journey):
    installed = False

    def test_into_the_town(self):
        game = self.play("veteran")
        game.close()
        with closing(sqlite3.connect(f"file:{CONTENT / 'plain' / VERSION_LIST}?mode=ro", uri=True)) as listed:
            wanted = {url for url, in listed.execute("select id from t_res_version where type2 = ?",
                                                     (LOADED_WHEN_NEEDED,))}
        (self.target / CLIENT_VERSIONS).parent.mkdir(parents=True)
        shutil.copy(game.data / CLIENT_VERSIONS, self.target / CLIENT_VERSIONS)
        with closing(sqlite3.connect(self.target / CLIENT_VERSIONS)) as versions, versions:
            kept = [url for url, in versions.execute("select id from t_res_version") if url in wanted]
            versions.execute(f"delete from t_res_version where id not in ({', '.join('?' * len(kept))})", kept)
        for url in kept:
            (self.target / url).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(game.data / url, self.target / url)


def installation():
    """The data folder that clients start on, made by the first journey that needs it for this build's content."""
    content = hashlib.md5((CONTENT / "served" / VERSION_LIST).read_bytes()).hexdigest()
    folder = INSTALLATIONS / content
    INSTALLATIONS.mkdir(exist_ok=True)
    with (INSTALLATIONS / "lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if folder.exists():
            return folder
        for old in INSTALLATIONS.iterdir():
            if old.is_dir():
                shutil.rmtree(old)
        first = _FirstStart("test_into_the_town")
        first.target = INSTALLATIONS / "making"
        result = first.run()
        if not result.wasSuccessful():
            failures = "\n".join(text for _, text in result.errors + result.failures)
            raise AssertionError(f"the first start that the journeys start from failed:\n{failures}")
        first.target.rename(folder)
        return folder
