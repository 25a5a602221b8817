"""The god weapons (command 1092): activated by items or conditions, raised by stars, fed pills at full star, taught
passive skills with books (god_weapon_books.py), and one equipped, which others see. All weapons share an awakening
track, its pills and the shared talents, which open by weapon count and awakening level."""

import random
from dataclasses import dataclass, field

from .. import action, command, hooks, pack, saved
from . import combat, equipment, forge, item_use, items, messages, mounts, skills, vip, world

MSG_GODWEAPON = 1092
QUERY, ACTIVE, UPSTAR, EQUIP, CHANGE, QUERY_SHARE, UP_SHARE, BREAK_SHARE = 1, 2, 3, 4, 5, 6, 7, 8
QUERY_AWAKE, AWAKEN, PELLET, FEED_PELLET = 9, 10, 11, 12
ACTION_STRENGTH = 137
FIRST_WEAPON, TOP_STAR, SLOTS = 1000, 7, 5
FIRST_SKILL_TYPE, LAST_SKILL_TYPE = 7000, 7499
WAKE_PILL, WEAPON_PILL = 95000690, 95000815
TOP_AWAKE_STAR, TOP_AWAKE_LEVEL, FULL_BLESS, OPEN_AWAKENING = 14, 100, 100, 4
PILL_PERCENT = 5
BASE_TYPES = 15, 11, 13, 21, 22, 23, 24  # life, attack, defence, hit, dodge, critical, critical resistance
# Each item of a star attempt is one fragment of progress, times a lucky multiple now and then, as the training
# panel's next-star gains count them.
MULTIPLES = (1,) * 8 + (5, 10)
BREACH_GAIN = 20, 40
VETERAN_WEAPONS = {1000: 7, 1001: 4, 1002: 3, 1003: 1}
VETERAN_AWAKENING = 1, 0  # level, star


@saved("god_weapons")
class Arsenal:
    # By weapon, in the order gained: [star, progress, pills, skill 1, ..., skill 5]
    weapons: dict[int, list[int]] = field(default_factory=dict)
    equipped: int = 0
    level: int = 0
    star: int = 0
    bless: int = 0
    wake_pills: int = 0
    talents: dict[int, int] = field(default_factory=dict)  # level by type, in the order gained


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(11))


def _send(session, act, *values):
    values = list(values) + [0] * (10 - len(values))
    session.send(MSG_GODWEAPON, pack("u8" + " u32" * 10, act, *values))


def _tell_weapon(session, weapon_id):
    arsenal = session.character[Arsenal]
    star, progress, pills, *skills = arsenal.weapons[weapon_id]
    _send(session, QUERY, weapon_id, int(arsenal.equipped == weapon_id), star, progress, pills, *skills)


def _tell_talents(session):
    for kind, level in session.character[Arsenal].talents.items():
        _send(session, QUERY_SHARE, kind, level, 0, 0)


def _show(session):
    if player := world.player_of(session):
        _dress(player)
        world.refresh(player)


@world.dressing
def _dress(player):
    arsenal = player.character[Arsenal]
    weapon = arsenal.weapons.get(arsenal.equipped)
    player.looks.god_weapon = arsenal.equipped if weapon else 0
    player.looks.god_weapon_star = weapon[0] if weapon else 0


def skill_type(skill):
    return skill // 1000


def is_skill(skill_type):
    return FIRST_SKILL_TYPE <= skill_type <= LAST_SKILL_TYPE


def equipped_skill_id(session):
    """The first skill of the equipped weapon, or 0."""
    arsenal = session.character[Arsenal]
    weapon = arsenal.weapons.get(arsenal.equipped)
    return weapon[3] if weapon else 0


def equipped_skill(session):
    """The skill type that the equipped weapon casts, or 0."""
    arsenal = session.character[Arsenal]
    weapon = arsenal.weapons.get(arsenal.equipped)
    return skill_type(weapon[3]) if weapon and weapon[3] else 0


# What the weapons add to the hero, as the client's god weapon layers count it

def _column(row, name):
    """A column that the table may lack reads as 0, as the client reads it."""
    return row[name] if row and name in row.keys() else 0


