"""One client connection to a game port."""

import contextlib
import logging
import socket

from . import hooks, wire

TICK_SECONDS = 0.1
HEARTBEAT_SECONDS = 10
AUTOSAVE_SECONDS = 15

log = logging.getLogger("sandbox")


class Session:
    """What a handler talks to. `character` is None until the login, and on a side link."""

    def __init__(self, server, connection, peer_port):
        self.server = server
        self.sandbox = server.sandbox
        self.db = self.sandbox.db
        self.clock = self.sandbox.clock
        self.character = None
        self.entered = False
        self.open = True
        self.peer_port = peer_port
        self.bytes_sent = 0
        self.bytes_handled = 0
        self._connection = connection
        self._incoming = wire.Scrambler(self.sandbox.keys)
        self._outgoing = wire.Scrambler(self.sandbox.keys)
        self._states = {}
        self._held = None  # the packets of the request being handled

    def __getitem__(self, cls):
        """This connection's instance of any class, made on first use: state that is not saved."""
        if cls not in self._states:
            self._states[cls] = cls()
        return self._states[cls]

    def daily(self, cls, **fresh):
        """The character's `cls`, a `@saved` class with a field `day`; on its first use of a local day the fields
        named in `fresh` start again from the values given."""
        record, today = self.character[cls], self.clock.local().strftime("%Y%m%d")
        if record.day != today:
            record.day = today
            for name, value in fresh.items():
                setattr(record, name, value)
        return record

    def send(self, command, *parts):
        """Sends a packet whose body is the joined `pack` results; while a request is handled, once it is kept."""
        packet = wire.frame(command, b"".join(parts))
        with self.sandbox.lock:
            if self._held is not None:
                self._held.append(packet)
            else:
                self._send_packet(packet)

    def send_action(self, action_id, *params, user=None):
        """Sends a generic action, by default about the session's own character."""
        if user is None:
            user = self.character.id if self.character else 0
        self.send(wire.MSG_ACTION, wire.pack(wire.ACTION_FORMAT, action_id, user, *params))

    def send_string(self, message_id, text):
        self.send(wire.MSG_STRING, wire.pack("u32 text", message_id, text))

    def send_time(self):
        """The protocol's tick, which sets the client's clock."""
        self.send(wire.MSG_TICK, wire.pack("u32", self.clock.now()))

    def peer_left(self):
        """Whether the client has closed its end: what it sent before that is still read, but nobody hears the
        answers."""
        try:
            return self._connection.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b""
        except BlockingIOError:
            return False
        except OSError:
            return True

    def after(self, seconds, function):
        """A timer that dies with the connection."""
        return self.clock.after(seconds, lambda: self.open and function())

    def every(self, seconds, function):
        timer = self.clock.every(seconds, lambda: function() if self.open else timer.cancel())
        return timer

    def log_in(self, character):
        self.character = character
        self.every(AUTOSAVE_SECONDS, self._save)

    def enter(self):
        hooks.enter.run(self)
        if not self.entered:
            self.every(TICK_SECONDS, lambda: self.entered and hooks.tick.run(self))
        self.entered = True

    def log_out(self):
        """Takes the character off this connection, which stays open."""
        if self.character:
            self.sandbox.guarded("logout", hooks.logout.run, self)
            self._save()
        self.character = None
        self.entered = False

    def close(self):
        with self.sandbox.lock:
            if self.open:
                self.open = False
                self.log_out()
                self.server.sessions.remove(self)
                with contextlib.suppress(OSError):
                    self._connection.shutdown(socket.SHUT_RDWR)
                self.sandbox.changed.notify_all()

    def serve(self):
        """Reads and handles packets until either side closes."""
        self._connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        with self.sandbox.lock:
            self.server.sessions.append(self)
            self.every(HEARTBEAT_SECONDS, self.send_time)
            self.sandbox.changed.notify_all()
        try:
            while self.open:
                self._receive(*wire.read_packet(self._read))
        except wire.WireError as error:
            self.sandbox.note_fault(f"closing a connection: {error}")
        except (EOFError, OSError):
            pass
        finally:
            self.close()

    def _commit(self, handle):
        """Handles a request as a transaction: the character is on disk before the client hears of the outcome, so
        that a server killed at any moment has told no player of what it then forgets."""
        self._held = []
        try:
            handle()
            self._save()
        finally:
            held, self._held = self._held, None
            for packet in held:
                self._send_packet(packet)

    def _send_packet(self, packet):
        if self.open:
            self.bytes_sent += len(packet)
            with contextlib.suppress(OSError):  # the reading thread notices a dead connection
                self._connection.sendall(self._outgoing.apply(packet))

    def _save(self):
        self.sandbox.commit(self.character)

    def _read(self, count):
        data = self._connection.recv(count, socket.MSG_WAITALL) if count else b""
        if len(data) < count:
            raise EOFError
        return self._incoming.apply(data)

    def _receive(self, command, body):
        with self.sandbox.lock:
            if command == wire.MSG_CONNECT and self.bytes_handled == 0:
                self._incoming.change_code()
            if command != wire.MSG_TICK and self.open:
                self._commit(lambda: self.sandbox.guarded(f"command {command}", self._dispatch, command,
                                                          wire.Reader(body)))
            self.bytes_handled += wire.HEADER.size + len(body)
            self.sandbox.changed.notify_all()

    def _dispatch(self, command, reader):
        if command == wire.MSG_ACTION:
            request = wire.Action(*reader.read(wire.ACTION_FORMAT))
            label, handler = f"action {request.id}", hooks.actions.get(request.id)
        else:
            request = reader
            label, handler = f"command {command}", hooks.commands.get(command)
        log.debug("%s: %s", self.character.name if self.character else self.server.name, label)
        if not handler:
            self.sandbox.note_unknown(label)
        elif self.character or handler.guest:
            handler.function(self, request)
