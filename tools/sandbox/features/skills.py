"""The skill book: what a character has learned, upgrades, cooldowns and stamina. `casting` plays the skills."""

import math
from dataclasses import dataclass, field
from typing import NamedTuple

from .. import Hook, action, command, hooks, pack, saved
from . import combat, hero, items, login
from .hero import Attr

MSG_MAGIC, MSG_MAGICINFO = 1007, 1008
MAGIC_ACTION = "u8 u64 u16 u64 i32 i32"
USE, ABORT, UPGRADE, QUERY = 1, 3, 5, 6
ABORT_COOLDOWN, ABORT_NO_ROLE, ABORT_DISTANCE, ABORT_ROLE_DEAD = 2, 3, 4, 5
ACTION_QUERY_VIT_CD = 149
LAST_PROFESSION_TYPE = 999
NORMAL_SLOTS, BLINK_SLOT = (1, 2, 3), 8
VETERAN_SKILL_LEVEL = 60
PROFESSION_SKILLS = 1, LAST_PROFESSION_TYPE
FULL_STAMINA, STAMINA_SECONDS = 3, 10
ADDS_ANGER = 2  # a bit of the effect row's "magicflag": the skill earns anger and costs none
FULL_ANGER, ANGER_PER_USE = 1000, 50


class Request(NamedTuple):
    act: int
    user: int
    type: int
    target: int
    x: int
    y: int


used = Hook()  # (session, Request): the client uses a skill
raising = Hook()  # (session, Request): it asks for the next level of a skill that is no profession's; `user` is a pet
trained = Hook()  # (session, skill type): a profession skill has risen a level for copper


def fight_power_only(character, db, types):
    """What the learned skills of `types` add to their node's fight power one for one, as the client counts them."""
    book = character[Book].levels
    rows = (row_of(db, kind, book[kind]) for kind in types if book.get(kind))
    return sum(row["fightpower"] or 0 for row in rows if row)


@combat.node
def profession_skills(character, db):
    """The hero's own skills count in the scripts' node."""
    first, last = PROFESSION_SKILLS
    own = [kind for kind in character[Book].levels if first <= kind <= last]
    return {combat.FIGHTPOWER_ONLY: fight_power_only(character, db, own)}


@saved("skills")
class Book:
    levels: dict[int, int] = field(default_factory=dict)  # by type


@dataclass
class Recovery:
    """When each skill type, and the next point of stamina, is ready."""
    ready: dict = field(default_factory=dict)
    next_stamina: float | None = None


@dataclass
class Recoveries:
    """Each character's `Recovery` while the sandbox runs: a client that reconnects keeps counting its cooldowns."""
    by_character: dict = field(default_factory=dict)


def recovery_of(session):
    return session.sandbox[Recoveries].by_character.setdefault(session.character.id, Recovery())


@hooks.login
def start_recovery(session):
    """A login starts every count afresh, as its client does; a reconnect finds them running."""
    if not session[login.Visitor].reconnected:
        session.sandbox[Recoveries].by_character[session.character.id] = Recovery()


def row_of(db, skill_type, level):
    return db.row("client_zr_base_magictype", id=skill_type * 1000 + level)


def learned(session, skill_type):
    """The row of the level that the character has, or None."""
    return row_of(session.db, skill_type, session.character[Book].levels.get(skill_type, 0))


def cooling(session, skill_type):
    """The seconds left."""
    return max(recovery_of(session).ready.get(skill_type, 0) - session.clock.now(), 0)


def start_cooling(session, skill):
    recovery_of(session).ready[skill["type"]] = session.clock.now() + skill["cooldownsecs"] / 1000


def earn_anger(session, skill_type):
    """A use of a skill that earns anger, up to full: what the big skills of the pets cost."""
    effect = session.db.row("client_zr_base_magictypeeffect", type=skill_type)
    anger = session.character[hero.Hero][Attr.ANGER]
    if effect and effect["magicflag"] & ADDS_ANGER and anger < FULL_ANGER:
        hero.update(session, {Attr.ANGER: min(anger + ANGER_PER_USE, FULL_ANGER)})


