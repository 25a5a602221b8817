"""What lies under a floating map: a sea of clouds that joins itself from left to right, and the moon."""

import random

from .. import colors, svg

WIDTH, HEIGHT = 2048, 1536
MOON_SIDE = 1024
_MOON_AT = (850, 420)
# Each is (the sky at the top, the sky at the bottom, the lit side of the clouds).
SKIES = {"day": ("6aa8dc", "bfe0f0", "ffffff"), "dusk": ("7a78b8", "f4c0a0", "fff0e0"),
         "night": ("141c48", "46549c", "98a4e0"), "ember": ("240c18", "8a3424", "d9764c")}


def clouds(sky, seed):
    top, bottom, lit = sky
    dice = random.Random(seed)
    body = svg.linear("sky",
                      ((0, top, 1), (1, bottom, 1))) + f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>'
    for index in range(46):
        y = 200 + index * 29
        air = colors.mix(top, bottom, y / HEIGHT)
        body += svg.linear(f"cloud{index}", ((0, colors.mix(air, lit, 0.3 + index / 90), 0.95), (0.9, air, 0)))
        cloud = _cloud(dice, 0.6 + index / 50)
        x = (index * 0.382 % 1 + dice.uniform(-0.05, 0.05)) * WIDTH
        body += "".join(f'<path d="{cloud}" fill="url(#cloud{index})" transform="translate({x + shift:.0f} {y})"/>'
                        for shift in (-WIDTH, 0, WIDTH))
    return body


def _cloud(dice, scale):
    path = ""
    for step in range(-5, 6):
        radius = (78 - abs(step) * 11) * scale * dice.uniform(0.75, 1.2)
        path += svg.oval(step * 50 * scale, -radius * 0.4, radius, radius * 0.72)
    return path


def moon():
    x, y = _MOON_AT
    seas = ((-26, -22, 24), (24, 8, 17), (-8, 36, 13), (30, -36, 9))
    return (svg.radial("halo", ((0.4, "fff6dc", 0.4), (1, "fff6dc", 0))) + svg.ellipse(x, y, 170, 170, "url(#halo)")
            + svg.ellipse(x, y, 78, 78, "#fff6dc")
            + "".join(svg.ellipse(x + dx, y + dy, radius, radius, "#efe2c4") for dx, dy, radius in seas))
