"""Fashion dresses: four parts each, activated by using their items, for good or for some minutes. The complete dress
that a character wears shows to everyone, unless it hides it."""

import random
from collections import Counter
from dataclasses import dataclass, field
from datetime import datetime

from .. import action, hooks, saved
from ..clock import ZONE
from . import combat, equipment, item_use, items, messages, world

ACTION_DRESS, STRING_DRESSES = 2091, 3068
QUERY, EQUIP, QUERY_EQUIP, COMBINE, ACTIVATED, DEACTIVATED, HIDE = range(1, 8)
POSITIONS = 4
MINUTE = 60  # seconds
BONUSES = 3  # a dress of n parts grants its first n - 1 bonuses, three at the most
PART_COLUMNS = "atk", "crit", "life", "critenacity"  # what a part's item grants
FIRST_PART, LAST_PART = 99010001, 99019999
FIRST_CHARGE_BOX, FIRST_CHARGE_DRESS = 95001371, 18  # the first recharge's box holds its whole dress
# What combining two parts of a position may give, and which marks on the dial point at each.
CANDIDATES = {1: (95000167, 95000159, 95000163), 2: (95000168, 95000160, 95000164),
              3: (95000169, 95000161, 95000165), 4: (95000170, 95000162, 95000166)}
MARKS = {0: (0, 8), 1: (1, 2, 4, 6, 7), 2: (3, 5)}
# Why a part or the first recharge's box stays in the bag: what it gives is had for good.
PART_HAD, DRESS_HAD = "该时装部件已激活", "已拥有该时装"
BOXES = {box: position for position, boxes in CANDIDATES.items() for box in boxes}


@dataclass
class Part:
    dress: int
    position: int
    since: float  # when it was activated
    minutes: int = 0  # its life, 0 for good


@saved("fashion")
class Wardrobe:
    parts: list[Part] = field(default_factory=list)
    worn: int = 0
    hidden: bool = False


@dataclass
class Dice:
    roll: random.Random = field(default_factory=lambda: random.Random(7))


def dresses(db):
    return db.query("select * from client_zr_base_fashiondress order by id")


def is_part(item_type):
    return FIRST_PART <= item_type <= LAST_PART


def part_of(item_type):
    return item_type % 1000 // 10, item_type % 10


def _active(wardrobe, dress):
    return {part.position: part for part in wardrobe.parts if part.dress == dress}


def complete(character, dress):
    return len(_active(character[Wardrobe], dress)) == POSITIONS


def _stamp(moment):
    return int(datetime.fromtimestamp(moment, ZONE).strftime("%y%m%d%H%M"))


def _ends(part):
    """When a part that lasts some minutes lapses: its stamp names the minute alone, and the client counts the
    part's life from that minute."""
    return part.since - part.since % MINUTE + part.minutes * MINUTE


def _record(wardrobe, dress):
    parts = _active(wardrobe, dress)
    flag = sum(1 << position - 1 for position in parts)
    times = [_stamp(parts[p].since) if p in parts and parts[p].minutes else 0 for p in range(1, POSITIONS + 1)]
    return ",".join(map(str, (dress, flag, *times)))


def activate(session, dress, position, minutes=0):
    wardrobe = session.character[Wardrobe]
    now = session.clock.now()
    wardrobe.parts = [part for part in wardrobe.parts if (part.dress, part.position) != (dress, position)]
    wardrobe.parts.append(part := Part(dress, position, now, minutes))
    session.send_action(ACTION_DRESS, ACTIVATED, dress, position, _stamp(now))
    equipment.refit_hero(session)
    if minutes:
        session.after(_ends(part) - now, lambda: _lapse(session, dress, position))


def activate_together(session, dress, positions):
    """Parts that come at once, as a box's or a VIP level's whole dress: the client takes in all but the last without a
    word, and hears the last as activated. One part at a time, the first of them led the player off to where the next
    would come from."""
    *quiet, last = positions
    wardrobe, now = session.character[Wardrobe], session.clock.now()
    for position in quiet:
        wardrobe.parts = [part for part in wardrobe.parts if (part.dress, part.position) != (dress, position)]
        wardrobe.parts.append(Part(dress, position, now))
    if quiet:
        tell_wardrobe(session)
    activate(session, dress, last)


def _lapse(session, dress, position):
    wardrobe = session.character[Wardrobe]
    part = _active(wardrobe, dress).get(position)
    if not part or not part.minutes or _ends(part) > session.clock.now() + 0.5:
        return
    wardrobe.parts.remove(part)
    session.send_action(ACTION_DRESS, DEACTIVATED, dress, position)
    equipment.refit_hero(session)
    if wardrobe.worn == dress:
        _wear(session, 0)


def tell_wardrobe(session):
    """Every dress with its parts, which the client takes in without a word."""
    wardrobe = session.character[Wardrobe]
    session.send_string(STRING_DRESSES, ";".join(_record(wardrobe, row["id"]) for row in dresses(session.db)))


@action(ACTION_DRESS)
def dress_action(session, request):
    wardrobe = session.character[Wardrobe]
    if request.p1 == QUERY:
        tell_wardrobe(session)
    elif request.p1 in (QUERY_EQUIP, EQUIP, HIDE):
        if request.p1 == EQUIP and (request.p2 == 0 or complete(session.character, request.p2)):
            wardrobe.worn = request.p2
        if request.p1 == HIDE:
            wardrobe.hidden = request.p2 == 1
        _wear(session, wardrobe.worn)
    elif request.p1 == COMBINE:
        _combine(session, request.p2, request.p3, request.p4)


