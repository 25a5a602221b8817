"""Actors on the map: taps on them, their plates and shadows, and the hero's level-up and death."""

from journey import Journey
from sandbox.features import combat, levels, world

HERO = "jade.GameMain.player"
SMITH = (132, 105)


class Actors(Journey):
    def test_a_tap_on_an_npc_takes_the_hero_there(self):
        game = self.play("ann", name="云中君", profession=3, cell=(122, 108))
        game.see("PlayerNamePanel/~云中君")
        game.see("NPC-2003/~欧铁匠")
        self.assertNotEqual(game.eval(f"{HERO}.weaponTypeID"), 0)
        game.lua("jade.SystemSetLogic.instance:SetPictureQuality(3)")
        game.advance(1)
        game.picture("town")

        game.tap_cell(*SMITH, height=1)
        game.wait(lambda: game.eval(f"{HERO}.isMoving"), "the hero to set out")
        game.wait(lambda: not game.eval(f"{HERO}.isMoving"), "the hero to arrive")
        self.assertLessEqual(max(abs(a - b) for a, b in zip(game.cell, SMITH)), 10)

    def test_a_level_up_a_death_and_a_revival(self):
        game = self.play("ann", name="云中君", profession=2, map=1002, cell=(160, 163))
        game.see("~蛮牛王")
        with self.sandbox.lock:
            player = world.player_of(self.sandbox.session_of(game.character))
            levels.gain_experience(player.session, 100)
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.level") == 2, "the new level")
        game.advance(0.4)
        game.picture("level_up")

        with self.sandbox.lock:
            combat.kill(None, player)
        game.wait(lambda: game.eval(f"{HERO}.playingAction") == "die", "the hero to fall")
        game.advance(1.5)
        game.picture("dead")
        with self.sandbox.lock:
            combat.revive(player)
        game.wait(lambda: game.eval(f"{HERO}.playingAction") == "stand", "the hero to rise")
