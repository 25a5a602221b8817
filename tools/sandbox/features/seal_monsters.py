"""The seal monsters: a boss and a monster of sort 58 on each of the six field maps 1006 to 1011, where their spawn
rows stand them, as every map's monsters. A team of two or more whose leader stands by one enters its team dungeon on
map 21003; the monster is gone meanwhile and comes back later, as one felled in the field does."""

from .. import action
from . import combat, dungeons, inhabitants, teams, terrain, world
from .actors import Monster

ACTION_QUERY_SEAL, ACTION_SEAL_CHANGED = 147, 148
STRING_SEAL_LIST = 42
SEAL_MAPS = (1006, 1007, 1008, 1009, 1010, 1011)
SEAL_SORT = 58
SEAL_DUNGEONS = range(4, 14)
CAME, WENT = 1, 0
SEAL_RETURN_SECONDS = 120
SEAL_TEAM = 2
NEAR = 6


def _seal_monsters(stage):
    return [actor for actor in stage.all(Monster) if actor.row["sort"] == SEAL_SORT]


@action(ACTION_QUERY_SEAL)
def query_seal_monsters(session, request):
    map_id = request.p1
    if map_id not in SEAL_MAPS:
        return session.send_string(STRING_SEAL_LIST, str(map_id))
    entries = [f"{monster.type}|{monster.cell[0]}|{monster.cell[1]}"
               for monster in _seal_monsters(world.stage_of(session.server, map_id))]
    session.send_string(STRING_SEAL_LIST, "|".join([str(map_id), *entries]))


def _tell_map(stage, state, monster_type, cell):
    for player in stage.clients():
        player.session.send_action(ACTION_SEAL_CHANGED, state, monster_type, *cell)


def _subdue(monster):
    """Gone while its dungeon is fought, back a while later at the same place."""
    _went(monster)
    world.remove(monster)


def _went(monster):
    """It comes back here, once, whatever its spawn row would do."""
    stage, monster_type, cell = monster.stage, monster.type, monster.cell
    monster[inhabitants.Roaming].spawn = None
    _tell_map(stage, WENT, monster_type, cell)

    def come_back():
        world.spawn(stage, monster_type, cell, radius=0)
        _tell_map(stage, CAME, monster_type, cell)
    stage.clock.after(SEAL_RETURN_SECONDS, come_back)


@combat.slain
def felled(killer, victim):
    """A seal monster felled in the field is not lost to its map's teams: it comes back as after its dungeon."""
    stage = victim.stage
    if isinstance(victim, Monster) and stage and not stage.is_instance and victim.row["sort"] == SEAL_SORT:
        _went(victim)


def seal_team(session, row, relation):
    """A seal dungeon takes the leader's team, all on the monster's map; the monster it names goes."""
    if row["duplicateid"] not in SEAL_DUNGEONS:
        return []
    team, player = teams.team_of(session), world.player_of(session)
    if not team or team.leader != session.character.id or len(team.members) < SEAL_TEAM or not player:
        return None
    monster = next((each for each in _seal_monsters(player.stage)
                    if each.id & 0xFFFFFFFF == relation and each.type == row["linkmonster"]), None)
    if not monster or terrain.distance(player.cell, monster.cell) > NEAR:
        return None
    mates = [each for each in teams.members_online(session) if each is not session]
    if any(not world.player_of(mate) or world.player_of(mate).stage is not player.stage for mate in mates):
        return None
    _subdue(monster)
    return mates


dungeons.entrants.append(seal_team)
