"""The boss hub: a wild boss followed across a relogin, a kill chance bought, the way to the boss and its kill; a VIP
trials boss challenged, killed and counted as fought."""

from journey import Journey
from sandbox.features import bosses, client_control, dreamland, items, tasks

PLAINS, OX, TOWN, TRIALS_MAP = 1002, 12001, 1012, 21042
KUNLUN, MOUNTAIN_LORD = 30102, 16101
FOURTH_LAYER, SKY_FOX = 25203, 4130301
DREAMLAND = "jade.ChallengeDreamlandLogic.Instance"
HUB = "jade.ChallengeBossLogic.Instance"
TRIALS = "jade.ChallengeTrialsLogic.instance"
DREAMLAND_LEVEL, FIRST_DUNGEON_TASK, GUIDES_SLOT = 40, 4210, 4


def fold_stands_clear(test, game, trace):
    """A trace's fold button stands beside what it slides away, below the hero's fight power and life."""
    fold, head = (game.see(path)["rect"] for path in (f"{trace}/btnOpen", "RoleInfoPanel/ribbon"))
    test.assertTrue(fold[3] <= head[1] or head[2] <= fold[0], f"{trace}: the fold button at {fold} on the head {head}")


class Bosses(Journey):
    def open_dreamland(self, seconds):
        """The veteran in town with `seconds` of barrier time, on the BOSS dialog's dreamland tab."""
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            game.character[dreamland.Barrier].seconds = seconds
        game.wait(f"{DREAMLAND}:GetLeftTime() > 0", "the barrier time")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togSelf")
        return game

    def test_follow_a_wild_boss_relog_buy_a_kill_and_kill_it(self):
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        game.wait(f"{HUB}.leftWildAtkNum == 5", "the kill chances")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.see("WildBossPanel/btnGo")
        game.tap("WildBossPanel/cbRefreshNotice")
        game.tap("MessageBox/Panel/btnConfirm")
        game.wait(f"{HUB}:IsFollowed({OX})", "the follow")
        game.tap("challengebossdialog/header/btnClose")
        game.close()  # a new session of the client: only the server remembers the follow
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        game.wait(f"{HUB}:IsFollowed({OX})", "the follow to come back from the server")
        self.assertEqual(game.eval(f"#{HUB}.serverBossNotices"), 1)

        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.see("WildBossPanel/btnGo")
        self.assertEqual(game.text("WildBossPanel/leftAwardTimes"), "5/5")
        self.assertEqual(game.text("WildBossPanel/txtMap"), "所在地图：桃溪村1线")
        # The kills that pay stand on the selected boss's side, not over its figure.
        side = game.see("WildBossPanel/txtMap")["rect"][0]
        self.assertGreaterEqual(game.see("WildBossPanel/=获奖次数")["rect"][0], side)
        # The figure's pedestal stands in the middle of the page, over its refresh notice, clear of the list and of
        # the selected boss's side.
        pedestal = game.see("challengebossdialog/objDizuo")["rect"]
        notice = game.see("WildBossPanel/cbRefreshNotice")["rect"]
        self.assertAlmostEqual(pedestal[0] + pedestal[2], notice[0] + notice[2], delta=4)
        self.assertLess(game.see("WildBossPanel/traScrollView")["window"][2], pedestal[0])
        self.assertLess(pedestal[2], side)
        game.advance(1)
        game.picture("boss_dialog_wild")
        game.tap("WildBossPanel/btnAddTimes")
        game.tap("MessageBox4/Panel/btnConfirm")
        game.wait(f"{HUB}.hasBuyAtkNum == 1 and {HUB}.leftWildAtkNum == 6", "the bought chance")
        game.wait("jade.ChallengeBossDialog.opened() ~= nil", "the dialog")
        game.tap("challengebossdialog/leftTab/togWorld")
        game.wait("jade.ChallengeBossDialog.opened().funID == 330300", "the world tab")
        game.tap("challengebossdialog/leftTab/togWild")
        game.see("WildBossPanel/btnGo")
        game.tap("WildBossPanel/btnGo")
        game.see_gone("challengebossdialog")
        game.wait(f"{HUB}.leftWildAtkNum == 5", "the ox king to fall", seconds=60)
        game.wait(f"{HUB}:GetWildBossRefreshLeftTime({OX}) > 0", "its wait for the refresh")
        self.assertEqual(game.character[bosses.BossRecord].chances, 5)
        game.picture("wild_boss_killed")

    def test_with_no_kills_left_a_wild_boss_is_fought_for_a_point_a_blow_and_the_hero_is_told(self):
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        with self.sandbox.lock:
            game.character[bosses.BossRecord].chances = 0
        game.close()
        game = self.play("veteran", map=PLAINS, cell=(150, 150))
        game.wait(f"{HUB}.leftWildAtkNum == 0", "no kill chances")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("WildBossPanel/btnGo")
        game.tap("MessageBox4/Panel/btnConfirm")
        # The reminder waited for an answer of the content's monster check, which no script gave.
        game.see("MessageErrorAndUserInfo/=剩余击杀次数为0，造成1点成伤害", seconds=60)

    def test_a_world_boss_in_its_window_inspired_ranked_killed_and_left(self):
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=16, minute=5, second=0))
        game = self.play("veteran", map=TOWN)
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togWorld")
        game.see("WorldBossPanel/btnGo")
        game.wait(f"{HUB}.bossInfos[{MOUNTAIN_LORD}] ~= nil and {HUB}.bossInfos[{MOUNTAIN_LORD}].isAlive == 1",
                  "the world boss alive in its window")
        game.advance(1)
        self.assertFalse(game.shows("PowerUpdatePanel"), "the login's fight power waits for the main screen")
        game.picture("boss_dialog_world")
        game.tap("WorldBossPanel/btnGo")
        game.wait_for_map(KUNLUN)
        game.see("WorldBossTracePanel/btnInspire")
        self.assertEqual(game.eval(f"{HUB}.worldBossEnterTime"), 1)

        game.tap("WorldBossTracePanel/btnInspire")
        game.see("WorldBossTracePanel/goInspireTip/btnTipInspire")
        game.tap("WorldBossTracePanel/goInspireTip/btnTipInspire")
        game.wait(f"{HUB}.inspireCountDict[{KUNLUN}] == 1", "the first inspire")
        self.assertEqual(game.text("WorldBossTracePanel/goInspireTip/btnTipInspire/txtTipInspire"), "继续鼓舞")
        game.tap("WorldBossTracePanel/goInspireTip/btnTipClose")

        game.picture("world_boss_trace_awards")
        fold_stands_clear(self, game, "WorldBossTracePanel")
        game.tap("WorldBossTracePanel/goTracePart/togDamage")
        game.wait("jade.ChallengeBossLogic.Instance:hasMyRankInfo()", "the hero's place in the ranking", seconds=60)
        game.picture("world_boss_trace")
        game.see("GodBossDeadPanel/Panel/content/btnConfirm", seconds=90)
        game.picture("world_boss_dead")
        game.tap("GodBossDeadPanel/Panel/content/btnConfirm")
        game.tap("WorldBossTracePanel/btnExit")
        game.wait_for_map(TOWN)
        game.see_gone("MainTopRightPanel/btnDuplicateExit")
        game.wait("jade.ChallengeBossDialog.opened() ~= nil and jade.ChallengeBossDialog.opened().funID == 330300",
                  "the world tab again")
        game.tap("WorldBossPanel/btnRecord")
        game.see(f"ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo1/={game.character.name}")
        game.picture("world_boss_killers")

    def test_a_dreamland_layer_fought_until_its_time_runs_out(self):
        game = self.open_dreamland(seconds=40)
        game.see("DreamlandBossPanel/rightPanel/bottomBg/btnFight")
        self.assertEqual(game.text("DreamlandBossPanel/rightPanel/bottomBg/btnSelectLayer/txtSelectLayer"), "第四层")
        game.advance(1)
        game.picture("boss_dialog_dreamland")
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnFight")
        game.wait_for_map(FOURTH_LAYER)
        game.see("DreamlandTracePanel/Panel/tracePart")
        # The entry hint's answers stand on its picture, not below it over the chat.
        hint = game.see("DreamlandTracePanel/Panel/centerPart/bg")["rect"]
        for answer in ("togCheck", "btnConfirm"):
            rect = game.see(f"DreamlandTracePanel/Panel/centerPart/{answer}")["rect"]
            self.assertTrue(hint[0] <= rect[0] and rect[2] <= hint[2] and hint[1] <= rect[1] and rect[3] <= hint[3],
                            f"{answer} at {rect} off the hint's picture {hint}")
        game.tap("DreamlandTracePanel/Panel/centerPart/btnConfirm")
        game.tap("DreamlandTracePanel/Panel/tracePart/list/grid/goDreamlandTraceRender")
        game.wait(f"not {DREAMLAND}:GetSelfBossInfo(4, {SKY_FOX}):isAlive()", "the sky fox to fall", seconds=60)
        game.advance(1)
        game.picture("dreamland_trace")
        fold_stands_clear(self, game, "DreamlandTracePanel")
        game.see("DreamlandTracePanel/Panel/midTimePart", seconds=60)
        game.wait_for_map(TOWN, seconds=60)
        # The end of the stay travels in whole seconds, so the client may leave up to one early.
        self.assertLessEqual(game.eval(f"{DREAMLAND}:GetLeftTime()"), 1000)

    def test_the_dreamland_guide_outlasts_the_levels_won_behind_its_preview(self):
        # Auto fight goes on while the dreamland's preview stands, and may lift the hero two levels more before he
        # closes it: the finger still goes to the boss button.
        with self.sandbox.lock:
            character = self.sandbox.create_character("reader", "reader")
            tasks.skip_to(character, self.sandbox.db, FIRST_DUNGEON_TASK)
            character[tasks.Journal].tasks[FIRST_DUNGEON_TASK] = tasks.Task(tasks.State.FINISHED, times=1)
            character[client_control.Slots].texts[GUIDES_SLOT] = "1-2-8-7-10-6-5-3-9"
        game = self.play("reader", level=DREAMLAND_LEVEL - 1, map=TOWN)
        self.rise_behind_preview(game, DREAMLAND_LEVEL, 2)
        game.see("GuideHotspotNewPanel/=点击这里挑战BOSS")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.see("GuideHotspotNewPanel/=点击个人")
        game.close()

    def test_the_barrier_time_asked_for_goes_with_its_tab(self):
        """Asked for just before another tab, it would come up under that tab's panel and keep the dialog from closing;
        asked for on its own tab, it stands over the boss."""
        game = self.play("veteran", map=TOWN)
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togSelf")
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnAddTime")
        game.tap("challengebossdialog/leftTab/togTrials")
        game.see("TrialsPanel/trialsRenderScrollView/onePage/trialsCell1/btnChallenge")
        game.advance(1)
        self.assertFalse(game.shows("DreamlandBarrierPanel"))
        game.tap("challengebossdialog/leftTab/togSelf")
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnAddTime")
        game.see("DreamlandBarrierPanel/btnUse")
        self.assertFalse(game.eval("jade.GameMain.ui3DCamera.enabled"), "the boss would stand over the box")
        game.tap("DreamlandBarrierPanel/btnClose")
        game.see_gone("DreamlandBarrierPanel")
        self.assertTrue(game.eval("jade.GameMain.ui3DCamera.enabled"))
        game.tap("challengebossdialog/header/btnClose")
        game.see_gone("challengebossdialog")

    def test_a_barrier_token_from_the_bag_adds_half_an_hour(self):
        game = self.play("veteran", map=TOWN)
        with self.sandbox.lock:
            self.assertTrue(items.give(self.sandbox.session_of(game.character), dreamland.TOKEN))
        in_bag = f"jade.ItemLogic.instance:CheckItemCountInPackage({dreamland.TOKEN})"
        game.wait(f"{in_bag} == 1", "the token in the bag")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togSelf")
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnAddTime")
        game.see("DreamlandBarrierPanel/btnUse")
        self.assertEqual(game.text("DreamlandBarrierPanel/txtTokens"), "拥有结界令：1")
        with self.sandbox.lock:
            seconds = game.character[dreamland.Barrier].seconds
        game.tap("DreamlandBarrierPanel/btnUse")
        game.see_gone("DreamlandBarrierPanel")
        game.wait(f"{in_bag} == 0", "the token spent")
        with self.sandbox.lock:
            self.assertEqual(game.character[dreamland.Barrier].seconds, seconds + dreamland.TOKEN_SECONDS)
        self.assertFalse(game.shows("=该物品不可以使用"))

    def test_without_a_barrier_token_the_box_leads_to_the_mall_that_sells_them(self):
        # 使用结界令 with none in the bag said 结界令不足, and no screen of the game sold or gave one.
        game = self.play("veteran", map=TOWN)  # his tokens lie in the storage
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togSelf")
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnAddTime")
        game.see("DreamlandBarrierPanel/btnUse")
        self.assertEqual(game.text("DreamlandBarrierPanel/txtTokens"), "拥有结界令：0")
        game.tap("DreamlandBarrierPanel/btnUse")
        game.see("ItemGuideTips/=结界令")
        game.tap("ItemGuideTips/=绑元商城")
        game.see_gone("ItemGuideTips")
        game.tap("BindingMoneyPanel/=结界令")
        game.tap("BindingMoneyPanel/btnBuy")
        in_bag = f"jade.ItemLogic.instance:CheckItemCountInPackage({dreamland.TOKEN})"
        game.wait(f"{in_bag} == 1", "the token bought")

    def test_the_barrier_time_runs_on_in_its_box_inside_a_layer(self):
        game = self.open_dreamland(seconds=600)
        game.tap("DreamlandBossPanel/rightPanel/bottomBg/btnFight")
        game.wait_for_map(FOURTH_LAYER)
        game.tap("DreamlandTracePanel/Panel/centerPart/btnConfirm")
        game.tap("DreamlandTracePanel/Panel/tracePart/duplicateTimePart/btnTicketNotice")
        game.see("DreamlandBarrierPanel/txtLeft")
        first = game.text("DreamlandBarrierPanel/txtLeft")
        game.advance(3)
        self.assertNotEqual(game.text("DreamlandBarrierPanel/txtLeft"), first, "the box kept the time it opened with")
        game.tap("DreamlandBarrierPanel/btnClose")
        game.see_gone("DreamlandBarrierPanel")
        game.advance(2)  # its ticks end with it

    def test_a_trials_boss_falls_and_counts_as_fought(self):
        game = self.play("veteran", map=TOWN)
        game.wait(f"{TRIALS}:GetBossCanChallengeNum() > 0", "the open trials bosses")
        open_before = game.eval(f"{TRIALS}:GetBossCanChallengeNum()")
        game.tap("MainTopRightPanel/btnChallengeBoss")
        game.tap("challengebossdialog/leftTab/togTrials")
        first = "TrialsPanel/trialsRenderScrollView/onePage/trialsCell1"
        self.assertEqual(game.text(f"{first}/txtVipExclusive"), "贵族 2 专属")
        game.advance(1)
        game.picture("boss_dialog_trials")
        game.tap(f"{first}/btnChallenge")
        game.wait_for_map(TRIALS_MAP)
        game.see("btnDuplicateExit")
        game.tap("btnStartAutoFight")
        game.wait(f"jade.CommonStepDuplicateLogic.Instance:CheckBossHasKilled(1)", "the trials boss to fall", seconds=60)
        game.picture("trials_boss_killed")
        game.advance(25)  # the dungeon lets the hero go by itself
        game.wait_for_map(TOWN)
        # Back in town the dialog opens on the trials again, the fought boss marked killed.
        game.see(f"{first}/objKilled")
        game.wait(f"{TRIALS}:ChallengeVip()[1].times == 1", "the fought boss's count")
        self.assertEqual(game.eval(f"{TRIALS}:GetBossCanChallengeNum()"), open_before - 1)
