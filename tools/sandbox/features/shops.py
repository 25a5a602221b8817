"""The ingot malls, the exchange shops and their scores.

The malls (`client_shoppingmall`) charge ingots or bound ingots, within a daily limit that the big VIP card lifts. The
exchange shops (`client_exchangeshop`) charge a score: the guild contribution is the member's current one, which the
guild keeps, war merit and conquest points are kept here, medals and honor are the hero's attributes, and the
fragments are items in the bag. With the big card the guild, honor and war-merit shops are discounted by the VIP
privilege rows 8 to 10.
"""

import math
from dataclasses import field

from .. import Hook, action, hooks, saved
from . import guild, guild_contribution, hero, items, messages, statuses, vip, world

ACTION_MALL, ACTION_EXCHANGE = 2022, 2027
STRING_LIMIT_BUY, STRING_EXCHANGE_COUNT = 3005, 3025
BUY, LIMITS = 1, 2
SCORES, EXCHANGE = 1, 2
INGOTS, BOUND_INGOTS = 1, 2
GUILD, MEDAL, HONOR, WAR_MERIT, CHIP, JEWELRY_CHIP, CONQUEST, MOUNT_CHIP = 1, 3, 4, 5, 7, 8, 9, 10
KEPT_SCORES = (WAR_MERIT, CONQUEST)
ATTRIBUTE_SCORES = {MEDAL: hero.Attr.MEDAL, HONOR: hero.Attr.GLORY}
ITEM_SCORES = {CHIP: 95001372, JEWELRY_CHIP: 95001373, MOUNT_CHIP: 95001421}
DISCOUNT_ROWS = {GUILD: 8, HONOR: 9, WAR_MERIT: 10}
NEEDS_GUILD_LEVEL, NEEDS_HERO_LEVEL = 2, 7

spent = Hook()  # (session, ingots): the mall has sold for ingots, not for bound ones


@saved("shops")
class Shops:
    scores: dict[int, int] = field(default_factory=dict)
    day: str = ""  # the day that the counts below belong to
    bought: dict[int, int] = field(default_factory=dict)  # by mall row
    exchanged: dict[int, int] = field(default_factory=dict)  # by exchange row


def _state(session):
    shops, today = session.character[Shops], session.clock.local().date().isoformat()
    if shops.day != today:
        shops.day, shops.bought, shops.exchanged = today, {}, {}
    return shops


def score_of(session, sort):
    if sort == GUILD:
        return guild_contribution.contribution_of(session.character, session.sandbox)
    if sort in ATTRIBUTE_SCORES:
        return session.character[hero.Hero][ATTRIBUTE_SCORES[sort]]
    if sort in ITEM_SCORES:
        return items.count(session.character, ITEM_SCORES[sort])
    return session.character[Shops].scores.get(sort, 0)


def _pay_score(session, sort, amount):
    if sort == GUILD:
        return guild_contribution.spend_contribution(session, amount)
    if sort in ATTRIBUTE_SCORES:
        return hero.spend(session, ATTRIBUTE_SCORES[sort], amount)
    if sort in ITEM_SCORES:
        return score_of(session, sort) >= amount and items.take(session, ITEM_SCORES[sort], amount)
    scores = session.character[Shops].scores
    if scores.get(sort, 0) < amount:
        return False
    scores[sort] -= amount
    return True


def _has_big_card(session):
    return vip._in_force(session, vip.BIG)


def _vip_level(session):
    player = world.player_of(session)
    return statuses.value_of(player, vip.STATUS_VIP) if player else 0


def _discount(session, sort):
    """The price factor of an exchange shop, as a float of single precision would give it."""
    if not _has_big_card(session):
        return 1.0
    row = session.db.row("client_privilege", id=DISCOUNT_ROWS.get(sort, 0))
    tenths = _column(row, f"V{_vip_level(session)}") if row else 0
    return tenths / 10 if tenths else 1.0


