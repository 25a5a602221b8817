"""The seven-day ranking of a new server: seven races, one a day, each on one growth system. Rewards 1 to 4 go to rank
ranges once the race has ended, reward 5 to any hero whose value reaches its target.

Action 2083 with a race's type (2 to 8) asks for its state (1), answered by string message 3024 "type|mask|rank
value", or claims reward n (2, n): the items, the action back with 2, then the new state. Refused claims get the state
alone. A race counts the heroes of the server that the sandbox keeps; the lists that are only on the rank pages belong
to an older server. Rank pages 1033 of the races' lists 501 to 510 come from here. The gem race counts the gems' fight
power and the equipment race the worn equipment's, as the client weighs them.
"""

from dataclasses import field

from .. import kept, saved
from . import equipment, gems, hallows, items, messages, mounts, open_server, pets, profile, rankings, wings

ACTION_SEVENDAY_ACT, STRING_SEVENDAY_ACT = 2083, 3024
QUERY, CLAIM = 1, 2
RACE_TYPES = range(2, 9)  # mount, wing, hallows, equipment, gems, pets, yuan god
REWARDS, TARGET = 5, 5
TABLE = "client_sevendayactivity"
MOUNT_LEVEL, WING_ORDER, PET_POWER, EQUIP_POWER, GEM_POWER_KIND, HALLOWS_LEVEL = 2, 3, 6, 8, 10, 11


@saved("seven_rank")
class Claimed:
    masks: dict[int, int] = field(default_factory=dict)  # received rewards by race type, bit n-1 for reward n


@kept("seven_rank_finals")
class Finals:
    """Server id -> race type -> (hero id, value, stars), best first, as the race stood when it was first seen over:
    its places no longer move, so that each is paid to one hero, the one who held it."""
    places: dict[int, dict[int, list[tuple[int, int, int]]]] = field(default_factory=dict)


def _rows(db, race):
    first = race * 100
    return db.query(f"select * from {TABLE} where id >= ? and id <= ? order by id", first, first + REWARDS)


def _span(text):
    parts = [int(part) for part in str(text).split("-")]
    return parts[0], parts[-1]


def _status(session, header):
    """1 not yet, 2 running, 3 over: running while start < day <= end."""
    start, end = _span(header["openvalue"])
    day = open_server.day_of_week(session)
    return 1 if day <= start else 2 if day <= end else 3


# A race's measure of a character: (ranked value, star total) or None for no place on its list.
def _mount(db, character):
    mount = character[mounts.Mount]
    return (profile.power_of(mounts.strength(character, db)), mount.stars) if mount.shown else None


def _wing(db, character):
    wing = character[wings.Wing]
    return (profile.power_of(wings.strength(character, db)), wing.level) if wing.level else None


def _hallows(db, character):
    state = character[hallows.Hallows]
    return (profile.power_of(hallows.strength(character, db)), state.level) if state.level else None


def _equipment(db, character):
    power = profile.power_of(equipment.worn_gains(character, db))
    return (power, 0) if power else None


def _gems(db, character):
    """The gems' fight power, weighed as the client weighs its gem attributes."""
    power = profile.power_of(gems.gains(character, db))
    return (power, 0) if power else None


def _pets(db, character):
    power = profile.power_of(pets.strength(character, db))
    return (power, 0) if power else None


MEASURES = {501: _mount, 502: _wing, 508: _hallows, 506: _equipment, 507: _gems, 504: _pets}


def _racers(session):
    """The heroes of the session's server, whether they play now or not."""
    server = session.character.server
    players = {c.id: c for c in session.sandbox.characters if c.server == server}
    return list(players.values())


def standings(session, rank_type):
    """(id, name, value, stars), best first."""
    measure = MEASURES.get(rank_type)
    if not measure:
        return []
    scored = [(c, measure(session.db, c)) for c in _racers(session)]
    scored = [(c, score) for c, score in scored if score]
    scored.sort(key=lambda pair: (-pair[1][0], pair[0].id))
    return [(c.id, c.name, value, stars) for c, (value, stars) in scored]


def _places(session, race, header):
    """A race's (hero id, value, stars), best first: as they stand while it runs, then as they stood at its end."""
    live = [(key, value, stars) for key, _, value, stars in standings(session, header["rank"])]
    if _status(session, header) != 3:
        return live
    return session.sandbox[Finals].places.setdefault(session.character.server, {}).setdefault(race, live)


def ranked(session, rank_type):
    """A race's rank page: the places that its rewards pay, so the standings at its end once it is over."""
    race = next((race for race in RACE_TYPES if (rows := _rows(session.db, race)) and rows[0]["rank"] == rank_type),
                None)
    if race is None:
        return standings(session, rank_type)

    def name_of(key):
        character = session.sandbox.characters.get(key)
        return character.name if character else ""

    return [(key, name_of(key), value, stars[0] if stars else 0)
            for key, value, *stars in _places(session, race, _rows(session.db, race)[0])]


for _rank_type in (501, 502, 504, 506, 507, 508, 509, 510):
    rankings.LISTS[_rank_type] = lambda session, rank_type=_rank_type: ranked(session, rank_type)


def _place(session, race, header):
    """The hero's place and value in the race; (0, 0) off the list."""
    for number, (key, value, *_) in enumerate(_places(session, race, header)):
        if key == session.character.id:
            return number + 1, value
    return 0, 0


def _value(session, kind):
    db, character = session.db, session.character
    if kind == MOUNT_LEVEL:
        mount = character[mounts.Mount]
        return mounts.level_of(mount.stars) if mount.shown else 0
    if kind == WING_ORDER:
        return wings.order_of(character[wings.Wing].level) if character[wings.Wing].level else 0
    if kind == HALLOWS_LEVEL:
        return character[hallows.Hallows].level
    if kind == EQUIP_POWER:
        return (_equipment(db, character) or (0, 0))[0]
    if kind == GEM_POWER_KIND:
        return (_gems(db, character) or (0, 0))[0]
    if kind == PET_POWER:
        return (_pets(db, character) or (0, 0))[0]
    return 0  # no yuan god here


def _state(session, race):
    rows = _rows(session.db, race)
    mask = session.character[Claimed].masks.get(race, 0)
    rank, value = _place(session, race, rows[0]) if rows else (0, 0)
    session.send_string(STRING_SEVENDAY_ACT, f"{race}|{mask}|{rank} {value}")


def _reached(session, race, rows, number):
    reward = rows[number]
    if number == TARGET:
        return _value(session, reward["opentype"]) >= int(reward["openvalue"])
    first, last = _span(reward["openvalue"])
    rank, _ = _place(session, race, rows[0])
    return _status(session, rows[0]) == 3 and first <= rank <= last


def _claim(session, race, number):
    rows = _rows(session.db, race)
    masks = session.character[Claimed].masks
    if not 1 <= number < len(rows) or masks.get(race, 0) & 1 << number - 1 or not _reached(session, race, rows, number):
        return False
    goods = [tuple(int(part) for part in entry.split("*")) if "*" in entry else (int(entry), 1)
             for entry in rows[number]["items"].split(",") if entry]
    if not items.fits(session, goods):
        messages.tell(session, "背包空间不足")
        return False
    items.give_all(session, goods)
    masks[race] = masks.get(race, 0) | 1 << number - 1
    return True


def race(session, request):
    if request.p1 not in RACE_TYPES:
        return
    if request.p2 == CLAIM and _claim(session, request.p1, request.p3):
        session.send_action(ACTION_SEVENDAY_ACT, request.p1, CLAIM, request.p3)
    _state(session, request.p1)


open_server.OTHER_ACTIVITIES.append(race)
