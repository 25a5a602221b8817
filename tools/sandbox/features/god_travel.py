"""God travel: levels of nine one-step dungeons, passed in order for one to three stars.

The character keeps the steps passed in all, the passes made in all (fought or swept, which the trials' titles
count), the best stars and today's passes of each step's dungeon, the challenges bought today and the star boxes
opened, one mask a level. Each pass spends one of the day's challenges; a step may be entered when it is passed
already or is the next one."""

from dataclasses import field

from .. import action, hooks, saved
from . import dungeons, hero, items, vip, world, statuses, tasks, titles

ACTION_GODTRAVEL, ACTION_GODTRAVEL_TILI, ACTION_GODTRAVEL_INFO = 3082, 134, 135
INIT, BUY, OPEN_BOX = 1, 2, 3
STRING_GODTRAVEL_INFO, STRING_GODTRAVELOPENBOX = 34, 3094
STEPS = "client_godchallenge"
DAILY_CHALLENGES = 10
PRICE = 30
BUY_PRIVILEGE = 7  # the row of client_privilege that counts the purchases of a VIP level
BOX_STARS = (12, 18, 24, 27)
BOX_AWARDS = ((95001152, 10), (95001152, 10), (95001152, 10), (95001153, 5))  # box k: what its locked box shows
TRIAL_TITLES = {2: 10, 3: 50}  # 试炼熟手 and 试炼精英: the passes they take


@saved("god_travel")
class TravelRecord:
    day: str = ""
    passed: int = 0  # steps passed in all
    completed: int = 0  # passes made in all, fought or swept
    stars: dict[int, int] = field(default_factory=dict)  # dungeon -> best stars
    today: dict[int, int] = field(default_factory=dict)  # dungeon -> passes today
    bought: int = 0
    boxes: dict[int, int] = field(default_factory=dict)  # level -> mask of the opened boxes


def _record(session):
    return session.daily(TravelRecord, today={}, bought=0)


def _step_of(session, config):
    """The god-travel row of a step configuration id."""
    return next(iter(session.db.query(f"select * from {STEPS} where duplicate = ?", config)), None)


def _left(session):
    record = _record(session)
    return max(0, DAILY_CHALLENGES + record.bought - sum(record.today.values()))


def _levels(session):
    return sorted({row["type"] for row in session.db.query(f"select type from {STEPS}")})


def _level_stars(session, level):
    record = _record(session)
    rows = session.db.query(f"select duplicate from {STEPS} where type = ?", level)
    return sum(record.stars.get(session.db.row(dungeons.STEPS, id=row["duplicate"])["duplicateid"], 0) for row in rows)


def _send_progress(session):
    record = _record(session)
    session.send_action(ACTION_GODTRAVEL, INIT, record.passed, record.bought)


def _send_left(session):
    session.send_action(ACTION_GODTRAVEL_TILI, _left(session))


def _send_records(session):
    record = _record(session)
    text = "|".join(f"{dungeon} {record.today.get(dungeon, 0)} {stars}" for dungeon, stars in record.stars.items())
    session.send_string(STRING_GODTRAVEL_INFO, text)


def _send_boxes(session):
    record = _record(session)
    session.send_string(STRING_GODTRAVELOPENBOX, "=".join(str(record.boxes.get(level, 0))
                                                          for level in _levels(session)))


@action(ACTION_GODTRAVEL)
def god_travel(session, request):
    if request.p1 == INIT:
        _send_progress(session)
    elif request.p1 == BUY:
        _buy(session)
    elif request.p1 == OPEN_BOX:
        _open_box(session, request.p2, request.p3)


@action(ACTION_GODTRAVEL_TILI)
def left_today(session, _):
    _send_left(session)


@action(ACTION_GODTRAVEL_INFO)
def records(session, _):
    _send_records(session)


