"""The seven-day targets of a new server: each day's activities and their targets, the points that targets bring,
and seven boxes opened by points.

Action 3107: (1, activity) asks for the activity's states, answered by string message 3093 "activity|value status|..."
in target order (status 0 unreached, 1 reached, 2 received; the value is the hero's level for a measured target and
the fight power a rise is counted from for a fight-power target). (2, activity, n) receives target n (from 1):
its items, then (2, activity, n, 2) and the points (3, points, box mask). (3) asks for the points. (4, box) opens box 1
to 7 once the points suffice. (5, activity, n): the client saw fight-power target n reached; it is, once the hero's
fight power has risen above the target from the target's start, and the answer is 3093 either way. A fight-power
target counts its rise from the fight power the hero had when he first met its activity open (or from what `set_base`
gives it). (6) asks for the fight power recorded for days 2 to 7 (string
message 3121, "|"-separated, empty for a day without a record): the fight power the hero had when he was last on
that day, which a day's activity measures once the day is over. Activities open by the open-server day: one without a
time limit from the day after its "openvalue", one with a limit on that day only.
"""

from dataclasses import dataclass, field

from .. import action, hooks, saved
from . import combat, hero, items
from .open_server import day_of_week

ACTION_SEVENTARGET, STRING_SEVENTARGET, STRING_FIGHTPOWER = 3107, 3093, 3121
QUERY, GAIN, POINTS, BOX, REACHED, FIGHT_POWERS = range(1, 7)
UNREACHED, CLAIMABLE, RECEIVED = range(3)
MEASURED, FIGHT_POWER = 0, 1
ROWS_PER_ACTIVITY = 100
BOX_POINTS = [8, 18, 28, 40, 50, 70, 80]
# What each box holds, as its dialog shows it.
BOX_GOODS = [(95000155, 30), (95000157, 30), (95000039, 30), (95000005, 30), (95020044, 30), (95001691, 1),
             (95001368, 1)]
RECORDED_DAYS = range(2, 8)


@saved("seven_targets")
class Targets:
    states: dict[int, dict[int, list[int]]] = field(default_factory=dict)  # activity -> target -> [value, status]
    points: int = 0
    boxes: int = 0  # bit k - 1 set once box k was opened
    powers: dict[int, int] = field(default_factory=dict)  # the fight power recorded for a day
    started: list[int] = field(default_factory=list)  # activities whose fight-power targets have their start


@dataclass
class Watch:
    """The open-server day this connection's hero was last seen on, whose fight power is recorded when it ends."""
    day: int = 0


def _record(session):
    """Records the day the hero was last seen on, once it is over, and starts watching today."""
    watch, today = session[Watch], day_of_week(session)
    if watch.day == today:
        return
    if watch.day:
        _keep(session, watch.day)
    watch.day = today


def _keep(session, day):
    if day in RECORDED_DAYS:
        session.character[Targets].powers[day] = combat.fight_power(session.character, session.db)


@hooks.tick
def watch_the_day(session):
    _record(session)


@hooks.logout
def keep_the_day(session):
    if session[Watch].day:
        _keep(session, session[Watch].day)


def _rows(session, activity):
    first = activity * ROWS_PER_ACTIVITY
    return session.db.query("select * from client_seventarget where id >= ? and id <= ? order by id", first,
                            first + ROWS_PER_ACTIVITY - 1)


def _value(row):
    """The table keeps "openvalue" as text."""
    return int(row["openvalue"] or 0)


def _is_open(session, head):
    opens = _value(head)
    day = day_of_week(session)
    return opens < day <= (opens + 1 if head["timelimit"] else 36500)


def _state(session, activity, number):
    return session.character[Targets].states.setdefault(activity, {}).setdefault(number, [0, UNREACHED])


def set_base(character, activity, number, power):
    """For journeys: fight-power target `number` of `activity` counts its rise from `power`."""
    character[Targets].states.setdefault(activity, {})[number] = [power, UNREACHED]


def _start(session, activity, rows):
    """The first time the hero meets an activity open, its fight-power targets count their rise from now on."""
    own = session.character[Targets]
    if activity in own.started or not _is_open(session, rows[0]):
        return
    own.started.append(activity)
    power = combat.fight_power(session.character, session.db)
    for number, row in enumerate(rows[1:], 1):
        state = _state(session, activity, number)
        if row["activitytype"] == FIGHT_POWER and state == [0, UNREACHED]:
            state[0] = power


def _measure(session, activity, rows):
    """Brings the measured targets of an open activity up to the hero's level."""
    _start(session, activity, rows)
    level = session.character[hero.Hero].level
    for number, row in enumerate(rows[1:], 1):
        state = _state(session, activity, number)
        if row["activitytype"] != MEASURED:
            continue
        if state[1] == UNREACHED and _is_open(session, rows[0]):
            state[0] = level
            if level >= _value(row):
                state[1] = CLAIMABLE


def _send_states(session, activity):
    rows = _rows(session, activity)
    if not rows:
        return
    _measure(session, activity, rows)
    fields = [f"{value} {status}" for value, status in
              (_state(session, activity, number) for number in range(1, len(rows)))]
    session.send_string(STRING_SEVENTARGET, "|".join([str(activity), *fields]))


def _send_points(session):
    own = session.character[Targets]
    session.send_action(ACTION_SEVENTARGET, POINTS, own.points, own.boxes)


def _goods(row):
    return [tuple(int(part) for part in entry.split("*")) if "*" in entry else (int(entry), 1)
            for entry in (row["items"] or "").split(",") if entry]


def _gain(session, activity, number):
    rows = _rows(session, activity)
    if not 1 <= number < len(rows):
        return
    state = _state(session, activity, number)
    goods = _goods(rows[number])
    if state[1] != CLAIMABLE or not items.fits(session, goods):
        return
    items.give_all(session, goods)
    state[1] = RECEIVED
    session.character[Targets].points += rows[number]["progressadd"]
    session.send_action(ACTION_SEVENTARGET, GAIN, activity, number, RECEIVED)
    _send_points(session)


def _open_box(session, box):
    own = session.character[Targets]
    if not 1 <= box <= len(BOX_POINTS) or own.points < BOX_POINTS[box - 1] or own.boxes & (1 << (box - 1)):
        return
    if not items.give_all(session, [BOX_GOODS[box - 1]]):
        return
    own.boxes |= 1 << (box - 1)


def _reached(session, activity, number):
    rows = _rows(session, activity)
    if 1 <= number < len(rows) and rows[number]["activitytype"] == FIGHT_POWER and _is_open(session, rows[0]):
        _start(session, activity, rows)
        state = _state(session, activity, number)
        rise = combat.fight_power(session.character, session.db) - state[0]
        if state[1] == UNREACHED and rise > _value(rows[number]):
            state[1] = CLAIMABLE
    _send_states(session, activity)


@action(ACTION_SEVENTARGET)
def seven_target(session, request):
    if request.p1 == QUERY:
        _send_states(session, request.p2)
    elif request.p1 == GAIN:
        _gain(session, request.p2, request.p3)
    elif request.p1 == POINTS:
        _send_points(session)
    elif request.p1 == BOX:
        _open_box(session, request.p2)
        _send_points(session)
    elif request.p1 == REACHED:
        _reached(session, request.p2, request.p3)
    elif request.p1 == FIGHT_POWERS:
        _record(session)  # the client asks at midnight, perhaps before the day's end was seen
        powers = session.character[Targets].powers
        session.send_string(STRING_FIGHTPOWER, "|".join(str(powers.get(day, "")) for day in RECORDED_DAYS))
