"""One running game, and what a player can do with it."""

import json
import os
import subprocess
from contextlib import suppress
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("JADEWAY_BUILD", ROOT / "build/dev")).resolve()
CONTENT = BUILD / "content"
PICTURES = BUILD / "pictures"

FRAME_SECONDS = 0.02
DRAG_STEPS = 8
EXIT_SECONDS = 120


class Refused(AssertionError):
    """The driver could not do what was asked: a widget is missing or covered, or a script failed."""


class Client:
    """Paths name shown nodes, each step at any depth below the last: "BagDialog/btnSort", "cell[2]", "=确定" (a label
    with that text), "~金币" (one that holds it). Screen points are pixels from the bottom-left corner.
    """

    def __init__(self, journey, data, options, environment=()):
        self.journey = journey
        self.data = data
        self.faults = []
        self.tolerated = []
        self.has_quit = False
        self.character = None  # the sandbox's, after `Journey.play`
        data.mkdir(parents=True, exist_ok=True)
        self._errors = data / "stderr.txt"
        with self._errors.open("w") as errors:
            self._process = subprocess.Popen(
                [BUILD / "bin/jadeway_driver", "--data-dir", data, *options], encoding="utf-8", errors="replace",
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors,
                env=os.environ | {"SDL_AUDIODRIVER": "dummy", "TZ": "CST-8"} | dict(environment))

    def ask(self, command, **arguments):
        """Sends the driver one command. A fault that is not tolerated fails the journey at once."""
        try:
            print(json.dumps({"do": command} | arguments), file=self._process.stdin, flush=True)
            reply = json.loads(self._process.stdout.readline())
        except (BrokenPipeError, json.JSONDecodeError):
            raise AssertionError(f"the game ended with code {self._process.wait()}\n{self.log[-6000:]}") from None
        self.faults += reply["faults"]
        if unexpected := [fault for fault in reply["faults"] if not any(text in fault for text in self.tolerated)]:
            raise AssertionError("\n".join(["the game reported faults:", *unexpected]))
        if "error" in reply:
            raise Refused(reply["error"])
        return reply["result"]

    def tolerate(self, text):
        """Lets faults that hold this text pass; they are kept in `faults`."""
        self.tolerated.append(text)

    @property
    def pid(self):
        return self._process.pid

    @property
    def log(self):
        return self._errors.read_text(errors="replace")

    def close(self):
        """Quits in good order; a crash or a leak on the way out fails the journey."""
        if self in self.journey.clients:
            self.journey.clients.remove(self)
            self._process.communicate(timeout=EXIT_SECONDS)
            assert self._process.returncode == 0, f"exit code {self._process.returncode}\n{self.log[-6000:]}"

    def pull_the_plug(self):
        """Kills the process, from any thread. Call `kill` afterwards to clean up."""
        self._process.kill()

    def kill(self):
        self.journey.clients.remove(self)
        self.pull_the_plug()
        with suppress(BrokenPipeError):
            self._process.communicate()

    # Looking

    def find(self, path):
        """The name, text, sprite, a texture widget's texture ("" for none) and the one its layout names ("wanted"),
        value, a toggle's exclusive group, screen rect and a scroll view's window (where they have one) of each shown
        node on that path."""
        return self.ask("find", path=path)

    def shows(self, path):
        return bool(self.find(path))

    def see(self, path, seconds=30):
        """Waits for a node to show, and gives what `find` tells of it."""
        return self.wait(lambda: self.find(path), f"{path} to show", seconds)[0]

    def see_gone(self, path, seconds=30):
        self.wait(lambda: not self.find(path), f"{path} to go", seconds)

    def text(self, path):
        return self.see(path)["text"]

    def texts(self, path=""):
        """The texts of all shown labels on and below a node."""
        def walk(node):
            return ([node["text"]] if node.get("text") else []) + [t for child in node["children"] for t in walk(child)]
        return walk(self.ask("tree", path=path))

    def dump(self, path=""):
        """The shown tree as indented lines, for a person to read."""
        def lines(node, depth):
            children = node.pop("children")
            yield "  " * depth + " ".join([node.pop("name"), *(f"{key}={value}" for key, value in node.items())])
            for child in children:
                yield from lines(child, depth + 1)
        return "\n".join(lines(self.ask("tree", path=path), 0))

    def picture(self, name):
        """Saves build/PRESET/pictures/JOURNEY/NAME.png, and gives the frame's draw calls and triangles."""
        return self.ask("picture", file=str(PICTURES / self.journey.name / f"{name}.png"))

    def lua(self, code):
        """Runs a script and gives what it returns: nothing, one value, or a list of several."""
        results = self.ask("lua", code=code)
        return results if len(results) > 1 else next(iter(results), None)

    def eval(self, expression):
        return self.lua(f"return {expression}")

    @property
    def cell(self):
        """Where the hero's actor stands: (column, row)."""
        return tuple(self.lua("local hero = jade.GameMain.player; return hero.nodeX, hero.nodeY"))

    @property
    def map(self):
        return self.eval("jade.MapLogic.instance.pMapID")

    def whereabouts(self):
        """The map, the hero's cell and the screens shown, for a failure's report; what cannot be had is left out."""
        try:
            place = self.lua("""local map, hero = jade.MapLogic.instance, jade.GameMain.player
                if not (map and hero) then return "not in the world" end
                return string.format("map %s, cell %d %d", tostring(map.pMapID), hero.nodeX, hero.nodeY)""")
            shown = [line.split()[0] for line in self.dump("UIRoot").splitlines()
                     if line.startswith("    ") and not line.startswith("      ")]
            return f"{place}; shown: {', '.join(shown)}"
        except (AssertionError, Refused) as error:
            return f"whereabouts unknown: {error}"

    # Waiting

    def wait(self, condition, what="a condition", seconds=30):
        """Lets virtual time pass until a function, or a Lua expression, gives something true; gives that."""
        if isinstance(condition, str):
            expression = what = condition
            return self.journey.wait(lambda: self.eval(expression), what, seconds)
        return self.journey.wait(condition, what, seconds)

    def wait_for_map(self, map_id=None, seconds=60):
        """Waits until the hero stands on a map, or on that one, and the loading screen has gone."""
        standing = """(function(map) return map.player and map.player.isReady and not map.isChangingMap
            and jade.GameMain.isLoginOK and not jade.LoadScenePanel.Instance.isOpened end)(jade.MapLogic.instance)"""
        self.wait(lambda: self.eval(standing) and map_id in (None, self.map), f"map {map_id or ''}", seconds)

    def wait_for_cell(self, column, row, seconds=60):
        """Waits until the hero stands still on a cell."""
        self.wait(lambda: self.cell == (column, row) and not self.eval("jade.GameMain.player.isMoving"),
                  f"the hero at {column}, {row}", seconds)

    def advance(self, seconds):
        self.journey.advance(seconds)

    # Acting

    def locate(self, path, seconds=30):
        """Waits until a node stands still and a tap would reach it; gives the screen point."""
        points = [None]

        def still():
            points.append(self.ask("locate", path=path))
            return points[-1] == points[-2] and points[-1]
        return self.journey.wait(still, f"{path} to take a tap", seconds, poll=FRAME_SECONDS)

    def tap(self, path, seconds=30):
        self.tap_at(*self.locate(path, seconds))

    def tap_at(self, x, y):
        self.pointer("down", x, y)
        self.pointer("up", x, y)

    def tap_world(self, x, y, z):
        """Taps the map where the main camera shows that point."""
        *point, cover = self.ask("project", world=[x, y, z])
        assert cover is None, f"{cover} covers the map at {point}"
        self.tap_at(*point)

    def tap_cell(self, column, row, height=0):
        """Taps a cell of the map, or with a `height` of about 1, whoever stands on it."""
        x, z = self.lua(f"local at = jade.MapNode.request({column}, {row}).worldPosition; return at.x, at.z")
        self.tap_world(x, height, z)

    def pointer(self, action, x, y):
        """The pointer going "down", "up" or, with "move", elsewhere, and the frame that takes it."""
        self.ask("pointer", action=action, x=x, y=y)
        self.deliver()

    def deliver(self):
        """A frame, and more while the game holds back what was posted, as it does while a window is being placed."""
        self.advance(FRAME_SECONDS)
        self.journey.wait(lambda: not self.ask("pending"), "the game to take what was posted", 1, poll=FRAME_SECONDS)

    def drag(self, path, dx, dy, hold=0.0):
        """Presses a node, moves by so many pixels, and lets go after `hold` seconds."""
        self.drag_at(*self.locate(path), dx, dy, hold)

    def drag_at(self, x, y, dx, dy, hold=0.0):
        """The same from a screen point."""
        self.pointer("down", x, y)
        for step in range(1, DRAG_STEPS + 1):
            self.pointer("move", x + dx * step / DRAG_STEPS, y + dy * step / DRAG_STEPS)
        self.advance(hold)
        self.pointer("up", x + dx, y + dy)

    def type(self, path, text):
        """Taps a text input and replaces what it holds."""
        self.tap(path)
        self.ask("key", name="end")
        for _ in "".join(self.texts(path)):
            self.ask("key", name="backspace")
        self.ask("type", text=text)
        self.deliver()

    def key(self, name):
        self.ask("key", name=name)
        self.deliver()
