"""The expedition: three difficulties of twenty boss stages, climbed again each day. The stages cleared today open eight
boxes, the best stage ever reached four milestone awards and the size of the daily reward; the twentieth stage of a
difficulty opens the next."""

from dataclasses import dataclass, field

from .. import action, saved
from . import combat, items, maps, terrain, world

ACTION_EXPEDITION = 3078
EXP_INFO, EXP_ENTER, EXP_QUIT, EXP_BOX, EXP_HISTORY, EXP_FIRST, EXP_DAILY, EXP_GAIN_DAILY = 1, 2, 3, 4, 6, 7, 9, 10
STRING_FINISH, STRING_INFO = 3077, 3079
STAGES = "client_expedition"
EXPEDITION_MAPS = (25006, 25007, 25008)
STAGE_COUNT = 20
STAGE_SECONDS = 118
BOX_STAGES = (2, 4, 7, 9, 12, 14, 17, 19)
ALL_BOXES = (1 << len(BOX_STAGES)) - 1
MILESTONES = (5, 10, 15, 20)
GENERAL_SPIRIT, BOX_SPIRITS = 95001313, 20
EXP, ESSENCE = 7, 10


@saved("expedition")
class ExpeditionRecord:
    day: str = ""
    today: dict[int, int] = field(default_factory=dict)  # difficulty 1..3 -> stage cleared today
    boxes: dict[int, int] = field(default_factory=dict)  # difficulty -> today's boxes opened, a bit each
    best: dict[int, int] = field(default_factory=dict)  # difficulty -> best stage ever
    milestones: dict[int, int] = field(default_factory=dict)  # difficulty -> milestones claimed, a bit each
    daily: int = 0  # today's daily rewards claimed, a bit for each difficulty index


@dataclass
class ExpeditionRun:
    stage: int = 0  # the stage id fought
    started: float = 0
    timer: object = None
    boss: object = None


def _expedition(session):
    return session.daily(ExpeditionRecord, today={}, boxes={}, daily=0)


def _open_difficulty(record, mode):
    return mode == 1 or record.best.get(mode - 1, 0) >= STAGE_COUNT


def _holds(record, mode):
    """Climbed to its last stage today with a box still closed: the client shows the highest difficulty listed, and
    asks for this one's boxes before the next."""
    return record.today.get(mode, 0) >= STAGE_COUNT and record.boxes.get(mode, 0) != ALL_BOXES


def _progress(session):
    """The progress of every open difficulty up to one that holds: best-pair, today-pair and the box mask; today's
    pair always names its difficulty."""
    record = _expedition(session)
    entries = []
    for mode in (1, 2, 3):
        if not _open_difficulty(record, mode):
            break
        entries.append(f"{mode}-{record.best.get(mode, 0)}-{mode}-{record.today.get(mode, 0)}-"
                       f"{record.boxes.get(mode, 0)}")
        if _holds(record, mode):
            break
    session.send_string(STRING_INFO, "|".join(entries))


def _history(session, mode, reply=EXP_HISTORY):
    record = _expedition(session)
    session.send_action(ACTION_EXPEDITION, reply, mode, record.best.get(mode, 0), record.milestones.get(mode, 0))


@action(ACTION_EXPEDITION)
def expedition(session, request):
    sub = request.p1
    record = _expedition(session)
    if sub == EXP_INFO:
        _progress(session)
        for mode in (1, 2, 3):
            if _open_difficulty(record, mode):
                _history(session, mode)
    elif sub == EXP_ENTER and 1 <= request.p2 <= 3:
        _enter_stage(session, request.p2)
    elif sub == EXP_QUIT:
        _quit(session)
    elif sub == EXP_BOX:
        _open_box(session, request.p3, request.p2 - 1)
    elif sub == EXP_FIRST:
        _milestone(session, request.p2, request.p3)
    elif sub == EXP_DAILY:
        session.send_action(ACTION_EXPEDITION, EXP_DAILY, record.daily)
    elif sub == EXP_GAIN_DAILY:
        _daily(session, request.p2 - 1)


