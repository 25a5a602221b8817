"""Fights: every profession's skills, kills and what they bring, bosses, death and revival."""

from journey import Journey
from sandbox.features import combat, hero, inhabitants, levels, maps, skills, statuses, tasks, world
from sandbox.features.actors import Drop

MEADOW, HOME = 1002, (98, 88)
GINSENG, BOAR, WOLF, OX_KING, DRAGON = 11001, 11003, 11004, 12001, 12002
STATUS_DIE = 201
BUTTONS = {1: "btnNormalAtk", 4: "skill2", 5: "skill3", 6: "skill4", 7: "skill5", 8: "btnJump"}  # by slot


class Fight(Journey):
    def arena(self, **options):
        """A hero alone on a meadow, where every blow lands."""
        game = self.play("ann", name="云中君", map=MEADOW, cell=HOME, **options)
        with self.sandbox.lock:
            self.sandbox[combat.Luck].on = False
            self.hero = world.player_of(self.sandbox.session_of(game.character))
            for monster in self.hero.stage.all(world.Monster):
                monster[inhabitants.Roaming].spawn = None
                world.remove(monster)
        return game

    def spawn(self, game, monster_type, columns, rows, life=None):
        """A monster so many cells from the hero."""
        with self.sandbox.lock:
            row = dict(self.sandbox.db.row("client_zr_base_monstertype", id=monster_type))
            row["maxlife"] = life or row["maxlife"]
            cell = self.hero.cell[0] + columns, self.hero.cell[1] + rows
            monster = world.add(self.hero.stage, world.Monster(row, cell))
        game.wait(f"jade.MapLogic.instance:getActor({monster.id}).isReady")
        return monster

    @staticmethod
    def use(game, skill_type):
        game.wait(f"jade.MagicLogic.CanMove() and not jade.MagicLogic.instance:IsInCD({skill_type}, true)")
        game.tap(f"SkillUsePanel/{BUTTONS[skill_type % 100]}")

    @staticmethod
    def has(game, status):
        return game.eval(f"jade.StatusLogic.hasStatus(jade.GameMain.playerInfo.id, {status})")

    def assert_all_ends(self, game):
        game.wait("jade.MagicBase.playingCount() == 0")
        for record in "MagicEffectInfo", "MagicDamageInfo", "MagicData":
            waiting, made, _ = game.eval(f"jade.{record}.EffectCount()").split("/")
            self.assertEqual(waiting, made, record)


class Professions(Fight):
    def show_skills(self, profession, name):
        with self.sandbox.lock:
            # A young hero with its story ahead sets off on it after standing still for fifteen seconds, which the
            # blink can outlast when loads are slow.
            tasks.been_everywhere(self.sandbox.create_character("ann", "云中君", profession), self.sandbox.db)
        game = self.arena(profession=profession, level=30)
        pack = [self.spawn(game, WOLF, *offset, life=90000) for offset in ((3, -8), (5, -8), (2, -10))]
        game.advance(1)
        for slot, moment in (1, 0.4), (1, 0.4), (1, 0.4), (4, 0.5), (5, 0.55), (6, 0.55), (7, 1.3):
            before = pack[0].life
            self.use(game, profession * 100 + slot)
            game.wait(lambda: pack[0].life < before, f"a blow of slot {slot}", seconds=5)
            game.advance(moment - 0.1)
            game.picture(f"{name}_{slot}")

        start = game.cell
        game.advance(3)
        self.use(game, profession * 100 + 8)
        game.wait(lambda: game.cell != start, "the blink")
        self.assertEqual(game.cell, self.hero.cell)
        self.assertEqual(game.eval("jade.GameMain.playerInfo.vit"), 2)
        with self.sandbox.lock:
            for wolf in pack:
                world.remove(wolf)
        self.assert_all_ends(game)

    def test_sabre(self):
        self.show_skills(1, "sabre")

    def test_bow(self):
        self.show_skills(2, "bow")

    def test_swords(self):
        self.show_skills(3, "swords")

    def test_spells(self):
        self.show_skills(4, "spells")


