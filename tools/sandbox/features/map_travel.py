"""The map travel collections (`client_zr_base_fairydemon`): five slots of spirit-stone fragments each. A hand-in takes
from the bag whatever the collection's short slots can still use. As the panel's award path says, the monsters of a
collection's map now and then lay one of its common fragments once the hero has reached the collection's level, and a
cleared 组队封妖 run now and then one of the rare ones."""

from collections import Counter
from dataclasses import dataclass, field

from .. import command, hooks, pack, saved
from . import combat, dungeons, equipment, hero, items, world

MSG_MAP_TRAVEL = 1127
QUERY, SUBMIT = 1, 2
SLOTS = 5
RARE_COLOR = 4  # an orange fragment is the rare kind, which the map's monsters do not lay
FRAGMENT_CHANCE = 0.1
SEALING, RARE_CHANCE = 34, 0.3  # the room dungeon 组队封妖, where the award path sends the hero for the rare kind


@saved("map_travel")
class MapTravel:
    counts: dict[int, list[int]] = field(default_factory=dict)  # by collection id, slot 1 first


def _counts(character, collection):
    return character[MapTravel].counts.setdefault(collection, [0] * SLOTS)


def _record(session, collection):
    session.send(MSG_MAP_TRAVEL, pack("u8 i64 " + "i32 " * SLOTS, QUERY, collection,
                                      *_counts(session.character, collection)))


def _hand_in(session, row):
    counts = _counts(session.character, row["id"])
    for slot in range(SLOTS):
        short = row[f"maxnum{slot + 1}"] - counts[slot]
        taken = min(short, items.count(session.character, row[f"needitem{slot + 1}"]))
        if taken > 0 and items.take(session, row[f"needitem{slot + 1}"], taken):
            counts[slot] += taken
    return counts


@command(MSG_MAP_TRAVEL)
def map_travel(session, reader):
    action, collection = reader.read("u8 i64")
    rows = session.db.rows("client_zr_base_fairydemon")
    if action == QUERY:
        # Every collection, those without a fragment too.
        for row in rows:
            _record(session, row["id"])
    elif action == SUBMIT:
        row = next((row for row in rows if row["id"] == collection), None)
        if not row:
            return
        _hand_in(session, row)
        _record(session, collection)
        if player := world.player_of(session):
            equipment.refit(player)


def common_fragments(db, map_id, level, rare=False):
    """The fragments below the rare colour (or of it) of the collections of a map (or of all) that a hero of `level`
    has opened."""
    rows = db.rows("client_zr_base_fairydemon", **({} if map_id is None else {"mapid": map_id}))
    kinds = [row[f"needitem{slot + 1}"] for row in rows if level >= row["needlevel"] for slot in range(SLOTS)]
    return [kind for kind in dict.fromkeys(kinds) if (template := items.template(db, kind))
            and (template["color"] >= RARE_COLOR) == rare]


def sealed(session, row):
    """A cleared 组队封妖 run that brings a rare fragment of an opened collection pays the run's own rewards with it,
    so that its report names both."""
    player = world.player_of(session)
    if row["duplicateid"] != SEALING or not player or not session.sandbox[combat.Luck].on:
        return None
    kinds = common_fragments(session.db, None, session.character[hero.Hero].level, rare=True)
    if not kinds or player.stage.random.random() >= RARE_CHANCE:
        return None
    pairs = dungeons.rewards(session, SEALING, row["difficulty"]) + [(player.stage.random.choice(kinds), 1)]
    items.give_all(session, pairs, force=True)
    return pairs


dungeons.finished.append(sealed)


@combat.killed
def lay_fragment(session, monster):
    stage = monster.stage
    if not stage or monster.is_boss or not stage.sandbox[combat.Luck].on:
        return
    kinds = common_fragments(session.db, stage.map, session.character[hero.Hero].level)
    if kinds and stage.random.random() < FRAGMENT_CHANCE:
        world.drop(stage, monster.cell, world.player_of(session).id, stage.random.choice(kinds))


@combat.grants
def gains(character, db):
    """What the fragments handed in grant, as the client's map travel layer counts them."""
    grants = Counter()
    for row in db.rows("client_zr_base_fairydemon"):
        counts = character[MapTravel].counts.get(row["id"])
        if not counts:
            continue
        for slot in range(SLOTS):
            if row[f"attrtype{slot + 1}"]:
                grants[row[f"attrtype{slot + 1}"]] += row[f"attrvalue{slot + 1}"] * counts[slot]
        if all(counts[slot] >= row[f"maxnum{slot + 1}"] for slot in range(SLOTS)) and row["exattrtype"]:
            grants[row["exattrtype"]] += row["exattrvalue"]
    return grants


@hooks.veteran
def fragments(character, db):
    """A few of the first collection's stones, and the second collection half done."""
    items.stock(character, db, 95300001, 2)
    items.stock(character, db, 95300002, 1)
    character[MapTravel].counts[3] = [5, 5, 2, 5, 5]
