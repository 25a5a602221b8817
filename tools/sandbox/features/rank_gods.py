"""The rank of gods: a level of 1 to 100 that rank experience raises, and the day's experience sources with their
counts, the day's activity score and its four boxes. What the hero does counts as completions of its sources."""

from dataclasses import dataclass, field

from .. import action, command, hooks, pack, saved
from . import (bosses, combat, divination, equipment, fashion, guild_requests, item_use, items, messages, shops,
               skills, tasks, world)

MSG_QUVARDENBANG = 1130
ACTION_QUVARDENGBANG = 3084
STRING_QUVARDENBANG_DAILY = 3076
QUERY, UP_LEV, EXP_ADD = 1, 2, 5
QUERY_YESTERDAY, TODAY_PROGRESS, QUERY_BOX, AWARD_BOX = 1, 2, 4, 5
MAX_LEVEL = 100
UNLIMITED = -1
TIMED = 1  # a source that runs at set hours, on set weekdays
BOX_POINTS = (40, 80, 120, 180)
PILL, PILL_EXPERIENCE = 95020011, 10  # a pill is worth a boss challenge
# The dresses that the daily panel shows for the ranges of rank levels, by the lowest level of each. Reaching a range
# brings its dress whole and for good, as the panel's 已激活 mark and the dress's where-to-get text tell.
RANK_DRESSES = ((1, 7), (10, 8), (20, 9), (30, 10), (40, 11))
BOX_ITEMS = {1: ((95020011, 2), (95000004, 5)), 2: ((1, 1000000), (95000004, 5)),
             3: ((4, 50), (95001112, 1)), 4: ((4, 50), (95000303, 2))}
# The sources that the hero's deeds count for.
KILLS, QUESTS, DRAWS, TRAINING, ROOT_LOOPS, GUILD_LOOPS, CHALLENGED_BOSSES, SPENDING = 1, 2, 3, 4, 5, 6, 7, 11
AFTERNOON_HOUR, MOON_HOUR, QUIZ, WORLD_BOSS, GUILD_BOSS, BATTLEFIELD = 12, 13, 14, 15, 17, 18


@saved("rank_gods")
class Rank:
    level: int = 0
    experience: int = 0
    day: str = ""  # the day that the counts below belong to
    counts: dict[int, int] = field(default_factory=dict)  # completions by source id
    score: int = 0
    boxes: int = 0  # bit k: box k + 1 taken


@dataclass
class _Sources:
    rows: dict = None


def _sources(session):
    known = session.sandbox[_Sources]
    if known.rows is None:
        known.rows = {row["id"]: row for row in session.db.query("select * from client_godexpsource")}
    return known.rows


def _today(session):
    rank = session.character[Rank]
    day = session.clock.local().date().isoformat()
    if rank.day != day:
        rank.day, rank.counts, rank.score, rank.boxes = day, {}, 0, 0
    return rank


def _send(session, act, data1=0, data2=0, data3=0):
    session.send(MSG_QUVARDENBANG, pack("u8 i64 i64 i64", act, data1, data2, data3))


def _answer_query(session):
    rank = session.character[Rank]
    _send(session, QUERY, rank.level, rank.experience)


def _progress(session):
    rank = _today(session)
    top = max(_sources(session), default=0)
    session.send_string(STRING_QUVARDENBANG_DAILY, "|".join(str(rank.counts.get(id, 0)) for id in range(1, top + 1)))


def _boxes(session):
    rank = _today(session)
    session.send_action(ACTION_QUVARDENGBANG, QUERY_BOX, rank.boxes, rank.score)


def running(session, source_id):
    """Whether a source is open now: a timed one only on its weekdays and within one of its hours, by the minute."""
    row = _sources(session).get(source_id)
    if not row or row["type"] != TIMED:
        return bool(row)
    now = session.clock.local()
    minute = now.strftime("%H:%M")
    return _on_its_day(row, now) and any(start <= minute <= end for start, end in _periods(row))


def closing(session, source_id):
    """When the hour under way of a timed source ends, to the second, or None outside its weekdays and hours. An
    event held at these hours opens at its first minute and is over when its last one strikes."""
    row = _sources(session).get(source_id)
    now = session.clock.local()
    if not row or row["type"] != TIMED or not _on_its_day(row, now):
        return None
    for start, end in _periods(row):
        opens, ends = (now.replace(hour=int(at.split(":")[0]), minute=int(at.split(":")[1]), second=0, microsecond=0)
                       for at in (start, end))
        if opens <= now < ends:
            return ends
    return None


def _on_its_day(row, now):
    days = [int(day) for day in str(row["day"] or 0).split(",") if day.strip().isdigit()]
    return not days or days[0] == 0 or now.isoweekday() in days


def _periods(row):
    return [period.split("-") for period in (row["time"] or "").split("|") if period.count("-") == 1]


