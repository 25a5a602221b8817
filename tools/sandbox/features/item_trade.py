"""The storage, and the shop that sells supplies, buys anything and sells it back (commands 1013 and 1016).

A reply about one of these lists never touches the client's bag, so that side of each move is reported by itself.
"""

from .. import command, pack
from . import divination, hero, items, messages
from .items import BAG, SOLD, STORAGE, Inventory

MSG_GOODS, MSG_PACKAGE = 1013, 1016
QUERY, PAGE, CHECK_IN, CHECK_OUT = 1, 2, 3, 4
POSITIONS = {10: STORAGE, 20: SOLD}  # by the number of the list
RECORD = "u8 u64 u8 u64 u8 u8 text"
PAGE_SIZE = 6  # the longest item texts still fit a packet
KEPT_FOR_BUYING_BACK = 36
SALE_DIVISOR = 10
GOODS = 40001001, 40001002, 40002003, 40002004, 40003005, 40004006, 40012001, 40012002, 40013003, 95000014


def _price(session, item_type, amount):
    return items.template(session.db, item_type)["price"] * amount


@command(MSG_GOODS)
def list_goods(session, reader):
    npc, shop = reader.read("u32 u8")
    session.send(MSG_GOODS, pack("u64 u8 text", npc, shop, " ".join(map(str, GOODS))))


def buy(session, item_type, amount):
    if item_type not in GOODS:
        return
    if not items.fits(session, [(item_type, amount)]):
        # The client counts the room of a bound stack too, which a purchase does not share: it must hear why nothing
        # came.
        return messages.tell(session, "背包空间不足")
    if items.pay_copper(session, _price(session, item_type, amount)):
        items.give(session, item_type, amount)


def _send_page(session, number, page):
    listed = session.character[Inventory].at(POSITIONS[number])[page * PAGE_SIZE:]
    texts = [item.text(session.character) for item in listed[:PAGE_SIZE]]
    more = len(listed) > PAGE_SIZE
    session.send(MSG_PACKAGE, pack(RECORD, PAGE, 0, number, page, more, len(texts), "\x1b".join(texts)))


def _check_in(session, number, item_id):
    inventory, position = session.character[Inventory], POSITIONS[number]
    item = inventory.get(item_id, BAG)
    if not item or items.has_flag(session.db, item, items.NO_SELLING if position == SOLD else items.NO_STORING):
        return
    if position == SOLD and _price(session, item.type, 1) < 1:
        # Its tip says it cannot be sold (a gift such as the first recharge's): it is not given away for nothing.
        return messages.tell(session, "该物品不能进行买卖")
    if position == STORAGE and items.free_slots(session.character, STORAGE) < 1:
        return
    inventory.items.remove(item)
    inventory.items.append(item)  # the lists go from the oldest to the newest
    item.position = position
    items.report(session, items.REPORT_DROP, item.id)
    session.send(MSG_PACKAGE, pack(RECORD, CHECK_IN, item.id, number, 0, 0, 1, item.text(session.character)))
    if position == SOLD:
        hero.gain(session, hero.Attr.MONEY2, _price(session, item.type, item.amount) // SALE_DIVISOR)
        for forgotten in inventory.at(SOLD)[:-KEPT_FOR_BUYING_BACK]:
            inventory.items.remove(forgotten)


def _check_out(session, number, item_id):
    item = session.character[Inventory].get(item_id, POSITIONS[number])
    if not item or items.free_slots(session.character) < 1:
        return
    if item.position == STORAGE or items.pay_copper(session, _price(session, item.type, item.amount)):
        item.position = BAG
        session.send(MSG_PACKAGE, pack(RECORD, CHECK_OUT, item.id, number))
        items.describe(session, item)


@command(MSG_PACKAGE)
def package(session, reader):
    act, _, number, data = reader.read("u8 u64 u8 u64")
    if number == divination.LIST:
        return divination.package(session, act, data)
    handler = {QUERY: _send_page, CHECK_IN: _check_in, CHECK_OUT: _check_out}.get(act)
    if handler and number in POSITIONS:
        handler(session, number, data)
    else:
        session.sandbox.note_unknown(f"action {act} on the item list {number}")
