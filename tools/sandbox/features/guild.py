"""The guilds, which all the servers share: founding and joining, posts, records, welfare, donations, the boss, the
skills and the exchange depot. Command 1076 carries every request and most answers; guild_requests.py and
guild_depot.py answer most of them, and guild_contribution.py the donations."""

import logging
import math
from dataclasses import dataclass, field

from .. import Hook, command, hooks, kept, pack, wire
from ..characters import NOT_KEPT
from . import combat, hero, items, skills, world
from .hero import Attr

MSG_GANG, MSG_GANGINFO, MSG_GANGMEMBERLIST, MSG_GANGEVENT = 1076, 1077, 1078, 1037
ACTION_XIANMENG = 2019
ACTION = "u8 i64 i64 i64 text"
(QUERY_ALL, QUERY_INFO, QUERY_MEMBERS, JOIN, CREATE, NOTICE, EXIT, KICK, POST, COUNT, RECORDS, SET_JOIN, INVITE,
 MINE, CONTRIBUTION, IMPEACH, SUMMON, BOSS_STATE, ENTER_BOSS, LEAVE_BOSS, BOX, AWARD_BOX, WAR_INFO, WELFARE,
 AWARD_WELFARE, DEPOT, SELL, BUY, EXCHANGE_COUNT, DEPOT_EVENTS, RESOURCES, FLY_TO_LEADER, INVITATION_ANSWER) = (
    1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 18, 19, 20, 24, 29, 32, 33, 34, 35, 36, 37, 38, 43, 44, 48, 52, 53, 54, 55,
    56, 61, 66)
INFO_ADD, INFO_UPDATE, MEMBERS_ADD, MEMBERS_UPDATE = 1, 2, 1, 2
LEVEL_UP = 6
LEADER, VICE_LEADER, ELDER, MEMBER = 1, 2, 3, 5
ONLINE, OFFLINE = 1, 2
CREATE_LEVEL, CREATE_COPPER, FREE_GUILDS, CREATE_ITEM = 30, 500_000, 3, 95000210
NOT_ALLOWED = 2
JOIN_MODE = 1_000_000

# Donations by kind: what they cost, and the contribution that they bring
DONATIONS = {1: (Attr.EMONEY, 100, 50_000), 2: (Attr.EMONEY2, 50, 20_000), 3: (None, 500_000, 5_000)}
DONATION_EVENT = 52
EVENT_JOIN, EVENT_LEAVE, EVENT_KICK, EVENT_POST, EVENT_IMPEACH, EVENT_NOTICE = 1, 2, 3, 4, 5, 12
FULI_ITEM = 95001116
FULI_THRESHOLDS = (30_000, 60_000, 100_000, 200_000)

BOSS_MAP, BOSS_MONSTER, BOSS_CELL = 21044, 21044001, (92, 118)
BOSS_UP, BOSS_SUMMONED = 3, 4
BOSS_SECONDS = 1800
IMPEACH_GOLD = 50

GUILD_SKILLS = range(4000, 5000)
RECORDS_A_PAGE = 9

log = logging.getLogger("sandbox")

standing = Hook()  # (sandbox, character): he joined or left a guild, his guild rose a level, or he learned its skill


@dataclass
class Member:
    post: int = MEMBER
    con: int = 0
    allcon: int = 0
    joined: int = 0  # the digits of yyMMdd
    left_at: int = 0  # the digits of yyyyMMddHHmmss
    donated_on: str = ""
    welfare_claimed: int = 0
    welfare_day: str = ""
    gifts: int = 0
    gifts_day: str = ""

    def earn(self, amount):
        """The contribution to spend goes no higher than its 32-bit word in the member record holds: past that the
        client wrapped it. The whole, which goes in a wider one, keeps counting."""
        self.con = min(self.con + amount, hero.MAX_WORD)
        self.allcon += amount


