"""The client's resident memory in the town with rendering off, and how it grows over an hour of auto fight."""

from pathlib import Path

from journey import Journey
from sandbox.features import combat

HEAVEN, CRANES = 2002, (165, 256)
SETTLE_SECONDS = 10
FIRST_MINUTES, LAST_MINUTES = 10, 60


def resident_mb(game):
    for line in Path(f"/proc/{game.pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise AssertionError("no VmRSS")


class Memory(Journey):
    def runTest(self):
        game = self.play("veteran")
        game.advance(SETTLE_SECONDS)
        print(f"rss_mb {resident_mb(game):.0f}")
        game.close()

        game = self.play("veteran", map=HEAVEN, cell=CRANES, still=False)
        kills = []
        combat.killed(lambda session, monster: kills.append(monster))
        game.tap("btnStartAutoFight")
        game.advance(FIRST_MINUTES * 60)
        early = resident_mb(game)
        game.advance((LAST_MINUTES - FIRST_MINUTES) * 60)
        late = resident_mb(game)
        print(f"soak_rss_{FIRST_MINUTES}_mb {early:.0f}")
        print(f"soak_rss_{LAST_MINUTES}_mb {late:.0f}")
        print(f"soak_growth {late / early:.3f}")
        self.assertTrue(game.eval("jade.AutoFightLogic.isAutoFighting()"), "the hero stopped fighting")
        self.assertGreater(len(kills), LAST_MINUTES, "the hero hardly fought")


Memory().debug()
