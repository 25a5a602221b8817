"""Skills in use: who is hit, dashes and blinks, lasting skills, and the casts whose damage the client works out."""

import math

from .. import command
from . import combat, god_weapons, hero, pk, skills, statuses, terrain, world
from .actors import Monster, Player
from .statuses import Status

CIRCLE, FAN = 1, 2
DASHES, WHIRLS, ARROW_RAIN, WISP = (101, 301, 1244), (107, 307), 207, 407
WISP_MONSTER = 13
LASTING_TICKS, TICK_SECONDS = 6, 0.55
WISP_TICKS, WISP_TICK_SECONDS = 5, 0.825
DASH_GAP = 3  # cells short of the target
REACH_SLACK, COOLDOWN_SLACK = 6, 0.25  # cells and seconds by which the client may be ahead
HARMLESS_SORTS = 20, 21, 24, 43, 52, 57, 59, 68, 70  # things to gather, effects and friends


def can_be_hit(actor):
    return isinstance(actor, (Monster, Player)) and actor.life > 0 and not (
        isinstance(actor, Monster) and actor.row["sort"] in HARMLESS_SORTS)


def _heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def _in_fan(start, aim, cell, degrees):
    return cell == start or abs((_heading(start, cell) - _heading(start, aim) + 180) % 360 - 180) <= degrees / 2


def victims(caster, skill, target, centre):
    """The target, and the caster's natural enemies in the area: players are never hit by accident, nor by a client's
    hero against the PK rules."""
    kind = Player if isinstance(caster, Monster) else Monster
    if isinstance(caster, Player) and caster.session and not pk.may_attack(caster, target):
        target = None
    if skill["rangetype"] == FAN:
        near = [actor for actor in caster.stage.near(caster.cell, skill["range"], kind)
                if _in_fan(caster.cell, centre, actor.cell, skill["rangeparam"])]
    else:
        near = caster.stage.near(centre, skill["range"], kind) if skill["rangetype"] == CIRCLE else []
    victims = [actor for actor in dict.fromkeys([target, *near]) if can_be_hit(actor)]
    return victims[:max(skill["targetlimit"], 1)]


def _farthest(actor, aim, gap=0):
    """The last cell on the straight way to `aim` that is open, and at least `gap` short of it."""
    steps, reached = terrain.distance(actor.cell, aim), actor.cell
    ground = actor.stage.terrain
    for step in range(1, steps - gap + 1):
        cell = terrain.between(actor.cell, aim, step / steps)
        if not ground.region(cell):
            break
        reached = cell
    return reached


def _resolve(caster, skill, target_id, aim, param, hits):
    combat.show_cast(caster, skill, target_id, aim, param, hits)
    if (status := skill["status1"]) and param:
        helpful = status >= statuses.FIRST_HELPFUL
        for actor in [caster] if helpful else [hit.victim for hit in hits if 0 < hit.amount < hit.victim.life]:
            statuses.attach(actor, status, skill["status1ms"] / 1000, skill["statuspercent1"])
    combat.land(caster, hits)


def _roll_all(caster, skill, target, centre):
    return [combat.roll(caster, victim, skill["power"], skill["constdamage"])
            for victim in victims(caster, skill, target, centre)]


def _repeat(caster, skill, centre, times, seconds):
    """The later hits of a lasting skill. `centre()` is where each lands."""
    stage = caster.stage

    def tick():
        if caster.stage is stage and caster.life > 0 and (hits := _roll_all(caster, skill, None, centre())):
            _resolve(caster, skill, 0, centre(), 0, hits)

    for number in range(1, times):
        stage.clock.after(number * seconds, tick)


def cast(caster, skill, target, aim):
    """Plays a skill of any actor's, unchecked. The target may be None."""
    kind, landing, centre = skill["type"], aim, aim
    if kind in DASHES:
        landing = _farthest(caster, aim, DASH_GAP)
        world.place(caster, landing)
    elif kind in WHIRLS:
        centre = caster.cell
        _repeat(caster, skill, lambda: caster.cell, LASTING_TICKS, TICK_SECONDS)
    elif kind == ARROW_RAIN:
        _repeat(caster, skill, lambda: aim, LASTING_TICKS, TICK_SECONDS)
    elif kind == WISP:
        wisp = world.spawn(caster.stage, WISP_MONSTER, caster.cell)
        world.move(wisp, _farthest(wisp, aim))
        _repeat(caster, skill, lambda: wisp.cell, WISP_TICKS, WISP_TICK_SECONDS)
        caster.stage.clock.after(WISP_TICKS * WISP_TICK_SECONDS, lambda: world.remove(wisp))
    _resolve(caster, skill, target.id if target else 0, aim, combat.packed(landing),
             _roll_all(caster, skill, target, centre))


def _blink(player, skill, aim):
    if hero.spend(player.session, hero.Attr.VIT, 1):
        world.place(player, _farthest(player, aim))
        combat.show_cast(player, skill, 0, aim, combat.packed(player.cell), [])


def _usable(session, skill_type):
    """The row of a profession's skill, or of the equipped god weapon's, if the hero can act. The first map lends
    skills, so level 1 is always there."""
    player = world.player_of(session)
    weapons = god_weapons.equipped_skill_id(session) if god_weapons.is_skill(skill_type) else 0
    if weapons and weapons // 1000 != skill_type:
        return None
    if not weapons and skill_type // 100 != session.character.profession:
        return None
    if not (player and player.stage) or player.life <= 0 or statuses.has(player, Status.DIZZINESS, Status.SILENCE):
        return None
    if weapons:
        return skills.row_of(session.db, skill_type, weapons % 1000)
    return skills.learned(session, skill_type) or skills.row_of(session.db, skill_type, 1)


def _refusal(player, skill, request):
    target = player.stage.actors.get(request.target)
    if skills.cooling(player.session, request.type) > COOLDOWN_SLACK:
        return skills.ABORT_COOLDOWN
    if request.target and not target:
        return skills.ABORT_NO_ROLE
    if target and terrain.distance(player.cell, target.cell) > skill["distance"] + REACH_SLACK:
        return skills.ABORT_DISTANCE
    return None


@skills.used
def use(session, request):
    if not (skill := _usable(session, request.type)):
        return
    player, aim = world.player_of(session), (request.x, request.y)
    if code := _refusal(player, skill, request):
        skills.abort(session, request, code)
        return
    skills.start_cooling(session, skill)
    skills.earn_anger(session, request.type)
    if request.type % 100 == skills.BLINK_SLOT and not god_weapons.is_skill(request.type):
        _blink(player, skill, aim)
    else:
        cast(player, skill, player.stage.actors.get(request.target), aim)


@command(combat.MSG_MAGICEFFECT)
def apply_clients_damage(session, reader):
    """Only monsters whose "battletype" leaves the damage to the client take it. The echo is what shows the numbers."""
    _, target_id, x, y, skill_type, _, param, count = reader.read(combat.EFFECT)
    if not (skill := _usable(session, skill_type)):
        return
    player, hits = world.player_of(session), []
    for flags, victim_id, amount, _ in (reader.read(combat.DAMAGE) for _ in range(count)):
        victim = player.stage.actors.get(victim_id)
        if isinstance(victim, Monster) and victim.row["battletype"] and can_be_hit(victim):
            hits.append(combat.Hit(victim, flags, max(amount, 0)))
    skills.start_cooling(session, skill)
    skills.earn_anger(session, skill_type)
    if skill_type in DASHES:
        world.place(player, divmod(param, 1000))
    _resolve(player, skill, target_id, (x, y), param, hits)
