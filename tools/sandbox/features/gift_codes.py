"""The gift codes of the game database, each good once for a character: by generic action 3138, or over the web."""

import json
from dataclasses import field
from urllib.parse import unquote

from .. import action, route, saved
from . import hero

ACTION_MSG = 3138


@saved("gift_codes")
class Redeemed:
    ids: set[int] = field(default_factory=set)


def grant(session, code):
    """False when the character has had that gift."""
    redeemed = session.character[Redeemed].ids
    if code["id"] in redeemed:
        return False
    redeemed.add(code["id"])
    hero.gain(session, hero.Attr.MONEY2, code["money"])
    return True


@action(ACTION_MSG)
def redeem(session, request):
    code = session.db.row("client_mixkey", id=request.p2)
    if code and grant(session, code):
        session.send_action(ACTION_MSG, request.p1, request.p2)


@route("/cdkey.php")
def exchange(request):
    def answer(errno, error=""):
        return json.dumps({"errno": str(errno), "error": error})

    sessions = (request.sandbox.session_of(each) for each in request.sandbox.characters)
    session = next((each for each in sessions if each and str(each.character.id) == request.params.get("userid")), None)
    if not session:
        return answer(1, "角色不在线")
    code = session.db.row("client_mixkey", key=unquote(request.params.get("cdkey", "")))
    if not code:
        return answer(2, "激活码不存在")
    return answer(0) if grant(session, code) else answer(3, "该激活码已经使用过了")
