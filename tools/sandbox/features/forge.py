"""The forge: the levels of the hero's slots, the god stones and essence, and every forge action (command 1120).

Each reply follows the item, slot and money messages of the change, because the client's pages redraw on the reply.
"""

import random
from collections import Counter
from dataclasses import dataclass, field

from .. import command, pack, saved
from . import combat, equipment, hero, item_use, items, messages
from .hero import Attr
from .items import BAG, Inventory

MSG_EQUIPPART, MSG_EQUIPFORGE = equipment.MSG_EQUIPPART, equipment.MSG_EQUIPFORGE
INIT, STRENGTHEN, ADD, BLESS, COUNTERS, EXTRACT, ENCHANT, TRANSFER, QUALITY, LEVEL = range(10)
SUCCESS, FAILURE = 1, 0
STRENGTH_STONE, ADDITION_STONE = 95000011, 95000012
DEMOTES = 100  # from this demotion a failure costs levels
TRANSFER_COST, TRANSFER_MIN_COLOR, TRANSFERRED = 100_000, 4, 3  # the first three random properties change places
NEXT_COLOR, NEXT_LEVEL = 1000, 1
# Essence of an extracted piece, by colour and then by required level / 20, as the client shows it.
ESSENCE = {1: (1, 2, 4, 6, 8, 10, 12), 2: (2, 4, 8, 12, 16, 20, 24), 3: (20, 40, 80, 120, 160, 200, 240),
           4: (100, 200, 400, 600, 800, 1000, 1200)}


@saved("forge")
class Forge:
    levels: dict[int, list[int]] = field(default_factory=dict)  # by slot: strengthen, addition, bless
    strength_stones: int = 0
    addition_stones: int = 0
    star_dust: int = 0


@dataclass
class Dice:
    roll: random.Random = field(default_factory=lambda: random.Random(7))
    strengthened: int = 0  # how often it was asked, and the last outcome
    last: tuple[bool, int] = (False, 0)


def levels(character, slot):
    return character[Forge].levels.setdefault(slot, [0, 0, 0])


# What the levels and stones grant, as the client's equipment node and the mount's gear count them. A level's tables
# have their rows by level, the suits' by the level that they ask of `num` slots, the stones' by slot.
LEVEL_TABLES = "client_zr_base_equipstrengthen", "client_zr_base_equippropertyadd", "client_zr_base_equipbless"
SUIT_TABLES = "client_zr_base_equipstrengthsuit", "client_zr_base_equippropertysuit", "client_zr_base_equipblesssuit"
STONE_TABLES = "client_equipperfectstrengthen", "client_equippropertyaddthen"
LEVEL_CAPS = "client_zr_base_equipsaalimit"  # by the piece's level * 100 + colour, as the forge's pages read it
STRENGTHEN_LEVEL, ADDITION_LEVEL = 0, 1
ALL_SLOTS = len(equipment.SLOTS)


def _levels_of(character, slot):
    return character[Forge].levels.get(slot, [0, 0, 0])


@equipment.lends
def lent(character, db, slot, template):
    """The strengthening's share of the piece's main attribute, a percentage in single precision, cut to a whole
    number; and the addition's and the blessing's values for that attribute at their levels."""
    column = equipment.MAIN_COLUMNS.get(slot)
    if not column:
        return {}
    rows = [level and db.row(table, id=level) for table, level in zip(LEVEL_TABLES, _levels_of(character, slot))]
    percent = combat.single(rows[STRENGTHEN_LEVEL]["plus"]) if rows[STRENGTHEN_LEVEL] else 0
    share = int(combat.single(combat.single(percent / 100) * combat.single(template[column] or 0)))
    return {equipment.ROW_COLUMNS[column]: share + sum(row[column] or 0 for row in rows[ADDITION_LEVEL:] if row)}


def suit_level(db, worn_levels, kind):
    """The level that the worn pieces have reached in a kind: that of the lowest slot once all are worn and at least
    the highest step that asks for fewer than all, or else the highest such step that enough pieces have."""
    rows = db.rows(SUIT_TABLES[kind])
    steps, needed = sorted(row["id"] for row in rows), {row["id"]: row["num"] for row in rows}
    lowest = min(worn_levels) if len(worn_levels) == ALL_SLOTS else 0
    partial = sum(row["num"] < ALL_SLOTS for row in rows)
    steps_beyond = kind != ADDITION_LEVEL or partial < len(steps)
    if partial and steps_beyond and lowest >= steps[partial - 1]:
        return lowest
    for step in reversed(steps[:partial]):
        if sum(level >= step for level in worn_levels) >= needed[step]:
            return step
    return lowest


def suit_steps(character, db, worn):
    """The highest step at or below the level that the slots have reached, for each kind of level; 0 for none."""
    steps = []
    for kind, table in enumerate(SUIT_TABLES):
        reached = suit_level(db, [_levels_of(character, slot)[kind] for slot in worn], kind)
        steps.append(max((row["id"] for row in db.rows(table) if row["id"] <= reached), default=0))
    return steps


