"""The black market: eight goods drawn anew at 00:00, 12:00, 18:00 and 21:00, each sold once, the last two for VIP
levels 1 and 3. Every request is answered with the list (string message 3117), a refused purchase too."""

import random
from dataclasses import field

from .. import action, saved
from . import hero, items, shops

ACTION_BLACK_MARKET, STRING_BLACK_MARKET = 3140, 3117
LIST, BUY = 1, 2
REFRESH_HOURS = (0, 12, 18, 21)
BOUND_INGOTS, INGOTS = 1, 2
SOLD_OUT, ON_SALE = 0, 1
VIP_SLOTS = {7: 1, 8: 3}  # position: the VIP level it needs

# What may be drawn: item type, count, currency, price and discount in tenths (10: none)
GOODS = (
    (95000014, 10, BOUND_INGOTS, 88, 8),
    (95000155, 5, INGOTS, 60, 6),
    (95000059, 2, INGOTS, 120, 10),
    (95000015, 3, BOUND_INGOTS, 45, 9),
    (95000217, 1, INGOTS, 80, 7),
    (95000060, 2, BOUND_INGOTS, 150, 5),
    (95001046, 1, INGOTS, 200, 4),
    (95000062, 4, BOUND_INGOTS, 90, 8),
    (95000011, 1, INGOTS, 300, 3),
    (40001001, 20, BOUND_INGOTS, 10, 10),
)
TALENT_BOOKS = tuple((book, 1, INGOTS, 500, 8) for book in (95000803, 95000804, 95000805))
SLOTS = 8


@saved("black_market")
class BlackMarket:
    period: str = ""  # the refresh that drew the goods below
    goods: list = field(default_factory=list)  # [item type, count, status, currency, price, discount]


def _period(session):
    now = session.clock.local()
    hour = max(h for h in REFRESH_HOURS if h <= now.hour)
    return f"{now.date().isoformat()} {hour:02}"


def _state(session):
    market, period = session.character[BlackMarket], _period(session)
    if market.period != period:
        dice = random.Random(f"{session.character.id} {period}")
        drawn = dice.sample(GOODS, SLOTS - 1) + [dice.choice(TALENT_BOOKS)]
        market.period = period
        market.goods = [[kind, count, ON_SALE, currency, price, discount]
                        for kind, count, currency, price, discount in drawn]
    return market


def _send(session):
    goods = _state(session).goods
    session.send_string(STRING_BLACK_MARKET, "".join("-".join(str(v) for v in good) + "|" for good in goods))


def _buy(session, position, item_type):
    goods = _state(session).goods
    if not 1 <= position <= len(goods):
        return
    kind, count, status, currency, price, _ = goods[position - 1]
    if kind != item_type or status == SOLD_OUT or shops._vip_level(session) < VIP_SLOTS.get(position, 0):
        return
    bound = currency == BOUND_INGOTS
    if not items.fits(session, [(kind, count)], bound):
        return
    money = hero.Attr.EMONEY2 if bound else hero.Attr.EMONEY
    if not hero.spend(session, money, price):
        return
    items.give(session, kind, count, bound=bound)
    goods[position - 1][2] = SOLD_OUT


@action(ACTION_BLACK_MARKET)
def black_market(session, request):
    if request.p1 == BUY:
        _buy(session, request.p2, request.p3)
    _send(session)
