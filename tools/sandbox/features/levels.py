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


@action(ACTION_WORLD_LEV)
def tell_world_level(session, _):
    session.send_action(ACTION_WORLD_LEV, WORLD_LEVEL)
