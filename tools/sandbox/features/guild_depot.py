"""The guild's exchange depot: members sell equipment into it for banknotes, which buy it back at a price that falls
day by day. Every member online sees a piece come and go."""

from . import items, messages
from .guild import BUY, DEPOT, EXCHANGE_COUNT, HANDLERS, RESOURCES, SELL, _send, _sessions, _to_all, _today

DEPOT_POSITION = 73
INFO_DEPOT = 6  # the item message that fills a guild depot
DEPOT_DAYS = 20
DAY = 24 * 60 * 60
EXCHANGE_COST = {20: (600, 800), 40: (800, 1600), 60: (1000, 2000), 80: (1200, 2400), 100: (1500, 3000),
                 120: (2000, 4000)}
PRICE_FACTORS = (2, 1.5, 1, 0.6, 0.3)
DAILY_GIFTS = 10
PURPLE, ORANGE = 3, 4
GIFT_TOO_LOW = "该装备等级过低，仙盟仓库不收"
MAX_BANKNOTES = 2**31 - 1  # the client holds them in a signed 32-bit word: past it they read below nothing


def _resources(session, guild, _):
    _send(session, RESOURCES, guild.banknotes if guild else 0, 0)


def _depot_day(session, item):
    days = int((session.clock.now() - (item.expires - DEPOT_DAYS * DAY)) // DAY)
    return min(max(days, 0) + 1, len(PRICE_FACTORS))


def _cost(row):
    costs = EXCHANGE_COST.get(row["reqlevel"]) if row else None
    return costs[row["color"] - PURPLE] if costs and row["color"] in (PURPLE, ORANGE) else 0


def _in_its_days(session, guild):
    """A piece lies in the depot for its twenty days; after them it is gone, unsold, and no longer for sale."""
    guild.depot = [item for item in guild.depot if item.expires > session.clock.now()]


def _depot(session, guild, request):
    if guild and request[1] == DEPOT_POSITION:
        _in_its_days(session, guild)
        for item in guild.depot:
            items.describe(session, item, INFO_DEPOT)
    _send(session, DEPOT, request[1])


def _gifts_today(session, member):
    if member.gifts_day != _today(session):
        member.gifts_day, member.gifts = _today(session), 0
    return member.gifts


def _sell(session, guild, request):
    if not guild:
        return
    inventory, member = session.character[items.Inventory], guild.members[session.character.id]
    item = inventory.get(request[1], items.BAG)
    row = item and items.template(session.db, item.type)
    if not item or item.bound or not row or not row["equipposition"]:
        return _send(session, SELL, 0, 0, request[1])
    if not _cost(row):
        # The client's only words for a refused gift are those of the day's limit: a piece below the levels that the
        # depot buys is kept, with the reason.
        return messages.tell(session, GIFT_TOO_LOW)
    if _gifts_today(session, member) >= DAILY_GIFTS:
        return _send(session, SELL, 0, member.gifts, request[1])
    member.gifts += 1
    guild.banknotes = min(guild.banknotes + _cost(row), MAX_BANKNOTES)
    inventory.items.remove(item)
    items.report(session, items.REPORT_DROP, item.id)
    item.position, item.expires = DEPOT_POSITION, int(session.clock.now()) + DEPOT_DAYS * DAY
    guild.depot.append(item)
    for each in _sessions(guild, session.sandbox):
        items.describe(each, item, INFO_DEPOT)
        if each is not session:
            _send(each, DEPOT, DEPOT_POSITION)  # redraws a depot that is open
    _send(session, SELL, 1, member.gifts, item.id)
    _to_all(guild, session, RESOURCES, guild.banknotes)


def _buy(session, guild, request):
    if guild:
        _in_its_days(session, guild)
    item = guild and next((each for each in guild.depot if each.id == request[1]), None)
    if not item:
        return _send(session, BUY, 0, 0, request[1])
    price = int(PRICE_FACTORS[_depot_day(session, item) - 1] * _cost(items.template(session.db, item.type)))
    if guild.banknotes < price or not items.free_slots(session.character):
        return _send(session, BUY, 0, 0, item.id)
    guild.banknotes -= price
    guild.depot.remove(item)
    item.position, item.expires = items.BAG, 0
    session.character[items.Inventory].items.append(item)
    items.describe(session, item)
    for each in _sessions(guild, session.sandbox):
        _send(each, BUY, 1, int(each is session), item.id)  # the others drop the piece from their depot
    _to_all(guild, session, RESOURCES, guild.banknotes)


def _exchange_count(session, guild, _):
    member = guild and guild.members[session.character.id]
    _send(session, EXCHANGE_COUNT, _gifts_today(session, member) if member else 0, DAILY_GIFTS)


HANDLERS.update({DEPOT: _depot, SELL: _sell, BUY: _buy, EXCHANGE_COUNT: _exchange_count, RESOURCES: _resources})
