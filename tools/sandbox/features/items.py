"""A character's items, and how other features give and take them. See "Items" in docs/sandbox.md."""

import random
from dataclasses import dataclass, field

from .. import Hook, action, hooks, pack, saved
from . import hero, levels, maps
from .hero import Attr

MSG_ITEMINFO, MSG_ITEM = 1011, 1012
ACTION_QUERY_ITEMS, ACTION_QUERY_WORN = 2, 4
INFO_ADD, INFO_UPDATE = 1, 3
REPORT_DROP, REPORT_AMOUNT = 1, 13
BAG, STORAGE, SOLD = 50, 201, 255  # the positions below BAG are the slots of the body
FREE_SLOTS = {BAG: 60, STORAGE: 28}
BOUGHT_SLOTS = {BAG: Attr.PACKAGE_COUNT, STORAGE: Attr.STORAGE_COUNT}
STACKS, NO_SELLING, USABLE, NO_STORING, NO_DROPPING = 2, 4, 8, 32, 64  # a template's flags
BOUND = 2
FLIGHT_CHARM = 95001077
# An orange weapon of level 100 whose colours and levels follow one another by id, as the upgrade window asks: worn, it
# can be gilded, refined and raised there.
UPGRADABLE_WEAPON = 19124002
IDS_PER_CHARACTER = 1_000_000
OPEN_PROPERTIES = 0, 0, 0, 2, 3, 3, 3, 4, 5  # by colour
# The enchant property that comes with a demon piece, its fourth, and with a god piece, its fifth: (colour, place, id).
COLOUR_PROPERTIES = (7, 3, 23301), (8, 4, 22301)

# The virtual items that are numbers of the hero.
CURRENCIES = {1: Attr.MONEY2, 3: Attr.MONEY2, 4: Attr.EMONEY2, 5: Attr.EMONEY, 6: Attr.REIKI, 7: Attr.EXP,
              10: Attr.ESSENCE, 18: Attr.MONEY}

gained = Hook()  # (session, item type, amount): `give` has told the client


@dataclass(eq=False)
class Item:
    id: int = 0
    type: int = 0
    amount: int = 1
    position: int = BAG
    bound: bool = False
    expires: int = 0  # seconds; 0 is never
    properties: list[int] = field(default_factory=list)

    def fields(self, owner):
        """The numbers with which every message about it begins."""
        return self.id, owner.id, self.type, self.amount, self.position, BOUND * self.bound, self.expires

    def five_properties(self):
        return (self.properties + [0] * 5)[:5]

    def text(self, owner):
        """As lists and chat links carry it."""
        return "".join(f"{number} " for number in (*self.fields(owner), *self.five_properties(), *[0] * 12))


# Pieces are numbered 1 SSS C 0 P T (slot, colour, the weapon's profession, tier), so that the upgrade window finds
# the next colour at + 1000 and the next tier at + 1. The first numbering, 1 SSS 0 T C P, is read from the files that
# were written under it, which have no `numbering`.
NUMBERING = 2