@dataclass
class Guild:
    id: int
    name: str
    camp: int
    leader: int
    level: int = 1
    exp: int = 0
    join: int = JOIN_MODE + 44
    notice: str = ""
    members: dict[int, Member] = field(default_factory=dict)  # by character id
    events: list[bytes] = field(default_factory=list)  # packed member records, oldest first
    donations: list[bytes] = field(default_factory=list)
    day: str = ""
    today_con: int = 0
    boss_day: str = ""
    boss_ends: float = field(default=0, metadata=NOT_KEPT)  # a running boss dies with the sandbox
    boss_stage: object = field(default=None, metadata=NOT_KEPT)
    banknotes: int = 0
    depot: list[items.Item] = field(default_factory=list)  # at DEPOT_POSITION, with the second it came as `expires`


@kept("guilds", upgrade=items.renumbering(
    lambda state: [items.renumber_all(each.get("depot", [])) for each in state.get("by_id", {}).values()]))
class Guilds:
    by_id: dict[int, Guild] = field(default_factory=dict)
    next_id: int = 1
    numbering: int = items.NUMBERING
    departed: dict[int, Member] = field(default_factory=dict)  # by character id: the record he left his guild with

    def new(self, name, camp, leader, joined=0):
        """A guild of one, its leader."""
        made = self.by_id[self.next_id] = Guild(self.next_id, name, camp, leader)
        made.members[leader] = self.member(leader, post=LEADER, joined=joined)
        self.next_id += 1
        return made

    def member(self, id, **numbers):
        """The record of a character who comes into a guild. What he did today stays his, here or in another guild:
        leaving does not give him the day's donation, welfare packs or depot gifts again."""
        made = Member(**numbers)
        if before := self.departed.pop(id, None):
            made.donated_on, made.welfare_day, made.welfare_claimed = (before.donated_on, before.welfare_day,
                                                                       before.welfare_claimed)
            made.gifts_day, made.gifts = before.gifts_day, before.gifts
        return made


# Helpers


def _state(sandbox):
    return sandbox[Guilds]


def guild_of(character, sandbox):
    """The character's guild, or None."""
    return next((guild for guild in _state(sandbox).by_id.values() if character.id in guild.members), None)


def _today(session):
    return session.clock.local().date().isoformat()


def _stamp(session, pattern):
    return int(session.clock.local().strftime(pattern))


def _send(session, act, d1=0, d2=0, d3=0, other=""):
    session.send(MSG_GANG, pack(ACTION, act, d1, d2, d3, other))


def _sessions(guild, sandbox):
    found = (sandbox.session_of(sandbox.characters.get(member)) for member in guild.members)
    return [session for session in found if session]


def _to_all(guild, session, act, d1=0, d2=0, d3=0, other=""):
    for each in _sessions(guild, session.sandbox):
        _send(each, act, d1, d2, d3, other)


def _cap(session, level):
    row = session.db.row("client_zr_base_gang_lev", id=level)
    return row["member"] if row else 0


def _info(session, guild, act=INFO_ADD, ranks=None):
    """A guild's record. Its place is that of the guild rank list: pass `ranked(session)` when sending many."""
    ranks = ranks if ranks is not None else ranked(session)
    place, power = next((number, power) for number, (power, each) in enumerate(ranks, 1) if each is guild)
    leader = session.sandbox.characters.get(guild.leader)
    session.send(MSG_GANGINFO, pack("u8 i64 i16 name u64 name u32 u8 u32 u32 u32 u8 u8 u8 u32 i64 i32 text", act,
                                    guild.id, place, guild.name, guild.leader, leader.name if leader else "", 0,
                                    guild.level, guild.exp, len(guild.members), guild.join, guild.camp, guild.level,
                                    0, 0, power, 0, guild.notice))


def _fight_power(session, guild):
    return sum(combat.fight_power(session.sandbox.characters.get(member), session.db) for member in guild.members)


def ranked(session):
    """(fight power, guild) of every guild, the strongest first: the guild rank list, and each guild's place."""
    powers = [(_fight_power(session, each), each) for each in _state(session.sandbox).by_id.values()]
    return sorted(powers, key=lambda pair: (-pair[0], pair[1].id))


