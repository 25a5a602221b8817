"""The open-server growth races, each measuring one growth of the hero against targets claimable once, and the
gift bags of the first week.

Action 3090 (T, 1) asks for race T's state and (T, 2, n) claims its target n, counted from 1; the answer to both is
string message 3081 "T|0|claimed mask|value", bit n - 1 of the mask for target n. A race is open by the open-server
day as its head row says; while it is open the value is what the hero has now, and it is kept as the race's value
once the race is over, when reached targets may still be claimed. Claims of unreached or claimed targets, outside the
window or with too full a bag are refused with the unchanged state.
"""

from dataclasses import field

from .. import saved
from . import hallows, hero, items, mounts, open_server, wings

STRING_OPENING_ACT = 3081
QUERY, CLAIM = 1, 2
ROWS_A_RACE = 100
WINDOW_DAYS, WINDOW_CYCLE = 1, 3
NOT_STARTED, OPEN, OVER = 1, 2, 3
MEASURES = {
    # A hero has a mount's first stage from his start, but none reached before the mount is his.
    2: lambda character: mounts.level_of(character[mounts.Mount].stars) if character[mounts.Mount].shown else 0,
    3: lambda character: wings.order_of(character[wings.Wing].level),
    14: lambda character: hallows.order_of(character[hallows.Hallows].level),
}
# The races of the sample, by number
RACES = (2, 3, 14)


@saved("open_server_rebates")
class Races:
    masks: dict[int, int] = field(default_factory=dict)
    values: dict[int, int] = field(default_factory=dict)


def rows(session, race):
    return session.db.query("select * from client_zr_base_openactivity where id >= ? and id <= ? order by id",
                            race * ROWS_A_RACE, race * ROWS_A_RACE + ROWS_A_RACE - 1)


def _window(day, last, end):
    return NOT_STARTED if day <= last else OPEN if day <= end else OVER


def status(session, head):
    day = open_server.day_of_week(session)
    if head["opentype"] == WINDOW_DAYS:
        last, end = (int(part) for part in head["openvalue"].split("-"))
        return _window(day, last, end)
    if head["opentype"] == WINDOW_CYCLE:
        after, cycle, fixed, window = head["openvalue"].split("|")
        last, end = (int(part) for part in window.split("-"))
        if day <= int(after):
            return NOT_STARTED
        return _window(day if int(fixed) else (day % int(cycle) or int(cycle)), last, end)
    return NOT_STARTED


def _value(session, race, targets, state):
    """The hero's value while the race is open, and what it came to once it is over: nothing for a hero who was not
    seen while it ran."""
    if status(session, rows(session, race)[0]) == OPEN:
        measure = MEASURES.get(targets[0]["opentype"])
        state.values[race] = measure(session.character) if measure else 0
    return state.values.get(race, 0)


def _reached(value, threshold):
    low, _, high = threshold.partition("-")
    return int(low) <= value < int(high) if high else value >= int(low)


def _send(session, race, value):
    state = session.character[Races]
    session.send_string(STRING_OPENING_ACT, f"{race}|0|{state.masks.get(race, 0)}|{value}")


def _claim(session, race, targets, value, number):
    state = session.character[Races]
    mask = state.masks.get(race, 0)
    if not 1 <= number <= len(targets) or mask >> (number - 1) & 1:
        return
    if status(session, rows(session, race)[0]) == NOT_STARTED or not _reached(value, targets[number - 1]["openvalue"]):
        return
    goods = [tuple(int(part) for part in entry.split("*")) for entry in targets[number - 1]["items"].split(",")]
    if items.give_all(session, goods):
        state.masks[race] = mask | 1 << (number - 1)


def _race(race):
    def handle(session, kind, index):
        found = rows(session, race)
        if not found:
            return
        targets, state = found[1:], session.character[Races]
        value = _value(session, race, targets, state)
        if kind == CLAIM:
            _claim(session, race, targets, value, index)
        _send(session, race, value)
    return handle


for _number in RACES:
    open_server.opening_activity(_number)(_race(_number))


# The gift bags of the first week: (bag, 1) asks for its bought mask and (bag, 2, k) buys its gift k, counted from 1,
# for the gift's price in ingots, on the bag's days only; the answer to both is "bag|0|bought mask|0". A bag is the
# block of five rows bag x 100 to bag x 100 + 4: the head's "a-b" puts it on sale on day d when a <= d - 1 < b.
GIFT_BAGS = (38, 39, 40, 41, 42, 43, 44, 48, 50)
GIFTS_A_BAG = 4


@saved("special_gift_bags")
class Bought:
    masks: dict[int, int] = field(default_factory=dict)


def _on_sale(session, head):
    low, _, high = head["openvalue"].partition("-")
    return int(low) <= open_server.day_of_week(session) - 1 < int(high or low)


def _buy(session, bag, rows, number):
    state = session.character[Bought]
    mask = state.masks.get(bag, 0)
    if not 1 <= number <= min(GIFTS_A_BAG, len(rows) - 1) or mask >> (number - 1) & 1 or not _on_sale(session, rows[0]):
        return
    gift = rows[number]
    goods = [tuple(int(part) for part in entry.split("*")[:2]) for entry in gift["items"].split(",")]
    if not items.fits(session, goods) or not hero.spend(session, hero.Attr.EMONEY, int(gift["openvalue"])):
        return
    items.give_all(session, goods)
    state.masks[bag] = mask | 1 << (number - 1)


def _bag(bag):
    def handle(session, kind, index):
        rows = session.db.query("select * from client_zr_base_openactivity where id >= ? and id <= ? order by id",
                                bag * ROWS_A_RACE, bag * ROWS_A_RACE + GIFTS_A_BAG)
        if kind == CLAIM and rows:
            _buy(session, bag, rows, index)
        session.send_string(STRING_OPENING_ACT, f"{bag}|0|{session.character[Bought].masks.get(bag, 0)}|0")
    return handle


for _number in GIFT_BAGS:
    open_server.opening_activity(_number)(_bag(_number))
