"""The web service's side of the payment service: it opens a transaction for an order and hands back its id, and
settles it at the stand-in pay path of the desktop payment service.

A transaction is paid once. The goods and the player are those of the order, whatever the payer says; what was paid
for reaches the hero through the game server (`recharge.pay`). The orders are kept on disk, and a payment is answered
only once both it and what it brought are there: a server that dies meanwhile forgets none that it confirmed and
numbers no later order as an earlier one. Tests read the orders with `orders_of`.
"""

import json
import logging
from dataclasses import dataclass, field
from urllib.parse import parse_qsl

from .. import route
from ..files import write_atomically
from . import recharge, web_service

ORDER_PATH = "/iapppay/addorder.php"
PAY_PATH = "/iapppay/pay.php"
ORDER_QUERY = "?waresid={0}&userid={1}&cpprivateinfo={2}&price={3}"
THROUGH_THE_SERVICE = 2  # the pay way; 4 pays through the channel's own SDK
FIRST_TRANSACTION = 32_011_600
PRIVATE_FIELDS = {"platform", "channelid", "server", "username", "userid", "product"}
ORDERS_FILE = "orders.json"

log = logging.getLogger("sandbox")


@dataclass
class Orders:
    opened: list = field(default_factory=list)  # one dict an order, oldest first
    paid: set = field(default_factory=set)  # transaction ids
    read: bool = False  # whether those on disk have been read


def orders_of(sandbox):
    orders = sandbox[Orders]
    if not orders.read:
        path = sandbox.data / ORDERS_FILE
        if path.exists():
            try:
                kept = json.loads(path.read_text(encoding="utf-8"))
                orders.opened, orders.paid = list(kept["opened"]), set(kept["paid"])
            except (ValueError, TypeError, KeyError) as error:
                log.error("starting %s afresh: %s", path, error)
        orders.read = True
    return orders


def _next_transaction(sandbox, opened):
    """After the last order, and after every payment delivered, should the orders have started afresh."""
    delivered = (each for character in sandbox.characters for each in character[recharge.Recharge].transactions)
    return max([FIRST_TRANSACTION - 1, *(order["transid"] for order in opened), *delivered]) + 1


def _keep(sandbox, orders):
    if not sandbox.characters.frozen:
        write_atomically(sandbox.data / ORDERS_FILE,
                         json.dumps({"opened": orders.opened, "paid": sorted(orders.paid)}, ensure_ascii=False))


@web_service.configure
def offer_payments(sandbox, parameters):
    parameters["channelpayway"] = THROUGH_THE_SERVICE
    parameters["iapppayrequesturl"] = sandbox.web.url + ORDER_PATH + ORDER_QUERY


def _number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


@route(ORDER_PATH)
def add_order(request):
    form, orders = request.params, orders_of(request.sandbox).opened
    private = dict(parse_qsl(form.get("cpprivateinfo", ""), keep_blank_values=True))
    price = _number(form.get("price"))
    wellformed = form.get("waresid", "").isdigit() and form.get("userid", "").isdigit() and price and price > 0
    if not wellformed or not PRIVATE_FIELDS <= private.keys() or private["product"] != form["waresid"]:
        return "error"
    transaction = _next_transaction(request.sandbox, orders)
    orders.append({"transid": transaction, "goods": int(form["waresid"]), "player": int(form["userid"]),
                   "price": price, "private": private})
    _keep(request.sandbox, orders_of(request.sandbox))
    # The service answers with its status first and the transaction after it.
    return json.dumps({"code": "0"}) + json.dumps({"transid": str(transaction)}, separators=(",", ":"))


def _reply(code, message):
    return json.dumps({"code": str(code), "errmsg": message}, ensure_ascii=False)


@route(PAY_PATH)
def pay(request):
    """Answers in the service's words: code 0 when paid, else why not."""
    sandbox = request.sandbox
    orders = orders_of(sandbox)
    transaction = request.params.get("transid", "")
    order = next((order for order in orders.opened if str(order["transid"]) == transaction), None)
    if order is None:
        return _reply(1001, "no such transaction")
    character = sandbox.characters.get(order["player"])
    if order["transid"] in orders.paid or (character and recharge.delivered(character, order["transid"])):
        return _reply(1002, "already paid")
    if character is None or not recharge.pay(sandbox, character, order["goods"], order["transid"]):
        return _reply(1003, "nothing to deliver")
    sandbox.characters.save(character)
    orders.paid.add(order["transid"])
    _keep(sandbox, orders)
    return _reply(0, "paid")
