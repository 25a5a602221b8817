"""The web service's side of the payment service: it opens a transaction for an order and hands back its id.

What is paid for reaches the hero through the game server; the desktop payment service never charges, so nothing
is delivered here. Tests read the orders in `sandbox[Orders]`.
"""

import json
from dataclasses import dataclass, field
from urllib.parse import parse_qsl

from .. import route
from . import web_service

ORDER_PATH = "/iapppay/addorder.php"
ORDER_QUERY = "?waresid={0}&userid={1}&cpprivateinfo={2}&price={3}"
THROUGH_THE_SERVICE = 2  # the pay way; 4 pays through the channel's own SDK
FIRST_TRANSACTION = 32_011_600
PRIVATE_FIELDS = {"platform", "channelid", "server", "username", "userid", "product"}


@dataclass
class Orders:
    opened: list = field(default_factory=list)  # one dict an order, oldest first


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
