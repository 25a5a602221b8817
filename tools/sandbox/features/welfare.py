"""The welfare hall: praying, the monthly sign-in, the online-time wheel, the offline award and the login award.

Each answers with the whole state of its feature, so that a refused request shows as nothing changed. Every day's
counts turn at midnight of the sandbox's clock; the sign-in also at the start of a month.
"""

import random
from dataclasses import dataclass, field

from .. import action, hooks, saved
from . import hero, items, levels, login, messages, vip
from .hero import Attr

ACTION_WELFARE_EXP, ACTION_PRAY, ACTION_ONLINE_AWARD, ACTION_DAILY_SIGN = 2076, 2084, 3080, 3081
ACTION_LOGIN_BONUS = 3088
STRING_ONLINE_AWARD = 3075

# Pray: the price of the next pray by the prays of its kind used today; the last entry from there on.
PRAY_COPPER, PRAY_EXP = 1, 2
PRICES = {PRAY_COPPER: [0] + [50] * 12, PRAY_EXP: [200] * 13}
PRAYS_A_DAY = {PRAY_COPPER: 1, PRAY_EXP: 2}  # rows of client_privilege
YIELD = {PRAY_COPPER: ("money", 100), PRAY_EXP: ("exp", 60)}  # column of client_zr_base_unitvalue, multiple

# Sign-in
SIGN_QUERY, SIGN_DAY, SIGN_AWARD = 1, 2, 3
AWARD_SIGNS = [2, 5, 8, 12, 18, 25]
AWARD_ITEMS = [
    [(95000186, 5), (95000005, 5), (95000001, 10)],
    [(95000186, 5), (95000005, 5), (95000001, 10)],
    [(95000186, 5), (95000005, 5), (95000001, 10)],
    [(95000186, 5), (95000005, 5), (95000001, 10), (95000004, 10)],
    [(95000186, 10), (95000005, 5), (95000001, 10), (95000004, 10), (95020013, 1)],
    [(95000186, 10), (95000005, 5), (95000001, 10), (95000004, 10), (95020014, 1)],
]
DOUBLE_SIGN_VIP = 4

# The online wheel: draws are earned at these minutes of a day online.
ONLINE_QUERY, ONLINE_DRAW, ONLINE_CLAIM, ONLINE_REWARDS = 1, 2, 3, 4
DRAW_MINUTES = [10, 20, 30, 40, 50, 60, 75, 90, 120]
SLOTS = 9

# Offline: at most twelve hours count; a pearl an hour.
OFFLINE_CLAIM, OFFLINE_QUERY = 3, 4
OFFLINE_LIMIT = 12 * 60 * 60
OFFLINE_AT_LEAST = 10 * 60  # a short break away earns nothing
PEARL = 95001428

LOGIN_QUERY, LOGIN_CLAIM = 1, 2
LOGIN_DAYS = 7


@dataclass
class Pray:
    day: str = ""
    used: dict[int, int] = field(default_factory=dict)


@dataclass
class Sign:
    month: str = ""
    signed: int = 0  # bit d - 1 for day d
    count: int = 0
    claimed: int = 0  # bit k - 1 for award k
    double_day: str = ""


@dataclass
class Online:
    day: str = ""
    seconds: float = 0  # online today, up to `since`
    since: float = 0  # when the counting of this connection last caught up
    used: int = 0
    won: int = 0  # bit i for slot i + 1
    drawn: int = 0  # the slot won and not yet claimed
    rewards: list[int] = field(default_factory=list)


@dataclass
class Offline:
    left: float = 0  # when the character last logged out; 0 before the first time
    seconds: int = 0  # away, and not yet claimed
    level: int = 0  # the hero's level when they last left: the time away earns at it; 0 for the present level


@dataclass
class LoginAward:
    day: str = ""
    days: int = 0
    claimed: int = 0


@saved("welfare")
class Welfare:
    pray: Pray = field(default_factory=Pray)
    sign: Sign = field(default_factory=Sign)
    online: Online = field(default_factory=Online)
    offline: Offline = field(default_factory=Offline)
    login: LoginAward = field(default_factory=LoginAward)


def _welfare(session):
    return session.character[Welfare]


def _today(session):
    return session.clock.local().strftime("%y%m%d")


def _vip_level(session):
    return vip.level_of(session.db, session.character[vip.Vip].growth)


def _privilege(session, row):
    found = session.db.row("client_privilege", id=row)
    return found[f"V{_vip_level(session)}"] if found else 0


def _unit(session, level=0):
    return session.db.row("client_zr_base_unitvalue", id=level or session.character[hero.Hero].level)


# Pray


def _pray_state(session):
    pray = _welfare(session).pray
    if pray.day != _today(session):
        pray.day, pray.used = _today(session), {}
    return pray


