"""Beasts, birds, serpents and spirits."""

import math

from .. import colors
from .figure import Clip, Figure, add_attacks, add_reactions, strike, wave
from .geometry import add, ball, both_sides, box, feather, lathe, placed, spike, tube

_IVORY, _DARK = "efe3c4", "241c22"


def _finish(figure, stand, move, attacks, fallen, height):
    """The clips and spots that every creature has. `move(t, pace)` is its gait."""
    figure.actor_spots("trunk", height)
    figure.spot("head", "skull", figure.joints["skull"].at)
    rest = stand(0)
    figure.clips.update(stand=Clip(2.2, stand, True), idle=Clip(1.6, stand, True),
                        prepare=strike(rest, attacks[0][0], {}),
                        walk=Clip(0.9, lambda t: move(t, 0.55), True), run=Clip(0.55, lambda t: move(t, 1), True))
    add_attacks(figure, [strike(rest, *attack) for attack in attacks])
    add_reactions(figure, rest, {"@base": (0, 0, -0.15), "skull": (-22, 0, 0)}, fallen, height)


def _add_saddle(figure, look, at, width):
    if look.record.flag("saddle"):
        figure.add("trunk", look.color("cloth", "cinnabar"), ball(add(at, (0, -0.2, 0)), width, (1.08, 0.62, 0.85), 8))
        figure.add("trunk", "e8bd5c", box(add(at, (0, 0.04, 0.26)), (0.26, 0.14, 0.06)),
                   box(add(at, (0, 0.04, -0.26)), (0.32, 0.16, 0.06)))
        figure.saddle("trunk", at)


def _antlers(at):
    beam = [add(at, point) for point in ((0.1, 0, 0), (0.2, 0.25, -0.12), (0.3, 0.45, -0.32), (0.26, 0.68, -0.42))]
    return both_sides(tube(beam, [0.045, 0.04, 0.03, 0], 4) + spike(beam[1], add(beam[1], (0.04, 0.26, 0.14)), 0.03)
                      + spike(beam[2], add(beam[2], (0.18, 0.14, 0)), 0.028))


def beast(look):
    """Four legs. `legs` and `neck` stretch it from a boar to a horse."""
    record, figure = look.record, Figure()
    fur, belly, mark = look.color("fur", "8791a8"), look.color("belly", "e9e6dc"), look.color("mark", "3a3f55")
    back, girth = 0.22 + record.number("legs", 0.55), record.number("girth", 0.33)
    head = (0, back + 0.16 + record.number("neck", 0.15), 0.78)
    figure.bone("trunk", "base", (0, back, 0))
    figure.bone("skull", "trunk", (0, back + 0.1, 0.45))
    figure.bone("tail", "trunk", (0, back + 0.12, -0.62))
    spine = [(0, back + rise, z) for rise, z in ((0.04, -0.72), (0.02, -0.45), (0, 0), (0.04, 0.38), (0.08, 0.62))]
    figure.add("trunk", fur, tube(spine, [girth * share for share in (0.5, 0.95, 0.9, 1.1, 0.7)], 7))
    figure.add("trunk", belly, ball((0, back - 0.06, 0.46), girth * 0.85, (0.9, 1.1, 0.9)))
    for name, z in (("fore", 0.38), ("hind", -0.46)):
        x = girth * 0.62
        figure.bone_pair(name, "trunk", (x, back - 0.05, z))
        figure.add_pair(name, fur, tube([(x, back + 0.05, z), (x, back * 0.45, z - 0.06), (x, 0.1, z)],
                                        [girth * 0.5, 0.09, 0.065]))
        figure.add_pair(name, mark, ball((x, 0.07, z + 0.04), 0.095, (1, 0.8, 1.25)))
    _beast_head(figure, look, head, fur, belly, mark)
    _beast_extras(figure, record, head, back, girth, mark)
    tails = record.integer("tails", 1)
    for index in range(tails):
        place = (0, back + 0.12, -0.62), (0, 0, (index - (tails - 1) / 2) * min(34, 170 / tails))
        brush = record.number("brush", 0.12)
        figure.add("tail", fur,
                   placed(tube([(0, 0, 0), (0, 0.14, -0.28), (0, 0.42, -0.5)], [0.05, brush, brush]), *place))
        figure.add("tail", belly, placed(spike((0, 0.42, -0.5), (0, 0.5 + brush * 2, -0.66), brush, 5), *place))
    _add_saddle(figure, look, (0, back + girth * 0.95, -0.05), girth * 1.1)
    _finish(figure, _beast_stand, _beast_gait, _BEAST_ATTACKS,
            {"base": (0, 0, 86), "@base": (back * 0.8, girth, 0), "skull": (20, 0, 0)}, head[1] + 0.45)
    return figure


