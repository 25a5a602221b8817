"""What one player may learn of another (command 1073): the base record, the worn equipment with its gems, and the
mount, wing, dresses, god weapons, hallows, pet and special attributes, for any character kept or played here."""

from .. import command, pack
from . import (combat, equipment, fashion, forge, gems, god_weapons, guild, hallows, hero, items, mounts, pets, skills,
               wings, world)
from .actors import Player

MSG_QUERYOTHER = 1073
BY_ID, EQUIP, ITEM, RIDE, WING, FASHION, GOD_WEAPON, HALLOWS, PET, DETAIL, GEMSTONE = 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12
ATTACK, DEFENCE, LIFE, HIT, DODGE, CRIT, CRIT_RESIST = 11, 13, 15, 21, 22, 23, 24
BLOCK = "i32*9"
DETAIL_TYPES = (27, 30, 36, 40, 28, 29, 34, 35, 38, 39, 31, 32, 61, 65, 62, 66, 63, 67, 64, 68, 51, 56, 52, 57, 53, 58,
                55, 60, 26, 25, 69, 70, 45, 46)
SKILL_SLOTS, RIDE_SOULS, RIDE_SKINS, WEAPON_SKILLS, HALLOWS_SOULS = 6, 15, 50, 5, 8
PET_SLOTS, PET_EQUIPS = 4, 10
# The scripted players' growth, by how far their level has come.
STROLLER_OPEN_LEVEL = 40
STROLLER_PETS = (101, 102, 103, 111)


def block(gains, power=None):
    """The 36-byte attribute block of a part: {property type or column name: amount}, weighed as one node unless
    its fight power is given."""
    values = {combat.COLUMNS.get(kind, kind): amount for kind, amount in gains.items()}
    power = power_of(values) if power is None else power
    shown = (ATTACK, DEFENCE, LIFE, HIT, DODGE, CRIT, CRIT_RESIST)
    return pack(BLOCK, power, *(values.get(kind, 0) for kind in shown), 0)


def power_of(gains):
    """As the client weighs one node's attributes."""
    return combat.power_of(gains)


def find(sandbox, player_id):
    """A kept character, one of the players that the sandbox plays, or a friend that it makes up."""
    if character := sandbox.characters.get(player_id):
        return character
    for stage in sandbox[world.World].stages.values():
        if (actor := stage.actors.get(player_id)) and isinstance(actor, Player):
            return actor.character
    from . import friends, rankings  # the players who stand only on the rank lists; it reads this module
    return rankings.listed(sandbox).get(player_id) or friends.stand_in(player_id)


def _skill_levels(character, first):
    book = character[skills.Book].levels
    return [book.get(first + index, 0) for index in range(SKILL_SLOTS)]


def part_gains(character, db):
    """The part records' gains, by part."""
    return {"ride": mounts.strength(character, db), "wing": wings.strength(character, db),
            "hallows": hallows.strength(character, db), "weapons": god_weapons.strength(character, db)}


def base_record(sandbox, db, character):
    hero_, parts = character[hero.Hero], part_gains(character, db)
    # Of the guild that he belongs to, on a map or not.
    gang = getattr(guild.guild_of(character, sandbox), "name", "")
    wardrobe, mount, wing = character[fashion.Wardrobe], character[mounts.Mount], character[wings.Wing]
    arsenal, fable = character[god_weapons.Arsenal], character[hallows.Hallows]
    weapon = arsenal.weapons.get(arsenal.equipped) or [0]
    data = pack("u64 name u8 u8 name u8", character.id, character.name, character.profession, hero_.level, gang, 0)
    data += block({}) + block(gems.gains(character, db)) + pack("i32 i32", 0, gems.total_level(character, db))
    state = character[forge.Forge]
    steps = forge.suit_steps(character, db, equipment.worn_in_slots(character))
    data += pack("u8*6", *steps, equipment.open_properties(character, db), state.strength_stones,
                 state.addition_stones)
    dress_power = power_of(fashion.gains(character, db))
    data += pack("u8 u8 i32 u8", len(wardrobe.parts), wardrobe.worn, dress_power, int(wardrobe.hidden))
    data += block(combat.whole_of(character, db), combat.fight_power(character, db))
    data += pack("u8 i32", fable.level, power_of(parts["hallows"]))
    data += pack("u8 u8 i32", mount.stars if mount.shown else 0, mount.shown, power_of(parts["ride"]))
    data += pack("u8 u8 i32 u8", wing.level, wing.shown, power_of(parts["wing"]), 0)
    pet_type, pet = pets.fighter(character)
    data += pack("i32 u8 u8 i32", pet_type, 0, pet.star if pet else 0, pet_power(character, db))
    data += pack("u8 i32 u8 i32", len(arsenal.weapons), arsenal.equipped, weapon[0], power_of(parts["weapons"]))
    data += pack("i32", 0) + block({}) + pack("i32*7", *[0] * 7) + pack("name", "")
    data += pack("i32", 0) + block({}) + pack("i32", 0) + pack("i32*7", *[0] * 7) + pack("i32", 0)
    data += pack("i32*10", *[0] * 10) + pack("i32", 0)
    data += pack("u8 u8 u8 i32 u8", 0, 0, 0, 0, 0)
    data += pack("i32 i32 i32 u64 i32 i32 i32", hero_[hero.Attr.PK_VALUE], 0, 0, 0, 0, 0, 0)
    data += pack("u8 u8 i32 i32 u8 u8", 0, 0, 0, 0, 0, 0) + block({})
    data += pack("i32 i32 u8", 0, combat.fight_power(character, db), hero_.country)
    return data


