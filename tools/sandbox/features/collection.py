"""The equipment collection (action 3086): a type's slot is reached while the hero wears there a piece of the type's
colour or better, at its level or above. Each reached slot pays 30 bound ingots once; a type whose twelve slots are all
reached gives its title, or its award item, once. The state goes as string message 3078, "type reached claimed award"
an entry, at the start and whenever a slot is reached or no longer is.
"""

from dataclasses import field

from .. import action, hooks, saved
from . import equipment, hero, items, titles
from .hero import Attr
from .items import Inventory

ACTION_EQUIPGATHER = 3086
STRING_EQUIPGATHER = 3078
QUERY, GIFT, TITLE = 1, 2, 3
SLOTS, SLOT_GIFT = 12, 30


@saved("collection")
class Collection:
    claimed: dict[int, int] = field(default_factory=dict)  # claimed mask by type
    awarded: list[int] = field(default_factory=list)  # types whose award is taken
    told: dict[int, int] = field(default_factory=dict)  # reached masks last sent


def _rows(session, kind):
    mask = 1 << (session.character.profession - 1)
    return sorted((row for row in session.db.rows("client_equipcollect") if row["type"] == kind
                   and row["profession"] == mask), key=lambda row: row["id"])


def _kinds(session):
    return sorted({row["type"] for row in session.db.rows("client_equipcollect")})


def reached(session, kind):
    """The mask of the type's slots that the hero reaches now: bit k for slot k + 1."""
    rows = _rows(session, kind)
    if not rows:
        return 0
    color, level, mask = rows[0]["color"], rows[0]["level"], 0
    for slot, piece in session.character[Inventory].worn().items():
        row = items.template(session.db, piece.type)
        if 1 <= slot <= SLOTS and row["color"] >= color and row["reqlevel"] >= level:
            mask |= 1 << (slot - 1)
    return mask


def _tell(session):
    state, entries = session.character[Collection], []
    for kind in _kinds(session):
        mask = reached(session, kind)
        state.told[kind] = mask
        entries.append(f"{kind} {mask} {state.claimed.get(kind, 0)} {int(kind in state.awarded)}")
    session.send_string(STRING_EQUIPGATHER, "|".join(entries))


@action(ACTION_EQUIPGATHER)
def collect(session, request):
    state, kind = session.character[Collection], request.p2
    if request.p1 == QUERY:
        return _tell(session)
    if request.p1 == GIFT:
        bit = 1 << (request.p3 - 1) if 1 <= request.p3 <= SLOTS else 0
        if bit and reached(session, kind) & bit and not state.claimed.get(kind, 0) & bit:
            state.claimed[kind] = state.claimed.get(kind, 0) | bit
            hero.gain(session, Attr.EMONEY2, SLOT_GIFT)
        session.send_action(ACTION_EQUIPGATHER, GIFT, kind, state.claimed.get(kind, 0))
    elif request.p1 == TITLE:
        rows = _rows(session, kind)
        complete = rows and reached(session, kind) == (1 << SLOTS) - 1
        if complete and kind not in state.awarded and _award(session, rows[0]):
            state.awarded.append(kind)
        session.send_action(ACTION_EQUIPGATHER, TITLE, kind, int(kind in state.awarded))


def _award(session, first):
    if first["titleid"]:
        titles.grant(session, first["titleid"])
        return True
    return items.give(session, first["awarditemid"], 1, bound=True)


@equipment.changed
def follow_the_worn(session, slot):
    state = session.character[Collection]
    if any(reached(session, kind) != state.told.get(kind, 0) for kind in _kinds(session)):
        _tell(session)


@hooks.login
def forget_what_was_told(session):
    session.character[Collection].told.clear()
