"""The boss hub: world and wild bosses (action 2031 and its string messages 3015 and 3092) and the hero's wild kill
chances (action 146); the hub's lucky burst is `lucky_burst`'s.

A wild boss dies when a character kills it and returns after its row's "refreshtime"; each change goes out as a boss
record. Kills of a wild boss use up a chance, which comes back an hour later, and pay the drops of its row; chances are
bought with bound ingots, and with none left a hero's blows take one point off a wild boss. The world bosses are alive
only in the two daily windows: then a character may enter a boss's arena, where every blow sends the damage ranking
(command 1031), inspires buy more damage, and the kill sends each fighter the result (string 3092) with its box and
share (`world_boss_rewards`), and the killer the boss's drops. A boss killed in a window stays dead until the next one:
everyone on the server hears of it, its arena takes nobody more, and its killer joins the boss's record of its last
killers on that server."""

from dataclasses import dataclass, field
from datetime import datetime, time, timedelta

from .. import Hook, action, kept, saved, wire
from ..characters import NOT_KEPT
from . import combat, guild_contribution, hero, items, lucky_burst, maps, messages, vip, world, world_boss_rewards

ACTION_WILD_ATK_NUM, ACTION_CHALLENGEBOSS = 146, 2031
QUERY, ENTER, LEAVE, LUCKY_LIST, OUT_BURST, ENTER_TIMES, BUY_QUERY, BUY, INSPIRE_BACK, INSPIRE = 1, 3, 4, 5, 6, 8, \
    9, 10, 11, 12
STRING_BOSS, STRING_BOSS_DEAD = 3015, 3092
MSG_BATTLEFIELD = 1031
RANK_MINE, RANK_TOP, ACTIVITY_WORLD_BOSS = 1, 2, 12
RANK_FORMAT = "u8 u8 i64 u16 i64 u32 u32 u32 text"
TOP_SHOWN = 5
INSPIRE_COSTS = (5, 10, 10, 15, 15, 20, 20, 25, 25, 30)
INSPIRE_SHARE = 5  # percent more damage for each inspire, as its box tells
NOT_IN_WINDOW = "不在活动时间内,无法进入"
TOO_LOW = "等级不足{0}级，无法进入"
DEAD = "该BOSS已死亡，请耐心等待刷新"
CLOSED = "活动已结束!"
BOUGHT_UP, NO_INGOTS = "今日购买次数已用完，请大仙明日再来", "元宝不足"
CONTRIBUTION_ITEM, CONTRIBUTION, ACTIVITY_ITEM, ACTIVITY = 8, 30, 2, 8  # 8: the virtual item 仙盟贡献
WORLD, WILD = 1, 2

world_boss_fallen = Hook()  # (session): the world boss that the hero fought in has fallen
BOSSES = "client_challengeboss"
MAPS = "client_zr_base_map"
MAX_CHANCES = 5
REFILL = timedelta(hours=1)
WINDOWS = ((time(16, 0), time(16, 20)), (time(22, 0), time(22, 20)))
KILLERS_KEPT = 5  # the kill record tip lists a boss's five newest killers
MOMENT = "%Y%m%d%H%M%S"


@saved("bosses")
class BossRecord:
    day: str = ""
    chances: int = MAX_CHANCES
    refill: str = "0"  # the moment the next chance comes back
    bought: int = 0  # today
    world_entries: int = 0  # today


@dataclass
class WildBoss:
    dead_since: str = "0"
    killers: list = field(default_factory=list)  # (moment, name, id, fight power), newest first


@dataclass
class Arena:
    """A world boss's arena on one server, for one window."""
    stage: object
    boss: object
    window: str  # the day and hour of the window that it belongs to
    life: int = 0  # the boss's life at the last blow counted
    damage: dict = field(default_factory=dict)  # character id -> (name, damage)
    inspires: dict = field(default_factory=dict)  # character id -> count


@kept("world_bosses")
class Arenas:
    by_map: dict = field(default_factory=dict, metadata=NOT_KEPT)  # (server id, map id) -> Arena
    # Server id -> monster type -> [(moment, name, id, fight power)], newest first
    killers: dict[int, dict[int, list[tuple[str, str, int, int]]]] = field(default_factory=dict)
    fallen: dict[int, dict[int, str]] = field(default_factory=dict)  # server id -> map id -> the window it fell in


