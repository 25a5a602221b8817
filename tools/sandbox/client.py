"""A bare game connection, for testing feature modules and for playing a second player beside the real client."""

import socket

from . import wire


class Client:
    def __init__(self, server, timeout=10):
        self._socket = socket.create_connection((server.host, server.port), timeout)
        self._socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        self._stream = self._socket.makefile("rb")
        self._incoming = wire.Scrambler(server.sandbox.keys)
        self._outgoing = wire.Scrambler(server.sandbox.keys)
        self._sent = self._received = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._stream.close()
        self._socket.close()

    @property
    def link(self):
        """This connection as `Sandbox.settle` wants it."""
        return self._socket.getsockname()[1], self._sent, self._received

    def send(self, command, *parts):
        packet = wire.frame(command, b"".join(parts))
        self._socket.sendall(self._outgoing.apply(packet))
        self._sent += len(packet)
        if command == wire.MSG_CONNECT:
            self._outgoing.change_code()

    def send_action(self, action_id, *params, user=0):
        self.send(wire.MSG_ACTION, wire.pack(wire.ACTION_FORMAT, action_id, user, *params))

    def connect_as(self, account, verify):
        """Says who is connecting, with the pass that the login server gave the account."""
        self.send(wire.MSG_CONNECT, wire.pack("u64 u32 name u32 i32 i32 i32", 0, verify, account, 1, 2, 0, 10))

    def enter(self, account, verify):
        """Connects as the account and enters the game: the server's answer to the entry."""
        self.connect_as(account, verify)
        self.send_action(1)
        return self.expect_action(1)

    def expect(self, command):
        """A reader of the next packet of a command; packets before it are skipped. EOFError when the server closes."""
        while True:
            received, body = wire.read_packet(self._read)
            if received == command:
                return wire.Reader(body)

    def expect_action(self, action_id):
        while (action := wire.Action(*self.expect(wire.MSG_ACTION).read(wire.ACTION_FORMAT))).id != action_id:
            pass
        return action

    def _read(self, count):
        data = self._stream.read(count)
        if len(data) < count:
            raise EOFError
        self._received += count
        return self._incoming.apply(data)
