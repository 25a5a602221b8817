"""The divination's shop score, and the divination-score shop (`client_divinationshop`) that spends it. The draws
that earn the score are not played here: the veteran starts with some."""

from .. import action, hooks, saved
from . import items

ACTION_DIVINATION_SHOP = 2063
SCORE, BUY = 1, 2


@saved("divination")
class Divination:
    score: int = 0


def _goods_of(row):
    """A shop row's item type and amount: "95001372" or "95001372*5"."""
    kind, _, amount = str(row["item"]).partition("*")
    return int(kind), int(amount or 1)


def _buy(session, row_id, item_type):
    row = session.db.row("client_divinationshop", id=row_id)
    divination = session.character[Divination]
    if not row or _goods_of(row)[0] != item_type or divination.score < row["needpoint"]:
        return
    goods = _goods_of(row)
    if not items.fits(session, [goods]):
        return
    divination.score -= row["needpoint"]
    items.give(session, *goods)


@action(ACTION_DIVINATION_SHOP)
def shop(session, request):
    if request.p1 == BUY:
        _buy(session, request.p2, request.p3)
    session.send_action(ACTION_DIVINATION_SHOP, session.character[Divination].score)


@hooks.veteran
def divined(character, db):
    character[Divination].score = 500
