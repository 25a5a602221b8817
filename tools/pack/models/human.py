"""People, and whatever else walks on two legs. All share one skeleton, so that any body takes any set of clips."""

from .. import colors
from . import human_clips, weapons
from .figure import Figure
from .geometry import ball, both_sides, box, feather, hoop, lathe, placed, sheet, spike, tube

_HEIGHT = 2.2
_HAND = (0.36, 0.87, 0)
_GRIP_TURN = (90, 0, 0)
_DARK = "2b2530"


def human(look):
    record, figure = look.record, Figure()
    paint = {name: look.color(name, default) for name, default in (
        ("robe", "azure"), ("trim", "e8bd5c"), ("under", "f2ecdc"), ("hair", "2a2233"), ("skin", "f0c8a4"))}
    girth = record.choice("build", {"slim": 0.86, "plain": 1, "heavy": 1.3}, "plain")
    figure.evenly_lit.add(paint["skin"])
    _skeleton(figure)
    _trunk(figure, paint, girth, record.choice("skirt", {"short": 0.52, "long": 0.14}, "short"))
    _limbs(figure, paint, girth, record.choice("sleeves", {"tight": 0.085, "wide": 0.17}, "tight"))
    _head(figure, paint, look.color("eyes", "2a1c20"))
    record.choice("head", _HEADS, "topknot")(figure, paint)
    for name in filter(None, record.text("wear", "").split(",")):
        record.pick(name, _EXTRAS, "thing to wear")(figure, paint, girth)
    if held := record.choice("hold", {"nothing": None, **weapons.KINDS}, "nothing"):
        for color, shape in held("dfe8f2", paint["trim"], paint["robe"]):
            figure.add("forearm_r", color, placed(shape, (-_HAND[0], *_HAND[1:]), _GRIP_TURN))
    human_clips.add_clips(figure, record.choice("moves", human_clips.STYLES, "plain"))
    return figure


def _skeleton(figure):
    figure.bone("hips", "base", (0, 0.98, 0))
    figure.bone("chest", "hips", (0, 1.15, 0))
    figure.bone("skull", "chest", (0, 1.55, 0))
    figure.bone("cloak", "chest", (0, 1.48, -0.15))
    figure.bone_pair("arm", "chest", (0.29, 1.43, 0))
    figure.bone_pair("forearm", "arm", (0.34, 1.16, 0))
    figure.bone_pair("thigh", "hips", (0.115, 0.95, 0))
    figure.bone_pair("shin", "thigh", (0.125, 0.52, 0))
    figure.actor_spots("chest", _HEIGHT)
    figure.spot("head", "skull", (0, 1.8, 0))
    figure.spot("back_wings", "chest", (0, 1.38, -0.17), (0, 90, 90))  # stands the wings up, see `things.wings`
    figure.spot("back_arms2", "chest", (0, 1.2, -0.2), (0, 0, 150))
    for word, side, sign in (("left", "_l", 1), ("right", "_r", -1)):
        hand = (_HAND[0] * sign, *_HAND[1:])
        figure.spot(f"{word}_shoulder", "arm" + side, (0.3 * sign, 1.5, 0))
        figure.spot(f"{word}_hand", "forearm" + side, hand)
        figure.spot(f"{word}_foot", "shin" + side, (0.125 * sign, 0.05, 0))
        for number in (1, 2):
            figure.spot(f"{word}_arms{number}", "forearm" + side, hand, _GRIP_TURN)


def _trunk(figure, paint, girth, hem):
    depth = 0.72
    figure.add("chest", paint["robe"],
               lathe([(1.05, 0.2 * girth), (1.36, 0.265 * girth), (1.48, 0.25 * girth), (1.55, 0.09)], depth=depth))
    front = 0.265 * girth * depth * 0.93
    for sign, low in ((1, (-0.07, 1.16, front * 0.88)), (-1, (0.0, 1.33, front))):
        collar = [(0.1 * sign, 1.56, -0.04), (0.1 * sign, 1.49, front * 0.9), low]
        figure.add("chest", paint["under"], tube(collar, [0.035, 0.035, 0.028], 4))
    figure.add("hips", paint["trim"], lathe([(0.98, 0.225 * girth), (1.12, 0.225 * girth)], depth=0.76))
    figure.add("hips", colors.darker(paint["robe"], 0.35), ball((0, 1.05, 0.165 * girth), 0.06))
    # The skirt is split, so that each half swings with its leg.
    half, flare = (0.1 * girth, 0, 0), (0.13 + (1 - hem) * 0.15) * girth
    figure.add_pair("thigh", paint["robe"], lathe([(hem + 0.07, flare), (1, 0.13 * girth)], half, 6, 1.2))
    figure.add_pair("thigh", paint["trim"], lathe([(hem, flare + 0.012), (hem + 0.07, flare)], half, 6, 1.2))
    figure.add("hips", paint["trim"], feather((0, 1.05, 0.17 * girth), (0, hem + 0.1, flare * 1.2), 0.15, (1, 0, 0)))


