"""Who lives on the open maps: the monsters of the spawn table, and a few players whom the sandbox plays. A play
sandbox keeps those of them who belong to a guild as characters of their own, and founds their guilds."""

from dataclasses import dataclass

from .. import Character, hooks
from . import equipment, guild, hero, items, pk, profile, terrain, world
from .actors import Monster, Player

RESPAWN_SECONDS, BOSS_RESPAWN_SECONDS = 8, 60
MONSTER_REST_SECONDS, PLAYER_REST_SECONDS = (4, 12), (2, 9)
STROLL_CELLS = 14
SPOTS_CONSIDERED, ELBOW_ROOM = 6, 7
FIRST_STROLLER_ID = 9_000_001

# map -> where each starts, name, profession, level, camp, guild, weapon colour, armour
STROLLERS = {
    1012: (((110, 105), "踏雪寻梅", 3, 68, 1, "青莲剑宗", 7, 10067004),
           ((106, 119), "一剑霜寒", 1, 85, 1, "青莲剑宗", 4, 10068005),
           ((100, 111), "南风知意", 4, 52, 2, "", 7, 0), ((117, 104), "落雁平沙", 2, 47, 1, "紫霄宫", 4, 0)),
    1002: (((72, 124), "小桃夭", 4, 6, 0, "", 1, 0), ((95, 133), "牧云郎", 2, 9, 0, "", 1, 0)),
    1003: (((88, 118), "御风而行", 1, 44, 2, "万妖谷", 7, 10067001),),
}
# The strollers' guilds and their levels. The strongest of a guild's strollers leads it, in his camp.
GUILD_LEVELS = {"青莲剑宗": 3, "万妖谷": 2, "紫霄宫": 1}
_STROLLER_NAMES = {row[1] for rows in STROLLERS.values() for row in rows}
GUILD_FUNCTION = 200000  # a guild takes in every hero who has reached it
HOME_SERVER = 1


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


def _kept_stroller(sandbox, name):
    """The character that a stroller is kept as, or None. Nobody logs in with the empty account."""
    return next(iter(sandbox.characters.find(account="", server=HOME_SERVER, name=name)), None)


def is_kept_stroller(character):
    return character.account == "" and character.server == HOME_SERVER and character.name in _STROLLER_NAMES


def _add_stroller(stage, number, cell, name, profession, level, camp, _, colour, armour):
    kept = _kept_stroller(stage.sandbox, name) if stage.server.id == HOME_SERVER else None
    # elsewhere, and before a play sandbox has kept him, a namesake who belongs to no guild
    character = kept or Character(FIRST_STROLLER_ID + number, "", stage.server.id, 0, name, profession)
    character[hero.Hero].attributes.update({hero.Attr.LEVEL: level, hero.Attr.LIFE: hero.base_life(level)})
    character[hero.Hero].country = camp
    player = Player(character, cell)
    player.looks.weapon, player.looks.suit = 10120000 + 1000 * colour + 10 * profession, armour
    dress(character, stage.sandbox.db, player.looks.weapon, armour)
    if own := guild.guild_of(character, stage.sandbox):
        player.looks.gang_id, player.looks.gang_name = own.id, own.name
    player[Roaming].home = stage.terrain.landing
    world.add(stage, player)
    pk.wear_marks(player)


def dress(character, db, *worn):
    """A stroller wears what he is seen to hold and wear, and so his profile and the rank lists show it: each piece
    takes its slot from whatever was there."""
    inventory = character[items.Inventory]
    for item_type in filter(None, worn):
        slot = items.template(db, item_type)["equipposition"]
        held = inventory.at(slot)
        if [item.type for item in held] != [item_type]:
            inventory.items = [item for item in inventory.items if item.position != slot]
            items.stock(character, db, item_type, position=slot)


def found_guilds(sandbox):
    """Keeps the strollers who belong to a guild as characters, and founds each of their guilds that no guild's name
    has taken yet, open to every hero of its camp who has reached the guild. Run again, it founds nothing more."""
    taken = {each.name for each in sandbox[guild.Guilds].by_id.values()}
    now = sandbox.clock.local()
    joined, left_at = int(now.strftime("%y%m%d")), _stamp(sandbox)
    opening = sandbox.db.row("client_distribute", id=GUILD_FUNCTION)["level"]
    for name, level in GUILD_LEVELS.items():
        if name in taken:
            continue
        rows = sorted((row for rows in STROLLERS.values() for row in rows if row[5] == name), key=lambda row: -row[3])
        members = [_kept_stroller(sandbox, row[1]) or _keep_stroller(sandbox, *row[1:5]) for row in rows]
        made = guild.found(sandbox, members[0], name, members[0][hero.Hero].country)
        made.members = {member.id: guild.Member(post=guild.LEADER if member is members[0] else guild.MEMBER,
                                                joined=joined, left_at=left_at) for member in members}
        made.join, made.level = guild.JOIN_MODE + opening, level
        row = sandbox.db.row("client_zr_base_gang_lev", id=level)
        made.exp = row["needexp"] if row else 0
    sandbox.keep()


def _stamp(sandbox):
    return int(sandbox.clock.local().strftime("%Y%m%d%H%M%S"))


@hooks.start
def back_in_town(sandbox):
    """The kept strollers play whenever the sandbox runs: their guild mates see them last seen as it started, and not
    when their guild was founded, which a sandbox kept on disk may have done weeks ago."""
    seen = False
    for rows in STROLLERS.values():
        for row in rows:
            kept = _kept_stroller(sandbox, row[1])
            if kept and (own := guild.guild_of(kept, sandbox)):
                own.members[kept.id].left_at, seen = _stamp(sandbox), True
    if seen:
        sandbox.keep()


def _keep_stroller(sandbox, name, profession, level, camp):
    character = sandbox.create_character("", name, profession, server=HOME_SERVER, channel=0)
    character[hero.Hero].attributes.update({hero.Attr.LEVEL: level, hero.Attr.LIFE: hero.base_life(level)})
    character[hero.Hero].country = camp
    profile.grow(character, level, sandbox.db)
    sandbox.characters.save(character)
    return character


@world.opened(order=-1)
def populate(stage):
    if stage.is_instance:
        return
    for row in stage.sandbox.db.rows("client_zr_base_monstergenerator", mapid=stage.map):
        for _ in range(row["count"]):
            _spawn(stage, row)
    for number, stroller in enumerate(STROLLERS.get(stage.map, ()) if stage.line == 1 else ()):
        _add_stroller(stage, stage.map * 10 + number, *stroller)


@world.opened(order=1)
def hale(stage):
    """The strollers, grown and dressed, live and fight with all that their profiles show, and not with their level's
    life alone."""
    for player in stage.all(Player):
        if not player.session:
            equipment.refit(player)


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
