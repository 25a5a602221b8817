"""The divination lottery: draws paid with divination boxes or, for each missing box, ingots; the prizes wait in the
divination storage (list 11 of command 1016) until they are taken into the bag; the score that the draws earn and the
divination-score shop (`client_divinationshop`) that spends it; and the lists of recent notable draws (command 1084)."""

import random
from dataclasses import field

from .. import Hook, action, hooks, pack, saved
from . import hero, items
from .hero import Attr

ACTION_DIVINATION, ACTION_DIVINATION_SHOP, ACTION_DIVINATION_MESSAGE = 2062, 2063, 2064
STRING_DIVINATION = 3021
MSG_PACKAGE, MSG_LUCKYLIST = 1016, 1084
SCORE, BUY = 1, 2
WORLD_ASKED, OWN_ASKED = 2, 3
SUPER_LIST, WORLD_LIST, OWN_LIST = 103, 104, 170
LIST = 11  # the number of the divination storage among the item lists
STORED = 211  # the position of a stored prize
QUERY, PAGE, CHECK_OUT = 1, 2, 4
RECORD = "u8 u64 u8 u64 u8 u8 text"
BOX, INGOTS_PER_BOX, SCORE_PER_DRAW = 95000303, 20, 20
CAPACITY, LISTED, PACKET_ITEMS, PACKET_LINES, KEPT_LINES = 108, 20, 6, 8, 20
ENTRY = " i64 name i64*4"
OTHERS = [("青云子", 95000004), ("紫霞仙子", 95000305), ("玄冥", 95020011), ("白鹿", 95300003)]
drawn = Hook()  # (session, draws): the hero has drawn, once or ten times


@saved("divination")
class Divination:
    score: int = 0
    own: list[int] = field(default_factory=list)  # the prizes of the character's notable draws, oldest first


world_lines = list(OTHERS)  # (drawer, prize) of everyone's notable draws, oldest first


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


def _prizes_for(session):
    """The prizes of the client_divination row of the hero's level."""
    level = session.character[hero.Hero].level
    rows = session.db.rows("client_divination")
    for row in rows:
        low, high = (int(bound) for bound in row["level"].split(","))
        if low <= level < high:
            break
    else:
        row = rows[-1]
    return [row[column] for column in row.keys() if column.startswith("pos") and row[column]]


def _good(session):
    return {row["item"] for row in session.db.rows("client_divinationeffect")}


@action(ACTION_DIVINATION)
def draw(session, request):
    count, character = request.p1, session.character
    stored = character[items.Inventory].at(STORED)
    if count not in (1, 10) or len(stored) + count > CAPACITY:
        return
    boxes = min(count, items.count(character, BOX))
    ingots = (count - boxes) * INGOTS_PER_BOX
    if character[hero.Hero][Attr.EMONEY] < ingots:
        return
    items.take(session, BOX, boxes)
    if ingots:
        hero.spend(session, Attr.EMONEY, ingots)
    dice, good = random.Random(), _good(session)
    prizes = [items.stock(character, session.db, dice.choice(_prizes_for(session)), 1, position=STORED)
              for _ in range(count)]
    divination = character[Divination]
    divination.score += SCORE_PER_DRAW * count
    drawn.run(session, count)
    for prize in prizes:
        if prize.type in good or dice.random() < 0.3:
            divination.own = (divination.own + [prize.type])[-KEPT_LINES:]
            world_lines[:] = (world_lines + [(character.name, prize.type)])[-KEPT_LINES:]
    fields = [f"{prize.type} {prize.id} {index}" for index, prize in enumerate(prizes)]
    session.send_string(STRING_DIVINATION, " ".join([str(count)] + (["0"] if count == 10 else []) + fields))
    if count == 10 and any(prize.type in good for prize in prizes):
        _send_list(session, SUPER_LIST, [(character.name, prize.type) for prize in prizes if prize.type in good])


def _send_list(session, kind, lines):
    """In packets of a few lines, the last one marked."""
    chunks = [lines[start:start + PACKET_LINES] for start in range(0, len(lines), PACKET_LINES)] or [[]]
    for number, chunk in enumerate(chunks):
        values = [value for n, (name, prize) in enumerate(chunk) for value in (n + 1, name, prize, 1, 0, 0)]
        session.send(MSG_LUCKYLIST, pack("u8 u8 u8" + ENTRY * len(chunk), kind, len(chunk),
                                         number == len(chunks) - 1, *values))


@action(ACTION_DIVINATION_MESSAGE)
def lucky_lists(session, request):
    if request.p1 == WORLD_ASKED:
        _send_list(session, WORLD_LIST, world_lines)
    elif request.p1 == OWN_ASKED:
        name = session.character.name
        _send_list(session, OWN_LIST, [(name, prize) for prize in session.character[Divination].own])


def package(session, act, data):
    """Command 1016 on the divination storage: list from a start index, or take one prize into the bag."""
    inventory = session.character[items.Inventory]
    if act == QUERY:
        listed = inventory.at(STORED)[data:data + LISTED]
        for start in range(0, len(listed), PACKET_ITEMS):
            texts = [item.text(session.character) for item in listed[start:start + PACKET_ITEMS]]
            session.send(MSG_PACKAGE, pack(RECORD, PAGE, 0, LIST, data, 0, len(texts), "\x1b".join(texts)))
    elif act == CHECK_OUT:
        if item := inventory.get(data, STORED):
            _take_out(session, item)


def _take_out(session, prize):
    """Moves a stored prize into the bag: onto the stacks of its kind that have room, as any gain goes, and what is
    left into a slot of its own. Nothing moves when that slot is wanted and the bag has none free."""
    character = session.character
    limit = items.stack_limit(items.template(session.db, prize.type))
    stacks = [item for item in items.stacks_of(character, prize.type)
              if item.bound == prize.bound and item.amount < limit]
    if prize.amount > sum(limit - item.amount for item in stacks) and items.free_slots(character) < 1:
        return
    session.send(MSG_PACKAGE, pack(RECORD, CHECK_OUT, prize.id, LIST))
    for item in stacks:
        added = min(prize.amount, limit - item.amount)
        item.amount += added
        prize.amount -= added
        items.describe(session, item, items.INFO_UPDATE)
        if not prize.amount:
            character[items.Inventory].items.remove(prize)
            return
    prize.position = items.BAG
    items.describe(session, prize)


@hooks.veteran(order=1)
def divined(character, db):
    character[Divination].score = 500
    items.stock(character, db, BOX, 1)
