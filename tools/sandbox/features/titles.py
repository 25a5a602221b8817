"""Titles: granted by the server, some for a time. The one a character wears stands above its name for everyone."""

from collections import Counter
from dataclasses import dataclass, field
from datetime import date

from .. import command, hooks, pack, saved
from . import combat, equipment, hero, items, maps, world
from .hero import Attr

MSG_TITLE = 1029
PROPERTIES = 6  # attribute pairs of a title row
HERO_PERCENT_UNITS = 100
QUERY, AWARD, RELEASE, QUERY_OTHER, EQUIP, UNEQUIP = range(1, 7)
POWER_TITLE, POWER_NEEDED = 10, 100_000  # 战力暴增
LEVEL_TITLE, LEVEL_NEEDED = 11, 60  # 精英玩家
COPPER_TITLE, COPPER_NEEDED = 12, 100_000_000  # 富甲天下, in the days that its row names
GOD_SET_TITLE = 42  # 神装达人: the full red set, as the client's equipment counts it
GEOGRAPHER_TITLE = 21  # 地理老师: a foot set on every map that the world map's regions stand for

# Titles that a deed of another feature brings: title -> met(character, db). The feature adds its own and calls
# `deeds_done` whenever its count or state moves.
DEEDS = {}


@dataclass
class Held:
    id: int
    until: float = 0  # 0 for good
    worn: bool = False


@saved("titles")
class Titles:
    held: list[Held] = field(default_factory=list)


@saved("footsteps")
class Footsteps:
    maps: list[int] = field(default_factory=list)  # the maps of the world map set foot on


def _reply(session, act, title=0, text=""):
    me = session.character.id
    session.send(MSG_TITLE, pack("u8 u64 u64 i32 text", act, me, me, title, text))


def _list(session):
    now = session.clock.now()
    return "-".join(f"{held.id}-{max(0, int(held.until - now)) if held.until else 0}-{int(held.worn)}"
                    for held in session.character[Titles].held)


def _find(character, title):
    return next((held for held in character[Titles].held if held.id == title), None)


def grant(session, title, seconds=0):
    """Gives a title, or renews it; `seconds` limits it."""
    held = _find(session.character, title)
    if not held:
        held = Held(title)
        session.character[Titles].held.append(held)
    held.until = session.clock.now() + seconds if seconds else 0
    if seconds:
        session.after(seconds, lambda: _expire(session, title))
    _reply(session, AWARD, title)
    equipment.refit_hero(session)


def _expire(session, title):
    held = _find(session.character, title)
    if not held or not held.until or held.until > session.clock.now() + 0.5:
        return
    session.character[Titles].held.remove(held)
    _reply(session, RELEASE, title)
    equipment.refit_hero(session)
    if held.worn:
        _show(session)


def _show(session):
    if player := world.player_of(session):
        dressing(player)
        world.refresh(player)


@command(MSG_TITLE)
def title_action(session, reader):
    act, _, _, title, _ = reader.read("u8 i64 i64 i64 i64")
    held = _find(session.character, title)
    if act == QUERY:
        _reply(session, QUERY, 0, _list(session))
    elif act == EQUIP and held:
        for other in session.character[Titles].held:
            other.worn = other is held
        _reply(session, EQUIP, title)
        _show(session)
    elif act == UNEQUIP and held and held.worn:
        held.worn = False
        _reply(session, UNEQUIP, title)
        _show(session)


@world.dressing
def dressing(player):
    worn = next((held.id for held in player.character[Titles].held if held.worn), 0)
    player.looks.title = worn


@hooks.login
def end_while_away(session):
    titles = session.character[Titles]
    now = session.clock.now()
    titles.held = [held for held in titles.held if not held.until or held.until > now]
    for held in titles.held:
        if held.until:
            session.after(held.until - now, lambda title=held.id: _expire(session, title))


def _in_its_days(row, today):
    """A title of showtype 2 is had only between the two dates of its param, as the panel lists it."""
    if not row or row["showtype"] != 2:
        return bool(row)
    first, _, last = str(row["param"]).partition("|")
    try:
        return date(int(first[:4]), int(first[4:6]), int(first[6:8])) <= today < \
            date(int(last[:4]), int(last[4:6]), int(last[6:8]))
    except ValueError:
        return False


def _earned(session, moved=None):
    """The titles whose figure the hero has reached and does not hold yet: the level, the fight power, the copper.
    With `moved`, only those whose figure changes with one of those attributes: the fight power grows with the life
    that every growth raises, and the client adds up both kinds of copper as the hero's."""
    character, db = session.character, session.db
    numbers = character[hero.Hero]
    measures = ((LEVEL_TITLE, {Attr.LEVEL}, lambda: numbers.level >= LEVEL_NEEDED),
                (COPPER_TITLE, {Attr.MONEY, Attr.MONEY2},
                 lambda: numbers[Attr.MONEY] + numbers[Attr.MONEY2] >= COPPER_NEEDED),
                (POWER_TITLE, {Attr.LEVEL, Attr.MAX_LIFE}, lambda: combat.fight_power(character, db) >= POWER_NEEDED))
    today = session.clock.local().date()
    return [title for title, attributes, met in measures
            if (moved is None or moved & attributes) and not _find(character, title) and met() and
            _in_its_days(db.row("client_zr_base_title", id=title), today)]


def _deeds(session):
    character, db = session.character, session.db
    return [title for title, met in DEEDS.items() if not _find(character, title) and met(character, db)]


def deeds_done(session):
    for title in _deeds(session):
        grant(session, title)


def _god_set(character, db):
    worn = equipment.worn_in_slots(character).values()
    return sum(items.template(db, piece.type)["color"] == equipment.RED for piece in worn) >= len(equipment.SLOTS)


def _everywhere(character, db):
    return {row["mapid"] for row in db.rows("client_worldmap")} <= set(character[Footsteps].maps)


DEEDS[GOD_SET_TITLE], DEEDS[GEOGRAPHER_TITLE] = _god_set, _everywhere


@maps.arrived
def set_foot(session):
    steps, player = session.character[Footsteps], world.player_of(session)
    regions = {row["mapid"] for row in session.db.rows("client_worldmap")}
    if player and player.stage.map in regions and player.stage.map not in steps.maps:
        steps.maps.append(player.stage.map)
        deeds_done(session)


@equipment.changed
def dressed(session, slot):
    deeds_done(session)


@hero.changed
def reached(session, values):
    for title in _earned(session, values.keys()):
        grant(session, title)


@hooks.login
def earned_before(session):
    """A hero who passed a title's figure or did its deed before it was given has it by the time the client asks."""
    if missing := _earned(session) + _deeds(session):
        session.character[Titles].held += [Held(title) for title in missing]
        equipment.refit_hero(session)


@hooks.created
def newcomer(character, db):
    character[Titles].held.append(Held(1))


@hooks.veteran
def honours(character, db):
    character[Titles].held += [Held(2, worn=True), Held(10), Held(30), Held(40)]


@combat.grants
def gains(character, db):
    """Every title held grants its attributes, worn or not, as the client's title layer counts them."""
    grants = Counter()
    for held in character[Titles].held:
        if row := db.row("client_zr_base_title", id=held.id):
            for n in range(1, PROPERTIES + 1):
                if kind := row[f"attribtype{n}"]:
                    # A title's percent is whole; the hero's percent bonuses count hundredths of one.
                    grants[kind] += row[f"attribvalue{n}"] * (HERO_PERCENT_UNITS if kind > combat.PERCENT_OFFSET else 1)
    return grants
