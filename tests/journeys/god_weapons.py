"""The god weapons: the dialog from its icon, activating, equipping, stars, pills, skills, the awakening and its
talents, the tips, and the weapon's skill on the battle bar."""

from journey import Journey

TOWN = 1012
GOD = "jade.GodWeaponLogic.instance"


class GodWeapons(Journey):
    def open_dialog(self, game):
        game.wait(f"{GOD}:weapon(1000) ~= nil")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=神器")
        game.see("GodWeaponPanel/godWeaponTrainPanel")
        game.advance(1)

    def weapon(self, game, weapon_id, field):
        return game.eval(f"{GOD}:weapon({weapon_id}).{field}")

    def test_training_the_weapons(self):
        game = self.play("veteran", map=TOWN)
        self.open_dialog(game)
        game.picture("training")

        # The bell: by hand, then automatically until a star is gained.
        game.tap("godWeaponList/1godWeapon_1001")
        game.wait(f"{GOD}.selectWeaponId == 1001")
        star = self.weapon(game, 1001, "star")
        game.tap("btnUpgrade")
        game.wait(lambda: self.weapon(game, 1001, "starFragment") > 0, "progress")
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
        game.tap("godWeaponSkillLearnPanel/btnClose")

        # The total.
        game.tap("btnFightPower")
        game.see("godWeaponAllFightPowerTips/txtActiveGodWeaponCount")
        game.advance(0.5)
        game.picture("all_weapons")
        game.tap("godWeaponAllFightPowerTips/btnClose")

    def test_the_awakening(self):
        game = self.play("veteran", map=TOWN)
        self.open_dialog(game)
        game.tap("tabGodWeaponWake")
        game.see("godWeaponWakePanel/btnWake")
        game.advance(1)
        game.picture("awakening")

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
