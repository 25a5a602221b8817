"""The days a player has logged in, as the login award and the achievements each count them."""

import unittest

from sandbox import pack
from sandbox.client import Client
from sandbox.features import achievements, login, welfare
from sandbox.testing import HeroInTown


class SandboxLoginDays(HeroInTown, unittest.TestCase):
    def test_the_veteran_has_logged_in_as_many_days_for_his_achievements_as_for_his_login_award(self):
        # 登录豪礼 showed him on his third day while 累计登录 read 1/7.
        self.sandbox.create_character("veteran", "青莲", veteran=True)
        client = self.enterContext(Client(self.server))
        client.enter("veteran", login.admit(self.server, "veteran"))
        client.send_action(welfare.ACTION_LOGIN_BONUS, welfare.LOGIN_QUERY)
        award_days = client.expect_action(welfare.ACTION_LOGIN_BONUS).p2
        client.send(achievements.MSG_ACHIEVE_TASK, pack("u8 i16 u8", achievements.INIT, 0, 0))
        while (reply := client.expect(achievements.MSG_ACHIEVE_TASK)).read("u8") != achievements.UPDATE:
            pass
        stages = [reply.read("u16 u8 u32 u8") for _ in range(reply.read("u8"))]
        counted = next(value for chain, _, value, _ in stages if chain == achievements.LOGIN_CHAIN)
        self.assertEqual((award_days, counted), (3, 3))


if __name__ == "__main__":
    unittest.main()
