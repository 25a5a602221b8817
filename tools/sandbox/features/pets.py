"""The pets (command 1064, records 1063): activated from fragments, raised by stars and pills, awakened and broken
through, with talents that all pets share. One pet fights: it travels in its owner's player record, so others make
it as owner id * 1000 + type, and the owner's client casts its skills with caster 0 (pet_casts.py)."""

import random
from dataclasses import dataclass, field

from .. import command, hooks, pack, saved
from . import combat, equipment, hero, items, skills, world
from .combat import single
from .hero import Attr

MSG_PETINFO, MSG_PET = 1063, 1064
ACTIVATE, TO_FIGHT, TO_PACK, UP_STAR, QUERY_ALL, BREACH, AWAKEN = 1, 2, 3, 4, 7, 8, 9
QUERY_TALENT, UP_TALENT, RESET_TALENT, FEED = 10, 11, 13, 14
RECORD = "u8 u64 name u32 u64 u8 u8 u8 u8 u32 u32 u32 u32 u32 u32 u32 i32 i32"
PACK, FIGHT = 80, 81
FIRST_SKILL_TYPE, LAST_SKILL_TYPE = 3000, 3999
PILL, PILL_PERCENT = 95000712, 5
TOP_AWAKE_STAR, FULL_BLESS, BREACH_GAIN = 14, 100, (20, 40)
BIG_TALENTS = 1, 2, 3  # each raises the skill of the pets' slot of that number
# The star at which each of the later slots opens.
SLOT_STARS = {2: 2, 3: 3, 4: 4}
# The pet's own id beside the one that others see: owner id * 1000 + this + type.
OWN_IDS, OTHERS_IDS = 500, 1000
FRAGMENT_SHARE = 0.6
PROPERTIES = {"atk": 11, "def": 13, "crit": 23, "critenacity": 24, "hit": 21, "life": 15, "dodge": 22,
              "truehurt": 31, "restruehurt": 32, "critdmg": 28, "luck": 39}
PILL_TYPES = 15, 11, 13, 21, 22, 23, 24
VETERAN_PETS = {101: dict(position=FIGHT, star=3, fragments=1, pills=1, level=1, awake_star=2),
                102: dict(position=PACK, star=1)}
VETERAN_TALENTS = {1: 1, 4: 1}


@dataclass
class Pet:
    id: int = 0
    position: int = PACK
    star: int = 1
    fragments: int = 0
    pills: int = 0
    skills: list[int] = field(default_factory=lambda: [0, 0, 0, 0])  # skill ids of the slots 1 to 4
    level: int = 0  # the awakening
    awake_star: int = 0
    bless: int = 0


@saved("pets")
class Kennel:
    pets: dict[int, Pet] = field(default_factory=dict)  # by type, in the order activated
    talents: dict[int, int] = field(default_factory=dict)  # level by type


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(29))


def is_skill(skill_type):
    return FIRST_SKILL_TYPE <= skill_type <= LAST_SKILL_TYPE


def _type_row(db, pet_type):
    return db.row("client_zr_base_pet_type", id=pet_type)


def _column(row, name):
    return row[name] if row and name in row.keys() else 0


def fighter(character):
    """(type, pet) of the fighting pet, or (0, None)."""
    for pet_type, pet in character[Kennel].pets.items():
        if pet.position == FIGHT:
            return pet_type, pet
    return 0, None


# What the pets add to the hero, as the client's pet nodes count it

def _pet_gains(db, pet_type, pet):
    gains = {}
    now = db.row("client_zr_base_pet_star", id=pet_type * 10000 + pet.star)
    following = db.row("client_zr_base_pet_star", id=pet_type * 10000 + pet.star + 1)
    for name, kind in PROPERTIES.items():
        if not now or name not in now.keys():
            continue
        value = now[name]
        if following and pet.fragments >= 1 and following["needcount1"]:
            step = single(single(pet.fragments * (following[name] - value)) * single(FRAGMENT_SHARE))
            value += int(single(step / following["needcount1"]))
        gains[kind] = gains.get(kind, 0) + value
    if awake := db.row("client_zr_base_petawaken", id=pet.level * 100 + pet.awake_star):
        firsts = {}
        for k in range(1, 8):
            firsts.setdefault(_column(awake, f"attribtype{k}"), _column(awake, f"attribvalue{k}"))
        for kind in (11, 13, 15, 21, 22, 23, 24):
            if kind in firsts:
                gains[kind] = gains.get(kind, 0) + firsts[kind]
    share = pet.pills * PILL_PERCENT
    bonuses = {kind: int(single(single(gains.get(kind, 0) * share) / 100)) for kind in PILL_TYPES}
    for kind, bonus in bonuses.items():
        gains[kind] = gains.get(kind, 0) + bonus
    learned = (db.row("client_zr_base_magictype", id=skill) for skill in pet.skills if skill)
    gains[combat.FIGHTPOWER_ONLY] = sum(row["fightpower"] or 0 for row in learned if row)
    return gains


