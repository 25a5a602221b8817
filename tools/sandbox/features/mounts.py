"""The hero's mount (command 1070): its stars and growth, pills, skins and skills, and riding, which every client in
view sees as the status 7 of the rider."""

import math
import random
from collections import Counter
from dataclasses import dataclass, field

from .. import command, hooks, pack, saved
from . import combat, equipment, forge, hero, item_use, items, messages, skills, statuses, world

MSG_RIDING = 1070
QUERY, STATUS, SKIN, PILLS, MULTIPLIER = 1, 2, 3, 4, 5
MOUNT, DISMOUNT, SHOW_SKIN, GROW, SKIN_STAR, SKILL = 11, 12, 13, 14, 15, 16
RIDING = 7
OPEN_LEVEL, TOP_STARS, TOP_SKIN_STAR = 29, 70, 5
GOD_PILL, DEMON_PILL = 95001046, 95001045
DIRECT_PILLS = {95001374: 5, 95001394: 6, 95001375: 7, 95001395: 8, 95001376: 9}  # the level whose star each gives
FIRST_SKILL, TOP_SKILL_LEVEL = 2000, 20
SKILL_NEED_LEVEL = 3, 4, 5, 6, 7, 8
# A try adds this much growth for each mount level, times a lucky multiplier now and then.
GROWTH_A_TRY = 4
MULTIPLIERS = (1,) * 8 + (2, 3)
GAINS = tuple(combat.COLUMNS)
COLUMN_OF = {kind: column for column, kind in combat.COLUMNS.items()}
GOD_PILL_GAINS = {"atk": 200, "def": 120, "life": 2000}
SPECIAL_SKINS = 100
RARE_SKIN_BOX, RARE_SKIN = 95001368, 102  # the seven targets' crowning box holds a rare mount
WHEEL_SKIN_ITEM, WHEEL_SKIN = 95001377, 101  # the mount wheel's grand prize, whose model the wheel shows
SKIN_ITEMS = {RARE_SKIN_BOX: RARE_SKIN, WHEEL_SKIN_ITEM: WHEEL_SKIN}
FULL_STAR_SHARE = 1, 2  # percent of the level's values, for normal and special skins
VETERAN_STARS, VETERAN_SKINS = 23, {1: 5, 2: 3, 3: 1, 4: 1, 5: 0, 101: 2}
VETERAN_GOODS = {95000155: 300, GOD_PILL: 5, DEMON_PILL: 3, 95001042: 10, 95001043: 10, 95001044: 5}
# Growth pills for the first few stars, which the mount's guide has the new rider raise as soon as the mount comes.
OPENING_GIFT = {95000155: 10}


@saved("mount")
class Mount:
    stars: int = 1
    progress: int = 0
    gods: int = 0
    demons: int = 0
    skins: dict[int, int] = field(default_factory=dict)  # stars by active skin type
    shown: int = 0  # 0 before the mount is had


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(7))


def level_of(stars):
    return math.ceil(stars / 5) if stars <= 50 else 10 + math.ceil((stars - 50) / 10)


def strength(character, db):
    """What the mount adds, by column, as the client's node works it out; its skills add fight power one for one, and
    the riding gear adds its own with the rest of what it grants."""
    mount = character[Mount]
    level = db.row("client_zr_base_ridinglevelattr", id=mount.stars) if mount.shown else None
    totals = {column: level[column] if level else 0 for column in GAINS}
    for skin, star in mount.skins.items():
        row = db.row("client_zr_base_ridingunreal", id=skin * 100 + star)
        share = FULL_STAR_SHARE[skin >= SPECIAL_SKINS] if star == TOP_SKIN_STAR else 0
        for column in GAINS:
            totals[column] += (row[column] if row else 0) + (totals_of(level, column) * share) // 100
    for column, per_pill in GOD_PILL_GAINS.items():
        totals[column] += mount.gods * per_pill
    for column in GAINS:
        totals[column] += (totals_of(level, column) * mount.demons) // 100
    skill_types = range(FIRST_SKILL, FIRST_SKILL + len(SKILL_NEED_LEVEL))
    totals[combat.FIGHTPOWER_ONLY] = skills.fight_power_only(character, db, skill_types)
    for kind, amount in gear_gains(character, db).items():
        column = COLUMN_OF.get(kind, kind)
        totals[column] = totals.get(column, 0) + amount
    return totals


