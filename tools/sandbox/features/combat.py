"""Blows and what follows them: life, death, experience, loot and revival. See "Combat" in docs/sandbox.md."""

import functools
import struct
from collections import Counter
from dataclasses import dataclass, field
from typing import NamedTuple

from .. import Hook, action, hooks, pack
from . import hero, items, levels, maps, statuses, world
from .actors import Monster, Player
from .hero import Attr
from .statuses import Status

MSG_MAGICEFFECT = 1040
EFFECT, DAMAGE = "u64 u64 u16 u16 u16 u16 u32 u8", "i16 u64 i32 i32"
ACTION_QUICK_REBORN, ACTION_KILLED_INFO, ACTION_KILL, ACTION_MOVE_BUFF = 21, 43, 103, 3112
STRING_USER_KILLED = 3
DODGE, CRIT, IMMUNE = 1, 4, 128
DODGE_CHANCE, CRIT_CHANCE, CRIT_FACTOR = 0.04, 0.15, 1.5
ATTACK_BUFFS = Status.ARROW_BLESS, Status.SWORD_BLESS, Status.SPELL_BLESS
FIGHT_SECONDS, CORPSE_SECONDS, STROLLER_DEAD_SECONDS = 5, 2, 8
RECOVERY_SHARE = 0.05  # of the full life, each second after a fight
KILL_UNITS, BOSS_FACTOR = 2, 10  # a kill's experience, in the units of its level
MONEY_CHANCE, SUPPLY_CHANCE, EQUIPMENT_CHANCE = 0.35, 0.15, 0.1
SUPPLIES = 40001001, 40001001, 95000014
ON_THE_SPOT, REVIVE_ITEM, REVIVE_PRICE = 1, 95000217, 20
MOVE_BUFF_SPEED, MOVE_BUFF_SECONDS = 20, 60

arming = Hook()  # (player, Strength): add what your feature grants
struck = Hook()  # (attacker, victim): the victim has survived a blow
slain = Hook()  # (killer, victim): any actor has died; the killer may be None
killed = Hook()  # (session, monster): the session's character has killed it; for quests and dungeons
capping = Hook()  # (attacker, victim): the most that one blow may take from the victim, or None
revived = Hook()  # (session)


@dataclass
class Strength:
    attack: int
    defence: int
    life: int
    percent: Counter = field(default_factory=Counter)  # by flat property type: added after every grant


# The property types of the tables that a strength follows, and the offset of a type that is a percentage of another.
PROPERTY_ATTACK, PROPERTY_DEFENCE, PROPERTY_LIFE = 11, 13, 15
PERCENT_OFFSET, PERCENT_SCALE = 100, 10000  # a percentage type counts in ten-thousandths


# The client's attribute nodes below the hero: functions (character, db) -> {property type: amount}. The hero's fight
# power is the sum of theirs, each node weighed and rounded on its own, as the client's tree does it.
nodes = []


def grants(gains):
    """Joins `arming` with `gains(character, db)`, {property type: amount}, for each hero, the sandbox's own players
    among them, and makes it one of the `nodes` that the fight power sums up."""

    @functools.wraps(gains)  # the module's name keeps the place among the listeners
    def arm(player, strength):
        grant(strength, gains(player.character, player.session.db if player.session else player.stage.sandbox.db))

    arming(arm)
    return node(gains)


def node(gains):
    """Makes `gains(character, db)` one of the `nodes`, without adding to the strength of blows."""
    nodes.append(gains)
    return gains


def grant(strength, grants):
    """Adds {property type: amount} as the client's attribute layers do: flat types at once, percentages at the end."""
    for kind, amount in grants.items():
        if kind > PERCENT_OFFSET:
            strength.percent[kind - PERCENT_OFFSET] += amount
        elif kind == PROPERTY_ATTACK:
            strength.attack += amount
        elif kind == PROPERTY_DEFENCE:
            strength.defence += amount
        elif kind == PROPERTY_LIFE:
            strength.life += amount


