"""Pictures of places, for choosing where to go: a miniature of one, and the grounds on which miniatures stand."""

import math
import random

from .. import colors, svg
from ..maps import sky
from ..maps.buildings import BUILDINGS, Sketch
from ..maps.lands import LANDS
from ..maps.plants import PLANTS
from .brush import read_size
from .painters import outlined_text

_ISLE_SIZE = 390, 360
_ISLE_CENTRE, _ISLE_RADII = (195, 232), (164, 62)
_BUILDING_ROOM = 236, 205  # wide and high
_GROVE = ((-66, -30), (70, -32), (0, -40), (-120, -4), (122, -2))  # behind a building
_CLEARING = ((0, 2), (-58, 24), (62, 26))  # in place of one
_INK, _PAPER, _SEA, _CLOUD = "4a3a24", "ecdcb0", "3f8c94", "fff8e8"
_PEAK_TINTS = ("2f7f88", "3f8f6c", "35689c")
# In shares of a chart's width and height:
_CLOUDS_FROM = 0.66
_RIVERS = (((0, 0.2), (0.1, 0.16), (0.2, 0.26), (0.27, 0.36), (0.33, 0.5), (0.4, 0.64), (0.5, 0.68), (0.5, 0.9),
            (0.53, 1.02)),
           ((0.315, 0.465), (0.2, 0.5), (0.1, 0.6), (0.04, 0.56), (-0.02, 0.62)))


def _placed(body, x, y, scale):
    return f'<g transform="translate({x:.0f} {y:.0f}) scale({scale:.3f})">{body}</g>'


def _ring(dice, centre, radii, count, roughness):
    reaches = [1 + dice.uniform(-roughness, roughness) for _ in range(count)]
    return [(centre[0] + math.cos(math.tau * index / count) * radii[0] * reach,
             centre[1] + math.sin(math.tau * index / count) * radii[1] * reach) for index, reach in enumerate(reaches)]


def _closed(corners):
    """Path data of a loop that rounds off the corners."""
    start = tuple((a + b) / 2 for a, b in zip(corners[0], corners[-1]))
    return svg.smooth([start, *corners, start]) + "z"


def _cloud(x, y, scale, opacity=0.95):
    puffs = ((-52, 4, 26), (-22, -10, 32), (16, -14, 30), (48, 2, 26), (0, 8, 34))
    path = "".join(svg.oval(dx, dy, radius, radius * 0.62) for dx, dy, radius in puffs)
    return _placed(f'<g opacity="{opacity}"><path d="{path}" fill="#a8bcd0" transform="translate(2 4)"/>'
                   f'<path d="{path}" fill="#{_CLOUD}"/></g>', x, y, scale)


def _underside(dice, rim, land):
    """The rock under a floating isle: facets that run from the near rim down to a few tips."""
    near = [point for point in rim if point[1] >= _ISLE_CENTRE[1] - 1]
    body = ""
    for index, (right, left) in enumerate(zip(near, near[1:])):
        across = ((left[0] + right[0]) / 2 - _ISLE_CENTRE[0]) / _ISLE_RADII[0]
        tip = _ISLE_CENTRE[0] + across * 100, _ISLE_CENTRE[1] + 124 - abs(across) * 56 - dice.uniform(0, 16)
        tone = colors.mix(land.rock, "1c2444", 0.3 + 0.22 * across + 0.12 * (index % 2))
        body += svg.polygon([right, left, _ISLE_CENTRE, tip], "#" + tone) + svg.polygon([right, left, tip], "#" + tone)
    core = [(45, 240), (345, 240), (270, 312), (195, 340), (120, 312)]
    return svg.polygon(core, "#" + colors.mix(land.rock, "1c2444", 0.55)) + body


def _building(record):
    draw, (width, depth), roof = record.pick(record.text("building"), BUILDINGS, "building")
    sketch = Sketch(mirrored=False)
    draw(sketch, width / 2, depth / 2, roof, "")
    across, down = zip(*sketch.points)
    scale = min(_BUILDING_ROOM[0] / (max(across) - min(across)), _BUILDING_ROOM[1] / -min(down), 0.9)
    return _placed(sketch.body, _ISLE_CENTRE[0], _ISLE_CENTRE[1] - 4, scale)