@combat.grants
def strength(character, db):
    totals = {}
    kennel = character[Kennel]
    for pet_type, pet in kennel.pets.items():
        for kind, amount in _pet_gains(db, pet_type, pet).items():
            totals[kind] = totals.get(kind, 0) + amount
    for kind, level in kennel.talents.items():
        if row := db.row("client_zr_base_petsharemagic", id=kind * 1000 + level):
            for n in 1, 2:
                if row[f"attr{n}type"] > 0:
                    totals[row[f"attr{n}type"]] = totals.get(row[f"attr{n}type"], 0) + row[f"attr{n}num"]
            totals[combat.FIGHTPOWER_ONLY] = totals.get(combat.FIGHTPOWER_ONLY, 0) + max(_column(row, "fight"), 0)
    return totals


@world.dressing
def _dress(player):
    player.looks.pet = fighter(player.character)[0]


def _show(session):
    if player := world.player_of(session):
        _dress(player)
        world.refresh(player)


# Telling the client

def _send(session, act, d1=0, d2=0, d3=0, d4=0):
    session.send(MSG_PET, pack("u8 i64 i64 i64 i64", act, d1, d2, d3, d4))


def _tell_pet(session, pet_type):
    pet = session.character[Kennel].pets[pet_type]
    name = _type_row(session.db, pet_type)["name"]
    session.send(MSG_PETINFO, pack(RECORD, 1, pet.id, name, pet_type, session.character.id, pet.position, pet.star,
                                   0, 0, *pet.skills, pet.level, pet.awake_star, pet.bless, pet.fragments, pet.pills))


def _tell_skill(session, pet, skill_id):
    """A pet's skill is one of the hero's learned skills, owned by the pet, with the time left of its cooldown."""
    kind = skill_id // 1000
    session.send(skills.MSG_MAGICINFO, pack("u64 u64 i32 u16 i32 i32", pet.id, session.character.id,
                                            kind, skill_id % 1000, 0, skills.cooling(session, kind) * 1000))


def _learned(db, pet_type, pet):
    """The skill ids that the pet has learned: its plain attack and its slots."""
    plain = _column(_type_row(db, pet_type), "skill")
    return ([plain] if plain else []) + [skill for skill in pet.skills if skill]


def _tell_all(session):
    kennel = session.character[Kennel]
    for pet_type, pet in kennel.pets.items():
        _tell_pet(session, pet_type)
        for skill_id in _learned(session.db, pet_type, pet):
            _tell_skill(session, pet, skill_id)


def _tell_talents(session):
    for kind, level in session.character[Kennel].talents.items():
        _send(session, QUERY_TALENT, kind, level)


# The rules

def _new_pet(character, db, pet_type, **state):
    """Its first skill, and those that its star has opened, at the levels of the big talents."""
    row = _type_row(db, pet_type)
    pet = Pet(id=character.id * OTHERS_IDS + OWN_IDS + pet_type, **state)
    pet.skills[0] = row["skill1"]
    for slot, star in SLOT_STARS.items():
        if star <= pet.star:
            pet.skills[slot - 1] = row[f"skill{slot}"]
    _apply_talents(character, pet)
    character[Kennel].pets[pet_type] = pet
    return pet


def _apply_talents(character, pet):
    for kind in BIG_TALENTS:
        level = character[Kennel].talents.get(kind, 0)
        if level and pet.skills[kind - 1]:
            pet.skills[kind - 1] = pet.skills[kind - 1] // 1000 * 1000 + level


