"""Every entry of the main screen as a veteran sees it: each icon and menu entry, each tab of what they open, a tab
further down a list dragged into view first.

EVERY_BUTTON_ALL=1 takes the three window shapes, and the tabs that a tab shows; the default run takes one shape.
"""

import os
import re

from journey import Journey
from journey.client import Refused
from journey.layout import overlapping_in, paths_of, texts_of

SHAPES = {"16x9": (1280, 720), "4x3": (1024, 768), "20x9": (1600, 720)}
ALL = bool(os.environ.get("EVERY_BUTTON_ALL"))
DIALOGS = "UIRoot/GameDialogUI"
# The main screen's buttons that open a screen but are not the gate's icons.
HUD = ["btnHeadIcon", "btnVip", "btnPackage", "btnQuvarden", "btnChallengeBoss", "forecast"]
ICON = re.compile(r"/(activityIconContainer|moduleIconContainer)/\d+$")
WAYS_OUT = ("header/btnBack", "btnClose", "btnBack", "closeBg")
OPENING_SECONDS, STEP_SECONDS = 5, 0.2
# A tab further down a list is dragged into view, a few drags at most.
SCROLL_DRAGS, DRAG_HOLD_SECONDS, SHORTEST_DRAG = 6, 0.3, 40
# Functions that only gate a tab of another function's screen.
GATED_TABS = {5020000: 310000}  # the heavens, a tab of the map
# What lies in a list may run past the screen's edge: its view clips it, and the player scrolls.
SCROLLED = re.compile(r"[Ss]croll|[Gg]rid|[Ll]ist|[Tt]able")
# A screen with fewer texts than this, its title bar aside, stands empty.
FEWEST_TEXTS = 3