@arming(order=0.5)
def _percentages(actor, strength):
    """The client works a percentage out on the whole of the flat attribute, in single precision, rounded down."""
    for kind, name in ((PROPERTY_ATTACK, "attack"), (PROPERTY_DEFENCE, "defence"), (PROPERTY_LIFE, "life")):
        if share := strength.percent[kind]:
            whole = getattr(strength, name)
            setattr(strength, name, whole + int(single(single(whole * share) / single(PERCENT_SCALE))))


# As the client weighs an attribute type into fight power, in ten-thousandths.
FIGHTPOWER_ONLY, HIT, DODGE, CRITICAL, CRIT_RESIST = 2, 21, 22, 23, 24
FIGHT_FACTORS = {FIGHTPOWER_ONLY: 10000, PROPERTY_ATTACK: 50000, PROPERTY_DEFENCE: 25000, PROPERTY_LIFE: 3500,
                 HIT: 50000, DODGE: 50000, CRITICAL: 50000, CRIT_RESIST: 50000, 25: 250000, 26: 150000, 27: 250000,
                 28: 250000, 29: 150000, 30: 150000, 31: 100000, 32: 50000, 34: 500000, 35: 500000, 36: 250000,
                 38: 250000, 39: 500000, 40: 150000, 45: 200000, 46: 200000, 69: 500000, 70: 500000}
FIGHT_SCALE = 10000
# An amount that a node adds to its fight power as it stands, after the weighing.
FIGHTPOWER = 1
# The columns in which the growth tables carry attributes, and their property types.
COLUMNS = {"life": PROPERTY_LIFE, "atk": PROPERTY_ATTACK, "def": PROPERTY_DEFENCE, "hit": HIT, "dodge": DODGE,
           "crit": CRITICAL, "critenacity": CRIT_RESIST}
# What a level grants: (at level 0, more each level). The strength of a blow starts from the first three.
LEVEL_GRANTS = {PROPERTY_LIFE: (200, 100), PROPERTY_ATTACK: (100, 10), PROPERTY_DEFENCE: (100, 6), HIT: (0, 5),
                DODGE: (0, 5), CRITICAL: (0, 5), CRIT_RESIST: (0, 5)}


def power_of(values):
    """As the client weighs a node, {property type or column: amount}: the weighted sum in single precision, divided,
    the fraction cut; then what the node adds as fight power itself."""
    weighed = sum(amount * FIGHT_FACTORS.get(COLUMNS.get(kind, kind), 0) for kind, amount in values.items())
    return int(single(single(weighed) / FIGHT_SCALE)) + values.get(FIGHTPOWER, 0)


def level_node(character, db=None):
    level = character[hero.Hero].level
    return {kind: base + per_level * level for kind, (base, per_level) in LEVEL_GRANTS.items()}


def _summed(character, db):
    """(fight power, attributes) of the hero as the client's tree has them: every node's own fight power, and the
    percentages of the whole as one more node."""
    whole, power = Counter(), 0
    for node in [level_node] + nodes:
        values = node(character, db)
        power += power_of(values)
        whole.update({COLUMNS.get(kind, kind): amount for kind, amount in values.items() if kind != FIGHTPOWER})
    bonuses = {kind - PERCENT_OFFSET: int(single(single(whole[kind - PERCENT_OFFSET] * share) / PERCENT_SCALE))
               for kind, share in whole.items() if kind > PERCENT_OFFSET}
    whole.update(bonuses)
    return power + power_of(bonuses), whole


def fight_power(character, db):
    """The hero's whole fight power, as the client shows it."""
    return _summed(character, db)[0]


def whole_of(character, db):
    """The hero's attributes by property type, bonuses included, as the client shows them."""
    return _summed(character, db)[1]


def single(value):
    """The float of the client's single precision nearest to a number."""
    return struct.unpack("f", struct.pack("f", value))[0]


@dataclass
class Wounds:
    """While a player heals after a fight: when next."""
    next_recovery: float | None = None


@dataclass
class Luck:
    """Tests turn it off for blows that never miss and are always the same, and kills that always drop."""
    on: bool = True


class Hit(NamedTuple):
    victim: object
    flags: int
    amount: int


