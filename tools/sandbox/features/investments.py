"""The investment plans of the welfare hall.

The fund and the financing (action 3110, `client_investgold`): bought once for 500 or 2000 ingots from the plan's
open-server day ("days" of its first row, the opening date being day 1), after which each tier is claimed once when
the hero's level has reached it. Requests (1, plan) ask, (3, plan) buy and (2, plan, tier) claim; every one of them,
refused or not, is answered with the plan's state (1, plan, bought, claimed-tier mask, 0).

The daily investment (action 3111, `client_investitem`): seven plans, each sold for 200 ingots inside its window
"a-b", whole days after the opening date's midnight. A bought plan pays one reward a day for seven days, counted
from the day of purchase. Requests (1, plan) ask, (2, plan) buy and (3, plan, day) claim; each is answered with
(kind, plan, days available, claimed-day mask, 1 for success, the day claimed).
"""

from dataclasses import field
from datetime import date, datetime, timedelta

from .. import action, saved
from . import hero, items, messages
from .hero import Attr

ACTION_INVESTMENT, ACTION_ITEMINVEST = 3110, 3111
QUERY, RECEIVE, BUY = 1, 2, 3
DAILY_QUERY, DAILY_BUY, DAILY_RECEIVE = 1, 2, 3
PRICES = {1: 500, 2: 2000}
DAILY_PRICE = 200
DAYS = 7


@saved("investments")
class Investments:
    bought: list = field(default_factory=list)    # plan types of the fund and the financing
    claimed: dict = field(default_factory=dict)   # plan type -> claimed-tier mask
    daily: dict = field(default_factory=dict)     # daily plan -> day of purchase, "yymmdd"
    daily_claimed: dict = field(default_factory=dict)  # daily plan -> claimed-day mask


def _goods(entry):
    kind, _, amount = entry.partition("*")
    return int(kind), int(amount or 1)


def _today(session):
    return session.clock.local().date()


def _opening(session):
    return session.sandbox.servers[session.character.server].opens.date()


def _open_day(session):
    return (_today(session) - _opening(session)).days + 1


def _tiers(session, plan):
    return session.db.query("select * from client_investgold where type = ? order by id", plan)


def _send_state(session, plan):
    state = session.character[Investments]
    session.send_action(ACTION_INVESTMENT, QUERY, plan, int(plan in state.bought), state.claimed.get(str(plan), 0), 0)


@action(ACTION_INVESTMENT)
def investment(session, request):
    kind, plan = request.p1, request.p2
    tiers = _tiers(session, plan) if plan in PRICES else []
    if not tiers:
        return
    state, key = session.character[Investments], str(plan)
    if kind == BUY and plan not in state.bought and _open_day(session) >= tiers[0]["days"]:
        if hero.spend(session, Attr.EMONEY, PRICES[plan]):
            state.bought.append(plan)
    elif kind == RECEIVE and plan in state.bought and 1 <= request.p3 <= len(tiers):
        tier, mask = tiers[request.p3 - 1], state.claimed.get(key, 0)
        bit = 1 << (request.p3 - 1)
        goods = [_goods(entry) for entry in tier["reward"].split("|") if entry]
        if not mask & bit and session.character[hero.Hero].level >= tier["level"]:
            if items.give_all(session, goods):
                state.claimed[key] = mask | bit
            else:
                # The welfare hall claims a tier without looking at the bag: it must hear why nothing came.
                messages.tell(session, "背包空间不足")
    _send_state(session, plan)


def _daily_plan(session, plan):
    return session.db.row("client_investitem", id=plan)


def _window(session, row):
    first, _, last = row["days"].partition("-")
    midnight = datetime.combine(_opening(session), datetime.min.time())
    return midnight + timedelta(days=int(first)), midnight + timedelta(days=int(last))


def _days_available(session, plan):
    bought = session.character[Investments].daily.get(str(plan))
    if not bought:
        return 0
    since = date(2000 + int(bought[:2]), int(bought[2:4]), int(bought[4:]))
    return min((_today(session) - since).days + 1, DAYS)


def _reply_daily(session, kind, plan, success=True, day=0):
    state = session.character[Investments]
    session.send_action(ACTION_ITEMINVEST, kind, plan, _days_available(session, plan),
                        state.daily_claimed.get(str(plan), 0), int(success), day)


@action(ACTION_ITEMINVEST)
def daily_investment(session, request):
    kind, plan = request.p1, request.p2
    row = _daily_plan(session, plan)
    if not row:
        return
    state, key = session.character[Investments], str(plan)
    success = True
    if kind == DAILY_BUY:
        opens, ends = _window(session, row)
        success = (key not in state.daily and opens <= session.clock.local().replace(tzinfo=None) < ends
                   and hero.spend(session, Attr.EMONEY, DAILY_PRICE))
        if success:
            state.daily[key] = _today(session).strftime("%y%m%d")
    elif kind == DAILY_RECEIVE:
        day, mask = request.p3, state.daily_claimed.get(key, 0)
        rewards = row["reward"].split("|")
        success = 1 <= day <= min(_days_available(session, plan), len(rewards)) and not mask & (1 << (day - 1))
        success = success and items.give_all(session, [_goods(entry) for entry in rewards[day - 1].split(",") if entry])
        if success:
            state.daily_claimed[key] = mask | (1 << (day - 1))
        _reply_daily(session, kind, plan, success, day)
        return
    _reply_daily(session, kind, plan, success)