def spend_anger(session, skill):
    """Its cost, or all there is: auto fight casts a big skill whatever the anger."""
    anger = session.character[hero.Hero][Attr.ANGER]
    if skill["manacost"] > 0 and anger:
        hero.update(session, {Attr.ANGER: max(anger - skill["manacost"], 0)})


def abort(session, request, code):
    session.send(MSG_MAGIC, pack(MAGIC_ACTION, ABORT, session.character.id, request.type, request.target, code))


def _tell(session, skill_type):
    owner, level = session.character.id, session.character[Book].levels[skill_type]
    session.send(MSG_MAGICINFO, pack("u64 u64 i32 u16 i32 i32", owner, owner, skill_type, level, 0,
                                     cooling(session, skill_type) * 1000))


def teach(session, skill_type, level):
    """Sets the level of any skill of the hero's, and tells the client."""
    session.character[Book].levels[skill_type] = level
    _tell(session, skill_type)


def raise_with_books(session, skill_type, top_level):
    """Teaches the next level of a skill below `top_level` for that level's books from the bag: the new level, or None."""
    level = session.character[Book].levels.get(skill_type, 0)
    row = row_of(session.db, skill_type, level + 1)
    if level >= top_level or not row or not items.take(session, row["needitemtype"], row["needitemcount"]):
        return None
    teach(session, skill_type, level + 1)
    return level + 1


def _due(character, db):
    """The profession's skills that the character's level has opened, and that it lacks."""
    rows = db.query("select type from client_zr_base_magictype where type / 100 = ? and level = 1 and needlevel <= ?",
                    character.profession, character[hero.Hero].level)
    return [row["type"] for row in rows if row["type"] not in character[Book].levels]


@hooks.veteran
def master(character, db):
    for skill_type in _due(character, db):
        character[Book].levels[skill_type] = 1 if skill_type % 100 == BLINK_SLOT else VETERAN_SKILL_LEVEL


@hero.changed
def grow(session, values):
    for skill_type in _due(session.character, session.db) if Attr.LEVEL in values else ():
        teach(session, skill_type, 1)


def _send_book(session):
    levels = session.character[Book].levels
    levels.update(dict.fromkeys(_due(session.character, session.db), 1))
    for skill_type in sorted(levels):
        _tell(session, skill_type)
    session.send(MSG_MAGIC, pack(MAGIC_ACTION, QUERY, session.character.id))


def _upgrade(session, skill_type):
    """The phases of the normal attack rise together."""
    level = session.character[Book].levels.get(skill_type, 0) + 1
    row = row_of(session.db, skill_type, level)
    if level == 1 or not row or row["needlevel"] > session.character[hero.Hero].level:
        return
    if items.pay_copper(session, row["needmoney"]):
        slot = skill_type % 100
        for each in NORMAL_SLOTS if slot in NORMAL_SLOTS else (slot,):
            teach(session, skill_type - slot + each, level)
        session.send(MSG_MAGIC, pack(MAGIC_ACTION, UPGRADE, session.character.id, skill_type, 0, level))
        trained.run(session, skill_type)


@command(MSG_MAGIC)
def magic(session, reader):
    request = Request(*reader.read(MAGIC_ACTION))
    if request.act == USE:
        used.run(session, request)
    elif request.act == QUERY:
        _send_book(session)
    elif request.act == UPGRADE and request.type <= LAST_PROFESSION_TYPE:
        _upgrade(session, request.type)
    elif request.act == UPGRADE:
        raising.run(session, request)


@hooks.tick
def recover_stamina(session):
    recovery, now = recovery_of(session), session.clock.now()
    if session.character[hero.Hero][Attr.VIT] >= FULL_STAMINA:
        recovery.next_stamina = None
    elif recovery.next_stamina is None:
        recovery.next_stamina = now + STAMINA_SECONDS
    elif now >= recovery.next_stamina:
        recovery.next_stamina = now + STAMINA_SECONDS
        hero.gain(session, Attr.VIT, 1)


@action(ACTION_QUERY_VIT_CD)
def report_stamina(session, _):
    due, now = recovery_of(session).next_stamina, session.clock.now()
    session.send_action(ACTION_QUERY_VIT_CD, math.ceil(due - now) if due else STAMINA_SECONDS, now)
