"""Wings, floating relics, props, and the stage on which heroes are created."""

import math
import random

from .. import colors
from .figure import Clip, Figure, wave
from .geometry import add, ball, both_sides, box, feather, hoop, lathe, placed, spike, tube

_GOLD, _STONE, _BARK = "e8bd5c", "a9b0b4", "5a4034"


def wings(look):
    """A pair of wings whose roots are at the origin. They lie flat: a panel, or a wearer's spot, stands them up."""
    figure = Figure()
    figure.tappable = False
    inner, outer = look.color("fur", "f4f1e8"), look.color("mark", "cyan")
    count, width = look.record.choice("kind", {"feather": (8, 0.24), "butterfly": (4, 0.5), "blade": (5, 0.14)},
                                      "feather")
    figure.bone_pair("wing", "base", (0.05, 0, 0))
    for index in range(count):
        share = index / (count - 1)
        angle, reach = math.radians(52 - 105 * share), 1.3 - 0.5 * share
        along, across = (math.cos(angle), math.sin(angle)), (-math.sin(angle), math.cos(angle), 0)
        root, lag = (0.05 + 0.2 * (1 - share), 0.15 * (1 - share), 0), -0.012 * index
        tip = add(root, (along[0] * reach, along[1] * reach, lag))
        figure.add_pair("wing", outer, feather(root, tip, width, across))
        for lift in (0.02, -0.02):
            middle = add(root, (along[0] * reach * 0.7, along[1] * reach * 0.7, lag * 0.7 + lift))
            figure.add_pair("wing", inner, feather(add(root, (0, 0, lift)), middle, width * 0.8, across))
    figure.add_pair("wing", _GOLD, tube([(0, -0.05, 0), (0.25, 0.17, 0), (0.5, 0.56, 0)], [0.05, 0.055, 0], 4))
    for name in ("root", "wings"):
        figure.spot(name, None, (0, 0, 0))

    def beat(t):
        return {"base": (-90, 0, 0), "wing_l": (0, 28 + 16 * wave(t), 4 * wave(t, 0.2)),
                "wing_r": (0, -28 - 16 * wave(t), -4 * wave(t, 0.2))}

    figure.clips.update({name: Clip(seconds, beat, True)
                         for name, seconds in (("stand", 2.2), ("stand1", 2.2), ("run", 0.7), ("magic10", 1.0))})
    return figure


def _tower(tint):
    storeys = [(index * 0.24 - 0.4, 0.3 - index * 0.05) for index in range(4)]
    return [*((tint, lathe([(low, half * 0.6), (low + 0.16, half * 0.6)], sides=6)) for low, half in storeys),
            *((_GOLD, lathe([(low + 0.14, half * 1.15), (low + 0.18, half * 0.7), (low + 0.32, 0)], sides=6))
              for low, half in storeys)]


def _lotus(tint):
    return [(_GOLD, ball((0, 0, 0), 0.13)),
            *((colors.lighter(tint, rise), placed(feather((0, -0.12, 0), (0, rise, 0.55 - rise), 0.26, (1, 0, 0)),
                                                  turn=(0, turn + rise * 150, 0)))
              for rise in (0.05, 0.28) for turn in range(0, 360, 45))]


_RELICS = {
    "gourd": lambda tint: [(tint, ball((0, -0.15, 0), 0.3, sides=8) + ball((0, 0.24, 0), 0.2, sides=8)),
                           (_GOLD, lathe([(0.06, 0.15), (0.12, 0.15)]) + lathe([(0.4, 0.05), (0.54, 0.07)]))],
    "bell": lambda tint: [(tint, lathe([(-0.3, 0.34), (-0.18, 0.27), (0.2, 0.22), (0.32, 0.1)])),
                          (_GOLD, lathe([(-0.34, 0.37), (-0.28, 0.35)]) + hoop((0, 0.4, 0), 0.1, 0.03, 8))],
    "mirror": lambda tint: [(tint, ball((0, 0, 0), 0.32, (1, 1, 0.15), 10)), (_GOLD, hoop((0, 0, 0), 0.35, 0.06, 8))],
    "orb": lambda tint: [(tint, ball((0, 0, 0), 0.24, sides=8)),
                         *((_GOLD, placed(hoop((0, 0, 0), 0.4, 0.025), turn=(65, turn, 0))) for turn in (0, 120, 240))],
    "tower": _tower, "lotus": _lotus,
}
_PROPS = {
    "chest": lambda tint: [(tint, box((0, 0.22, 0), (0.9, 0.44, 0.6)) + tube([(-0.45, 0.44, 0), (0.45, 0.44, 0)],
                                                                             [0.3, 0.3], 8)),
                           (_GOLD, both_sides(tube([(0.25, 0.44, 0), (0.35, 0.44, 0)], [0.32, 0.32], 8)
                                              + box((0.3, 0.22, 0), (0.1, 0.45, 0.63))) + ball((0, 0.42, 0.31), 0.08))],
    "crystal": lambda tint: [(_STONE, lathe([(0, 0.6), (0.18, 0.45)], sides=6)),
                             *((colors.lighter(tint, 0.5 - size / 3), placed(
                                 lathe([(0, 0.14), (0.85, 0.24), (1.2, 0)], sides=5), turn=(lean, turn, 0), scale=size))
                               for lean, turn, size in ((0, 0, 1.4), (32, 40, 0.8), (36, 160, 0.7), (30, 280, 0.9)))],
    "herb": lambda tint: [*(("5f9a48", placed(feather((0, 0, 0), (0, 0.4, 0.5), 0.26, (1, 0, 0)), turn=(0, turn, 0)))
                            for turn in range(0, 360, 60)), ("5f9a48", spike((0, 0, 0), (0, 0.8, 0), 0.04)),
                          *((color, placed(shape, (0, 0.75, 0), scale=0.55)) for color, shape in _lotus(tint))],
    "banner": lambda tint: [(_STONE, lathe([(0, 0.35), (0.25, 0.22)], sides=6)),
                            (tint, box((0, 1.7, 0.06), (0.7, 1.3, 0.02))),
                            (_GOLD, spike((0, 0, 0), (0, 2.9, 0), 0.07) + box((0, 2.36, 0.05), (0.9, 0.07, 0.07))
                             + hoop((0, 1.8, 0.08), 0.2, 0.03, 8))],
}