class Hunting(Fight):
    def slay(self, game, monster):
        while monster.life > 0:
            self.use(game, game.character.profession * 100 + 1)
            game.advance(0.6)

    def test_kills_bring_loot_a_level_and_a_skill(self):
        game = self.arena(level=4)
        kills = []
        combat.killed(lambda session, monster: kills.append(monster.type))
        with self.sandbox.lock:
            levels.gain_experience(self.hero.session, 800)
        power = game.eval("jade.GameMain.playerInfo.fightPower")

        ginseng = self.spawn(game, GINSENG, 3, -10)  # the client works out its damage
        self.use(game, 101)
        game.wait(lambda: game.cell == self.hero.cell != HOME, "the dash")
        self.slay(game, ginseng)
        game.picture("kill")
        game.wait(f"jade.MapLogic.instance:getActor({ginseng.id}) == nil")
        self.assertTrue(self.hero.stage.all(Drop))

        self.slay(game, self.spawn(game, BOAR, 2, -2, life=600))
        self.assertLess(game.eval("jade.GameMain.playerInfo.exp"), 880)
        self.assertEqual((kills, game.eval("jade.GameMain.playerInfo.level")), ([GINSENG, BOAR], 5))
        game.see("goSkillDistribution/=地动山摇")
        game.advance(0.7)
        game.picture("level_up")
        game.see_gone("goSkillDistribution")
        game.see("skill3/bg")
        self.assertGreater(game.eval("jade.GameMain.playerInfo.fightPower"), power)
        self.assert_all_ends(game)

    def test_an_upgrade_costs_copper_and_lasts(self):
        game = self.arena(level=30)
        with self.sandbox.lock:
            hero.gain(self.hero.session, hero.Attr.MONEY2, 100)
        game.wait("jade.SkillUtils.CheckCanLevUp(101)")
        power = game.eval("jade.GameMain.playerInfo.fightPower")
        game.tap("btnOpenModuleIcons")
        game.tap("moduleIconContainer/=技能")
        game.see("detail/=破军斩")
        game.see("togPersonSkill/redPoint")
        game.advance(1.3)
        game.picture("skill_dialog")
        game.tap("btnAutoUpgrade")
        game.see("SkillIconRender_1/~2/120")
        game.see_gone("togPersonSkill/redPoint")
        game.advance(0.2)
        game.picture("skill_raised")
        game.tap("skillClickIcon")
        game.see("skillNormalTips/=裂山斩")
        game.advance(0.3)
        game.picture("normal_tips")
        game.tap("skillNormalTips/btnClose")

        game.advance(3)
        game.tap("SkillIconRender_4/bg")
        game.advance(0.4)
        game.picture("skill_shown")
        game.tap("skillClickIcon")
        game.see("skillTips/=14秒")
        game.advance(0.3)
        game.picture("skill_tips")
        game.tap("skillTips/btnClose")
        game.tap("skillDialog/btnClose")
        game.see_gone("skillDialog")
        self.assertEqual(game.eval("jade.GameMain.playerInfo.fightPower"), power + 30)
        self.assertEqual(game.eval("jade.GameMain.playerInfo.money2"), 20)
        self.assertEqual(game.character[skills.Book].levels[101], 2)

    def test_a_buff_softens_blows_until_it_runs_out(self):
        game = self.arena(level=30)
        wolf = self.spawn(game, WOLF, 2, -2, life=90000)
        self.use(game, 106)
        game.wait(lambda: self.has(game, 506), "the buff")
        full = self.hero.life  # the level's life and what the newcomer's title adds
        game.wait(lambda: self.hero.life < full, "the wolf's bite")
        self.assertEqual(self.hero.life, full - 8)
        game.see("TargetMonsterPanel/=灰狼")
        game.tap("RoleInfoPanel/buffIcon1")
        game.see("BuffTotalTip/~金罡霸体(剩余:")
        game.picture("buff")
        with self.sandbox.lock:
            world.remove(wolf)
        game.wait(lambda: not self.has(game, 506), "its end", seconds=11)
        game.see_gone("BuffTotalTip/~金罡霸体", seconds=2)

    def test_a_monster_gives_chase_and_one_of_the_table_comes_back(self):
        game = self.play("ann", profession=2, level=8, map=MEADOW, cell=(136, 86), still=False)
        stage = world.player_of(self.sandbox.session_of(game.character)).stage

        def wolves():
            return [monster for monster in stage.all(world.Monster) if monster.type == WOLF]

        full = game.character[hero.Hero][hero.Attr.LIFE]
        self.use(game, 201)
        game.wait(lambda: game.character[hero.Hero][hero.Attr.LIFE] < full, "a wolf's revenge")
        wolf = next(monster for monster in wolves() if monster.busy)
        self.slay(game, wolf)
        game.wait(lambda: len(wolves()) == 5, "the corpse to go")
        game.wait(lambda: len(wolves()) == 6, "another wolf")