def _limbs(figure, paint, girth, cuff):
    shoulder, elbow, wrist = (0.27, 1.48, 0), (0.34, 1.14, 0), (0.36, 0.94, 0)
    figure.add_pair("arm", paint["robe"], tube([shoulder, elbow], [0.09 * girth, 0.09 * girth], 6))
    figure.add_pair("forearm", paint["robe"],
                    tube([(0.34, 1.19, 0), (0.355, 0.99, 0)], [0.085 * girth, cuff * 0.95], 6))
    figure.add_pair("forearm", paint["under"], tube([(0.355, 0.99, 0), wrist], [cuff, cuff * 1.05], 6))
    figure.add_pair("forearm", paint["skin"], ball(_HAND, 0.075 * girth))
    figure.add_pair("thigh", paint["under"], tube([(0.105, 0.8, 0), (0.125, 0.48, 0)], [0.07, 0.085]))
    figure.add_pair("shin", paint["under"], tube([(0.125, 0.54, 0), (0.125, 0.3, 0)], [0.09, 0.085]))
    figure.add_pair("shin", _DARK, tube([(0.125, 0.36, 0), (0.125, 0.04, 0)], [0.1, 0.075]),
                    tube([(0.125, 0.06, -0.07), (0.125, 0.06, 0.1), (0.125, 0.09, 0.21)], [0.08, 0.08, 0.02], 4))


def _head(figure, paint, eyes):
    figure.add("skull", paint["skin"], lathe([(1.53, 0.05), (1.58, 0.15), (1.68, 0.225), (1.88, 0.245), (2.0, 0.16)]))
    figure.add("skull", eyes, both_sides(box((0.068, 1.76, 0.213), (0.044, 0.075, 0.014))))
    figure.add("skull", "ffffff", both_sides(box((0.06, 1.78, 0.22), (0.016, 0.02, 0.008))))
    figure.add("skull", paint["hair"],
               both_sides(box((0.068, 1.83, 0.221), (0.06, 0.012, 0.012))))
    figure.add("skull", "c0645a", sheet((-0.03, 1.675, 0.211), (0, 1.652, 0.197), (0.03, 1.675, 0.211)))
    figure.add("skull", colors.mix(paint["skin"], "f06870", 0.35),
               both_sides(placed(box((0, 0, 0), (0.055, 0.025, 0.006)), (0.125, 1.705, 0.174), (0, 45, 0))))


def _hair(figure, paint):
    figure.add("skull", paint["hair"], lathe([(1.87, 0.265), (1.98, 0.235), (2.07, 0.12)], (0, 0, -0.005)),
               lathe([(1.6, 0.16), (1.72, 0.235), (1.9, 0.25)], (0, 0, -0.07)),
               both_sides(spike((0.2, 1.93, 0.13), (0.21, 1.58, 0.14), 0.065)))


def _topknot(figure, paint):
    _hair(figure, paint)
    figure.add("skull", paint["hair"], ball((0, 2.18, -0.03), 0.09))
    figure.add("skull", paint["trim"], lathe([(2.05, 0.085), (2.14, 0.075)], (0, 0, -0.03), 6),
               tube([(-0.2, 2.13, -0.03), (0.2, 2.13, -0.03)], [0.01, 0.02], 4))


def _ponytail(figure, paint):
    _hair(figure, paint)
    tail = [(0, 2.04, -0.1), (0, 2.2, -0.24), (0, 2.02, -0.42), (0, 1.66, -0.4), (0, 1.3, -0.44)]
    figure.add("skull", paint["hair"], tube(tail, [0.05, 0.09, 0.12, 0.09, 0]))
    figure.add("skull", paint["trim"], ball((0, 2.09, -0.14), 0.08), lathe([(1.87, 0.275), (1.91, 0.268)]))


def _buns(figure, paint):
    _hair(figure, paint)
    tails = tube([(0.26, 2.0, -0.08), (0.36, 1.76, -0.16), (0.33, 1.3, -0.22)], [0.04, 0.07, 0])
    figure.add("skull", paint["hair"], both_sides(ball((0.21, 2.08, -0.03), 0.125) + tails))
    figure.add("skull", paint["trim"], both_sides(ball((0.23, 2.0, 0.09), 0.05)))


def _tresses(figure, paint):
    _hair(figure, paint)
    figure.add("skull", paint["hair"], hoop((0.09, 2.16, -0.04), 0.1, 0.05, 7),
               hoop((-0.09, 2.16, -0.04), 0.1, 0.05, 7),
               lathe([(1.1, 0.06), (1.35, 0.2), (1.8, 0.22)], (0, 0, -0.2), 6, 0.45))
    figure.add("skull", paint["trim"], *(placed(spike((0, 0, 0), (0, 0.2, 0.03), 0.05), (0, 1.98, 0.17), (0, 0, turn))
                                         for turn in (-50, 0, 50)))