def renumbered(item_type):
    """The type of a piece of the first numbering as it is now; any other type as it is."""
    if not 10_010_000 <= item_type < 10_200_000 or item_type // 1000 % 10:
        return item_type
    slot, rest = divmod(item_type - 10_000_000, 10_000)
    return piece(slot, rest // 100, rest // 10 % 10, rest % 10)


def renumbering(change):
    """The upgrade of a saved or kept state written under the first numbering: `change(state)` renumbers its pieces
    in place."""
    def upgrade(state):
        if state.get("numbering", 1) < NUMBERING:
            change(state)
        return {**state, "numbering": NUMBERING}
    return upgrade


def renumber_all(listed):
    """Renumbers the pieces of a list of items as a file holds them."""
    for item in listed:
        item["type"] = renumbered(item["type"])


@saved("items", upgrade=renumbering(lambda state: renumber_all(state.get("items", []))))
class Inventory:
    items: list[Item] = field(default_factory=list)
    made: int = 0
    numbering: int = NUMBERING

    def at(self, position):
        return [item for item in self.items if item.position == position]

    def worn(self):
        return {item.position: item for item in self.items if item.position < BAG}

    def get(self, item_id, position=None):
        return next((item for item in self.items if item.id == item_id and position in (None, item.position)), None)


def parse_goods(text):
    """The (kind, amount) pairs of a row's "kind*amount|..." text; an entry without an amount is one of its kind."""
    pairs = []
    for entry in str(text or "").split("|"):
        if entry:
            item, _, amount = entry.partition("*")
            pairs.append((int(item), int(amount or 1)))
    return pairs


def template(db, item_type):
    return db.row("client_zr_base_itemtype", id=item_type)


def has_flag(db, item, flag):
    return bool(template(db, item.type)["flag"] & flag)


def stack_limit(row):
    return max(row["overlapamount"], 1) if row["flag"] & STACKS else 1


def capacity(character, position=BAG):
    return FREE_SLOTS[position] + character[hero.Hero][BOUGHT_SLOTS[position]]


def free_slots(character, position=BAG):
    return capacity(character, position) - len(character[Inventory].at(position))


def stacks_of(character, item_type):
    return [item for item in character[Inventory].at(BAG) if item.type == item_type]


def count(character, item_type):
    """How many of an item type the bag holds, or how much of a currency the hero has."""
    if item_type in CURRENCIES:
        return character[hero.Hero][CURRENCIES[item_type]]
    return sum(item.amount for item in stacks_of(character, item_type))


def fits(session, goods, bound=False):
    """Whether the bag takes all of `goods`, which are (item type, amount) pairs of different types."""
    needed = 0
    for item_type, amount in goods:
        if item_type not in CURRENCIES:
            limit = stack_limit(template(session.db, item_type))
            # A stack stocked above its limit (the veteran's) has no room, and takes none from the others.
            room = sum(max(limit - item.amount, 0) for item in stacks_of(session.character, item_type)
                       if item.bound == bound)
            needed += -(-max(amount - room, 0) // limit)
    return needed <= max(free_slots(session.character), 0)


def stock(character, db, item_type, amount=1, position=BAG, bound=False):
    """Makes one stack without telling a client: for `hooks.created` and `hooks.veteran`."""
    inventory, row = character[Inventory], template(db, item_type)
    inventory.made += 1
    item = Item(character.id * IDS_PER_CHARACTER + inventory.made, item_type, amount, position, bound or position < BAG)
    if row["equipposition"]:
        dice = random.Random(item.id)
        kinds = dice.sample(range(1, 8), OPEN_PROPERTIES[row["color"]])
        item.properties = [1000 * kind + dice.randint(1, row["color"] + 2) for kind in kinds]
        give_colour_properties(item, row["color"])
    inventory.items.append(item)
    return item


def give_colour_properties(item, color):
    """Gives a piece of a colour the enchant properties that come with it and with the colours below it."""
    for least, place, property_id in COLOUR_PROPERTIES:
        if color >= least:
            item.properties += [0] * (place + 1 - len(item.properties))
            item.properties[place] = property_id


def stock_all(character, db, goods, position=BAG):
    """A stack of each of `goods` ({item type: amount}), as `stock` makes them."""
    return [stock(character, db, item_type, amount, position) for item_type, amount in goods.items()]


def give(session, item_type, amount=1, bound=False, force=False):
    """Puts items in the bag, or adds to a currency. All or nothing: False when they do not fit, unless `force`."""
    if CURRENCIES.get(item_type) == Attr.EXP:
        levels.gain_experience(session, amount)
    elif item_type in CURRENCIES:
        hero.gain(session, CURRENCIES[item_type], amount)
    elif force or fits(session, [(item_type, amount)], bound):
        _fill_bag(session, template(session.db, item_type), amount, bound)
    else:
        return False
    gained.run(session, item_type, amount)
    return True


def give_all(session, goods, bound=False, force=False):
    """The same for a list of (item type, amount)."""
    allowed = force or fits(session, goods, bound)
    for item_type, amount in goods if allowed else ():
        give(session, item_type, amount, bound, force=True)
    return allowed


def take(session, item_type, amount=1):
    """Takes items from the bag, bound ones first, or spends a currency. All or nothing: False when short."""
    if item_type in CURRENCIES:
        return hero.spend(session, CURRENCIES[item_type], amount)
    if not 0 <= amount <= count(session.character, item_type):
        return False
    for item in sorted(stacks_of(session.character, item_type), key=lambda item: (not item.bound, item.amount)):
        if taken := min(amount, item.amount):
            set_amount(session, item, item.amount - taken)
            amount -= taken
    return True


def pay_copper(session, price):
    """Bound copper goes first. False when both kinds together do not suffice."""
    numbers = session.character[hero.Hero]
    bound = min(price, numbers[Attr.MONEY2])
    affordable = price - bound <= numbers[Attr.MONEY]
    if affordable:
        hero.update(session, {Attr.MONEY2: numbers[Attr.MONEY2] - bound,
                              Attr.MONEY: numbers[Attr.MONEY] - (price - bound)})
    return affordable


def describe(session, item, reason=INFO_ADD):
    session.send(MSG_ITEMINFO, pack("u8 u64 u64 u32 u16 u8 u32 u32 u32", reason, *item.fields(session.character)),
                 pack("u32*5", *item.five_properties()), pack("u8 i32") * 6)


def report(session, what, item_id, data=0):
    session.send(MSG_ITEM, pack("u16 u64 u64 u32", what, item_id, 0, data))


def set_amount(session, item, amount):
    """Changes a stack of the bag or the storage without showing a gain; 0 removes it."""
    item.amount = amount
    if amount:
        report(session, REPORT_AMOUNT, item.id, amount)
    else:
        session.character[Inventory].items.remove(item)
        report(session, REPORT_DROP, item.id)


def _fill_bag(session, row, amount, bound):
    limit = stack_limit(row)
    for item in stacks_of(session.character, row["id"]):
        if item.bound == bound and (added := min(amount, limit - item.amount)) > 0:
            item.amount += added
            amount -= added
            describe(session, item, INFO_UPDATE)
    while amount > 0:
        item = stock(session.character, session.db, row["id"], min(amount, limit), bound=bound)
        item.expires = row["duration"] and int(session.clock.now()) + row["duration"]
        amount -= item.amount
        describe(session, item)


@action(ACTION_QUERY_WORN)
def list_worn(session, _):
    for item in session.character[Inventory].worn().values():
        describe(session, item)


@action(ACTION_QUERY_ITEMS)
def list_bag(session, _):
    for item in session.character[Inventory].at(BAG):
        describe(session, item)


@maps.charm_used
def spend_charm(session):
    return take(session, FLIGHT_CHARM)


def piece(slot, tier, color, profession=1):
    """The type of a sample piece of equipment."""
    weapon = 12
    return 10_000_000 + slot * 10_000 + color * 1000 + (profession * 10 if slot == weapon else 0) + tier


@hooks.created
def pack_for_the_road(character, db):
    stock(character, db, piece(12, 0, 0, character.profession), position=12)
    stock(character, db, 40001001, 10, bound=True)


@hooks.veteran
def hoard(character, db):
    """Nothing in the bag beats what is worn, so no reminder greets the veteran."""
    character[Inventory].items.clear()
    for slot in range(1, 13):
        stock(character, db, piece(slot, 5, 4 + slot % 2, character.profession), position=slot)
    for slot in range(1, 13):
        stock(character, db, piece(slot, slot % 5, 1 + slot % 4, character.profession))
    stock(character, db, piece(12, 4, 7, character.profession % 4 + 1))
    stock(character, db, UPGRADABLE_WEAPON)
    supplies = {40004006: 200, 40002003: 35, 40015006: 3, 95000001: 30, 95000014: 420, 95000217: 10, 95002001: 2,
                95002002: 12, 95002003: 20, 95002004: 2, 95002006: 1, FLIGHT_CHARM: 20}
    stock_all(character, db, supplies)
    stock(character, db, 95000014, 80)
    for item_type, amount in (piece(6, 2, 3), 1), (40001002, 60), (95000014, 150):
        stock(character, db, item_type, amount, STORAGE)