def _buy(session):
    record = _record(session)
    found = session.db.row("client_privilege", id=BUY_PRIVILEGE)
    allowed = found[f"V{vip.level_of(session.db, session.character[vip.Vip].growth)}"] if found else 0
    if record.bought >= allowed:
        return
    # Bound ingots first, as the client offers them.
    if not (hero.spend(session, hero.Attr.EMONEY2, PRICE) or hero.spend(session, hero.Attr.EMONEY, PRICE)):
        return
    record.bought += 1
    _send_progress(session)
    _send_left(session)


def _open_box(session, level, index):
    record = _record(session)
    bit = 1 << (index - 1)
    if not 1 <= index <= len(BOX_STARS) or record.boxes.get(level, 0) & bit:
        return
    if _level_stars(session, level) < BOX_STARS[index - 1]:
        return
    item, amount = BOX_AWARDS[index - 1]
    items.give(session, item, amount, force=True)
    record.boxes[level] = record.boxes.get(level, 0) | bit
    _send_boxes(session)


def may_enter(session, step):
    row = _step_of(session, step["id"])
    if not row:
        return True
    record = _record(session)
    return row["id"] <= record.passed + 1 and _left(session) > 0 and \
        record.today.get(step["duplicateid"], 0) < (step["times"] or DAILY_CHALLENGES)


def passed(session, step):
    row = _step_of(session, step["id"])
    if not row:
        return False
    record, run = _record(session), session[dungeons.Run]
    if player := world.player_of(session):
        statuses.detach(player, statuses.Status.FIGHT)
    used = session.clock.now() - run.started
    stars = 3 if used <= step["star3secs"] else 2 if used <= step["star2secs"] else 1
    dungeon = step["duplicateid"]
    first = dungeon not in record.stars
    record.stars[dungeon] = max(stars, record.stars.get(dungeon, 0))
    record.today[dungeon] = record.today.get(dungeon, 0) + 1
    record.passed = max(record.passed, row["id"])
    record.completed += 1
    rewards = _pairs(row["first"] if first else row["param1"])
    items.give_all(session, rewards, force=True)
    titles.deeds_done(session)

    # The step's report goes first; the progress, the challenges left and the records follow it.
    session.after(0, lambda: _tell_all_of(session))
    return rewards


def _pairs(text):
    return [tuple(int(n) for n in entry.split("*")) for entry in str(text or "").split("|") if entry]


def _tell_all_of(session):
    _send_progress(session)
    _send_left(session)
    _send_records(session)


def sweep_pays(session, dungeon):
    """A sweep of a step pays what its later passes pay."""
    step = next(iter(session.db.query(f"select * from {dungeons.STEPS} where duplicateid = ?", dungeon)), None)
    row = _step_of(session, step["id"]) if step else None
    return _pairs(row["param1"]) if row else None


def may_sweep(session, step, times):
    """A sweep spends challenges as passes do: as many of the day's as it sweeps, and of the step's own."""
    if not _step_of(session, step["id"]):
        return True
    passes = _record(session).today.get(step["duplicateid"], 0)
    return _left(session) >= times and passes + times <= (step["times"] or DAILY_CHALLENGES)


def sweep_counted(session, step, times):
    if not _step_of(session, step["id"]):
        return
    record = _record(session)
    record.today[step["duplicateid"]] = record.today.get(step["duplicateid"], 0) + times
    record.completed += times
    _send_left(session)
    _send_records(session)
    titles.deeds_done(session)


for _title, _needed in TRIAL_TITLES.items():
    titles.DEEDS[_title] = lambda character, db, needed=_needed: character[TravelRecord].completed >= needed

dungeons.entry_checks.append(may_enter)
dungeons.finished.append(passed)
dungeons.sweep_rewards.append(sweep_pays)
dungeons.sweep_checks.append(may_sweep)
dungeons.swept.append(sweep_counted)


# The errand after which the reminder of the travel's pet shows.
PET_ERRAND = 4253


@hooks.veteran
def heard_of_the_pet(character, db):
    character[tasks.Journal].tasks[PET_ERRAND] = tasks.Task(tasks.State.FINISHED, times=1)


@hooks.login
def tell_boxes(session):
    _send_boxes(session)
