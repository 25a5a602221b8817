"""The hero's hallows (command 1045): level and bless, pills, six skills and the soul. A new order's soul is told to
the world in chat, with a link."""

import random
from dataclasses import dataclass, field
from datetime import datetime, timedelta

from .. import command, hooks, pack, saved
from . import combat, equipment, hero, item_use, items, messages

MSG_HALLOWS = 1045
BASE, SKILLS, MULTIPLIER = 1, 2, 7
QUERY, UP_STAR, SKILL = 11, 12, 14
OPEN_LEVEL, TOP_LEVEL, FIRST_STARRED, TOP_SKILL_LEVEL = 60, 39, 10, 10
STONE, GOD_PILL, DEMON_PILL, BLESS_PILL = 95000039, 95000040, 95000041, 95001392
BLESS_PILL_GAIN, BLESS_DECAYS_FROM = 10, 4
BLESS_KEPT, BLESS_FADE = timedelta(days=1), 30  # a day after its last gain, the bless left loses this percentage
FIRST_SKILL, SKILL_NEED_LEVEL = 7500, (1, 4, 6, 7, 8, 10)
GOD_PILL_GAINS = {combat.PROPERTY_ATTACK: 200, combat.PROPERTY_DEFENCE: 120, combat.PROPERTY_LIFE: 2000}
LUCK = (1,) * 6 + (2, 3, 5)
MULTIPLIERS = (1,) * 6 + (2, 3, 5, 10)
VETERAN_LEVEL, VETERAN_BLESS = 6, 30
VETERAN_GOODS = {STONE: 400, GOD_PILL: 3, DEMON_PILL: 3, BLESS_PILL: 2}


@saved("hallows")
class Hallows:
    level: int = 0  # 0 before the hallows are had
    bless: int = 0
    bless_time: int = 0  # "yyyyMMddHHmmss" digits of the last gain, 0 for none
    gods: int = 0
    demons: int = 0
    soul: int = 0
    skills: list = field(default_factory=lambda: [0] * 6)


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(7))


def order_of(level):
    return level if level < FIRST_STARRED else level // 10 + 9


@combat.grants
def strength(character, db):
    """What the hallows add, as the client's node works it out: the level row, a percent of its attack, defence and
    life for each demon pill, and the god pills' flat gains."""
    hallows = character[Hallows]
    row = db.row("client_zr_base_fable", id=hallows.level) if hallows.level else None
    gains = dict.fromkeys(GOD_PILL_GAINS, 0)
    if not row or character[hero.Hero].level < OPEN_LEVEL:
        return gains
    for kind, value in zip(row["type"].split("|"), row["value"].split("|")):
        gains[int(kind)] = gains.get(int(kind), 0) + int(value)
    for kind in GOD_PILL_GAINS:
        gains[kind] += gains[kind] * hallows.demons // 100 + GOD_PILL_GAINS[kind] * hallows.gods
    # The skills add to the fight power as it stands, unweighed.
    learned = (db.row("client_zr_base_magictype", id=(FIRST_SKILL + slot) * 1000 + level)
               for slot, level in enumerate(hallows.skills) if level)
    gains[combat.FIGHTPOWER] = sum(row["fightpower"] or 0 for row in learned if row)
    return gains


def _send(session, what, body=b""):
    session.send(MSG_HALLOWS, pack("u8", what) + body)


def _base(session):
    hallows = session.character[Hallows]
    _send(session, BASE, pack("u8 u32 u16 u16 u32 i64", hallows.level, hallows.bless, hallows.gods, hallows.demons,
                              hallows.soul, hallows.bless_time))


def _tell_skills(session):
    _send(session, SKILLS, pack("u8 " * 6, *session.character[Hallows].skills))


@hero.on_level
def _grant(session):
    hallows = session.character[Hallows]
    if not hallows.level and session.character[hero.Hero].level >= OPEN_LEVEL:
        hallows.level = 1
        equipment.refit_hero(session)


@hooks.veteran(order=3)
def give_hallows(character, db):
    hallows = character[Hallows]
    hallows.level, hallows.bless, hallows.gods, hallows.soul = VETERAN_LEVEL, VETERAN_BLESS, 1, 1
    hallows.skills = [2, 1, 0, 0, 0, 0]
    items.stock_all(character, db, VETERAN_GOODS)