def _beast_head(figure, look, head, fur, belly, mark):
    snout, ears = look.record.number("snout", 0.3), look.record.number("ears", 0.26)
    nose = add(head, (0, -0.09, 0.16 + snout))
    figure.add("skull", fur, tube([figure.joints["skull"].at, head], [0.25, 0.18], 6),
               ball(head, 0.27, (1, 0.92, 1), 8))
    figure.add("skull", belly, tube([add(head, (0, -0.07, 0.12)), nose], [0.16, 0.085], 6),
               both_sides(spike(add(head, (0.16, -0.08, 0.02)), add(head, (0.38, -0.14, -0.12)), 0.11)))
    figure.add("skull", _DARK, ball(add(nose, (0, 0.03, 0)), 0.055))
    figure.add("skull", look.color("eyes", _DARK), both_sides(ball(add(head, (0.13, 0.06, 0.205)), 0.045)))
    figure.add("skull", mark,
               both_sides(spike(add(head, (0.14, 0.16, -0.04)), add(head, (0.23, 0.2 + ears, -0.07)), 0.1)))


def _beast_extras(figure, record, head, back, girth, mark):
    ruff = spike((0, 0.12, 0), (0, 0.5, -0.22), 0.14)
    extras = {
        "antlers": ("skull", _IVORY, [_antlers(add(head, (0, 0.18, 0)))]),
        "horn": ("skull", "e8bd5c", [spike(add(head, (0, 0.18, 0.12)), add(head, (0, 0.68, 0.3)), 0.06)]),
        "tusks": ("skull", _IVORY, [both_sides(tube([add(head, point) for point in (
            (0.1, -0.14, 0.26), (0.21, -0.1, 0.42), (0.23, 0.12, 0.48))], [0.045, 0.04, 0], 4))]),
        "mane": ("skull", mark,
                 [placed(ruff, add(head, (0, -0.03, -0.14)), (0, 0, turn)) for turn in range(-135, 136, 45)]),
        "ridge": ("trunk", mark, [spike((0, back + girth * 0.7, z), (0, back + girth + 0.24, z - 0.16), 0.12)
                                  for z in (0.36, 0.14, -0.08, -0.3)]),
        "stripes": ("trunk", mark, [tube([(0, back + 0.035, z), (0, back + 0.035, z + 0.07)], [girth * wide] * 2, 7)
                                    for z, wide in ((-0.46, 0.96), (-0.24, 0.93), (-0.02, 0.93), (0.18, 1.03))]),
    }
    for name in filter(None, record.text("wear", "").split(",")):
        bone, color, shapes = record.pick(name, extras, "thing to wear")
        figure.add(bone, color, *shapes)


def _beast_stand(t):
    return {"@trunk": (0, 0.012 * wave(t), 0), "skull": (3 * wave(t, 0.2), 7 * wave(t), 0),
            "tail": (0, 16 * wave(t), 0)}


def _beast_gait(t, pace):
    phases = (0, 0.12, 0.5, 0.62) if pace == 1 else (0, 0.5, 0.5, 0)  # a gallop, or a trot
    legs = {name: (38 * pace * wave(t, phase), 0, 0)
            for name, phase in zip(("fore_l", "fore_r", "hind_l", "hind_r"), phases)}
    return legs | {"@base": (0, 0.06 * pace * (1 + wave(t, 0.2)), 0), "trunk": (5 * pace * wave(t), 0, 0),
                   "skull": (8 - 6 * pace * wave(t), 0, 0), "tail": (-22 * pace + 10 * wave(t, 0.3), 0, 0)}


_BEAST_ATTACKS = (
    ({"@base": (0, -0.06, -0.2), "skull": (-22, 0, 0)},
     {"@base": (0, 0.08, 0.55), "skull": (24, 0, 0), "fore_l": (-45, 0, 0), "fore_r": (-45, 0, 0), "hind_l": (35, 0, 0),
      "hind_r": (35, 0, 0)}),
    ({"@base": (0, 0.28, -0.1), "trunk": (-38, 0, 0), "fore_l": (-50, 0, 0), "fore_r": (-30, 0, 0),
      "hind_l": (38, 0, 0), "hind_r": (38, 0, 0)},
     {"@base": (0, -0.04, 0.3), "trunk": (8, 0, 0), "skull": (16, 0, 0)}))
_SWOOP = (({"@base": (0, 0.3, -0.25), "trunk": (-24, 0, 0), "skull": (-20, 0, 0)},
           {"@base": (0, -0.15, 0.6), "trunk": (20, 0, 0), "skull": (22, 0, 0)}),)


