"""The pets: the fighter beside the hero, seen by others, joining the hero's fights; activating, raising and
awakening; the talents; and a reconnect."""

from journey import Journey
from journey.layout import overlapping_texts
from sandbox.features import combat, hero, inhabitants, items, pets, world

MEADOW, TOWN, HOME = 1002, 1012, (98, 88)
WOLF = 11004
NEZHA, BAIZE, QINGLUAN = 101, 102, 103
NEZHA_ATTACK, NEZHA_BIG, BAIZE_BIG = 3102, 3101, 3201
ROLES = "单体", "群攻", "辅助", "控制"
PETS = "jade.PetLogic.instance"
BATTLE = "jade.PetBattleLogic.instance"
HERO_PET = "jade.MapLogic.instance:GetPetByPlayerID(jade.GameMain.playerInfo.id)"


class Pets(Journey):
    def session(self, game):
        return self.sandbox.session_of(game.character)

    def pet(self, game, pet_type, field):
        return game.eval(f"jade.GameMain.playerInfo:GetPetInfoByType({pet_type}).{field}")

    def meadow(self):
        ann = self.play("veteran", map=MEADOW, cell=HOME)
        with self.sandbox.lock:
            self.sandbox[combat.Luck].on = False
            self.hero = world.player_of(self.session(ann))
            for monster in self.hero.stage.all(world.Monster):
                monster[inhabitants.Roaming].spawn = None
                world.remove(monster)
        ann.wait(f"{HERO_PET} ~= nil", "the fighter beside the hero")
        return ann

    def test_the_fighter_beside_the_hero(self):
        ann = self.meadow()
        bob = self.play("bob", name="山鬼", map=MEADOW, cell=(HOME[0] + 4, HOME[1]))
        self.assertEqual(ann.eval(f"{HERO_PET}.id"), ann.eval(f"{PETS}:fightPetTypeID()") and
                         self.pet(ann, NEZHA, "id"))
        bob.wait(f"jade.MapLogic.instance:GetPetByPlayerID({ann.character.id}) ~= nil", "Bob to see Ann's pet")
        self.assertEqual(bob.eval(f"jade.MapLogic.instance:GetPetByPlayerID({ann.character.id}).typeID"), NEZHA)
        ann.advance(1)
        ann.picture("beside_the_hero")
        bob.picture("seen_by_another")

        # The hero strikes a wolf; the pet runs up and casts its ready skill.
        with self.sandbox.lock:
            row = dict(self.sandbox.db.row("client_zr_base_monstertype", id=WOLF))
            row["maxlife"] = 900000
            wolf = world.add(self.hero.stage, world.Monster(row, (self.hero.cell[0] + 3, self.hero.cell[1])))
        ann.wait(f"jade.MapLogic.instance:getActor({wolf.id}).isReady")
        ann.lua(f"jade.BattleLogic.instance:SetTargetEnemy(jade.MapLogic.instance:getActor({wolf.id}))")
        ann.wait("jade.MagicLogic.CanMove()")
        ann.tap("SkillUsePanel/btnNormalAtk")
        ann.wait(f"{BATTLE}:lastTarget() ~= nil", "the pet to take the hero's target")
        ann.wait(f"jade.MagicLogic.instance:IsInCD({NEZHA_ATTACK}, false)", "the pet's strike", seconds=30)
        self.wait(lambda: wolf.life < wolf.max_life, "the wolf to be hurt")
        ann.advance(0.5)
        ann.picture("the_pet_joins")

        # The big skill from the bar, for anger.
        with self.sandbox.lock:
            hero.update(self.session(ann), {hero.Attr.ANGER: 1000})
        ann.wait(f"jade.GameMain.playerInfo.anger == 1000 and not jade.MagicLogic.instance:IsInCD({NEZHA_BIG}, true)",
                 "anger, and the skill ready", seconds=30)
        # A pet still in its last cast casts nothing, so the tap may need repeating.
        for _ in range(10):
            ann.tap("SkillUsePanel/petSkill")
            ann.advance(0.6)
            if ann.eval(f"jade.MagicLogic.instance:IsInCD({NEZHA_BIG}, false)"):
                break
        self.assertTrue(ann.eval(f"jade.MagicLogic.instance:IsInCD({NEZHA_BIG}, false)"), "the big skill")
        ann.advance(0.3)
        ann.picture("the_big_skill")

        # Held, the button offers the other pets' skills; Baize's sends Baize to fight, and Bob sees it.
        ann.drag("SkillUsePanel/petSkill", 0, 0, hold=1.2)
        ann.see("petSkill/clickHandler")
        ann.picture("other_pets")
        ann.tap("petSkill/ExtraSkillPanel/SimpleSkillRender")
        ann.wait(f"{PETS}:fightPetTypeID() == {BAIZE}")
        ann.wait(f"{HERO_PET}.typeID == {BAIZE}")
        self.wait(lambda: bob.eval(f"jade.MapLogic.instance:GetPetByPlayerID({ann.character.id}).typeID") == BAIZE,
                  "Bob to see Baize")
        ann.wait(f"jade.WorldLogic.skillUsePanel.PetSkill.magicType == {BAIZE_BIG}", "the bar to follow")

    def open_pet_tab(self, game):
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=神器")
        game.tap("GodWeaponDialog/tabGodMan")
        game.see("PetInfomationPanel/rightUpLevelPanel/txtPetAtkDmg")

    def head(self, pet_type):
        return f"PetInfomationPanel/leftUpLevelPanel/heads/normalList/normalScrollView/cells/{pet_type}"

    def test_the_pet_tab_activates_raises_and_feeds(self):
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            items.give_all(self.session(game), [(95030103, 10), (95030102, 20), (pets.PILL, 2)], force=True)
        game.wait(f"jade.GameMain.playerInfo:GetPetInfoByType({BAIZE}) ~= nil")
        game.wait("jade.ItemLogic.instance:CheckItemCountInPackage(95030103) == 10", "the fragments")
        self.open_pet_tab(game)
        game.advance(1)
        game.picture("pet_tab")

        # Nezha's battle role, and all pets' attributes with which of them are had.
        game.tap("leftUpLevelPanel/btnPetAttType")
        game.wait(lambda: game.text("PetLocationTips/Panel/title/txtTitle") == ROLES[0] + "神将", "the role tip")
        game.tap("PetLocationTips/Panel/title/btnClose")
        game.see_gone("PetLocationTips")
        game.tap("PetPanel/btnOverview")
        game.see("ProfileCommonOverviewTip/txtTitle")
        self.assertEqual(game.text("ProfileCommonOverviewTip/txtTitle"), "神将")
        game.advance(0.3)
        game.picture("pets_overview")
        # The fight power's digits stand on its caption's line, above the first attribute.
        caption = game.see("ProfileCommonOverviewTip/txtFightPower")["rect"]
        digits = game.see("ProfileCommonOverviewTip/objFightPower")["rect"]
        self.assertEqual((digits[1], digits[3]), (caption[1], caption[3]))
        # The tip ends under its lines of pets, its total line clear of them, and keeps off the header's currencies.
        ground = game.see("ProfileCommonOverviewTip/ground")["rect"]
        total = game.see("ProfileCommonOverviewTip/txtTotalActiveCount")["rect"]
        cells = [cell["rect"] for cell in game.ask("tree", path="ProfileCommonOverviewTip/traAllCells")["children"]]
        lowest = min(cell[1] for cell in cells)  # screen rects run upwards
        self.assertLessEqual(total[3], lowest)
        self.assertLess(lowest - total[1], 60, "no empty room above the total line")
        self.assertLess(total[1] - ground[1], 30, "no empty room under the total line")
        self.assertLess(ground[3], min(money["rect"][1] for money in game.find("=200000")))
        game.tap("ProfileCommonOverviewTip/btnClose")
        game.see_gone("ProfileCommonOverviewTip")

        # Qingluan, not yet had: its fragments are enough, so the head shows a red point and the activate button.
        game.tap(self.head(QINGLUAN))
        game.see("leftUpLevelPanel/btnActive")
        self.assertTrue(game.shows(self.head(QINGLUAN) + "/slot/redPoint"))
        self.assertTrue(game.shows("rightUpLevelPanel/petNotActive"))
        game.tap("leftUpLevelPanel/btnActive")
        game.wait(f"jade.GameMain.playerInfo:GetPetInfoByType({QINGLUAN}) ~= nil", "the new pet")
        game.see("ActivityPreviewPanel")
        game.advance(0.5)
        game.picture("pet_activated")
        game.tap("ActivityPreviewPanel/btnClose")
        game.see_gone("ActivityPreviewPanel")
        self.assertEqual(self.pet(game, QINGLUAN, "position"), pets.PACK, "one fights already")
        game.tap("leftUpLevelPanel/btnFight")
        game.wait(f"{PETS}:fightPetTypeID() == {QINGLUAN}")
        game.see("leftUpLevelPanel/objFighting")
        game.wait(f"{HERO_PET}.typeID == {QINGLUAN}")
        self.assertEqual(self.pet(game, NEZHA, "position"), pets.PACK)

        # Baize by hand, then automatically until its last star.
        game.tap(self.head(BAIZE))
        game.see("rightUpLevelPanel/btnUpLevel")
        game.tap("rightUpLevelPanel/btnUpLevel")
        game.wait(lambda: self.pet(game, BAIZE, "starFragment") == 1, "a fragment")
        game.wait(lambda: game.text("sliderProgress/txtProgressValue") == "1/3", "the bar")
        game.tap("rightUpLevelPanel/btnAutoUpLevel")
        game.wait(lambda: game.text("btnAutoUpLevel/Label") == "取消", "the run")
        max_star = self.sandbox.db.row("client_zr_base_pet_type", id=BAIZE)["maxlev"]
        game.wait(lambda: self.pet(game, BAIZE, "star") == max_star, "the last star", seconds=60)
        game.see("rightUpLevelPanel/goFullLevelPart")
        game.wait("not jade.PetInfomationPanel.opened():isAutoing()", "auto to stop at the top")
        game.advance(0.7)
        game.picture("full_star")

        # A pill for Nezha, from the pill button's tip.
        game.tap(self.head(NEZHA))
        game.see("leftUpLevelPanel/btnGodPill")
        game.wait(lambda: game.text("btnGodPill/txtGodPillUse") == "1", "the pill count")
        game.tap("leftUpLevelPanel/btnGodPill")
        game.see("godWeaponDemonMedicineTip/btnItemUse")
        game.advance(0.3)
        game.picture("pill_use")
        self.assertEqual(overlapping_texts(game, "godWeaponDemonMedicineTip/Panel"), [])
        game.tap("godWeaponDemonMedicineTip/btnItemUse")
        game.wait(lambda: self.pet(game, NEZHA, "pelletNum") == 2, "a pill")
        game.wait(lambda: game.text("btnGodPill/txtGodPillUse") == "2", "the count")
        game.tap("godWeaponDemonMedicineTip/btnClose")

        # All pets' pills, in the tip that the profiles open.
        game.lua("jade.PetAllPelletTip.Instance():Open(false, nil)")
        game.see("RankGodWeaponPelletTips/Panel/content/godWeaponPelletRender/txtAddAttri")
        self.assertEqual(game.text("RankGodWeaponPelletTips/Panel/content/godWeaponPelletRender/txtAddAttri"),
                         "2颗(+10%属性)", "Nezha, the lowest type, first")
        game.advance(0.5)
        game.picture("pill_tip")
        game.tap("RankGodWeaponPelletTips/btnClose")
        game.see_gone("RankGodWeaponPelletTips")

    def test_the_role_tip_of_a_god_weapon(self):
        game = self.play("veteran", map=TOWN)
        game.wait("jade.GodWeaponLogic.instance:weapon(1000) ~= nil")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=神器")
        game.see("GodWeaponPanel/godWeaponTrainPanel")
        game.wait("jade.GodWeaponLogic.instance.selectWeaponId ~= 0")
        game.tap("godWeaponTrainPanel/btnGodWeaponAttType")
        game.see("PetLocationTips/Panel/title/txtTitle")
        weapon = game.eval("jade.GodWeaponLogic.instance.selectWeaponId")
        role = self.sandbox.db.row("client_zr_base_godweapon", id=weapon)["petlocation"]
        self.assertEqual(game.text("PetLocationTips/Panel/title/txtTitle"), ROLES[role - 1] + "神器")
        game.advance(0.5)
        game.picture("role_tip")
        game.tap("PetLocationTips/Panel/title/btnClose")
        game.see_gone("PetLocationTips")

    def test_a_reconnect_sends_no_pet_to_fight(self):
        game = self.play("veteran", map=TOWN)
        game.wait(f"{PETS}:fightPetTypeID() == {NEZHA}")
        game.lua(f"{PETS}:FightOrPackPet({NEZHA})")
        game.wait(lambda: self.pet(game, NEZHA, "position") == pets.PACK, "the pet back in the pack")
        self.sandbox.servers[1].drop_connections()
        [session] = game.wait(self.sandbox.servers[1].players, "the character back")
        game.wait("not jade.ErrorLogic.instance.isReConnect")
        game.advance(3)
        self.assertEqual(session.character[pets.Kennel].pets[NEZHA].position, pets.PACK)
        self.assertEqual(game.eval(f"{HERO_PET} == nil"), True)

    def test_the_pet_tab_awakens_breaks_through_and_raises_talents(self):
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            items.give_all(self.session(game), [(95030200, 30), (95030201, 3)], force=True)
            hero.gain(self.session(game), hero.Attr.ESSENCE, 1000)
        game.wait(f"jade.GameMain.playerInfo:GetPetInfoByType({BAIZE}) ~= nil")
        game.wait("jade.ItemLogic.instance:CheckItemCountInPackage(95030200) == 30", "the stones")
        self.open_pet_tab(game)
        game.tap("PetPanel/togAwake")

        # Nezha, the fighter, is between breaches: each awakening lights a star, or fails.
        game.see("PetAwakePanel/rightAwakePanel/btnAwake")
        stars = self.pet(game, NEZHA, "awakeStar")
        game.wait("jade.PetAwakePanel.opened() ~= nil")
        for _ in range(10):
            tries = game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage(95030200)")
            game.tap("rightAwakePanel/btnAwake")
            game.wait(lambda: game.eval("jade.ItemLogic.instance:CheckItemCountInPackage(95030200)") < tries,
                      "the stone spent")
            game.wait("not jade.PetAwakePanel.opened().isUpgrading", "the reply")
            if self.pet(game, NEZHA, "awakeStar") > stars:
                break
        self.assertEqual(self.pet(game, NEZHA, "awakeStar"), stars + 1, "a star lit")
        game.see(f"awakeStarPanel/awakeStar[{stars}]/imgLit")
        game.advance(0.15)
        game.picture("awakening")

        # Automatically: a step every 0.7 s, until the button is tapped again.
        game.tap("rightAwakePanel/btnAutoAwake")
        self.assertEqual(game.text("btnAutoAwake/Label"), "取消自动")
        game.wait(lambda: self.pet(game, NEZHA, "awakeStar") >= stars + 3, "two more stars")
        game.tap("rightAwakePanel/btnAutoAwake")
        self.assertEqual(game.text("btnAutoAwake/Label"), "自动觉醒")
        game.wait("not jade.PetAwakePanel.opened().isAutoAwake")

        # Baize has no awake level yet: its breach needs a charm, and the first one always succeeds.
        game.tap("PetAwakePanel/normalScrollView/102")
        game.see("rightBreachPanel/btnBreach")
        self.assertEqual(game.text("txtBreachProgressValue"), "0/100")
        game.advance(0.3)
        game.picture("breach")
        game.tap("rightBreachPanel/btnBreach")
        game.wait(lambda: self.pet(game, BAIZE, "awakeLevel") == 1, "a breach")
        game.see("PetAwakePanel/rightAwakePanel/btnAwake")

        # Out of stones, with buying on: the mall sells one, and the awakening follows.
        with self.sandbox.lock:
            items.take(self.session(game), 95030200, items.count(game.character, 95030200))
        game.wait("jade.ItemLogic.instance:CheckItemCountInPackage(95030200) == 0", "no stone left")
        game.tap("rightAwakePanel/cbAwakeAutoBuy")
        purse = "jade.GameMain.playerInfo.emoney + jade.GameMain.playerInfo.emoney2"
        ingots = game.eval(purse)
        game.tap("rightAwakePanel/btnAwake")
        game.see("MessageBox/~神将觉醒石")
        game.tap("MessageBox/btnConfirm")
        game.wait(f"{purse} == {ingots - 20}", "one stone bought for 20 ingots")
        game.wait("not jade.PetAwakePanel.opened().isUpgrading", "the awakening after the purchase")
        self.assertEqual(game.eval("jade.ItemLogic.instance:CheckItemCountInPackage(95030200)"), 0, "the stone spent")

        # The talents: the first one chosen, raised by a tap; then all of them reset for bound ingots.
        game.tap("PetPanel/togTalent")
        game.see("PetTalentPanel/talentContent/btnUpTalent")
        total = game.eval(f"{PETS}:GetAllTalentLevel()")
        game.tap("talentContent/btnUpTalent")
        game.wait(f"{PETS}:GetAllTalentLevel() == {total + 1}", "a talent level")
        game.wait(lambda: game.text("txtTotalLevel").replace("[-]", "").endswith(f"：{total + 1}"), "the total")
        self.assertEqual(self.pet(game, NEZHA, "magic1.level"), 2, "talent 1 raises the big skill")
        game.advance(1.5)
        game.picture("talents")
        game.tap("PetTalentPanel/btnResetTalent")
        game.see("MessageBox/btnConfirm")
        game.tap("MessageBox/btnConfirm")
        game.wait(f"{PETS}:GetAllTalentLevel() == 0", "the reset")
        game.wait(lambda: game.text("txtTotalLevel").replace("[-]", "").endswith("：0"), "the tree redrawn")
        game.see("PetTalentPanel/talentBenMing/PetTalentIconRender_1/imgMask")
