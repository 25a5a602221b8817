"""Buffs, debuffs and states of any actor (command 1017). They end with the connection: a feature whose status lasts
attaches it again in `world.dressing`."""

from dataclasses import dataclass, field
from enum import IntEnum

from .. import command, pack
from . import maps, world

MSG_STATUS = 1017
ATTACH, UPDATE, DETACH, QUERY = 1, 2, 3, 4
HEAD, CELL = "u8 u64 u8", "u32 u32 u64 u32 u32 u32"
FIRST_HELPFUL = 501


class Status(IntEnum):
    FIGHT = 1
    DOUBLE_EXP = 152
    DIE = 201
    DIZZINESS = 206
    SILENCE = 207
    IMMOBILIZED = 208
    SPEED_DOWN = 209
    DAMAGE_REDUCE = 506
    ARROW_BLESS = 515
    SWORD_BLESS = 517
    SPELL_BLESS = 519
    INVINCIBLE = 520
    MOVE_BUFF = 10016


@dataclass(eq=False)
class Cell:
    type: int
    value: int
    level: int
    param: int
    end: float | None = None

    def record(self, now):
        left = 0 if self.end is None else round((self.end - now) * 1000)
        return pack(CELL, self.type, self.value, left, 1, self.level, self.param)


@dataclass
class Statuses:
    cells: dict = field(default_factory=dict)  # by type


def _clock(actor):
    return actor.stage.clock if actor.stage else actor.session.clock


def _message(act, actor, cells):
    return pack(HEAD, act, actor.id, len(cells)) + b"".join(cell.record(_clock(actor).now()) for cell in cells)


def has(actor, *types):
    """Whether the actor carries any of them."""
    return any(status in actor[Statuses].cells for status in types)


def value_of(actor, status):
    return actor[Statuses].cells[status].value if has(actor, status) else 0


def attach(actor, status, seconds=None, value=0, level=0, param=0):
    """Adds or replaces a status: for a while, or until it is detached."""
    act = UPDATE if has(actor, status) else ATTACH
    cell = actor[Statuses].cells[status] = Cell(status, value, level, param)
    if seconds:
        cell.end = _clock(actor).now() + seconds
        _clock(actor).after(seconds, lambda: actor[Statuses].cells.get(status) is cell and detach(actor, status))
    world.broadcast(actor, MSG_STATUS, _message(act, actor, [cell]))


def detach(actor, status):
    if actor[Statuses].cells.pop(status, None):
        world.broadcast(actor, MSG_STATUS, pack(HEAD, DETACH, actor.id, 1), pack(CELL, status))


@world.appeared
def tell_all(session, actor):
    if cells := list(actor[Statuses].cells.values()):
        session.send(MSG_STATUS, _message(ATTACH, actor, cells))


@maps.arrived
def tell_own(session):
    tell_all(session, world.player_of(session))


@command(MSG_STATUS)
def query(session, reader):
    """The status asked for travels as the value of a cell."""
    act, actor_id, _, _, status = reader.read(HEAD + " u32 u32")
    actors = (stage.actors.get(actor_id) for stage in session.sandbox[world.World].stages.values())
    actor = next(filter(None, actors), None)
    if act == QUERY and actor and has(actor, status):
        session.send(MSG_STATUS, _message(ATTACH, actor, [actor[Statuses].cells[status]]))
    elif act == QUERY:
        session.send(MSG_STATUS, pack(HEAD, DETACH, actor_id, 1), pack(CELL, status))