def strength_of(actor):
    if isinstance(actor, Monster):
        return Strength(actor.row["phyattack"], actor.row["phpdefence"], actor.max_life)
    grants_ = level_node(actor.character)
    strength = Strength(grants_[PROPERTY_ATTACK], grants_[PROPERTY_DEFENCE], grants_[PROPERTY_LIFE])
    arming.run(actor, strength)
    return strength


def _chance(stage, share, otherwise=False):
    return stage.random.random() < share if stage.sandbox[Luck].on else otherwise


def roll(attacker, victim, power=10000, extra=0):
    """One blow. A player's follows the client's own formula; a monster's is its attack, less what armour stops."""
    stage, attack, defence = attacker.stage, strength_of(attacker).attack, strength_of(victim).defence
    if statuses.has(victim, Status.INVINCIBLE):
        return Hit(victim, IMMUNE, 0)
    if _chance(stage, DODGE_CHANCE):
        return Hit(victim, DODGE, 0)
    if isinstance(attacker, Monster):
        plain = attack * 1000 / (1000 + defence)
    else:
        plain = min(max(attack // 2 - defence // 4, attack * 0.075), attack * 0.35)
    critical = _chance(stage, CRIT_CHANCE)
    amount = (plain * power / 10000 + extra) * (CRIT_FACTOR if critical else 1)
    amount *= 1 + sum(statuses.value_of(attacker, buff) for buff in ATTACK_BUFFS) / 10000
    amount *= 1 - statuses.value_of(victim, Status.DAMAGE_REDUCE) / 10000
    caps = [cap for cap in capping.run(attacker, victim) if cap is not None]
    return Hit(victim, CRIT if critical else 0, min([max(int(amount), 1), *caps]))


def packed(cell):
    return cell[0] * 1000 + cell[1]


def show_cast(caster, skill, target_id, aim, param, hits):
    """Has those who watch play a skill. Then `land` its hits."""
    world.broadcast(caster, MSG_MAGICEFFECT,
                    pack(EFFECT, caster.id, target_id, *aim, skill["type"], skill["level"], param, len(hits)),
                    *(pack(DAMAGE, hit.flags, hit.victim.id, hit.amount, packed(hit.victim.cell)) for hit in hits))


def set_life(actor, life):
    if isinstance(actor, Monster):
        actor.life = life
    elif actor.session:
        hero.update(actor.session, {Attr.LIFE: life})
    else:
        actor.character[hero.Hero][Attr.LIFE] = life
    for session in world.watchers(actor):
        if world.player_of(session) is not actor:
            session.send(hero.MSG_ROLEATTRIB, pack("u64 u8 i32 i64", actor.id, 1, Attr.LIFE, life))


def land(attacker, hits):
    for victim, _, amount in hits:
        if victim.life <= 0 or not (victim.stage and attacker.stage):
            continue  # an earlier hit's death has changed the scene
        for fighter in attacker, victim:
            _enter_fight(fighter)
        if amount >= victim.life:
            kill(attacker, victim)
        else:
            set_life(victim, victim.life - amount)
            struck.run(attacker, victim)


def _enter_fight(actor):
    if isinstance(actor, Player):
        statuses.attach(actor, Status.FIGHT, FIGHT_SECONDS)
        actor[Wounds].next_recovery = actor.stage.clock.now() + FIGHT_SECONDS


def kill(killer, victim):
    """Ends an actor's life at once, with all that follows. The killer may be None."""
    stage = victim.stage
    set_life(victim, 0)
    if victim.walk:
        world.stop(victim)
    if killer:
        for session in world.watchers(victim):
            session.send_action(ACTION_KILL, victim.id, user=killer.id)
    if isinstance(victim, Monster):
        stage.clock.after(CORPSE_SECONDS, lambda: world.remove(victim))
        if isinstance(killer, Player) and killer.session:
            _reward(killer, victim)
            killed.run(killer.session, victim)
    else:
        _fall(victim, killer)
    slain.run(killer, victim)


def _reward(player, monster):
    stage, db = monster.stage, player.session.db
    unit = db.row("client_zr_base_unitvalue", id=max(monster.row["level"], 1))
    factor = BOSS_FACTOR if monster.is_boss else 1
    doubled = 2 if statuses.has(player, Status.DOUBLE_EXP) else 1
    levels.gain_experience(player.session, unit["exp"] * KILL_UNITS * factor * doubled)
    if _chance(stage, MONEY_CHANCE * factor, True):
        world.drop(stage, monster.cell, player.id, amount=unit["money"] // 4 * factor)
    if _chance(stage, SUPPLY_CHANCE * factor):
        world.drop(stage, monster.cell, player.id, stage.random.choice(SUPPLIES))
    if _chance(stage, EQUIPMENT_CHANCE * factor):
        pieces = db.query("select id from client_zr_base_itemtype where id / 10000000 = 1 and reqlevel <= ? and "
                          "color <= ?", monster.row["level"], 4 if monster.is_boss else 2)
        if pieces:
            world.drop(stage, monster.cell, player.id, stage.random.choice(pieces)["id"])


def _fall(player, killer):
    statuses.attach(player, Status.DIE)
    if not player.session:
        player.stage.clock.after(STROLLER_DEAD_SECONDS, lambda: revive(player))
        return
    name = "" if not killer else killer.row["name"] if isinstance(killer, Monster) else killer.character.name
    player.session.send_string(STRING_USER_KILLED, f"{name}|{int(player.session.clock.now())}")
    player.session.send_action(ACTION_KILLED_INFO, 0, player.stage.row["autorevive"])


def revive(player):
    set_life(player, strength_of(player).life)
    statuses.detach(player, Status.DIE)
    if player.session:
        revived.run(player.session)


@maps.leaving
def leave_alive(session):
    """A hero whose dungeon's time runs out while he lies dead is sent out alive, as the battlefield sends him."""
    player = world.player_of(session)
    if player and player.stage and player.stage.is_instance and player.life <= 0:
        revive(player)


def _pay_for_revival(session):
    return items.take(session, REVIVE_ITEM) or any(hero.spend(session, ingots, REVIVE_PRICE)
                                                   for ingots in (Attr.EMONEY2, Attr.EMONEY))


@action(ACTION_QUICK_REBORN)
def reborn(session, request):
    player = world.player_of(session)
    if player.life > 0 or (request.p1 == ON_THE_SPOT and not _pay_for_revival(session)):
        return
    revive(player)
    if request.p1 != ON_THE_SPOT:
        maps.send_to(session, player.stage)


@world.dressing(order=1)
def rise(player):
    """Whoever left the game dead comes back alive."""
    if player.life <= 0:
        hero.update(player.session, {Attr.LIFE: strength_of(player).life})


@hero.changed
def refill(session, values):
    player = world.player_of(session)
    if Attr.LEVEL in values and player and player.life > 0:
        set_life(player, strength_of(player).life)


@hero.on_level
def show_level(session):
    """Those who see the hero read his level, in their target frames, from his record."""
    player = world.player_of(session)
    if player and player.stage:
        world.refresh(player)


@hooks.enter
def heal_on(session):
    """A hero who comes back wounded heals from his return: the healing of his last fight was that of the presence
    that he left, and his life would stand where that fight left it until another began."""
    player = world.player_of(session)
    if player and 0 < player.life < strength_of(player).life:
        player[Wounds].next_recovery = session.clock.now() + 1


@hooks.tick
def recover(session):
    player, now = world.player_of(session), session.clock.now()
    if not player or now < (player[Wounds].next_recovery or float("inf")):
        return
    full = strength_of(player).life
    player[Wounds].next_recovery = now + 1 if 0 < player.life < full else None
    if player[Wounds].next_recovery:
        set_life(player, min(player.life + int(full * RECOVERY_SHARE), full))


@action(ACTION_MOVE_BUFF)
def hasten(session, _):
    player = world.player_of(session)
    if player:
        statuses.attach(player, Status.MOVE_BUFF, MOVE_BUFF_SECONDS, MOVE_BUFF_SPEED)