def _activate(session, pet_type):
    row = _type_row(session.db, pet_type)
    kennel = session.character[Kennel]
    if not row or pet_type in kennel.pets or not items.take(session, row["needitem"], row["needitemcount"]):
        return
    pet = _new_pet(session.character, session.db, pet_type)
    _tell_pet(session, pet_type)
    for skill_id in _learned(session.db, pet_type, pet):
        _tell_skill(session, pet, skill_id)
    equipment.refit_hero(session)


def _pet_by_id(session, pet_id):
    for pet_type, pet in session.character[Kennel].pets.items():
        if pet.id == pet_id:
            return pet_type, pet
    return 0, None


def _to_fight(session, pet_id):
    pet_type, pet = _pet_by_id(session, pet_id)
    if not pet:
        return
    for other in session.character[Kennel].pets.values():
        if other.position == FIGHT:
            other.position = PACK
    pet.position = FIGHT
    _send(session, TO_FIGHT, pet_id)
    # The bar's button follows the fighter's record.
    _tell_pet(session, pet_type)
    _show(session)


def _to_pack(session, pet_id):
    pet_type, pet = _pet_by_id(session, pet_id)
    if not pet:
        return
    pet.position = PACK
    _send(session, TO_PACK, pet_id)
    _show(session)


def _up_star(session, pet_id):
    pet_type, pet = _pet_by_id(session, pet_id)
    following = pet and session.db.row("client_zr_base_pet_star", id=pet_type * 10000 + pet.star + 1)
    if not following or not items.take(session, following["needitem1"], 1):
        # A refusal answers too, with the pet as it stands: the star panel waits for an answer to each try.
        return pet and _send(session, UP_STAR, pet_id, pet.star, 0, pet.fragments)
    pet.fragments += 1
    new_skill = 0
    if pet.fragments >= following["needcount1"]:
        pet.star, pet.fragments = pet.star + 1, 0
        slot = next((slot for slot, star in SLOT_STARS.items() if star == pet.star), 0)
        if slot and not pet.skills[slot - 1]:
            new_skill = pet.skills[slot - 1] = _type_row(session.db, pet_type)[f"skill{slot}"]
            _apply_talents(session.character, pet)
            new_skill = pet.skills[slot - 1]
            _tell_skill(session, pet, new_skill)
    _send(session, UP_STAR, pet_id, pet.star, new_skill, pet.fragments)
    equipment.refit_hero(session)


def _feed(session, pet_type):
    pet = session.character[Kennel].pets.get(pet_type)
    row = _type_row(session.db, pet_type)
    if pet and pet.pills < row["vitalitynum"] and items.take(session, PILL, 1):
        pet.pills += 1
        _send(session, FEED, pet_type, pet.pills)
        equipment.refit_hero(session)


def _awaken(session, pet_id):
    """One star of the awakening level, with the step's chance."""
    pet_type, pet = _pet_by_id(session, pet_id)
    if not pet:
        return
    if pet.level < 1 or pet.awake_star >= TOP_AWAKE_STAR:
        return _send(session, AWAKEN, pet_id, pet.level, pet.awake_star, 0)
    row = session.db.row("client_zr_base_petawaken", id=pet.level * 100 + pet.awake_star + 1)
    if not row or not items.take(session, row["needitem"], row["needitemcount"]):
        # Still an answer, so that the client's attempt ends: a stone that a full bag kept out leaves it waiting.
        return _send(session, AWAKEN, pet_id, pet.level, pet.awake_star, 0)
    success = session[Luck].dice.random() * 10000 < row["probability"]
    if success:
        pet.awake_star += 1
    _send(session, AWAKEN, pet_id, pet.level, pet.awake_star, int(success))
    equipment.refit_hero(session)


def _breach(session, pet_id):
    """Into the next level, once the last one's stars are all lit; bless makes the next try surer."""
    pet_type, pet = _pet_by_id(session, pet_id)
    if not pet:
        return
    if pet.level >= 1 and pet.awake_star < TOP_AWAKE_STAR or pet.level >= _type_row(session.db, pet_type)["awakemax"]:
        return _send(session, BREACH, pet_id, pet.level, pet.bless, pet.awake_star)
    row = session.db.row("client_petbreach", id=pet.level + 1)
    if not row or not items.take(session, row["needitem"], row["needitemcount"]):
        return _send(session, BREACH, pet_id, pet.level, pet.bless, pet.awake_star)
    if pet.level == 0 or pet.bless >= FULL_BLESS or session[Luck].dice.random() < 0.5:
        pet.level, pet.awake_star, pet.bless = pet.level + 1, 0, 0
    else:
        pet.bless = min(pet.bless + session[Luck].dice.randint(*BREACH_GAIN), FULL_BLESS)
    _send(session, BREACH, pet_id, pet.level, pet.bless, pet.awake_star)
    equipment.refit_hero(session)


