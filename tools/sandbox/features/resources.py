"""The resource server: hands out the packed content, compressed, under "/res/URL_vVERSION".

Tests shape its answers through `sandbox[Resources]`.
"""

import re
from dataclasses import dataclass, field
from http import HTTPStatus

from .. import Response, route
from . import web_service

_VERSION_SUFFIX = re.compile(r"_v-?\d+$")


@dataclass
class Resources:
    plain: bool = False  # sends clients to the uncompressed files, which is what the developer build takes
    replaced: dict = field(default_factory=dict)  # url -> the bytes or Response that stands in for its file
    fetched: list = field(default_factory=list)  # the urls asked for, without their versions


@web_service.configure
def choose_form(sandbox, parameters):
    if sandbox[Resources].plain:
        parameters["resbaseurl"] = sandbox.web.url + "/plain/"


@route("/res/*", "/android/*")
def served_file(request):
    """The second path is where the in-house build looks."""
    return _answer(request, "served")


@route("/plain/*")
def plain_file(request):
    return _answer(request, "plain")


def _answer(request, form):
    resources = request.sandbox[Resources]
    url = _VERSION_SUFFIX.sub("", request.rest)
    resources.fetched.append(url)
    if url in resources.replaced:
        return resources.replaced[url]
    root = (request.sandbox.content / form).resolve()
    try:
        path = (root / url).resolve()
        if path.is_relative_to(root):
            return path.read_bytes()
    except (OSError, ValueError):
        pass
    return Response(status=HTTPStatus.NOT_FOUND)
