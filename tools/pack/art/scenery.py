"""Landscapes of peaks in mist, for backgrounds and banners."""

import math
import random
from dataclasses import dataclass

from .. import colors, svg
from .brush import read_size

_HEIGHT = 1000  # Everything is drawn in a box of this height and scaled.
_RANGES = 5
_PANORAMA_BAND = 0.25  # of a sky box, round the horizon


@dataclass(frozen=True)
class Mood:
    zenith: str
    mist: str
    rock: str
    light: str
    stars: bool = False


_MOODS = {
    "dawn": Mood("4f7fa8", "f6dfc0", "163f4a", "fff6dc"),
    "day": Mood("5aa5cf", "e4f3ea", "145247", "ffffff"),
    "dusk": Mood("2c2a5c", "f0a878", "201838", "ffe9b8"),
    "night": Mood("0a1028", "3f6488", "080d1e", "f6ecc8", stars=True),
    "jade": Mood("0c2a34", "6fbfa4", "06191f", "f3f0c8", stars=True),
    "ember": Mood("240c18", "d9663c", "170810", "ffd590"),
    "iris": Mood("150f36", "9b7cd0", "0f0a24", "ffeef6", stars=True),
}


def scenery(brush):
    record = brush.record
    mood = record.pick(brush.argument("the mood"), _MOODS, "mood")
    width, height = read_size(record, (1280, 720))
    is_panorama = record.flag("panorama")
    band = height * (_PANORAMA_BAND if is_panorama else 1)
    span = _HEIGHT * width / band
    dice = random.Random(record.integer("seed", 1))
    body = _sky(mood, span, dice)
    for layer in range(_RANGES):
        body += _range(mood, span, layer, dice) + _clouds(span, 560 + layer * 95, dice)
    body = (f'<path d="M0 0h{width}v{height / 2}H0z" fill="#{mood.zenith}"/>'
            f'<path d="M0 {height / 2}h{width}V{height}H0z" fill="#{colors.mix(mood.rock, mood.mist, 0.15)}"/>'
            f'<svg y="{(height - band) / 2:g}" width="{width}" height="{band:g}">'
            f'<g transform="scale({band / _HEIGHT:g})">{body}</g></svg>')
    if is_panorama:
        # A camera that looks down -z faces a sky box's left and right edges, so the middle of the view goes there.
        body = f'<g id="view" transform="translate({width / 2:g} 0)">{body}</g><use href="#view" x="{-width}"/>'
    return brush.picture(body, width, height)


def _sky(mood, span, dice):
    x, y = span / 2 + min(span / 4, 380) * dice.uniform(0.8, 1.2), dice.uniform(220, 290)
    body = (svg.linear("sky", ((0, mood.zenith, 1), (0.72, mood.mist, 1)))
            + svg.radial("halo", ((0, mood.light, 0.6), (0.35, mood.light, 0.2), (1, mood.light, 0)))
            + svg.radial("cloud", ((0, colors.lighter(mood.mist, 0.2), 0.55), (1, mood.mist, 0)))
            + f'<rect width="{span:.0f}" height="{_HEIGHT}" fill="url(#sky)"/>')
    for _ in range(int(span / 18) if mood.stars else 0):
        radius = dice.uniform(0.8, 2.2)
        body += svg.ellipse(dice.uniform(0, span), dice.uniform(0, 450), radius, radius, "#fff",
                            f'opacity="{dice.uniform(0.25, 0.9):.2f}"')
    body += svg.ellipse(x, y, 430, 430, "url(#halo)") + svg.ellipse(x, y, 105, 105, "#" + mood.light)
    for index in range(5):
        bird = f"translate({x - 330 + index * 62 + dice.uniform(-15, 15):.0f} {y + dice.uniform(-50, 70):.0f})"
        body += (f'<path transform="{bird} rotate(-14) scale({dice.uniform(0.7, 1.3):.2f})" fill="#{mood.rock}" '
                 'd="M0 0Q-9-13-24-7Q-10-7 0 5Q10-8 24-11Q8-15 0 0" opacity=".7"/>')
    return body + _clouds(span, y + 70, dice)