@dataclass
class WildBosses:
    """A wild boss is one for everyone on its server: who felled it, and since when it is dead."""
    by_server: dict[int, dict[int, WildBoss]] = field(default_factory=dict)  # server id -> monster type -> boss


def _record(session):
    record = session.daily(BossRecord, bought=0, world_entries=0)
    _refill(session, record)
    return record


def _moment(session, text):
    return datetime.strptime(text, MOMENT).replace(tzinfo=session.clock.local().tzinfo)


def _refill(session, record):
    """Gives back the chances whose hour has passed."""
    now = session.clock.local()
    while record.chances < MAX_CHANCES and record.refill != "0" and _moment(session, record.refill) <= now:
        record.chances += 1
        following = _moment(session, record.refill) + REFILL
        record.refill = following.strftime(MOMENT) if record.chances < MAX_CHANCES else "0"


def in_window(session):
    now = session.clock.local().time()
    return any(start <= now <= end for start, end in WINDOWS)


def _window(session):
    return session.clock.local().strftime("%Y%m%d%H")


def _until_window_end(session):
    now = session.clock.local()
    ends = [datetime.combine(now.date(), end, now.tzinfo) for start, end in WINDOWS if start <= now.time() <= end]
    return max(0.0, (min(ends) - now).total_seconds()) if ends else 0.0


def _close(arena):
    """At its window's end the arena closes: a boss still standing leaves, and whoever fights there goes back."""
    world.remove(arena.boss)
    for player in arena.stage.clients():
        messages.tell(player.session, CLOSED)
        maps.send_back(player.session)


def _world_alive(session, row):
    """Alive in a window until it is killed there."""
    if not in_window(session):
        return False
    return session.sandbox[Arenas].fallen.get(session.server.id, {}).get(row["mapid"]) != _window(session)


def _boss_text(pieces, killers):
    for killer in killers:
        pieces.extend(killer)
    return "=".join(str(piece) for piece in pieces) + "="


def _wild_bosses(session):
    return session.sandbox[WildBosses].by_server.setdefault(session.server.id, {})


def _wild_text(session, row):
    boss = _wild_bosses(session).setdefault(row["monsterType"], WildBoss())
    alive = int(boss.dead_since == "0" or _revived(session, row, boss))
    return _boss_text([WILD, row["monsterType"], alive, boss.dead_since], boss.killers)


def _world_text(session, row):
    killers = session.sandbox[Arenas].killers.get(session.server.id, {}).get(row["monsterType"], [])
    return _boss_text([WORLD, row["monsterType"], int(_world_alive(session, row))], killers)


def _revived(session, row, boss):
    due = _moment(session, boss.dead_since) + timedelta(seconds=row["refreshtime"] or 0)
    return due <= session.clock.local()


def send_bosses(session, kind):
    for row in session.db.query(f"select * from {BOSSES} where sort = ? order by id", kind):
        if kind == WILD:
            session.send_string(STRING_BOSS, _wild_text(session, row))
        else:
            session.send_string(STRING_BOSS, _world_text(session, row))


def _send_chances(session):
    record = _record(session)
    session.send_action(ACTION_WILD_ATK_NUM, record.chances, int(record.refill))


def _price(bought):
    return 50 if bought < 2 else 100


def _pay(session, price):
    """Bound ingots when they cover the price, else ingots: what the client's purchase box names."""
    bound = session.character[hero.Hero][hero.Attr.EMONEY2] >= price
    return hero.spend(session, hero.Attr.EMONEY2 if bound else hero.Attr.EMONEY, price)


def _allowed(session):
    level = vip.level_of(session.db, session.character[vip.Vip].growth)
    return 1 if level == 0 else 2 if level <= 2 else level


@action(ACTION_WILD_ATK_NUM)
def wild_chances(session, _):
    _send_chances(session)


