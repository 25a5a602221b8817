"""The guilds, which all the servers share: founding and joining, posts, records, welfare, donations, the boss, the
skills and the exchange depot. Command 1076 carries every request and most answers."""

import itertools
from dataclasses import dataclass, field

from .. import action, command, hooks, pack, wire
from . import combat, hero, items, maps, messages, skills, world
from .hero import Attr

MSG_GANG, MSG_GANGINFO, MSG_GANGMEMBERLIST, MSG_GANGEVENT = 1076, 1077, 1078, 1037
ACTION_XIANMENG = 2019
ACTION = "u8 i64 i64 i64 text"
(QUERY_ALL, QUERY_INFO, QUERY_MEMBERS, JOIN, CREATE, NOTICE, EXIT, KICK, POST, COUNT, RECORDS, SET_JOIN, INVITE,
 MINE, CONTRIBUTION, IMPEACH, SUMMON, BOSS_STATE, ENTER_BOSS, LEAVE_BOSS, BOX, AWARD_BOX, WAR_INFO, WELFARE,
 AWARD_WELFARE, DEPOT, SELL, BUY, EXCHANGE_COUNT, DEPOT_EVENTS, RESOURCES, FLY_TO_LEADER, INVITATION_ANSWER) = (
    1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 18, 19, 20, 24, 29, 32, 33, 34, 35, 36, 37, 38, 43, 44, 48, 52, 53, 54, 55,
    56, 61, 66)
INFO_ADD, MEMBERS_ADD, MEMBERS_UPDATE = 1, 1, 2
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

DEPOT_POSITION = 73
INFO_DEPOT = 6  # the item message that fills a guild depot
DEPOT_DAYS = 20
DAY = 24 * 60 * 60
EXCHANGE_COST = {20: (600, 800), 40: (800, 1600), 60: (1000, 2000), 80: (1200, 2400), 100: (1500, 3000),
                 120: (2000, 4000)}
PRICE_FACTORS = (2, 1.5, 1, 0.6, 0.3)
DAILY_GIFTS = 10
PURPLE, ORANGE = 3, 4
GUILD_SKILLS = range(4000, 5000)
RECORDS_A_PAGE = 9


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
    members: dict = field(default_factory=dict)  # character id -> Member
    events: list = field(default_factory=list)  # packed member records, oldest first
    donations: list = field(default_factory=list)
    day: str = ""
    today_con: int = 0
    boss_day: str = ""
    boss_ends: float = 0
    boss_stage: object = None
    banknotes: int = 0
    depot: list = field(default_factory=list)  # items.Item at DEPOT_POSITION, with the second it came as `expires`


@dataclass
class Guilds:
    by_id: dict = field(default_factory=dict)
    ids: object = field(default_factory=lambda: itertools.count(1))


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


def _info(session, guild, act=INFO_ADD):
    leader = session.sandbox.characters.get(guild.leader)
    session.send(MSG_GANGINFO, pack("u8 i64 i16 name u64 name u32 u8 u32 u32 u32 u8 u8 u8 u32 i64 i32 text", act,
                                    guild.id, guild.id, guild.name, guild.leader, leader.name if leader else "", 0,
                                    guild.level, guild.exp, len(guild.members), guild.join, guild.camp, guild.level,
                                    0, 0, _fight_power(session, guild), 0, guild.notice))


def _fight_power(session, guild):
    return sum(session.sandbox.characters.get(member)[hero.Hero].level * 1000 for member in guild.members)


def _member_record(session, character, member):
    numbers = character[hero.Hero]
    online = ONLINE if session.sandbox.session_of(character) else OFFLINE
    return pack("u64 u8 i16 u8 u8 u8 u32 i64 i64 u32 u8 name u32 i32", character.id, 0, numbers.level, member.post,
                character.sex, online, member.con, member.allcon, member.left_at, numbers.level * 1000,
                character.profession, character.name, member.joined, 0)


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