def _wear(session, dress):
    wardrobe = session.character[Wardrobe]
    wardrobe.worn = dress
    session.send_action(ACTION_DRESS, EQUIP, dress, int(wardrobe.hidden))
    if player := world.player_of(session):
        dressing(player)
        world.refresh(player)


def _combine(session, position, first, second):
    pair = [first, second]
    enough = all(items.count(session.character, kind) >= pair.count(kind) for kind in pair)
    if position not in CANDIDATES or not all(map(is_part, pair)) or not enough:
        return
    for kind in pair:
        items.take(session, kind)
    candidate = session[Dice].roll.randrange(3)
    items.give(session, CANDIDATES[position][candidate], force=True)
    session.send_action(ACTION_DRESS, COMBINE, session[Dice].roll.choice(MARKS[candidate]))


@item_use.effect(*BOXES)
def _open_box(session, row, amount):
    """A box of the combining holds a part of its position, of a dress of its own colour, drawn at random."""
    parts = [part["id"] for part in session.db.query("select id, color from client_zr_base_itemtype where id between ? "
                                                     "and ?", FIRST_PART, LAST_PART)
             if part_of(part["id"])[1] == BOXES[row["id"]] and part["color"] == row["color"]]
    if not parts:
        return False
    return item_use.unpacked(session, [(session[Dice].roll.choice(parts), 1) for _ in range(amount)])


@world.dressing
def dressing(player):
    wardrobe = player.character[Wardrobe]
    shown = wardrobe.worn and not wardrobe.hidden and complete(player.character, wardrobe.worn)
    player.looks.fashion = wardrobe.worn if shown else 0


@hooks.login
def lapse_while_away(session):
    wardrobe = session.character[Wardrobe]
    now = session.clock.now()
    wardrobe.parts = [part for part in wardrobe.parts if not part.minutes or _ends(part) > now]
    if wardrobe.worn and not complete(session.character, wardrobe.worn):
        wardrobe.worn = 0
    for part in wardrobe.parts:
        if part.minutes:
            session.after(_ends(part) - now, lambda p=part: _lapse(session, p.dress, p.position))


def _use_part(session, row, amount):
    dress, position = part_of(row["id"])
    listed = session.db.row("client_zr_base_fashiondress", id=dress)
    if not listed or not 1 <= position <= POSITIONS or amount != 1:
        return False
    part = _active(session.character[Wardrobe], dress).get(position)
    if part and not part.minutes:
        messages.tell(session, PART_HAD)
        return False
    activate(session, dress, position, listed[f"item{position}time"])
    return True


def _register_parts():
    # Every part item of the sample dresses; the list is known before any database is open.
    kinds = [d * 10 + p for d in (17, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13) for p in range(1, POSITIONS + 1)]
    item_use.effect(*(FIRST_PART - 1 + kind for kind in kinds))(_use_part)


_register_parts()


@item_use.effect(FIRST_CHARGE_BOX)
def _unbox_dress(session, _, amount):
    if amount != 1:
        return False
    if complete(session.character, FIRST_CHARGE_DRESS):
        messages.tell(session, DRESS_HAD)
        return False
    activate_together(session, FIRST_CHARGE_DRESS, range(1, POSITIONS + 1))
    return True


@hooks.veteran(order=1)  # after the bag is packed
def wardrobe_full(character, db):
    wardrobe = character[Wardrobe]
    for dress in (17, 6):
        wardrobe.parts += [Part(dress, p, 0) for p in range(1, POSITIONS + 1)]
    wardrobe.parts += [Part(7, 1, 0), Part(7, 2, 0)]
    wardrobe.worn = 6
    for kind in (99010013, 99010014, 99010073, 99010083, 99010084):  # in the storage: no reminder greets him
        items.stock(character, db, kind, position=items.STORAGE)


@combat.grants
def gains(character, db):
    """What the active parts, the bonuses of a dress's fuller sets and the suit of complete dresses grant, as the
    client's dress layer counts them."""
    wardrobe, grants = character[Wardrobe], Counter()
    for dress in {part.dress for part in wardrobe.parts}:
        row, parts = db.row("client_zr_base_fashiondress", id=dress), _active(wardrobe, dress)
        if not row:
            continue
        for position in parts:
            if item := items.template(db, row[f"item{position}"]):
                for column in PART_COLUMNS:
                    grants[combat.COLUMNS[column]] += item[column] or 0
        if len(parts) == POSITIONS and row["magic"] and (skill := db.row("client_zr_base_magictype", id=row["magic"])):
            grants[combat.FIGHTPOWER_ONLY] += skill["fightpower"] or 0
        for n in range(1, min(len(parts) - 1, BONUSES) + 1):
            if row[f"property{n}"]:
                grants[row[f"property{n}"]] += row[f"param{n}"] or 0
    whole = sum(complete(character, dress) for dress in {part.dress for part in wardrobe.parts})
    reached = [suit for suit in db.query("select * from client_zr_base_fashionsuit order by id") if suit["id"] <= whole]
    if reached:
        suit = reached[-1]
        grants.update({kind: suit[column] or 0 for column, kind in combat.COLUMNS.items()})
    return grants
