"""The open world: walking, transports, jumps, flights, lines and the way back to the login."""

from journey import Journey
from sandbox.features import inhabitants, maps, statuses, story, world


def log_in_again(game):
    game.see("currentServer/=青玉京")
    game.tap("VersionNoticePanel/btnConfirm")  # this run has brought an update
    game.tap("btnLogin")
    game.wait_for_map(1012)


class World(Journey):
    def test_a_new_role_walks_through_the_town_and_comes_back_to_it(self):
        self.sandbox[world.World].still = True
        self.sandbox[story.Opening].skipped = True
        self.sandbox.create_character("bob", "先到")
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        game.tap("btnLogin")
        game.tap("tabSpiritSword")
        game.type("inputPlayerName", "先到")
        game.tap("btnCreate")
        game.see("=人物已存在！")
        game.type("inputPlayerName", "云中君")
        game.tap("btnCreate")
        game.wait_for_map(1012)
        game.see("GameActorUI/~云中君")

        game.tap_cell(106, 106)
        game.wait_for_cell(106, 106)
        game.see("GameActorUI/~青玉城主")
        game.advance(1)
        game.picture("town")

        game.lua("jade.MapLogic.instance:SwitchAccount()")
        game.see("currentServer/=青玉京")
        self.assertEqual(game.texts("GameActorUI"), [])
        log_in_again(game)
        self.assertEqual(game.cell, (106, 106))

    def test_another_line_has_the_same_npcs_and_other_people(self):
        with self.sandbox.lock:
            inhabitants.found_guilds(self.sandbox)  # as ./play does: the townsfolk's guild shows over their heads
        game = self.play("ann", cell=(112, 108))
        game.see("GameActorUI/~青莲剑宗")
        game.tap("=一线")
        game.tap("=二线")
        game.wait("jade.MapLogic.instance.line == 2")
        game.see("GameActorUI/~青玉城主")
        self.assertFalse(game.shows("GameActorUI/~青莲剑宗"))

    def test_monsters_leave_the_view_and_come_back(self):
        game = self.play("ann", map=1002, cell=(98, 88), still=False)
        count = "(function() local n = 0; for _ in pairs(jade.MapLogic.instance.roleMonsters) do n = n + 1 end; " \
                "return n end)()"
        game.wait(f"{count} == 6")
        game.advance(6)
        game.picture("valley")
        for cell, monsters in (((84, 122), 0), ((98, 84), 6)):
            game.lua("jade.WalkLogic.instance:runPlayerTo({}, {})".format(*cell))
            game.wait_for_cell(*cell)
            game.wait(f"{count} == {monsters}")

    def test_the_floating_maps_drift_under_a_sky(self):
        game = self.play("veteran", map=1003, cell=(78, 124))
        game.see("GameActorUI/=青玉京")
        game.see("mapbackground/second/back0_0")
        game.advance(2)
        game.picture("isles")
        with self.sandbox.lock:
            maps.teleport(self.sandbox.session_of(game.character), 1001)
        game.wait_for_map(1001)
        game.see("mapbackground/moonFirst1_1")
        game.advance(2)
        game.picture("palace")

    def test_a_map_that_cannot_be_shown_leads_back_to_the_login(self):
        game = self.play("ann")
        with self.sandbox.lock:
            self.sandbox.session_of(game.character).send_action(maps.ACTION_CHANGEMAP, 4444, 4444, 5, 5, 1012, 4444)
        log_in_again(game)


WORLD_MAP, HEAVENS, SMALL_MAP = 310100, 310200, 310300
STARLIGHT = """(function()
    for _, effect in ipairs(jade.GameMain.effectScene.children) do
        if effect.name:find("fx_map_tianguang", 1, true) then return effect.activeSelf end
    end
    return false
end)()"""


def open_map(game, page):
    game.lua(f'jade.GameMain.evtMgr:dispatch("lua_open_dialog", {page}, nil, false)')


class Travel(Journey):
    def test_through_a_transport_and_over_a_jump(self):
        game = self.play("ann", level=12, map=1012, cell=(163, 110))
        game.tap_cell(168, 110)
        game.wait_for_map(1003)

        game.lua("jade.WalkLogic.instance:runPlayerTo(147, 70)")
        game.wait("jade.GameMain.player.isJumping", seconds=60)
        game.advance(0.4)
        game.picture("jump")
        game.wait_for_cell(147, 70)

    def test_a_walk_held_on_a_transport_by_a_fight_goes_through_when_it_ends(self):
        # The last blows of a fight follow the hero onto the transport: it refuses him while he fights, and lets him
        # through as soon as the fight is over, without another tap.
        game = self.play("ann", level=12, map=1012, cell=(163, 110))
        with self.sandbox.lock:
            statuses.attach(world.player_of(self.sandbox.session_of(game.character)), statuses.Status.FIGHT, 5)
        game.advance(0.5)
        game.tap_cell(168, 110)
        game.see("=战斗状态不能切换地图")
        game.wait_for_cell(168, 110)
        game.wait_for_map(1003, seconds=15)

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

    def test_a_flight_called_off_by_a_step_leaves_no_walk_for_a_later_one(self):
        game = self.play("ann", level=40)
        game.lua("jade.MapLogic.instance:AutoRunToMpos(1002, 98, 80)")
        game.see("TransferProgressbarTips")
        game.tap_cell(game.cell[0] + 3, game.cell[1])
        game.see_gone("TransferProgressbarTips")
        game.lua("jade.TransferProgressbarTips.Instance():Show(1002, 84, 122)")  # to the valley's landing cell
        game.wait_for_map(1002)
        game.advance(3)
        game.picture("landed_and_left_alone")
        self.assertEqual(game.cell, (84, 122))

    def test_the_small_map(self):
        game = self.play("ann", level=5, map=1002, cell=(84, 122))
        game.tap("txtMapLocation")
        game.see("btnSmallBoss")
        game.tap("goMapLine")
        game.advance(0.5)
        game.picture("lines")
        game.tap("goMapLine/btnLine[1]")
        game.wait("jade.MapLogic.instance.line == 2")
        game.wait_for_map(1002)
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
        self.assertTrue(game.eval(STARLIGHT))
        open_map(game, SMALL_MAP)
        game.see("btnSmallMonster/=太皇仙鹤")
        self.assertFalse(game.eval(STARLIGHT), "a dialog covers the starlight")
        game.picture("heavens_map")
        game.tap("MapDialog/btnClose")
        game.see_gone("MapDialog")
        self.assertTrue(game.eval(STARLIGHT))

        open_map(game, HEAVENS)  # the highest layer open to the veteran has a map of its own
        game.see("btnLayer7")
        game.tap_at(*game.ask("locate", path="btnLayer7"))
        game.wait_for_map(2008)
        game.see("RoleInfoPanel/~虚无天")
