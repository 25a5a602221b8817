"""The payment orders kept in orders.json, damaged: the sandbox starts them afresh, and a new purchase is paid."""

import json
import os
import tempfile
import unittest
import urllib.parse
import urllib.request
from pathlib import Path

from sandbox import Sandbox
from sandbox.features import payments, recharge


class SandboxDamagedOrders(unittest.TestCase):
    def test_orders_that_cannot_be_read_start_afresh_and_number_past_every_delivered_payment(self):
        content = Path(os.environ["JADEWAY_BUILD"]) / "content"
        with tempfile.TemporaryDirectory() as folder:
            with Sandbox(content, folder) as sandbox:
                ann = sandbox.create_character("ann", "青莲")
                first = self.buy(sandbox, ann)
            (Path(folder) / payments.ORDERS_FILE).write_text('{"opened": [', encoding="utf-8")

            with self.assertLogs("sandbox", "ERROR") as logged, Sandbox(content, folder) as sandbox:
                ann = sandbox.characters.get(ann.id)
                again = self.buy(sandbox, ann)
                self.assertEqual(ann[recharge.Recharge].transactions, [first, again], "both were paid, once each")
            self.assertIn(payments.ORDERS_FILE, logged.output[0])
            self.assertGreater(again, first)

    def buy(self, sandbox, character):
        """Orders the ingots of recharge row 2 for the character and pays them; gives back the transaction."""
        def web(path, **form):
            with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(
                    f"{sandbox.web.url}{path}?{urllib.parse.urlencode(form)}") as reply:
                return reply.read().decode()

        private = f"platform=2&channelid=10&server=1&username=ann&userid={character.id}&product=2"
        ordered = web(payments.ORDER_PATH, waresid=2, userid=character.id, cpprivateinfo=private, price=30)
        transaction = int(json.loads(ordered.partition("}")[2])["transid"])
        self.assertEqual(json.loads(web(payments.PAY_PATH, transid=transaction))["code"], "0")
        return transaction


if __name__ == "__main__":
    unittest.main()