def bird(look):
    figure = Figure()
    plumage, tips, crest = look.color("fur", "f4f1e8"), look.color("mark", "2b2530"), look.color("crest", "cinnabar")
    level, train = 1.15, look.record.number("train", 0.8)
    head = (0, level + 0.62, 0.78)
    figure.bone("trunk", "base", (0, level, 0))
    figure.bone("skull", "trunk", (0, level + 0.08, 0.38))
    figure.bone("tail", "trunk", (0, level, -0.45))
    figure.bone_pair("wing", "trunk", (0.2, level + 0.1, 0.1))
    figure.add("trunk", plumage, ball((0, level, 0), 0.33, (1, 0.9, 1.8), 8))
    figure.add("trunk", tips, both_sides(tube([(0.1, level - 0.2, -0.1), (0.1, level - 0.48, -0.28),
                                               (0.1, level - 0.6, -0.62)], [0.05, 0.025, 0.03], 4)))
    figure.add("skull", plumage, tube([(0, level, 0.35), (0, level + 0.2, 0.66), (0, level + 0.45, 0.68), head],
                                      [0.2, 0.11, 0.085, 0.085]), ball(head, 0.15, (1, 1, 1.2)))
    figure.add("skull", "e8bd5c", spike(add(head, (0, 0, 0.12)), add(head, (0, -0.07, 0.44)), 0.065))
    figure.add("skull", _DARK, both_sides(ball(add(head, (0.115, 0.04, 0.07)), 0.03)))
    figure.add("skull", crest, *(spike(add(head, (0, 0.1, 0)), add(head, (0, 0.4 - lag * 0.5, -lag)), 0.055)
                                 for lag in (0.05, 0.22, 0.38)))
    for index in range(7):
        angle, root = math.radians(index * 11 - 8), (0.18 + 0.5 * (1 - index / 6), level + 0.1 + index * 0.004, 0.22)
        along, across = (math.cos(angle), 0, -math.sin(angle)), (math.sin(angle), 0, math.cos(angle))
        for color, reach, lift in ((tips, 1.15 - index * 0.04, 0), (plumage, 0.8, 0.03)):
            figure.add_pair("wing", color, feather(add(root, (0, lift, 0)),
                                                   add(root, (along[0] * reach, lift, along[2] * reach)), 0.3, across))
    figure.add_pair("wing", plumage,
                    tube([(0.15, level + 0.1, 0.2), (0.7, level + 0.14, 0.26), (1.1, level + 0.12, 0.28)],
                                          [0.13, 0.08, 0], 4))
    for index in range(-2, 3):
        tip = (index * 0.24 * train, level - 0.1 * abs(index) + 0.15, -0.5 - train * (1 - 0.1 * abs(index)))
        figure.add("tail", crest if index % 2 else tips, feather((0, level, -0.4), tip, 0.3, (1, 0, 0)))
    _add_saddle(figure, look, (0, level + 0.28, -0.05), 0.34)
    _finish(figure, lambda t: _flap(2 * t, 0.6), _flap, _SWOOP,
            {"@base": (0, 0.3 - level, 0), "skull": (70, 0, 0), "trunk": (0, 0, 18)}, head[1] + 0.3)
    return figure


def _flap(t, pace):
    beat = 12 + 36 * pace * wave(t)
    return {"wing_l": (0, 0, beat), "wing_r": (0, 0, -beat), "@trunk": (0, -0.07 * wave(t, 0.1), 0),
            "tail": (8 * wave(t, 0.3), 0, 0), "skull": (14 * pace + 4 * wave(t, 0.2), 0, 0)}


def serpent(look):
    """A dragon that swims in the air."""
    figure = Figure()
    scales, belly, fins = look.color("fur", "jade"), look.color("belly", "f0e2b0"), look.color("mark", "e8bd5c")
    spine = [(0, 0.95 + 0.2 * math.sin(index * 1.15 + 2.6), 0.3 - index * 0.42) for index in range(8)]
    radii = [0.25, 0.27, 0.26, 0.24, 0.2, 0.16, 0.11, 0.04]
    links = ["trunk"] + [f"link{index}" for index in range(1, len(spine) - 1)]
    for index, (name, parent) in enumerate(zip(links, ["base"] + links)):
        start, end, radius = spine[index], spine[index + 1], radii[index]
        figure.bone(name, parent, start)
        figure.add(name, scales, tube([start, end], radii[index:index + 2], 6), ball(start, radius))
        figure.add(name, belly, tube([add(start, (0, -0.09, 0)), add(end, (0, -0.08, 0))],
                                     [size * 0.8 for size in radii[index:index + 2]]))
        figure.add(name, fins, spike(add(start, (0, radius * 0.7, -0.1)), add(start, (0, radius + 0.22, -0.34)), 0.1))
        if index in (0, 3):
            leg = ((0.15, -0.05, 0), (0.38, -0.25, -0.1), (0.4, -0.42, 0.14), (0.4, -0.52, 0.26))
            figure.add(name, scales, both_sides(tube([add(start, point) for point in leg], [0.11, 0.07, 0.08, 0], 4)))
    figure.add(links[-1], fins, *(spike(spine[-1], add(spine[-1], (x, 0.2, -0.45)), 0.09) for x in (-0.2, 0, 0.2)))
    head = (0, 1.85, 0.72)
    _dragon_head(figure, look, spine[0], head, scales, belly, fins)
    _add_saddle(figure, look, add(spine[1], (0, 0.3, 0)), 0.3)

    def swim(t, pace):
        bends = {name: (3 * wave(t, -index / 5), 16 * pace * wave(t, -index / 6), 0)
                 for index, name in enumerate(links)}
        return bends | {"@base": (0, 0.07 * wave(t), 0), "skull": (12 * pace, -16 * pace * wave(t), 0)}

    _finish(figure, lambda t: swim(t, 0.6), swim, _SWOOP, {"@base": (0, -0.62, 0), "skull": (60, 0, 30)}, head[1] + 0.6)
    return figure