def _enter_stage(session, mode):
    record = _expedition(session)
    stage = record.today.get(mode, 0) + 1
    row = session.db.row(STAGES, id=mode * 1000 + stage)
    if not row or not _open_difficulty(record, mode):
        return
    _end_stage(session)
    stage_map = world.new_instance(session.server, EXPEDITION_MAPS[mode - 1])
    maps.send_to(session, stage_map)
    player = world.player_of(session)
    run = session[ExpeditionRun]
    run.stage, run.started = row["id"], session.clock.now()
    run.boss = world.spawn(stage_map, row["monster"],
                           stage_map.terrain.spot_near((player.cell[0] + 6, player.cell[1]), 2, stage_map.random))
    run.timer = session.after(STAGE_SECONDS, lambda: _stage_lost(session))
    session.send_action(ACTION_EXPEDITION, EXP_ENTER, mode, stage)


def _end_stage(session):
    run = session[ExpeditionRun]
    if run.timer:
        run.timer.cancel()
    run.__init__()


def _stage_lost(session):
    stage = session[ExpeditionRun].stage
    if stage:
        _end_stage(session)
        session.send_string(STRING_FINISH, f"{stage // 1000} {stage % 1000} 0|")


@combat.killed
def stage_boss_down(session, monster):
    run = session[ExpeditionRun]
    if not run.stage or monster is not run.boss:
        return
    stage = run.stage
    _end_stage(session)
    mode, level = stage // 1000, stage % 1000
    record = _expedition(session)
    pairs = items.parse_goods(session.db.row(STAGES, id=stage)["param1"])
    items.give_all(session, pairs, force=True)
    record.today[mode] = max(record.today.get(mode, 0), level)
    record.best[mode] = max(record.best.get(mode, 0), level)
    session.send_string(STRING_FINISH, f"{mode} {level} 1|" + "-".join(f"{i} {n}" for i, n in pairs))
    _progress(session)
    _history(session, mode)


def _quit(session):
    _end_stage(session)
    player = world.player_of(session)
    if player and player.stage.is_instance and player.stage.map in EXPEDITION_MAPS:
        maps.send_back(session)
    session.send_action(ACTION_EXPEDITION, EXP_QUIT)


def _open_box(session, mode, box):
    record = _expedition(session)
    mask = record.boxes.get(mode, 0)
    if not 0 <= box < len(BOX_STAGES) or mask & (1 << box) or record.today.get(mode, 0) < BOX_STAGES[box]:
        return
    if not items.give_all(session, [(GENERAL_SPIRIT, BOX_SPIRITS)]):
        return
    record.boxes[mode] = mask | 1 << box
    _progress(session)


def _milestone(session, mode, index):
    record = _expedition(session)
    mask = record.milestones.get(mode, 0)
    if not 0 <= index < len(MILESTONES) or mask & (1 << index) or record.best.get(mode, 0) < MILESTONES[index]:
        return
    items.give_all(session, [(GENERAL_SPIRIT, 5 * (index + 1))], force=True)
    record.milestones[mode] = mask | 1 << index
    _history(session, mode, EXP_FIRST)


def daily_rewards(best):
    """What the daily reward of a difficulty gives for its best stage."""
    rewards = [(EXP, 10_000_000 + best * 1_000_000), (ESSENCE, best * 20_000), (GENERAL_SPIRIT, best // 4 + 1)]
    return [(item, amount) for item, amount in rewards if amount]


def _daily(session, index):
    record = _expedition(session)
    # An open difficulty pays its least before any stage is cleared, as the client offers it.
    if not 0 <= index < 3 or record.daily & (1 << index) or not _open_difficulty(record, index + 1):
        return session.send_action(ACTION_EXPEDITION, EXP_DAILY, record.daily)
    if items.give_all(session, daily_rewards(record.best.get(index + 1, 0))):
        record.daily |= 1 << index
    session.send_action(ACTION_EXPEDITION, EXP_DAILY, record.daily)


@maps.leaving
def left_expedition(session):
    _end_stage(session)
