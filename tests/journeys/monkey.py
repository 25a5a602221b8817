"""Random taps, drags and dialogs, with map changes, dropped sockets and relogins among them. The veteran first
opens every dialog of the game once, a few random moves in each; map changes lead to the open world, the team
dungeons' hall, the guild's boss ground and the daily dungeons.

MONKEY_STEPS and MONKEY_SEED give a longer run, or another: MONKEY_STEPS=200000 for a night under the sanitizers.
"""

import os
import random
import re
import sys
from collections import deque

from journey import Journey
from sandbox.features import dungeons, guild, guild_requests, maps

STEPS = int(os.environ.get("MONKEY_STEPS", 300))
SEED = int(os.environ.get("MONKEY_SEED", 1))
WIDTH, HEIGHT = 1280, 720
OPEN_GROUND = (WIDTH * 0.6, HEIGHT * 0.55)
OPEN_WORLD = (1012, 1002, 1003)
TEAM_HALL = 25005
DAILY_DUNGEONS = (1, 2, 3, 28)
GUILD_LEVEL = 2  # the guild's boss needs it
MOVES_IN_EACH_DIALOG = 2
STEPS_BETWEEN_CHECKS = 150
RECOVERY_ROUNDS = 300
HISTORY = 40
PROGRESS_STEPS = 1000  # a long run says how far it has come, and each new fault as it finds it
BLANK_SHARE, WAY_OUT_SHARE = 0.1, 0.75
WAY_OUT = re.compile("close|back|mask|skip|confirm|cancel|btnLogin|reborn|revive|bg", re.IGNORECASE)
WORDS = ["你好", "jade", "[url=x]", "[ff0000]", "/emoji_1$", "@{", "999999999999", "'; --", "😀", " "]


