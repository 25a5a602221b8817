"""A loopback port that serves each connection on a thread of its own."""

import contextlib
import socket
import threading

HOST = "127.0.0.1"


class Listener:
    """Bound from construction, so its port is known; connections are refused until `start`."""

    def __init__(self, serve, port=0):
        self._serve = serve
        self._socket = socket.socket()
        # Also on a port of the system's choice: the connections that it accepts share the flag, so that a sandbox
        # started again on the same port is not kept out by those of the last one.
        self._socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, True)
        self._socket.bind((HOST, port))
        self.port = self._socket.getsockname()[1]
        self._thread = threading.Thread(target=self._accept, name=f"port {self.port}", daemon=True)

    def start(self):
        self._socket.listen(64)
        self._thread.start()

    def stop(self):
        if self._thread.is_alive():
            self._socket.shutdown(socket.SHUT_RDWR)  # wakes the accept
            self._thread.join()
        self._socket.close()

    def _accept(self):
        with contextlib.suppress(OSError):
            while True:
                threading.Thread(target=self._run, args=self._socket.accept(), daemon=True).start()

    def _run(self, connection, address):
        with connection, contextlib.suppress(OSError):
            self._serve(connection, address)