def send_scores(session):
    for sort in range(1, 11):
        session.send_action(ACTION_EXCHANGE, SCORES, sort, score_of(session, sort))
    exchanged = _state(session).exchanged
    rows = session.db.rows("client_exchangeshop")
    session.send_string(STRING_EXCHANGE_COUNT, "".join(f"{row['id']},{exchanged.get(row['id'], 0)};" for row in rows))


def send_limits(session):
    """The day's count of every limited good, 0 for one not bought yet, so that the client offers no more than the
    limit leaves."""
    bought = _state(session).bought
    limited = sorted(row["id"] for row in session.db.rows("client_shoppingmall") if _column(row, "limit"))
    session.send_string(STRING_LIMIT_BUY, "".join(f"{row}-{bought.get(row, 0)}|" for row in limited))


def _column(row, name):
    """A table row's column, 0 when the table has none or it is empty."""
    return (row[name] if name in row.keys() else 0) or 0


def _buy(session, row_id, item_type, count):
    row = session.db.row("client_shoppingmall", id=row_id)
    if not row or row["itemtype"] != item_type or count <= 0:
        return
    shops = _state(session)
    limit = _column(row, "limit") or 0
    if limit and not _has_big_card(session) and shops.bought.get(row_id, 0) + count > limit:
        return
    bound = row["costtype"] == BOUND_INGOTS
    if not items.fits(session, [(item_type, count)], bound):
        # The upgrade screens buy missing material without looking at the bag: they must hear why nothing came.
        return messages.tell(session, "背包空间不足")
    money = hero.Attr.EMONEY if row["costtype"] == INGOTS else hero.Attr.EMONEY2
    if not hero.spend(session, money, row["origprice"] * count):
        return
    items.give(session, item_type, count, bound=bound)
    if not bound:
        spent.run(session, row["origprice"] * count)
    if limit:
        shops.bought[row_id] = shops.bought.get(row_id, 0) + count
    session.send_action(ACTION_MALL, BUY, row_id, count)
    send_limits(session)


def _goods_of(row):
    """An exchange row's item type and amount: "95001372" or "95001372*5"."""
    kind, _, amount = str(row["itemtype"]).partition("*")
    return int(kind), int(amount or 1)


def _meets(session, row):
    level = _column(row, "level") or 0
    if _column(row, "type") == NEEDS_GUILD_LEVEL:
        own = guild.guild_of(session.character, session.sandbox)
        return own is not None and (not level or own.level >= level)
    if _column(row, "type") == NEEDS_HERO_LEVEL:
        return not level or session.character[hero.Hero].level >= level
    return True


def _exchange(session, row_id, item_type):
    row = session.db.row("client_exchangeshop", id=row_id)
    if not row or _goods_of(row)[0] != item_type or not _meets(session, row):
        return
    shops, sort = _state(session), row["sort"]
    limit = _column(row, "num") or 0
    if limit and shops.exchanged.get(row_id, 0) >= limit:
        return
    price = math.ceil(_discount(session, sort) * row["need_score"])
    goods = _goods_of(row)
    if not items.fits(session, [goods]) or not _pay_score(session, sort, price):
        return
    items.give(session, *goods)
    shops.exchanged[row_id] = shops.exchanged.get(row_id, 0) + 1
    session.send_action(ACTION_EXCHANGE, SCORES, sort, score_of(session, sort))
    exchanged = shops.exchanged
    session.send_string(STRING_EXCHANGE_COUNT, f"{row_id},{exchanged[row_id]};")


@action(ACTION_MALL)
def mall(session, request):
    if request.p1 == LIMITS:
        send_limits(session)
    elif request.p1 == BUY:
        _buy(session, request.p2, request.p3, request.p4)


@action(ACTION_EXCHANGE)
def exchange(session, request):
    if request.p1 == SCORES:
        send_scores(session)
    elif request.p1 == EXCHANGE:
        _exchange(session, request.p2, request.p3)


@hooks.veteran
def reward_service(character, db):
    character[Shops].scores.update({WAR_MERIT: 3_000, CONQUEST: 2_000})
    for sort, amount in ((CHIP, 300), (JEWELRY_CHIP, 120), (MOUNT_CHIP, 200)):
        items.stock(character, db, ITEM_SCORES[sort], amount)
