"""The god weapons: the dialog from its icon, activating, equipping, stars, pills, skills, the awakening and its
talents, the tips, and the weapon's skill on the battle bar."""

from journey import Journey
from sandbox.features import combat, inhabitants, items, levels, world

TOWN, MEADOW, HOME = 1012, 1002, (98, 88)
WOLF = 11004
STONE, SHARD, WEAPON_PILL, WAKE_PILL, FIRST_BOOK = 95000004, 95020033, 95000815, 95000690, 95020101
GOODS = [(STONE, 200), (WEAPON_PILL, 3), (WAKE_PILL, 3), (FIRST_BOOK, 1)]
GOD = "jade.GodWeaponLogic.instance"
BELL_SKILL = 7003


class GodWeapons(Journey):
    def open_dialog(self, game):
        game.wait(f"{GOD}:weapon(1000) ~= nil")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=神器")
        game.see("GodWeaponPanel/godWeaponTrainPanel")
        game.advance(1)

    def weapon(self, game, weapon_id, field):
        return game.eval(f"{GOD}:weapon({weapon_id}).{field}")

    def session(self, game):
        return self.sandbox.session_of(game.character)

    def test_a_new_hand(self):
        game = self.play("ann", level=39, map=TOWN)
        with self.sandbox.lock:
            levels.gain_experience(self.session(game), 10 ** 8)
        # Reaching the level opens the feature with the gourd.
        game.wait(f"{GOD}:weapon(1000) ~= nil")
        game.see("ActivityPreviewPanel/btnClose")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        self.open_dialog(game)
        game.picture("the_first_weapon")
        with self.sandbox.lock:
            items.give_all(self.session(game), [(STONE, 100), (SHARD, 20)])

        # The gourd to three stars meets the pearl's condition.
        game.tap("godWeaponList/0godWeapon_1000")
        game.wait(f"{GOD}.selectWeaponId == 1000")
        for star in 2, 3:
            game.tap("btnAutoUpgrade")
            game.wait(lambda: self.weapon(game, 1000, "star") == star, f"star {star}", seconds=60)
        # Away from the dialog, a reminder leads back to the bell, which its shards activate.
        game.tap("GodWeaponDialog/header/btnClose")
        game.see_gone("GodWeaponDialog")
        game.see("RemindImageTip/=东皇钟")
        game.advance(0.5)
        game.picture("the_reminder")
        game.tap("RemindImageTip/btnGo")
        game.wait(f"{GOD}.selectWeaponId == 1001")
        game.see("godWeaponTrainPanel/btnActive")
        game.tap("godWeaponTrainPanel/btnActive")
        game.wait(f"{GOD}:weapon(1001) ~= nil")
        game.see("ActivityPreviewPanel/btnClose")
        game.advance(1)
        game.picture("a_new_weapon")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")

        # The pearl by the gourd's three stars.
        game.tap("godWeaponList/3godWeapon_1003")
        game.see("godWeaponTrainPanel/btnActive")
        game.tap("godWeaponTrainPanel/btnActive")
        game.wait(f"{GOD}:weapon(1003) ~= nil")
        game.see("ActivityPreviewPanel/btnClose")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")

        # The pearl goes into battle by its button.
        game.tap("godWeaponList/3godWeapon_1003")
        game.tap("godWeaponTrainPanel/btnEquip")
        game.wait(f"{GOD}.equipedWeaponId == 1003")
        game.see("godWeaponTrainPanel/fightTag")
        game.see("3godWeapon_1003/imgFightTag")
        game.advance(1)
        game.picture("the_pearl_fights")

    def test_fighting_with_a_weapon(self):
        ann = self.play("veteran", map=MEADOW, cell=HOME)
        bob = self.play("bob", name="山鬼", map=MEADOW, cell=(HOME[0] + 4, HOME[1]))
        with self.sandbox.lock:
            self.sandbox[combat.Luck].on = False
            hero = world.player_of(self.session(ann))
            for monster in hero.stage.all(world.Monster):
                monster[inhabitants.Roaming].spawn = None
                world.remove(monster)
        ann.wait(f"{GOD}.equipedWeaponId == 1000")
        bob.wait(f"jade.MapLogic.instance:getActor({ann.character.id})")

        # Held for a second, the button offers the other weapons' skills; the bell's equips the bell.
        ann.drag("SkillUsePanel/godWeaponSkill", 0, 0, hold=1.2)
        ann.see("godWeaponSkill/clickHandler")
        ann.picture("other_weapons")
        ann.tap("godWeaponSkill/ExtraSkillPanel/SimpleSkillRender")
        ann.wait(f"{GOD}.equipedWeaponId == 1001")
        self.wait(lambda: bob.eval(f"jade.MapLogic.instance:getActor({ann.character.id}).godWeapon.typeID") == 1001,
                  "Bob to see the bell")

        # Far from the wolf the hero walks in, then strikes.
        with self.sandbox.lock:
            row = dict(self.sandbox.db.row("client_zr_base_monstertype", id=WOLF))
            row["maxlife"] = 90000
            wolf = world.add(hero.stage, world.Monster(row, (hero.cell[0] + 2, hero.cell[1] - 13)))
        ann.wait(f"jade.MapLogic.instance:getActor({wolf.id}).isReady")
        ann.lua(f"jade.BattleLogic.instance:SetTargetEnemy(jade.MapLogic.instance:getActor({wolf.id}))")
        ann.wait(f"not jade.MagicLogic.instance:IsInCD({BELL_SKILL}, true)", seconds=30)
        start = ann.cell
        ann.tap("SkillUsePanel/godWeaponSkill")
        ann.wait(f"jade.MagicLogic.instance:IsInCD({BELL_SKILL}, false)", "the strike")
        self.assertLess(ann.cell[1], start[1], "the hero walked toward the wolf")
        ann.advance(0.5)
        ann.picture("strike")

    def veteran(self):
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            items.give_all(self.session(game), GOODS)
        return game

    def test_training_the_weapons(self):
        game = self.veteran()
        self.open_dialog(game)
        game.picture("training")
        # The weapons' list stands clear of the dialog's tabs, whose red points stand out over their corners.
        tabs = game.see("GodWeaponDialog/tabGodWeapon")["rect"]
        self.assertGreater(game.see("godWeaponTrainPanel/listGround")["rect"][0], tabs[2] + 4)

        # The bell: by hand, then automatically until a star is gained.
        game.tap("godWeaponList/1godWeapon_1001")
        game.wait(f"{GOD}.selectWeaponId == 1001")
        star = self.weapon(game, 1001, "star")
        game.tap("btnUpgrade")
        game.wait(lambda: self.weapon(game, 1001, "starFragment") > 0, "progress")
        # The first attempt of a session has no lucky multiple: its five stones are five fragments, as the shown
        # gains of the next star promise.
        self.assertEqual(self.weapon(game, 1001, "starFragment"), 5)
        game.tap("btnAutoUpgrade")
        game.see("btnAutoUpgrade/labelCancelAutoUpgrade")
        game.wait(lambda: self.weapon(game, 1001, "star") == star + 1, "a star", seconds=60)
        game.see("btnAutoUpgrade/labelAutoUpgrade")
        game.advance(1)
        game.picture("a_star_more")

        # A pill for the gourd, at seven stars.
        game.tap("godWeaponList/0godWeapon_1000")
        game.wait(f"{GOD}.selectWeaponId == 1000")
        game.tap("btnDan")
        game.see("godWeaponDemonMedicineTip/btnItemUse")
        game.tap("godWeaponDemonMedicineTip/btnItemUse")
        game.wait(lambda: self.weapon(game, 1000, "pillNum") == 1, "a pill")
        game.tap("godWeaponDemonMedicineTip/btnClose")
        game.wait(lambda: game.text("btnDan/txtDanNum") == "1", "the pill count")

        # A skill from its book.
        game.tap("godWeaponSkillList/skill4")
        game.see("godWeaponSkillLearnPanel/btnUpLevel")
        game.advance(0.5)
        game.picture("skill")
        game.tap("godWeaponSkillLearnPanel/btnUpLevel")
        game.wait(f"{GOD}:skillIsLearned(7400001)")
        # The panel stays, refilled after the book left the bag.
        self.assertIn("0/1", game.text("godWeaponSkillLearnPanel/txtCostName"))
        game.tap("godWeaponSkillLearnPanel/btnClose")

        # The total.
        game.tap("btnFightPower")
        game.see("godWeaponAllFightPowerTips/txtActiveGodWeaponCount")
        game.advance(0.5)
        game.picture("all_weapons")
        game.tap("godWeaponAllFightPowerTips/btnClose")

    def test_a_dialog_that_makes_way_takes_the_books_sources_along(self):
        game = self.veteran()
        self.open_dialog(game)
        game.tap("godWeaponList/1godWeapon_1001")
        game.wait(f"{GOD}.selectWeaponId == 1001")
        game.tap("godWeaponSkillList/skill4")
        game.tap("godWeaponSkillLearnPanel/btnUpLevel")
        game.see("ItemGuideTips")
        # The handbook closes the god weapons, and the sources that stood beside their learning panel go too.
        game.lua("jade.DialogUtils.OpenDialog(9000000)")
        game.see("HandbookDialog")
        game.see_gone("ItemGuideTips")
        game.tap("HandbookDialog/header/btnBack")
        # The panel opens again where it stands, and closes.
        game.tap("godWeaponSkillList/skill4")
        game.tap("godWeaponSkillLearnPanel/btnClose")
        game.see_gone("godWeaponSkillLearnPanel")

    def test_the_awakening(self):
        game = self.veteran()
        self.open_dialog(game)
        game.tap("tabGodWeaponWake")
        game.see("godWeaponWakePanel/btnWake")
        game.advance(1)
        game.picture("awakening")
        # Every point of the constellation stands clear of the attributes beside it.
        attributes = game.see("godWeaponWakePanel/rightGround")["rect"]
        points = game.ask("tree", path="godWeaponWakePanel/wakePointListContainer")["children"]
        self.assertEqual(len(points), 14)
        self.assertEqual([point["rect"] for point in points if point["rect"][2] > attributes[0]], [])

        game.tap("btnWake")
        game.wait(f"{GOD}.awakenStar == 1")
        game.tap("btnAutoWake")
        game.wait(f"{GOD}.awakenStar >= 3")
        game.tap("btnAutoWake")
        game.see("btnAutoWake/labelAutoWake")
        stopped = game.eval(f"{GOD}.awakenStar")
        game.advance(2)
        self.assertEqual(game.eval(f"{GOD}.awakenStar"), stopped, "a cancelled run sends no more")
        game.tap("btnAutoWake")
        game.wait(f"{GOD}.awakenStar == 14", seconds=60)
        game.see("godWeaponWakePanel/btnBreach")
        game.see("btnAutoBreach/labelAutoBreach")
        self.assertFalse(game.find("btnAutoBreach/labelCancelAutoBreach"), "the awakening's run ends at the breach")
        game.advance(1)
        game.picture("breakthrough")
        game.tap("btnAutoBreach")
        game.wait(f"{GOD}.awakenLevel == 2", seconds=60)
        game.advance(1)
        game.picture("a_level_more")

        # A shared talent.
        game.tap("godWeaponWakePanel/godWeaponSkillList/skillCell")
        game.see("godWeaponSkillLearnPanel/btnUpLevel")
        game.tap("godWeaponSkillLearnPanel/btnUpLevel")
        game.wait(f"{GOD}:talent(1).level == 2")
        game.tap("godWeaponSkillLearnPanel/btnClose")

        game.tap("btnWakeLevel")
        game.see("godWeaponWakeAllFightPowerTips/txtUsedDanCount")
        game.advance(0.5)
        game.picture("awakening_total")
        game.tap("godWeaponWakeAllFightPowerTips/btnClose")
