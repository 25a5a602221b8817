"""A game port, and what the server list says about it."""

from datetime import datetime

from .listener import HOST, Listener
from .session import Session

STATUS_PUBLIC = 3


class GameServer:
    """The listed attributes are for tests to change: the web service reads them at every request."""

    def __init__(self, sandbox, server_id, name, *, opens=datetime(2020, 1, 1, 10), merged=None, hot=False, new=False):
        self.sandbox = sandbox
        self.id = server_id
        self.name = name
        self.opens = opens  # in the servers' zone
        self.merged = merged  # when other servers were merged into this one, in the servers' zone; None if never
        self.hot = hot
        self.new = new
        self.running = True
        self.status = STATUS_PUBLIC
        self.host = HOST
        self.sessions = []
        self._listener = Listener(self._serve)

    @property
    def port(self):
        return self._listener.port

    def players(self):
        """The sessions whose character is in the world."""
        return [session for session in self.sessions if session.entered]

    def start(self):
        self._listener.start()

    def drop_connections(self):
        for session in list(self.sessions):
            session.close()

    def go_away(self):
        """Drops everyone and refuses connections until `start`. The web service goes on naming the dead port."""
        self.stop()
        self._listener = Listener(self._serve)

    def stop(self):
        self._listener.stop()
        self.drop_connections()

    def _serve(self, connection, address):
        Session(self, connection, address[1]).serve()
