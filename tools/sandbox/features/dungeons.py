"""The step dungeons: entering a private copy of a dungeon's map, its steps one after another, rating and sweeping.

Each step waits for the client's go-ahead (action 2), then spawns its monsters where the step row says and reports
the kills; a cleared step pays its rewards and the next one follows; running out of time fails the run."""

import math
from dataclasses import dataclass, field

from .. import Hook, command, hooks, pack, saved
from . import combat, items, maps, messages, rooms, world

MSG_DUPLICATE = 1093
ENTER, START_STEP, LEAVE, STEP_INFO, STEP_FINISH, QUERY, QUERY_TIME, FAIL, SWEEP, SWEEP_FINISH = 1, 2, 3, 4, 5, 7, 8, 9, \
    10, 11
BEFORE, ONGOING = 0, 1
ROOM_DUNGEON = 1  # a step's "teamtype" when a team-dungeon room enters it
STEPS, HALL = "client_zr_base_duplicate", "client_duplicateshall"
KILL_TYPES = 3

# Other dungeon kinds take part: `entry_checks` (session, step row) may refuse an entry, and `finished`
# (session, step row) hears of a cleared run before its report goes out, and answers True when it paid the rewards,
# or the (item, amount) pairs that it paid when the report is to name them. `sweep_rewards` (session, dungeon) gives a
# kind's own rewards of one sweep, or None, and `swept` (session, step row, times) hears of a sweep. `sweep_checks`
# (session, step row, times) may refuse a sweep, as `entry_checks` an entry.
entry_checks = []
entrants = []  # (session, step row, relation id): who comes along besides the room, or None to refuse the entry
finished = []
sweep_rewards = []
sweep_checks = []
# (session): the exit button was pressed on a shared map that the client counts among the dungeons (the quiz's)
left_shared = Hook()
swept = []


@saved("dungeons")
class DungeonRecord:
    day: str = ""
    used: dict[int, int] = field(default_factory=dict)  # entries used today, by dungeon
    best: dict[str, int] = field(default_factory=dict)  # "dungeon-difficulty" -> the fastest clearing in seconds


@dataclass
class Run:
    config: int = 0
    status: int = BEFORE
    kills: list[int] = field(default_factory=lambda: [0] * KILL_TYPES)
    started: float = 0  # when the first step began
    ends: float = 0  # when the current step's time runs out
    timer: object = None
    monsters: list = field(default_factory=list)


@dataclass
class Spawned:
    """The steps whose monsters an instance holds: the members of a room share it, and each client starts the step."""
    steps: set[int] = field(default_factory=set)


def _send(session, action, *values, text=""):
    values = list(values) + [0] * (6 - len(values))
    session.send(MSG_DUPLICATE, pack("u8 i64*6 text", action, *values, text))


def _record(session):
    return session.daily(DungeonRecord, used={})


def _config_id(dungeon, difficulty, step):
    return dungeon * 100000 + difficulty * 1000 + step


def _unlocked_by(session, dungeon):
    """The hall row that this dungeon unlocks, if it is an unlock dungeon."""
    return next(iter(session.db.query(f"select * from {HALL} where unlocking = ?", dungeon)), None)


def rewards(session, dungeon, difficulty):
    """(item, amount) pairs of a cleared run: the hall's rewards of that difficulty, or those of unlocking it."""
    hall, texts = session.db.row(HALL, id=dungeon), []
    locked = None if hall else _unlocked_by(session, dungeon)
    for row, prefix in ((hall, "item"), (locked, "unlockingitem")):
        for k in range(6) if row else ():
            if row[f"diff{k}"] == difficulty:
                texts = [entry for entry in str(row[f"{prefix}{k}"] or "").split("|") if entry]
    if not hall and not locked:
        step = session.db.row(STEPS, id=_config_id(dungeon, difficulty, 1))
        texts = [step[f"itemType{n}"] for n in range(1, 5) if step and step[f"itemType{n}"] not in ("", "0", None)]
    pairs = []
    for entry in texts:
        item, _, amount = entry.partition("*")
        pairs.append((int(item), int(amount or 1)))
    return pairs