def _weapon_gains(db, weapon_id, weapon):
    star, progress, pills, *skills = weapon
    gains = {}
    row = db.row("client_zr_base_godweapon_star", id=weapon_id * 100 + star)
    following = db.row("client_zr_base_godweapon_star", id=weapon_id * 100 + star + 1) if progress else None
    for k in range(1, 8):
        kind, value = _column(row, f"attrib{k}type"), _column(row, f"attrib{k}value")
        if not row:
            continue
        if following and following["maxprogress"]:
            value += int((_column(following, f"attrib{k}value") - value) * progress * 0.6 / following["maxprogress"])
        gains[kind] = gains.get(kind, 0) + value
    for kind in BASE_TYPES:
        if kind in gains:
            gains[kind] += gains[kind] * pills * PILL_PERCENT // 100
    learned = (db.row("client_zr_base_magictype", id=skill) for skill in skills if skill)
    gains[combat.FIGHTPOWER_ONLY] = sum(row["fightpower"] or 0 for row in learned if row)
    return gains


def _adder(totals):
    def add(gains):
        for kind, amount in gains.items():
            totals[kind] = totals.get(kind, 0) + amount
    return add


@combat.grants
def strength(character, db):
    totals = {}
    add = _adder(totals)
    for weapon_id, weapon in character[Arsenal].weapons.items():
        add(_weapon_gains(db, weapon_id, weapon))
    add(awakening(character, db))
    return totals


