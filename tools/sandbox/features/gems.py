"""Gems (command 1089): the gem bag and the gems set in the holes of the hero's equipment, with what they grant.
Synthesis by the recipes of client_synthesis: the materials and bound copper of `count` syntheses go, the products
come, and the answer follows the bag's messages. The sandbox always succeeds when the hero has what it takes.
"""

from collections import Counter
from dataclasses import field

from .. import action, command, hooks, pack, saved
from . import combat, equipment, hero, items, messages, world
from .hero import Attr

MSG_GEM = 1089
QUERY, INLAY, UNINLAY, DROP, ADD, UPDATE, QUERY_MAX_LEVEL, UPGRADE = 1, 2, 5, 6, 7, 8, 10, 11
FROM_INIT, FROM_NEW, FROM_UNEQUIP, FROM_SYNTHESIS = 0, 1, 2, 3
HOLES, TOP_LEVEL = 5, 12
SUIT_COLUMNS = {"atk": 11, "def": 13, "life": 15, "hit": 21, "dodge": 22, "crit": 23, "critenacity": 24}
KINDS = {11: "攻击", 13: "防御", 15: "生命", 21: "命中", 22: "闪避", 23: "暴击", 24: "抗暴"}  # by the slots' "gemtype"
VETERAN_BAG = {1101: 6, 1102: 2, 1103: 1, 1105: 1, 1301: 4, 1302: 1}
VETERAN_INLAID = {56: 1103, 26: 1302}  # the weapon's first hole; the armour's first
OLD_FIRST_ID = 910000  # files written before a gem's id became its kind × 100 + its level hold 910000 + k × 100 + level


def _renumbered(gem_id):
    """A gem id as files of the old numbering hold it (the kind's place k in KINDS from 1), in the present one."""
    place, level = divmod(int(gem_id) - OLD_FIRST_ID, 100)
    kinds = list(KINDS)
    return kinds[place - 1] * 100 + level if 1 <= place <= len(kinds) and 1 <= level <= TOP_LEVEL else gem_id


def _renumber(state):
    bag = {type(gem)(_renumbered(gem)): amount for gem, amount in state.get("bag", {}).items()}
    inlaid = {key: _renumbered(gem) for key, gem in state.get("inlaid", {}).items()}
    return {**state, "bag": bag, "inlaid": inlaid}


@saved("gems", upgrade=_renumber)
class Gems:
    bag: dict[int, int] = field(default_factory=dict)  # amount by gem id, in arrival order
    inlaid: dict[int, int] = field(default_factory=dict)  # gem id by hole key
    best_total: int = 0


def _gem(db, gem_id):
    return db.row("client_zr_base_gem", id=gem_id)


def _send(session, act, *values):
    session.send(MSG_GEM, pack("u8" + " i64" * len(values), act, *values))


def total_level(character, db):
    return sum(row["level"] for gem in character[Gems].inlaid.values() if (row := _gem(db, gem)))


def _total(session):
    return total_level(session.character, session.db)


def _changed(session):
    gems = session.character[Gems]
    total = _total(session)
    if total > gems.best_total:
        gems.best_total = total
        _send(session, QUERY_MAX_LEVEL, total)
    if player := world.player_of(session):
        equipment.refit(player)


def _bag_to(session, gem_id, amount, source):
    """Sets a stack's amount and tells; an emptied stack is dropped after."""
    bag = session.character[Gems].bag
    _send(session, UPDATE if gem_id in bag else ADD, gem_id, amount, source)
    bag[gem_id] = amount
    if amount == 0:
        del bag[gem_id]
        _send(session, DROP, gem_id)


def give(session, gem_id, amount=1, source=FROM_NEW):
    _bag_to(session, gem_id, session.character[Gems].bag.get(gem_id, 0) + amount, source)


def _hole_open(session, key):
    position, hole = (key - 1) // 5 + 1, (key - 1) % 5 + 1
    slot = session.db.row("client_zr_base_gem_inlay", type=position)
    if not slot or session.character[Gems].best_total < slot["needgemlevel"]:
        return None
    return slot if session.character[hero.Hero].level >= slot[f"needlevel{hole}"] else None


