"""Settings that last, gift codes, reminders, popups and the developer's windows."""

from journey import Journey
from sandbox.features import hero, items, messages

SYSTEM_SETTINGS = 400200
STORE = "jade.SystemSetLogic.instance"


def open_settings(game):
    game.lua(f'jade.GameMain.evtMgr:dispatch("lua_open_dialog", {SYSTEM_SETTINGS}, nil, false)')
    game.see("systemSetPanel")


class Settings(Journey):
    def test_settings_are_kept_for_the_next_login(self):
        game = self.play("ann")
        open_settings(game)
        for control in ("toggleMusic", "optionQuality3", "toggleInteract2", "toggleHide2"):
            game.tap(control)
        game.picture("settings")
        game.tap("systemSetDialog/btnClose")
        game.see_gone("systemSetDialog")
        game.close()

        game = self.play("ann")
        game.wait(f"not {STORE}.isMusic")
        self.assertTrue(game.eval(f"{STORE}.isPlayerInteract2 and {STORE}.isHide2Monster and {STORE}.isSoundEffect"))
        self.assertEqual(game.eval(f"{STORE}.gameQulityLevel"), 5)

    def test_a_gift_code_is_good_once(self):
        game = self.play("ann")
        wealth = game.character[hero.Hero].attributes
        before = wealth.get(hero.Attr.MONEY2, 0)
        open_settings(game)
        game.tap("tabAutoFight")
        game.tap("btnActivationCodeExchange")
        for code, answer in (("JADE66", "使用成功"), ("JADE66", "该激活码已经使用过了"), ("NO SUCH", "激活码不存在")):
            game.type("inputCode", code)
            game.tap("btnExchange")
            game.see(f"MessageErrorAndUserInfo/={answer}")
        game.advance(0.4)
        game.picture("gift_code")
        self.assertEqual(wealth[hero.Attr.MONEY2], before + 66000)

        self.sandbox.web.overrides["/cdkey.php"] = "<html>busy</html>"
        game.type("inputCode", "WELCOME8")
        game.tap("btnExchange")
        game.see("MessageErrorAndUserInfo/=无效的激活码")


class Notices(Journey):
    def test_better_equipment_is_worn_with_one_tap(self):
        game = self.play("ann", level=60)
        game.advance(2)
        sabre = items.piece(12, 2, 4)
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            items.give(session, sabre)
            messages.announce(session.server, "恭喜@{ann-1||USER}获得@{神兵-4||ITEM}")
        # The broadcast fades after a while, so it is looked for before the reminder, which may wait for its loads.
        game.see("MessageSystem/~恭喜")
        game.see("remindItemTips/=立即装备")
        game.lua("jade.HintMiniLogic.Instance:RegisterHint(260000).count = 1")
        game.see("HintMiniPanel/=技")
        game.advance(1)
        game.picture("reminder")

        game.tap("remindItemTips/btnConfirm")
        game.see_gone("remindItemTips")
        game.wait(f"jade.ItemLogic.instance:wornAt(12) and jade.ItemLogic.instance:wornAt(12).itemTypeId == {sabre}")
        game.see("PowerUpdatePanel")
        game.advance(1.2)
        game.picture("fight_power")
        game.see_gone("PowerUpdatePanel")

    def test_popups(self):
        game = self.play("ann", level=45)
        game.lua('jade.AwardItemsTip.Instance():Open("40001001*5|3*1000|10123014*1|")')
        game.advance(1.5)
        game.picture("award")
        game.tap_at(30, 30)
        game.see_gone("AwardItemsTip")

        game.lua("jade.CommonFailTip.Instance():Open()")
        game.see("CommonFailTip/=退出(3s)")
        game.picture("failure")
        game.see_gone("CommonFailTip")

        game.lua("jade.SharePanel.Show(jade.SHARE_TYPE.PLAYER_INFO)")
        game.see("SharePanel/texPreview")
        self.assertFalse(game.shows("SharePanel/btnSave"), "a desktop has no album")
        game.picture("share")
        game.tap_at(30, 30)
        game.see_gone("SharePanel")

        game.lua("jade.TransferProgressbarTips.Instance():Show(1002, 84, 122)")
        game.advance(0.7)
        game.picture("transfer")
        game.wait_for_map(1002)

    def test_the_flight_caption_stands_clear_of_the_hints(self):
        game = self.play("ann", level=60)
        for feature in ("SOCIALITY_BASE", "SKILL_BASE", "GEM_PANEL", "RIDE_BASE", "PET_PANEL"):
            game.lua(f"jade.HintMiniLogic.Instance:RegisterHint(jade.GameFunID.{feature}).count = 1")
        icons = [game.see(f"HintMiniPanel/hint{place}")["rect"] for place in range(1, 6)]
        # The wind-up of a flight stands over the hero's feet, and its caption over the row of hints under him.
        game.lua("jade.TransferProgressbarTips.Instance():Show(1002, 84, 122)")
        caption = game.see("TransferProgressbarTips/=传送中…", seconds=1)["rect"]
        game.picture("flight_over_hints")
        over = [icon for icon in icons if caption[0] < icon[2] and icon[0] < caption[2] and caption[1] < icon[3]
                and icon[1] < caption[3]]
        self.assertEqual(over, [], f"the caption at {caption}")
        game.wait_for_map(1002)

    def test_the_fight_power_banner_keeps_off_a_talk_that_opens_under_it(self):
        # A reward raises the fight power as the hero sets out for the next NPC, whose talk opens while the banner still
        # stands: it moves clear of the words, as it stands clear of a talk already open.
        game = self.veteran_by_the_healer()
        game.tap_cell(120, 89, 1)
        game.lua("jade.PowerUpdatePanel.instance:UpdateFightPower(jade.GameMain.playerInfo.fightPower + 100, "
                 "jade.GameMain.playerInfo.fightPower)")
        game.see("PowerUpdatePanel/goTotalFightPower")
        self.assertFalse(game.shows("NPCDialog"), "the talk opens after the banner")
        game.see("NPCDialog/~云鹤")
        game.advance(0.3)
        talk, banner = game.see("NPCDialog/bg")["rect"], game.see("PowerUpdatePanel/goTotalFightPower")["rect"]
        game.picture("fight_power_over_a_talk")
        apart = banner[2] <= talk[0] or talk[2] <= banner[0] or banner[3] <= talk[1] or talk[3] <= banner[1]
        self.assertTrue(apart, f"the banner at {banner} over the talk at {talk}")

    def test_the_developers_windows(self):
        game = self.play("ann")
        game.lua("jade.D.debugPanel.node:setActive(true)")
        game.see("DebugPanel/~State:True")
        game.picture("overlay")
        game.lua('jade.D.systemPanel:ShowException("no such widget", "in a script")')
        game.tap("SystemException/btnBg")
        game.see_gone("SystemException")