def _reward_text(pairs):
    return ";".join(f"{item} {amount}" for item, amount in pairs) + "|"


@command(MSG_DUPLICATE)
def duplicate(session, reader):
    action, p1, p2, p3, *_ = reader.read("u8 i64*6")
    if action == ENTER:
        _enter(session, p1, p2, p3)
    elif action == START_STEP:
        _start_step(session)
    elif action == LEAVE:
        _leave(session)
    elif action == QUERY:
        _send(session, QUERY, p1, _record(session).used.get(p1, 0))
    elif action == QUERY_TIME:
        _send(session, QUERY_TIME, p1, p2, _record(session).best.get(f"{p1}-{p2}", 0))
    elif action == SWEEP:
        _sweep(session, p1, p2, max(p3, 1))


def _entries_left(session, dungeon):
    hall = session.db.row(HALL, id=dungeon)
    return not hall or _record(session).used.get(dungeon, 0) < hall["times"]


def _in_instance(session):
    player = world.player_of(session)
    return bool(player and player.stage.is_instance)


def _enter(session, dungeon, difficulty, relation=0):
    row = session.db.row(STEPS, id=_config_id(dungeon, difficulty, 1))
    run = session[Run]
    # A cleared run may go straight on to another dungeon, as the treasure cave's floors do.
    if not row or (run.config and run.status != 2):
        return
    # A room's leader brings the room along into a room dungeon, and each member pays an entry of his own. A member
    # still inside another dungeon, or in any other instance (a dreamland layer, an arena, which he may have joined
    # the room from by its chat link), keeps the room out: the leader would fight alone, or the member be taken away.
    if row["teamtype"] == ROOM_DUNGEON and (refusal := rooms.start_refusal(session, row["pnumber"])):
        return messages.tell(session, refusal)
    mates = rooms.room_mates(session) if row["teamtype"] == ROOM_DUNGEON else []
    if busy := [mate.character.name for mate in mates if mate[Run].config or _in_instance(mate)]:
        return messages.tell(session, f"{'、'.join(busy)}正在副本中，无法进入副本")
    if spent := [each.character.name for each in [session, *mates] if not _entries_left(each, dungeon)]:
        return messages.tell(session, f"{'、'.join(spent)}今日可参与次数已耗尽，无法进入副本")
    # The hardest difficulties of a room dungeon ask a ticket of the one who enters, as his client checks.
    if row["itemnum"] and items.count(session.character, row["needitem"]) < row["itemnum"]:
        return messages.tell(session, f"缺少【{items.template(session.db, row['needitem'])['name']}】，无法进入")
    if not all(check(session, row) for check in entry_checks):
        return
    others = []
    for hear in entrants:
        if (joining := hear(session, row, relation)) is None:
            return
        others += joining
    if row["itemnum"]:
        items.take(session, row["needitem"], row["itemnum"])
    stage = world.new_instance(session.server, row["mapid"])
    for each in [session, *mates, *others]:
        maps.send_to(each, stage)
        run = each[Run]
        run.config, run.started = row["id"], each.clock.now()
        _begin_step(each, row)


def _begin_step(session, row):
    run = session[Run]
    run.config, run.status, run.kills = row["id"], BEFORE, [0] * KILL_TYPES
    # The run's time, not the step's: the stars rate the whole clearing, and the client counts them down from it.
    run.ends = run.started + row["totalsecs"]
    if run.timer:
        run.timer.cancel()
    run.timer = session.after(max(0, run.ends - session.clock.now()), lambda: _fail(session))
    _report(session)


def _report(session):
    run = session[Run]
    # Whole seconds, rounded up as the client's star times are rated: the clock that it runs on from them never
    # stands ahead of this one, nor the time used behind it.
    left = max(0, math.ceil(run.ends - session.clock.now()))
    _send(session, STEP_INFO, run.config, run.status, *run.kills, left)


