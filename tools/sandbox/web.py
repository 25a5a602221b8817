"""The HTTP side: one port whose paths are claimed by features with `@route`."""

import collections
import logging
from dataclasses import dataclass
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler
from urllib.parse import parse_qsl, unquote, urlsplit
from xml.sax.saxutils import escape, quoteattr

from . import hooks
from .listener import HOST, Listener

HISTORY_LENGTH = 2000

log = logging.getLogger("sandbox")


@dataclass
class Request:
    sandbox: object
    method: str
    path: str  # percent-decoded, without the query
    params: dict  # the query and the form fields
    rest: str = ""  # what the "*" of the route stands for


@dataclass
class Response:
    body: str | bytes = b""
    status: int = HTTPStatus.OK


class _Markup(str):
    """Text that is XML already."""


def xml(tag, /, *children, **attributes):
    """An element as text: `xml("result", xml("code", 0), time=now)`. Attributes that are None are left out."""
    head = tag + "".join(f" {name}={quoteattr(str(value))}" for name, value in attributes.items() if value is not None)
    body = "".join(child if isinstance(child, _Markup) else escape(str(child)) for child in children)
    return _Markup(f"<{head}>{body}</{tag}>" if children else f"<{head}/>")


def _match(table, path):
    """The entry for a path and what its "*" stands for. An exact path wins, then the longest prefix."""
    if path in table:
        return table[path], ""
    prefixes = [key[:-1] for key in table if key.endswith("*") and path.startswith(key[:-1])]
    prefix = max(prefixes, key=len, default=None)
    return (None, "") if prefix is None else (table[prefix + "*"], path[len(prefix):])


class WebServer:
    def __init__(self, sandbox, port):
        self._sandbox = sandbox
        self._listener = Listener(lambda connection, address: _Exchange(connection, address, self), port)
        self.url = f"http://{HOST}:{self._listener.port}"
        self.history = collections.deque(maxlen=HISTORY_LENGTH)  # the latest requests, oldest first
        self.overrides = {}  # for tests: route path -> a reply, or a function of the request, that stands in for it

    def start(self):
        self._listener.start()

    def stop(self):
        self._listener.stop()

    def requests(self, path):
        """The parameters of the latest requests for a path."""
        with self._sandbox.lock:
            return [request.params for request in self.history if request.path == path]

    def answer(self, method, target, form):
        parts = urlsplit(target)
        params = dict(parse_qsl(f"{parts.query}&{form}", keep_blank_values=True))
        request = Request(self._sandbox, method, unquote(parts.path), params)
        log.debug("%s %s", method, request.path)  # the parameters may hold a token
        with self._sandbox.lock:
            self.history.append(request)
            reply, request.rest = _match(self.overrides, request.path)
            if reply is None:
                reply, request.rest = _match(hooks.routes, request.path)
            if reply is None:
                self._sandbox.note_unknown(f"path {request.path}")
                return Response(status=HTTPStatus.NOT_FOUND)
            if callable(reply):
                reply = self._sandbox.guarded(request.path, reply, request)
        if reply is None:
            return Response(status=HTTPStatus.INTERNAL_SERVER_ERROR)
        return reply if isinstance(reply, Response) else Response(reply)


class _Exchange(BaseHTTPRequestHandler):
    disable_nagle_algorithm = True

    def do_GET(self):
        form = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode(errors="replace")
        response = self.server.answer(self.command, self.path, form)
        body = response.body.encode() if isinstance(response.body, str) else response.body
        self.send_response(response.status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_POST = do_GET

    def log_message(self, *_):
        pass
