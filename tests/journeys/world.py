"""The open world: walking, transports, jumps, flights, lines and the way back to the login."""

from journey import Journey


class World(Journey):
    def test_a_walk_through_the_town(self):
        game = self.play("ann", name="云中君", still=False)
        self.assertEqual((game.map, game.cell), (1012, (114, 114)))
        game.advance(1)
        game.picture("town")
        game.tap_cell(110, 104)
        game.wait_for_cell(110, 104)
        game.advance(1)
        game.picture("town2")