def _helmet(figure, paint):
    _hair(figure, paint)
    figure.add("skull", paint["trim"], lathe([(1.86, 0.29), (1.99, 0.255), (2.1, 0.13), (2.2, 0.025)]),
               both_sides(feather((0.25, 1.85, 0.06), (0.42, 2.18, -0.08), 0.15, (0, 0.4, 1))))
    figure.add("skull", paint["robe"], tube([(0, 2.17, 0), (0, 2.33, -0.1), (0, 2.24, -0.32), (0, 1.98, -0.42)],
                                            [0.03, 0.085, 0.075, 0]), ball((0, 1.94, 0.25), 0.05))


def _straw_hat(figure, paint):
    _hair(figure, paint)
    figure.add("skull", "d9b46a", placed(lathe([(0, 0.48), (0.1, 0.26), (0.26, 0)], sides=10), (0, 1.95, -0.02),
                                         (-14, 0, 0)))


def _official_hat(figure, paint):
    _hair(figure, paint)
    figure.add("skull", _DARK, lathe([(1.89, 0.275), (2.06, 0.24)]), lathe([(2, 0.19), (2.24, 0.15)], (0, 0, -0.07)),
               both_sides(box((0.36, 2.03, -0.16), (0.36, 0.08, 0.03))))
    figure.add("skull", paint["trim"], ball((0, 1.98, 0.24), 0.045))


def _mane(figure, paint):
    _hair(figure, paint)
    figure.add("skull", paint["hair"],
               *(placed(spike((0, 0.1, 0), (0, 0.48, 0), 0.12), (0, 1.85, -0.06), (lean, 0, turn))
                                         for lean in (-15, -65) for turn in (-65, -25, 25, 65)))


_HEADS = {"topknot": _topknot, "ponytail": _ponytail, "buns": _buns, "tresses": _tresses, "helmet": _helmet,
          "straw": _straw_hat, "official": _official_hat, "mane": _mane,
          "bald": lambda figure, paint: figure.add("skull", paint["skin"], lathe([(2.0, 0.16), (2.04, 0.06)]))}


def _armour(figure, paint, girth):
    for drop, color in ((0, paint["trim"]), (0.09, colors.darker(paint["robe"], 0.3))):
        guard = lathe([(0, 0.18 * girth), (0.08, 0.14 * girth), (0.13, 0.04)], sides=6)
        figure.add_pair("arm", color, placed(guard, (0.32 + drop / 3, 1.44 - drop, 0), (0, 0, -28)))
    figure.add("chest", paint["trim"], ball((0, 1.32, 0.17 * girth), 0.11, (1, 1, 0.45)))


def _cape(figure, paint, girth):
    color = colors.darker(paint["robe"], 0.25)
    top, low = -0.19 * girth, -0.36 - 0.06 * girth
    figure.add("cloak", color, both_sides(sheet((0, 1.52, top), (0.24, 1.5, top + 0.06), (0.42, 0.42, low + 0.1),
                                                (0, 0.34, low))))


def _ribbon(figure, paint, girth):
    path = [(0, 2.0, -0.42), (0.3, 1.92, -0.38), (0.5, 1.55, -0.24), (0.46, 1.15, -0.2), (0.62, 0.8, -0.34),
            (0.56, 0.42, -0.5)]
    figure.add("cloak", colors.lighter(paint["trim"], 0.25), both_sides(tube(path, [0.035] * 4 + [0.055, 0.01], 3)))


def _quiver(figure, paint, girth):
    lean = ((0, 1.25, -0.25 * girth), (0, 0, -25))
    figure.add("chest", "6b4630", placed(lathe([(-0.3, 0.07), (0.3, 0.095)], sides=6), *lean))
    figure.add("chest", paint["under"], *(placed(spike((x, 0.55, 0), (x / 2, 0.25, 0), 0.04), *lean)
                                          for x in (-0.08, 0, 0.08)))


_EXTRAS = {
    "armour": _armour, "cape": _cape, "ribbon": _ribbon, "quiver": _quiver,
    "beard": lambda figure, paint, _: figure.add("skull", paint["hair"], tube(
        [(0, 1.66, 0.15), (0, 1.52, 0.21), (0, 1.2, 0.27)], [0.11, 0.11, 0])),
    "horns": lambda figure, paint, _: figure.add("skull", "efe3c4", both_sides(tube(
        [(0.16, 1.96, 0.06), (0.36, 2.06, 0.08), (0.42, 2.26, 0.1), (0.34, 2.46, 0.1)], [0.08, 0.07, 0.05, 0]))),
    "tusks": lambda figure, paint, _: figure.add("skull", "ffffff", both_sides(
        spike((0.08, 1.62, 0.19), (0.12, 1.74, 0.28), 0.03))),
    "halo": lambda figure, paint, _: figure.add("chest", paint["trim"], hoop((0, 1.9, -0.4), 0.5, 0.028, 16)),
}
