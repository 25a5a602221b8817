"""Gems, synthesis, the equipment collection and resource recovery, played by taps against the sandbox."""

from journey import Journey
from sandbox.features import hero, items, recovery
from sandbox.features.hero import Attr

HALL = "activityIconContainer/70000"
STONE = 95000014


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