class EveryButton(Journey):
    def test_every_icon_menu_entry_and_tab_opens_a_whole_screen(self):
        faults = []
        for shape in SHAPES if ALL else ["16x9"]:
            faults += self.walk(shape, SHAPES[shape])
        self.assertEqual(faults, [], "\n".join(faults))

    def test_every_open_function_has_a_screen(self):
        game = self.play("veteran")
        # A row without a name only sets a goal of the main screen's preview.
        functions = [GATED_TABS.get(row["id"], row["id"]) for row in self.sandbox.db.rows("client_distribute")
                     if row["name"]]
        nowhere = game.lua(f"""local nowhere = {{}}
            for _, id in ipairs({{{",".join(map(str, functions))}}}) do
                if jade.DistributeLogic.IsOpen(id) and not (jade.DialogUtils.HasDialog(id) or
                        jade.DialogUtils.HasPanel(id)) then
                    nowhere[#nowhere + 1] = id
                end
            end
            return table.concat(nowhere, " ")""")
        self.assertEqual(nowhere, "")

    # Walking the main screen

    def walk(self, shape, size):
        game = self.play("veteran", size=size)
        game.advance(2)
        game.picture(f"{shape}_login")
        faults = [f"{shape}: {path} is covered by {taker}" for path, taker in self.covered_ways_out(game)]
        self.clear_tips(game)
        game.tap("btnOpenModuleIcons")
        game.advance(0.6)
        before = self.shown(game)
        for entry in self.entries(game):
            if "moduleIconContainer" in entry and not game.shows(entry):
                game.tap("btnOpenModuleIcons")
                game.advance(0.6)
            name = f"{shape}_{entry.rpartition('/')[2]}"
            game.tap(entry)
            opened = self.opened(game, before)
            if not opened:
                faults.append(f"{name}: {entry} leads nowhere")
                continue
            for dialog in opened:
                faults += self.look(game, f"{name}_{dialog}", dialog, size)
                tabs = self.tabs(game, dialog)
                seen = set(tabs)
                while tabs:
                    tab = tabs.pop(0)
                    faults += self.tap_tab(game, f"{name}_{tab.rpartition('/')[2]}", dialog, tab, size)
                    if ALL and game.shows(f"{DIALOGS}/{dialog}"):
                        # The tabs of the page that this tab shows.
                        tabs += [each for each in self.tabs(game, dialog) if each not in seen]
                        seen.update(tabs)
            self.leave(game, opened, before)
        game.close()
        return faults

    def entries(self, game):
        icons = [path.removeprefix("UIRoot/GameFixedUI/") for _, _, path in game.ask("targets") if ICON.search(path)]
        return HUD + icons

    def shown(self, game):
        return {node["name"] for node in game.ask("tree", path=DIALOGS)["children"]}

    def opened(self, game, before):
        for _ in range(round(OPENING_SECONDS / STEP_SECONDS)):
            game.advance(STEP_SECONDS)
            if opened := sorted(self.shown(game) - before):
                # Let its pages load and its tweens end.
                game.advance(0.6)
                return sorted(self.shown(game) - before)
        return []

    def tabs(self, game, dialog):
        """The toggles of exclusive groups: tab bars."""
        tree = game.ask("tree", path=f"{DIALOGS}/{dialog}")
        return [path for path, node in paths_of(tree, dialog) if "group" in node]

    def tap_tab(self, game, name, dialog, tab, size):
        if not game.shows(f"{DIALOGS}/{tab}"):
            return []  # a tab of a page that an earlier tab put away
        if not self.in_view(game, tab):
            self.scroll_to(game, dialog, tab, size)
        try:
            game.tap(f"{DIALOGS}/{tab}", seconds=2)
        except AssertionError as refused:
            return [f"{name}: {str(refused).splitlines()[0]}"]
        game.advance(0.8)
        return self.look(game, name, dialog, size)

    def scroll_to(self, game, dialog, tab, size):
        """Drags the list that holds a tab, as a player would, until the whole tab shows in its window."""
        nodes = dict(paths_of(game.ask("tree", path=f"{DIALOGS}/{dialog}"), dialog))
        views = [path for path in nodes if tab.startswith(f"{path}/") and "window" in nodes[path]]
        if not views:
            return
        left, bottom, right, top = nodes[views[-1]]["window"]
        x, y = (left + right) / 2, (bottom + top) / 2
        for _ in range(SCROLL_DRAGS):
            rect = game.find(f"{DIALOGS}/{tab}")[0]["rect"]
            if left <= rect[0] and right >= rect[2] and bottom <= rect[1] and top >= rect[3]:
                return
            # The pointer stays on the screen; a long way takes several drags.
            to_x = min(max(x + x - (rect[0] + rect[2]) / 2, 1), size[0] - 1)
            to_y = min(max(y + y - (rect[1] + rect[3]) / 2, 1), size[1] - 1)
            if abs(to_x - x) + abs(to_y - y) < SHORTEST_DRAG:
                return  # a shorter move would be a tap on whatever lies under it
            # Held still before letting go, so that the list stops where it is put.
            game.drag_at(x, y, to_x - x, to_y - y, hold=DRAG_HOLD_SECONDS)
            game.advance(DRAG_HOLD_SECONDS)

    def in_view(self, game, tab):
        """Whether a tap would reach the tab now; asked once, as a miss is no failure to wait for and picture."""
        try:
            game.ask("locate", path=f"{DIALOGS}/{tab}")
            return True
        except Refused:
            return False

    def look(self, game, name, dialog, size):
        game.picture(name)
        if not game.shows(f"{DIALOGS}/{dialog}"):
            return []  # it led on to another screen, which the picture shows
        tree = game.ask("tree", path=f"{DIALOGS}/{dialog}")
        texts = texts_of(tree, dialog)
        faults = [] if len(texts) >= FEWEST_TEXTS else [f"{name}: stands empty ({len(texts)} texts)"]
        clipped = [path for path, node in texts
                   if "rect" in node and not SCROLLED.search(path) and self.cut(node["rect"], size)]
        faults += [f"{name}: the screen's edge cuts {clipped}"] if clipped else []
        faults += [f"{name}: {one} overlaps {other}" for one, other in overlapping_in(tree, dialog)]
        # A picture that the layout names and that never came.
        blank = [path for path, node in paths_of(tree, dialog) if "wanted" in node and not node["texture"]]
        faults += [f"{name}: no {blank}"] if blank else []
        return faults + ([f"{name}: lets what lies under it show through"] if self.sees_through(game, dialog, tree, size)
                         else [])

    def sees_through(self, game, dialog, tree, size):
        """A full-screen dialog lays an opaque ground over the whole window; else a notice that stays open under it,
        such as the one of an achievement reached at the login, shows through."""
        full = game.lua(f"""for _, dialog in ipairs(jade.UIMgr.linkedDialog) do
                if dialog.displayObject.name == "{dialog}" then
                    return dialog.dialogType == jade.DIALOG_TYPE.FULL_SCREEN
                end
            end
            return false""")
        grounds = [path for path, node in paths_of(tree, dialog)
                   if (node.get("sprite") or node.get("texture")) and "alpha" not in node and "rect" in node and
                   self.covers(node["rect"], size)]
        return full and not grounds

    @staticmethod
    def covers(rect, size):
        left, bottom, right, top = rect
        return left <= 0 and bottom <= 0 and right >= size[0] and top >= size[1]

    @staticmethod
    def cut(rect, size):
        """Partly on the screen and partly off it."""
        left, bottom, right, top = rect
        inside = left < size[0] and right > 0 and bottom < size[1] and top > 0
        return inside and (left < 0 or bottom < 0 or right > size[0] or top > size[1])

    def leave(self, game, opened, before):
        for dialog in opened:
            for way in WAYS_OUT:
                if game.shows(f"{DIALOGS}/{dialog}/{way}"):
                    game.tap(f"{DIALOGS}/{dialog}/{way}")
                    break
        game.advance(0.6)
        # What a screen led on to, and the boxes it left behind.
        game.lua("jade.UIMgr.CloseAllDialog()")
        game.advance(0.6)
        self.clear_tips(game)
        if left := self.shown(game) - before:
            self.fail(f"{sorted(left)} stay after their way out")

    def covered_ways_out(self, game):
        """The close buttons of what the login pops up that something else covers."""
        found = [(path, game.ask("taker", x=x, y=y)) for x, y, path in game.ask("targets")
                 if path.startswith(DIALOGS) and path.rpartition("/")[2] == "btnClose"]
        return [(path, taker) for path, taker in found if taker != path]

    def clear_tips(self, game):
        """Closes what stands over the main screen: the tips of the login, and boxes."""
        for _ in range(20):
            ways = [(x, y) for x, y, path in game.ask("targets") if path.startswith(DIALOGS) and
                    path.rpartition("/")[2] in ("btnClose", "closeBg") and game.ask("taker", x=x, y=y) == path]
            if not ways:
                return
            game.tap_at(*ways[0])
            game.advance(0.5)
