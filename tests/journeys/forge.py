"""The forge: strengthening, adding to and blessing the slots, played by taps against the sandbox's forge."""

from journey import Journey
from sandbox.features import forge, items

STONE, PROTECT_STONE = 95000014, 95000015
WEAPON = 12


class Forge(Journey):
    def enter(self, goods=()):
        game = self.game = self.play("veteran")
        with self.sandbox.lock:
            items.give_all(self.sandbox.session_of(game.character), goods)
        game.advance(1)
        return game

    def levels(self, slot):
        return forge.levels(self.game.character, slot)

    def test_strengthen_add_and_bless(self):
        game = self.enter()
        game.tap("btnOpenModuleIcons")
        game.tap("=锻造")
        game.see("equipSuperAdditionPanel")
        game.advance(1)
        game.picture("addition")
        game.tap("tabStrengthen")
        game.see("equipStrengthenPanel/btnStrengthen")
        game.advance(1)
        game.picture("strengthen")
