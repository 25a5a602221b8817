"""Opening the locked slots of bag and storage (generic action 2079), one for each request."""

import math

from .. import action, hooks, saved
from ..session import TICK_SECONDS
from . import equipment, hero, items
from .items import BAG, STORAGE

ACTION_MASTER_KEY = 2079
OPEN = 2
GRIDS = {1: BAG, 2: STORAGE}
KEY, KEY_PRICE = 95000001, 5


@saved("bag_countdown")
class Countdown:
    waited: float = 0  # seconds online since the bag's last slot was opened


@hooks.tick
def wait(session):
    session.character[Countdown].waited += TICK_SECONDS


def _next_slot(session, position):
    """Its row; None when all are open."""
    row = equipment.slot_row(session.character, session.db, position)
    return row if session.db.row("client_zr_base_packageopen", id=row["id"] + 1) else None


def _seconds_left(session):
    row = _next_slot(session, BAG)
    return max(math.ceil(row["time"] * 60 - session.character[Countdown].waited), 0) if row else -1


def _pay(session, keys):
    held = min(items.count(session.character, KEY), keys)
    return hero.spend(session, hero.Attr.EMONEY, KEY_PRICE * (keys - held)) and items.take(session, KEY, held)


def _open(session, position):
    row = _next_slot(session, position)
    # A second of grace, since the client counts down on a clock of its own.
    if row and (position == BAG and _seconds_left(session) <= 1 or _pay(session, row["need"])):
        if position == BAG:
            session.character[Countdown].waited = 0
        hero.gain(session, items.BOUGHT_SLOTS[position], 1)


@action(ACTION_MASTER_KEY)
def master_key(session, request):
    if request.p1 == OPEN and request.p2 in GRIDS:
        _open(session, GRIDS[request.p2])
    session.send_action(ACTION_MASTER_KEY, _seconds_left(session))