class Bosses(Fight):
    def test_the_ox_king_charges_and_the_hero_dies_and_rises(self):
        game = self.arena(profession=2, level=1)
        ox = self.spawn(game, OX_KING, 3, -9)
        start = ox.cell
        self.use(game, 201)
        game.wait(lambda: ox.cell != start, "the charge")
        game.advance(2.1)
        game.see(f"TargetBossPanel/={ox.row['name']}")
        game.picture("ox_king")
        with self.sandbox.lock:
            combat.set_life(self.hero, 1)
        game.wait(lambda: self.has(game, STATUS_DIE), "the hero's death")
        game.advance(1.5)
        game.picture("dead")
        self.assertEqual(ox.life, ox.max_life)

        game.see(f"RebornPanel/=您被{ox.row['name']}击杀!")
        game.see("RebornPanel/~后自动复活")
        game.tap("btnBackReborn")
        game.wait_for_cell(84, 122)
        self.assertFalse(self.has(game, STATUS_DIE))
        self.assertEqual(game.eval("jade.GameMain.playerInfo.serverlife"), game.eval("jade.GameMain.playerInfo.life"))
        self.assert_all_ends(game)

    def test_the_dragons_chains_end_with_the_map(self):
        game = self.arena(profession=4, level=60)
        self.spawn(game, DRAGON, 3, -9)
        self.use(game, 401)
        game.wait("jade.GameMain.player.addSpeed < 0")
        game.advance(1)
        game.picture("chains")
        self.use(game, 405)
        game.advance(0.3)
        with self.sandbox.lock:
            maps.teleport(self.hero.session, 1012)
        game.wait_for_map(1012)
        self.assertEqual(game.eval("jade.GameMain.player.addSpeed"), 0)
        self.assert_all_ends(game)


class Duels(Fight):
    def choose(self, game, mode):
        game.tap("btnPKModel")
        game.tap(f"PKModeTip/={mode}")

    def test_a_murder_turns_the_name_red(self):
        game = self.arena(level=60)
        bob = self.play("bob", name="山鬼", profession=2, level=46, map=MEADOW, cell=(102, 84))
        with self.sandbox.lock:
            hero.gain(self.hero.session, hero.Attr.PK_VALUE, 95)
            hero.gain(self.sandbox.session_of(bob.character), hero.Attr.EMONEY, 25)
        game.tap("imgChangeTarget")
        game.see("TargetNormalPanel/=山鬼")
        game.tap("btnNormalAtk")
        game.see("MessageErrorAndUserInfo/~无法攻击其他玩家")

        self.choose(game, "阵营")
        game.see("MessageErrorAndUserInfo/=您尚未加入任何阵营")
        game.picture("pk_modes")
        game.tap("PKModeTip/=全体")
        game.see("MessageErrorAndUserInfo/=攻击模式切换为全体模式")
        game.see("btnPKModel/=全体")

        with self.sandbox.lock:
            combat.set_life(world.player_of(self.sandbox.session_of(bob.character)), 500)
        game.tap_cell(102, 84, 1)
        bob.see("RebornPanel/=您被云中君击杀!")
        game.tap("btnStopAutoFight")
        game.tap("RoleInfoPanel/buffIcon1")
        game.see("BuffTotalTip/=当前PK值为105点，降低玩家攻击和防御20%")
        game.picture("red_name")

        bob.tap("btnRebornInWild")
        bob.wait(lambda: not self.has(bob, STATUS_DIE), "Bob to rise")
        self.assertEqual((bob.cell, bob.eval("jade.GameMain.playerInfo.emoney")), ((102, 84), 5))
        bob.tap("imgChangeTarget")
        bob.see("TargetNormalPanel/=云中君")
        self.assertEqual(bob.eval(f"jade.MapLogic.instance:getActor({self.hero.id}).nameColorState"), 100)
        with self.sandbox.lock:
            statuses.attach(self.hero, statuses.Status.SPEED_DOWN, 30, 2000)
        bob.see("TargetNormalPanel/goBuff1")
        bob.picture("player_frame")