def gear_gains(character, db):
    """The riding gear, {property type: amount}: each piece with what its slot's levels lend it, and the god stones
    eaten for the slots that hold one."""
    worn, gains = equipment.worn_in_slots(character), Counter()
    gear = [slot for slot in worn if slot >= equipment.FIRST_RIDING_SLOT]
    for slot in gear:
        gains.update(equipment.piece_gains(character, db, slot, worn[slot]))
    gains.update(forge.god_stones(character, db, gear))
    return gains


def totals_of(level, column):
    return level[column] if level else 0


@combat.grants
def gains_of(character, db):
    return {combat.COLUMNS.get(kind, kind): amount for kind, amount in strength(character, db).items()}


def _refit(session):
    if player := world.player_of(session):
        equipment.dress(player)


def _send(session, what, data1=0, data2=0, data3=0):
    session.send(MSG_RIDING, pack("u8 u32 u32 u32", what, data1, data2, data3))


def _tell_all(session):
    mount = session.character[Mount]
    _send(session, QUERY, mount.stars, mount.progress)
    _send(session, STATUS, mount.shown, int(_rider(session) is not None))
    for skin, star in sorted(mount.skins.items()):
        _send(session, SKIN, skin, star)
    _send(session, PILLS, mount.gods, mount.demons)


@hero.on_level
def _grant(session):
    """The mount comes with its opening level, and with a gift that a full bag takes all the same, as it does a loop's
    reward."""
    mount = session.character[Mount]
    if mount.shown or session.character[hero.Hero].level < OPEN_LEVEL:
        return
    mount.shown, mount.skins[1] = 1, mount.skins.get(1, 0)
    _send(session, STATUS, mount.shown, 0)
    _send(session, SKIN, 1, mount.skins[1])
    _refit(session)
    items.give_all(session, OPENING_GIFT.items(), bound=True, force=True)


def _rider(session):
    player = world.player_of(session)
    return player if player and statuses.has(player, RIDING) else None


def _seat(session):
    mount = session.character[Mount]
    statuses.attach(world.player_of(session), RIDING, value=mount.shown, level=level_of(mount.stars))


@hooks.veteran(order=1)
def give_mount(character, db):
    mount = character[Mount]
    mount.stars, mount.shown, mount.skins, mount.gods = VETERAN_STARS, 1, dict(VETERAN_SKINS), 2
    items.stock_all(character, db, VETERAN_GOODS)
    for skill_type in FIRST_SKILL, FIRST_SKILL + 1:
        character[skills.Book].levels[skill_type] = 2


@command(MSG_RIDING)
def riding(session, reader):
    what, data1, data2 = reader.read("u8 u32 u32")
    mount = session.character[Mount]
    if what == QUERY:
        _grant(session)
        return _tell_all(session)
    if not mount.shown:
        return
    player = world.player_of(session)
    if what == MOUNT and player and not statuses.has(player, RIDING):
        _seat(session)
    elif what == DISMOUNT and player:
        statuses.detach(player, RIDING)
    elif what == SHOW_SKIN:
        _show_skin(session, mount, data1)
    elif what == GROW:
        _grow(session, mount)
    elif what == SKIN_STAR:
        _raise_skin(session, mount, data1)
    elif what == SKILL:
        _learn(session, mount, data1)


def _grow(session, mount):
    row = session.db.row("client_zr_base_ridinglevelattr", id=mount.stars + 1)
    if row and items.take(session, row["needitem"], row["needitemcount"]):
        multiplier = session[Luck].dice.choice(MULTIPLIERS)
        mount.progress += GROWTH_A_TRY * level_of(mount.stars) * multiplier
        _send(session, MULTIPLIER, multiplier)
        if mount.progress >= row["growth"]:
            _rise(session, mount)
    # Always an answer, so that the client's request ends.
    _send(session, QUERY, mount.stars, mount.progress)