def _dragon_head(figure, look, neck, head, scales, belly, fins):
    figure.bone("skull", "trunk", neck)
    figure.add("skull", scales, tube([neck, (0, 1.3, 0.58), (0, 1.6, 0.55), head], [0.25, 0.22, 0.19, 0.19], 6),
               ball(head, 0.27), tube([head, add(head, (0, -0.02, 0.55))], [0.21, 0.15], 4))
    figure.add("skull", belly, tube([add(head, (0, -0.14, 0)), add(head, (0, -0.28, 0.46))], [0.14, 0.08], 4))
    figure.add("skull", look.color("eyes", "ffe14a"), both_sides(ball(add(head, (0.16, 0.12, 0.17)), 0.055)))
    figure.add("skull", _IVORY, _antlers(add(head, (0, 0.16, -0.04))))
    whisker = [add(head, point) for point in ((0.1, 0, 0.5), (0.36, 0.02, 0.5), (0.5, -0.2, 0.3), (0.66, -0.16, 0.1))]
    figure.add("skull", fins, both_sides(tube(whisker, [0.022, 0.02, 0.016, 0], 3)),
               *(placed(spike((0, 0.12, 0), (0, 0.44, -0.3), 0.11), head, (0, 0, turn))
                 for turn in range(-135, 136, 45)))


def spirit(look):
    """A round, hopping sprite with a leaf, a flame or a cap on top."""
    figure = Figure()
    skin, top = look.color("fur", "f3e6c6"), look.color("mark", "moss")
    figure.bone("trunk", "base", (0, 0.45, 0))
    figure.bone("skull", "trunk", (0, 0.85, 0))
    figure.add("trunk", skin, lathe([(0.06, 0.18), (0.22, 0.38), (0.48, 0.43), (0.74, 0.32), (0.92, 0.1)]),
               both_sides(ball((0.45, 0.4, 0.08), 0.1) + ball((0.18, 0.07, 0.12), 0.11, (1, 0.7, 1.3))))
    figure.add("trunk", look.color("eyes", _DARK), both_sides(ball((0.13, 0.56, 0.365), 0.055, (1, 1.4, 0.6))))
    figure.add("trunk", "f08a80", both_sides(ball((0.24, 0.44, 0.32), 0.055, (1.2, 0.7, 0.7))))
    tops = {"leaf": [placed(feather((0, 0, 0), (0, 0.5, 0.36), 0.3, (1, 0, 0)), (0, 0.88, 0), (0, turn, 0))
                     for turn in range(36, 360, 72)],
            "flame": [tube([(x, 0.75, 0), (x * 1.5, 1.0, -0.05), (x, 1.5 - abs(x) * 1.6, -0.14)], [0.16, 0.17, 0])
                      for x in (-0.16, 0, 0.16)],
            "cap": [lathe([(0.76, 0.6), (0.98, 0.48), (1.16, 0.2)], (0, 0, -0.04), 9)]}
    figure.add("skull", top, *look.record.choice("head", tops, "leaf"))
    figure.add("skull", colors.lighter(top, 0.5), ball((0, 1.16, 0), 0.09))

    def hop(t, pace):
        return {"@base": (0, 0.3 * pace * abs(wave(t / 2)), 0), "trunk": (10 * pace, 0, 8 * wave(t)),
                "skull": (-12 * pace * wave(t), 0, 0)}

    _finish(figure, lambda t: hop(t, 0.1), hop, _SWOOP, {"trunk": (-85, 0, 0), "@base": (0, -0.05, -0.2)}, 1.4)
    return figure
