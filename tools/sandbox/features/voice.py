"""The store of voice messages. It keeps the latest clips in memory."""

import base64
import secrets
from dataclasses import dataclass, field
from http import HTTPStatus

from .. import route
from ..web import Response

UPLOAD_PATH, CLIPS_PATH = "/voice/upload", "/voice/clips/"
KEPT_CLIPS = 200
MAX_CLIP_BYTES = 2 << 20


@dataclass
class Clips:
    by_id: dict = field(default_factory=dict)  # oldest first


@route(UPLOAD_PATH)
def upload(request):
    try:
        clip = base64.b64decode(request.params.get("clip", ""), validate=True)
    except ValueError:
        clip = b""
    if not 0 < len(clip) <= MAX_CLIP_BYTES:
        return Response(status=HTTPStatus.BAD_REQUEST)
    clips, clip_id = request.sandbox[Clips].by_id, secrets.token_hex(16)
    clips[clip_id] = clip
    if len(clips) > KEPT_CLIPS:
        del clips[next(iter(clips))]
    return clip_id


@route(CLIPS_PATH + "*")
def download(request):
    return request.sandbox[Clips].by_id.get(request.rest) or Response(status=HTTPStatus.NOT_FOUND)
