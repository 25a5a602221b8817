"""Fights: every profession's skills, kills and what they bring, bosses, death and revival."""

from journey import Journey
from sandbox.features import combat, hero, skills, world
from sandbox.features.actors import Drop

MEADOW, HOME = 1002, (98, 88)
GINSENG, BOAR, WOLF, OX_KING, DRAGON = 11001, 11003, 11004, 12001, 12002
STATUS_DIE = 201


class Fight(Journey):
    def arena(self, **options):
        """A hero alone on a meadow, where every blow lands."""
        game = self.play("ann", name="云中君", map=MEADOW, cell=HOME, **options)
        with self.sandbox.lock:
            self.sandbox[combat.Luck].on = False
            self.hero = world.player_of(self.sandbox.session_of(game.character))
            for monster in self.hero.stage.all(world.Monster):
                monster._states.clear()  # or it would come back
                world.remove(monster)
        return game

    def spawn(self, game, monster_type, columns, rows, life=None):
        """A monster so many cells from the hero."""
        with self.sandbox.lock:
            row = dict(self.sandbox.db.row("client_zr_base_monstertype", id=monster_type))
            row["maxlife"] = life or row["maxlife"]
            monster = world.add(self.hero.stage, world.Monster(row, (self.hero.cell[0] + columns, self.hero.cell[1] + rows)))
        game.wait(f"jade.MapLogic.instance:getActor({monster.id}).isReady")
        return monster

    @staticmethod
    def use(game, skill_type):
        game.wait(f"jade.MagicLogic.CanMove() and not jade.MagicLogic.instance:IsInCD({skill_type}, true)")
        game.lua(f"jade.BattleLogic.instance:PlaySkill(jade.SkillUtils.GetSkillID({skill_type}))")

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
