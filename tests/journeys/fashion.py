"""Dresses and titles in the bag: activating parts through the reminder, wearing a dress, combining parts, and
wearing and taking off titles, played by taps and held against the sandbox's wardrobe."""

from journey import Journey
from journey.pixels import untouched_by_figures
from sandbox.features import fashion, items, open_server, tasks, titles


FRAME_WIDTH, CORNER = 800, 60  # the title list's frame, in design pixels, and how far its gold corners reach in


class Appearance(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def held_titles(self, game):
        return {held.id: held.worn for held in game.character[titles.Titles].held}

    def plate_of(self, game, name):
        """The rects of the title and of the lines of a player's plate."""
        def walk(node):
            if node["name"] == "PlayerNamePanel":
                parts = {child["name"]: child for child in node["children"]}
                if name in parts.get("txtName", {}).get("text", ""):
                    return parts["imgTitle"]["rect"], parts["txtName"]["rect"]
            return next(filter(None, map(walk, node["children"])), None)
        return walk(game.ask("tree", path=""))

    def test_titles(self):
        game = self.play("veteran")
        # The veteran's name has his camp above it and his rank of gods below: the title stands over all three.
        game.wait(lambda: self.plate_of(game, game.character.name), "the hero's plate")
        game.advance(1)
        game.picture("title_over_the_name")
        title, lines = self.plate_of(game, game.character.name)
        self.assertIn("〔筑基9重〕", game.text("PlayerNamePanel/~" + game.character.name))
        self.assertGreaterEqual(title[1], lines[3], "the title stands on the camp's line")  # screen rects run upwards
        game.tap("btnPackage")
        game.tap("tabTitle")
        game.see("ProfileTitlePanel/btnUnequipTitle")
        game.advance(1)
        game.picture("title_worn")
        self.assertTrue(untouched_by_figures(game, "ProfileTitlePanel/imgSelectTitle", "worn_title"),
                        "the hero's hat reaches into the title over him")
        # The chosen title's picture stands below the reach of the frame's gold corners (screen rects run upwards).
        frame, shown = (game.see(f"ProfileTitlePanel/{path}")["rect"] for path in ("rightPanel", "rightPanel/imgTitle"))
        self.assertLess(shown[3], frame[3] - CORNER * (frame[2] - frame[0]) / FRAME_WIDTH)

        game.tap("btnUnequipTitle")
        game.wait(lambda: self.held_titles(game)[2] is False)
        game.see("btnEquipTitle")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), -1)

        game.tap("btnSort4")
        game.see("titles4/btnTitle0")
        game.tap("titles4/btnTitle0")
        game.tap("btnEquipTitle")
        game.wait(lambda: self.held_titles(game)[30])
        game.see("btnUnequipTitle")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), 30)

        with self.sandbox.lock:  # a title that was not listed before
            titles.grant(self.session(game), 22, seconds=90)
        game.wait(lambda: game.eval("jade.ProfileTitleLogic.Instance:CheckIsActiveTitle(22)"))
        game.tap("btnSort4")
        game.see_gone("titles4")
        game.tap("btnSort3")
        game.see("titles3/btnTitle2")
        game.tap("titles3/btnTitle0")
        game.tap("btnEquipTitle")
        game.wait(lambda: self.held_titles(game).get(22))
        self.assertIn("剩余时间：1分钟", game.text("leftTimeBG/txtLeftTime"))
        game.advance(1)
        game.picture("title_granted")

        game.tap("btnTitleTip")
        game.see("TitleTotalTip")
        self.assertEqual(game.text("TitleTotalTip/txtTitleCount"), "共获得称号 9")  # VIP 7 brings 万界之主
        game.advance(0.5)
        game.picture("title_total")
        game.tap("TitleTotalTip/btnCloe")
        game.see_gone("TitleTotalTip")

        game.advance(90)
        game.wait(lambda: 22 not in self.held_titles(game))
        game.wait(lambda: not game.eval("jade.ProfileTitleLogic.Instance:CheckIsActiveTitle(22)"))
        game.see("titleNotActive")
        self.assertEqual(game.eval("jade.GameMain.player.titleID"), 0)

    def parts_of(self, game, dress):
        return sorted(part.position for part in game.character[fashion.Wardrobe].parts if part.dress == dress)

    def test_dresses(self):
        character = self.sandbox.create_character("player", "player")
        with self.sandbox.lock:  # a part that lasts two hours, activated a minute ago
            # A young hero with its story ahead sets off on it after standing still for fifteen seconds, which the
            # dress list's taps can outlast when loads are slow.
            tasks.been_everywhere(character, self.sandbox.db)
            character[fashion.Wardrobe].parts.append(fashion.Part(1, 1, self.sandbox.clock.now() - 60, 120))
            open_server.open_week(self.sandbox, 1, 9)  # day 10: before the open-server dress's activity
        game = self.play("player")
        game.wait(lambda: game.eval("jade.FashionDressLogic.instance:dressOf(1) ~= nil"))
        self.assertTrue(7000 < game.eval("jade.FashionDressLogic.instance:dressOf(1):getTime(1)") <= 7200)
        power = game.eval("jade.GameMain.playerInfo.fightPower")

        # The four parts of 玄甲天衣: the first through its reminder, which opens the fashion tab on the dress, and
        # the others by the buttons beside them.
        with self.sandbox.lock:
            items.give_all(self.session(game), [(99010020 + position, 1) for position in range(1, 5)])
        game.wait(lambda: game.text("remindItemTips/btnConfirm/Label") == "立即激活")
        game.picture("dress_reminder")
        game.tap("remindItemTips/btnConfirm")
        game.wait(lambda: self.parts_of(game, 2) == [1])
        game.wait(lambda: game.text("FashionDressPanel/txtDressName") == "玄甲天衣")
        for position in range(2, 5):
            game.tap(f"FashionDressPanel/btnActive{position}")
            game.wait(lambda: self.parts_of(game, 2) == list(range(1, position + 1)))
            if position == 3:
                game.wait(lambda: "已激活" in game.text("txtItemsDesc3"))
                game.picture("dress_parts")
        game.see("ActivityPreviewPanel/btnClose")
        game.advance(1)
        game.picture("dress_preview")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.fightPower") > power)

        game.tap("FashionDressPanel/btnWear")
        game.wait(lambda: game.character[fashion.Wardrobe].worn == 2)
        game.see("FashionDressPanel/labelEquiping")
        game.wait(lambda: game.eval("jade.GameMain.player.fashionDressTypeID") == "2")
        game.advance(1)
        game.picture("dress_worn")

        # 开服礼服 is one piece, from an activity of the open-server days 30 to 60.
        game.tap("btnSort1")
        game.tap("btnSort3")
        game.see("dresses3/btnDress2")
        game.tap("dresses3/btnDress2")
        game.wait(lambda: game.text("FashionDressPanel/txtDressName") == "开服礼服")
        game.tap("FashionDressPanel/txtGetDressDesc")
        game.see("~活动未开启!")

        game.tap("btnSuitAttribute")
        game.see("FashionDressAttributeTip/tip")
        game.advance(0.5)
        game.picture("dress_suit_tip")
        game.tap("FashionDressAttributeTip/btnClose")
        game.see_gone("FashionDressAttributeTip")

    def test_a_staff_keeps_off_the_dress_power(self):
        # The first recharge's staff of a 妖法 is the tallest weapon that the bag's hero holds up.
        character = self.sandbox.create_character("mage", "mage", 4)
        with self.sandbox.lock:
            tasks.been_everywhere(character, self.sandbox.db)
            character[items.Inventory].at(12)[0].type = 10124801
        game = self.play("mage")
        game.tap("btnPackage")
        game.see("PackageEquipPanel/fightPowerGroup/caption")
        game.advance(1)
        self.assertTrue(untouched_by_figures(game, "PackageEquipPanel/fightPowerGroup/caption", "staff_in_the_bag"),
                        "the staff's head reaches 战力 over the bag's hero")
        game.tap("tabFashionDress")
        game.see("FashionDressPanel/txtDressName")
        game.advance(1)
        self.assertTrue(untouched_by_figures(game, "FashionDressPanel/powerFrame/objFightPower/caption", "staff"),
                        "the staff's head stands over 战力")

    def test_combining(self):
        with self.sandbox.lock:
            tasks.been_everywhere(self.sandbox.create_character("player", "player"), self.sandbox.db)
        game = self.play("player")
        with self.sandbox.lock:
            items.give_all(self.session(game), [(99010071, 1), (99010082, 1), (99010093, 1)])
        game.advance(1)
        game.tap("btnPackage")
        game.see("PackagePanel")
        # The fashion tab's button opens the gem window on its dress combine tab.
        game.tap("tabFashionDress")
        game.tap("FashionDressPanel/btnDressCombine")
        game.see("gemdialog/frontpanel/FashionDressCombinePanel/rightPanel")
        game.tap("pages/scrollView/page0/slot0")
        game.tap("pages/scrollView/page0/slot1")
        game.tap("pages/scrollView/page0/slot2")
        self.assertIn("(2/2)", game.text("txtCheckCount"))
        game.see("slot0/iconCheck")
        self.assertFalse(game.shows("slot2/iconCheck"), "a third cannot be ticked")
        game.tap("btnCombine")
        game.tap("btnCombine")
        game.advance(1)
        game.picture("combine_spinning")
        game.advance(3)
        game.wait(lambda: items.count(game.character, 99010071) == 0)
        self.assertEqual(items.count(game.character, 99010093), 1, "the second press sent nothing")
        game.wait(lambda: "(0/2)" in game.text("txtCheckCount"))
        game.advance(0.5)
        game.picture("combine_landed")
        got = [kind for kind in range(95000159, 95000171) if items.count(game.character, kind)]
        self.assertEqual(len(got), 1)

    def test_a_relogin_starts_both_afresh(self):
        game = self.play("veteran")
        game.wait(lambda: game.eval("jade.FashionDressLogic.instance.myEquipDressID") == 6)
        game.wait(lambda: game.eval("jade.ProfileTitleLogic.Instance.equipedTitleID") == 2)
        power = game.eval("jade.FashionDressLogic.instance.dressAttribute.fightPower")
        hero = game.eval("jade.GameMain.playerInfo.fightPower")
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        self.assertEqual(game.eval("#jade.FashionDressLogic.instance:dressIDs()"), 0)
        self.assertEqual(game.eval("#jade.ProfileTitleLogic.Instance:activeTitleIDs()"), 0)
        self.assertEqual(game.eval("jade.FashionDressLogic.instance.myEquipDressID"), 0)
        game.tap("btnLogin")
        game.wait_for_map()
        game.wait(lambda: game.eval("jade.FashionDressLogic.instance.myEquipDressID") == 6)
        game.wait(lambda: game.eval("jade.GameMain.player.titleID") == 2)
        self.assertEqual(game.eval("#jade.ProfileTitleLogic.Instance:activeTitleIDs()"), 8)
        game.wait(lambda: game.eval("jade.FashionDressLogic.instance.dressAttribute.fightPower") == power)
        game.wait(lambda: game.eval("jade.GameMain.playerInfo.fightPower") == hero, "the hero to count the new layer")
        self.assertEqual(game.eval("jade.GameMain.player.fashionDressTypeID"), "6")
