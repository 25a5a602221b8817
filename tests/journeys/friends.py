"""Two clients on one sandbox add, block and remove each other and talk in private; the veteran looks up old friends."""

from journey import Journey
from sandbox.features import chat, friends

COOL_DOWN = 3.1


class Friends(Journey):
    def open_page(self, game):
        game.lua('jade.GameMain.evtMgr:dispatch("lua_open_dialog", 140200, nil, false)')
        game.see("FriendPanel")

    def say(self, game, text):
        self.advance(COOL_DOWN)
        game.type("txtInput", text)
        game.tap("btnSend")

    def choose(self, game, entry):
        game.tap("friendGroupList/btnMenuList")
        game.tap(f"MenuList/={entry}")

    def test_add_talk_block_and_remove(self):
        ann = self.play("ann", name="云中君", profession=3, level=60)
        bob = self.play("bob", name="山鬼", profession=2, level=60)
        self.open_page(ann)
        ann.tap("btnAdd")
        ann.type("addPlayerPanel/txtPlayerName", "山鬼")
        ann.picture("add")
        ann.tap("btnConfirmAdd")
        ann.tap("btnCancel")
        bob.tap("=友")
        bob.see("FriendApplyDialog/~云中君")
        bob.picture("request")
        bob.tap("btnAddFriend")
        self.wait(lambda: bob.character[friends.Relations].kinds == {ann.character.id: friends.FRIEND}, "Bob to add Ann")

        ann.tap("friendGroupList/~山鬼")
        self.say(ann, "今晚去云海吗 <3")
        ann.see("messages/00_2004/~今晚去云海吗 <3")
        bob.tap("=聊")
        bob.see("messages/00_2004/~今晚去云海吗 <3")
        bob.type("txtInput", "一言为定")
        bob.tap("btnEmoji")
        bob.drag("friendEmojiPanel/scrollView", -120, 0)
        bob.advance(1)
        bob.picture("emoticons")
        bob.tap("friendEmojiPanel/emoji_38")
        bob.tap("btnSend")
        ann.see("messages/01_2004/~一言为定")
        ann.advance(0.2)
        ann.picture("conversation")

        self.choose(bob, "拉黑名单")
        bob.see_gone("friendGroupList/~云中君")
        self.say(ann, "还在吗")
        ann.see("~对方已将你加入黑名单")
        self.assertFalse(bob.shows("messages/02_2004"))
        bob.tap("=黑名单")
        self.choose(bob, "清除关系")
        bob.tap("=陌生人")
        bob.see("friendGroupList/~云中君")
        self.assertEqual(bob.character[friends.Relations].kinds, {})

        bob.close()
        ann.see("friendGroupList/~离线")
        ann.close()
        ann = self.play("ann")
        self.open_page(ann)
        ann.see("friendGroupList/~山鬼")

    def test_the_veteran_writes_to_the_companion(self):
        game = self.play("veteran")
        self.open_page(game)
        game.see("friendGroupList/~湘夫人")
        game.advance(0.3)
        game.picture("groups")

        self.choose(game, "窗口私聊")
        self.assertIn(chat.COMPANION.name, game.text("txtTitleName"))
        for number in range(4):
            self.say(game, f"仙子近来可好{number}")
            game.see(f"{2 * number + 1:02}_2004/={chat.COMPANION.name}")
        game.tap("=仇人")
        game.advance(0.3)
        game.picture("companion")
