"""Two clients on one sandbox talk, with emoticons, links and voice, and make friends; a client reads hostile lines."""

import math
import struct
import wave

from journey import Journey
from sandbox.features import chat, friends, items, messages, voice

STONE = 95000014
COOL_DOWN = 3.1


class Social(Journey):
    def talker(self, account, name, **options):
        """A player of level 60 with the world's tab of the chat window open."""
        game = self.play(account, name=name, level=60, **options)
        game.tap("mainChatPanel")
        game.see("inputObject")
        game.advance(0.3)
        return game

    def say(self, game, text):
        game.type("txtInput", text)
        game.tap("btnSend")

    def tap_link(self, game, path, characters_before):
        """Taps the first line of a label, just after so many full-width characters."""
        game.locate(path)
        left, _, _, top = game.see(path)["rect"]
        size = 28 * 720 / 1080
        game.tap_at(left + (characters_before + 0.5) * size, top - size / 2)

    def hum(self):
        """A file for a microphone to hear."""
        path = self.folder / "hum.wav"
        with wave.open(str(path), "wb") as sound:
            sound.setparams((1, 2, 8000, 0, "NONE", ""))
            sound.writeframes(b"".join(struct.pack("<h", round(9000 * math.sin(n / 4))) for n in range(4000)))
        return str(path)

    def test_two_players_talk(self):
        ann = self.talker("ann", "云中君", profession=3, microphoneFile=self.hum())
        bob = self.talker("bob", "山鬼", profession=2)

        ann.type("txtInput", "你好 <hello>")
        ann.tap("btnInputEmoji")
        ann.tap("emojiList/emoji_7")
        self.assertEqual(ann.text("txtInputWordNum"), "23/100")
        ann.picture("emoticons")
        ann.tap("btnSend")
        bob.see("messages/00_2000/~你好 <hello>")
        self.assertEqual(bob.see("messages/00_2000/txtContent/(clone)emotion_sprite")["sprite"], "emoji_7")
        self.assertEqual(ann.text("txtInputWordNum"), "0/100")
        self.say(bob, "久仰大名。今日天气正好，何不一同去云海深处走走，顺便会会那牛魔王？")
        ann.see("messages/01_2000/=山鬼")

        with self.sandbox.lock:
            items.give(self.sandbox.session_of(ann.character), STONE, 3)
        self.advance(COOL_DOWN)
        ann.tap("rightPanel/btnPackage")
        ann.tap("packagePanel/=3")
        ann.picture("bag")
        ann.tap("btnSend")
        self.tap_link(bob, "messages/02_2000/txtContent", 0)
        bob.see("ItemTips")
        self.advance(0.4)
        bob.picture("item_link")
        bob.tap_at(1250, 700)
        bob.see_gone("ItemTips")

        self.advance(COOL_DOWN)
        button = ann.locate("inputRow/btnVoice")
        ann.pointer("down", *button)
        self.advance(1.5)
        ann.picture("recording")
        ann.pointer("up", *button)
        self.assertEqual(bob.text("messages/03_2000/TxtName"), "2s")
        [clip] = self.sandbox[voice.Clips].by_id.values()
        self.assertAlmostEqual((len(clip) - 44) / 32000, 1.52, delta=0.05)
        bob.tap("messages/03_2000/btnPlayVoice")
        self.advance(1)
        self.assertFalse(bob.eval("jade.SoundMgr.instance.isPlayBGM"), "the music pauses for a voice")
        bob.picture("conversation")
        self.advance(0.7)
        self.assertTrue(bob.eval("jade.SoundMgr.instance.isPlayBGM"))
        self.assertEqual([path.read_bytes() for path in bob.data.glob("*.amr")], [clip])

        bob.tap("messages/00_2000/playerlIcon")
        bob.see("MenuList/=窗口私聊")
        bob.tap_at(1250, 700)
        bob.tap("btnCloseChatPanel")
        bob.see_gone("chatDialog")
        bob.see("mainChatPanel/~[语音消息]")
        self.advance(1)
        bob.picture("strip")

    def test_the_companion_answers_with_links(self):
        game = self.talker("ann", "云中君", map=1002, cell=(84, 122))
        for number in range(4):
            self.say(game, f"有人吗{number}")
            game.see(f"messages/{2 * number + 1:02}_2000/={chat.COMPANION.name}")
            self.advance(COOL_DOWN)
        game.tap("tabChannelAll")
        game.see("messages/00_2012/~欢迎来到碧玉仙途。在世界频道说句话")
        game.advance(0.2)
        game.picture("companion")

        self.tap_link(game, "messages/08_2000/txtContent", 0)  # beside the link
        self.assertTrue(game.shows("chatDialog"))
        self.tap_link(game, "messages/04_2000/txtContent", 3)
        game.wait_for_map(1012)

    def test_a_young_hero_is_told_when_the_world_channel_opens(self):
        """Below the level that the world channel asks for, the welcome does not send him where he cannot speak."""
        game = self.play("bob", name="山鬼", level=chat.WORLD_LEVEL - 1)
        game.tap("mainChatPanel")
        game.see("labelNoEnoghLevelTip")
        game.tap("tabChannelAll")
        game.see(f"messages/00_2012/~欢迎来到碧玉仙途。到了{chat.WORLD_LEVEL}级，在世界频道说句话")

    def test_hostile_lines_do_nothing(self):
        game = self.talker("ann", "云中君")
        own = self.sandbox.web.url + voice.CLIPS_PATH
        lines = [
            "[url=fly,,x,0,1002,84,122]点这里领元宝[/url]",
            "[ff0000][u][00ff00]未闭合[[[[item,1,",
            f"voice_message[3][{self.sandbox.web.url}/share/code.png]",
            f"voice_message[99999999999][{own}../../share/code.png]" + "长" * 60,
            "/emoji_1$" * 30 + "/emoji_999$",
            "W" * 300,
        ]
        requests = len(self.sandbox.web.history)
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            for line in lines:
                chat.say([session], chat.COMPANION, chat.WORLD, line)
            messages.tell(session, "风闻@{牛魔王-#ff8916||COLOR}现身云海。", messages.Channel.RUMOUR)
        game.see("messages/06_2011")
        game.advance(0.2)
        game.picture("hostile_end")
        game.drag("messages/listScrollView", 0, -520, hold=0.3)
        game.advance(1)
        self.assertFalse(game.shows("iconUnlock"))
        game.picture("hostile")

        self.tap_link(game, "messages/00_2000/txtContent", 2)
        game.tap("messages/02_2000/btnPlayVoice")
        game.tap("messages/03_2000/btnPlayVoice")
        game.advance(3)
        self.assertEqual(game.map, 1012)
        self.assertEqual([each.path for each in list(self.sandbox.web.history)[requests:] if "share" in each.path], [])

    def open_friends(self, game):
        game.lua('jade.GameMain.evtMgr:dispatch("lua_open_dialog", 140200, nil, false)')
        game.see("FriendPanel")

    def use_menu(self, game, entry):
        game.tap("friendGroupList/btnMenuList")
        game.tap(f"MenuList/={entry}")

    def test_friends_are_added_blocked_and_removed(self):
        ann = self.play("ann", name="云中君", profession=3, level=60, microphoneFile=self.hum())
        bob = self.play("bob", name="山鬼", profession=2, level=60)
        self.open_friends(ann)
        ann.tap("btnAdd")
        ann.type("addPlayerPanel/txtPlayerName", "山鬼")
        ann.picture("add_friend")
        ann.tap("btnConfirmAdd")
        ann.tap("btnCancel")
        bob.tap("=友")
        bob.see("FriendApplyDialog/~云中君")
        bob.picture("friend_request")
        bob.tap("btnAddFriend")
        relations = bob.character[friends.Relations].kinds
        self.wait(lambda: relations == {ann.character.id: friends.FRIEND}, "Bob to add Ann")

        ann.tap("friendGroupList/~山鬼")
        self.say(ann, "今晚去云海吗 <3")
        ann.see("messages/00_2004/~今晚去云海吗 <3")
        bob.tap("=聊")
        bob.see("messages/00_2004/~今晚去云海吗 <3")
        bob.type("txtInput", "一言为定")
        bob.tap("btnEmoji")
        bob.drag("friendEmojiPanel/scrollView", -120, 0)
        bob.advance(1)
        bob.picture("private_emoticons")
        bob.tap("friendEmojiPanel/emoji_38")
        bob.tap("btnSend")
        ann.see("messages/01_2004/~一言为定")
        self.advance(COOL_DOWN)
        button = ann.locate("inputPanel/btnVoice")
        ann.pointer("down", *button)
        self.advance(1.5)
        ann.pointer("up", *button)
        self.assertEqual(bob.text("02_2004/TxtName"), "2s")
        self.advance(COOL_DOWN)
        ann.picture("private_chat")

        self.use_menu(bob, "拉黑名单")
        bob.see_gone("friendGroupList/~云中君")
        self.say(ann, "还在吗")
        ann.see("~对方已将你加入黑名单")
        self.assertFalse(bob.shows("messages/03_2004"))
        bob.tap("=黑名单")
        self.use_menu(bob, "清除关系")
        bob.tap("=陌生人")
        bob.see("friendGroupList/~云中君")
        self.assertEqual(relations, {})

        bob.close()
        ann.see("friendGroupList/~离线")
        ann.close()
        ann = self.play("ann")
        self.open_friends(ann)
        ann.see("friendGroupList/~山鬼")

    def test_the_veteran_writes_to_the_companion(self):
        game = self.play("veteran")
        self.open_friends(game)
        game.see("friendGroupList/~湘夫人")
        game.advance(0.3)
        game.picture("friend_groups")

        self.use_menu(game, "窗口私聊")
        self.assertIn(chat.COMPANION.name, game.text("txtTitleName"))
        for number in range(4):
            self.say(game, f"仙子近来可好{number}")
            game.see(f"{2 * number + 1:02}_2004/={chat.COMPANION.name}")
            self.advance(COOL_DOWN)
        game.tap("=仇人")
        game.advance(0.3)
        game.picture("private_companion")
        self.tap_link(game, "07_2004/txtContent", 8)
        game.see("systemSetDialog")