@action(ACTION_CHALLENGEBOSS)
def challenge_boss(session, request):
    sub, value = request.p1, request.p2
    record = _record(session)
    if sub == QUERY and value in (WORLD, WILD):
        send_bosses(session, value)
    elif sub == LUCKY_LIST:
        lucky_burst.tell_world(session)
    elif sub == OUT_BURST:
        lucky_burst.tell(session)
    elif sub == ENTER_TIMES:
        session.send_action(ACTION_CHALLENGEBOSS, ENTER_TIMES, record.world_entries)
    elif sub == BUY_QUERY:
        session.send_action(ACTION_CHALLENGEBOSS, BUY_QUERY, record.bought)
    elif sub == BUY:  # the go box's buy-one button asks with no check of its own: a refusal is told
        if record.bought >= _allowed(session):
            messages.tell(session, BOUGHT_UP)
        elif _pay(session, _price(record.bought)):
            record.bought, record.chances = record.bought + 1, record.chances + 1
            if record.chances >= MAX_CHANCES:
                record.refill = "0"
        else:
            messages.tell(session, NO_INGOTS)
        session.send_action(ACTION_CHALLENGEBOSS, BUY, record.bought)
        _send_chances(session)
    elif sub == ENTER:
        _enter_arena(session, record, value)
    elif sub == LEAVE:
        if (player := world.player_of(session)) and _arena_of(player.stage):
            maps.send_back(session)
    elif sub == INSPIRE:
        _inspire(session)


def _arena_of(stage):
    arenas = stage.sandbox[Arenas].by_map
    arena = arenas.get((stage.server.id, stage.map))
    return arena if arena and arena.stage is stage else None


def level_of(db, row):
    """An arena asks the level of the map it stands on, as a flight there would: 昆仑之巅 40, 东海龙宫 100."""
    return db.row(MAPS, id=row["mapid"])["level"]


def _enter_arena(session, record, monster_type):
    row = session.db.row(BOSSES, monsterType=monster_type)
    if not row or row["sort"] != WORLD:
        return
    if session.character[hero.Hero].level < (level := level_of(session.db, row)):
        messages.tell(session, TOO_LOW.format(level))
        return
    if not in_window(session):
        messages.tell(session, NOT_IN_WINDOW)
        return
    arenas = session.sandbox[Arenas].by_map
    key = (session.server.id, row["mapid"])
    arena = arenas.get(key)
    if not _world_alive(session, row):
        messages.tell(session, DEAD)  # fell in this window, maybe before the sandbox last started
        return
    if arena is None or arena.window != _window(session):
        stage = world.new_instance(session.server, row["mapid"])
        monster = session.db.row("client_zr_base_monstertype", id=monster_type)
        boss = world.spawn(stage, monster_type, (monster["posx"], monster["posy"]))
        boss.busy = boss.steadfast = True  # it stands its ground, and keeps the wounds of those who fall
        arena = arenas[key] = Arena(stage, boss, _window(session), boss.life)
        session.sandbox.clock.after(_until_window_end(session), lambda: _close(arena))
    record.world_entries += 1
    maps.send_to(session, arena.stage)
    session.send_action(ACTION_CHALLENGEBOSS, ENTER_TIMES, record.world_entries)
    _send_ranking(arena)


def _count_blow(arena, player):
    dealt = max(0, arena.life - arena.boss.life)
    arena.life = arena.boss.life
    name, before = arena.damage.get(player.character.id, (player.character.name, 0))
    arena.damage[player.character.id] = (name, before + dealt)


def _ranking(arena):
    return sorted(arena.damage.items(), key=lambda entry: (-entry[1][1], entry[0]))


def _send_ranking(arena):
    ranked = _ranking(arena)
    for session in (player.session for player in arena.stage.clients()):
        for position, (character_id, (name, dealt)) in enumerate(ranked[:TOP_SHOWN], start=1):
            session.send(MSG_BATTLEFIELD, wire.pack(RANK_FORMAT, RANK_TOP, ACTIVITY_WORLD_BOSS, character_id, position,
                                                    dealt, 0, 0, 0, name))
        mine = session.character.id
        for position, (character_id, (name, dealt)) in enumerate(ranked, start=1):
            if character_id == mine:
                session.send(MSG_BATTLEFIELD, wire.pack(RANK_FORMAT, RANK_MINE, ACTIVITY_WORLD_BOSS, mine, position,
                                                        dealt, 0, 0, 0, name))


@combat.struck
def world_boss_struck(attacker, victim):
    arena = _arena_of(victim.stage) if victim.stage else None
    if arena and victim is arena.boss and getattr(attacker, "character", None):
        _count_blow(arena, attacker)
        _send_ranking(arena)