@equipment.part
def level_suits(character, db, worn):
    """The bonus of each kind's suit step."""
    gains = Counter()
    for table, step in zip(SUIT_TABLES, suit_steps(character, db, worn)):
        equipment.add_row(gains, step and db.row(table, id=step))
    return gains


def god_stone_allowance(character, db, kind):
    """How many god stones of a kind of level the slots allow: the `goddan` of the last level that the lowest of the
    sixteen slots has reached, as the client's god-stone tip shows it."""
    lowest = min(_levels_of(character, slot)[kind] for slot in equipment.SLOTS)
    steps = [row for row in db.rows(LEVEL_TABLES[kind]) if row["id"] <= lowest and row["goddan"]]
    return max(steps, key=lambda row: row["id"])["goddan"] if steps else 0


def god_stones(character, db, slots):
    """What the eaten god stones add to those of `slots` that hold a piece: each stone its slot's row."""
    state, gains = character[Forge], Counter()
    for table, stones in zip(STONE_TABLES, (state.strength_stones, state.addition_stones)):
        for row in db.rows(table):
            if row["id"] in slots:
                equipment.add_row(gains, row, stones)
    return gains


@equipment.part
def worn_stones(character, db, worn):
    """The god stones for the worn slots; those of the riding gear count with the mount."""
    return god_stones(character, db, [slot for slot in worn if slot < equipment.FIRST_RIDING_SLOT])


def send_levels(session, slots):
    rows = [pack("u8*6", slot, *levels(session.character, slot), 0, 0) for slot in slots]
    session.send(MSG_EQUIPPART, pack("u8", len(rows)), *rows)


def _reply(session, act, *values):
    session.send(MSG_EQUIPFORGE, pack("u8 u64*4", act, *(list(values) + [0] * 4)[:4]))


def send_counters(session):
    state = session.character[Forge]
    _reply(session, COUNTERS, state.strength_stones, state.addition_stones, state.star_dust,
           session.character[hero.Hero][Attr.ESSENCE])


@hero.changed
def _essence_changed(session, values):
    """The forge's pages pay from the essence that its counters report, wherever essence is spent or won: a pet's
    talent, a reward, an extraction."""
    if Attr.ESSENCE in values:
        send_counters(session)


@command(MSG_EQUIPPART)
def list_slot_levels(session, _):
    send_levels(session, equipment.SLOTS)


def _cap(session, piece, column):
    """The most that a slot's strengthening ("smax") or addition ("amax") reaches under the piece worn in it."""
    template = items.template(session.db, piece.type)
    row = session.db.row(LEVEL_CAPS, id=template["reqlevel"] * 100 + template["color"])
    return row[column] if row else 0


