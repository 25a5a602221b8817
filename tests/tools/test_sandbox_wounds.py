"""The sandbox's healing after a fight, as a bare connection sees it: a hero who comes back wounded."""

import unittest

from sandbox.client import Client
from sandbox.features import combat, hero, login, world
from sandbox.testing import HeroInTown


class SandboxWounds(HeroInTown, unittest.TestCase):
    def test_a_hero_who_left_a_fight_wounded_heals_when_he_logs_in_again(self):
        """His healing belonged to the presence that he left: the life that his last fight left him stood short of full
        at every login after it, a day later too, until another fight began to heal it."""
        with self.sandbox.lock:
            player = world.player_of(self.session)
            full = combat.strength_of(player).life
            combat._enter_fight(player)
            combat.set_life(player, full // 2)
        self.client.__exit__()
        with self.sandbox.changed:
            self.sandbox.changed.wait_for(lambda: not self.sandbox.session_of(self.session.character), 10)
        again = self.enterContext(Client(self.server))
        again.enter("ann", login.admit(self.server, "ann"))
        self.sandbox.clock.advance(combat.FIGHT_SECONDS + 1 / combat.RECOVERY_SHARE + 1)
        with self.sandbox.lock:
            character = login.roles_of(self.sandbox, "ann", self.server.id)[0]
            self.assertEqual(character[hero.Hero][hero.Attr.LIFE], full)


if __name__ == "__main__":
    unittest.main()