@combat.killed
def world_boss_falls(session, monster):
    arena = _arena_of(monster.stage) if monster.stage else None
    if not arena or monster is not arena.boss:
        return
    _count_blow(arena, world.player_of(session))
    _send_ranking(arena)
    killer = session.character.id
    fighters = [player.session for player in arena.stage.clients()]
    for position, (character_id, _) in enumerate(_ranking(arena), start=1):
        for each in fighters:
            if each.character.id == character_id:
                fields = (1, 0, CONTRIBUTION_ITEM, CONTRIBUTION, ACTIVITY_ITEM, ACTIVITY, ACTIVITY, killer, 0, position)
                each.send_string(STRING_BOSS_DEAD, "|".join(str(field) for field in fields))
                items.give(each, world_boss_rewards.award_of(position, each.character[hero.Hero].level), force=True)
                share = world_boss_rewards.share_of(_record(each).world_entries)
                items.give(each, world_boss_rewards.SHARE_ITEM, share, force=True)
                guild_contribution.pay_contribution(each, CONTRIBUTION)
                world_boss_fallen.run(each)
    character, row = session.character, session.db.row(BOSSES, monsterType=monster.type)
    # the drops that the boss tab lists
    items.give_all(session, items.parse_goods(row["itemType"] if row else ""), force=True)
    arenas = session.sandbox[Arenas]
    arenas.fallen.setdefault(session.server.id, {})[monster.stage.map] = arena.window
    killers = arenas.killers.setdefault(session.server.id, {}).setdefault(monster.type, [])
    moment = session.clock.local().strftime(MOMENT)
    killers.insert(0, (moment, character.name, character.id, combat.fight_power(character, session.db)))
    del killers[KILLERS_KEPT:]
    for each in session.server.players():  # a boss hub open anywhere shows it dead at once
        each.send_string(STRING_BOSS, _world_text(each, row))
    lucky_burst.world_boss_fell(session.server)


def lay_drops(session, monster, row):
    """Lays what a boss's row lists as its drops by its body for the killer, who picks them up as any loot."""
    for item_type, amount in items.parse_goods(row["itemType"] if row else ""):
        world.drop(monster.stage, monster.cell, world.player_of(session).id, item_type, amount)


def _inspire(session):
    player = world.player_of(session)
    arena = _arena_of(player.stage) if player else None
    if not arena:
        return
    count = arena.inspires.get(session.character.id, 0)
    if count < len(INSPIRE_COSTS) and arena.boss.life > 0:
        cost = INSPIRE_COSTS[count]
        if hero.spend(session, hero.Attr.EMONEY2, cost) or hero.spend(session, hero.Attr.EMONEY, cost):
            count = arena.inspires[session.character.id] = count + 1
    session.send_action(ACTION_CHALLENGEBOSS, INSPIRE_BACK, arena.stage.map, count)


@combat.arming(order=1)  # after the percentages: a share of the whole attack
def inspired(player, strength):
    """The inspires bought in a world boss's arena raise the hero's blows there; the boss has no defence, so a share
    of the attack is the same share of the damage."""
    arena = _arena_of(player.stage) if player.stage else None
    count = arena.inspires.get(player.character.id, 0) if arena else 0
    strength.attack += strength.attack * count * INSPIRE_SHARE // 100


@combat.capping
def spent(attacker, victim):
    """A hero with no award count left takes one point a blow off a wild boss, as the boss hub warns before the go."""
    session = getattr(attacker, "session", None)
    if not session or not getattr(victim, "is_boss", False):
        return None
    row = session.db.row(BOSSES, monsterType=victim.type)
    return 1 if row and row["sort"] == WILD and _record(session).chances <= 0 else None


@combat.killed
def wild_boss_falls(session, monster):
    row = session.db.row(BOSSES, monsterType=monster.type)
    if not row or row["sort"] != WILD:
        return
    record = _record(session)
    now = session.clock.local()
    boss = _wild_bosses(session).setdefault(row["monsterType"], WildBoss())
    boss.dead_since = now.strftime(MOMENT)
    character = session.character
    killer = (boss.dead_since, character.name, character.id, combat.fight_power(character, session.db))
    boss.killers = [killer] + boss.killers[:KILLERS_KEPT - 1]
    if record.chances > 0:  # an award count pays the drops that the tab lists
        if record.chances == MAX_CHANCES:
            record.refill = (now + REFILL).strftime(MOMENT)
        record.chances -= 1
        lay_drops(session, monster, row)
    _tell_wild(session.server, row)
    lucky_burst.wild_boss_fell(session.server)
    _send_chances(session)
    server = session.server
    session.sandbox.clock.after(row["refreshtime"] or 0, lambda: _tell_wild(server, row))


def _tell_wild(server, row):
    """Every hub on the server shows the fall and the return at once, with the last killers."""
    for each in server.players():
        each.send_string(STRING_BOSS, _wild_text(each, row))
