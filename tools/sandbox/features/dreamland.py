"""The dreamland (command 1134, actions 138 and 139): the hero's own boss hunt on four layers.

A character has barrier time, an hour a day, which runs down while it stands in a layer; when it is out the
character is sent back. Each boss revives its row's "refreshtime" after it fell; the layers remember which bosses
were ever killed. A boss row is a `client_challengeboss` row of sort 6, "mapid" its layer's map."""

import math
from dataclasses import field
from datetime import datetime, timedelta

from .. import action, command, hooks, pack, saved
from . import bosses, combat, items, item_use, maps, world
from .actors import Monster, Player

MSG_DREAMLAND = 1134
QUERY_BOSS, QUERY_TIME, ENTER, LEAVE, KILLED, FIRST_KILL = 1, 2, 3, 4, 5, 6
ACTION_QUERY_FIRSTFRESH, ACTION_DO_FIRSTFRESH = 138, 139
BOSSES = "client_challengeboss"
SORT_DREAMLAND = 6
DAILY_SECONDS = 3600
TOKEN, TOKEN_SECONDS = 95020720, 1800
MOMENT = "%Y%m%d%H%M%S"
SPOT_ROW = 10000


@saved("dreamland")
class Barrier:
    day: str = ""
    seconds: int = DAILY_SECONDS  # left, outside a layer
    revivals: dict[int, str] = field(default_factory=dict)  # monster type -> its revival moment
    first_kills: dict[int, int] = field(default_factory=dict)  # map -> bits by the boss's place in its layer
    fresh: bool = False  # the first refresh was done


class Stay:
    """This connection's stay in a layer."""

    def __init__(self):
        self.stage = None
        self.since = None  # when the barrier time began to run
        self.timer = None


def _record(session):
    return session.daily(Barrier, seconds=DAILY_SECONDS)


def _rows(session, map_id=None):
    if map_id is None:
        return session.db.query(f"select * from {BOSSES} where sort = ? order by id", SORT_DREAMLAND)
    return session.db.query(f"select * from {BOSSES} where sort = ? and mapid = ? order by id", SORT_DREAMLAND, map_id)


def _send(session, code, value1=0, value2=0, text=""):
    session.send(MSG_DREAMLAND, pack("u8 i64 i64 text", code, value1, value2, text))


def _alive(session, record, monster_type):
    moment = record.revivals.get(monster_type)
    return not moment or _moment(session, moment) <= session.clock.local()


def _moment(session, text):
    return datetime.strptime(text, MOMENT).replace(tzinfo=session.clock.local().tzinfo)


def _time_left(session):
    """The barrier time left, to the part of a second."""
    record, stay = _record(session), session[Stay]
    if stay.since is None:
        return record.seconds
    # A stay from before midnight spends the new day's hour only from midnight on.
    now = session.clock.local()
    since = max(stay.since, now.replace(hour=0, minute=0, second=0, microsecond=0))
    return max(0, record.seconds - (now - since).total_seconds())


def _seconds_left(session):
    return math.ceil(_time_left(session))


def _time_up(session):
    """The end of the time the stay began with; a day that turned meanwhile brought more."""
    if (left := _seconds_left(session)) > 0:
        session[Stay].timer = session.after(left, lambda: _time_up(session))
    else:
        _leave(session)


def _send_time(session):
    stay = session[Stay]
    end = "0"
    if stay.since is not None:
        # Whole seconds, rounded up: the game leaves the layer at this moment, which must not come before the time is
        # out here, or the part of a second between them would be kept as a whole one.
        end = session.clock.local() + timedelta(seconds=_time_left(session))
        end = (end + timedelta(microseconds=-end.microsecond % 1_000_000)).strftime(MOMENT)
    _send(session, QUERY_TIME, _seconds_left(session), int(end))


def _send_dead(session, map_id):
    record = _record(session)
    dead = [f"{row['monsterType']}|{record.revivals[row['monsterType']]}" for row in _rows(session, map_id)
            if not _alive(session, record, row["monsterType"])]
    _send(session, QUERY_BOSS, map_id, 0, "-".join(dead))


