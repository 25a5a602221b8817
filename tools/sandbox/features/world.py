"""The stages on which actors stand, and who sees whom. See "The world" in docs/sandbox.md.

Static NPCs are no actors here: the client places them from their table.
"""

import itertools
import random
from dataclasses import dataclass, field

from .. import Hook, hooks, pack, wire
from . import terrain
from .actors import Drop, Monster, Player

MSG_PLAYER, MSG_WALKEX = 1014, 3005
ACTION_DISAPPEAR = 13
UPDATE_MODE_FULL = 2
LINE_MAP_VALUE = 10_000
VIEW = 20  # cells
# The client drops what it finds out of view by its own positions, which lag or lead ours a little. So whatever has
# come this near the edge is announced again once it is well inside.
FRINGE = 3
FIRST_ACTOR_ID, FIRST_INSTANCE_ID = 500_000_001, 5_000_001

opened = Hook()  # (stage): a line or an instance has come into being, and may be filled
stepped = Hook()  # (stage): ten times a second while a client is on it
dressing = Hook()  # (player): a character is about to enter the world; set its `looks`
appeared = Hook()  # (session, actor): the client has been told of an actor; add what its record does not carry
moved = Hook()  # (actor): it has reached another cell
removed = Hook()  # (actor): it is about to leave its stage


@dataclass
class World:
    """All stages of a sandbox."""
    stages: dict = field(default_factory=dict)  # (server id, server map id) -> Stage
    terrains: dict = field(default_factory=dict)
    actor_ids: object = field(default_factory=lambda: itertools.count(FIRST_ACTOR_ID))
    instance_ids: object = field(default_factory=lambda: itertools.count(FIRST_INSTANCE_ID))
    still: bool = False  # for tests: monsters and townsfolk keep their places


@dataclass
class Presence:
    player: Player | None = None


class Stage:
    """One line of a map on one server, or an instance of a map. `map` is the table id, `id` the server's."""

    def __init__(self, server, map_id, stage_id, line=1):
        self.server, self.sandbox, self.clock = server, server.sandbox, server.sandbox.clock
        self.map, self.id, self.line = map_id, stage_id, line
        self.row = self.sandbox.db.row("client_zr_base_map", id=map_id)
        self.terrain = terrain_of(self.sandbox, map_id)
        self.actors = {}
        self.random = random.Random(stage_id)
        self._states = {}

    def __getitem__(self, cls):
        if cls not in self._states:
            self._states[cls] = cls()
        return self._states[cls]

    @property
    def is_instance(self):
        return self.line == 1 and self.id != self.map

    def all(self, kind):
        """`stage.all(Monster)`, in the order in which they came."""
        return [actor for actor in self.actors.values() if isinstance(actor, kind)]

    def near(self, cell, reach, kind):
        """Nearest first."""
        return sorted((actor for actor in self.all(kind) if terrain.distance(cell, actor.cell) <= reach),
                      key=lambda actor: terrain.pixels(cell, actor.cell))

    def clients(self):
        return [player for player in self.all(Player) if player.session]


def terrain_of(sandbox, map_id):
    terrains = sandbox[World].terrains
    if map_id not in terrains:
        terrains[map_id] = terrain.Terrain(sandbox, map_id)
    return terrains[map_id]


def _open(server, map_id, stage_id, line):
    stages = server.sandbox[World].stages
    if (server.id, stage_id) not in stages:
        stages[server.id, stage_id] = Stage(server, map_id, stage_id, line)
        opened.run(stages[server.id, stage_id])
    return stages[server.id, stage_id]


def stage_of(server, map_id, line=1):
    return _open(server, map_id, map_id if line == 1 else map_id * LINE_MAP_VALUE + line, line)


def new_instance(server, map_id):
    """A private copy of a map, without its usual inhabitants. It ends when its last client leaves."""
    return _open(server, map_id, next(server.sandbox[World].instance_ids), 1)


def player_of(session):
    """The session's actor; None until it has entered the world."""
    return session[Presence].player


def add(stage, actor):
    if actor.id is None:
        actor.id = next(stage.sandbox[World].actor_ids)
    actor.stage = stage
    stage.actors[actor.id] = actor
    _update_views(actor)
    return actor


def spawn(stage, monster_type, cell, **options):
    """A monster, which plays its appearance for those who watch. The options are those of `Monster`."""
    monster = Monster(stage.sandbox.db.row("client_zr_base_monstertype", id=monster_type), cell, **options)
    monster.born = True
    add(stage, monster)
    monster.born = False
    return monster