def isle(brush):
    """A patch of a land with a grove, and perhaps a building; on the ground, or floating."""
    record = brush.record
    land, dice = record.pick(brush.argument("the land"), LANDS, "land"), random.Random(record.integer("seed", 1))
    kinds = [record.pick(name, PLANTS, "plant")[0] for name in record.text("plants").split(",")]
    floats, (x, y) = record.flag("floating"), _ISLE_CENTRE
    rim = _ring(dice, _ISLE_CENTRE, _ISLE_RADII, 16, 0.05)
    ground = _closed(rim)

    def plants(spots, scale):
        return "".join(_placed(kinds[index % len(kinds)](dice, land), x + dx, y + dy, scale * dice.uniform(0.9, 1.1))
                       for index, (dx, dy) in enumerate(spots))

    body = _underside(dice, rim, land) if floats else svg.ellipse(x + 4, y + 22, 176, 68, "#" + _INK, 'opacity=".22"')
    for drop, color in ((14, colors.darker(land.dirt, 0.4)), (5, land.thicket), (0, land.grass)):
        body += f'<path d="{ground}" fill="#{color}" transform="translate(0 {drop})"/>'
    body += svg.ellipse(x, y + 8, 108, 38, "#" + land.dirt, 'opacity=".7"') + plants(_GROVE, 0.46)
    body += _building(record) if "building" in record.options else plants(_CLEARING, 0.62)
    body += "".join(_placed(PLANTS["flowers"][0](dice, land), x + dx, y + 36, 0.42) for dx in (-108, 112))
    if floats:
        body += _cloud(72, 298, 0.75) + _cloud(318, 306, 0.62)
    return brush.picture(body, *_ISLE_SIZE)


def _read_roads(text):
    return [[tuple(map(int, stop.split(","))) for stop in road.split()] for road in text.split(";")]


def _sea(dice, width, height):
    body = svg.linear("sea", ((0, colors.darker(_SEA, 0.35), 1), (1, _SEA, 1)))
    waves = "".join(f"M{x + row % 2 * 44 + dice.randint(-8, 8)} {y}q9-11 18 0q9-11 18 0"
                    for row, y in enumerate(range(20, height, 34)) for x in range(-20, width, 88))
    return (f'{body}<rect width="{width}" height="{height}" fill="url(#sea)"/>'
            f'<path d="{waves}" fill="none" stroke="#{_CLOUD}" stroke-opacity=".16" stroke-width="2"/>')


def _continent(dice, width, height):
    """Its picture, and a test for points well inland."""
    centre, radii = (width * 0.33, height * 0.55), (width * 0.39, height * 0.56)
    coast = _closed(_ring(dice, centre, radii, 54, 0.055))
    body = svg.radial("land", ((0, _PAPER, 1), (0.7, colors.mix(_PAPER, "9cb878", 0.4), 1), (1, "d2b985", 1)))
    body += "".join(f'<path d="{coast}" fill="none" stroke="#b4ecd4" stroke-opacity=".17" stroke-width="{line}"/>'
                    for line in (84, 52, 22))
    body += f'<path d="{coast}" fill="url(#land)" stroke="#{_INK}" stroke-width="3"/>'
    rivers = "".join(svg.smooth([(x * width, y * height) for x, y in river]) for river in _RIVERS)
    body += f'<clipPath id="coast"><path d="{coast}"/></clipPath>'
    body += "".join(f'<path d="{rivers}" fill="none" stroke="#{color}" stroke-width="{line}" clip-path="url(#coast)"/>'
                    for color, line in (("8a9c7c", 17), ("78bcc0", 13), ("a8dcd8", 4)))
    return body, lambda x, y: math.hypot((x - centre[0]) / radii[0], (y - centre[1]) / radii[1]) < 0.88


def _peak(dice, x, y):
    half, tall, lean = dice.uniform(30, 46), dice.uniform(48, 92), dice.uniform(-8, 8)
    slopes = [(-half, 0), (-half * 0.55, -tall * 0.3), (-half * 0.4, -tall * 0.7), (lean, -tall * 1.12),
              (half * 0.35, -tall * 0.62), (half * 0.6, -tall * 0.4), (half, 0)]
    crease = svg.smooth([(lean, -tall * 0.9), (lean + 8, -tall * 0.55), (lean - 3, -tall * 0.4), (lean + 6, -10)])
    return _placed(f'<path d="{svg.smooth(slopes)}" fill="url(#peak{dice.randrange(len(_PEAK_TINTS))})" '
                   f'stroke="url(#contour)" stroke-width="2"/><path d="{crease}" fill="none" stroke="url(#contour)"/>',
                   x, y, 1)