def _member_record(session, character, member, online=None):
    numbers = character[hero.Hero]
    online = online or (ONLINE if session.sandbox.session_of(character) else OFFLINE)
    return pack("u64 u8 i16 u8 u8 u8 u32 i64 i64 u32 u8 name u32 i32", character.id, 0, numbers.level, member.post,
                character.sex, online, member.con, member.allcon, member.left_at,
                combat.fight_power(character, session.db), character.profession, character.name, member.joined, 0)


def _send_members(session, guild, ids=None, act=MEMBERS_ADD):
    records = [_member_record(session, session.sandbox.characters.get(member), guild.members[member])
               for member in (ids if ids is not None else guild.members)]
    for batch in wire.batches(records, 2):
        session.send(MSG_GANGMEMBERLIST, pack("u8 u8", act, len(batch)), *batch)


def _refresh_looks(session, guild):
    if player := world.player_of(session):
        player.looks.gang_id, player.looks.gang_name = (guild.id, guild.name) if guild else (0, "")
        world.refresh(player)


def _event(session, guild, kind, target, source=None, number=0):
    post_of = lambda character: guild.members[character.id].post if character and character.id in guild.members else 0
    guild.events.append(pack("u8 u32 u8 name u8 name u32 u32", kind, _stamp(session, "%y%m%d%H%M"), post_of(target),
                             target.name if target else "", post_of(source), source.name if source else "", number, 0))


def _roll_day(session, guild):
    if guild.day != _today(session):
        guild.day, guild.today_con = _today(session), 0


def _may_donate(session, member):
    return member.donated_on != _today(session)


def _claimable(session, guild, member):
    _roll_day(session, guild)
    if member.welfare_day != _today(session):
        member.welfare_day, member.welfare_claimed = _today(session), 0
    reached = sum(guild.today_con >= threshold for threshold in FULI_THRESHOLDS)
    return max(reached - member.welfare_claimed, 0)


def _boss_state(session, guild):
    if guild.boss_day != _today(session):
        return 0
    return BOSS_UP if session.clock.now() < guild.boss_ends else BOSS_SUMMONED


def _boss_row(session, guild):
    """The boss of the guild's level: the last row of the boss table that the level reaches, whose rewards the boss
    panel shows."""
    return max((row["id"] for row in session.db.rows("client_gangboss") if row["id"] <= guild.level), default=0)


def _send_boss(session, guild):
    state = _boss_state(session, guild)
    # Whole seconds rounded up: the panel counts down from them, and would end before the boss.
    seconds = max(math.ceil(guild.boss_ends - session.clock.now()), 0) if state == BOSS_UP else 0
    _send(session, BOSS_STATE, state, seconds, _boss_row(session, guild))


def _join(session, guild, character):
    guild.members[character.id] = _state(session.sandbox).member(character.id, joined=_stamp(session, "%y%m%d"))
    standing.run(session.sandbox, character)
    _event(session, guild, EVENT_JOIN, character)
    if joiner := session.sandbox.session_of(character):
        _send(joiner, MINE, guild.id)
        _send(joiner, JOIN, guild.id)
        # He joins from the guild dialog, which asked for the banknotes when it opened: they would read 0 until the
        # next change, and the depot would refuse him a piece that the guild can pay for.
        _send(joiner, RESOURCES, guild.banknotes)
        _refresh_looks(joiner, guild)
    for each in _sessions(guild, session.sandbox):
        if each.character.id != character.id:
            _send_members(each, guild, [character.id])
            _info(each, guild)


def _leave(session, guild, character):
    _state(session.sandbox).departed[character.id] = guild.members.pop(character.id)
    if gone := session.sandbox.session_of(character):
        _refresh_looks(gone, None)
        _send(gone, BOSS_STATE)  # no boss is his now: that of a guild he joins next is news to him
    if not guild.members:
        del _state(session.sandbox).by_id[guild.id]
    standing.run(session.sandbox, character)


def _gain_experience(session, guild, amount):
    """A guild rises a level each time its experience reaches the next level's. The members are told the level and the
    experience after every gain, as the guild's information shows both."""
    guild.exp += amount
    was = guild.level
    while (row := session.db.row("client_zr_base_gang_lev", id=guild.level + 1)) and guild.exp >= row["needexp"]:
        guild.level += 1
    if guild.level != was:
        for member in guild.members:
            standing.run(session.sandbox, session.sandbox.characters.get(member))
    _to_all(guild, session, LEVEL_UP, guild.level, guild.exp)


