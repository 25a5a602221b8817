"""The mount: the growth dialog from its icon, stars, skins, skills and pills, and riding that others see."""

from journey import Journey
from sandbox.features import client_control, combat, equipment, forge, items, maps, mounts, tasks
from sandbox.features.items import BAG, Inventory

TOWN, MEADOW, CLOUDS = 1012, 1002, 1003
RIDE = "jade.RideLogic.instance"
HERO = "jade.GameMain.player"
GEAR = 16, 17, 18, 19
STRENGTH_GOD_STONE = 95000011
MOUNT_LEVEL, ALLIANCE_TASK, GUIDES_SLOT, LOOP_TASK_GUIDE = 29, 4209, 4, 10


def mount_of(game, player_id):
    return game.lua(f"local actor = jade.MapLogic.instance:getActor({player_id}) return actor and actor.mountTypeID")


class Mounts(Journey):
    def open_dialog(self, game):
        game.wait(f"{RIDE}.hasMount")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=坐骑")
        game.see("RidePanel/objRightUpLevelPart")
        game.advance(1)

    def stars(self, game):
        return game.eval(f"{RIDE}:mountAllStar()")

    def test_growing_the_mount(self):
        game = self.play("veteran")
        self.open_dialog(game)
        game.picture("up_level")
        start = self.stars(game)

        # By hand, then the auto button until a star is gained.
        game.tap("BtnUpLevel")
        game.wait(f"{RIDE}.mountProgress > 0 or {RIDE}:mountAllStar() > {start}")
        # While the bar still fills, the auto button would only stop a run that never started.
        game.advance(0.5)
        game.tap("BtnAutoUpLevel")
        game.see("BtnAutoUpLevel/=取消")
        game.wait(lambda: self.stars(game) > start, "a star")
        game.see("BtnAutoUpLevel/=自动进阶")
        game.advance(1)
        game.picture("a_star_more")

        # A god pill from its tip.
        gods = game.eval(f"{RIDE}.pellets[1]")
        game.tap("btnGodPill")
        game.see("godmedicinetip/=使 用")
        game.advance(0.5)
        game.picture("god_pill_tip")
        game.tap("godmedicinetip/btnItemUse")
        game.wait(f"{RIDE}.pellets[1] == {gods + 1}")
        game.wait(lambda: game.text("godmedicinetip/txtPillUseCount") == f"当前已使用：{gods + 1}/20", "the tip's count")
        game.tap("godmedicinetip/btnClose")

        # A skill with a book.
        game.tap("RideSkillPanel/skillCell")
        game.see("RideSkillLearnDialog/txtSkillName")
        game.advance(0.5)
        game.picture("skill")
        level = game.eval("jade.SkillLogic.instance:GetSkill(2000).level")
        game.tap("RideSkillLearnDialog/btnLearnSkill")
        game.wait(f"jade.SkillLogic.instance:GetSkill(2000).level == {level + 1}")
        game.tap("RideSkillLearnDialog/btnClose")

        # The skins: wear one and raise its star.
        game.tap("togUnreal")
        game.see("RideUnrealPanel/UnrealPanel")
        game.advance(1)
        game.tap("NormalScrollView/2")
        game.tap("RideUnrealPanel/btnUnreal")
        game.wait(f"{RIDE}.unrealType == 2")
        star = game.eval(f"{RIDE}:GetRideSkinInfo(2).star")
        game.tap("RideUnrealPanel/BtnUpLevel")
        game.wait(f"{RIDE}:GetRideSkinInfo(2).star == {star + 1}")
        game.advance(1)
        game.picture("skins")
        game.tap("ridedialog/header/btnClose")
        game.see_gone("ridedialog")

        # A relogin forgets the mount and asks for it again.
        stars = self.stars(game)
        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.tap("VersionNoticePanel/btnConfirm")
        game.tap("btnLogin")
        game.wait_for_map()
        game.wait(f"{RIDE}.hasMount and {RIDE}:mountAllStar() == {stars} and {RIDE}.unrealType == 2")
        self.open_dialog(game)
        game.see("RideSkillPanel/=3/20")

    def test_the_guide_outlasts_the_levels_won_behind_the_preview(self):
        # Auto fight goes on while the mount's preview stands: a hero who reads it for a while may have won two levels
        # more when he closes it. The guide that the closing starts still leads him to the mount.
        with self.sandbox.lock:
            character = self.sandbox.create_character("lingerer", "lingerer")
            tasks.skip_to(character, self.sandbox.db, ALLIANCE_TASK)
            character[client_control.Slots].texts[GUIDES_SLOT] = str(LOOP_TASK_GUIDE)
        game = self.play("lingerer", level=MOUNT_LEVEL - 1, map=TOWN)
        self.rise_behind_preview(game, MOUNT_LEVEL, 2)
        game.see("GuideHotspotNewPanel/=开始坐骑进阶")
        game.tap("btnOpenModuleIcons")
        game.see("GuideHotspotNewPanel/=点击这里打开坐骑")
        game.picture("guide_at_31")
        game.close()

    def test_riding_seen_by_others(self):
        ann = self.play("veteran", map=TOWN, cell=(114, 114))
        bob = self.play("bob", name="山鬼", map=TOWN, cell=(118, 110))
        ann.wait(f"{RIDE}.hasMount")
        bob.wait(f"jade.MapLogic.instance:getActor({ann.character.id})")

        ann.tap("Joystick/knob")
        self.wait(lambda: mount_of(bob, ann.character.id) == 1, "Bob to see Ann ride")
        ann.wait(f"{HERO}.mountTypeID == 1")
        bob.picture("a_rider")
        ann.tap("Joystick/knob")
        self.wait(lambda: mount_of(bob, ann.character.id) == 0, "Bob to see Ann walk")

        # A long walk mounts; a skill dismounts.
        bob.close()
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(ann.character), MEADOW, (160, 163))
        ann.wait_for_map(MEADOW)
        ann.lua("jade.WalkLogic.instance:runPlayerTo(84, 122)")
        ann.wait(f"{HERO}.mountTypeID == 1")
        ann.advance(1)
        ann.picture("riding_far")
        # A map that asks for more stars takes the rider off.
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(ann.character), CLOUDS)
        ann.wait_for_map(CLOUDS)
        ann.wait(f"{HERO}.mountTypeID == 0")
        ann.tap("Joystick/knob")
        ann.see("=当前场景不能骑乘！")

        # Back where it may ride, a skill takes it off.
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(ann.character), MEADOW, (160, 163))
        ann.wait_for_map(MEADOW)
        ann.tap("Joystick/knob")
        ann.wait(f"{HERO}.mountTypeID == 1")
        ann.tap("SkillUsePanel/skill2")
        ann.wait(f"{HERO}.mountTypeID == 0")

    def test_the_riding_gear_and_its_forge_count_with_the_mount(self):
        game = self.play("veteran")
        game.wait(f"{RIDE}.hasMount")
        # A full red set, the gear among it, so that the set's skill counts too.
        red = [items.piece(slot, 2, 8, game.character.profession) for slot in equipment.SLOTS]
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            items.give_all(session, [(piece, 1) for piece in red] + [(STRENGTH_GOD_STONE, 1)], force=True)
            for piece in [item for item in game.character[Inventory].at(BAG) if item.type in red]:
                equipment.wear(session, piece)
            # Every slot at the levels that allow two strengthen god stones.
            for slot in equipment.SLOTS:
                forge.levels(game.character, slot)[:] = [5, 3, 2]
            forge.send_levels(session, equipment.SLOTS)

        def powers():
            """The fight power of the hero, of the equipment and of the mount, on the client and in the sandbox."""
            game.advance(0.5)
            nodes = ("jade.GameMain.playerInfo", "jade.ItemLogic.instance.equipAttribute", f"{RIDE}.rideAttribute")
            shown = game.eval("{" + ", ".join(f"{node}.fightPower" for node in nodes) + "}")
            with self.sandbox.lock:
                character, db = game.character, self.sandbox.db
                listed = [combat.fight_power(character, db), combat.power_of(equipment.worn_gains(character, db)),
                          combat.power_of(mounts.gains_of(character, db))]
            self.assertEqual(shown, listed)
            return shown

        ride = powers()[2]
        game.lua(f"local logic = jade.ItemLogic.instance logic:UseItem(logic:GetItemByType({STRENGTH_GOD_STONE}), "
                 "jade.GameMain.playerInfo.id)")
        game.wait(lambda: game.character[forge.Forge].strength_stones == 1, "the god stone eaten")
        self.assertGreater(powers()[2], ride, "the stone counts for the gear's slots")
