"""Achievements: chains of stages that play finishes, whose rewards bring points, and points buy levels that grant
attributes. The server keeps one stage a chain and says when one is finished."""

from collections import Counter
from dataclasses import dataclass, field
from datetime import date

from .. import command, hooks, pack, saved
from . import combat, equipment, hero, items, rankings, world
from .hero import Attr

MSG_ACHIEVE_TASK = 1048
INIT, UPDATE, FINISH, REWARD, UPGRADE, FIGHT_POWER = range(1, 7)
IN_PROGRESS, FINISHED, TAKEN = range(3)
STAGES, LEVELS = "client_zr_base_achieve", "client_zr_base_achieveattrib"
GROUPS = 4
PROPERTIES = 3  # attribute pairs of a level row
REWARD_ITEM = 4  # the stage's `emoney2` is paid in this

LEVEL_CHAIN, KILL_CHAIN, BOSS_CHAIN, LOGIN_CHAIN, ENTER_CHAIN = 101, 201, 202, 301, 401
# The chains of a fight power, and the rank list that measures the same figure.
POWER_CHAINS = {10101: rankings.FIGHT_POWER, 10218: rankings.EQUIP, 10309: rankings.RIDE, 10408: rankings.WING,
                10502: rankings.GOD_WEAPON, 10602: rankings.PET, 10804: rankings.HALLOWS, 10902: rankings.GEM}


@dataclass
class Stage:
    level: int
    value: int = 0
    state: int = IN_PROGRESS


@saved("achievements")
class Achievements:
    stages: dict[int, Stage] = field(default_factory=dict)  # the stage of each chain that has begun, by type
    points: list[int] = field(default_factory=lambda: [0] * GROUPS)
    level: int = 0
    login_days: int = 0
    last_login_day: int = -1  # days since 1970 on the servers' calendar


def _row(db, chain, level):
    return db.row(STAGES, id=chain * 100 + level)


def _record(chain, stage):
    return pack("u16 u8 u32 u8", chain, stage.level, stage.value, stage.state)


def _send_list(session, act, chains):
    own = session.character[Achievements].stages
    records = [_record(chain, own[chain]) for chain in chains if chain in own]
    session.send(MSG_ACHIEVE_TASK, pack("u8 u8", act, len(records)), *records)


def _send_totals(session):
    own = session.character[Achievements]
    session.send(MSG_ACHIEVE_TASK, pack("u8 u8 i32 i32 i32 i32", INIT, own.level, *own.points))


def _stage(session, chain):
    """The chain's stage, begun at level 1 when it has a row."""
    own = session.character[Achievements].stages
    if chain not in own and _row(session.db, chain, 1):
        own[chain] = Stage(1)
    return own.get(chain)


def progress(session, chain, value, tell=True):
    """Sets a counter chain's progress, which goes on while a finished stage waits for its claim and then counts
    toward the next; a stage that it reaches is finished and, with `tell`, announced."""
    stage = _stage(session, chain)
    if not stage or stage.state == TAKEN:
        return
    changed, stage.value = stage.value != value, value
    if stage.state != IN_PROGRESS:
        if tell and changed:  # the waiting stage shows the count the next one starts from
            _send_list(session, UPDATE, [chain])
        return
    if value >= _row(session.db, chain, stage.level)["value"]:
        stage.state = FINISHED
        if tell:
            session.send(MSG_ACHIEVE_TASK, pack("u8", FINISH), _record(chain, stage))
    elif tell:
        _send_list(session, UPDATE, [chain])


def _reached(session, chain, stage):
    """Whether the stage's target is met: a counter by its progress, a fight power by the figure it names."""
    row = _row(session.db, chain, stage.level)
    if row["achievemode"] == 1:
        return stage.value >= row["value"]
    return chain in POWER_CHAINS and rankings.score(session.db, session.character, POWER_CHAINS[chain]) >= row["value"]


def _advance(session, chain, stage):
    """After a claim: the next stage, finished at once when it is already met. The client tells of a fight power
    only when the figure changes, so a power that the next stage asks for already goes unreported."""
    if not _row(session.db, chain, stage.level + 1):
        return
    stage.level, stage.state = stage.level + 1, IN_PROGRESS
    if _reached(session, chain, stage):
        stage.state = FINISHED