def _rise(session, mount):
    was = level_of(mount.stars)
    mount.stars, mount.progress = mount.stars + 1, 0
    if level_of(mount.stars) != was:
        _give_level_skins(session, mount)
        if _rider(session):
            _seat(session)
    _refit(session)


def _give_level_skins(session, mount):
    """A regular skin comes with the level that its `req` names, as the skins panel tells the player."""
    for row in session.db.rows("client_zr_base_ridingtype", array=1):
        if row["id"] not in mount.skins and int(row["req"] or 0) <= level_of(mount.stars):
            mount.skins[row["id"]] = 0
            _send(session, SKIN, row["id"], 0)


def _show_skin(session, mount, skin):
    # Always an answer, so that the skins panel takes taps again: a skin not had leaves the shown one shown.
    if skin in mount.skins:
        mount.shown = skin
    _send(session, SHOW_SKIN, mount.shown)
    if skin == mount.shown and _rider(session):
        _seat(session)


def _raise_skin(session, mount, skin):
    star = mount.skins.get(skin)
    row = star is not None and star < TOP_SKIN_STAR and session.db.row("client_zr_base_ridingunreal",
                                                                         id=skin * 100 + star + 1)
    if row and items.take(session, row["needitem"], row["needitemcount"]):
        mount.skins[skin] = star + 1
        _send(session, SKIN, skin, star + 1)
        _refit(session)
    else:
        # A refusal answers too, as the shown skin, which changes nothing: the skins panel waits for an answer to
        # each request before it sends another.
        _send(session, SHOW_SKIN, mount.shown)


def _learn(session, mount, index):
    if not 0 <= index < len(SKILL_NEED_LEVEL) or level_of(mount.stars) < SKILL_NEED_LEVEL[index]:
        return
    if level := skills.raise_with_books(session, FIRST_SKILL + index, TOP_SKILL_LEVEL):
        _send(session, SKILL, index, level)


@item_use.effect(*SKIN_ITEMS)
def _unbox_skin(session, template, amount):
    mount, skin = session.character[Mount], SKIN_ITEMS[template["id"]]
    if amount != 1:
        return False
    if not mount.shown:
        # A grand prize won before the mount stays in the bag till it comes; the player hears when, as the mount's
        # own entry tells him.
        messages.tell(session, f"坐骑需要{OPEN_LEVEL}级")
        return False
    if skin in mount.skins:
        # The client has asked the player to take what the special-use row gives instead, as it told him.
        instead = session.db.row("client_specialuse", id=template["id"])
        return bool(instead) and item_use.unpacked(session, [(instead["itemtype"], instead["itemcount"])])
    mount.skins[skin] = 0
    _send(session, SKIN, skin, 0)
    _refit(session)
    return True


@item_use.effect(GOD_PILL, DEMON_PILL)
def feed(session, template, amount):
    mount = session.character[Mount]
    row = session.db.row("client_zr_base_ridinglevelattr", id=mount.stars)
    god = template["id"] == GOD_PILL
    if not mount.shown or not row:
        return False
    return item_use.feed_pills(session, mount, god, amount, row["pellet1"] if god else row["pellet2"])


@item_use.effect(*DIRECT_PILLS)
def rise_a_star(session, template, amount):
    """A direct pill gives a mount of its level the next star, whatever the growth; the client refuses it below."""
    mount, level = session.character[Mount], DIRECT_PILLS[template["id"]]
    if amount != 1 or not mount.shown or not session.db.row("client_zr_base_ridinglevelattr", id=mount.stars + 1):
        return False
    if level_of(mount.stars) != level:
        messages.tell(session, f"{template['name']}只能在坐骑{level}阶时使用")
        return False
    _rise(session, mount)
    _send(session, QUERY, mount.stars, mount.progress)
    return True


@item_use.used
def report_pills(session, item_type, amount):
    """After the bag's update, so that the pill tip counts the bag anew."""
    if item_type in (GOD_PILL, DEMON_PILL):
        mount = session.character[Mount]
        _send(session, PILLS, mount.gods, mount.demons)
        _refit(session)