def _refuse(session, state, words):
    """Says why, and sends the day's counts: the client holds a free pray it asked for until counts come."""
    messages.tell(session, words)
    session.send_action(ACTION_PRAY, 1, state.used.get(PRAY_COPPER, 0), state.used.get(PRAY_EXP, 0))


@action(ACTION_PRAY)
def pray(session, request):
    state = _pray_state(session)
    if request.p1 == 2 and request.p2 in PRICES:
        kind = request.p2
        used = state.used.get(kind, 0)
        price = PRICES[kind][min(used, len(PRICES[kind]) - 1)]
        if used >= _privilege(session, PRAYS_A_DAY[kind]):
            return _refuse(session, state, "今日次数已用完，请大仙明日再来。")
        if not hero.spend(session, Attr.EMONEY, price):
            return _refuse(session, state, "元宝不足")
        column, multiple = YIELD[kind]
        unit = _unit(session)
        amount = (unit[column] if unit else 0) * multiple
        if kind == PRAY_COPPER:
            hero.gain(session, Attr.MONEY2, amount)
        else:
            levels.gain_experience(session, amount)
        state.used[kind] = used + 1
        return session.send_action(ACTION_PRAY, 2, kind, used + 1)
    session.send_action(ACTION_PRAY, 1, state.used.get(PRAY_COPPER, 0), state.used.get(PRAY_EXP, 0))


# Sign-in


def _sign_state(session):
    sign, month = _welfare(session).sign, session.clock.local().strftime("%y%m")
    if sign.month != month:
        sign.month, sign.signed, sign.count, sign.claimed = month, 0, 0, 0
    return sign


def _send_sign(session, sign):
    double = 1 if sign.double_day == _today(session) else 0
    session.send_action(ACTION_DAILY_SIGN, sign.signed, sign.count, sign.claimed, 0, double)


def _day_reward(session, day):
    rows = session.db.query("select item from client_dailysign")
    if not 1 <= day <= len(rows):
        return []
    item, amount = rows[day - 1]["item"].split("*")
    return [(int(item), int(amount))]


def _sign(session, sign, day):
    today = session.clock.local().day
    bit = 1 << (day - 1)
    if day == today and sign.signed & bit:
        if _vip_level(session) < DOUBLE_SIGN_VIP or sign.double_day == _today(session):
            return
        if items.give_all(session, _day_reward(session, day)):
            sign.double_day = _today(session)
        return
    if sign.signed & bit or day > today:
        return
    if day < today and not vip._in_force(session, vip.BIG):
        return messages.tell(session, "购买尊享大月卡，即可无限补签")
    if items.give_all(session, _day_reward(session, day)):
        sign.signed |= bit
        sign.count += 1


@action(ACTION_DAILY_SIGN)
def daily_sign(session, request):
    sign = _sign_state(session)
    if request.p1 == SIGN_DAY and 1 <= request.p2 <= 31:
        _sign(session, sign, request.p2)
    elif request.p1 == SIGN_AWARD and 1 <= request.p2 <= len(AWARD_SIGNS):
        k = request.p2
        if sign.count >= AWARD_SIGNS[k - 1] and not sign.claimed & (1 << (k - 1)):
            if items.give_all(session, AWARD_ITEMS[k - 1]):
                sign.claimed |= 1 << (k - 1)
    _send_sign(session, sign)


# The online wheel


def _online_state(session):
    online, now = _welfare(session).online, session.clock.now()
    if online.day != _today(session):
        midnight = session.clock.local().replace(hour=0, minute=0, second=0, microsecond=0).timestamp()
        # A draw still turning at midnight was won on the day before, on that day's wheel.
        _pay_drawn(session, online)
        online.day, online.seconds = _today(session), 0
        online.since = max(online.since, midnight) if online.since else 0
        online.used, online.won = 0, 0
        table = [row["id"] for row in session.db.query("select id from client_onlinereward order by id")]
        dice = random.Random(online.day)
        online.rewards = dice.sample(table, SLOTS) if len(table) >= SLOTS else table
    if online.since:
        online.seconds += max(now - online.since, 0)
    online.since = now
    return online


def _pay_drawn(session, online):
    slot, online.drawn = online.drawn, 0
    if slot and slot <= len(online.rewards):
        row = session.db.row("client_onlinereward", id=online.rewards[slot - 1])
        if row:
            items.give(session, row["item"], row["num"], force=True)


def _earned(online):
    return sum(1 for minutes in DRAW_MINUTES if online.seconds >= minutes * 60)