@command(MSG_ACHIEVE_TASK)
def achieve_action(session, reader):
    act, chain, level = reader.read("u8 i16 u8")
    chain &= 0xFFFF  # types above 32767 come as negative numbers
    own = session.character[Achievements]
    if act == INIT:
        _send_totals(session)
        _send_list(session, UPDATE, list(own.stages))
    elif act == REWARD:
        stage = own.stages.get(chain)
        if not stage or stage.level != level or stage.state != FINISHED:
            return
        row = _row(session.db, chain, level)
        if row["emoney2"]:
            items.give(session, REWARD_ITEM, row["emoney2"], force=True)
        own.points[row["sort"] - 1] += row["achieve"]
        stage.state = TAKEN
        _advance(session, chain, stage)
        _send_list(session, REWARD, [chain])
        if chain in POWER_CHAINS and stage.state == FINISHED:  # met already: no report of the figure will come
            session.send(MSG_ACHIEVE_TASK, pack("u8", FINISH), _record(chain, stage))
        _send_totals(session)
    elif act == UPGRADE:
        following = session.db.row(LEVELS, id=own.level + 1)
        if not following or sum(own.points) < following["needpoint"]:
            return
        own.level += 1
        session.send(MSG_ACHIEVE_TASK, pack("u8 u8", UPGRADE, own.level))
        _send_totals(session)
        if player := world.player_of(session):
            equipment.refit(player)
    elif act == FIGHT_POWER:
        # The client reports a fight power that reached the stage's target; its figure is not sent, so the stand-in
        # believes it.
        stage = _stage(session, chain)
        if stage and stage.state == IN_PROGRESS and _row(session.db, chain, stage.level)["achievemode"] != 1:
            stage.state = FINISHED
            session.send(MSG_ACHIEVE_TASK, pack("u8", FINISH), _record(chain, stage))


@hero.changed
def levelled(session, values):
    if Attr.LEVEL in values:
        progress(session, LEVEL_CHAIN, values[Attr.LEVEL])


@combat.killed
def slew(session, monster):
    """Every monster counts as slain; a boss counts again toward the bosses' chain."""
    chains = [KILL_CHAIN, BOSS_CHAIN] if getattr(monster, "is_boss", False) else [KILL_CHAIN]
    for chain in chains:
        if stage := _stage(session, chain):
            progress(session, chain, stage.value + 1)


def _count_the_day(session):
    """Counts today among the days logged in, once; whether it was not counted yet."""
    own = session.character[Achievements]
    today = (session.clock.local().date() - date(1970, 1, 1)).days
    if today == own.last_login_day:
        return False
    own.login_days, own.last_login_day = own.login_days + 1, today
    return True


@hooks.tick
def stayed_past_midnight(session):
    """A hero still in the world when the day turns is there on the new day too: it counts without a new login."""
    if _count_the_day(session):
        progress(session, LOGIN_CHAIN, session.character[Achievements].login_days)


@hooks.login
def arrived(session):
    """Before the client asks: what the login brings shows in the first list, unannounced."""
    own = session.character[Achievements]
    _count_the_day(session)
    progress(session, LOGIN_CHAIN, own.login_days, tell=False)
    progress(session, ENTER_CHAIN, 1, tell=False)
    progress(session, LEVEL_CHAIN, session.character[hero.Hero].level, tell=False)
    # A figure that changed before the client listened, or a stage begun after it last changed, goes unreported:
    # a chain that has not begun starts here when its first stage is met already.
    for chain in POWER_CHAINS:
        stage = own.stages.get(chain) or (Stage(1) if _row(session.db, chain, 1) else None)
        if stage and stage.state == IN_PROGRESS and _reached(session, chain, stage):
            stage.state = FINISHED
            own.stages[chain] = stage


@hooks.veteran
def regular(character, db):
    """Two days logged in before today's, as his login award counts them."""
    character[Achievements].login_days = 2


@combat.grants
def gains(character, db):
    """The achievement level's attributes, as the client's achievement node counts them."""
    level = character[Achievements].level
    row = db.row(LEVELS, id=level) if level else None
    grants = Counter()
    for n in range(1, PROPERTIES + 1):
        if row and row[f"attribtype{n}"]:
            grants[row[f"attribtype{n}"]] += row[f"param{n}"]
    return grants
