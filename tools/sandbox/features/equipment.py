"""What a character wears, what that does to its strength and looks, and the levels of its slots."""

from collections import Counter

from .. import Hook, pack
from . import combat, hero, items, skills, world
from .hero import Attr
from .items import BAG, STORAGE, Inventory

MSG_EQUIPPART, MSG_QUERYOTHER, MSG_EQUIPFORGE = 1039, 1073, 1120
REPORT_EQUIP, REPORT_UNEQUIP = 3, 6
QUERY_OTHER_ITEM = 3
ARMOUR, WEAPON, FIRST_RIDING_SLOT = 6, 12, 16
SLOTS = (*range(1, 13), *range(16, 20))
ATTRIBUTES = {"atk": (1, 11), "def": (2, 13), "life": (3, 15)}  # by column: the kind of random property, and the type
SLOT_ROWS = {BAG: 1000, STORAGE: 2000}

changed = Hook()  # (session, slot): a piece was put on or taken off


def slot_row(character, db, position):
    """What the open slots of bag or storage grant, and what the next one costs."""
    return db.row("client_zr_base_packageopen", id=SLOT_ROWS[position] + items.capacity(character, position))


# The random properties' kinds: those whose power is an attribute's value, those whose power is its value at hero
# level 100 and grows with the level, and the one whose power is a percentage of the template's base attributes.
FIXED_KINDS = {1: 11, 2: 13, 3: 15, 4: 23, 5: 24, 6: 21, 7: 22, 22: 35, 23: 34}
LEVEL_KINDS = {31: 11, 32: 13, 33: 15, 34: 23, 35: 24, 36: 21, 37: 22}
ADD_BASE, LEVEL_BASE = 20, 100
# The columns in which item and other rows carry attributes, and the property type of each.
ROW_COLUMNS = {"atk": 11, "def": 13, "crit": 23, "critenacity": 24, "hit": 21, "life": 15, "dodge": 22,
               "truehurt": 31, "restruehurt": 32, "critdmg": 28, "luck": 39}
BASE_COLUMNS = "atk", "def", "life", "hit", "dodge", "crit", "critenacity"


# The main attribute of each slot, by its column: the one that the forge's levels raise.
MAIN_COLUMNS = {1: "life", 2: "atk", 3: "atk", 4: "life", 5: "critenacity", 6: "def", 7: "hit", 8: "def", 9: "crit",
                10: "dodge", 11: "atk", 12: "atk", 16: "atk", 17: "life", 18: "life", 19: "atk"}
RED, RED_SET_SKILL = 8, 7901  # a full set of this colour grants the skill's fight power

# The forge's share of the equipment node (forge.py), as the client's node has it: what the levels of a slot lend the
# piece in it, `(character, db, slot, template) -> gains`, and the parts of the node beside the pieces, such as its
# level suits and god stones, `(character, db, worn) -> gains`.
lenders, parts = [], []


def lends(gains):
    lenders.append(gains)
    return gains


def part(gains):
    parts.append(gains)
    return gains


def add_row(gains, row, times=1):
    """The ROW_COLUMNS that a row has, as the client's nodes add a row."""
    for column, kind in ROW_COLUMNS.items():
        if row and column in row.keys() and row[column]:
            gains[kind] += row[column] * times


def piece_gains(character, db, slot, piece):
    """What a worn piece adds to the node that holds it, as the client's item works it out: its template, what its
    slot's levels lend it and its random properties, whose fixed fight power counts one for one."""
    template, gains = items.template(db, piece.type), Counter()
    add_row(gains, template)
    for lent in lenders:
        gains.update(lent(character, db, slot, template))
    for each in piece.properties:
        if not (row := db.row("client_zr_base_equiprandom", id=each)):
            continue
        kind, power = each // 1000, row["power"] or 0
        gains[combat.FIGHTPOWER_ONLY] += row["fightpower"] or 0
        if kind == ADD_BASE:
            for column in BASE_COLUMNS:
                gains[ROW_COLUMNS[column]] += power * (template[column] or 0) // 100
        elif kind in FIXED_KINDS:
            gains[FIXED_KINDS[kind]] += power
        elif kind in LEVEL_KINDS:
            gains[LEVEL_KINDS[kind]] += power * character[hero.Hero].level // LEVEL_BASE
    return gains


def worn_in_slots(character):
    """The pieces in the sixteen slots that carry levels, by slot."""
    return {slot: piece for slot, piece in character[Inventory].worn().items() if slot in SLOTS}