def _equips(character):
    worn = character[items.Inventory].worn()
    entries = [pack("u64 i32 u32*5 u32 u32 u8 u8 u8 u8 u8", piece.id, piece.type, *piece.five_properties(),
                    items.BOUND * piece.bound, 0, *forge.levels(character, slot), 0, 0)
               for slot, piece in worn.items() if slot in equipment.SLOTS]
    return pack("u64 u8", character.id, len(entries)) + b"".join(entries)


def _gems(character):
    entries = [pack("u8 u16", (key - 1) // 5 + 1, gem) for key, gem in character[gems.Gems].inlaid.items()]
    return pack("u64 u8", character.id, len(entries)) + b"".join(entries)


def _ride(db, character):
    mount = character[mounts.Mount]
    skins = [skin for skin in mount.skins][:RIDE_SKINS]
    data = pack("u8 u8 u16 u16", mount.stars if mount.shown else 0, mount.shown, mount.gods, mount.demons)
    data += pack("u8*6", *_skill_levels(character, mounts.FIRST_SKILL)) + block(mounts.strength(character, db))
    data += pack("u8", len(mount.skins)) + pack("i32*30", *[0] * 2 * RIDE_SOULS) + pack("i32 i32", 0, 0)
    data += pack("i32*8", *[0] * 8) + pack("u16*50", *(skins + [0] * RIDE_SKINS)[:RIDE_SKINS])
    return data + pack("u64 u8", character.id, 0)


def _wing(db, character):
    wing = character[wings.Wing]
    data = pack("u64 u8 u8 u16 u16 u8", character.id, wing.level, wing.shown, wing.gods, wing.demons, len(wing.skins))
    data += pack("u8*6", *_skill_levels(character, wings.FIRST_SKILL)) + block(wings.strength(character, db))
    return data + "|".join(str(skin) for skin in sorted(wing.skins)).encode()


def _fashion(db, character):
    """The worn dress, the complete ones and what the dress layer grants, as the hero's own fashion shows them."""
    wardrobe = character[fashion.Wardrobe]
    owned = sorted(dress for dress in {part.dress for part in wardrobe.parts} if fashion.complete(character, dress))
    data = pack("u8 u8", wardrobe.worn, len(owned)) + block(fashion.gains(character, db)) + pack("u8 u8", 0, 0)
    return data + "|".join(str(dress) for dress in owned).encode()


def _god_weapons(db, character):
    arsenal = character[god_weapons.Arsenal]
    weapon = arsenal.weapons.get(arsenal.equipped) or [0, 0, 0] + [0] * WEAPON_SKILLS
    ordered = [arsenal.equipped] + [key for key in arsenal.weapons if key != arsenal.equipped]
    keys = [key * 100 + arsenal.weapons[key][0] for key in ordered if key in arsenal.weapons]
    data = pack("u64", character.id) + block(god_weapons.strength(character, db))
    data += pack("i32*5", *(list(weapon[3:]) + [0] * WEAPON_SKILLS)[:WEAPON_SKILLS])
    # The awakening as others see it: its own attributes, and the shared talents learned, each as type × 1000 + level.
    talents = [kind * 1000 + level for kind, level in arsenal.talents.items() if level][:WEAPON_SKILLS]
    data += pack("i32 i32", arsenal.wake_pills, arsenal.level) + block(god_weapons.awakening(character, db))
    data += pack("i32*5", *(talents + [0] * WEAPON_SKILLS)[:WEAPON_SKILLS])
    return data + pack("u8", len(keys)) + pack(f"i32*{len(keys)}", *keys) if keys else data + pack("u8", 0)


def _hallows(db, character):
    fable = character[hallows.Hallows]
    data = pack("u64 u8 u16 u16", character.id, fable.level, fable.gods, fable.demons)
    data += pack("u8*6", *(list(fable.skills) + [0] * SKILL_SLOTS)[:SKILL_SLOTS]) + pack("i32*8", *[0] * 8)
    return data + block(hallows.strength(character, db))


def pet_power(character, db):
    """What the pets add, once one of them fights."""
    return power_of(pets.strength(character, db)) if pets.fighter(character)[1] else 0


def _pet(db, character):
    """The fighting pet, its skills by slot (id = type * 1000 + level), and every pet with its pills."""
    pet_type, pet = pets.fighter(character)
    if not pet:
        return pack("u64 i32 u8 u8 u8 u8 i32", character.id, 0, 0, 0, 0, 0, 0) + pack(
            f"i32*{PET_SLOTS + PET_EQUIPS}", *[0] * (PET_SLOTS + PET_EQUIPS)) + block({}) + block({})
    data = pack("u64 i32 u8 u8 u8 u8 i32", character.id, pet_type, 0, pet.star, pet.level, pet.awake_star,
                pet_power(character, db))
    data += pack("i32*4", *(pet.skills + [0] * PET_SLOTS)[:PET_SLOTS]) + pack("i32*10", *[0] * PET_EQUIPS)
    data += block({}) + block(pets.strength(character, db))
    return data + "-".join(f"{kind}|{owned.pills}" for kind, owned in character[pets.Kennel].pets.items()).encode()


def _detail(db, character):
    """The special attributes by property type, as the client sums them for its own hero."""
    hero_, whole = character[hero.Hero], combat.whole_of(character, db)
    data = pack("u64 name name name i32", character.id, character.name, "", "", hero_[hero.Attr.PK_VALUE])
    data += pack(f"i32*{len(DETAIL_TYPES)}", *[whole[kind] for kind in DETAIL_TYPES])
    return data + pack("i32 i32 i32 i32 i32", 0, 0, 0, 0, hero_.country)


def answer(session, kind, character):
    db = session.db
    records = {BY_ID: lambda: base_record(session.sandbox, db, character), EQUIP: lambda: _equips(character),
               RIDE: lambda: _ride(db, character), WING: lambda: _wing(db, character),
               FASHION: lambda: _fashion(db, character), GOD_WEAPON: lambda: _god_weapons(db, character),
               HALLOWS: lambda: _hallows(db, character), PET: lambda: _pet(db, character),
               DETAIL: lambda: _detail(db, character), GEMSTONE: lambda: _gems(character)}
    if kind not in records:
        return False
    session.send(MSG_QUERYOTHER, pack("u8", kind) + records[kind]())
    return True


@command(MSG_QUERYOTHER, guest=True)  # also on a side link, from a hero of another server
def query_other(session, reader):
    kind, player_id, param = reader.read("u8 u64 u64")
    if kind == ITEM:
        return equipment.show_other_item(session, kind, player_id, param)
    character = find(session.sandbox, player_id)
    if not character or not answer(session, kind, character):
        session.sandbox.note_unknown(f"query {kind} about another player")


@world.opened
def equip_strollers(stage):
    """The players that the sandbox plays have grown as far as their level lets them."""
    for player in stage.all(Player):
        character, level = player.character, player.character[hero.Hero].level
        if not player.session:
            grow(character, level, stage.sandbox.db)


def grow(character, level, db):
    """A player whom the sandbox plays has grown as far as the level lets them."""
    if level < STROLLER_OPEN_LEVEL:
        return
    mount = character[mounts.Mount]
    mount.stars, mount.shown, mount.skins = level // 2, 1, {1: 3}
    wing = character[wings.Wing]
    wing.level, wing.shown, wing.skins = level // 4, 1, {1: 3}
    arsenal = character[god_weapons.Arsenal]
    arsenal.weapons = {god_weapons.FIRST_WEAPON: [level // 15, 0, level // 20] + [0] * WEAPON_SKILLS}
    arsenal.equipped = god_weapons.FIRST_WEAPON
    character[hallows.Hallows].level = level // 5
    _give_pet(character, level, db)


def _give_pet(character, level, db):
    """One fighting pet, its stars and awakening by level, its skills of the slots that its stars have opened."""
    pet_type = STROLLER_PETS[level % len(STROLLER_PETS)]
    row = db.row("client_zr_base_pet_type", id=pet_type)
    if not row or character[pets.Kennel].pets:
        return
    star = min(row["maxlev"], level // 20)
    pet = pets.Pet(id=character.id * pets.OTHERS_IDS + pet_type, position=pets.FIGHT, star=star, pills=level // 25,
                   level=level // 30, awake_star=level % 5)
    pet.skills = [row["skill1"]] + [row[f"skill{slot}"] if opens <= star else 0
                                    for slot, opens in sorted(pets.SLOT_STARS.items())]
    character[pets.Kennel].pets[pet_type] = pet
