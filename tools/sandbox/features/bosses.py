"""The boss hub: world and wild bosses (action 2031 and its string messages 3015, 3087, 3088) and the hero's wild
kill chances (action 146).

A wild boss dies when a character kills it and returns after its row's "refreshtime"; each change goes out as a
boss record. Kills of a wild boss use up a chance, which comes back an hour later; chances are bought with bound
ingots. The world bosses are alive only in the two daily windows."""

from dataclasses import dataclass, field
from datetime import datetime, time, timedelta

from .. import action, saved
from . import combat, hero, vip

ACTION_WILD_ATK_NUM, ACTION_CHALLENGEBOSS = 146, 2031
QUERY, ENTER, LEAVE, LUCKY_LIST, OUT_BURST, ENTER_TIMES, BUY_QUERY, BUY, INSPIRE_BACK, INSPIRE = 1, 3, 4, 5, 6, 8, \
    9, 10, 11, 12
STRING_BOSS, STRING_WORLD_BURST, STRING_WILD_BURST = 3015, 3087, 3088
WORLD, WILD = 1, 2
BOSSES = "client_challengeboss"
MAX_CHANCES = 5
REFILL = timedelta(hours=1)
WINDOWS = ((time(16, 0), time(16, 20)), (time(22, 0), time(22, 20)))
KILLERS_KEPT = 3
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
class Hub:
    """The wild bosses of this server as this connection knows them."""
    wild: dict[int, WildBoss] = field(default_factory=dict)


def _record(session):
    record = session.character[BossRecord]
    today = session.clock.local().strftime("%Y%m%d")
    if record.day != today:
        record.day, record.bought, record.world_entries = today, 0, 0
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


def _in_window(session):
    now = session.clock.local().time()
    return any(start <= now <= end for start, end in WINDOWS)


def _wild_text(session, row):
    boss = session[Hub].wild.setdefault(row["monsterType"], WildBoss())
    alive = int(boss.dead_since == "0" or _revived(session, row, boss))
    pieces = [WILD, row["monsterType"], alive, boss.dead_since]
    for killer in boss.killers:
        pieces.extend(killer)
    return "=".join(str(piece) for piece in pieces) + "="


def _revived(session, row, boss):
    due = _moment(session, boss.dead_since) + timedelta(seconds=row["refreshtime"] or 0)
    return due <= session.clock.local()


def _send_bosses(session, kind):
    for row in session.db.query(f"select * from {BOSSES} where sort = ? order by id", kind):
        if kind == WILD:
            session.send_string(STRING_BOSS, _wild_text(session, row))
        else:
            session.send_string(STRING_BOSS, f"{WORLD}={row['monsterType']}={int(_in_window(session))}=")


def _send_chances(session):
    record = _record(session)
    session.send_action(ACTION_WILD_ATK_NUM, record.chances, int(record.refill))


def _price(bought):
    return 50 if bought < 2 else 100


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
        _send_bosses(session, value)
    elif sub == LUCKY_LIST:
        session.send_string(STRING_WORLD_BURST, "0|")
    elif sub == OUT_BURST:
        session.send_string(STRING_WORLD_BURST, "0|")
        session.send_string(STRING_WILD_BURST, f"{sum(len(b.killers) for b in session[Hub].wild.values())}|")
    elif sub == ENTER_TIMES:
        session.send_action(ACTION_CHALLENGEBOSS, ENTER_TIMES, record.world_entries)
    elif sub == BUY_QUERY:
        session.send_action(ACTION_CHALLENGEBOSS, BUY_QUERY, record.bought)
    elif sub == BUY:
        if record.bought < _allowed(session) and hero.spend(session, hero.Attr.EMONEY2, _price(record.bought)):
            record.bought += 1
            record.chances += 1
            if record.chances >= MAX_CHANCES:
                record.refill = "0"
        session.send_action(ACTION_CHALLENGEBOSS, BUY, record.bought)
        _send_chances(session)
    elif sub in (ENTER, LEAVE, INSPIRE):
        # No world-boss map stands in this sandbox: a world boss cannot be entered, left or inspired for.
        session.send_action(ACTION_CHALLENGEBOSS, ENTER_TIMES, record.world_entries)


@combat.killed
def wild_boss_falls(session, monster):
    row = session.db.row(BOSSES, monsterType=monster.type)
    if not row or row["sort"] != WILD:
        return
    record = _record(session)
    now = session.clock.local()
    boss = session[Hub].wild.setdefault(row["monsterType"], WildBoss())
    boss.dead_since = now.strftime(MOMENT)
    character = session.character
    killer = (boss.dead_since, character.name, character.id, 0)
    boss.killers = [killer] + boss.killers[:KILLERS_KEPT - 1]
    if record.chances > 0:
        if record.chances == MAX_CHANCES:
            record.refill = (now + REFILL).strftime(MOMENT)
        record.chances -= 1
    session.send_string(STRING_BOSS, _wild_text(session, row))
    _send_chances(session)
    session.after(row["refreshtime"] or 0, lambda: session.send_string(STRING_BOSS, _wild_text(session, row)))
