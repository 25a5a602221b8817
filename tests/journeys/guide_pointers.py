"""The guide's finger over the buttons that it finds by a fixed place on the screen rather than by their widget, in the
three window shapes."""

from journey import Journey
from sandbox.features import client_control, tasks

TOWN, FIRST_DUNGEON_TASK = 1012, 4210
SHAPES = {"16x9": (1280, 720), "4x3": (1024, 768), "20x9": (1600, 720)}
# The arrow's name, which edge of its rect (x0, y0, x1, y1, y upwards) is its tip, and which edge of the button faces
# it.
TIPS = {"jtBottom": (1, 3), "jtLeft": (0, 2), "jtRight": (2, 0)}
BOB_SECONDS, BOB_SAMPLES = 0.9, 18


def menu(game, entry):
    if not game.shows(f"moduleIconContainer/={entry}"):
        game.tap("btnOpenModuleIcons")
    game.tap(f"moduleIconContainer/={entry}")
    game.advance(1.3)


def point(game, spot):
    game.lua(f"jade.HotspotMgr.Instance():PointerToSpotLua('{spot}')")
    game.advance(0.5)


def close(game):
    game.tap("header/btnClose")
    game.advance(0.6)


class GuidePointers(Journey):
    def comes_down_on(self, game, name, arrow, button):
        """The tip, where it comes nearest over one bob, stands between the button's middle and a little outside the
        edge that faces the arrow, and the arrow's middle across lies within the button."""
        game.picture(name)
        target = game.see(button)["rect"]
        tip, facing = TIPS[arrow]
        along = tip % 2
        middle = (target[along] + target[along + 2]) / 2
        rects = []
        for _ in range(BOB_SAMPLES):
            rects.append(game.see(f"GuideHotspotNewPanel/{arrow}")["rect"])
            game.advance(BOB_SECONDS / BOB_SAMPLES)
        nearest = min(rects, key=lambda rect: abs(rect[tip] - middle))
        across = (nearest[1 - along] + nearest[3 - along]) / 2
        outside = target[facing] + (12 if facing >= 2 else -12)
        where = f"{name}: the arrow at {nearest}, the button at {target}"
        self.assertTrue(target[1 - along] <= across <= target[3 - along], where)
        self.assertTrue(min(middle, outside) <= nearest[tip] <= max(middle, outside), where)

    def test_the_mount_forge_and_skill_buttons(self):
        # The mount's auto button, the forge's addition button and the skills' auto button, which is aimed at by its
        # widget and stands here to show that the others agree with it; then each dialog's close button in its corner.
        steps = [("坐骑", "ride_btn_auto_upgrand", "BtnAutoUpLevel", "ride_dlg_close_button"),
                 ("锻造", "equip_btn_addition", "equipSuperAdditionPanel/btnAdd", "equip_dlg_close_button"),
                 ("技能", "skill_auto_upgrand", "btnAutoUpgrade", "skill_dlg_close_button")]
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                game = self.play("veteran", size=size)
                game.advance(1)
                for entry, spot, button, closing in steps:
                    menu(game, entry)
                    point(game, spot)
                    self.comes_down_on(game, f"{shape}_{spot}", "jtBottom", button)
                    point(game, closing)
                    self.comes_down_on(game, f"{shape}_{closing}", "jtRight", "header/btnClose")
                    close(game)
                game.close()

    def test_the_dreamland_guide(self):
        # A hero who has just reached the dreamland's first layer, with no guide done.
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                account = f"dreamer{shape}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    character[client_control.Slots].texts.clear()
                game = self.play(account, level=40, size=size)
                game.advance(1)
                game.tap("MainTopRightPanel/btnChallengeBoss")
                game.see("GuideHotspotNewPanel/=点击个人")
                self.comes_down_on(game, f"{shape}_personal_tab", "jtLeft", "challengebossdialog/leftTab/togSelf")
                game.tap("challengebossdialog/leftTab/togSelf")
                game.see("GuideHotspotNewPanel/=点击挑战")
                self.comes_down_on(game, f"{shape}_dreamland_challenge", "jtBottom", "DreamlandBossPanel/btnFight")
                game.close()

    def test_the_first_daily_dungeon(self):
        # A hero through the alliance's task, with the first dungeon's in hand and no guide done.
        for shape, size in SHAPES.items():
            with self.subTest(shape):
                account = f"diver{shape}"
                with self.sandbox.lock:
                    character = self.sandbox.create_character(account, account)
                    tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
                    character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task()
                    character[client_control.Slots].texts.clear()
                game = self.play(account, level=30, map=TOWN, size=size)
                game.tap("MainQuick/~击败守岛神将")
                game.see("GuideHotspotNewPanel/=点击挑战")
                game.advance(1.2)  # the cards slide in
                self.comes_down_on(game, f"{shape}_first_dungeon", "jtBottom", "dailyDupCatePanel-1/btnChanllenge")
                game.close()
