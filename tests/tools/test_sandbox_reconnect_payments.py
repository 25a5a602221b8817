"""A payment settled while the hero's connection is down, as a bare connection sees it."""

import unittest

from sandbox import pack, wire
from sandbox.client import Client
from sandbox.features import hero, login, recharge
from sandbox.testing import HeroInTown


class SandboxReconnectPayments(HeroInTown, unittest.TestCase):
    def test_a_payment_settled_while_the_line_was_down_comes_when_the_hero_reconnects(self):
        # The pay service answered while the line was down; the client came back over a new connection, which confirms
        # no login again, and the ingots waited for the next login of the game.
        character = self.session.character
        self.client.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(character), 10)
        with self.sandbox.lock:
            before = character[hero.Hero].attributes.get(hero.Attr.EMONEY, 0)
            self.assertTrue(recharge.pay(self.sandbox, character, 1, 1))
            self.assertEqual(character[recharge.Recharge].pending, [1])
        row = self.sandbox.db.row("client_goods", id=1)
        self.client = self.enterContext(Client(self.server))
        self.client.send(wire.MSG_CONNECT, pack("u64 u32 name u32 i32 i32 i32", 0, login.admit(self.server, "ann"),
                                                "ann", 1, 2, 1, 10))
        self.client.send_action(1)
        self.client.expect_action(1)
        with self.sandbox.lock:
            self.assertEqual(character[recharge.Recharge].pending, [])
            self.assertEqual(character[hero.Hero].attributes.get(hero.Attr.EMONEY, 0),
                             before + row["money_num"] + row["money_donate_nofirst_num"])
            self.assertEqual(character[recharge.Recharge].amount, row["money_num"])


if __name__ == "__main__":
    unittest.main()