def _send_boss(session, guild):
    state = _boss_state(session, guild)
    seconds = max(int(guild.boss_ends - session.clock.now()), 0) if state == BOSS_UP else 0
    _send(session, BOSS_STATE, state, seconds, guild.level)


def _join(session, guild, character):
    guild.members[character.id] = Member(joined=_stamp(session, "%y%m%d"))
    _event(session, guild, EVENT_JOIN, character)
    if joiner := session.sandbox.session_of(character):
        _send(joiner, MINE, guild.id)
        _send(joiner, JOIN, guild.id)
        _refresh_looks(joiner, guild)
    for each in _sessions(guild, session.sandbox):
        if each.character.id != character.id:
            _send_members(each, guild, [character.id])
            _info(each, guild)


def _leave(session, guild, character):
    del guild.members[character.id]
    if gone := session.sandbox.session_of(character):
        _refresh_looks(gone, None)
    if not guild.members:
        del _state(session.sandbox).by_id[guild.id]


def _gain_experience(session, guild, amount):
    """A guild rises a level each time its experience reaches the next level's."""
    guild.exp += amount
    while (row := session.db.row("client_zr_base_gang_lev", id=guild.level + 1)) and guild.exp >= row["needexp"]:
        guild.level += 1
        _to_all(guild, session, LEVEL_UP, guild.level, guild.exp)


# Requests


def _query_all(session, guild, request):
    page, count = request[1], request[2] or 7
    listed = sorted(_state(session.sandbox).by_id.values(), key=lambda each: each.id)
    for each in listed[page * count:(page + 1) * count]:
        _info(session, each)
    _send(session, QUERY_ALL, page, int(len(listed) > (page + 1) * count))


def _query_info(session, guild, request):
    if wanted := _state(session.sandbox).by_id.get(request[1]):
        _info(session, wanted)


def _query_members(session, guild, _):
    if guild:
        _send_members(session, guild)


def _count(session, guild, _):
    _send(session, COUNT, len(_state(session.sandbox).by_id))


def _mine(session, guild, _):
    _send(session, MINE, guild.id if guild else 0)


def _create(session, guild, request):
    numbers, name = session.character[hero.Hero], request[4].strip()
    state = _state(session.sandbox)
    camp_guilds = [each for each in state.by_id.values() if each.camp == numbers.country]
    if guild or numbers.level < CREATE_LEVEL or not numbers.country or not 2 <= len(name) <= 6:
        return
    if any(each.name == name for each in state.by_id.values()):
        return messages.tell(session, "该仙盟名字已被使用")
    paid = items.take(session, CREATE_ITEM) if request[1] == 2 else \
        len(camp_guilds) < FREE_GUILDS or items.pay_copper(session, CREATE_COPPER)
    if not paid:
        return
    made_id = next(state.ids)
    made = state.by_id[made_id] = Guild(made_id, name, numbers.country, session.character.id)
    made.members[session.character.id] = Member(post=LEADER, joined=_stamp(session, "%y%m%d"))
    _send(session, MINE, made.id)
    _send(session, CREATE, made.id)
    _refresh_looks(session, made)


def _apply(session, guild, request):
    wanted = _state(session.sandbox).by_id.get(request[1])
    numbers = session.character[hero.Hero]
    if guild or not wanted or wanted.camp != numbers.country or len(wanted.members) >= _cap(session, wanted.level):
        return
    if wanted.join // JOIN_MODE == NOT_ALLOWED or numbers.level < wanted.join % 1000:
        return messages.tell(session, "该仙盟不允许任何人加入！")
    _join(session, wanted, session.character)


def _notice(session, guild, request):
    if guild and guild.members[session.character.id].post in (LEADER, VICE_LEADER):
        guild.notice = request[4][:360]
        _event(session, guild, EVENT_NOTICE, session.character)
        _to_all(guild, session, NOTICE, session.character.id, 0, 0, guild.notice)


def _exit(session, guild, _):
    if not guild or (guild.members[session.character.id].post == LEADER and len(guild.members) > 1):
        return
    _event(session, guild, EVENT_LEAVE, session.character)
    _to_all(guild, session, EXIT, len(guild.members) - 1, session.character.id)
    _leave(session, guild, session.character)