def awakening(character, db):
    """What the awakening adds, as the client's awakening node counts it: the steps reached once four weapons are
    owned, the shared talents, and the wake pills' share of the steps."""
    arsenal, totals = character[Arsenal], {}
    add = _adder(totals)
    steps = {}
    if len(arsenal.weapons) >= OPEN_AWAKENING:
        reached = arsenal.level * 100 + arsenal.star
        for row in db.rows("client_zr_base_godweaponawaken"):
            if 0 < row["id"] <= reached:
                steps[row["attribtype"]] = steps.get(row["attribtype"], 0) + row["attribvalue"]
    add(steps)
    for kind, level in arsenal.talents.items():
        if row := db.row("client_zr_base_godsharemagic", id=kind * 1000 + level):
            add({row[f"attr{n}type"]: row[f"attr{n}num"] for n in (1, 2, 3) if row[f"attr{n}num"] > 0})
            add({combat.FIGHTPOWER_ONLY: max(_column(row, "fight") or 0, 0)})
    add({kind: steps[kind] * arsenal.wake_pills // 100 for kind in BASE_TYPES if kind in steps})
    return totals


# Activation

def _met(session, condition):
    row = session.db.row("client_zr_base_godweaponact", id=condition)
    if not row:
        return False
    kind, need, character = row["type"], row["num"], session.character
    if kind == 1:
        mount = character[mounts.Mount]
        return mount.shown and mounts.level_of(mount.stars) >= need
    if kind == 12:
        return vip.level_of(session.db, character[vip.Vip].growth) >= need
    if kind == 15:
        weapon_id, star = (need // 100, need % 100) if need <= 1000000 else (need // 10000, need % 10000 // 100)
        weapon = character[Arsenal].weapons.get(weapon_id)
        return bool(weapon) and weapon[0] >= star
    return False


def _may_activate(session, row):
    conditions = [row[f"actcondition{k}"] for k in (1, 2, 3) if row[f"actcondition{k}"]]
    if row["id"] == FIRST_WEAPON:
        return True
    if not row["itemnum"] and not row["actcondition1"]:
        return False
    if not all(_met(session, condition) for condition in conditions):
        return False
    return not row["itemnum"] or items.take(session, row["item"], row["itemnum"])


def _talent_of(arsenal, slot):
    return arsenal.talents.get(slot + 1, 0)


def _unlock(arsenal, weapon, skill):
    """Puts a star's skill into the first free slot, at the level of that slot's talent."""
    for slot in range(SLOTS):
        if not weapon[3 + slot]:
            level = _talent_of(arsenal, slot)
            weapon[3 + slot] = skill_type(skill) * 1000 + level if level else skill
            return


def _activate(session, weapon_id):
    arsenal = session.character[Arsenal]
    row = session.db.row("client_zr_base_godweapon", id=weapon_id)
    if not row or weapon_id in arsenal.weapons or not _may_activate(session, row):
        return
    star = row["initstar"]
    weapon = arsenal.weapons[weapon_id] = [star, 0, 0] + [0] * SLOTS
    for below in range(0, star + 1):
        if (star_row := session.db.row("client_zr_base_godweapon_star", id=weapon_id * 100 + below)) and \
                star_row["skill"]:
            _unlock(arsenal, weapon, star_row["skill"])
    if not arsenal.equipped:
        arsenal.equipped = weapon_id
    _tell_weapon(session, weapon_id)
    _send(session, ACTIVE, weapon_id)
    _grant_talents(session)
    equipment.refit_hero(session)
    _show(session)


# Stars and pills

def _upstar(session, weapon_id, target):
    arsenal = session.character[Arsenal]
    weapon = arsenal.weapons.get(weapon_id)
    row = session.db.row("client_zr_base_godweapon_star", id=weapon_id * 100 + target)
    top = session.db.row("client_zr_base_godweapon", id=weapon_id)
    if not (weapon and row and target == weapon[0] + 1 and target <= min(TOP_STAR, top["maxstar"])):
        return
    if not items.take(session, row["item"], row["itemnum"]):
        return
    multiple = session[Luck].dice.choice(MULTIPLES)
    weapon[1] += row["itemnum"] * multiple
    unlocked = False
    if weapon[1] >= row["maxprogress"]:
        weapon[0], weapon[1] = target, 0
        if row["skill"]:
            _unlock(arsenal, weapon, row["skill"])
            unlocked = True
    # The reply first, so that the client sees the star change; then the weapon with its new skill.
    _send(session, UPSTAR, weapon_id, weapon[0], weapon[1], multiple)
    if unlocked:
        _tell_weapon(session, weapon_id)
    equipment.refit_hero(session)
    if arsenal.equipped == weapon_id:
        _show(session)


def _feed(session, weapon_id):
    weapon = session.character[Arsenal].weapons.get(weapon_id)
    row = session.db.row("client_zr_base_godweapon", id=weapon_id)
    if weapon and row and weapon[0] >= TOP_STAR and weapon[2] < row["vitalitynum"] and \
            items.take(session, WEAPON_PILL, 1):
        weapon[2] += 1
        _send(session, FEED_PELLET, weapon_id, weapon[2])
        equipment.refit_hero(session)


@item_use.effect(WAKE_PILL)
def eat_wake_pill(session, template, amount):
    arsenal = session.character[Arsenal]
    row = session.db.row("client_zr_base_godweaponawaken", id=arsenal.level * 100 + arsenal.star)
    if len(arsenal.weapons) < OPEN_AWAKENING or not row or arsenal.wake_pills + amount > row["pellet"]:
        messages.tell(session, item_use.NO_MORE_PILLS)  # the bag's 使用 asks nothing of the awakening
        return False
    arsenal.wake_pills += amount
    _send(session, PELLET, arsenal.wake_pills)
    equipment.refit_hero(session)
    return True


# Awakening and talents

def _awaken(session, kind):
    arsenal = session.character[Arsenal]
    if len(arsenal.weapons) < OPEN_AWAKENING:
        return
    breach = arsenal.star >= TOP_AWAKE_STAR
    # The top level ends the track, stars and all, as the panel shows it complete there.
    if (kind == 2) != breach or arsenal.level >= TOP_AWAKE_LEVEL:
        return
    level, star = (arsenal.level + 1, 0) if breach else (arsenal.level, arsenal.star + 1)
    row = session.db.row("client_zr_base_godweaponawaken", id=level * 100 + star)
    if row and items.take(session, row["needitem"], row["needitemnum"]):
        if breach:
            arsenal.bless = min(FULL_BLESS, arsenal.bless + session[Luck].dice.randint(*BREACH_GAIN))
            if arsenal.bless >= FULL_BLESS or session[Luck].dice.randrange(10000) < row["probability"]:
                arsenal.level, arsenal.star, arsenal.bless = level, star, 0
        elif session[Luck].dice.randrange(10000) < row["probability"]:
            arsenal.star = star
        equipment.refit_hero(session)
        _grant_talents(session)
    # Always an answer, so that the client's attempt ends.
    _send(session, AWAKEN, arsenal.level, arsenal.star, arsenal.bless)


def _grant_talents(session):
    """A talent opens at level 1 once the hero owns its count of weapons and has its awakening level."""
    arsenal = session.character[Arsenal]
    for row in session.db.rows("client_zr_base_godsharemagic"):
        kind = row["type"]
        if row["level"] == 1 and kind not in arsenal.talents and len(arsenal.weapons) >= row["totalstar"] \
                and arsenal.level >= row["totallevel"]:
            arsenal.talents[kind] = 1
            _send(session, QUERY_SHARE, kind, 1, 0, 0)
            equipment.refit_hero(session)


def _raise_talent(session, kind):
    arsenal = session.character[Arsenal]
    level = arsenal.talents.get(kind)
    row = level and session.db.row("client_zr_base_godsharemagic", id=kind * 1000 + level)
    following = level and session.db.row("client_zr_base_godsharemagic", id=kind * 1000 + level + 1)
    # A level is paid with its own row's cost, as the learning panel shows it.
    if not (row and following and items.take(session, following["costitem"], following["costnum"])):
        return
    arsenal.talents[kind] = level + 1
    # The weapons' skills in this talent's slot follow its level.
    for weapon_id, weapon in arsenal.weapons.items():
        if skill := weapon[3 + kind - 1] if kind <= SLOTS else 0:
            weapon[3 + kind - 1] = skill_type(skill) * 1000 + level + 1
            _tell_weapon(session, weapon_id)
    _send(session, UP_SHARE, kind, level + 1, 0, 0)
    equipment.refit_hero(session)


def _cool_taken_up(session):
    """A weapon taken up casts after its skill's whole cooldown, which its button counts from the swap."""
    if skill := equipped_skill_id(session):
        if row := skills.row_of(session.db, skill_type(skill), skill % 1000):
            skills.start_cooling(session, row)


# Requests

@command(MSG_GODWEAPON)
def god_weapon(session, reader):
    act, data0, data1 = reader.read("u8 u32 u32")[:3]
    arsenal = session.character[Arsenal]
    if act == QUERY:
        for weapon_id in arsenal.weapons:
            _tell_weapon(session, weapon_id)
    elif act == ACTIVE:
        _activate(session, data0)
    elif act == UPSTAR:
        _upstar(session, data0, data1)
    elif act == EQUIP and data0 in arsenal.weapons:
        arsenal.equipped = data0
        _cool_taken_up(session)
        _send(session, EQUIP, data0)
        _show(session)
    elif act == QUERY_SHARE:
        _grant_talents(session)
        _tell_talents(session)
    elif act == UP_SHARE:
        _raise_talent(session, data0)
    elif act == BREAK_SHARE and data0 in arsenal.talents:
        _send(session, BREAK_SHARE, data0, arsenal.talents[data0], 0, 0)
    elif act == QUERY_AWAKE:
        _send(session, QUERY_AWAKE, arsenal.level, arsenal.star, arsenal.bless)
    elif act == AWAKEN:
        _awaken(session, data0)
    elif act == PELLET:
        _send(session, PELLET, arsenal.wake_pills)
    elif act == FEED_PELLET:
        _feed(session, data0)


@action(ACTION_STRENGTH)
def strength_level(session, request):
    """The strengthening level of the worn equipment, which some weapons ask for."""
    levels = session.character[forge.Forge].levels.values()
    session.send_action(ACTION_STRENGTH, sum(level[0] for level in levels))


@hooks.veteran(order=2)
def give_weapons(character, db):
    arsenal = character[Arsenal]
    for weapon_id, star in VETERAN_WEAPONS.items():
        weapon = arsenal.weapons[weapon_id] = [star, 0, 0] + [0] * SLOTS
        for below in range(0, star + 1):
            if (row := db.row("client_zr_base_godweapon_star", id=weapon_id * 100 + below)) and row["skill"]:
                _unlock(arsenal, weapon, row["skill"])
    arsenal.equipped = FIRST_WEAPON
    arsenal.level, arsenal.star = VETERAN_AWAKENING
    for kind in 1, 2:
        arsenal.talents[kind] = 1