@command(MSG_DREAMLAND)
def dreamland(session, reader):
    code, value1, value2, _ = reader.read("u8 i64 i64 text")
    if code == QUERY_BOSS:
        _send_dead(session, value1)
    elif code == QUERY_TIME:
        _send_time(session)
    elif code == ENTER:
        _enter(session, value1, value2)
    elif code == LEAVE:
        _leave(session)
    elif code == FIRST_KILL:
        _send(session, FIRST_KILL, value1, _record(session).first_kills.get(value1, 0))


def _enter(session, map_id, spot):
    rows = _rows(session, map_id)
    player = world.player_of(session)
    if not rows or not player or player.stage.is_instance or _seconds_left(session) <= 0:
        return
    record = _record(session)
    stage = world.new_instance(session.server, map_id)
    for row in rows:
        if _alive(session, record, row["monsterType"]):
            world.spawn(stage, row["monsterType"], (row["targetx"], row["targety"]))
    stay = session[Stay]
    maps.send_to(session, stage, (spot // SPOT_ROW, spot % SPOT_ROW))
    stay.stage, stay.since = stage, session.clock.local()
    stay.timer = session.after(record.seconds, lambda: _time_up(session))
    _send_time(session)


def _leave(session):
    stay = session[Stay]
    if stay.stage is None:
        return
    _end_stay(session)
    player = world.player_of(session)
    if player and player.stage.is_instance:
        maps.send_back(session)
    _send_time(session)


def _end_stay(session):
    """Spends the time that the stay took, and stops its clock."""
    stay = session[Stay]
    record = _record(session)
    record.seconds = _seconds_left(session)
    if stay.timer:
        stay.timer.cancel()
    stay.stage = stay.since = stay.timer = None


@maps.leaving
def left_layer(session):
    stay = session[Stay]
    if stay.stage is not None and (player := world.player_of(session)) and player.stage is stay.stage:
        _end_stay(session)


@hooks.logout
def dropped_in_layer(session):
    """A hero who quits or loses the connection in a layer has spent the time he stood there; he comes back in town."""
    if session[Stay].stage is not None:
        _end_stay(session)


@combat.killed
def boss_falls(session, monster):
    stay = session[Stay]
    if stay.stage is None or monster.stage is not stay.stage:
        return
    rows = _rows(session, stay.stage.map)
    places = [row["monsterType"] for row in rows]
    if monster.type not in places:
        return
    row = rows[places.index(monster.type)]
    bosses.lay_drops(session, monster, row)
    record = _record(session)
    revival = session.clock.local() + timedelta(seconds=row["refreshtime"] or 0)
    record.revivals[monster.type] = revival.strftime(MOMENT)
    record.first_kills[stay.stage.map] = record.first_kills.get(stay.stage.map, 0) | 1 << places.index(monster.type)
    _send_dead(session, stay.stage.map)
    stage = stay.stage
    session.after(row["refreshtime"] or 0, lambda: _revive(session, stage, row))


def _revive(session, stage, row):
    if session[Stay].stage is stage:
        world.spawn(stage, row["monsterType"], (row["targetx"], row["targety"]))
    _send_dead(session, row["mapid"])


@combat.slain
def hero_falls(killer, victim):
    if not isinstance(victim, Player) or not victim.session:
        return
    stay = victim.session[Stay]
    if stay.stage is not None and victim.stage is stay.stage:
        name = killer.row["name"] if isinstance(killer, Monster) else getattr(getattr(killer, "character", None),
                                                                               "name", "")
        _send(victim.session, KILLED, 0, 0, f"你在幻境中被{name}击败了")


@item_use.effect(TOKEN)
def add_barrier_time(session, _, amount):
    record = _record(session)
    record.seconds += TOKEN_SECONDS * amount
    stay = session[Stay]
    if stay.timer:
        stay.timer.cancel()
        stay.timer = session.after(_seconds_left(session), lambda: _time_up(session))
    _send_time(session)
    return True


@action(ACTION_QUERY_FIRSTFRESH)
def first_fresh(session, _):
    session.send_action(ACTION_QUERY_FIRSTFRESH, int(_record(session).fresh))


@action(ACTION_DO_FIRSTFRESH)
def do_first_fresh(session, _):
    record = _record(session)
    record.fresh = True
    record.revivals.clear()
    session.send_action(ACTION_QUERY_FIRSTFRESH, 1)


@hooks.veteran(order=1)  # after the bag is packed
def tokens(character, db):
    items.stock(character, db, TOKEN, 5, items.STORAGE)