@command(MSG_GEM)
def gem_action(session, reader):
    act, a, b, _ = reader.read("u8 i64 i64 i64")
    gems, db = session.character[Gems], session.db
    if act == QUERY:
        for gem_id, amount in gems.bag.items():
            _send(session, ADD, gem_id, amount, FROM_INIT)
        for key, gem_id in gems.inlaid.items():
            _send(session, INLAY, gem_id, 1, key)
    elif act == QUERY_MAX_LEVEL:
        _send(session, QUERY_MAX_LEVEL, gems.best_total)
    elif act == INLAY:
        row, slot = _gem(db, a), _hole_open(session, b)
        if not row or not slot or gems.bag.get(a, 0) < 1 or b in gems.inlaid:
            return
        if row["type"] != slot["gemtype"]:
            # The gem tip offers its inlay whenever the bag holds some gem that the chosen slot takes.
            return messages.tell(session, f"该位置只能镶嵌{KINDS.get(slot['gemtype'], '')}类型的宝石！")
        _bag_to(session, a, gems.bag[a] - 1, FROM_INIT)
        gems.inlaid[b] = a
        _send(session, INLAY, a, 1, b)
        _changed(session)
    elif act == UNINLAY and a in gems.inlaid:
        gem_id = gems.inlaid.pop(a)
        _send(session, UNINLAY, a)
        give(session, gem_id, 1, FROM_UNEQUIP)
        _changed(session)
    elif act == UPGRADE:
        _upgrade(session, a, b)


def _upgrade(session, key, target):
    gems, db = session.character[Gems], session.db
    inlaid = gems.inlaid.get(key)
    row, next_row = _gem(db, inlaid) if inlaid else None, _gem(db, target)
    if not row or row["level"] >= TOP_LEVEL or target != inlaid + 1 or not next_row or next_row["type"] != row["type"]:
        return
    need, worth, eaten = 1 << (row["level"] - 1), 0, Counter()
    for gem_id in sorted(gems.bag, reverse=True):
        bag_row = _gem(db, gem_id)
        if not bag_row or bag_row["type"] != row["type"] or bag_row["level"] > row["level"]:
            continue
        while eaten[gem_id] < gems.bag[gem_id] and worth < need:
            eaten[gem_id] += 1
            worth += 1 << (bag_row["level"] - 1)
    if worth < need:
        return
    for gem_id, count in eaten.items():
        _bag_to(session, gem_id, gems.bag[gem_id] - count, FROM_INIT)
    gems.inlaid[key] = target
    _send(session, UPGRADE, key, target)
    _changed(session)


@hooks.veteran
def gem_box(character, db):
    gems = character[Gems]
    gems.bag.update(VETERAN_BAG)
    gems.inlaid.update(VETERAN_INLAID)
    gems.best_total = sum(_gem(db, gem)["level"] for gem in VETERAN_INLAID.values())


@combat.grants
def gains(character, db):
    """The inlaid gems' first two attributes, and the suit step that their total level reaches."""
    grants, total = Counter(), 0
    for gem_id in character[Gems].inlaid.values():
        if row := _gem(db, gem_id):
            total += row["level"]
            for n in (1, 2):
                if row[f"property{n}"]:
                    grants[row[f"property{n}"]] += row[f"value{n}"]
    reached = [step for step in db.rows("client_zr_base_gemsuit") if step["lev"] <= total]
    if reached:
        step = max(reached, key=lambda step: step["lev"])
        for column, kind in SUIT_COLUMNS.items():
            grants[kind] += step[column]
    return grants

ACTION_SYNTHESIS = 2028
SYNTHESISE = 1
MOST_A_REQUEST = 10
PLACES = 4


def _materials(recipe, count):
    return [(recipe[f"needitem{n}"], recipe[f"needcount{n}"] * count)
            for n in range(1, PLACES + 1) if recipe[f"needitem{n}"] > 0]


def _binds(session, recipe):
    """Whether the product comes bound: the bound stacks of its materials are spent first."""
    materials = [material for material, _ in _materials(recipe, 1)]
    return any(item.bound for material in materials for item in items.stacks_of(session.character, material))


def _can_make(session, recipe, count):
    hero_level, numbers = session.character[hero.Hero].level, session.character[hero.Hero]
    if hero_level < recipe["limit"] or numbers[Attr.MONEY2] < recipe["money"] * count:
        return False
    if any(needed <= 0 or items.count(session.character, item) < needed for item, needed in _materials(recipe, count)):
        return False
    return items.fits(session, [(recipe["itemtype"], recipe["itemcount"] * count)], _binds(session, recipe))


@action(ACTION_SYNTHESIS)
def synthesise(session, request):
    if request.p1 != SYNTHESISE:
        return
    recipe = session.db.row("client_synthesis", id=request.p2)
    count = request.p4
    if not recipe or recipe["itemtype"] != request.p3 or not 1 <= count <= MOST_A_REQUEST \
            or not _can_make(session, recipe, count):
        return session.send_action(ACTION_SYNTHESIS, SYNTHESISE, 0, 0)
    bound = _binds(session, recipe)
    for item, needed in _materials(recipe, count):
        items.take(session, item, needed)
    if recipe["money"]:
        hero.spend(session, Attr.MONEY2, recipe["money"] * count)
    made = recipe["itemcount"] * count
    items.give(session, recipe["itemtype"], made, bound)
    session.send_action(ACTION_SYNTHESIS, SYNTHESISE, recipe["itemtype"], made)