def open_properties(character, db):
    """The random properties that the colours of the pieces in the sixteen slots open, as the client counts them."""
    return sum(items.OPEN_PROPERTIES[items.template(db, piece.type)["color"]]
               for piece in worn_in_slots(character).values())


@combat.grants
def worn_gains(character, db):
    """What the worn pieces, their sets, the forge's parts, a full red set and the random suit of their open properties
    add, as the client's equipment node works it out; the riding gear's own values count with the mount."""
    worn, gains = worn_in_slots(character), Counter()
    for each in parts:
        gains.update(each(character, db, worn))
    rows = {slot: items.template(db, piece.type) for slot, piece in worn.items()}
    for set_id, pieces in Counter(row["equipsettype"] for row in rows.values() if row["equipsettype"]).items():
        row = db.row("client_zr_base_equipset_type", id=set_id)
        for n in range(1, min(pieces, 4)):
            if row[f"property{n}"]:
                gains[row[f"property{n}"]] += row[f"power{n}"]
    if sum(row["color"] == RED for row in rows.values()) >= len(SLOTS):
        gains[combat.FIGHTPOWER_ONLY] += skills.row_of(db, RED_SET_SKILL, 1)["fightpower"]
    for slot in (slot for slot in worn if slot < FIRST_RIDING_SLOT):
        gains.update(piece_gains(character, db, slot, worn[slot]))
    opened = open_properties(character, db)
    add_row(gains, max((row for row in db.rows("client_zr_base_equiprandomsuit") if row["id"] <= opened),
                       key=lambda row: row["id"], default=None))
    return gains


@combat.grants
def slot_gains(character, db):
    """What the opened slots of bag and storage grant."""
    gains = Counter()
    for position in SLOT_ROWS:
        add_row(gains, slot_row(character, db, position))
    return gains


def refit(player):
    """Brings the most life up to date, also of a player whom the sandbox plays. An unhurt hero stays so, or the client
    would reach for a medicine."""
    numbers, most = player.character[hero.Hero], combat.strength_of(player).life
    was_unhurt = player.life > 0 and player.life in (numbers[Attr.MAX_LIFE], hero.base_life(numbers.level))
    life = most if was_unhurt else min(player.life, most)
    if (life, most) != (player.life, numbers[Attr.MAX_LIFE]):
        if player.session:
            hero.update(player.session, {Attr.MAX_LIFE: most, Attr.LIFE: life})
        else:
            numbers.attributes.update({Attr.MAX_LIFE: most, Attr.LIFE: life})
        if player.stage:  # those who see him read his life, in their target frames, from his record
            world.refresh(player)


def refit_hero(session):
    """`refit` for the session's hero, once it stands in the world."""
    if player := world.player_of(session):
        refit(player)


@hero.changed
def follow_growth(session, values):
    if values.keys() & {Attr.LEVEL, Attr.PACKAGE_COUNT, Attr.STORAGE_COUNT} and (player := world.player_of(session)):
        refit(player)


@world.dressing
def dress(player):
    worn = player.character[Inventory].worn()
    player.looks.weapon, player.looks.suit = (worn[slot].type if slot in worn else 0 for slot in (WEAPON, ARMOUR))
    if player.session:
        refit(player)


def _after_change(session, slot):
    if player := world.player_of(session):
        dress(player)
        if slot in (WEAPON, ARMOUR):
            world.refresh(player)
    changed.run(session, slot)


def wear(session, item):
    """The piece that it replaces goes to the bag, which the client works out by itself."""
    slot = items.template(session.db, item.type)["equipposition"]
    if replaced := session.character[Inventory].worn().get(slot):
        replaced.position = BAG
    item.position = slot
    items.report(session, REPORT_EQUIP, item.id, slot)
    if not item.bound:
        item.bound = True
        items.describe(session, item, items.INFO_UPDATE)
    _after_change(session, slot)


def take_off(session, slot):
    piece = session.character[Inventory].worn().get(slot)
    if piece and items.free_slots(session.character) > 0:
        piece.position = BAG
        items.report(session, REPORT_UNEQUIP, piece.id, slot)
        _after_change(session, slot)


def show_other_item(session, kind, owner_id, item_id):
    """One item of another player, for a chat link (command 1073, kind 3)."""
    owner = session.sandbox.characters.get(owner_id)
    if item := owner and owner[Inventory].get(item_id):
        session.send(MSG_QUERYOTHER, pack("u8 u64 i32 u32*5 u32 u32", kind, item.id, item.type, *item.five_properties(),
                                          items.BOUND * item.bound))