def _raise_skills(session, kind, level):
    """A big talent puts the skill of its slot at its level."""
    for pet in session.character[Kennel].pets.values():
        if pet.skills[kind - 1]:
            pet.skills[kind - 1] = pet.skills[kind - 1] // 1000 * 1000 + max(level, 1)
            _tell_skill(session, pet, pet.skills[kind - 1])


def _up_talent(session, kind):
    if not _talent_paid(session, kind):
        # A refusal answers with the talent as it stands (0, one not had): the talent panel waits for an answer.
        return _send(session, UP_TALENT, kind, session.character[Kennel].talents.get(kind, 0))
    kennel, level = session.character[Kennel], session.character[Kennel].talents.get(kind, 0) + 1
    kennel.talents[kind] = level
    if kind in BIG_TALENTS:
        _raise_skills(session, kind, level)
    _send(session, UP_TALENT, kind, level)
    equipment.refit_hero(session)


def _talent_paid(session, kind):
    """Whether the talent's next level is open and paid for."""
    kennel, numbers = session.character[Kennel], session.character[hero.Hero]
    if not kennel.pets:
        return False
    level = kennel.talents.get(kind, 0) + 1
    row = session.db.row("client_zr_base_petsharemagic", id=kind * 1000 + level)
    if not row or numbers[Attr.ESSENCE] < row["costsy"] or sum(kennel.talents.values()) < row["totallevel"]:
        return False
    if (need := row["proid"]) >= 1 and kennel.talents.get(need // 1000, 0) < need % 1000:
        return False
    if row["costitem"] > 0 and items.count(session.character, row["costitem"]) < row["costnum"]:
        return False
    if not items.pay_copper(session, row["costtb"]):
        return False
    hero.spend(session, Attr.ESSENCE, row["costsy"])
    if row["costitem"] > 0:
        items.take(session, row["costitem"], row["costnum"])
    return True


def _reset_talents(session):
    """Two ingots a level, bound ones first; the copper spent comes back."""
    kennel, numbers = session.character[Kennel], session.character[hero.Hero]
    total = sum(kennel.talents.values())
    price = 2 * total
    if total < 1 or numbers[Attr.EMONEY2] + numbers[Attr.EMONEY] < price:
        return
    bound = min(price, numbers[Attr.EMONEY2])
    hero.spend(session, Attr.EMONEY2, bound)
    hero.spend(session, Attr.EMONEY, price - bound)
    refund = sum(session.db.row("client_zr_base_petsharemagic", id=kind * 1000 + n)["costtb"]
                 for kind, level in kennel.talents.items() for n in range(1, level + 1))
    hero.gain(session, Attr.MONEY2, refund)
    for kind in list(kennel.talents):
        del kennel.talents[kind]
        if kind in BIG_TALENTS:
            _raise_skills(session, kind, 1)
        # The client ignores the reset's own answer: a talent at level 0 is one it forgets.
        _send(session, QUERY_TALENT, kind, 0)
    equipment.refit_hero(session)


_REQUESTS = {
    ACTIVATE: _activate, TO_FIGHT: _to_fight, TO_PACK: _to_pack, UP_STAR: _up_star, FEED: _feed, AWAKEN: _awaken,
    BREACH: _breach, UP_TALENT: _up_talent,
    QUERY_ALL: lambda session, _: _tell_all(session),
    QUERY_TALENT: lambda session, _: _tell_talents(session),
    RESET_TALENT: lambda session, _: _reset_talents(session),
}


@command(MSG_PET)
def pet_request(session, reader):
    act, first, _second = reader.read("u8 i64 i64")
    if handler := _REQUESTS.get(act):
        handler(session, first)


@hooks.veteran(order=3)
def give_pets(character, db):
    character[Kennel].talents.update(VETERAN_TALENTS)
    for pet_type, state in VETERAN_PETS.items():
        _new_pet(character, db, pet_type, **state)
