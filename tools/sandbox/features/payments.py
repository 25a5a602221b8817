"""The web service's side of the payment service: it opens a transaction for an order and hands back its id, and
settles it at the stand-in pay path of the desktop payment service.

A transaction is paid once. The goods and the player are those of the order, whatever the payer says; what was paid
for reaches the hero through the game server (`recharge.pay`). Tests read the orders in `sandbox[Orders]`.
"""

import json
from dataclasses import dataclass, field
from urllib.parse import parse_qsl

from .. import route
from . import recharge, web_service

ORDER_PATH = "/iapppay/addorder.php"
PAY_PATH = "/iapppay/pay.php"
ORDER_QUERY = "?waresid={0}&userid={1}&cpprivateinfo={2}&price={3}"
THROUGH_THE_SERVICE = 2  # the pay way; 4 pays through the channel's own SDK
FIRST_TRANSACTION = 32_011_600
PRIVATE_FIELDS = {"platform", "channelid", "server", "username", "userid", "product"}


@dataclass
class Orders:
    opened: list = field(default_factory=list)  # one dict an order, oldest first
    paid: set = field(default_factory=set)  # transaction ids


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
    form, orders = request.params, request.sandbox[Orders].opened
    private = dict(parse_qsl(form.get("cpprivateinfo", ""), keep_blank_values=True))
    price = _number(form.get("price"))
    wellformed = form.get("waresid", "").isdigit() and form.get("userid", "").isdigit() and price and price > 0
    if not wellformed or not PRIVATE_FIELDS <= private.keys() or private["product"] != form["waresid"]:
        return "error"
    transaction = FIRST_TRANSACTION + len(orders)
    orders.append({"transid": transaction, "goods": int(form["waresid"]), "player": int(form["userid"]),
                   "price": price, "private": private})
    # The service answers with its status first and the transaction after it.
    return json.dumps({"code": "0"}) + json.dumps({"transid": str(transaction)}, separators=(",", ":"))


def _reply(code, message):
    return json.dumps({"code": str(code), "errmsg": message}, ensure_ascii=False)


@route(PAY_PATH)
def pay(request):
    """Answers in the service's words: code 0 when paid, else why not."""
    orders = request.sandbox[Orders]
    transaction = request.params.get("transid", "")
    order = next((order for order in orders.opened if str(order["transid"]) == transaction), None)
    if order is None:
        return _reply(1001, "no such transaction")
    if order["transid"] in orders.paid:
        return _reply(1002, "already paid")
    character = request.sandbox.characters.get(order["player"])
    if character is None or not recharge.pay(request.sandbox, character, order["goods"]):
        return _reply(1003, "nothing to deliver")
    orders.paid.add(order["transid"])
    return _reply(0, "paid")
