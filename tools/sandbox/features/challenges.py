"""The limit challenge of the challenge hall: three modes of boss levels, 40, 50 and 60 of them, each fought alone in a
private arena against a minute's clock, and each day's sweeps of the last ten levels passed.

The expedition and the seal monsters, the hall's other challenges, are expedition.py and seal_monsters.py."""

from dataclasses import dataclass, field

from .. import command, pack, saved
from . import combat, hero, items, maps, terrain, world

MSG_LIMITCHALLENGE = 1129
PASS, KILL, SELF, CHALLENGE, SWEEP, EXIT, RESULT = 1, 2, 3, 4, 5, 6, 7
LEVELS = "client_zr_base_limitchallenge"
MODE_LEVELS = (40, 50, 60)
NEED_BEST = (0, 25, 30)  # the best level of the mode before that opens a mode
FIRST_MAP = 25014
SECONDS = 60
SWEEPS = 10
ROLLBACK = 10
WIN, LOSS = 1, 0


@saved("limit_challenge")
class LimitRecord:
    day: str = ""
    best: dict[int, int] = field(default_factory=dict)  # mode 1..3 -> best level passed
    swept: dict[int, int] = field(default_factory=dict)  # mode -> sweeps made today
    fought: dict[int, int] = field(default_factory=dict)  # level id -> clearings today


@dataclass
class LimitRun:
    level_id: int = 0
    started: float = 0
    timer: object = None
    boss: object = None


def _record(session):
    return session.daily(LimitRecord, swept={}, fought={})


def _send(session, act, a=0, b=0, c=0, text=""):
    session.send(MSG_LIMITCHALLENGE, pack("u8 i64 i64 i64 text", act, a, b, c, text))


def _split(level_id):
    """(mode 1..3, level) of a level id."""
    return level_id % 10000 // 1000, level_id % 1000


def _award_text(pairs):
    return "|".join(f"{item} {amount}" for item, amount in pairs)


def _report_mode(session, mode):
    record = _record(session)
    _send(session, SELF, record.swept.get(mode, 0), record.best.get(mode, 0), mode)


def _open(session, mode):
    record = _record(session)
    if mode == 1:
        return True
    first = session.db.row(LEVELS, id=20000000 + mode * 1000 + 1)
    return (record.best.get(mode - 1, 0) >= NEED_BEST[mode - 1] and first is not None
            and session.character[hero.Hero].level >= first["needlevel"])


def _next_sweep(session, mode):
    """The level that today's next sweep goes over, or None."""
    record = _record(session)
    best, used = record.best.get(mode, 0), record.swept.get(mode, 0)
    level = best + used + 1 - min(max(best, 0), ROLLBACK)
    return level if level <= best and used < SWEEPS else None


@command(MSG_LIMITCHALLENGE)
def limit_challenge(session, reader):
    act, a, *_ = reader.read("u8 i64 i64 i64 i64")
    if act == SELF and 1 <= a <= 3:
        _report_mode(session, a)
    elif act == PASS:
        _send(session, PASS, a, _record(session).fought.get(a, 0), 0)
    elif act == KILL:
        mode, level = _split(a)
        if 1 <= mode <= 3 and _record(session).best.get(mode, 0) >= level:
            _send(session, KILL, a, session.character.profession, text=session.character.name)
    elif act == CHALLENGE:
        _enter(session, a)
    elif act == SWEEP:
        _sweep(session, a)
    elif act == EXIT:
        _leave(session)


def _enter(session, level_id):
    row = session.db.row(LEVELS, id=level_id)
    mode, level = _split(level_id)
    run = session[LimitRun]
    if (not row or not 1 <= mode <= 3 or not _open(session, mode) or level > _record(session).best.get(mode, 0) + 1
            or session.character[hero.Hero].level < row["needlevel"]):
        return
    _end_run(session)
    stage = world.new_instance(session.server, FIRST_MAP + sum(MODE_LEVELS[:mode - 1]) + level - 1)
    maps.send_to(session, stage)
    player = world.player_of(session)
    cell = stage.terrain.spot_near((player.cell[0] + 6, player.cell[1]), 2, stage.random)
    run.level_id, run.started = level_id, session.clock.now()
    run.boss = world.spawn(stage, row["bossid"], cell)
    run.timer = session.after(SECONDS, lambda: _time_up(session))
    _send(session, CHALLENGE, level_id, SECONDS)


def _end_run(session):
    run = session[LimitRun]
    if run.timer:
        run.timer.cancel()
    run.__init__()


def _time_up(session):
    run = session[LimitRun]
    level_id = run.level_id
    if level_id:
        run.timer = None
        _end_run(session)
        _send(session, RESULT, LOSS, level_id, 0)


@combat.killed
def boss_down(session, monster):
    run = session[LimitRun]
    if not run.level_id or monster is not run.boss:
        return
    level_id, left = run.level_id, max(0, int(SECONDS - (session.clock.now() - run.started)))
    _end_run(session)
    mode, level = _split(level_id)
    record, row = _record(session), session.db.row(LEVELS, id=level_id)
    pairs = items.parse_goods(row["first"] if level > record.best.get(mode, 0) else row["param1"])
    items.give_all(session, pairs, force=True)
    record.best[mode] = max(record.best.get(mode, 0), level)
    record.fought[level_id] = record.fought.get(level_id, 0) + 1
    _send(session, RESULT, WIN, level_id, left, text=_award_text(pairs))
    _report_mode(session, mode)


def _sweep(session, level_id):
    mode, level = _split(level_id)
    row = session.db.row(LEVELS, id=level_id)
    if not row or not 1 <= mode <= 3 or _next_sweep(session, mode) != level:
        return
    pairs = items.parse_goods(row["param1"])
    items.give_all(session, pairs, force=True)
    record = _record(session)
    record.swept[mode] = record.swept.get(mode, 0) + 1
    _send(session, SWEEP, mode, level_id, 1, text=_award_text(pairs))
    _report_mode(session, mode)


def _leave(session):
    _end_run(session)
    player = world.player_of(session)
    if player and player.stage.is_instance and FIRST_MAP <= player.stage.map < FIRST_MAP + sum(MODE_LEVELS):
        maps.send_back(session)


@maps.leaving
def left_arena(session):
    """Leaving by any way, the step dungeons' leave among them, ends the fight."""
    _end_run(session)