def _range(mood, span, layer, dice):
    """One row of peaks. The nearer rows leave the middle open, where a screen puts its widgets."""
    nearness = layer / (_RANGES - 1)
    rock = colors.mix(colors.mix(mood.mist, mood.zenith, 0.35), mood.rock, 0.16 + 0.84 * nearness)
    foot = colors.mix(rock, mood.mist, 0.85 - 0.7 * nearness)
    base = 730 + layer * 85
    body = svg.linear(f"range{layer}", ((0, rock, 1), (1, foot, 1)),
                      f'gradientUnits="userSpaceOnUse" x2="0" y1="{base - 330}" y2="{base}"')
    peaks, x = [], dice.uniform(-60, 60)
    while x < span + 150:
        side = abs(x / span - 0.5) * 2
        peaks.append((x, dice.uniform(190, 400) * (1 + nearness * (1.25 * side - 0.85)), dice.uniform(75, 135)))
        x += dice.uniform(110, 230) * (1 + nearness * 0.6)

    def skyline(at):
        rise = max(tall * math.exp(-abs((at - middle) / wide) ** 2.4) for middle, tall, wide in peaks)
        return base - 40 - rise

    ridge = [(at, skyline(at) + dice.uniform(-7, 7)) for at in range(-30, int(span) + 45, 14)]
    body += f'<path d="{svg.smooth(ridge)}V{_HEIGHT}H-30z" fill="url(#range{layer})"/>'
    visible = sorted((peak for peak in peaks if 70 < peak[0] < span - 70), key=lambda peak: -peak[1])
    for index, (middle, _, _) in enumerate(visible if layer >= 2 else ()):
        if index == 0 and layer == 3:
            body += _pagoda(middle, skyline(middle) + 16, rock, mood.light)
        else:
            for at in (middle + dice.uniform(-45, 45) for _ in range(2)):
                body += _pine(at, skyline(at) + 12, dice.uniform(0.5, 0.9) * nearness, dice.choice((-1, 1)), rock)
    return body


def _clouds(span, level, dice):
    return "".join(svg.ellipse(dice.uniform(0, span), level + dice.uniform(-40, 40), dice.uniform(220, 460),
                               dice.uniform(20, 46), "url(#cloud)") for _ in range(int(span / 450) + 1))


def _pagoda(x, y, color, light):
    body = ""
    for storey in range(5):
        half, top = 42 - storey * 5.5, -storey * 30
        body += (f'<path d="M{-half * 0.55} {top}v-24h{half * 1.1}v24M{-half - 6} {top - 27}'
                 f'q{half * 0.5} 5 {half + 6} -16q{half * 0.5 + 6} 21 {half + 6} 16l-9 8H{-half + 3}z"/>'
                 f'<rect x="-3" y="{top - 16}" width="6" height="9" fill="#{light}"/>')
    return f'<g transform="translate({x:.0f} {y:.0f})" fill="#{color}">{body}<path d="M-2-158l2-34 2 34"/></g>'


def _pine(x, y, scale, lean, color):
    crowns = "".join(f'<path d="M{left} {top}q{wide / 2} -26 {wide} 0q{-wide / 2} 7 {-wide} 0"/>'
                     for left, top, wide in ((-8, -84, 58), (-34, -62, 52), (18, -56, 56), (-22, -36, 36)))
    return (f'<g transform="translate({x:.0f} {y:.0f}) scale({scale * lean:.2f} {scale:.2f})" fill="#{color}">{crowns}'
            f'<path d="M0 4Q14-30 8-50T20-88M9-52L42-60M8-56L-8-66" fill="none" stroke="#{color}" '
            'stroke-width="6"/></g>')
