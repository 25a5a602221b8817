"""The dragon's recharge races of a new server, the recharge rebate and the circulating rebates.

Action 3092 is the dragon come, the recharge made in the first three days of the server (`time` "0-3" of its row):
(1) asks for its state, answered with the action (1, the server's total, the hero's own, the claimed mask, 1 while it
runs); (2, k) claims tier k, answered with (2, the claimed mask). Claims count also after the end: the client then
claims by itself what is left.

The dragon wing is open-server activity 46 of action 3090, the recharge from the dragon come's end to the seventh day:
(46, 1) and (46, 2, k) are answered with string message 3081 "46|amount|mask|amount". After the wing's end a refused
claim gets no answer, lest the client claim again for ever.

Action 3098 is the circulating activities: (1, activity) asks, (2, activity, k) claims target k; both are answered with
string message 3089 "activity|value|mask|value", which is told again as a recharge or a level moves the value.
Activities 23 to 29 are the days of the recharge rebate's week, counted from 8 March 2018, whose value is the day's
recharge; the others are the `fun` = 1 activities of the table, whose value is the measure of their head row.
"""

from dataclasses import field
from datetime import date, datetime, timedelta

from .. import action, saved
from ..clock import ZONE
from . import hero, items, messages, open_server, recharge

ACTION_DRAGON_COME, ACTION_CIRCULATE, STRING_CIRCULATE = 3092, 3098, 3089
QUERY, CLAIM = 1, 2
DRAGON_ROW, DRAGON_TIERS, DRAGON_WING = 8000101, 7, 46
WING_DAYS = 7
REBATE_BASE = date(2018, 3, 8)
REBATE_ACTIVITIES = range(23, 30)
WEEK = 7
ENDED = "活动已结束"
# What a circulating activity's head row measures, by its `infomodel`.
MEASURES = {"当前等级": "level", "累计充值": "recharge"}


@saved("rebates")
class Rebates:
    payments: list[tuple[float, int]] = field(default_factory=list)  # (time, ingots) of every recharge
    dragon_mask: int = 0
    wing_mask: int = 0
    # activity -> (the day or cycle that the mask counts, the mask)
    circulate: dict[int, tuple[int, int]] = field(default_factory=dict)


