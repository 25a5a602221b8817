"""The VIP rank and the three VIP cards.

Every ingot spent is a point of growth; `client_vipprize` says from which growth each level is reached. The level
travels twice: as the VIP information (action 131) and as the hero's status 151. Level rewards are taken once each,
card rewards once a day while the card is in force. Payments deliver cards through `deliver_card`. A level's
featured reward, when it is a title or a dress, is the hero's from the moment the level is reached.
"""

from dataclasses import dataclass, field
from datetime import date, timedelta

from .. import action, hooks, saved
from . import equipment, fashion, hero, items, maps, messages, statuses, titles, world

ACTION_VIPINFO, ACTION_VIPCARDINFO, ACTION_VIP_CARD = 131, 132, 2035
BUY, TAKE_CARD_REWARD, CARD_MASK, TAKE_LEVEL_REWARD, LEVEL_MASK = 1, 2, 3, 4, 5
STATUS_VIP = 151
SILVER, GOLDEN, BIG = 1, 2, 3  # card numbers; the golden card is permanent
MONTHLY = (SILVER, BIG)
CARD_DAYS = 30
INGOT_PRICES = {SILVER: 30, GOLDEN: 68, BIG: 98}
BOUND_INGOTS = 4
CARD_REWARDS = {SILVER: [(BOUND_INGOTS, 100)], GOLDEN: [(BOUND_INGOTS, 50), (95000014, 2)],
                BIG: [(BOUND_INGOTS, 300), (95000011, 1)]}
TITLE_REWARD, DRESS_REWARD = 10, 8  # the kinds of featured reward that a hero can hold


@saved("vip")
class Vip:
    growth: int = 0
    level_rewards: int = 0  # bit L - 1 once level L's reward was taken
    card_ends: dict[int, str] = field(default_factory=dict)  # monthly cards: the last day in force, "yymmdd"
    card_bought: int = 0  # the golden card: when it was bought, in seconds
    card_taken: dict[int, str] = field(default_factory=dict)  # the day each card's reward was last taken


@dataclass
class Purse:
    """The ingots last seen on this connection, to count what is spent."""
    ingots: int = 0


def level_of(db, growth):
    level = 0
    for row in db.rows("client_vipprize"):
        if growth >= row["jindu"]:
            level = max(level, row["id"])
    return level


def featured(db, kind, level):
    """The ids of the featured rewards of a kind that VIP levels up to `level` bring."""
    found = []
    for row in db.rows("client_vipprize"):
        reward = row["id"] <= level and db.row("client_virtualitem", id=row["sp_prize"])
        if reward and reward["ridtype"] == kind and str(reward["rid"]).isdigit():
            found.append(int(reward["rid"]))
    return found


def _missing_featured(session):
    """The featured titles and dresses of the levels reached that the hero does not hold for good yet."""
    character, db = session.character, session.db
    level = level_of(db, character[Vip].growth)
    held = {title.id for title in character[titles.Titles].held if not title.until}
    lasting = {(part.dress, part.position) for part in character[fashion.Wardrobe].parts if not part.minutes}
    return ([title for title in featured(db, TITLE_REWARD, level) if title not in held],
            [(dress, position) for dress in featured(db, DRESS_REWARD, level)
             for position in range(1, fashion.POSITIONS + 1) if (dress, position) not in lasting])


def _give_featured(session):
    wanted_titles, parts = _missing_featured(session)
    for title in wanted_titles:
        titles.grant(session, title)
    for dress in dict.fromkeys(dress for dress, _ in parts):
        fashion.activate_together(session, dress, [position for each, position in parts if each == dress])


def _today(session):
    return session.clock.local().date()


def _yymmdd(day):
    return int(day.strftime("%y%m%d"))


def _in_force(session, number):
    vip = session.character[Vip]
    if number == GOLDEN:
        return vip.card_bought > 0
    end = vip.card_ends.get(number)
    return end is not None and date(2000 + int(end[:2]), int(end[2:4]), int(end[4:])) >= _today(session)


def _card_value(session, number):
    """A monthly card travels as the day after its last, on which it is no longer in force."""
    vip = session.character[Vip]
    if number == GOLDEN:
        return vip.card_bought
    if not _in_force(session, number):
        return 0
    end = vip.card_ends[number]
    return _yymmdd(date(2000 + int(end[:2]), int(end[2:4]), int(end[4:])) + timedelta(days=1))


def _card_mask(session):
    vip, today = session.character[Vip], _today(session).strftime("%y%m%d")
    return sum(1 << (number - 1) for number, day in vip.card_taken.items() if day == today)


def send_info(session):
    vip = session.character[Vip]
    session.send_action(ACTION_VIPINFO, level_of(session.db, vip.growth), vip.growth)


def _send_status(session):
    player = world.player_of(session)
    level = level_of(session.db, session.character[Vip].growth)
    if player and level and statuses.value_of(player, STATUS_VIP) != level:
        statuses.attach(player, STATUS_VIP, value=level)


def send_cards(session):
    for number in (SILVER, GOLDEN, BIG):
        session.send_action(ACTION_VIPCARDINFO, number, _card_value(session, number))


