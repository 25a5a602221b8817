"""Experience, and the levels that it brings. To hear of a new level, join `hero.changed`."""

from .. import action
from . import hero
from .hero import Attr

LEVELS = "client_zr_base_levupexp"
ACTION_WORLD_LEV = 118
WORLD_LEVEL = 80


def gain_experience(session, amount):
    numbers = session.character[hero.Hero]
    level, experience = numbers.level, numbers[Attr.EXP] + amount
    while experience >= (needed := session.db.row(LEVELS, id=level)["exp"]) and session.db.row(LEVELS, id=level + 1):
        level, experience = level + 1, experience - needed
    risen = {Attr.LEVEL: level} if level != numbers.level else {}
    hero.update(session, risen | {Attr.EXP: min(experience, needed)})


def room_left(session):
    """The experience that the hero can still take: what raises him to the highest level and fills its bar."""
    numbers = session.character[hero.Hero]
    needed = session.db.query(f"select sum(exp) as total from {LEVELS} where id >= ?", numbers.level)[0]["total"]
    return max((needed or 0) - numbers[Attr.EXP], 0)


@action(ACTION_WORLD_LEV)
def tell_world_level(session, _):
    session.send_action(ACTION_WORLD_LEV, WORLD_LEVEL)
