"""The solo challenges of the challenge hall.

The limit challenge: three modes of boss levels, 40, 50 and 60 of them, each fought alone in a private arena against
a minute's clock, and each day's sweeps of the last ten levels passed.

The expedition: three difficulties of twenty boss stages, climbed again each day. The stages cleared today open eight
boxes, the best stage ever reached four milestone awards and the size of the daily reward; the twentieth stage of a
difficulty opens the next.

The seal monsters: a boss and a monster of sort 58 on each of the six field maps 1006 to 1011. A team of two or more
whose leader stands by one enters its team dungeon on map 21003; the monster is gone meanwhile and comes back later."""

from dataclasses import dataclass, field

from .. import action, command, pack, saved
from . import combat, dungeons, hero, items, maps, teams, terrain, world
from .actors import Monster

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
    record = session.character[LimitRecord]
    today = session.clock.local().strftime("%Y%m%d")
    if record.day != today:
        record.day, record.swept, record.fought = today, {}, {}
    return record


def _send(session, act, a=0, b=0, c=0, text=""):
    session.send(MSG_LIMITCHALLENGE, pack("u8 i64 i64 i64 text", act, a, b, c, text))


def _split(level_id):
    """(mode 1..3, level) of a level id."""
    return level_id % 10000 // 1000, level_id % 1000


def _awards(text):
    pairs = []
    for entry in str(text or "").split("|"):
        if entry:
            item, _, amount = entry.partition("*")
            pairs.append((int(item), int(amount or 1)))
    return pairs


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
    pairs = _awards(row["first"] if level > record.best.get(mode, 0) else row["param1"])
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
    pairs = _awards(row["param1"])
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


# The expedition

ACTION_EXPEDITION = 3078
EXP_INFO, EXP_ENTER, EXP_QUIT, EXP_BOX, EXP_HISTORY, EXP_FIRST, EXP_DAILY, EXP_GAIN_DAILY = 1, 2, 3, 4, 6, 7, 9, 10
STRING_FINISH, STRING_INFO = 3077, 3079
STAGES = "client_expedition"
EXPEDITION_MAPS = (25006, 25007, 25008)
STAGE_COUNT = 20
STAGE_SECONDS = 118
BOX_STAGES = (2, 4, 7, 9, 12, 14, 17, 19)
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
    record = session.character[ExpeditionRecord]
    today = session.clock.local().strftime("%Y%m%d")
    if record.day != today:
        record.day, record.today, record.boxes, record.daily = today, {}, {}, 0
    return record


def _open_difficulty(record, mode):
    return mode == 1 or record.best.get(mode - 1, 0) >= STAGE_COUNT


def _progress(session):
    """The progress of every open difficulty: best-pair, today-pair and the box mask; today's pair always names its
    difficulty."""
    record = _expedition(session)
    entries = []
    for mode in (1, 2, 3):
        if not _open_difficulty(record, mode):
            break
        entries.append(f"{mode}-{record.best.get(mode, 0)}-{mode}-{record.today.get(mode, 0)}-"
                       f"{record.boxes.get(mode, 0)}")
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
    pairs = _awards(session.db.row(STAGES, id=stage)["param1"])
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
    if not 0 <= index < 3 or record.daily & (1 << index) or not record.best.get(index + 1, 0):
        return session.send_action(ACTION_EXPEDITION, EXP_DAILY, record.daily)
    if items.give_all(session, daily_rewards(record.best[index + 1])):
        record.daily |= 1 << index
    session.send_action(ACTION_EXPEDITION, EXP_DAILY, record.daily)


@maps.leaving
def left_expedition(session):
    _end_stage(session)


# The seal monsters

ACTION_QUERY_SEAL, ACTION_SEAL_CHANGED = 147, 148
STRING_SEAL_LIST = 42
SEAL_MAPS = (1006, 1007, 1008, 1009, 1010, 1011)
SEAL_SORT = 58
SEAL_DUNGEONS = range(4, 14)
CAME, WENT = 1, 0
SEAL_RETURN_SECONDS = 120
SEAL_TEAM = 2
NEAR = 6


def _seal_monsters(stage):
    return [actor for actor in stage.all(Monster) if actor.row["sort"] == SEAL_SORT]


@world.opened
def place_seal_monsters(stage):
    """A boss and a monster by each field map's landing point."""
    if stage.is_instance or stage.line != 1 or stage.map not in SEAL_MAPS:
        return
    index = SEAL_MAPS.index(stage.map) % 5
    x, y = stage.terrain.landing
    for monster_type, cell in ((4010101 + index * 100, (x + 8, y)), (4010601 + index * 100, (x, y + 8))):
        world.spawn(stage, monster_type, stage.terrain.spot_near(cell, 2, stage.random), radius=0)


@action(ACTION_QUERY_SEAL)
def query_seal_monsters(session, request):
    map_id = request.p1
    if map_id not in SEAL_MAPS:
        return session.send_string(STRING_SEAL_LIST, str(map_id))
    entries = [f"{monster.type}|{monster.cell[0]}|{monster.cell[1]}"
               for monster in _seal_monsters(world.stage_of(session.server, map_id))]
    session.send_string(STRING_SEAL_LIST, "|".join([str(map_id), *entries]))


def _tell_map(stage, state, monster_type, cell):
    for player in stage.clients():
        player.session.send_action(ACTION_SEAL_CHANGED, state, monster_type, *cell)


def _subdue(monster):
    """Gone while its dungeon is fought, back a while later at the same place."""
    stage, monster_type, cell = monster.stage, monster.type, monster.cell
    _tell_map(stage, WENT, monster_type, cell)
    world.remove(monster)

    def come_back():
        world.spawn(stage, monster_type, cell, radius=0)
        _tell_map(stage, CAME, monster_type, cell)
    stage.clock.after(SEAL_RETURN_SECONDS, come_back)


def seal_team(session, row, relation):
    """A seal dungeon takes the leader's team, all on the monster's map; the monster it names goes."""
    if row["duplicateid"] not in SEAL_DUNGEONS:
        return []
    team, player = teams.team_of(session), world.player_of(session)
    if not team or team.leader != session.character.id or len(team.members) < SEAL_TEAM or not player:
        return None
    monster = next((each for each in _seal_monsters(player.stage)
                    if each.id & 0xFFFFFFFF == relation and each.type == row["linkmonster"]), None)
    if not monster or terrain.distance(player.cell, monster.cell) > NEAR:
        return None
    mates = [each for each in teams.members_online(session) if each is not session]
    if any(not world.player_of(mate) or world.player_of(mate).stage is not player.stage for mate in mates):
        return None
    _subdue(monster)
    return mates


dungeons.entrants.append(seal_team)
