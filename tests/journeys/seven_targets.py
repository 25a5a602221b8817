"""The seven-day targets on the third day of a new server: the day tabs, a day not yet open refused, a fight-power
target reached by a rise of the fight power and reported, a target received and a points box opened."""

from journey import Journey
from sandbox.features import levels, open_server, seven_targets

ICON = "activityIconContainer/470000"
DIALOG = "sevenTargetDialog"
LEVEL_RACE, FIGHT_POWER = 1, 2
ROW = f"{DIALOG}/scrollView/grid/target"


class SevenTargets(Journey):
    def test_targets_of_the_third_day(self):
        with self.sandbox.lock:
            open_server.open_week(self.sandbox, 1, 2)
        game = self.play("veteran", level=35)
        own = game.character[seven_targets.Targets]
        game.wait("jade.SevenTargetLogic.GetOpenServerDay() == 3")
        # The day's level targets are reached: the icon glows for them.
        game.wait("jade.SevenTargetLogic.instance:GetDayNoticeStatus(1) == 1")
        game.wait("jade.DistributeLogic.GetData(470000).IsShowEffect")

        # The fight-power target counts its rise from what the hero has now less its 500: reached at one more.
        game.advance(2)
        power = game.eval("jade.GameMain.playerInfo.fightPower")
        with self.sandbox.lock:
            seven_targets.set_base(game.character, FIGHT_POWER, 1, power - 500)

        game.tap(ICON)
        game.see(f"{DIALOG}/BoxAwardProgress/box7")
        # Day 1 has something to receive, so it opens first, on its level race.
        game.see(f"{DIALOG}/dayToggleContainer/day1/headImg")
        game.see(f"{DIALOG}/dayToggleContainer/day1/iconRedPoint")
        game.see(f"{ROW}1/btnReceive")
        self.assertEqual(game.text(f"{ROW}1/txtRequireValue"), "等级：10/10")
        game.advance(1)
        game.picture("level_race")

        game.tap(f"{DIALOG}/dayToggleContainer/day5")
        game.see("=未到活动日期，活动未开启")
        game.see(f"{DIALOG}/dayToggleContainer/day1/headImg")
        self.assertFalse(game.shows(f"{DIALOG}/dayToggleContainer/day5/headImg"))

        game.tap(f"{ROW}1/btnReceive")
        game.wait(lambda: own.states[LEVEL_RACE][1][1] == seven_targets.RECEIVED, "the first level target received")
        game.wait("jade.SevenTargetLogic.instance.progressValue == 2")
        game.see(f"{ROW}1/iconReceived")

        game.tap(f"{DIALOG}/taskTypeToggleContainer/task2")
        game.wait(lambda: game.text(f"{ROW}1/txtRequireValue") == "提升：500/500",
                  "the rise of exactly 500, not yet enough")
        game.see(f"{ROW}1/btnGoto")
        with self.sandbox.lock:
            session = self.sandbox.session_of(game.character)
            levels.gain_experience(session, session.db.row(levels.LEVELS, id=35)["exp"])
        game.wait(lambda: own.states[FIGHT_POWER][1][1] == seven_targets.CLAIMABLE, "the report of the target")
        game.see(f"{ROW}1/btnReceive")
        game.see(f"{DIALOG}/taskTypeToggleContainer/task2/iconRedPoint")
        # The new level's own notices go by themselves.
        game.see_gone("AchieveNoticeTip/closeBg")
        game.see_gone("ActivityPreviewPanel")
        game.advance(1)
        game.picture("fight_power")
        game.tap(f"{ROW}1/btnReceive")
        game.wait(lambda: own.points == 4, "the points of both targets")

        game.tap(f"{DIALOG}/taskTypeToggleContainer/task1")
        for row in (2, 3):
            game.see(f"{ROW}{row}/btnReceive")
            game.tap(f"{ROW}{row}/btnReceive")
        game.wait(lambda: own.points == 9, "the points of the level race")
        game.see(f"{DIALOG}/BoxAwardProgress/box1/boxBg")
        self.assertEqual(game.text(f"{DIALOG}/txtProgressValue"), "进度值：9")
        game.tap(f"{DIALOG}/BoxAwardProgress/box1/btnBox")
        game.wait(lambda: own.boxes == 1, "the first box opened")
        game.see("AwardItemsTip")
        game.see(f"{DIALOG}/BoxAwardProgress/box1/imgHasOpen")
        game.advance(1)
        game.picture("box")