def complete(session, source_id, times=1):
    """Counts a deed for a source, within its daily limit, and pays its experience and score."""
    row = _sources(session).get(source_id)
    if not row:
        return
    rank = _today(session)
    allowed = row["num"] or 0
    done = rank.counts.get(source_id, 0)
    if allowed != UNLIMITED:
        times = min(times, allowed - done)
    if times <= 0:
        return
    rank.counts[source_id] = done + times
    rank.experience += (row["exp"] or 0) * times
    rank.score += (row["exp"] or 0) * times
    _send(session, EXP_ADD, rank.experience)
    _progress(session)
    _boxes(session)


@command(MSG_QUVARDENBANG)
def act(session, reader):
    what, _target = reader.read("u8 u64")
    rank = session.character[Rank]
    if what == UP_LEV:
        needed = session.db.row("client_zr_base_quvardenlevel", id=rank.level + 1)
        if not needed or rank.experience < (needed["exp"] or 0):
            return messages.tell(session, "Quvarden经验不足")
        rank.experience -= (needed["exp"] or 0)
        rank.level += 1
        _dress(session)
        if _bring_dresses(session):
            # The new list, not a part at a time: the client opens the fashion tab at each part of a dress not whole.
            fashion.tell_wardrobe(session)
        if player := world.player_of(session):
            equipment.refit(player)
    _answer_query(session)


@action(ACTION_QUVARDENGBANG)
def daily(session, request):
    if request.p1 == TODAY_PROGRESS:
        return _progress(session)
    if request.p1 == QUERY_BOX:
        return _boxes(session)
    if request.p1 == AWARD_BOX:
        return _award(session, request.p2)
    if request.p1 == QUERY_YESTERDAY:
        session.send_action(ACTION_QUVARDENGBANG, QUERY_YESTERDAY, 0)


def _award(session, box):
    rank = _today(session)
    bit = 1 << (box - 1)
    if box not in BOX_ITEMS or rank.boxes & bit or rank.score < BOX_POINTS[box - 1]:
        return _boxes(session)
    if not items.give_all(session, BOX_ITEMS[box]):
        messages.tell(session, "背包空间不足")
        return _boxes(session)
    rank.boxes |= bit
    _boxes(session)


@item_use.effect(PILL)
def eat_pill(session, _, amount):
    rank = session.character[Rank]
    rank.experience += PILL_EXPERIENCE * amount
    _send(session, EXP_ADD, rank.experience)
    messages.tell(session, f"获得{PILL_EXPERIENCE * amount}Quvarden经验")
    return True


def _bring_dresses(session):
    """Makes whole and for good the dresses of the ranges reached: whether there were any."""
    character, now = session.character, session.clock.now()
    wardrobe, level = character[fashion.Wardrobe], character[Rank].level
    due = [dress for least, dress in RANK_DRESSES if level >= least and not fashion.complete(character, dress)]
    for dress in due:
        wardrobe.parts = [part for part in wardrobe.parts if part.dress != dress]
        wardrobe.parts += [fashion.Part(dress, position, now) for position in range(1, fashion.POSITIONS + 1)]
    if due:
        equipment.refit_hero(session)
    return bool(due)


@hooks.login
def dresses_reached(session):
    """A hero who rose before his rank brought its dresses finds them at his next login: the client asks for the
    wardrobe after it."""
    _bring_dresses(session)


def _dress(session):
    player = world.player_of(session)
    if player:
        player.looks.rank = session.character[Rank].level
        world.refresh(player)


@world.dressing
def wear_rank(player):
    player.looks.rank = player.character[Rank].level


@combat.killed
def count_kill(session, monster):
    complete(session, KILLS)
    # A kill in a double-experience hour is that hour's deed.
    for hour in AFTERNOON_HOUR, MOON_HOUR:
        if running(session, hour):
            complete(session, hour)
    # The bosses of the boss dialog; the world's counts for all who fought it, when it falls.
    boss = session.db.row(bosses.BOSSES, monsterType=monster.type)
    if boss and boss["sort"] != bosses.WORLD:
        complete(session, CHALLENGED_BOSSES)


# The deeds that count once each, whatever else their moment tells, and those that count as many as it tells.
for moment, source in ((tasks.finished, QUESTS), (skills.trained, TRAINING), (bosses.world_boss_fallen, WORLD_BOSS),
                       (guild_requests.guild_boss_fallen, GUILD_BOSS)):
    moment(lambda session, *_, source=source: complete(session, source))
for moment, source in (divination.drawn, DRAWS), (shops.spent, SPENDING):  # draws, and ingots up to the daily 200
    moment(lambda session, amount, source=source: complete(session, source, amount))


@hooks.veteran
def ranked(character, db):
    rank = character[Rank]
    rank.level, rank.experience = 9, 180


@combat.grants
def gains(character, db):
    """The rank's level row grants its attributes, as the client's rank layer counts them."""
    row = db.row("client_zr_base_quvardenlevel", id=character[Rank].level)
    return {kind: row[column] or 0 for column, kind in combat.COLUMNS.items() if column in row.keys()} if row else {}