class Monkey(Journey):
    def test_veteran(self):
        self.run_wild("veteran")

    def test_newcomer(self):
        self.run_wild("ann")

    def test_the_way_out_of_a_tip_may_be_its_blank_space(self):
        self.random, self.history = random.Random(SEED), []
        self.game = self.play("ann")
        self.game.lua("jade.SharePanel.Show(jade.SHARE_TYPE.PLAYER_INFO)")
        self.game.see("SharePanel/previewPart")
        self.assert_not_stuck()
        self.assertFalse(self.game.shows("SharePanel"))

    def run_wild(self, account):
        self.random = random.Random(SEED)
        self.game = game = self.play(account, still=False)
        self.history = deque(maxlen=HISTORY)
        self.functions = [row["id"] for row in self.sandbox.db.rows("client_distribute")]
        self.random.shuffle(self.functions)
        self.next_function = 0
        # Going on after a fault lets a long run report every one, each with the steps that led to it.
        game.tolerate("")
        self.found = found = {}
        if account == "veteran":
            self.every_dialog()
        moves = {self.tap_widget: 600, self.tap_anywhere: 130, self.drag: 90, self.hold: 30, self.type: 30,
                 self.pause: 60, self.open_dialog: 50, self.change_map: 5, self.drop_socket: 3, self.relogin: 2}
        for step in range(1, STEPS + 1):
            move, = self.random.choices(list(moves), list(moves.values()))
            self.step(step, move)
        self.assertFalse(found, "\n".join("\n  ".join([fault, *steps]) for fault, steps in found.items()))

    def step(self, step, move):
        self.history.append(f"{step}: {move.__name__} {move() or ''}")
        if step % STEPS_BETWEEN_CHECKS == 0:
            self.assert_not_stuck()
        while self.game.faults:
            fault = re.sub(r"\d+", "#", self.game.faults.pop())
            if fault not in self.found:
                self.found[fault] = list(self.history)
                print(f"step {step}: {fault}", file=sys.stderr, flush=True)
        if step % PROGRESS_STEPS == 0:
            print(f"step {step}: {len(self.found)} faults, {len(self.sandbox.faults)} in the sandbox", file=sys.stderr,
                  flush=True)

    def every_dialog(self):
        """Each dialog once, with a map change, a dropped socket or a relogin after some of them."""
        step = 0
        for _ in self.functions:
            self.step(step := step + 1, self.open_dialog)
            for _ in range(MOVES_IN_EACH_DIALOG):
                self.step(step := step + 1, self.tap_widget)
            if self.random.random() < 0.1:
                self.step(step := step + 1, self.random.choice([self.change_map, self.drop_socket, self.relogin]))
        self.assert_not_stuck()

    def assert_not_stuck(self):
        """A player who taps what looks like a way out gets back to the map."""
        game = self.game
        tried = deque(maxlen=HISTORY)
        for _ in range(RECOVERY_ROUNDS):
            in_world = game.eval("jade.GameMain.isLoginOK and jade.GameMain.player ~= nil")
            if in_world and not (cover := game.ask("taker", x=OPEN_GROUND[0], y=OPEN_GROUND[1])):
                return
            tried.append(self.way_out())
            game.advance(0.4)
        game.picture(f"stuck_{SEED}")
        state = game.lua(f"""local map, screen = jade.MapLogic.instance, jade.LoadScenePanel.Instance
            return string.format("in the world: %s; changing map: %s; loading screen: %s (%s); ground under: %s",
                {"true" if in_world else "false"}, tostring(map.isChangingMap), tostring(screen.isOpened),
                tostring(screen.showType), "{cover if in_world else '?'}")""")
        shown = [line.strip() for line in game.dump("UIRoot").splitlines() if line.startswith("    ") and
                 not line.startswith("      ")]
        # A fault on the way in, such as one that kept the loading screen from closing, tells more than the taps.
        faults = [*getattr(self, "found", {}), *game.faults]
        self.fail("\n  ".join([f"stuck; see pictures/monkey/stuck_{SEED}.png", *self.history, "then tried:", *tried,
                                state, "shown:", *shown, "faults so far:", *faults, game.log[-3000:]]))

    def way_out(self):
        """Mostly what looks like a way out, sometimes anything, and sometimes the blank space that closes a tip."""
        chance = self.random.random()
        if chance < BLANK_SHARE:
            return f"anywhere {self.tap_anywhere()}"
        return self.tap_widget(WAY_OUT if chance < BLANK_SHARE + WAY_OUT_SHARE else None)

    def point(self):
        return self.random.uniform(0, WIDTH), self.random.uniform(0, HEIGHT)

    def target(self, pattern=None):
        """The point and path of a widget that nothing covers; any point when there is none."""
        candidates = [target for target in self.game.ask("targets")
                      if not pattern or pattern.search(target[2].rpartition("/")[2])]
        self.random.shuffle(candidates)
        return next((target for target in candidates if self.game.ask("taker", x=target[0], y=target[1]) == target[2]),
                    (*self.point(), "anywhere"))

    def tap_widget(self, pattern=None):
        *point, path = self.target(pattern)
        self.game.tap_at(*point)
        return path

    def tap_anywhere(self):
        self.game.tap_at(*(point := self.point()))
        return point

    def drag(self):
        x, y, path = self.target()
        self.game.pointer("down", x, y)
        for _ in range(2):
            x, y = x + self.random.uniform(-200, 200), y + self.random.uniform(-200, 200)
            self.game.pointer("move", x, y)
        self.game.pointer("up", x, y)
        return path

    def hold(self):
        x, y, path = self.target()
        self.game.pointer("down", x, y)
        self.game.advance(0.3)
        self.game.pointer("up", x, y)
        return path

    def type(self):
        self.game.ask("type", text=(text := "".join(self.random.choices(WORDS, k=2))))
        self.game.key(self.random.choice(["enter", "backspace", "left"]))
        return text

    def pause(self):
        self.game.advance(self.random.choice([0.1, 0.2, 0.6]))

    def open_dialog(self):
        """The functions in turn, in a shuffled order, so that a run reaches each one as early as it can."""
        function = self.functions[self.next_function % len(self.functions)]
        self.next_function += 1
        self.game.lua(f"""if jade.GameMain.isLoginOK and jade.GameMain.player and jade.DistributeLogic.IsOpen({function})
            then jade.DialogUtils.OpenDialog({function}) end""")
        return function

    def change_map(self):
        with self.sandbox.lock:
            session = self.sandbox.session_of(self.game.character)
            if session not in self.sandbox.servers[1].players():
                return None
            if session[dungeons.Run].config:
                dungeons._leave(session)
            way = self.random.choice([self.to_open_world, self.to_team_hall, self.to_guild_boss, self.to_dungeon])
            return way(session)

    def to_open_world(self, session):
        maps.teleport(session, map_id := self.random.choice(OPEN_WORLD))
        return map_id

    def to_team_hall(self, session):
        maps.teleport(session, TEAM_HALL)
        return TEAM_HALL

    def to_guild_boss(self, session):
        """The guild's own, in a guild of the hero's making if its taps have left the last one."""
        own = guild.guild_of(session.character, session.sandbox)
        if not own:
            own = guild.found(session.sandbox, session.character, "青玉盟")
            own.level = GUILD_LEVEL
        if guild._boss_state(session, own) != guild.BOSS_UP:
            own.boss_day, own.boss_ends, own.boss_stage = guild._today(session), session.clock.now() + guild.BOSS_SECONDS, None
        guild_requests._enter_boss(session, own, None)
        return guild.BOSS_MAP

    def to_dungeon(self, session):
        """A daily dungeon, its entries counted afresh: the monkey may enter as often as it likes."""
        session.character[dungeons.DungeonRecord].used.clear()
        dungeons._enter(session, dungeon := self.random.choice(DAILY_DUNGEONS), 1)
        return f"dungeon {dungeon}"

    def drop_socket(self):
        self.sandbox.servers[1].drop_connections()

    def relogin(self):
        self.game.lua("if jade.GameMain.isLoginOK then jade.LoginLogic.instance:SwitchAccount() end")