def drop(stage, cell, owner, item_type=0, amount=1, seconds=60):
    """Lays items, or money, on the ground near a cell for the character with the id `owner`, for a while."""
    heap = add(stage, Drop(stage.terrain.spot_near(cell, 2, stage.random), owner, item_type, amount, seconds))
    stage.clock.after(seconds, lambda: remove(heap))
    return heap


def remove(actor):
    """Does nothing for an actor that is on no stage."""
    if not (stage := actor.stage):
        return
    removed.run(actor)
    del stage.actors[actor.id]
    for player in stage.clients():
        if actor.id in player.seen:
            _hide(player, actor)
    actor.stage, actor.walk, actor.goal = None, None, actor.cell
    if isinstance(actor, Player):
        actor.seen.clear()
        if actor.session and stage.is_instance and not stage.clients():
            stage.sandbox[World].stages.pop((stage.server.id, stage.id), None)


def watchers(actor):
    """The sessions that see an actor, its own included."""
    return [player.session for player in (actor.stage.clients() if actor.stage else [])
            if player is actor or actor.id in player.seen]


def broadcast(actor, command, *parts):
    for session in watchers(actor):
        session.send(command, *parts)


def broadcast_action(actor, action_id, *params):
    """A generic action about the actor, to all who see it."""
    broadcast(actor, wire.MSG_ACTION, pack(wire.ACTION_FORMAT, action_id, actor.id, *params))


def refresh(actor):
    """Sends the actor's record again to the others who see it."""
    for session in watchers(actor):
        if player_of(session) is not actor:
            session.send(MSG_PLAYER, actor.record())


def move(actor, goal):
    """Starts a straight walk. Others are told its end; a client's own hero is told each cell as it gets there."""
    actor.goal = tuple(goal)
    actor.walk = actor.cell, actor.stage.clock.now()
    for session in watchers(actor):
        if player_of(session) is not actor:
            _send_step(session, actor, actor.goal)


def stop(actor, cell=None):
    """Ends a walk where the actor is, or at `cell`, to which those who watch see it walk."""
    place(actor, cell or actor.cell)
    for session in watchers(actor):
        _send_step(session, actor, actor.cell)


def place(actor, cell):
    """Puts an actor on a cell without telling anyone: for jumps, rushes and kick-backs, which have own messages."""
    actor.walk, actor.goal = None, tuple(cell)
    _reach(actor, actor.goal)


def _reach(actor, cell):
    if cell != actor.cell:
        actor.cell = cell
        _update_views(actor)
        moved.run(actor)


def _send_step(session, actor, cell):
    session.send(MSG_WALKEX, pack("u64 u16 u16 u8 u8 u16", actor.id, *cell, 0, UPDATE_MODE_FULL))


def _update_views(actor):
    for player in actor.stage.clients():
        for other in list(actor.stage.actors.values()) if player is actor else [actor]:
            if other is not player and other.shows_to(player):
                _update_view(player, other)


def _update_view(player, actor):
    distance = terrain.distance(player.cell, actor.cell)
    if distance > VIEW:
        if actor.id in player.seen:
            _hide(player, actor)
        return
    inside = distance <= VIEW - FRINGE
    if actor.id not in player.seen or (inside and actor.id in player.on_the_fringe):
        _show(player, actor)
    (player.on_the_fringe.discard if inside else player.on_the_fringe.add)(actor.id)


def _show(player, actor):
    player.seen[actor.id] = actor
    player.session.send(MSG_PLAYER, actor.record())
    if actor.walk:
        _send_step(player.session, actor, actor.goal)
    appeared.run(player.session, actor)


def _hide(player, actor):
    del player.seen[actor.id]
    player.on_the_fringe.discard(actor.id)
    player.session.send_action(ACTION_DISAPPEAR, actor.kind, user=actor.id)


def _advance(actor, now):
    start, since = actor.walk
    share = min((now - since) * actor.speed / max(terrain.pixels(start, actor.goal), 1), 1)
    cell = terrain.between(start, actor.goal, max(share, 0))
    if share == 1:
        actor.walk = None
    if isinstance(actor, Player) and actor.session and (cell != actor.cell or share == 1):
        _send_step(actor.session, actor, cell)
    _reach(actor, cell)


@hooks.tick(order=-1)
def step(session):
    """A stage runs on the ticks of its first client, and sleeps without one."""
    player = player_of(session)
    if not (player and player.stage and player.stage.clients()[0] is player):
        return
    stage, now = player.stage, session.clock.now()
    for actor in list(stage.actors.values()):
        if actor.walk and actor.stage is stage:
            _advance(actor, now)
    stepped.run(stage)