@action(ACTION_ONLINE_AWARD)
def online_award(session, request):
    online = _online_state(session)
    if request.p1 == ONLINE_REWARDS:
        return session.send_string(STRING_ONLINE_AWARD, "-".join(map(str, online.rewards)))
    if request.p1 == ONLINE_DRAW:
        free = [slot for slot in range(1, SLOTS + 1) if not online.won & (1 << (slot - 1))]
        if online.drawn or online.used >= _earned(online) or not free or items.free_slots(session.character) < 1:
            return
        online.drawn = random.Random(f"{online.day}-{online.used}").choice(free)
        online.used += 1
        online.won |= 1 << (online.drawn - 1)
        return session.send_action(ACTION_ONLINE_AWARD, ONLINE_DRAW, online.drawn)
    if request.p1 == ONLINE_CLAIM:
        return _pay_drawn(session, online)
    if request.p1 == ONLINE_QUERY:
        session.send_action(ACTION_ONLINE_AWARD, ONLINE_QUERY, online.used, _earned(online), int(online.seconds),
                            online.won)


@hooks.login
def start_counting(session):
    online = _welfare(session).online
    online.since = 0
    _online_state(session)
    online.since = session.clock.now()
    # A draw whose pointer never stopped, the connection lost meanwhile, pays its slot as the hero comes back: a
    # reconnected client confirms no login again.
    if session[login.Visitor].reconnected:
        _pay_drawn(session, online)


@hooks.ready
def pay_unclaimed_draw(session):
    # The same, when the game was closed meanwhile; and the wheel draws again.
    _pay_drawn(session, _online_state(session))


@hooks.logout
def stop_counting(session):
    welfare = _welfare(session)
    _online_state(session)
    welfare.online.since = 0
    welfare.offline.left = session.clock.now()
    # Time away that is still unclaimed keeps the level that it was earned at.
    if not welfare.offline.seconds:
        welfare.offline.level = session.character[hero.Hero].level


# Offline


def _offline_values(session):
    offline = _welfare(session).offline
    seconds = offline.seconds
    # What was earned away does not grow with the levels gained since.
    unit = _unit(session, offline.level)
    minutes = seconds // 60
    # The top level's full bar takes no more: promise only what the claim will give.
    exp = min(unit["exp"] * minutes, levels.room_left(session)) if unit else 0
    money = unit["money"] * minutes // 10 if unit else 0
    return exp, money, seconds // 3600


@hooks.login(order=1)
def come_back(session):
    offline = _welfare(session).offline
    if offline.left:
        offline.seconds = int(min(offline.seconds + session.clock.now() - offline.left, OFFLINE_LIMIT))
        offline.left = 0


@action(ACTION_WELFARE_EXP)
def offline_award(session, request):
    offline = _welfare(session).offline
    claimable = offline.seconds >= OFFLINE_AT_LEAST
    if request.p1 == OFFLINE_CLAIM and claimable:
        exp, money, pearls = _offline_values(session)
        if pearls and not items.give(session, PEARL, pearls):
            return messages.tell(session, "背包空间不足")
        levels.gain_experience(session, exp)
        hero.gain(session, Attr.MONEY2, money)
        offline.seconds, claimable = 0, False
    exp, money, pearls = _offline_values(session)
    session.send_action(ACTION_WELFARE_EXP, request.p1, exp, money, pearls, 1 if claimable else 0, offline.seconds)


# The login award


def _login_state(session):
    login = _welfare(session).login
    if login.day != _today(session):
        login.day, login.days = _today(session), login.days + 1
    return login


@hooks.login(order=2)
def count_the_day(session):
    _login_state(session)


@action(ACTION_LOGIN_BONUS)
def login_award(session, request):
    login = _login_state(session)
    if request.p1 == LOGIN_CLAIM and 1 <= request.p2 <= min(login.days, LOGIN_DAYS):
        bit = 1 << (request.p2 - 1)
        row = session.db.row("client_loginaward", id=request.p2)
        goods = []
        for entry in (row[f"award{session.character.profession}"].split("|") if row else []):
            item, _, amount = entry.partition("*")
            goods.append((int(item), int(amount or 1)))
        if not login.claimed & bit:
            if items.give_all(session, goods):
                login.claimed |= bit
            else:
                # The dialog asks with one free slot, and a day's goods may need more: it must hear why nothing came.
                messages.tell(session, "背包空间不足")
    session.send_action(ACTION_LOGIN_BONUS, LOGIN_QUERY, login.days, login.claimed)


@hooks.veteran
def regular(character, db):
    """On the third day of logging in, with the first day's gift taken."""
    welfare = character[Welfare]
    welfare.login.days, welfare.login.claimed = 2, 1


def online_for(character, seconds):
    """For a test: the character has been online so much longer today."""
    character[Welfare].online.seconds += seconds


def away(character, seconds):
    """For a test: the character comes back from so long offline."""
    character[Welfare].offline.seconds = min(seconds, OFFLINE_LIMIT)
