"""Synthesis by the recipes of client_synthesis: the materials and bound copper of `count` syntheses go, the products
come, and the answer follows the bag's messages. The sandbox always succeeds when the hero has what it takes.
"""

from .. import action
from . import hero, items
from .hero import Attr

ACTION_SYNTHESIS = 2028
SYNTHESISE = 1
MOST_A_REQUEST = 10
PLACES = 4


def _materials(recipe, count):
    return [(recipe[f"needitem{n}"], recipe[f"needcount{n}"] * count)
            for n in range(1, PLACES + 1) if recipe[f"needitem{n}"] > 0]


def _can_make(session, recipe, count):
    hero_level, numbers = session.character[hero.Hero].level, session.character[hero.Hero]
    if hero_level < recipe["limit"] or numbers[Attr.MONEY2] < recipe["money"] * count:
        return False
    if any(needed <= 0 or items.count(session.character, item) < needed for item, needed in _materials(recipe, count)):
        return False
    return items.fits(session, [(recipe["itemtype"], recipe["itemcount"] * count)])


@action(ACTION_SYNTHESIS)
def synthesise(session, request):
    if request.p1 != SYNTHESISE:
        return
    recipe = session.db.row("client_synthesis", id=request.p2)
    count = request.p4
    if not recipe or recipe["itemtype"] != request.p3 or not 1 <= count <= MOST_A_REQUEST \
            or not _can_make(session, recipe, count):
        return session.send_action(ACTION_SYNTHESIS, SYNTHESISE, 0, 0)
    for item, needed in _materials(recipe, count):
        items.take(session, item, needed)
    if recipe["money"]:
        hero.spend(session, Attr.MONEY2, recipe["money"] * count)
    made = recipe["itemcount"] * count
    items.give(session, recipe["itemtype"], made)
    session.send_action(ACTION_SYNTHESIS, SYNTHESISE, recipe["itemtype"], made)
