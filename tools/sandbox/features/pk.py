"""PK modes (action 29), and what killing players brings: PK value, a red name and its penalty."""

from dataclasses import dataclass

from .. import action, hooks, saved
from . import combat, hero, maps, statuses, world
from .actors import Player
from .hero import Attr

ACTION_CHANGE_PKMODE = 29
PEACE = 1
STATUS_PK_RED = 10011
KILL_VALUE, RED_VALUE, FADE_SECONDS = 10, 100, 360
PENALTIES = (200, 20), (500, 30), (1000, 40), (2000, 50), (5000, 70), (10000, 80)  # up to this value, this percentage
WORST_PENALTY = 90
HEAVENS = range(2001, 2010)  # kills there cost nothing


@saved("pk")
class Choice:
    mode: int = PEACE


@dataclass
class Told:
    """The mode that this connection's client knows."""
    mode: int = 0


def _value(player):
    return player.character[hero.Hero][Attr.PK_VALUE]


@maps.arrived
def apply_mode(session):
    """That which the map forces, or else the player's own choice."""
    player = world.player_of(session)
    mode = player.stage.row["pkmode"] or session.character[Choice].mode
    if mode != session[Told].mode:
        session[Told].mode = mode
        session.send_action(ACTION_CHANGE_PKMODE, mode)
    if mode != player.looks.pk_mode:
        player.looks.pk_mode = mode
        world.refresh(player)


@action(ACTION_CHANGE_PKMODE)
def choose(session, request):
    player = world.player_of(session)
    if player and str(request.p1) in player.stage.row["allowpkmode"].split(","):
        session.character[Choice].mode = request.p1
        apply_mode(session)


@combat.slain
def blame(killer, victim):
    if isinstance(killer, Player) and isinstance(victim, Player) and killer.session:
        if _value(victim) < RED_VALUE and killer.stage.map not in HEAVENS:
            hero.gain(killer.session, Attr.PK_VALUE, KILL_VALUE)


@maps.arrived
def mark(session):
    player = world.player_of(session)
    if _value(player) < RED_VALUE:
        statuses.detach(player, STATUS_PK_RED)
    elif not statuses.has(player, STATUS_PK_RED):
        statuses.attach(player, STATUS_PK_RED)


@hero.changed
def mark_anew(session, values):
    player = world.player_of(session)
    if Attr.PK_VALUE in values and player and player.stage:
        mark(session)
        world.refresh(player)


@combat.arming(order=1)
def weaken(player, strength):
    if _value(player) >= RED_VALUE:
        penalty = next((share for limit, share in PENALTIES if _value(player) <= limit), WORST_PENALTY)
        strength.attack -= strength.attack * penalty // 100
        strength.defence -= strength.defence * penalty // 100


@hooks.enter
def fade(session):
    session.every(FADE_SECONDS, lambda: hero.spend(session, Attr.PK_VALUE, 1))
