"""The open world: walking, transports, jumps, flights, lines and the way back to the login."""

from journey import Journey


class World(Journey):
    def test_a_walk_through_the_town(self):
        game = self.play("ann", name="云中君", still=False)
        self.assertEqual((game.map, game.cell), (1012, (114, 114)))
        game.advance(1)
        game.picture("town")
        game.tap_cell(110, 104)
        game.wait_for_cell(110, 104)
        game.advance(1)
        game.picture("town2")


WORLD_MAP, HEAVENS, SMALL_MAP = 310100, 310200, 310300


def open_map(game, page):
    game.lua(f'jade.GameMain.evtMgr:dispatch("lua_open_dialog", {page}, nil, false)')


class Travel(Journey):
    def test_through_a_transport_and_over_a_jump(self):
        game = self.play("ann", level=12, map=1012, cell=(160, 110))
        game.tap_cell(168, 110)
        game.wait_for_map(1003)

        game.lua("jade.WalkLogic.instance:runPlayerTo(147, 70)")
        game.wait("jade.GameMain.player.isJumping", seconds=60)
        game.advance(0.4)
        game.picture("jump")
        game.wait_for_cell(147, 70)

    def test_an_auto_run_crosses_two_maps(self):
        game = self.play("ann", level=12, map=1002, cell=(140, 70))
        game.lua("jade.MapLogic.instance:AutoRunToMpos(1003, 80, 100)")
        game.wait_for_map(1012)
        game.wait_for_map(1003)
        game.wait_for_cell(80, 100)
        self.assertFalse(game.eval("jade.MapLogic.instance.isAutoRuning"))

    def test_from_level_forty_an_auto_run_flies(self):
        game = self.play("ann", level=40)
        game.lua("jade.MapLogic.instance:AutoRunToMpos(1002, 98, 80)")
        game.wait_for_map(1002, seconds=8)
        game.wait_for_cell(98, 80)

    def test_the_small_map(self):
        game = self.play("ann", level=5, map=1002, cell=(84, 122))
        open_map(game, SMALL_MAP)
        game.tap("MapMonsterRender[2]")
        game.tap("btnSmallBoss")
        game.advance(2)
        game.picture("small_map")
        game.tap("btnSmallFly")
        game.wait_for_cell(168, 160, seconds=5)
        game.see_gone("btnSmallFly")

        game.tap("btnTips")
        game.see("monsterTips/=1.4万/小时")
        game.picture("grinding_tip")
        game.tap("btnToHang")
        game.see_gone("MapDialog")
        game.wait_for_cell(148, 128)

    def test_flights_from_the_world_map_and_to_the_heavens(self):
        game = self.play("veteran")
        open_map(game, SMALL_MAP)
        game.tap("btnNPC")
        game.see("btnSmallNPC")
        game.picture("town_map")
        game.tap("tabWorld")
        game.see("WorldMapPanel")
        game.advance(2)
        game.picture("world_map")
        game.tap("btnLayer3")
        game.wait_for_map(1003)

        open_map(game, HEAVENS)
        game.tap("btnLayer8")
        game.see("~目标地图等级过高，无法进入")
        game.advance(3)
        game.picture("heavens")
        game.tap_at(*game.ask("locate", path="btnLayer1"))  # it never stands still
        game.wait_for_map(2002)
        open_map(game, SMALL_MAP)
        game.see("btnSmallMonster/=太皇仙鹤")
        game.picture("heavens_map")
