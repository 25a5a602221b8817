"""What the scripts can reach of the running game."""

import re
from pathlib import Path

from journey import Journey

LOGIC_LIST = Path(__file__).resolve().parents[2] / "src/app/logic_list.cpp"
WITHOUT_OPERATIONS = {"ItemActionLogic", "StoryLogic"}


class Scripts(Journey):
    def test_every_logic_is_bound(self):
        game = self.play("ann")
        logics = set(re.findall(r"^\s*create<(\w+)>", LOGIC_LIST.read_text(), re.MULTILINE)) - WITHOUT_OPERATIONS
        self.assertIn("MapLogic", logics)
        self.assertEqual([name for name in sorted(logics) if not game.eval(f"jade.{name} ~= nil")], [])

    def test_a_script_asks_the_map_and_the_server(self):
        game = self.play("ann", cell=(122, 108))
        self.assertTrue(game.eval("jade.MapLogic.instance:IsBlocked(0, 0)"))
        self.assertFalse(game.eval("jade.MapLogic.instance:IsBlocked(122, 108)"))
        self.assertTrue(game.eval("jade.MapLogic.instance:IsCanFly()"))
        game.lua("jade.MapEffectMgr.instance:SetScreenEffectOnDialogClose()")
        game.lua("jade.MsgEmail.sendEmailAction(jade.MsgEmail.MAILACT_QUERY)")
        game.advance(1)
