"""Weapons: the grip is at the origin, the point up, the edge towards +z."""

from .figure import Clip, Figure
from .geometry import ball, blade, box, feather, hoop, lathe, placed, spike, tube

_WOOD = "4a3028"


def _shaft(low, high):
    return tube([(0, low, 0), (0, high, 0)], [0.032, 0.032])


def _sabre(metal, trim, gem):
    edge = blade([(-0.05, 0.17), (0.1, 0.17), (0.17, 0.8), (0.16, 1.1), (-0.1, 1.42), (-0.11, 1.05), (-0.06, 0.7)],
                 0.08)
    return [(_WOOD, _shaft(-0.24, 0.14)), (metal, edge), (trim, box((0, 0.15, 0.02), (0.11, 0.07, 0.34))),
            (trim, tube([(0, 0.17, -0.05), (0, 0.7, -0.07), (0, 1.05, -0.12)], [0.04, 0.035, 0.02], 4)),
            (gem, ball((0, -0.27, 0), 0.065)), (gem, ball((0, 0.25, 0.02), 0.06))]


def _sword(metal, trim, gem):
    return [(_WOOD, _shaft(-0.14, 0.1)), (trim, blade([(-0.14, 0.16), (0, 0.06), (0.14, 0.16), (0, 0.2)], 0.1)),
            (metal, blade([(-0.05, 0.15), (0.05, 0.15), (0.06, 0.85), (0, 1.04), (-0.06, 0.85)], 0.06)),
            (gem, ball((0, -0.16, 0), 0.045)), (gem, spike((0, -0.38, -0.02), (0, -0.16, 0), 0.04))]


def _bow(metal, trim, gem):
    curve = [(0, y, z) for y, z in ((-0.86, -0.14), (-0.72, -0.2), (-0.5, -0.06), (-0.24, 0.06), (0, 0))]
    curve += [(0, -y, z) for _, y, z in curve[-2::-1]]
    vanes = [blade([(0.04, sign * 0.15), (0.2, sign * 0.5), (-0.05, sign * 0.55)], 0.05) for sign in (1, -1)]
    return [(trim, tube(curve, [0.005, 0.03, 0.045, 0.05, 0.035, 0.05, 0.045, 0.03, 0.005], 4)),
            (metal, vanes[0] + vanes[1]), ("f4f0e0", tube([curve[1], curve[-2]], [0.009, 0.009], 3)),
            (gem, ball((0, 0, 0.07), 0.06))]


def _staff(metal, trim, gem):
    return [(_WOOD, _shaft(-0.7, 0.9)), (trim, hoop((0, 1.1, 0), 0.2, 0.04, 9, 125, 415)),
            (gem, ball((0, 1.12, 0), 0.115)), (metal, lathe([(0.74, 0.03), (0.86, 0.08), (0.92, 0.03)], sides=5)),
            (metal, spike((0, -0.68, 0), (0, -0.86, 0), 0.05))]


def _spear(metal, trim, gem):
    return [(_WOOD, _shaft(-0.7, 1.1)), (metal, blade([(0, 1.1), (0.09, 1.24), (0, 1.62), (-0.09, 1.24)], 0.07)),
            (gem, lathe([(0.88, 0.1), (1.08, 0.04)], sides=5)), (trim, ball((0, 1.1, 0), 0.055))]


def _axe(metal, trim, gem):
    head = blade([(0, 0.7), (0.3, 0.48), (0.44, 0.8), (0.34, 1.16), (0, 0.95)], 0.12)
    return [(_WOOD, _shaft(-0.35, 1.05)), (metal, head), (trim, box((0, 0.82, 0), (0.12, 0.28, 0.14))),
            (gem, spike((0, 0.82, -0.05), (0, 0.88, -0.3), 0.07))]


def _club(metal, trim, gem):
    studs = [face for turn in range(0, 360, 72) for height in (0.65, 0.92)
             for face in placed(spike((0, height, 0.1), (0, height, 0.26), 0.05), turn=(0, turn + height * 130, 0))]
    return [(_WOOD, lathe([(-0.2, 0.04), (0.3, 0.06), (0.95, 0.17), (1.1, 0.1)], sides=6)), (metal, studs),
            (trim, lathe([(0.26, 0.08), (0.34, 0.09)], sides=6)), (gem, ball((0, -0.22, 0), 0.06))]


def _fan(metal, trim, gem):
    leaf = feather((0, 0, 0), (0, 0.58, 0), 0.17, (0, 0, 1))
    return [*((metal if index % 2 else gem, placed(leaf, (index * 0.003, 0, 0), (index * 18, 0, 0)))
              for index in range(-3, 4)), (trim, _shaft(-0.1, 0.14))]


KINDS = {"sabre": _sabre, "sword": _sword, "bow": _bow, "staff": _staff, "spear": _spear, "axe": _axe, "club": _club,
         "fan": _fan}


def weapon(look):
    figure = Figure()
    figure.tappable = False
    make = look.record.pick(look.record.word(2, "the kind of weapon"), KINDS, "weapon")
    for color, shape in make(look.color("metal", "dfe8f2"), look.color("trim", "e8bd5c"),
                             look.color("gem", "cinnabar")):
        figure.add("base", color, shape)
    figure.spot("root", None, (0, 0, 0))
    figure.clips["stand"] = Clip(1, lambda t: {"base": (0, 0, 0)}, loops=True)
    return figure