@command(MSG_HALLOWS)
def hallows_action(session, reader):
    what, first, _second, _third, _fourth = reader.read("u8 i64 i64 i64 i64")
    hallows = session.character[Hallows]
    _grant(session)
    if not hallows.level:
        return
    _fade(session, hallows)
    if what == QUERY:
        _base(session)
        _tell_skills(session)
    elif what == UP_STAR:
        _up_star(session, hallows)
    elif what == SKILL:
        _raise_skill(session, hallows, first)


def _fade(session, hallows):
    """As the tab's countdown warns; it then runs no more until the next gain. The client asks again when it ends."""
    if not hallows.bless_time:
        return
    gained = datetime.strptime(str(hallows.bless_time), "%Y%m%d%H%M%S").replace(tzinfo=session.clock.local().tzinfo)
    if session.clock.local() >= gained + BLESS_KEPT:
        hallows.bless -= hallows.bless * BLESS_FADE // 100
        hallows.bless_time = 0


def _up_star(session, hallows):
    row = session.db.row("client_zr_base_fable", id=hallows.level + 1)
    if not row or not items.take(session, row["breach"], row["breachamount"]):
        return
    dice = session[Luck].dice
    if hallows.level < FIRST_STARRED - 1 or (hallows.level == FIRST_STARRED - 1 and row["maxwish"]):
        hallows.bless += row["min"] * dice.choice(LUCK)
        if hallows.bless < row["maxwish"]:
            if hallows.level >= BLESS_DECAYS_FROM:
                hallows.bless_time = int(session.clock.local().strftime("%Y%m%d%H%M%S"))
            return _base(session)
    else:
        _send(session, MULTIPLIER, pack("i32", dice.choice(MULTIPLIERS)))
    old_order = order_of(hallows.level)
    hallows.level, hallows.bless, hallows.bless_time = hallows.level + 1, 0, 0
    if order_of(hallows.level) != old_order:
        _new_soul(session, hallows)
    _base(session)
    equipment.refit_hero(session)


def _new_soul(session, hallows):
    count = len(session.db.query("select id from client_zr_base_fablefate"))
    hallows.soul = min(hallows.soul + 1, count)
    if hallows.soul:
        # The name carries the hero's id, so that a tap on it in anyone's chat opens his menu.
        hero_link = f"{session.character.name}-{session.character.id}"
        messages.announce(session.server, f"@{{{hero_link}||USER}}的神甲凝聚了@{{{hallows.soul}||FATE}}，战力大增！",
                          messages.Channel.SYSTEM)


def _raise_skill(session, hallows, index):
    if not 0 <= index < len(SKILL_NEED_LEVEL) or hallows.level < SKILL_NEED_LEVEL[index]:
        return
    level = hallows.skills[index]
    row = session.db.row("client_zr_base_magictype", id=(FIRST_SKILL + index) * 1000 + level + 1)
    if level < TOP_SKILL_LEVEL and row and items.take(session, row["needitemtype"], row["needitemcount"]):
        hallows.skills[index] = level + 1
        _tell_skills(session)


@item_use.effect(GOD_PILL, DEMON_PILL, BLESS_PILL)
def feed(session, template, amount):
    hallows = session.character[Hallows]
    row = session.db.row("client_zr_base_fable", id=hallows.level) if hallows.level else None
    god = template["id"] == GOD_PILL
    # Unlike the mount's and the wing's, the bag asks no stage of these pills: the refusal says why.
    if not row or template["id"] != BLESS_PILL and hallows.level < (4 if god else 6):
        messages.tell(session, item_use.NO_MORE_PILLS)
        return False
    if template["id"] == BLESS_PILL:
        # The steps to the starred levels have no bless to fill: the pill stays in the bag.
        step = session.db.row("client_zr_base_fable", id=hallows.level + 1)
        if not step or not step["maxwish"]:
            messages.tell(session, item_use.NO_MORE_PILLS)
            return False
        hallows.bless += BLESS_PILL_GAIN * amount
        return True
    return item_use.feed_pills(session, hallows, god, amount, row["goddan"] if god else row["demondan"])


@item_use.used
def report_pills(session, item_type, amount):
    if item_type in (GOD_PILL, DEMON_PILL, BLESS_PILL):
        _base(session)
        equipment.refit_hero(session)
