"""Monsters strike back: they chase whoever hit them, until that one dies, leaves or lures them too far from home."""

from dataclasses import dataclass, field

from . import casting, combat, statuses, terrain, world
from .actors import Monster
from .statuses import Status

ACTION_MONSTER_ATTACK = 102
REACH, LEASH = 4, 24  # cells
FIRST_BLOW_SECONDS, BLOW_SECONDS = 0.6, 1.5
SKILL_COLUMNS = "magic", "magic1", "magic2"


@dataclass
class Anger:
    foe: object = None
    next_blow: float = 0
    ready: dict = field(default_factory=dict)  # skill id -> when it can be used again


@combat.struck
def provoke(foe, monster):
    """Also for features whose monsters attack first."""
    if isinstance(monster, Monster) and not monster[Anger].foe and monster.row["phyattack"]:
        monster.busy = True
        monster[Anger].foe, monster[Anger].next_blow = foe, monster.stage.clock.now() + FIRST_BLOW_SECONDS


def _give_up(monster):
    monster[Anger].foe = None
    if monster.steadfast:
        return  # it stays where it stands, as wounded as the others left it, for the next who strikes
    monster.busy = False
    combat.set_life(monster, monster.max_life)
    if monster.stage.terrain.clear(monster.cell, monster.home):
        world.move(monster, monster.home)


def _ready_skill(monster, gap, now):
    for skill_id in filter(None, (monster.row[column] for column in SKILL_COLUMNS)):
        skill = monster.stage.sandbox.db.row("client_zr_base_magictype", id=skill_id)
        if skill and gap <= skill["distance"] and now >= monster[Anger].ready.get(skill_id, 0):
            return skill
    return None


def _strike(monster, foe, skill, now):
    monster[Anger].next_blow = now + BLOW_SECONDS
    if monster.walk:
        world.stop(monster)
    if skill:
        monster[Anger].ready[skill["id"]] = now + skill["cooldownsecs"] / 1000
        casting.cast(monster, skill, foe, foe.cell)
    else:
        hit = combat.roll(monster, foe)
        world.broadcast_action(monster, ACTION_MONSTER_ATTACK, foe.id, hit.flags, hit.amount)
        combat.land(monster, [hit])


def _chase(monster, foe, gap):
    stage = monster.stage
    if stage.sandbox[world.World].still or statuses.has(monster, Status.IMMOBILIZED):
        return
    goal = terrain.between(monster.cell, foe.cell, (gap - REACH + 1) / gap)
    if not monster.walk and stage.terrain.clear(monster.cell, goal):
        world.move(monster, goal)


def _fight(monster, foe):
    now, gap = monster.stage.clock.now(), terrain.distance(monster.cell, foe.cell)
    if now < monster[Anger].next_blow or statuses.has(monster, Status.DIZZINESS):
        return
    skill = _ready_skill(monster, gap, now)
    if skill or gap <= REACH:
        _strike(monster, foe, skill, now)
    else:
        _chase(monster, foe, gap)


@world.stepped
def act(stage):
    for monster in stage.all(Monster):
        if not (foe := monster[Anger].foe) or monster.life <= 0 or monster.stage is not stage:
            continue
        if foe.stage is not stage or foe.life <= 0 or terrain.distance(monster.home, foe.cell) > LEASH + monster.radius:
            _give_up(monster)
        else:
            _fight(monster, foe)
