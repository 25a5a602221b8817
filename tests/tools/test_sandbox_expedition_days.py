"""The sandbox's expedition, as a bare connection sees it: a difficulty climbed to its end today and the next one."""

import unittest

from sandbox import wire
from sandbox.features import combat, expedition, world
from sandbox.testing import HeroInTown


class SandboxExpeditionDays(HeroInTown, unittest.TestCase):
    def progress(self):
        while (told := self.client.expect(wire.MSG_STRING).read("u32 text"))[0] != expedition.STRING_INFO:
            pass
        return told[1]

    def test_the_next_difficulty_waits_until_the_boxes_of_the_one_climbed_to_its_end_are_open(self):
        """The client shows the highest difficulty listed, and asks for the last one's boxes at its twentieth stage:
        listed at once, the next difficulty left the day's last box out of reach."""
        with self.sandbox.lock:
            record = expedition._expedition(self.session)
            record.today, record.best, record.boxes = {1: 19}, {1: 19}, {1: 0b1111111}
        self.client.send_action(expedition.ACTION_EXPEDITION, expedition.EXP_ENTER, 1)
        self.client.expect_action(expedition.ACTION_EXPEDITION)
        with self.sandbox.lock:
            combat.kill(world.player_of(self.session), self.session[expedition.ExpeditionRun].boss)
        self.assertEqual(self.progress(), "1-20-1-20-127", "the twentieth stage won, its last box closed")

        self.client.send_action(expedition.ACTION_EXPEDITION, expedition.EXP_BOX, 8, 1)
        self.assertEqual(self.progress(), "1-20-1-20-255|2-0-2-0-0")

        self.client.send_action(expedition.ACTION_EXPEDITION, expedition.EXP_INFO)
        self.assertEqual(self.progress(), "1-20-1-20-255|2-0-2-0-0", "and so it stays")


if __name__ == "__main__":
    unittest.main()