def _strengthen(session, slot, protect_id):
    piece = session.character[Inventory].worn().get(slot)
    current = levels(session.character, slot)
    row = session.db.row("client_zr_base_equipstrengthen", id=current[0] + 1)
    if not (piece and row and current[0] < _cap(session, piece, "smax")):
        return session.sandbox.note_unknown(f"a strengthen of slot {slot} past what its piece allows")
    if not items.take(session, row["item"], row["neednum"]):
        return session.sandbox.note_unknown(f"a strengthen of slot {slot} that cannot be paid")
    protects = {row[f"protectitem{n}"] for n in range(1, 5)} - {0}
    demotes = row["demotion"] >= DEMOTES
    protected = demotes and protect_id in protects and items.take(session, protect_id, row["protectnum"])
    lost, rose = 0, session[Dice].roll.randrange(10_000) < row["rate"]
    if rose:
        current[0] += 1
    elif demotes and not protected:
        lost = min(current[0], row["demotion"] // DEMOTES)
        current[0] -= lost
    send_levels(session, [slot])
    equipment.refit_hero(session)
    dice = session[Dice]
    dice.strengthened, dice.last = dice.strengthened + 1, (rose, lost)
    _reply(session, STRENGTHEN, piece.id, current[0], SUCCESS if rose else FAILURE, lost)


def _add(session, slot):
    current = levels(session.character, slot)
    row = session.db.row("client_zr_base_equippropertyadd", id=current[1] + 1)
    piece = session.character[Inventory].worn().get(slot)
    paid = bool(row and piece) and current[1] < _cap(session, piece, "amax") and hero.spend(session, Attr.ESSENCE,
                                                                                            row["neednum"])
    if paid:
        current[1] += 1
        send_levels(session, [slot])
        equipment.refit_hero(session)
    _reply(session, ADD, slot, 0, SUCCESS if paid else FAILURE)


def _bless(session, slot):
    current = levels(session.character, slot)
    row = session.db.row("client_zr_base_equipbless", id=current[2] + 1)
    if row and items.pay_copper(session, row["money"]):
        current[2] += 1
        send_levels(session, [slot])
        equipment.refit_hero(session)
        _reply(session, BLESS, slot)


def extraction_essence(db, piece):
    row = items.template(db, piece.type)
    by_level = ESSENCE.get(row["color"], ())
    return by_level[row["reqlevel"] // 20] if row["reqlevel"] // 20 < len(by_level) else 0


def extract(session, item_id):
    """Also what auto fight does with what it picks up."""
    piece = session.character[Inventory].get(item_id, BAG)
    if not (piece and items.template(session.db, piece.type)["equipposition"]):
        return session.sandbox.note_unknown(f"extraction of item {item_id}, which is no piece in the bag")
    essence = extraction_essence(session.db, piece)
    items.set_amount(session, piece, 0)
    hero.gain(session, Attr.ESSENCE, essence)
    _reply(session, EXTRACT, item_id)


def _transfer(session, worn_id, packed_id):
    inventory = session.character[Inventory]
    worn, packed = inventory.get(worn_id), inventory.get(packed_id, BAG)
    row = worn and packed and items.template(session.db, worn.type)
    if not (row and worn.position < BAG and row["color"] >= TRANSFER_MIN_COLOR
            and items.template(session.db, packed.type)["equipposition"] == row["equipposition"]
            and items.pay_copper(session, TRANSFER_COST)):
        return session.sandbox.note_unknown(f"a transfer of {worn_id} and {packed_id} that cannot be made")
    worn.properties[:TRANSFERRED], packed.properties[:TRANSFERRED] = (packed.properties[:TRANSFERRED],
                                                                      worn.properties[:TRANSFERRED])
    worn.bound = packed.bound = True
    for piece in worn, packed:
        items.describe(session, piece, items.INFO_UPDATE)
    _reply(session, TRANSFER, worn_id, packed_id)


def _change(session, act, item_id):
    """Gilds or refines a worn piece into type + 1000, or raises its level into type + 1."""
    piece = session.character[Inventory].get(item_id)
    row = piece and piece.position < BAG and items.template(session.db, piece.type)
    table = "client_zr_base_equipcolor" if act == QUALITY else "client_zr_base_equipupgrade"
    cost = row and session.db.row(table, id=1000 * row["color"] + row["reqlevel"])
    target = piece and piece.type + (NEXT_COLOR if act == QUALITY else NEXT_LEVEL)
    materials = [(cost[f"constItem{n}"], cost[f"num{n}"]) for n in (1, 2) if cost and cost[f"constItem{n}"] > 0]
    if not row:
        return session.sandbox.note_unknown(f"an upgrade of item {item_id}, which is no worn piece")
    # A second tap may arrive after the first has changed the piece: the server says no, as it would to any
    # request the piece or the purse cannot meet.
    if not (cost and items.template(session.db, target)):
        return messages.tell(session, "该装备无法继续升级")
    if not all(items.count(session.character, kind) >= amount for kind, amount in materials):
        return messages.tell(session, "材料不足")
    if not items.pay_copper(session, cost["costMoney"]):
        return messages.tell(session, "铜币不足！")
    for kind, amount in materials:
        items.take(session, kind, amount)
    piece.type = target
    if act == QUALITY:
        items.give_colour_properties(piece, items.template(session.db, target)["color"])
    items.describe(session, piece, items.INFO_UPDATE)
    equipment.refit_hero(session)
    equipment.changed.run(session, piece.position)
    _reply(session, act, item_id)


@command(MSG_EQUIPFORGE)
def forge(session, reader):
    act, *values = reader.read("u8 u64*4")
    if act == INIT:
        send_counters(session)
    elif act == STRENGTHEN:
        _strengthen(session, values[0], values[2])
    elif act == ADD:
        _add(session, values[0])
    elif act == BLESS:
        _bless(session, values[0])
    elif act == EXTRACT:
        extract(session, values[0])
    elif act == TRANSFER:
        _transfer(session, values[0], values[1])
    elif act in (QUALITY, LEVEL):
        _change(session, act, values[0])
    else:
        session.sandbox.note_unknown(f"forge action {act}")


@item_use.effect(STRENGTH_STONE, ADDITION_STONE)
def eat_god_stone(session, row, amount):
    """Only as many as the slots allow, whichever window the stone is used from."""
    state = session.character[Forge]
    kind, used = ((STRENGTHEN_LEVEL, state.strength_stones) if row["id"] == STRENGTH_STONE
                  else (ADDITION_LEVEL, state.addition_stones))
    if used + amount > god_stone_allowance(session.character, session.db, kind):
        messages.tell(session, f"{row['name']}达到使用上限")
        return False
    if row["id"] == STRENGTH_STONE:
        state.strength_stones += amount
    else:
        state.addition_stones += amount
    return True


@item_use.used
def after_eating(session, item_type, _):
    if item_type in (STRENGTH_STONE, ADDITION_STONE):
        send_counters(session)
        equipment.refit_hero(session)
