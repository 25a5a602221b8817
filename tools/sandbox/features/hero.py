"""A character's own numbers: the user information (command 1006) and later changes (command 1009)."""

import functools
from dataclasses import field
from enum import IntEnum

from .. import Hook, hooks, pack, saved

MSG_USERINFO = 1006
MSG_ROLEATTRIB = 1009
VETERAN_LEVEL = 120
MAX_WORD = 2**32 - 1


class Attr(IntEnum):
    LIFE = 1
    MAX_LIFE = 2
    EXP = 5
    LEVEL = 6
    MONEY = 7
    MONEY2 = 8
    EMONEY = 9
    EMONEY2 = 10
    MONEY_SAVED = 11
    LIFE_BANK = 13
    ONLINE_TIME = 16
    REIKI = 17
    SOUL_SPIRIT = 18
    TUISHEN_SCORE = 19
    GLORY = 20
    PK_VALUE = 21
    PET_LIFE_BANK = 26
    ANGER = 27
    CREATE_TIME = 28
    PACKAGE_COUNT = 29
    STORAGE_COUNT = 30
    TREASURE_SCORE = 31
    ESSENCE = 32
    LOVE_VALUE = 34
    SPAR = 35
    ZEN_SOUL = 36
    HUNLI = 37
    LINGLI = 38
    REINCARNATION = 39
    VIT = 40
    MEDAL = 41


MONEYS = frozenset({Attr.MONEY, Attr.MONEY2, Attr.MONEY_SAVED, Attr.EMONEY, Attr.EMONEY2})
# What the user information carries in 32-bit words.
WORDS = frozenset({
    *MONEYS, Attr.LIFE, Attr.LIFE_BANK, Attr.ONLINE_TIME, Attr.SOUL_SPIRIT, Attr.TUISHEN_SCORE, Attr.GLORY,
    Attr.PK_VALUE, Attr.PET_LIFE_BANK, Attr.ANGER, Attr.PACKAGE_COUNT, Attr.STORAGE_COUNT, Attr.CREATE_TIME,
    Attr.TREASURE_SCORE, Attr.ESSENCE, Attr.LOVE_VALUE, Attr.SPAR, Attr.ZEN_SOUL, Attr.HUNLI, Attr.LINGLI, Attr.REIKI,
    Attr.VIT, Attr.MEDAL, Attr.REINCARNATION})


@saved("hero")
class Hero:
    """`character[Hero][Attr.MONEY]`. While the character plays, change it with `update`, which tells the client."""
    attributes: dict[int, int] = field(default_factory=dict)
    country: int = 0

    def __getitem__(self, attribute):
        return self.attributes.get(attribute, 0)

    def __setitem__(self, attribute, value):
        self.attributes[int(attribute)] = int(value)

    @property
    def level(self):
        return self[Attr.LEVEL]


changed = Hook()  # (session, {attribute: new value}): after the client has been told


def on_level(function):
    """Joins `changed` with `function(session)`, called whenever the level is among the changes."""

    @functools.wraps(function)  # the module's name keeps the place among the listeners
    def leveled(session, values):
        if Attr.LEVEL in values:
            function(session)

    changed(leveled)
    return function


def base_life(level):
    return 200 + 100 * level


def update(session, values):
    hero = session.character[Hero]
    for attribute, value in values.items():
        hero[attribute] = value
    session.send(MSG_ROLEATTRIB, pack("u64 u8", session.character.id, len(values)),
                 *(pack("i32 i64", attribute, value) for attribute, value in values.items()))
    changed.run(session, values)


def gain(session, attribute, amount):
    """A number goes no higher than its 32-bit word in the user information holds: past that the client wrapped it."""
    value = session.character[Hero][attribute] + amount
    update(session, {attribute: min(value, MAX_WORD) if attribute in WORDS else value})


def spend(session, attribute, amount):
    """Takes the amount and returns True, or leaves it and returns False when the character has too little."""
    affordable = 0 <= amount <= session.character[Hero][attribute]
    if affordable:
        gain(session, attribute, -amount)
    return affordable


def send_user_info(session):
    character = session.character
    hero = character[Hero]

    def words(*attributes):
        return b"".join(pack("u32", hero[attribute]) for attribute in attributes)

    adult, privilege = 1, 0
    session.send(
        MSG_USERINFO, pack("u64 name name name", character.id, character.name),
        words(Attr.MONEY, Attr.MONEY2, Attr.MONEY_SAVED, Attr.EMONEY, Attr.EMONEY2),
        pack("u8 u8 u8 u16 u64", character.profession, character.sex, hero.country, hero.level, hero[Attr.EXP]),
        words(Attr.LIFE, Attr.LIFE_BANK, Attr.ONLINE_TIME), pack("u8", adult),
        words(Attr.SOUL_SPIRIT, Attr.TUISHEN_SCORE, Attr.GLORY, Attr.PK_VALUE, Attr.PET_LIFE_BANK, Attr.ANGER,
              Attr.PACKAGE_COUNT, Attr.STORAGE_COUNT, Attr.CREATE_TIME, Attr.TREASURE_SCORE, Attr.ESSENCE,
              Attr.LOVE_VALUE, Attr.SPAR),
        pack("i32", privilege),
        words(Attr.ZEN_SOUL, Attr.HUNLI, Attr.LINGLI, Attr.REIKI, Attr.VIT, Attr.MEDAL, Attr.REINCARNATION))


@hooks.created(order=-1)
def start_out(character, db):
    character[Hero].attributes.update({Attr.LEVEL: 1, Attr.LIFE: base_life(1), Attr.VIT: 3})


@hooks.veteran(order=-1)
def grow_old(character, db):
    character[Hero].attributes.update({
        Attr.LEVEL: VETERAN_LEVEL, Attr.EXP: 256_000, Attr.LIFE: base_life(VETERAN_LEVEL), Attr.MONEY: 50_000_000,
        Attr.MONEY2: 50_000_000, Attr.EMONEY: 200_000, Attr.EMONEY2: 200_000})
