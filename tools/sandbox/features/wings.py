"""The hero's wing (command 1119): its level and wish, pills, skins with their refining, and skills. The skin shown
goes into the player's record, so that every client in view sees it."""

import random
from dataclasses import dataclass, field

from .. import command, hooks, pack, saved
from . import combat, equipment, hero, item_use, items, skills, world

MSG_WING = 1119
INFO, WISH, SKIN, PILLS, SKILLS = 1, 2, 3, 4, 5
UP_LEVEL, SHOW_SKIN, SKIN_STAR, REFINE, SKILL, CONFIRM, MULTIPLIER = 11, 12, 13, 14, 15, 16, 18
OPEN_LEVEL, TOP_LEVEL, TOP_SKIN_STAR = 50, 39, 5
GOD_PILL, DEMON_PILL, REFINE_STONE = 95001048, 95001047, 95001014
FIRST_SKILL, TOP_SKILL_LEVEL = 5000, 20
SKILL_NEED_LEVEL = 3, 4, 5, 6, 7, 8
SPECIAL_SKINS = 100
FULL_STAR_SHARE = 1, 2  # percent of the level's values, for regular and special skins
COLUMNS = "atk", "def", "life", "hit", "dodge", "crit", "critenacity"
GOD_PILL_GAINS = {"atk": 200, "def": 120, "life": 2000}
MULTIPLIERS = (1,) * 8 + (2, 3)
# The heavens' extra wish now and then: a try gains up to this many times the row's least.
LUCK = (1,) * 6 + (2, 3, 5, 12)
VETERAN_LEVEL, VETERAN_SKINS, VETERAN_SHOWN = 8, {1: 5, 2: 2, 101: 1}, 1
VETERAN_GOODS = {95000157: 400, GOD_PILL: 5, DEMON_PILL: 3, REFINE_STONE: 20}


@saved("wing")
class Wing:
    level: int = 0  # 0 before the wing is had
    wish: int = 0
    wish_time: int = 0  # "yyyyMMddHHmmss" digits of the last gain, 0 for none
    gods: int = 0
    demons: int = 0
    skins: dict[int, int] = field(default_factory=dict)  # stars by owned skin type
    refined: dict[int, list] = field(default_factory=dict)  # by skin type, in COLUMNS order
    shown: int = 0


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(11))


def order_of(level):
    return level if level < 10 else level // 10 + 9


def strength(character, db):
    """What the wing adds, by column, as the client's root layer works it out; its skills add fight power one for
    one."""
    wing = character[Wing]
    level = db.row("client_zr_base_wing", id=wing.level) if wing.level else None
    if not level:
        return dict.fromkeys(COLUMNS, 0)
    totals = {column: level[column] for column in COLUMNS}
    share = wing.demons
    for skin, star in wing.skins.items():
        row = db.row("client_zr_base_wingunreal", id=skin * 100 + star)
        refined = dict(zip(COLUMNS, wing.refined.get(skin, [0] * len(COLUMNS))))
        for column in totals:
            totals[column] += (row[column] if row else 0) + refined[column]
        if star == TOP_SKIN_STAR:
            share += FULL_STAR_SHARE[skin >= SPECIAL_SKINS]
    for column, per_pill in GOD_PILL_GAINS.items():
        totals[column] += wing.gods * per_pill
    for column in COLUMNS:
        totals[column] += level[column] * share // 100
    skill_types = range(FIRST_SKILL, FIRST_SKILL + len(SKILL_NEED_LEVEL))
    totals[combat.FIGHTPOWER_ONLY] = skills.fight_power_only(character, db, skill_types)
    return totals


@combat.grants
def gains_of(character, db):
    return {combat.COLUMNS.get(kind, kind): amount for kind, amount in strength(character, db).items()}


@world.dressing
def dressing(player):
    player.looks.wing = player.character[Wing].shown


def _redress(session):
    if player := world.player_of(session):
        dressing(player)
        world.refresh(player)


def _send(session, what, body=b""):
    session.send(MSG_WING, pack("u8", what) + body)


def _skin_record(wing, skin):
    return pack("i32 i32 " + "i32 " * len(COLUMNS), skin, wing.skins[skin],
                *wing.refined.get(skin, [0] * len(COLUMNS)))


def _info(session):
    wing = session.character[Wing]
    _send(session, INFO, pack("i32 i32 i32 i32 i32 i32 i32 i32 i32 u8 i64", wing.level, wing.shown, wing.wish,
                              wing.gods, wing.demons, 0, 0, 0, 0, 0, wing.wish_time))


def _tell_skills(session):
    book = session.character[skills.Book].levels
    _send(session, SKILLS, pack("i32 " * 6, *(book.get(FIRST_SKILL + i, 0) for i in range(6))))


@hero.on_level
def _grant(session):
    """The wing comes with its opening level, wearing the first regular skin."""
    wing = session.character[Wing]
    if wing.level or session.character[hero.Hero].level < OPEN_LEVEL:
        return
    wing.level, wing.shown, wing.skins[1] = 1, 1, wing.skins.get(1, 0)
    _info(session)
    _send(session, SKIN, _skin_record(wing, 1))
    equipment.refit_hero(session)
    _redress(session)


