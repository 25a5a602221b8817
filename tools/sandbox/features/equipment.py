"""What a character wears, what that does to its strength and looks, and the levels of its slots."""

from collections import Counter

from .. import Hook, command, pack
from . import combat, hero, items, world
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


def _bonus(character, db, column):
    """What the worn pieces, their sets and the opened slots add to an attribute, as the client works it out."""
    kind, attribute = ATTRIBUTES[column]
    worn = character[Inventory].worn()
    rows = {slot: items.template(db, piece.type) for slot, piece in worn.items()}
    total = sum(slot_row(character, db, position)[column] for position in SLOT_ROWS)
    for slot in (slot for slot in worn if slot < FIRST_RIDING_SLOT):
        total += rows[slot][column] + sum(db.row("client_zr_base_equiprandom", id=each)["power"]
                                          for each in worn[slot].properties if each // 1000 == kind)
    opened = sum(items.OPEN_PROPERTIES[row["color"]] for row in rows.values())
    total += max((row[column] for row in db.rows("client_zr_base_equiprandomsuit") if row["id"] <= opened), default=0)
    for set_id, pieces in Counter(row["equipsettype"] for row in rows.values() if row["equipsettype"]).items():
        row = db.row("client_zr_base_equipset_type", id=set_id)
        total += sum(row[f"power{n}"] for n in range(1, min(pieces, 4)) if row[f"property{n}"] == attribute)
    return total


@combat.arming
def arm(player, strength):
    if player.session:
        character, db = player.character, player.session.db
        strength.attack += _bonus(character, db, "atk")
        strength.defence += _bonus(character, db, "def")
        strength.life += _bonus(character, db, "life")


def refit(player):
    """Brings the most life up to date. An unhurt hero stays so, or the client would reach for a medicine."""
    numbers, most = player.character[hero.Hero], combat.strength_of(player).life
    was_unhurt = player.life > 0 and player.life in (numbers[Attr.MAX_LIFE], hero.base_life(numbers.level))
    life = most if was_unhurt else min(player.life, most)
    if (life, most) != (player.life, numbers[Attr.MAX_LIFE]):
        hero.update(player.session, {Attr.MAX_LIFE: most, Attr.LIFE: life})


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
