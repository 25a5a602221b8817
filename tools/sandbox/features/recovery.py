"""Resource recovery: yesterday's missed daily activities, taken back free (the table's first rewards) or for 20
ingots an activity (the second), bound ingots first.

The sandbox keeps no record of what the hero did yesterday: each new day every activity of the table counts as missed
`DEFAULT_MISSED` times at the hero's level of that moment, unless a journey says otherwise with `miss`. A hero made
today had no yesterday, so his first day has nothing to take back. Only the two loop chains know their days: a chain
that was done to its end yesterday was not missed.
"""

from dataclasses import field
from datetime import timedelta

from .. import action, hooks, saved
from . import hero, items, levels, loop_tasks, messages
from .hero import Attr

ACTION_RESOURCE_RECOVER = 2010
QUERY_INFO, RECOVER, YESTERDAY_LEVEL = 1, 2, 3
PRICE = 20
DEFAULT_MISSED = 1
# Virtual items that count in units of yesterday's level, by the column of client_zr_base_unitvalue.
UNIT_COLUMNS = {3: "money", 17: "exp", 33: "reiki", 34: "essence"}
EXPERIENCE = 17
GRANTED_AS = {33: Attr.REIKI, 34: Attr.ESSENCE}  # copper and the rest go through the bag
ONCE = {33: 3, 34: 2}  # the activity whose reward of this kind does not grow with the missed runs
CHAINS = {1: loop_tasks.RootChain, 4: loop_tasks.GuildChain}  # the daily tasks and the guild's, by activity


@saved("recovery")
class Recovery:
    day: str = ""
    level: int = 0
    missed: dict[int, int] = field(default_factory=dict)
    gained: list[int] = field(default_factory=list)
    newborn: bool = False  # made on the day that has not begun for this record yet


def _today(session):
    return session.clock.local().strftime("%y%m%d")


def _state(session):
    state = session.character[Recovery]
    if state.day != _today(session):
        rows = session.db.query("select id from client_findresources")
        state.day, state.level, state.gained = _today(session), session.character[hero.Hero].level, []
        yesterday = (session.clock.local().date() - timedelta(days=1)).isoformat()
        state.missed = {} if state.newborn else {
            row["id"]: 0 if _done_on(session, row["id"], yesterday) else DEFAULT_MISSED for row in rows}
        state.newborn = False
    return state


def _done_on(session, activity, day):
    chain = CHAINS.get(activity)
    return chain is not None and session.character[chain].full_day == day


@hooks.created
def born_today(character, db):
    character[Recovery].newborn = True


@hooks.veteran
def been_around(character, db):
    """The veteran has days behind him, and yesterday's misses to take back from the first login on."""
    character[Recovery].newborn = False


def miss(session, missed, level=None):
    """For journeys: yesterday's missed runs by activity id (the others none), and yesterday's level."""
    state = _state(session)
    state.missed, state.gained = dict(missed), []
    if level is not None:
        state.level = level


def _bracket(row, level):
    thresholds = [int(part) for part in row["level"].split("|")]
    below = [i for i, threshold in enumerate(thresholds) if threshold <= level]
    return below[-1] if below else None


def _rewards(session, state, activity, paid):
    """(item type, amount) of recovering the activity, or None when it gives nothing."""
    row = session.db.row("client_findresources", id=activity)
    times = state.missed.get(activity, 0)
    bracket = _bracket(row, state.level) if row else None
    if bracket is None or times <= 0:
        return None
    entries = row["item2" if paid else "item1"].split("|")
    if bracket >= len(entries) or not entries[bracket]:
        return None
    unit = session.db.row("client_zr_base_unitvalue", id=state.level)
    goods = []
    for reward in entries[bracket].split(","):
        item, count = (int(part) for part in reward.split("*"))
        runs = 1 if ONCE.get(item) == activity else times
        worth = unit[UNIT_COLUMNS[item]] if item in UNIT_COLUMNS and unit else 1
        goods.append((item, worth * count * runs))
    return goods


def _pay(session):
    numbers = session.character[hero.Hero]
    bound = min(PRICE, numbers[Attr.EMONEY2])
    if numbers[Attr.EMONEY] < PRICE - bound:
        return False
    hero.update(session, {Attr.EMONEY2: numbers[Attr.EMONEY2] - bound,
                          Attr.EMONEY: numbers[Attr.EMONEY] - (PRICE - bound)})
    return True


def _bagged(goods):
    return [(item, amount) for item, amount in goods if item not in GRANTED_AS and item != EXPERIENCE]


def _grant(session, goods):
    items.give_all(session, _bagged(goods), force=True)
    for item, amount in goods:
        if item in GRANTED_AS:
            hero.gain(session, GRANTED_AS[item], amount)
        elif item == EXPERIENCE:
            levels.gain_experience(session, amount)


def _send_record(session, state, activity):
    gained = 1 if activity in state.gained else 0
    session.send_action(ACTION_RESOURCE_RECOVER, QUERY_INFO, activity, state.missed.get(activity, 0), gained)


@action(ACTION_RESOURCE_RECOVER)
def resource_recover(session, request):
    state = _state(session)
    if request.p1 == QUERY_INFO:
        for activity in state.missed:
            _send_record(session, state, activity)
        # Yesterday's level closes the answer: it redraws an open window, which must find the records in place, as
        # at midnight, when the game has just zeroed them.
        session.send_action(ACTION_RESOURCE_RECOVER, YESTERDAY_LEVEL, state.level)
    elif request.p1 == RECOVER:
        activity, paid = request.p2, request.p3 == 1
        goods = None if activity in state.gained else _rewards(session, state, activity, paid)
        if goods is not None and not items.fits(session, _bagged(goods)):
            # The window asks without looking at the bag: it must hear why nothing came.
            messages.tell(session, "背包空间不足")
            goods = None
        if goods is None or (paid and not _pay(session)):
            return session.send_action(ACTION_RESOURCE_RECOVER, RECOVER, activity, 0)
        _grant(session, goods)
        state.gained.append(activity)
        _send_record(session, state, activity)
        session.send_action(ACTION_RESOURCE_RECOVER, RECOVER, activity, 1)