def deliver_card(session, number):
    """A card bought: a month more of a monthly card, from its end or from today; the golden card for good, once.
    False when the golden card is held already."""
    vip = session.character[Vip]
    if number == GOLDEN:
        if vip.card_bought:
            return False
        vip.card_bought = int(session.clock.now())
    else:
        today = _today(session)
        last = today - timedelta(days=1)
        if _in_force(session, number):
            end = vip.card_ends[number]
            last = date(2000 + int(end[:2]), int(end[2:4]), int(end[4:]))
        vip.card_ends[number] = (last + timedelta(days=CARD_DAYS)).strftime("%y%m%d")
    session.send_action(ACTION_VIPCARDINFO, number, _card_value(session, number))
    # The rewards' state lights the card tab: a card new in force has today's reward waiting.
    session.send_action(ACTION_VIP_CARD, CARD_MASK, _card_mask(session))
    return True


@hooks.login
def count_from_here(session):
    session[Purse].ingots = session.character[hero.Hero][hero.Attr.EMONEY]


@hooks.login
def featured_before(session):
    """A hero who reached a level before its featured reward was given has it by the time the client asks."""
    wanted_titles, parts = _missing_featured(session)
    character, now = session.character, session.clock.now()
    owned = character[titles.Titles]
    for title in wanted_titles:
        if held := next((held for held in owned.held if held.id == title), None):
            held.until = 0  # a title held for a time is kept for good
        else:
            owned.held.append(titles.Held(title))
    wardrobe = character[fashion.Wardrobe]
    wardrobe.parts = [part for part in wardrobe.parts if (part.dress, part.position) not in parts]
    wardrobe.parts += [fashion.Part(dress, position, now) for dress, position in parts]
    if wanted_titles or parts:
        equipment.refit_hero(session)


@maps.arrived
def show_level(session):
    _send_status(session)


@hero.changed
def count_spending(session, values):
    if hero.Attr.EMONEY not in values:
        return
    purse, now = session[Purse], values[hero.Attr.EMONEY]
    spent, purse.ingots = purse.ingots - now, now
    if spent <= 0:
        return
    vip = session.character[Vip]
    before = level_of(session.db, vip.growth)
    vip.growth += spent
    send_info(session)
    if level_of(session.db, vip.growth) != before:
        _send_status(session)
        _give_featured(session)


@action(ACTION_VIPINFO)
def vip_info(session, _):
    send_info(session)


@action(ACTION_VIPCARDINFO)
def card_info(session, _):
    send_cards(session)


def _take_level_reward(session, level):
    vip, bit = session.character[Vip], 1 << (level - 1)
    row = session.db.row("client_vipprize", id=level)
    if not row or level > level_of(session.db, vip.growth) or vip.level_rewards & bit:
        return
    goods = []
    for n in range(1, 7):
        text = str(row[f"prize{n}"] or "")
        if text:
            kind, _, amount = text.partition("*")
            goods.append((int(kind), int(amount or 1)))
    if items.give_all(session, goods):
        vip.level_rewards |= bit
        session.send_action(ACTION_VIP_CARD, TAKE_LEVEL_REWARD, level)
    else:
        # The VIP dialog asks without looking at the bag: it must hear why nothing came.
        messages.tell(session, "背包空间不足")
    session.send_action(ACTION_VIP_CARD, LEVEL_MASK, vip.level_rewards)


def _take_card_reward(session, number):
    vip = session.character[Vip]
    if number not in CARD_REWARDS or not _in_force(session, number) or _card_mask(session) & 1 << (number - 1):
        return
    if items.give_all(session, CARD_REWARDS[number]):
        vip.card_taken[number] = _today(session).strftime("%y%m%d")
        session.send_action(ACTION_VIP_CARD, TAKE_CARD_REWARD, number)
    else:
        messages.tell(session, "背包空间不足")
    session.send_action(ACTION_VIP_CARD, CARD_MASK, _card_mask(session))


def _buy_with_ingots(session, number):
    if number not in INGOT_PRICES or number == GOLDEN and _in_force(session, GOLDEN):
        return
    if hero.spend(session, hero.Attr.EMONEY, INGOT_PRICES[number]):
        session.send_action(ACTION_VIP_CARD, BUY, number)
        deliver_card(session, number)


@action(ACTION_VIP_CARD)
def vip_card(session, request):
    what, value = request.p1, request.p2
    if what == LEVEL_MASK:
        session.send_action(ACTION_VIP_CARD, LEVEL_MASK, session.character[Vip].level_rewards)
    elif what == CARD_MASK:
        session.send_action(ACTION_VIP_CARD, CARD_MASK, _card_mask(session))
    elif what == TAKE_LEVEL_REWARD:
        _take_level_reward(session, value)
    elif what == TAKE_CARD_REWARD:
        _take_card_reward(session, value)
    elif what == BUY:
        _buy_with_ingots(session, value)


@hooks.veteran
def ennoble(character, db):
    character[Vip].growth = 12_000
