"""The sandbox as a whole: its servers, clock, characters and game data."""

import dataclasses
import json
import logging
import threading
import traceback
import weakref
from datetime import datetime, timedelta
from pathlib import Path

from . import hooks
from .characters import CharacterStore
from .clock import Clock
from .database import Database
from .files import finish_writing, write_atomically, write_together
from .game_server import GameServer
from .kept import KeptStore, is_kept, kept
from .web import WebServer
from .wire import ScramblerKeys

CROSS_SERVER_ID = 900
MERGED_DAYS_AGO = 2
# What a write of several files at once is about to write, until it has; the next start finishes it after a kill.
JOURNAL = "writing.json"

log = logging.getLogger("sandbox")


@kept("merge")
class Merge:
    """The day the old server took in others, set at the sandbox's first start."""
    day: str = ""
    # The day the new server opened: the sandbox's first day, so that a player meets its first week.
    opened: str = ""


def _is_day(text):
    """Whether a day of the merge is set; one that the file holds damaged is said, and set again as at a first start."""
    try:
        return bool(text) and bool(datetime.fromisoformat(text))
    except ValueError:
        log.error("merge.json holds no day in '%s'; it is set again", text)
        return False


class Sandbox:
    """Use as a context manager. One lock covers all state: handlers, hooks and timers run under it, one at a time, and
    a test takes it (`with sandbox.lock:`) to change anything while a client is connected.
    """

    def __init__(self, content, data, *, manual_clock=False, start_time=None, web_port=0, keys=ScramblerKeys()):
        hooks.load_features()
        self.content = Path(content)
        self.data = Path(data)
        self.keys = keys
        self.lock = threading.RLock()
        self.changed = threading.Condition(self.lock)
        self.faults = []  # exceptions of handlers and broken streams: a test expects none
        self.unknown = set()  # requests that no feature answers
        self.clock = Clock(self.lock, self.guarded, manual_clock, start_time)
        self.db = Database(self.content / "plain/dbs/game_db.db")
        finish_writing(self.data / JOURNAL)
        self.characters = CharacterStore(self.data / "characters")
        self.kept = KeptStore(self.data)
        self.web = WebServer(self, web_port)
        self._states = {}
        # The old server took in others shortly before the sandbox's first day; the merge's activities count from then.
        merge = self[Merge]
        if not _is_day(merge.day):
            merge.day = (self.clock.local() - timedelta(days=MERGED_DAYS_AGO)).date().isoformat()
        if not _is_day(merge.opened):
            merge.opened = self.clock.local().date().isoformat()
        merged, opened = datetime.fromisoformat(merge.day), datetime.fromisoformat(merge.opened)
        self.servers = {1: GameServer(self, 1, "青玉京", opens=datetime(2020, 3, 1, 10), merged=merged, hot=True),
                        2: GameServer(self, 2, "碧落海", opens=opened, new=True)}
        self.cross = GameServer(self, CROSS_SERVER_ID, "昆仑墟")
        self._watched = weakref.WeakSet()

    def __enter__(self):
        with self.lock:
            hooks.start.run(self)
        for part in (self.web, *self._game_servers(), self.clock):
            part.start()
        return self

    def __exit__(self, *_):
        for part in (self.clock, self.web, *self._game_servers()):
            part.stop()
        with self.lock:
            for character in self.characters:
                self.characters.save(character)
            self.keep()
            self.db.close()

    def kill(self):
        """Stops as a killed process would: what is not on disk by now is lost, and nothing more is written."""
        self.characters.frozen = self.kept.frozen = True
        for part in (self.clock, self.web, *self._game_servers()):
            part.stop()

    def __getitem__(self, cls):
        """This sandbox's instance of any class, made on first use: a feature's shared state, read from disk if it
        is `@kept`, else not saved."""
        if cls not in self._states:
            self._states[cls] = self.kept.load(cls) if is_kept(cls) else cls()
        return self._states[cls]

    def keep(self):
        """Writes the `@kept` states that have changed since they were last written."""
        self.commit()

    def commit(self, character=None):
        """Writes the character, if any, and the `@kept` states, those that have changed, as one: a kill in the middle
        leaves on disk neither or both of a character who paid for a guild and the guild that he founded."""
        if self.kept.frozen or self.characters.frozen:
            return
        own = character and self.characters.changed(character)
        files = dict([own]) if own else {}
        changed = [(state, file) for cls, state in list(self._states.items())
                   if is_kept(cls) and (file := self.kept.changed(state))]
        files.update(file for _, file in changed)
        write_together(self.data / JOURNAL, files)
        if own:
            self.characters.written(character, own[1])
        for state, (_, text) in changed:
            self.kept.written(state, text)

    def sessions(self):
        return [session for server in self._game_servers() for session in server.sessions]

    def session_of(self, character):
        """The connection on which a character plays, or None."""
        return next((session for session in self.sessions() if session.character is character), None)

    def create_character(self, account, name, profession=1, *, server=1, channel=10, veteran=False):
        with self.lock:
            character = self.characters.add(account=account, server=server, channel=channel, name=name,
                                            profession=profession)
            hooks.created.run(character, self.db)
            if veteran:
                hooks.veteran.run(character, self.db)
            self.characters.save(character)
            return character

    def client_settings(self):
        """What a client needs to find this sandbox and speak with it."""
        host = self.web.url.removeprefix("http://")
        return {"apiHost": host, "accountHost": host, "paymentHost": host, "telemetryHost": host, "lanHost": host,
                "voiceHost": host, "productCode": "0" * 32, "payAppId": "0" * 10, "voiceAppId": "0" * 6,
                "account": "player", "testAccount": "tester", "scrambler": dataclasses.asdict(self.keys)}

    def write_settings(self, path, **more):
        write_atomically(Path(path), json.dumps(self.client_settings() | more, ensure_ascii=False, indent=2) + "\n")
        return path

    def settle(self, links, timeout=10):
        """Waits until all that a client has sent is handled, and says whether the client has all the answers too.

        `links` are the client's open connections as (local port, bytes sent, bytes received). While the result is
        False, bytes or a close are on their way to the client: ask it for its links again.
        """
        sent = {port: count for port, count, _ in links}
        received = {port: count for port, _, count in links}

        def caught_up():
            return all(session.bytes_handled >= sent[session.peer_port] if session.peer_port in sent
                       else session not in self._watched for session in self.sessions())

        with self.changed:
            if not self.changed.wait_for(caught_up, timeout):
                raise TimeoutError(f"the sandbox never saw all that the client sent: {links}")
            sessions = [session for session in self.sessions() if session.peer_port in sent]
            self._watched.update(sessions)
            return received == {session.peer_port: session.bytes_sent for session in sessions}

    def guarded(self, context, function, *arguments):
        """Calls a feature's function. Its failure is recorded, and the sandbox goes on."""
        try:
            return function(*arguments)
        except Exception:
            self.note_fault(f"{context} failed\n{traceback.format_exc()}")
            return None

    def note_fault(self, text):
        self.faults.append(text)
        log.error("%s", text)

    def note_unknown(self, label):
        if label not in self.unknown:
            self.unknown.add(label)
            log.info("nobody answers %s", label)

    def _game_servers(self):
        return [*self.servers.values(), self.cross]
