"""Where a character is, and how it gets elsewhere: entering the world, transports, flights and lines."""

from .. import Hook, action, hooks, saved
from . import hero, world
from .actors import Player
from .login import ACTION_ENTERMAP

ACTION_CHANGEMAP, ACTION_SERVER_LINE, ACTION_LINE_REPORT = 11, 129, 140
ACTION_TRANSFER_TIMES, ACTION_REQUEST_TRANS = 2060, 2061
STRING_LINE_REPORT = 41
ARRIVED, UNREACHABLE = 1, 2
NO_REMINDER, COUNT_REMINDER = 0, 1
LINE_MAP_MIN = 10_000_000
REPORTED_LINES = 9
FREE_FLIGHTS = 30  # a day
TOWN = 1012
# Faster than any hero runs, so that the server is never behind when the client arrives.
HERO_SPEED = 340

leaving = Hook()  # (session): the character is about to leave its stage for another
arrived = Hook()  # (session): the client has been told of its map, at the login or after a change
charm_used = Hook()  # (session) -> bool: a flight was not free, and a flight charm is due; False when none is held


@saved("position")
class Position:
    """The last place in the open world. Without a cell, the map's landing point."""
    map: int = TOWN
    x: int = 0
    y: int = 0
    line: int = 1


@saved("flights")
class Flights:
    day: str = ""
    used: int = 0


def _stand(player, stage, cell):
    player.cell = player.goal = tuple(cell) if cell and stage.terrain.region(cell) else stage.terrain.landing


def _announce(session, stage, action_id, fifth):
    player = world.player_of(session)
    session.send_action(action_id, stage.id, stage.terrain.row["mapdoc"], *player.cell, fifth, stage.map)
    world.add(stage, player)
    remember(player)
    arrived.run(session)


def send_to(session, stage, cell=None):
    """Takes a character to a stage: to a cell of it, or to its landing point. Nothing for one not in the world, whose
    client may still ask on the way in or out."""
    player = world.player_of(session)
    if not player or not player.stage:
        return
    previous = player.stage.map
    if stage is not player.stage:  # a revival at the revive point moves the character within its stage
        leaving.run(session)
    world.remove(player)
    _stand(player, stage, cell)
    _announce(session, stage, ACTION_CHANGEMAP, previous)


def teleport(session, map_id, cell=None, line=1):
    send_to(session, world.stage_of(session.server, map_id, line), cell)


def send_back(session):
    """Out of an instance, to where the character last stood in the open world."""
    at = session.character[Position]
    teleport(session, at.map, (at.x, at.y), at.line)


@world.moved
def remember(actor):
    if isinstance(actor, Player) and actor.session and not actor.stage.is_instance:
        at = actor.character[Position]
        at.map, at.line, (at.x, at.y) = actor.stage.map, actor.stage.line, actor.cell


@hooks.enter(order=-1)
def enter_world(session):
    leave_world(session)
    at = session.character[Position]
    player = session[world.Presence].player = Player(session.character, (at.x, at.y), session)
    player.speed = HERO_SPEED
    world.dressing.run(player)
    stage = world.stage_of(session.server, at.map, at.line)
    _stand(player, stage, player.cell)
    facing = 0
    _announce(session, stage, ACTION_ENTERMAP, facing)


@hooks.logout(order=1)
def leave_world(session):
    if player := world.player_of(session):
        world.remove(player)
    session[world.Presence].player = None


def _may_enter(session, map_id, line=1):
    # A client may ask between a reconnect and its return to the map, when it stands nowhere.
    row = world.player_of(session) and session.db.row("client_zr_base_map", id=map_id)
    return row and row["level"] <= session.character[hero.Hero].level and 1 <= line <= max(row["linemap"], 1)


@action(ACTION_CHANGEMAP)
def transport(session, _):
    # A fallen hero's client may finish on a gate the walk that he began before the blow: he lies where he fell.
    if not (player := world.player_of(session)) or player.life <= 0:
        return
    point = player.stage.terrain.transport_at(player.goal)
    if point and _may_enter(session, point["targetmap"]):
        teleport(session, point["targetmap"], (point["targetposx"], point["targetposy"]))


def _flights(session):
    flights, today = session.character[Flights], session.clock.local().date().isoformat()
    if flights.day != today:
        flights.day, flights.used = today, 0
    return flights


@action(ACTION_TRANSFER_TIMES)
def count_flights(session, _):
    session.send_action(ACTION_TRANSFER_TIMES, FREE_FLIGHTS - _flights(session).used, NO_REMINDER)


def _pay_for_flight(session):
    """False when the day's free flights are spent and no charm is left to pay with."""
    flights = _flights(session)
    if flights.used < FREE_FLIGHTS:
        flights.used += 1
    elif not all(charm_used.run(session)):
        return False
    session.send_action(ACTION_TRANSFER_TIMES, FREE_FLIGHTS - flights.used, COUNT_REMINDER)
    return True


@action(ACTION_REQUEST_TRANS)
def fly(session, request):
    kind, cell = request.p1, (request.p3, request.p4)
    map_id, line = divmod(request.p2, world.LINE_MAP_VALUE) if request.p2 > LINE_MAP_MIN else (request.p2, 1)
    ground = _may_enter(session, map_id, line) and world.terrain_of(session.sandbox, map_id)
    if not (ground and ground.region(cell)) or (cell != ground.landing and not _pay_for_flight(session)):
        session.send_action(ACTION_REQUEST_TRANS, kind, UNREACHABLE)
        return
    session.send_action(ACTION_REQUEST_TRANS, kind, ARRIVED)
    teleport(session, map_id, cell, line)


@action(ACTION_SERVER_LINE)
def change_line(session, request):
    player = world.player_of(session)
    if player and not player.stage.is_instance and _may_enter(session, player.stage.map, request.p1):
        teleport(session, player.stage.map, player.cell, request.p1)


@action(ACTION_LINE_REPORT)
def report_lines(session, request):
    loop_type, map_id = request.p1, request.p6
    counts = [0] * REPORTED_LINES
    for stage in session.sandbox[world.World].stages.values():
        if stage.server is session.server and stage.map == map_id and not stage.is_instance:
            counts[stage.line - 1] = len(stage.all(Player))
    session.send_string(STRING_LINE_REPORT, "|".join(map(str, [loop_type, map_id, *counts])))