def _plain_answer(act):
    """For the requests whose answer only the scripts read."""
    return lambda session, guild, request: _send(session, act)


HANDLERS = {
    BOX: _plain_answer(BOX), AWARD_BOX: _plain_answer(AWARD_BOX), WAR_INFO: _plain_answer(WAR_INFO),
    DEPOT_EVENTS: _plain_answer(DEPOT_EVENTS), FLY_TO_LEADER: _plain_answer(FLY_TO_LEADER),
}


# The emperor's and the cross-server fights, equipment applications, worship: the scripts read what little comes back.
for _act in (28, 39, 40, 41, 42, 45, 46, 47, 49, 50, 51, 58, 59, 63, 64):
    HANDLERS[_act] = _plain_answer(_act)


@command(MSG_GANG)
def gang(session, reader):
    request = reader.read(ACTION)
    if handler := HANDLERS.get(request[0]):
        handler(session, guild_of(session.character, session.sandbox), request)
    else:
        session.sandbox.note_unknown(f"guild action {request[0]}")


@skills.raising
def learn(session, request):
    guild = guild_of(session.character, session.sandbox)
    if request.type not in GUILD_SKILLS or not guild:
        return
    level = session.character[skills.Book].levels.get(request.type, 0) + 1
    row = skills.row_of(session.db, request.type, level)
    if not row or row["needlevel"] > guild.level:
        return
    if row["needitemtype"] and not items.take(session, row["needitemtype"], row["needitemcount"]):
        return
    skills.teach(session, request.type, level)
    standing.run(session.sandbox, session.character)  # the skill is part of the guild's node
    session.send(skills.MSG_MAGIC, pack(skills.MAGIC_ACTION, skills.UPGRADE, session.character.id, request.type, 0,
                                        level))


@world.dressing
def wear_the_name(player):
    if player.session and (guild := guild_of(player.character, player.session.sandbox)):
        player.looks.gang_id, player.looks.gang_name = guild.id, guild.name


@hooks.start
def forget_the_missing(sandbox):
    """Drops the members whose characters are no longer on disk, as if they had left: the best post left leads a
    guild whose leader went, and a guild that nobody is left in is dissolved."""
    state = _state(sandbox)
    for guild in list(state.by_id.values()):
        missing = [member for member in guild.members if not sandbox.characters.get(member)]
        if not missing:
            continue
        log.warning("guild %s drops the members that have no character: %s", guild.id, missing)
        for member in missing:
            del guild.members[member]
        if not guild.members:
            del state.by_id[guild.id]
        elif guild.leader not in guild.members:
            guild.leader = min(guild.members, key=lambda id: (guild.members[id].post, -guild.members[id].allcon, id))
            guild.members[guild.leader].post = LEADER
        sandbox.keep()


def _tell_mates(session, guild, online):
    """The mates online see a member come and go in their member lists at once."""
    record = _member_record(session, session.character, guild.members[session.character.id], online)
    for each in _sessions(guild, session.sandbox):
        if each is not session:
            each.send(MSG_GANGMEMBERLIST, pack("u8 u8", MEMBERS_UPDATE, 1), record)


@hooks.enter
def came_online(session):
    if not session.entered and (guild := guild_of(session.character, session.sandbox)):
        _tell_mates(session, guild, ONLINE)


@hooks.logout
def went_offline(session):
    if session.character and (guild := guild_of(session.character, session.sandbox)):
        guild.members[session.character.id].left_at = _stamp(session, "%Y%m%d%H%M%S")
        _tell_mates(session, guild, OFFLINE)


def found(sandbox, character, name, camp=1):
    """A guild led by a character who is not playing."""
    made = _state(sandbox).new(name, camp, character.id)
    sandbox.keep()
    standing.run(sandbox, character)
    return made


def members_online(character, sandbox):
    """The sessions of the character's guild mates, the character's own included; none outside a guild."""
    guild = guild_of(character, sandbox)
    return _sessions(guild, sandbox) if guild else []
