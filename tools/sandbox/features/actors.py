"""What stands on a map, and the record (command 1014) by which a client learns of it. `world` puts them on stages."""

from dataclasses import dataclass

from .. import pack
from . import hero

OBJ_USER, OBJ_MONSTER = 4097, 4098
ITEM_DROP_TYPE, MONEY_DROP_TYPE = 999, 998  # things on the ground travel as monsters of these types
FLAG_BOSS = 2048
MONSTER_HEAD = "u32 u64 u32 i32 i32 u64 name u16 u16 u8 u32"


class Actor:
    """Change where it is with `world.move` and `world.place`. A feature keeps its own state in `actor[Class]`."""

    kind = OBJ_MONSTER
    speed = 150  # map pixels a second

    def __init__(self, cell, actor_id=None):
        self.id = actor_id  # None: the stage gives it one
        self.stage = None
        self.cell = self.goal = tuple(cell)  # where it is now, and where its walk ends
        self.walk = None  # while it walks: (from where, since when)
        self._states = {}

    def __getitem__(self, cls):
        if cls not in self._states:
            self._states[cls] = cls()
        return self._states[cls]

    def shows_to(self, player):
        return True

    def record(self):
        raise NotImplementedError


@dataclass
class Looks:
    """What others see of a player. Change it, then call `world.refresh`."""
    weapon: int = 0  # item types
    suit: int = 0
    fashion: int = 0
    wing: int = 0
    pet: int = 0
    god_weapon: int = 0
    god_weapon_star: int = 0
    title: int = 0
    rank: int = 0
    gang_id: int = 0
    gang_name: str = ""
    pk_mode: int = 1


class Player(Actor):
    """A connected character or, without a `session`, one that the sandbox plays."""

    kind = OBJ_USER
    speed = 255

    def __init__(self, character, cell, session=None):
        super().__init__(cell, character.id)
        self.character = character
        self.session = session
        self.looks = Looks()
        self.seen = {}  # id -> the actors that its client has been told of
        self.on_the_fringe = set()  # ids that its client may have dropped by its own measure

    @property
    def life(self):
        return self.character[hero.Hero][hero.Attr.LIFE]

    @property
    def max_life(self):
        numbers = self.character[hero.Hero]
        return numbers[hero.Attr.MAX_LIFE] or max(hero.base_life(numbers.level), self.life)

    def record(self):
        character, looks, numbers = self.character, self.looks, self.character[hero.Hero]
        x, y = self.cell
        return b"".join((
            pack("u32 u64 u8 u16 u16", self.kind, self.id, character.profession * 10 + character.sex, x, y),
            pack("name name i32 i32 u16 i32", character.name, "", self.max_life, self.life, numbers.level),
            pack("u64 name u8 u32", looks.gang_id, looks.gang_name, numbers.country, numbers[hero.Attr.PK_VALUE]),
            pack("u16 u8 u16 u8 u16 u16 u16 u8 i32", looks.god_weapon, looks.god_weapon_star, looks.pet, looks.wing,
                 looks.title, looks.rank, 0, looks.pk_mode),
            pack("u32 i32 i32 i32 i32 u8 i32 i32", x * 1000 + y, looks.weapon, looks.suit, looks.fashion)))


class Monster(Actor):
    """A monster or a thing to gather, by its row of the monster table."""

    def __init__(self, row, cell, *, home=None, radius=0, owner=0):
        super().__init__(cell)
        self.row = row
        self.type = row["id"]
        self.life = self.max_life = row["maxlife"]
        self.home, self.radius = home or self.cell, radius  # it roams within `radius` of `home`...
        self.busy = False  # ...unless a feature has taken it over
        self.steadfast = False  # a boss that many fight: it keeps its wounds when one foe falls or leaves
        self.owner = owner
        self.born = False  # true while its first record goes out

    @property
    def is_boss(self):
        return bool(self.row["flag"] & FLAG_BOSS)

    def record(self):
        return pack(MONSTER_HEAD, self.kind, self.id, self.type, self.max_life, self.life, self.owner, "", *self.cell,
                    self.born)


class Drop(Actor):
    """Items of a type on the ground, or with type 0 money. Only its owner sees it."""

    def __init__(self, cell, owner, item_type=0, amount=1, seconds=60):
        super().__init__(cell)
        self.owner = owner
        self.item_type = item_type
        self.amount = amount
        self.seconds = seconds

    def shows_to(self, player):
        return player.id == self.owner

    def record(self):
        monster_type = ITEM_DROP_TYPE if self.item_type else MONEY_DROP_TYPE
        return (pack(MONSTER_HEAD, self.kind, self.id, monster_type, 0, 0, self.owner, "", *self.cell)
                + pack("i32 i32 u64 u64 i32 i32 text", self.item_type, self.amount, self.owner, 0, self.seconds, 0,
                       str(self.owner)))
