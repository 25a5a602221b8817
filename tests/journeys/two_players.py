"""Two clients on one sandbox see each other come, walk and go."""

from journey import Journey


def cell_of(game, other):
    """Where `game` shows the other client's hero; None while that walks or is out of view."""
    cell = game.lua(f"""local actor = jade.MapLogic.instance:getActor({other.character.id})
                        if actor and not actor.isMoving then return actor.nodeX, actor.nodeY end""")
    return cell and tuple(cell)


class TwoPlayers(Journey):
    def test_each_sees_the_other(self):
        ann = self.play("ann", name="云中君", profession=3, cell=(114, 114))
        bob = self.play("bob", name="山鬼", profession=2, cell=(118, 110))
        ann.see("GameActorUI/~山鬼")
        bob.see("GameActorUI/~云中君")

        ann.tap_cell(108, 108)
        self.wait(lambda: cell_of(bob, ann) == (108, 108), "Bob to see Ann arrive")
        bob.picture("together")

        ann.lua("jade.WalkLogic.instance:runPlayerTo(110, 140)")
        bob.see_gone("GameActorUI/~云中君")
        ann.wait_for_cell(110, 140)
        self.assertIsNone(cell_of(ann, bob))
        ann.lua("jade.WalkLogic.instance:runPlayerTo(112, 118)")
        self.wait(lambda: cell_of(bob, ann) == (112, 118) and cell_of(ann, bob) == (118, 110), "them to meet again")

        bob.lua("jade.MapLogic.instance:QueryChangeLine(2)")
        ann.see_gone("GameActorUI/~山鬼")
        bob.lua("jade.MapLogic.instance:QueryChangeLine(1)")
        ann.see("GameActorUI/~山鬼")
        bob.close()
        ann.see_gone("GameActorUI/~山鬼")