@hooks.veteran(order=2)
def give_wing(character, db):
    wing = character[Wing]
    wing.level, wing.wish, wing.shown, wing.gods = VETERAN_LEVEL, 6, VETERAN_SHOWN, 2
    wing.skins = dict(VETERAN_SKINS)
    wing.refined = {1: [120, 60, 900, 20, 20, 10, 10]}
    items.stock_all(character, db, VETERAN_GOODS)
    for skill_type in FIRST_SKILL, FIRST_SKILL + 1:
        character[skills.Book].levels[skill_type] = 3


@command(MSG_WING)
def wing_action(session, reader):
    what, target, param = reader.read("u8 i32 i32")
    wing = session.character[Wing]
    if what == INFO:
        _grant(session)
        _info(session)
        _send(session, PILLS, pack("i32 i32", wing.gods, wing.demons))
        return _tell_skills(session)
    if what == SKIN:
        for skin in sorted(wing.skins):
            _send(session, SKIN, _skin_record(wing, skin))
        return
    if not wing.level:
        return
    if what == UP_LEVEL:
        _up_level(session, wing)
    elif what == SHOW_SKIN and target in wing.skins:
        wing.shown = target
        _send(session, SHOW_SKIN, pack("i32", target))
        _redress(session)
    elif what == SKIN_STAR:
        _raise_skin(session, wing, target)
    elif what == REFINE:
        _refine(session, wing, target, param)
    elif what == CONFIRM and target in wing.skins:
        _send(session, CONFIRM, _skin_record(wing, target) + pack("u8", param))
    elif what == SKILL:
        _learn(session, wing, target)


def _up_level(session, wing):
    row = session.db.row("client_zr_base_wing", id=wing.level + 1)
    if not row or not items.take(session, row["material"], row["materialcount"]):
        # A refusal answers with the wish as it stands: the up-stage panel waits for an answer to each try before it
        # takes the next tap.
        return _send_wish(session, wing)
    if wing.level <= 9:
        gain = row["min"] * session[Luck].dice.choice(LUCK)
        wing.wish += gain
        if wing.wish < row["maxwish"]:
            wing.wish_time = int(session.clock.local().strftime("%Y%m%d%H%M%S"))
            return _send_wish(session, wing)
    else:
        multiplier = session[Luck].dice.choice(MULTIPLIERS)
        _send(session, MULTIPLIER, pack("i32", multiplier))
    wing.level, wing.wish, wing.wish_time = wing.level + 1, 0, 0
    _send(session, UP_LEVEL, pack("i32", wing.level))
    for skin in _regular_skins(session.db):
        if skin not in wing.skins and order_of(wing.level) >= int(session.db.row(
                "client_zr_base_wingunreal", id=skin * 100)["from"]):
            wing.skins[skin] = 0
            _send(session, SKIN, _skin_record(wing, skin))
    equipment.refit_hero(session)


def _send_wish(session, wing):
    _send(session, WISH, pack("i32 " * 9 + "u8 i64", wing.wish, *([0] * 8), 0, wing.wish_time))


def _regular_skins(db):
    rows = db.query("select id from client_zr_base_wingunreal where array = 1 and id % 100 = 0 order by id")
    return [row["id"] // 100 for row in rows]


def _raise_skin(session, wing, skin):
    star = wing.skins.get(skin)
    row = star is not None and star < TOP_SKIN_STAR and session.db.row("client_zr_base_wingunreal",
                                                                         id=skin * 100 + star + 1)
    if row and items.take(session, row["item"], row["itemcount"]):
        wing.skins[skin] = star + 1
        _send(session, SKIN_STAR)
        equipment.refit_hero(session)


def _refine(session, wing, skin, kind):
    star = wing.skins.get(skin)
    row = star is not None and session.db.row("client_zr_base_wingunreal", id=skin * 100 + star)
    if not row or not items.take(session, REFINE_STONE, 1):
        return
    dice = session[Luck].dice
    values = wing.refined.setdefault(skin, [0] * len(COLUMNS))
    for index, column in enumerate(COLUMNS):
        cap = row["max" + column]
        values[index] = min(cap, values[index] + dice.randint(0, max(1, cap // 10)))
    _send(session, REFINE, _skin_record(wing, skin) + pack("u8", kind))
    equipment.refit_hero(session)


def _learn(session, wing, index):
    if not 0 <= index < len(SKILL_NEED_LEVEL) or wing.level < SKILL_NEED_LEVEL[index]:
        return
    if level := skills.raise_with_books(session, FIRST_SKILL + index, TOP_SKILL_LEVEL):
        _send(session, SKILL, pack("i32 i32", index, level))


@item_use.effect(GOD_PILL, DEMON_PILL)
def feed(session, template, amount):
    wing = session.character[Wing]
    row = session.db.row("client_zr_base_wing", id=wing.level) if wing.level else None
    god = template["id"] == GOD_PILL
    if not row or wing.level < (4 if god else 6):
        return False
    return item_use.feed_pills(session, wing, god, amount, row["pellet1"] if god else row["pellet2"])


@item_use.used
def report_pills(session, item_type, amount):
    if item_type in (GOD_PILL, DEMON_PILL):
        wing = session.character[Wing]
        _send(session, PILLS, pack("i32 i32", wing.gods, wing.demons))
        equipment.refit_hero(session)
