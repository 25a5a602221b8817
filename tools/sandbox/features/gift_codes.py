"""The gift codes of the game database (generic action 3138), each good once for a character."""

from dataclasses import field

from .. import action, saved
from . import hero

ACTION_MSG = 3138


@saved("gift_codes")
class Redeemed:
    ids: set[int] = field(default_factory=set)


@action(ACTION_MSG)
def redeem(session, request):
    code, redeemed = session.db.row("client_mixkey", id=request.p2), session.character[Redeemed].ids
    if code and code["id"] not in redeemed:
        redeemed.add(code["id"])
        hero.gain(session, hero.Attr.MONEY2, code["money"])
        session.send_action(ACTION_MSG, request.p1, request.p2)
