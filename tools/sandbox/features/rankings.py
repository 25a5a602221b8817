"""The rank lists (command 1033): pages of ten of a list of everyone the sandbox keeps or plays, ranked by the part
of their growth that the list measures, and the hero's own place (generic action 5)."""

from dataclasses import dataclass, field

from .. import Character, action, command, pack
from ..wire import batches
from . import combat, equipment, fashion, gems, guild, hero, profile, treasure_cave, world
from .actors import Player

MSG_RANKLIST = 1033
ACTION_REQUEST_MYRANK = 5
ENTRY = "u64 name u32 u32 u32 u32 u8 i64 name u8 i32"
HEAD_SIZE = 11
FIGHT_POWER, PET, RIDE, WING, FASHION, GOD_WEAPON, GEM, HALLOWS, EQUIP = 101, 103, 104, 105, 106, 107, 108, 110, 115
GUILD_FIGHT_POWER, CAVE_EXP, CAVE_MONEY = 151, 267, 269
CAVE_KINDS = {CAVE_EXP: 1, CAVE_MONEY: 3}
CAVE_LEVELS_A_FLOOR = 4
# Clear of the companion and the veteran's acquaintances, who take the ids from 9_100_001.
FIRST_LISTED_ID = 9_200_001
# Players who are only on the lists: name, profession, level. Enough for several pages. A name is a player's own: none
# is the companion's or an acquaintance's, whom private chat and a search by name would take for the listed one.
LISTED = (("云中君", 1, 96), ("湘君", 2, 94), ("九辩", 4, 91), ("大招", 3, 89), ("大司命", 1, 87),
          ("九怀", 2, 84), ("山鬼", 4, 82), ("东君", 3, 80), ("国殇", 1, 78), ("礼魂", 2, 75), ("九歌", 4, 73),
          ("天问", 3, 71), ("离骚", 1, 69), ("招魂", 2, 66), ("卜居", 4, 64), ("渔父", 3, 62), ("橘颂", 1, 60),
          ("惜诵", 2, 57), ("涉江", 4, 55), ("哀郢", 3, 53), ("抽思", 1, 50), ("怀沙", 2, 48), ("思美人", 4, 46),
          ("惜往日", 3, 43), ("悲回风", 1, 41), ("远游", 2, 38))


# The listed players play on the first server, where the scripted players live too.
HOME_SERVER = 1


@dataclass
class _Listed:
    players: dict = field(default_factory=dict)  # id -> Character


def listed(sandbox):
    """The players who stand only on the lists, made on first use and grown as far as their level lets them."""
    known = sandbox[_Listed]
    if not known.players:
        for number, (name, profession, level) in enumerate(LISTED):
            character = Character(FIRST_LISTED_ID + number, "", HOME_SERVER, 0, name, profession)
            character[hero.Hero].attributes.update({hero.Attr.LEVEL: level, hero.Attr.LIFE: hero.base_life(level)})
            profile.grow(character, level, sandbox.db)
            known.players[character.id] = character
    return known.players


def everyone(session):
    """The players of the session's server: a list ranks its own server alone, and they are whom its rows name."""
    sandbox, server = session.sandbox, session.character.server
    players = dict(listed(sandbox)) if server == HOME_SERVER else {}
    players.update({character.id: character for character in sandbox.characters if character.server == server})
    for stage in sandbox[world.World].stages.values():
        for actor in stage.all(Player):
            if actor.character.server == server:
                players.setdefault(actor.character.id, actor.character)
    return list(players.values())


def score(db, character, rank_id):
    """The figure that a list ranks the character by."""
    if rank_id == FIGHT_POWER:
        return combat.fight_power(character, db)
    parts = profile.part_gains(character, db)
    named = {RIDE: "ride", WING: "wing", GOD_WEAPON: "weapons", HALLOWS: "hallows"}
    if rank_id in named:
        return profile.power_of(parts[named[rank_id]])
    if rank_id == GEM:
        return profile.power_of(gems.gains(character, db))
    if rank_id == EQUIP:
        return profile.power_of(equipment.worn_gains(character, db))
    if rank_id == FASHION:
        return profile.power_of(fashion.gains(character, db))
    if rank_id in CAVE_KINDS:
        kind = CAVE_KINDS[rank_id]
        if character.id >= FIRST_LISTED_ID and character.id < FIRST_LISTED_ID + len(LISTED):
            # A floor for every few levels, and no more floors than the cave has.
            floors = len(db.query(f"select id from {treasure_cave.FLOORS} where dtype = ?", kind))
            return min(character[hero.Hero].level // CAVE_LEVELS_A_FLOOR, floors)
        return treasure_cave.top_floor(db, character, kind)
    if rank_id == PET:
        return profile.pet_power(character, db)
    return 0


def _player_entries(session, rank_id):
    """(id, name, score, 0, "") of everyone who scores, best first."""
    scored = [(character, score(session.db, character, rank_id)) for character in everyone(session)]
    scored = [(c, figure) for c, figure in scored if figure > 0]
    scored.sort(key=lambda pair: (-pair[1], pair[0].id))
    return [(c.id, c.name, figure, 0, "") for c, figure in scored]


def _guild_entries(session):
    """A guild's row opens its strongest member: (place, member name, summed power, member id, guild)."""
    rows = []
    for place, (total, each) in enumerate(guild.ranked(session), 1):
        members = [session.sandbox.characters.get(member) for member in each.members]
        best = max(members, key=lambda character: (score(session.db, character, FIGHT_POWER), -character.id))
        rows.append((place, best.name, total, best.id, each.name))
    return rows


# Lists that other features keep: rank id -> function(session) giving (id, name, score, stars), best first.
LISTS = {}


def entries(session, rank_id):
    """(id, name, score, second id, other name, stars) of every ranked row, best first."""
    if rank_id in LISTS:
        return [(key, name, score, 0, "", stars) for key, name, score, stars in LISTS[rank_id](session)]
    rows = _guild_entries(session) if rank_id == GUILD_FIGHT_POWER else _player_entries(session, rank_id)
    return [row + (0,) for row in rows]


@command(MSG_RANKLIST)
def rank_list(session, reader):
    """A page of ten is more than a packet holds: it goes as several replies, each numbered from its first entry."""
    rank_id, first, count = reader.read("i16 i32 u8")
    ranked = entries(session, rank_id)
    start = max(first, 1) - 1
    records = [pack(ENTRY, key, name, score, stars, 0, 0, 0, second, other, 0, 0)
               for key, name, score, second, other, stars in ranked[start:start + count]]
    for batch in batches(records, HEAD_SIZE):
        session.send(MSG_RANKLIST, pack("u16 i32 u8 u32", rank_id & 0xFFFF, start + 1, len(batch), len(ranked))
                     + b"".join(batch))
        start += len(batch)


@action(ACTION_REQUEST_MYRANK)
def my_rank(session, request):
    rank_id, me = request.p1, session.character.id
    ranked = entries(session, rank_id)
    key = 3 if rank_id == GUILD_FIGHT_POWER else 0  # a guild row names its member third
    place = next((number + 1 for number, row in enumerate(ranked) if row[key] == me), 0)
    if rank_id == GUILD_FIGHT_POWER:
        own = guild.guild_of(session.character, session.sandbox)
        mine = next((row for row in ranked if own and own.name == row[4]), None)
        place, figure = (ranked.index(mine) + 1, mine[2]) if mine else (0, 0)
    else:
        figure = score(session.db, session.character, rank_id)
    session.send_action(ACTION_REQUEST_MYRANK, rank_id, place, figure)
