"""PK modes (action 29), and what killing players brings: PK value, a red name and its penalty."""

from dataclasses import dataclass

from .. import action, hooks, saved
from . import combat, guild, hero, maps, statuses, teams, world
from .actors import Player
from .hero import Attr

ACTION_CHANGE_PKMODE = 29
PEACE, GOOD_AND_EVIL, GUILD, CAMP, TEAM, ALL, SERVER = 1, 2, 3, 4, 5, 6, 7
STATUS_PK_RED, STATUS_YELLOW_NAME, STATUS_SERVER = 10011, 12, 158
PEACE_SHIELDS, NEWBIE_SHIELD = (25, 17), 26  # the first two shield only a player in peace mode
PEACE_SHIELD_LEVEL = 46  # below it a hero carries the first, as the attacker's warning says
ARENA_MAP, MAP_PK_DISABLE = 29998, 2  # everyone may fight everyone in the arena; the bit of a map row's "type"
KILL_VALUE, RED_VALUE, FADE_SECONDS = 10, 100, 360
PENALTIES = (200, 20), (500, 30), (1000, 40), (2000, 50), (5000, 70), (10000, 80)  # up to this value, this percentage
WORST_PENALTY = 90
# Kills there cost nothing, as the modes' help says of the heavens, the world bosses' arenas and the activities' maps
HEAVENS, WORLD_BOSS_ARENAS, BATTLEFIELD = range(2001, 2010), range(30102, 30114), 30123
FREE_KILLS = (*HEAVENS, *WORLD_BOSS_ARENAS, BATTLEFIELD, guild.BOSS_MAP)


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


def may_attack(attacker, victim):
    """Whether a client's hero may hit another player: the rules of the map, the modes and the shields, which the
    client applies before it asks. A client that asks anyway hits no one."""
    if not (isinstance(attacker, Player) and isinstance(victim, Player)):
        return True
    if attacker.stage.row["type"] & MAP_PK_DISABLE or not _mode_allows(attacker, victim):
        return False
    shielded = victim.looks.pk_mode == PEACE and statuses.has(victim, *PEACE_SHIELDS)
    return not (shielded or statuses.has(victim, NEWBIE_SHIELD))


def _mode_allows(attacker, victim):
    mode = attacker.looks.pk_mode
    if attacker.stage.map == ARENA_MAP:
        return True
    if mode == PEACE:
        return False
    if mode == GOOD_AND_EVIL:
        return statuses.has(victim, STATUS_PK_RED, STATUS_YELLOW_NAME)
    if mode == GUILD:
        own = guild.guild_of(attacker.character, attacker.session.sandbox)
        return not own or victim.id not in own.members
    if mode == CAMP:
        return attacker.character[hero.Hero].country != victim.character[hero.Hero].country
    if mode == TEAM:
        team = teams.team_of(attacker.session)
        return not team or victim.id not in team.members
    if mode == SERVER:
        marks = [statuses.value_of(each, STATUS_SERVER) for each in (attacker, victim)
                 if statuses.has(each, STATUS_SERVER)]
        return len(marks) == 2 and marks[0] != marks[1]
    return True


@combat.slain
def blame(killer, victim):
    if isinstance(killer, Player) and isinstance(victim, Player) and killer.session:
        if _value(victim) < RED_VALUE and killer.stage.map not in FREE_KILLS:
            hero.gain(killer.session, Attr.PK_VALUE, KILL_VALUE)


@maps.arrived
def mark(session):
    wear_marks(world.player_of(session))


def wear_marks(player):
    """A client's hero or one whom the sandbox plays: the young are shielded alike, or a stroller of level 6 falls to
    anyone in the all mode, and for a PK value."""
    _wear(player, STATUS_PK_RED, _value(player) >= RED_VALUE)
    _wear(player, PEACE_SHIELDS[0], player.character[hero.Hero][Attr.LEVEL] < PEACE_SHIELD_LEVEL)


def _wear(player, status, wanted):
    if not wanted:
        statuses.detach(player, status)
    elif not statuses.has(player, status):
        statuses.attach(player, status)


@hero.changed
def mark_anew(session, values):
    player = world.player_of(session)
    if Attr.PK_VALUE in values and player and player.stage:
        mark(session)
        world.refresh(player)


@hero.on_level
def outgrow(session):
    player = world.player_of(session)
    if player and player.stage:
        mark(session)


@combat.arming(order=1)
def weaken(player, strength):
    if _value(player) >= RED_VALUE:
        penalty = next((share for limit, share in PENALTIES if _value(player) <= limit), WORST_PENALTY)
        strength.attack -= strength.attack * penalty // 100
        strength.defence -= strength.defence * penalty // 100


@hooks.enter
def fade(session):
    session.every(FADE_SECONDS, lambda: hero.spend(session, Attr.PK_VALUE, 1))
