"""The hero fights by itself: ten minutes of grinding and what they earn, the settings page, and rising unasked."""

from journey import Journey
from sandbox.features import combat, hero, items, maps, terrain, world

TOWN, HEAVEN, CRANES = 1012, 2002, (165, 256)
GOD_WEAPON_PILLS = 95000815, 95000690  # laid now and then, they call the god weapons' hint
FIGHTING = "jade.AutoFightLogic.isAutoFighting()"
SETTINGS = "jade.SystemSetLogic.instance"


class Grinding(Journey):
    def test_ten_minutes_leave_the_pools_whole(self):
        game = self.play("veteran", map=HEAVEN, cell=CRANES, still=False)
        kills = []
        combat.killed(lambda session, monster: kills.append(monster.type))
        game.tap("btnStartAutoFight")
        game.advance(8)
        game.picture("fighting")

        game.advance(280)
        self.assertFalse(game.shows("hookEarningTipsPanel"))
        game.see("hookEarningTipsPanel/~5分钟")
        game.advance(1.2)
        game.picture("earnings")
        self.assertGreater(int(game.text("txtAwardExp")), 0)
        self.assertGreater(int(game.text("txtAwardMoney")), 0)
        game.tap("btnReceive")

        game.advance(300)
        # The row shows five hints at most, in their order; the veteran's mail, skills, gems and mount come first, and
        # the god weapons' pills that grinding laid would push the earnings' hint out of it.
        with self.sandbox.lock:
            for pill in GOD_WEAPON_PILLS:
                items.take(self.sandbox.session_of(game.character), pill, items.count(game.character, pill))
        game.tap("HintMiniPanel/=挂")
        game.see("hookEarningTipsPanel/~10分钟")
        game.tap("btnReceive")
        game.tap("btnStopAutoFight")
        game.see_gone("HintMiniPanel/=挂")
        self.assertGreater(len(kills), 30)

        game.wait("jade.MagicBase.playingCount() == 0")
        with self.sandbox.lock:  # the town has no monsters
            maps.teleport(self.sandbox.session_of(game.character), TOWN)
        game.wait_for_map(TOWN)
        for pool in "MagicEffectInfo", "MagicDamageInfo", "MagicData", "RoleMonster":
            waiting, made, _ = game.eval(f"jade.{pool}.EffectCount()").split("/")
            self.assertEqual(waiting, made, pool)

    def test_an_idle_hero_leaves_the_town_to_grind(self):
        game = self.play("ann", level=60, map=TOWN)
        game.advance(350)
        self.assertEqual(game.map, TOWN)
        game.wait_for_map(HEAVEN)
        game.wait(FIGHTING, seconds=50)
        self.assertLess(terrain.distance(game.cell, CRANES), 10)

    def test_after_a_relogin_the_town_waits_only_a_minute(self):
        game = self.play("ann", level=60, map=TOWN)
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.see("currentServer/=青玉京")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("btnLogin")
        game.wait_for_map(TOWN)
        game.advance(50)
        self.assertEqual(game.map, TOWN)
        # Far short of the first login's six minutes, with room for a slow flight.
        game.wait_for_map(HEAVEN, seconds=90)


class Settings(Journey):
    def test_the_page_is_kept_and_the_dead_rise_by_themselves(self):
        game = self.play("veteran", map=1002, cell=(84, 122))
        game.lua("jade.DialogUtils.OpenDialog(400000)")
        for toggle in "toggleSkill1", "toggleDrug", "toggleAutoPickup", "toggleAutoRebirth":
            game.tap(toggle)
        game.advance(0.5)
        game.picture("settings")
        game.tap("btnSwitchAccount")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("btnLogin")
        game.wait_for_map()
        game.wait(f"{SETTINGS}.isAutoRebirth")
        self.assertFalse(game.eval(f"{SETTINGS}.isAutoPickup or {SETTINGS}.isAutoPickupDrug"))

        with self.sandbox.lock:
            combat.kill(None, world.player_of(self.sandbox.session_of(game.character)))
        game.see("MessageErrorAndUserInfo/=你自动复活了")
        game.wait(lambda: game.character[hero.Hero][hero.Attr.LIFE] > 0, "the hero to rise")
        self.assertFalse(game.shows("RebornPanel"))