def _mountains(dice, size, is_inland, stops):
    """Blue-green ranges, wherever they leave the stops free."""
    body = svg.linear("contour", ((0, _INK, 0.9), (1, _INK, 0)))
    for index, tint in enumerate(_PEAK_TINTS):
        body += svg.linear(f"peak{index}", ((0, tint, 1), (0.55, colors.mix(tint, "b8cc90", 0.6), 1), (1, _PAPER, 0)))
    peaks = []
    for _ in range(90):
        x, y = dice.uniform(0, size[0]), dice.uniform(0, size[1])
        peaks += [(y + dice.uniform(-14, 14), x + step * 32) for step in range(-2, 3)]
    return body + "".join(_peak(dice, x, y) for y, x in sorted(peaks)
                          if is_inland(x, y) and all(math.dist((x, y), stop) > 150 for stop in stops))


def _road(stops):
    path = f"M{svg.points(stops[:1])}"
    for (x1, y1), (x2, y2) in zip(stops, stops[1:]):
        path += f"Q{svg.points([((x1 + x2) / 2 + (y2 - y1) * 0.18, (y1 + y2) / 2 - (x2 - x1) * 0.18), (x2, y2)])}"
    return (f'<g fill="none" stroke-linecap="round" stroke-dasharray="10 16"><path d="{path}" stroke="#{_CLOUD}" '
            f'stroke-width="10"/><path d="{path}" stroke="#b8402f" stroke-width="5"/></g>')


def _compass(x, y):
    rays = "".join(f'<g transform="rotate({turn}) scale({0.6 if turn % 90 else 1})"><path d="M0 0L-10-10 0-52z" '
                   f'fill="#f6e3a8"/><path d="M0 0L10-10 0-52z" fill="#b07f35"/></g>'
                   for turn in (45, 135, 225, 315, 0, 90, 180, 270))
    rings = "".join(f'<circle r="{radius}" fill="none" stroke="#f6e3a8" stroke-width="2"/>' for radius in (36, 42))
    return _placed(rings + rays + outlined_text("北", 0, -68, 24, "#f6e3a8", "123c3a"), x, y, 1)


def _cartouche(title, x, y):
    body = (f'<rect x="-32" width="64" height="{len(title) * 46 + 26}" rx="4" fill="#8a2c24" stroke="#f6e3a8" '
            'stroke-width="3"/>')
    return _placed(body + "".join(outlined_text(glyph, 0, 36 + index * 46, 40, "#fff3d0", "5c1b1a", 0.05)
                                  for index, glyph in enumerate(title)), x, y, 1)


def chart(brush):
    """A painted map: a continent in the west, clouds over the sea in the east, and roads between the given stops."""
    record = brush.record
    size = width, height = read_size(record, (1600, 900))
    dice, roads = random.Random(record.integer("seed", 1)), record.value("roads", _read_roads, [])
    land, is_inland = _continent(dice, width, height)
    body = _sea(dice, width, height) + land + _mountains(dice, size, is_inland, sum(roads, []))
    body += "".join(_cloud(dice.uniform(_CLOUDS_FROM, 1.02) * width, row * height / 38, dice.uniform(0.8, 1.7), 0.4)
                    for row in range(28))
    body += "".join(map(_road, roads)) + svg.radial("rim", ((0.7, "0a0d18", 0), (1, "0a0d18", 0.4)), 'r=".72"')
    body += f'<rect width="{width}" height="{height}" fill="url(#rim)"/>'
    body += _compass(width * 0.8, height - 84) + _cartouche(brush.argument("the title"), 76, 40)
    return brush.picture(body, width, height)


def firmament(brush):
    """Stars over the sea of clouds that lies under floating maps."""
    record = brush.record
    width, height = read_size(record, (1600, 900))
    dice = random.Random(0)
    clouds = sky.clouds(record.pick(brush.argument("the kind of sky"), sky.SKIES, "sky"), 0)
    body = f'<g transform="scale({width / sky.WIDTH:g} {height / sky.HEIGHT:g})">{clouds}</g>'
    for _ in range(180):
        radius = dice.uniform(0.7, 2.1)
        body += svg.ellipse(dice.uniform(0, width), dice.random() ** 2 * height * 0.6, radius, radius, "#" + _CLOUD,
                            f'opacity="{dice.uniform(0.3, 0.9):.2f}"')
    return brush.picture(body, width, height)