def _kick(session, guild, request):
    target = session.sandbox.characters.get(request[1])
    if not guild or not target or target.id not in guild.members or target.id == session.character.id:
        return
    if guild.members[session.character.id].post not in (LEADER, VICE_LEADER) or guild.members[target.id].post == LEADER:
        return
    _event(session, guild, EVENT_KICK, target, session.character)
    _to_all(guild, session, KICK, target.id, len(guild.members) - 1)
    _leave(session, guild, target)


def _post(session, guild, request):
    target, post = session.sandbox.characters.get(request[1]), request[2]
    if not guild or not target or target.id not in guild.members or not LEADER <= post <= MEMBER:
        return
    mine = guild.members[session.character.id].post
    if mine not in (LEADER, VICE_LEADER) or (post in (LEADER, VICE_LEADER) and mine != LEADER):
        return
    if post == LEADER:
        guild.members[session.character.id].post, guild.leader = MEMBER, target.id
        _to_all(guild, session, POST, session.character.id, MEMBER)
    guild.members[target.id].post = post
    _event(session, guild, EVENT_POST, target, session.character)
    _to_all(guild, session, POST, target.id, post)


def _records(session, guild, request):
    kind, page = request[1], max(request[2] // 1000, 1)
    if not guild:
        return
    if kind == 2:
        kept = guild.events
    elif kind == 3:
        kept = guild.donations
    else:
        kept = []
    shown = list(reversed(kept))[(page - 1) * RECORDS_A_PAGE:page * RECORDS_A_PAGE]
    for batch in wire.batches(shown, 4):
        session.send(MSG_GANGEVENT, pack("u8 u8 i16", kind, len(batch), len(kept)), *batch)


def _set_join(session, guild, request):
    if guild and guild.members[session.character.id].post in (LEADER, VICE_LEADER):
        guild.join = request[1]
        _send(session, SET_JOIN, guild.join)


def _invite(session, guild, request):
    name = request[4]
    target = next((each for each in session.sandbox.sessions() if each.character and each.character.name == name), None)
    if not guild or not target or guild_of(target.character, session.sandbox):
        return messages.tell(session, "该玩家不在线或已有仙盟")
    _send(target, INVITE, guild.id, target.character.id, 0, f"{guild.name}|{session.character.name}")
    messages.tell(session, "邀请发送成功！")


def _answer_invitation(session, guild, request):
    wanted = _state(session.sandbox).by_id.get(request[1])
    if request[2] == 1 and wanted and not guild and len(wanted.members) < _cap(session, wanted.level):
        _join(session, wanted, session.character)


def _impeach(session, guild, _):
    if not guild or guild.leader == session.character.id or not hero.spend(session, Attr.EMONEY, IMPEACH_GOLD):
        return
    old = guild.leader
    guild.members[old].post, guild.members[session.character.id].post = MEMBER, LEADER
    guild.leader = session.character.id
    _event(session, guild, EVENT_IMPEACH, session.character)
    _to_all(guild, session, POST, old, MEMBER)
    _to_all(guild, session, POST, session.character.id, LEADER)


def _welfare(session, guild, _):
    if guild:
        _roll_day(session, guild)
        _send(session, WELFARE, guild.today_con, _claimable(session, guild, guild.members[session.character.id]))


def _award_welfare(session, guild, _):
    if not guild:
        return
    member = guild.members[session.character.id]
    packs = _claimable(session, guild, member)
    if packs and items.give(session, FULI_ITEM, packs):
        member.welfare_claimed += packs
    _send(session, AWARD_WELFARE, _claimable(session, guild, member))
    _welfare(session, guild, None)


def _summon(session, guild, _):
    if not guild or guild.members[session.character.id].post not in (LEADER, VICE_LEADER) or guild.level < 2:
        return
    if guild.boss_day == _today(session):
        return messages.tell(session, "仙盟BOSS已经一天只能召唤一次，请明天再来！")
    guild.boss_day, guild.boss_ends, guild.boss_stage = _today(session), session.clock.now() + BOSS_SECONDS, None
    for each in _sessions(guild, session.sandbox):
        _send_boss(each, guild)


def _boss(session, guild, _):
    if guild:
        _send_boss(session, guild)


def _enter_boss(session, guild, _):
    if not guild or _boss_state(session, guild) != BOSS_UP:
        return
    stages = session.sandbox[world.World].stages
    stage = guild.boss_stage
    if stage is None or (stage.server.id, stage.id) not in stages:
        stage = guild.boss_stage = world.new_instance(session.server, BOSS_MAP)
        world.spawn(stage, BOSS_MONSTER, BOSS_CELL)
    maps.send_to(session, stage)


def _leave_boss(session, guild, _):
    if (player := world.player_of(session)) and player.stage.map == BOSS_MAP:
        maps.send_back(session)


def _resources(session, guild, _):
    _send(session, RESOURCES, guild.banknotes if guild else 0, 0)


def _depot_day(session, item):
    days = int((session.clock.now() - (item.expires - DEPOT_DAYS * DAY)) // DAY)
    return min(max(days, 0) + 1, len(PRICE_FACTORS))


def _cost(row):
    costs = EXCHANGE_COST.get(row["reqlevel"]) if row else None
    return costs[row["color"] - PURPLE] if costs and row["color"] in (PURPLE, ORANGE) else 0


def _depot(session, guild, request):
    if guild and request[1] == DEPOT_POSITION:
        for item in guild.depot:
            items.describe(session, item, INFO_DEPOT)
    _send(session, DEPOT, request[1])


def _gifts_today(session, member):
    if member.gifts_day != _today(session):
        member.gifts_day, member.gifts = _today(session), 0
    return member.gifts


def _sell(session, guild, request):
    if not guild:
        return
    inventory, member = session.character[items.Inventory], guild.members[session.character.id]
    item = inventory.get(request[1], items.BAG)
    row = item and items.template(session.db, item.type)
    if not item or item.bound or not row or not row["equipposition"] or not _cost(row):
        return _send(session, SELL, 0, 0, request[1])
    if _gifts_today(session, member) >= DAILY_GIFTS:
        return _send(session, SELL, 0, member.gifts, request[1])
    member.gifts += 1
    guild.banknotes += _cost(row)
    inventory.items.remove(item)
    items.report(session, items.REPORT_DROP, item.id)
    item.position, item.expires = DEPOT_POSITION, int(session.clock.now()) + DEPOT_DAYS * DAY
    guild.depot.append(item)
    items.describe(session, item, INFO_DEPOT)
    _send(session, SELL, 1, member.gifts, item.id)
    _to_all(guild, session, RESOURCES, guild.banknotes)


def _buy(session, guild, request):
    item = guild and next((each for each in guild.depot if each.id == request[1]), None)
    if not item:
        return _send(session, BUY, 0, 0, request[1])
    price = int(PRICE_FACTORS[_depot_day(session, item) - 1] * _cost(items.template(session.db, item.type)))
    if guild.banknotes < price or not items.free_slots(session.character):
        return _send(session, BUY, 0, 0, item.id)
    guild.banknotes -= price
    guild.depot.remove(item)
    item.position, item.expires = items.BAG, 0
    session.character[items.Inventory].items.append(item)
    items.describe(session, item)
    _send(session, BUY, 1, 1, item.id)
    _to_all(guild, session, RESOURCES, guild.banknotes)


def _exchange_count(session, guild, _):
    member = guild and guild.members[session.character.id]
    _send(session, EXCHANGE_COUNT, _gifts_today(session, member) if member else 0, DAILY_GIFTS)


def _plain_answer(act):
    """For the requests whose answer only the scripts read."""
    return lambda session, guild, request: _send(session, act)


HANDLERS = {
    QUERY_ALL: _query_all, QUERY_INFO: _query_info, QUERY_MEMBERS: _query_members, JOIN: _apply, CREATE: _create,
    NOTICE: _notice, EXIT: _exit, KICK: _kick, POST: _post, COUNT: _count, RECORDS: _records, SET_JOIN: _set_join,
    INVITE: _invite, MINE: _mine, IMPEACH: _impeach, SUMMON: _summon, BOSS_STATE: _boss, ENTER_BOSS: _enter_boss,
    LEAVE_BOSS: _leave_boss, BOX: _plain_answer(BOX), AWARD_BOX: _plain_answer(AWARD_BOX),
    WAR_INFO: _plain_answer(WAR_INFO), WELFARE: _welfare, AWARD_WELFARE: _award_welfare, DEPOT: _depot, SELL: _sell,
    BUY: _buy, EXCHANGE_COUNT: _exchange_count, DEPOT_EVENTS: _plain_answer(DEPOT_EVENTS), RESOURCES: _resources,
    FLY_TO_LEADER: _plain_answer(FLY_TO_LEADER), INVITATION_ANSWER: _answer_invitation,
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


@action(ACTION_XIANMENG)
def donate(session, request):
    guild = guild_of(session.character, session.sandbox)
    if not guild:
        return
    member = guild.members[session.character.id]
    if request.p1 == 1 and _may_donate(session, member) and request.p3 in DONATIONS:
        attribute, price, gain = DONATIONS[request.p3]
        paid = items.pay_copper(session, price) if attribute is None else hero.spend(session, attribute, price)
        if paid:
            _roll_day(session, guild)
            member.donated_on = _today(session)
            member.con += gain
            member.allcon += gain
            guild.today_con += gain
            _gain_experience(session, guild, gain)
            money = (price if attribute is None else 0, price if attribute == Attr.EMONEY else 0,
                     price if attribute == Attr.EMONEY2 else 0)
            guild.donations.append(pack("u8 u32 name u32 u32 u32 u32 u32 i32 i32", DONATION_EVENT,
                                        _stamp(session, "%y%m%d%H%M"), session.character.name, gain, *money, 0, 0, 0))
            _to_all(guild, session, CONTRIBUTION, session.character.id, member.con, member.allcon)
            session.send_action(ACTION_XIANMENG, 1, 0, request.p3)
    session.send_action(ACTION_XIANMENG, 2, int(not _may_donate(session, member)))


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
    session.send(skills.MSG_MAGIC, pack(skills.MAGIC_ACTION, skills.UPGRADE, session.character.id, request.type, 0,
                                        level))


@combat.killed
def boss_killed(session, monster):
    guild = guild_of(session.character, session.sandbox)
    if guild and monster.stage is guild.boss_stage and monster.row["id"] == BOSS_MONSTER:
        guild.boss_ends = session.clock.now()
        for each in _sessions(guild, session.sandbox):
            _send_boss(each, guild)


@world.dressing
def wear_the_name(player):
    if player.session and (guild := guild_of(player.character, player.session.sandbox)):
        player.looks.gang_id, player.looks.gang_name = guild.id, guild.name


@hooks.logout
def went_offline(session):
    if session.character and (guild := guild_of(session.character, session.sandbox)):
        guild.members[session.character.id].left_at = _stamp(session, "%Y%m%d%H%M%S")


def found(sandbox, character, name, camp=1):
    """A guild led by a character who is not playing."""
    state = _state(sandbox)
    made_id = next(state.ids)
    made = state.by_id[made_id] = Guild(made_id, name, camp, character.id)
    made.members[character.id] = Member(post=LEADER)
    return made


def members_online(character, sandbox):
    """The sessions of the character's guild mates, the character's own included; none outside a guild."""
    guild = guild_of(character, sandbox)
    return _sessions(guild, sandbox) if guild else []


def pay_contribution(session, amount):
    """Adds to a member's contribution, and tells the guild."""
    guild = guild_of(session.character, session.sandbox)
    if not guild:
        return
    member = guild.members[session.character.id]
    member.con += amount
    member.allcon += amount
    _to_all(guild, session, CONTRIBUTION, session.character.id, member.con, member.allcon)
