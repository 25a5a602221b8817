"""The open-server week's level race: rewards for hero levels, each once a hero, some of them limited for the whole
server (first come, first served).

Action 2083 with activity 1 asks for the race's state (1) or claims reward n, counted from 1 (2, n); the answer to
both is string message 3024 "1|received flags|counts left", the flags and counts blank-separated in reward order, a
count of -1 for a reward without a limit. Claims are refused, unanswered but for the same state, after the week (seven
days from the opening date, in the servers' zone), below the level, once received, when none is left or when the bag
is too full.
"""

from dataclasses import field
from datetime import timedelta

from .. import action, kept, saved
from ..clock import ZONE
from . import hero, items

ACTION_SEVENDAY_ACT, STRING_SEVENDAY_ACT = 2083, 3024
# The open-server activities share one action, (activity, 1 query or 2 claim, index), and one string message.
ACTION_OPENING_ACT, STRING_OPENING_ACT = 3090, 3081
CRAZY_LEVEL_UP = 1
QUERY, CLAIM = 1, 2
WEEK_DAYS = 7
UNLIMITED = -1
FIRST_REWARD, LAST_REWARD = 101, 130
# How many of a reward the whole server may take, by reward number; the others have no limit.
LIMITS = {1: 100, 2: 50, 3: 20, 4: 10, 5: 5}


_opening_activities = {}


def opening_activity(*activities):
    """Handles action 3090 for these activities: `function(session, kind, index)`."""
    def register(function):
        for activity in activities:
            if activity in _opening_activities:
                raise ValueError(f"open-server activity {activity} already has a handler")
            _opening_activities[activity] = function
        return function
    return register


@action(ACTION_OPENING_ACT)
def opening_act(session, request):
    if handler := _opening_activities.get(request.p1):
        handler(session, request.p2, request.p3)


@saved("crazy_level_up")
class Received:
    rewards: list[int] = field(default_factory=list)


@kept("crazy_level_up_taken")
class Taken:
    """Server id -> reward number -> how many heroes took it: first come, first served across restarts too."""
    counts: dict[int, dict[int, int]] = field(default_factory=dict)


def rewards(session):
    return session.db.query("select * from client_sevendayactivity where id >= ? and id <= ? order by id",
                            FIRST_REWARD, LAST_REWARD)


def day_of_week(session):
    """The open-server day, 1 on the opening date."""
    opens = session.sandbox.servers[session.character.server].opens.replace(tzinfo=ZONE).date()
    return (session.clock.local().date() - opens).days + 1


def open_week(sandbox, server, days_ago):
    """For journeys: the server opened `days_ago` days before today, so that today is day `days_ago` + 1."""
    opening = sandbox.clock.local() - timedelta(days=days_ago)
    sandbox.servers[server].opens = opening.replace(hour=10, minute=0, second=0, microsecond=0, tzinfo=None)


def take(sandbox, server, number, count):
    """For journeys: other heroes of the server have taken `count` of reward `number`."""
    sandbox[Taken].counts.setdefault(server, {})[number] = count


def _left(session, number):
    limit = LIMITS.get(number)
    if limit is None:
        return UNLIMITED
    return max(limit - session.sandbox[Taken].counts.get(session.character.server, {}).get(number, 0), 0)


def _state(session):
    numbers = range(1, len(rewards(session)) + 1)
    received = session.character[Received].rewards
    flags = " ".join("1" if number in received else "0" for number in numbers)
    counts = " ".join(str(_left(session, number)) for number in numbers)
    session.send_string(STRING_SEVENDAY_ACT, f"{CRAZY_LEVEL_UP}|{flags}|{counts}")


def _goods(row):
    return [tuple(int(part) for part in entry.split("*")) for entry in row["items"].split(",") if entry]


def _claim(session, number):
    rows = rewards(session)
    if not 1 <= number <= len(rows) or not 1 <= day_of_week(session) <= WEEK_DAYS:
        return
    row, state = rows[number - 1], session.character[Received]
    if number in state.rewards or session.character[hero.Hero].level < int(row["openvalue"]) or _left(session, number) == 0:
        return
    goods = _goods(row)
    if not items.fits(session, goods):
        return
    items.give_all(session, goods)
    state.rewards.append(number)
    if number in LIMITS:
        counts = session.sandbox[Taken].counts.setdefault(session.character.server, {})
        counts[number] = counts.get(number, 0) + 1


# The other activities that share the action: function(session, request), each reading its own types.
OTHER_ACTIVITIES = []


@action(ACTION_SEVENDAY_ACT)
def sevenday_act(session, request):
    if request.p1 != CRAZY_LEVEL_UP:
        for handler in OTHER_ACTIVITIES:
            handler(session, request)
        return
    if request.p2 == CLAIM:
        _claim(session, request.p3)
    _state(session)