def _single(look, kinds, level):
    figure = Figure()
    figure.bone("trunk", "base", (0, level, 0))
    make = look.record.pick(look.record.word(2, "the kind"), kinds, "kind")
    for color, shape in make(look.color("tint", "jade")):
        figure.add("trunk", color, placed(shape, (0, level, 0)))
    figure.actor_spots("trunk", max(point[1] for _, _, shape in figure.parts for face in shape for point in face))
    return figure


def relic(look):
    figure = _single(look, _RELICS, 1.5)
    figure.tappable = False
    figure.clips["stand"] = Clip(4, lambda t: {"@trunk": (0, 0.08 * wave(2 * t), 0), "trunk": (0, 360 * t, 0)}, True)
    return figure


def prop(look):
    figure = _single(look, _PROPS, 0)
    figure.clips["stand"] = Clip(1, lambda t: {"trunk": (0, 0, 0)}, True)
    return figure


def pedestal(look):
    """A round stone whose top is at the origin."""
    figure = Figure()
    figure.tappable = False
    figure.add("base", "7f8a96", lathe([(-0.4, 1.6), (-0.26, 1.6), (-0.26, 1.3), (-0.1, 1.22)], sides=16))
    figure.add("base", _GOLD, lathe([(-0.1, 1.3), (-0.03, 1.3)], sides=16))
    figure.add("base", look.color("tint", "3f8f7c"), lathe([(-0.03, 1.22), (0, 1.18)], sides=16))
    for turn in range(0, 360, 45):
        figure.add("base", _GOLD, *(placed(box((0, 0, reach), (0.36, 0.012, 0.04)), turn=(0, turn, 0))
                                    for reach in (0.86, 0.95, 1.04)))
    return figure


def terrace(look):
    """A paved terrace on a crag, with a balustrade, lanterns and trees on its far side. Its floor is at -0.4."""
    figure, floor, dice = Figure(), -0.4, random.Random(5)
    figure.tappable = False
    figure.add("base", "4d5668", lathe([(-5, 1), (-2, 4.2), (floor - 0.2, 5.3)], sides=9))
    for step, radius in enumerate((5.1, 4.1, 3.95, 2.7, 2.55)):
        figure.add("base", "566176" if step % 2 else "7b8698",
                   lathe([(floor - 0.3, radius), (floor - 0.02 + step * 0.005, radius)], sides=24))
    for turn in range(97, 264, 15):
        post = box((0, floor + 0.4, 4.8), (0.15, 0.8, 0.15)) + ball((0, floor + 0.88, 4.8), 0.1)
        figure.add("base", "c5cad2", placed(post, turn=(0, turn, 0)))
        figure.add("base", "a8402f",
                   *(placed(box((0, floor + height, 4.76), (1.25, 0.07, 0.07)), turn=(0, turn + 7.5, 0))
                                       for height in (0.28, 0.64) if turn < 255))
    for side in (-1, 1):
        _stone_lantern(figure, (2.7 * side, floor, -2.2))
        _blossom_tree(figure, (5.0 * side, floor, -3.0), side, look.color("tint", "f2a9bf"), dice)
    return figure


def _stone_lantern(figure, at):
    figure.add("base", _STONE, lathe([(0, 0.32), (0.14, 0.3), (0.2, 0.12), (0.85, 0.1), (0.98, 0.3)], at, 6))
    figure.add("base", "ffe9a0", lathe([(0.98, 0.2), (1.3, 0.2)], at, 6))
    figure.add("base", "3c4a5c", lathe([(1.3, 0.48), (1.4, 0.22), (1.58, 0.06), (1.74, 0)], at, 6))


def _blossom_tree(figure, at, side, blossom, dice):
    bends = [add(at, (x * side, y, 0)) for x, y in ((0, -1), (0.1, 1.0), (-0.4, 2.0), (-0.3, 2.8), (-1.1, 3.6))]
    figure.add("base", _BARK, tube(bends, [0.36, 0.24, 0.2, 0.15, 0.07], 6))
    for _ in range(16):
        crown = add(at, (side * dice.uniform(-2.0, 1.2), dice.uniform(2.8, 4.3), dice.uniform(-0.9, 0.7)))
        figure.add("base", _BARK, spike(bends[dice.choice((2, 3))], crown, 0.07))
        figure.add("base", colors.lighter(blossom, dice.uniform(0, 0.45)),
                   placed(ball((0, 0, 0), dice.uniform(0.45, 0.7), (1.2, 0.7, 1), 7), crown,
                          (0, dice.uniform(0, 90), 0)))
