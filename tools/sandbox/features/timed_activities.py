"""The time-limited activities that the main screen forecasts. Both samples are hours of double experience."""

from datetime import datetime, time

from .. import hooks
from . import statuses, world
from .statuses import Status


class Schedule:
    def __init__(self):
        self.hours = None


def _hours(session):
    schedule = session.sandbox[Schedule]
    if schedule.hours is None:
        rows = session.db.query("select time from client_dailyactivities where icon = 'double_exp'")
        schedule.hours = [tuple(map(time.fromisoformat, row["time"].split("-"))) for row in rows]
    return schedule.hours


@hooks.tick
def double_experience(session):
    now = session.clock.local().replace(tzinfo=None)
    for start, end in _hours(session):
        player = start <= now.time() < end and world.player_of(session)
        if player and player.stage and not statuses.has(player, Status.DOUBLE_EXP):
            statuses.attach(player, Status.DOUBLE_EXP, (datetime.combine(now, end) - now).total_seconds())
