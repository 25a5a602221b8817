"""The sandbox's world-boss arenas, as a bare connection sees them: a boss that many fight, whatever befalls one."""

import unittest
from datetime import datetime

from sandbox.features import bosses, combat, monsters, world
from sandbox.testing import HeroInTown


class SandboxWorldBossWounds(HeroInTown, unittest.TestCase):
    def test_a_world_boss_keeps_its_wounds_when_its_fighter_falls(self):
        """At its fighter's death it healed to full and roamed off, while the damage ranking kept his blows: one death
        undid what the whole arena had dealt."""
        with self.sandbox.lock:
            self.sandbox.clock.set(datetime(2026, 12, 1, 22, 5))
        row = self.world_boss()
        self.client.send_action(bosses.ACTION_CHALLENGEBOSS, bosses.ENTER, row["monsterType"])
        self.client.expect_action(11)
        with self.sandbox.lock:
            hero = world.player_of(self.session)
            arena = bosses._arena_of(hero.stage)
            boss, home = arena.boss, arena.boss.cell
            combat.land(hero, [combat.Hit(boss, 0, 1000)])
            self.assertIs(boss[monsters.Anger].foe, hero)
            combat.kill(boss, hero)
            monsters.act(arena.stage)
            self.assertEqual((boss.life, boss.busy, boss.cell), (boss.max_life - 1000, True, home))
            combat.revive(hero)
            combat.land(hero, [combat.Hit(boss, 0, 500)])
            self.assertEqual(arena.damage[self.session.character.id][1], boss.max_life - boss.life)


if __name__ == "__main__":
    unittest.main()