@recharge.recharged
def _on_recharge(session, ingots):
    session.character[Rebates].payments.append((session.clock.now(), ingots))
    # The client asks for the dragon come itself when its ingots change; the wing's state is told.
    _, start = _dragon(session)
    if start.timestamp() <= session.clock.now() < (_opening(session) + timedelta(days=WING_DAYS)).timestamp():
        _wing_state(session)
    # And so are today's recharge rebate and the circulating rebates that count recharges.
    _circulate_state(session, _rebate_activity(session))
    for head in session.db.query("select * from client_zr_base_circulateact where fun = 1 and id % 100 = 0"):
        if _value_kind(head) == "recharge":
            _circulate_state(session, head["id"] // 100)


@hero.on_level
def _on_level(session):
    # The circulating rebates that measure the level are told as it rises, as those of recharges are: an open panel
    # shows the level reached and the targets it meets.
    for head in session.db.query("select * from client_zr_base_circulateact where fun = 1 and id % 100 = 0"):
        if _value_kind(head) == "level":
            _circulate_state(session, head["id"] // 100)


def _opening(session):
    """The midnight of the server's opening date, in the servers' zone."""
    opens = session.sandbox.servers[session.character.server].opens
    return datetime.combine(opens.date(), datetime.min.time(), ZONE)


def _paid(session, start, end):
    return sum(ingots for when, ingots in session.character[Rebates].payments
               if start.timestamp() <= when < end.timestamp())


def _goods(text):
    return [tuple(int(part) for part in entry.split("*")) for entry in (text or "").split(",") if entry]


# The dragon come

def _dragon(session):
    row = session.db.row("client_zr_base_dragoncome", id=DRAGON_ROW)
    end = _opening(session) + timedelta(days=int(row["time"].split("-")[1]))
    return row, end


def _dragon_state(session):
    row, end = _dragon(session)
    own = _paid(session, _opening(session), end)
    running = int(session.clock.now() < end.timestamp())
    session.send_action(ACTION_DRAGON_COME, QUERY, own, own, session.character[Rebates].dragon_mask, running)


def _dragon_claim(session, tier):
    state = session.character[Rebates]
    row, end = _dragon(session)
    bit = 1 << (tier - 1)
    if not 1 <= tier <= DRAGON_TIERS or state.dragon_mask & bit:
        return
    if _paid(session, _opening(session), end) < row[f"recharge{tier}"]:
        return
    # Once over, what is left reaches the hero however full the bag is, as the mail would bring it.
    if not items.give_all(session, _goods(row[f"item{tier}"]), force=session.clock.now() >= end.timestamp()):
        return
    state.dragon_mask |= bit
    session.send_action(ACTION_DRAGON_COME, CLAIM, state.dragon_mask)


@action(ACTION_DRAGON_COME)
def dragon_come(session, request):
    if request.p1 == QUERY:
        _dragon_state(session)
    elif request.p1 == CLAIM:
        _dragon_claim(session, request.p2)


# The dragon wing

def _wing(session):
    _, start = _dragon(session)
    end = _opening(session) + timedelta(days=WING_DAYS)
    return _paid(session, start, end), end


def _wing_rows(session):
    return session.db.query("select * from client_zr_base_openactivity where id between ? and ? order by id",
                            DRAGON_WING * 100, DRAGON_WING * 100 + 20)


def _wing_state(session):
    amount, _ = _wing(session)
    mask = session.character[Rebates].wing_mask
    session.send_string(open_server.STRING_OPENING_ACT, f"{DRAGON_WING}|{amount}|{mask}|{amount}")


@open_server.opening_activity(DRAGON_WING)
def dragon_wing(session, kind, tier):
    if kind == CLAIM:
        state, rows = session.character[Rebates], _wing_rows(session)
        amount, end = _wing(session)
        bit = 1 << (tier - 1)
        if not (1 <= tier < len(rows) and not state.wing_mask & bit and amount >= int(rows[tier]["openvalue"])
                and items.give_all(session, _goods(rows[tier]["items"]))):
            if session.clock.now() >= end.timestamp():
                return
        else:
            state.wing_mask |= bit
    _wing_state(session)


# The recharge rebate and the circulating activities

def _today(session):
    return session.clock.local().date()


def _rebate_activity(session):
    return REBATE_ACTIVITIES[0] + (_today(session) - REBATE_BASE).days % WEEK


def _rows(session, activity):
    return session.db.query("select * from client_zr_base_circulateact where id between ? and ? order by id",
                            activity * 100, activity * 100 + 99)


def _offset_day(session):
    return (_today(session) - REBATE_BASE).days + 1


def _is_open(session, head):
    """The head row's window: "after open day | cycle | absolute | from-to", open after day `from` up to `to`."""
    if head["opentype"] != 3:
        return False
    after, cycle, absolute, window = head["openvalue"].split("|")
    first, last = (int(day) for day in window.split("-"))
    server_day = (_today(session) - _opening(session).date()).days + 1
    if server_day <= int(after):
        return False
    day = _offset_day(session)
    if int(absolute) == 0:
        day = day % int(cycle) or int(cycle)
    return first < day <= last


def _period(session, activity, head):
    """What a claimed mask counts for: the day of a rebate, the cycle of a circulating activity."""
    if activity in REBATE_ACTIVITIES:
        return _today(session).toordinal()
    cycle = int(head["openvalue"].split("|")[1]) or WEEK
    return (_offset_day(session) - 1) // cycle


def _window_opened(session, head):
    """The midnight that opened the head row's window: in the current cycle, or once for fixed days."""
    _, cycle, absolute, window = head["openvalue"].split("|")
    first = int(window.split("-")[0])
    if int(absolute) == 0:
        first += (_offset_day(session) - 1) // int(cycle) * int(cycle)
    return datetime.combine(REBATE_BASE + timedelta(days=first), datetime.min.time(), ZONE)


def _value(session, activity, head):
    if activity in REBATE_ACTIVITIES:
        start = datetime.combine(_today(session), datetime.min.time(), ZONE)
        return _paid(session, start, start + timedelta(days=1))
    measure = _value_kind(head)
    if measure == "level":
        return session.character[hero.Hero].level
    if measure == "recharge":
        # What was recharged while the window is open: each cycle's targets are claimed anew, so earlier recharges
        # must not reach them again.
        start = _window_opened(session, head).timestamp() if head["opentype"] == 3 else 0
        return sum(ingots for when, ingots in session.character[Rebates].payments if when >= start)
    return 0


def _value_kind(head):
    return MEASURES.get((head["infomodel"] or "").replace("%1", "").rstrip("：:"))


def _mask(session, activity, head):
    period, mask = session.character[Rebates].circulate.get(activity, (None, 0))
    return mask if period == _period(session, activity, head) else 0


def _reached(value, threshold):
    low, _, high = str(threshold).partition("-")
    return value >= int(low) if not high else int(low) <= value < int(high)


def _circulate_state(session, activity):
    rows = _rows(session, activity)
    if not rows:
        return
    head, value = rows[0], _value(session, activity, head=rows[0])
    # The recharge rebate reads its amount from the second field, the circulating rebates from the fourth.
    session.send_string(STRING_CIRCULATE, f"{activity}|{value}|{_mask(session, activity, head)}|{value}")


def _circulate_claim(session, activity, target):
    rows = _rows(session, activity)
    if not rows or not 1 <= target < len(rows):
        return
    head, row = rows[0], rows[target]
    # A panel left open past the window's midnight still offers what was reached in it: the hero hears why nothing
    # comes.
    if activity not in REBATE_ACTIVITIES and not _is_open(session, head):
        return messages.tell(session, ENDED)
    if activity in REBATE_ACTIVITIES and activity != _rebate_activity(session):
        return messages.tell(session, ENDED)
    mask, bit = _mask(session, activity, head), 1 << (target - 1)
    if mask & bit or not _reached(_value(session, activity, head), row["openvalue"]):
        return
    if not items.give_all(session, _goods(row["items"])):
        messages.tell(session, "背包空间不足")
        return
    session.character[Rebates].circulate[activity] = (_period(session, activity, head), mask | bit)


@action(ACTION_CIRCULATE)
def circulate(session, request):
    if request.p1 == CLAIM:
        _circulate_claim(session, request.p2, request.p3)
    if request.p1 in (QUERY, CLAIM):
        _circulate_state(session, request.p2)

