"""Reading mail, taking what it brings, and throwing it away."""

from journey import Journey
from sandbox.features import items, mail


class Mail(Journey):
    def test_attachments_reach_the_bag(self):
        game = self.play("veteran")
        keys = items.count(game.character, 95000001)
        game.tap("=邮")
        game.tap("emailScrollView/=寻回的行囊")
        game.see("details/=驿站寻回了你遗落的行囊，原物奉还。")
        game.advance(0.5)
        game.picture("attachments")

        game.tap("btnAutoGain")
        game.wait("#jade.EmailLogic.instance:EmailInfosUnget() == 0")
        self.assertEqual(items.count(game.character, 95000001), keys + 2)
        game.tap("emailScrollView/=寻回的行囊")
        game.advance(4)
        game.picture("taken")

        game.tap("btnAutoDelete")
        game.see("noEmail")
        self.assertEqual(game.character[mail.Mailbox].mails, [])
