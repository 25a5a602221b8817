"""What grinding brings beside experience and money: a monster of the grinding list (`client_hangmonster`) now and
then lays one of the goods whose sources (`client_itemresource`) send the player to grind, such as the pet shards
and pills, the mount's, wings' and hallows' pills and stones. Gear and virtual items have their own drops."""

from . import combat, world

GROUNDS, SOURCES, WAYS = "client_hangmonster", "client_itemresource", "client_consumerguideresource"
GRINDING = "hangmonster"
GOODS_CHANCE = 0.2
FIRST_GOODS_ID = 10000000  # below lie money, experience and the other virtual items


def goods(db):
    """The item types that a grinding kill may lay, in the order of their rows."""
    ways = {row["id"] for row in db.rows(WAYS) if row["jointype"] == GRINDING}
    return [row["id"] for row in db.rows(SOURCES) if row["id"] >= FIRST_GOODS_ID and not row["equipment"]
            and ways & {int(way) for way in str(row["linktype"]).split("|") if way.isdigit()}]


def _grinds_on(db, monster):
    return not monster.is_boss and bool(db.query(f"select 1 from {GROUNDS} where monster = ? limit 1", monster.type))


@combat.killed
def lay_goods(session, monster):
    stage, db = monster.stage, session.db
    if not stage or not _grinds_on(db, monster) or not (stage.sandbox[combat.Luck].on and stage.random.random() < GOODS_CHANCE):
        return
    if choices := goods(db):
        world.drop(stage, monster.cell, world.player_of(session).id, stage.random.choice(choices))