def _start_step(session):
    run = session[Run]
    player = world.player_of(session)
    if not run.config or run.status != BEFORE or not player:
        return
    run.status = ONGOING
    row, spawned = session.db.row(STEPS, id=run.config), player.stage[Spawned].steps
    if run.config not in spawned:
        spawned.add(run.config)
        for n in range(1, KILL_TYPES + 1):
            for _ in range(row[f"monstertypenum{n}"] if row[f"monstertype{n}"] else 0):
                cell = player.stage.terrain.spot_near((int(row[f"posx{n}"]), int(row[f"posy{n}"])), 2,
                                                      player.stage.random)
                run.monsters.append(world.spawn(player.stage, row[f"monstertype{n}"], cell))
    _report(session)


@combat.killed
def count_kill(session, monster):
    """A kill counts for everyone in the instance: the members of a room clear each step together."""
    for player in monster.stage.clients():
        _count_kill(player.session, monster)


def _count_kill(session, monster):
    run = session[Run]
    if not run.config or run.status != ONGOING:
        return
    row = session.db.row(STEPS, id=run.config)
    for n in range(1, KILL_TYPES + 1):
        if row[f"monstertype{n}"] == monster.type and run.kills[n - 1] < row[f"monstertypenum{n}"]:
            run.kills[n - 1] += 1
            break
    else:
        return
    _report(session)
    if all(run.kills[n - 1] >= row[f"monstertypenum{n}"] for n in range(1, KILL_TYPES + 1)):
        _finish_step(session, row)


def _finish_step(session, row):
    run = session[Run]
    following = session.db.row(STEPS, id=row["id"] + 1)
    used = math.ceil(session.clock.now() - run.started)
    if following:
        _send(session, STEP_FINISH, row["id"], 0, 0, used)
        return _begin_step(session, following)
    run.timer.cancel()
    dungeon, difficulty = row["duplicateid"], row["difficulty"]
    # A kind that pays its own rewards answers True.
    paid = [hear(session, row) for hear in finished]
    named = next((answer for answer in paid if isinstance(answer, list)), None)
    if any(paid):
        pairs = named or []
    else:
        pairs = rewards(session, dungeon, difficulty)
        items.give_all(session, pairs, force=True)
    record = _record(session)
    record.used[dungeon] = record.used.get(dungeon, 0) + 1
    key = f"{dungeon}-{difficulty}"
    record.best[key] = min(record.best.get(key) or used, used)
    run.status = 2
    _send(session, STEP_FINISH, row["id"], 1, 0, used, text=_reward_text(pairs))


def _fail(session):
    run = session[Run]
    if run.config:
        run.config = 0
        _send(session, FAIL)


def _leave(session):
    run = session[Run]
    if run.timer:
        run.timer.cancel()
    run.__init__()
    player = world.player_of(session)
    if player and player.stage.is_instance:
        maps.send_back(session)
    elif player and player.stage:
        left_shared.run(session)


def _sweep(session, dungeon, difficulty, times):
    row = session.db.row(STEPS, id=_config_id(dungeon, difficulty, 1))
    best = _record(session).best.get(f"{dungeon}-{difficulty}", 0)
    if not row or not best or best > row["star3secs"] or not _entries_left(session, dungeon):
        return
    if not all(check(session, row, times) for check in sweep_checks):
        return
    own = next((pairs for source in sweep_rewards if (pairs := source(session, dungeon)) is not None), None)
    pairs = (rewards(session, dungeon, difficulty) if own is None else own) * times
    items.give_all(session, pairs, force=True)
    record = _record(session)
    record.used[dungeon] = record.used.get(dungeon, 0) + times
    for hear in swept:
        hear(session, row, times)
    _send(session, SWEEP_FINISH, dungeon, difficulty, times, text="|".join(f"{i} {n}" for i, n in pairs))
    _send(session, QUERY, dungeon, record.used[dungeon])


@hooks.veteran
def seasoned(character, db):
    """Three stars on the first difficulty of every daily dungeon, so that the veteran can sweep."""
    record = character[DungeonRecord]
    for hall in db.rows(HALL, sort=0):
        step = db.row(STEPS, id=_config_id(hall["id"], 1, 1))
        if step and step["star3secs"]:
            record.best[f"{hall['id']}-1"] = step["star3secs"]
