"""Who lives on the open maps: the monsters of the spawn table, and a few players whom the sandbox plays."""

from dataclasses import dataclass

from .. import Character
from . import hero, terrain, world
from .actors import Monster, Player

RESPAWN_SECONDS, BOSS_RESPAWN_SECONDS = 8, 60
MONSTER_REST_SECONDS, PLAYER_REST_SECONDS = (4, 12), (2, 9)
STROLL_CELLS = 14
SPOTS_CONSIDERED, ELBOW_ROOM = 6, 7
FIRST_STROLLER_ID = 9_000_001

# map -> where each starts, name, profession, level, camp, guild, weapon colour, armour
STROLLERS = {
    1012: (((110, 105), "踏雪寻梅", 3, 68, 1, "青莲剑宗", 7, 10060470),
           ((106, 119), "一剑霜寒", 1, 85, 1, "青莲剑宗", 4, 10060580),
           ((100, 111), "南风知意", 4, 52, 2, "", 7, 0), ((117, 104), "落雁平沙", 2, 47, 0, "", 4, 0)),
    1002: (((72, 124), "小桃夭", 4, 6, 0, "", 1, 0), ((95, 133), "牧云郎", 2, 9, 0, "", 1, 0)),
    1003: (((88, 118), "御风而行", 1, 44, 2, "万妖谷", 7, 10060170),),
}


@dataclass
class Roaming:
    """An inhabitant's own state."""
    home: tuple | None = None  # of a stroller
    spawn: object = None  # the row that brings a monster back
    next_walk: float | None = None


def _roomy_spot(stage, home, radius, walker=None):
    """The loneliest of a few cells near home, so that inhabitants do not stand in one another."""
    taken = [actor.goal for actor in stage.actors.values() if actor is not walker]
    taken += [stage.terrain.landing, *((npc["posx"], npc["posy"]) for npc in stage.terrain.npcs)]
    spots = [stage.terrain.spot_near(home, radius, stage.random, seen_from=walker and walker.cell)
             for _ in range(SPOTS_CONSIDERED)]
    return max(spots, key=lambda spot: min([ELBOW_ROOM, *(terrain.distance(spot, cell) for cell in taken)]))


def _spawn(stage, row):
    home = row["x"], row["y"]
    cell = _roomy_spot(stage, home, row["radius"])
    world.spawn(stage, row["monster"], cell, home=home, radius=row["radius"])[Roaming].spawn = row


def _add_stroller(stage, number, cell, name, profession, level, camp, guild, colour, armour):
    character = Character(FIRST_STROLLER_ID + number, "", stage.server.id, 0, name, profession)
    character[hero.Hero].attributes.update({hero.Attr.LEVEL: level, hero.Attr.LIFE: hero.base_life(level)})
    character[hero.Hero].country = camp
    player = Player(character, cell)
    player.looks.weapon, player.looks.suit, player.looks.gang_name = 10120000 + 10 * colour + profession, armour, guild
    player[Roaming].home = stage.terrain.landing
    world.add(stage, player)


@world.opened(order=-1)
def populate(stage):
    if stage.is_instance:
        return
    for row in stage.sandbox.db.rows("client_zr_base_monstergenerator", mapid=stage.map):
        for _ in range(row["count"]):
            _spawn(stage, row)
    for number, stroller in enumerate(STROLLERS.get(stage.map, ()) if stage.line == 1 else ()):
        _add_stroller(stage, stage.map * 10 + number, *stroller)


@world.removed
def respawn(actor):
    if row := actor[Roaming].spawn:
        stage = actor.stage
        stage.clock.after(BOSS_RESPAWN_SECONDS if actor.is_boss else RESPAWN_SECONDS, lambda: _spawn(stage, row))


def _roam(actor, home, radius, rest):
    stage, state = actor.stage, actor[Roaming]
    now = stage.clock.now()
    due = state.next_walk is not None and now >= state.next_walk
    if due or state.next_walk is None:
        state.next_walk = now + stage.random.uniform(*rest)
    if due and (goal := _roomy_spot(stage, home, radius, actor)) != actor.cell:
        world.move(actor, goal)


@world.stepped
def roam(stage):
    if stage.sandbox[world.World].still:
        return
    for actor in [actor for actor in stage.actors.values() if not actor.walk]:
        if isinstance(actor, Monster) and actor.radius and actor.life > 0 and not actor.busy:
            _roam(actor, actor.home, actor.radius, MONSTER_REST_SECONDS)
        elif actor[Roaming].home and actor.life > 0:
            _roam(actor, actor[Roaming].home, STROLL_CELLS, PLAYER_REST_SECONDS)
