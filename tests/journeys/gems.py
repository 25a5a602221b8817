"""Gems, synthesis, the equipment collection and resource recovery, played by taps against the sandbox."""

from journey import Journey
from sandbox.features import hero, items, recovery
from sandbox.features.hero import Attr

HALL = "activityIconContainer/70000"
STONE, GUARD = 95000014, 95000015
SYNTHESIS_PANEL = 30300


class Gems(Journey):
    def reads(self, game, path, text):
        self.wait(lambda: game.text(path) == text, f"{path} to read {text}")

    def test_recover_yesterdays_missed_activities(self):
        game = self.play("veteran")
        numbers = game.character[hero.Hero]
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            state = recovery._state(session)
            listed = [row["id"] for row in session.db.query("select * from client_findresources")
                      if recovery._rewards(session, state, row["id"], True)]
            stones = sum(amount for item, amount in recovery._rewards(session, state, listed[0], False)
                         if item == STONE)
        self.assertGreaterEqual(len(listed), 2)

        # The hall's tenth tab lists what can be taken back, and what taking all for ingots costs.
        game.tap(HALL)
        game.see("welfareDialog/PrayPanel")
        game.advance(1.5)
        game.see("toRecover/imgredPoint")
        game.tap("welfareDialog/toRecover")
        self.reads(game, "ResourceRecoverPanel/txtCost", str(20 * len(listed)))
        game.advance(1)
        game.picture("recovery")

        # One activity free: the box asks, and the row goes once the server has granted it.
        before = items.count(game.character, STONE)
        game.tap("grid/renderModel[0]/btnFree")
        game.see("MessageBox3/~确定免费追回70%资源？")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "ResourceRecoverPanel/txtCost", str(20 * (len(listed) - 1)))
        self.assertIn(listed[0], game.character[recovery.Recovery].gained)
        self.assertEqual(items.count(game.character, STONE), before + stones)

        # All the rest for ingots, bound ones first.
        bound, ingots = numbers[Attr.EMONEY2], numbers[Attr.EMONEY]
        cost = 20 * (len(listed) - 1)
        game.tap("ResourceRecoverPanel/btnMoneyAll")
        game.see("MessageBox3/~追回100%资源")
        game.tap("MessageBox3/btnConfirm")
        self.reads(game, "ResourceRecoverPanel/txtCost", "0")
        game.see("ResourceRecoverPanel/imgAllClear")
        paid_bound = min(bound, cost)
        self.assertEqual((numbers[Attr.EMONEY2], numbers[Attr.EMONEY]), (bound - paid_bound, ingots - cost + paid_bound))
        game.see_gone("toRecover/imgredPoint")
        game.tap("ResourceRecoverPanel/btnFreeAll")
        game.see("=没有可追回的资源")
        game.advance(1)
        game.picture("recovered")

    def test_synthesise_once_three_times_and_at_the_most(self):
        game = self.play("veteran")
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            items.take(session, STONE, items.count(game.character, STONE))
            items.give(session, STONE, 40, force=True)
        self.wait(lambda: items.count(game.character, STONE) == 40, "the stones")
        # TODO(gems): open it by the gem dialog's synthesis tab, once there is one.
        game.lua(f"jade.DialogUtils.OpenPanel({SYNTHESIS_PANEL})")
        game.see("SynthesisPanel/SyntGroupRender-1")
        game.see("btnSyntGray")
        guards = items.count(game.character, GUARD)

        # The first group opens on its first recipe: a guard stone from three stones, thirteen times possible.
        game.tap("SyntGroupRender-1")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石(13)")
        self.reads(game, "txtCopies", "10")
        game.advance(1)
        game.picture("synthesis")
        for _ in range(9):
            game.tap("btnReduce")
        self.reads(game, "txtCopies", "1")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 1, "one guard stone")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石(12)")
        self.reads(game, "txtCopies", "10")

        for _ in range(7):
            game.tap("btnReduce")
        self.reads(game, "txtCopies", "3")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 4, "three more")
        self.assertEqual(items.count(game.character, STONE), 40 - 3 * 4)

        game.tap("btnMax")
        self.reads(game, "txtCopies", "9")
        game.tap("btnSynt")
        self.wait(lambda: items.count(game.character, GUARD) == guards + 13, "nine more")
        self.reads(game, "SyntListRender-1/grid/SynthesisChildRender[0]/txtName", "保护石")
        game.see("btnSyntGray")
        game.advance(1)
        game.picture("synthesised")
