"""Trees, bushes and rocks, in map pixels around their foot. The light comes from the upper left."""

import math

from .. import colors, svg

_BARK, _SHADE, _WARM_SHADE, _SUN = "6a4a38", "12303c", "5c2450", "fffbe0"


def _tones(color):
    red, green, _ = colors.rgb(color)
    shade = _WARM_SHADE if red > green + 20 else _SHADE
    return [colors.mix(color, shade, 0.48), colors.mix(color, shade, 0.22), color, colors.mix(color, _SUN, 0.32)]


def _puffs(dice, x, y, radius, squash, color):
    """A scalloped patch of foliage."""
    angles = [math.tau * (index + dice.random() * 0.6) / 9 for index in range(9)]
    path = svg.oval(x, y, radius * 0.75, radius * 0.75 * squash)
    for angle in angles:
        reach, size = radius * 0.66, radius * dice.uniform(0.28, 0.42)
        path += svg.oval(x + math.cos(angle) * reach, y + math.sin(angle) * reach * squash, size, size * squash)
    return f'<path d="{path}" fill="#{color}"/>'


def _crown(dice, lobes, color, squash=0.85):
    """Lobes (x, y, radius), lowest first, each lit on its upper left."""
    dark, shaded, plain, lit = _tones(color)
    body = "".join(_puffs(dice, x, y, radius, squash, dark) for x, y, radius in lobes)
    for x, y, radius in lobes:
        for tone, shift, share in ((shaded, 0.1, 0.92), (plain, 0.26, 0.72), (lit, 0.46, 0.4)):
            body += _puffs(dice, x - radius * shift * 0.6, y - radius * shift * squash, radius * share, squash, tone)
        for _ in range(5):
            across, down = dice.uniform(-0.7, 0.5), dice.uniform(-0.6, 0.3) * squash
            body += svg.ellipse(x + radius * across, y + radius * down, 4, 2.8, "#" + lit)
    return body


def _trunk(dice, height, lean, branches):
    body = (f'<path d="M-17 4Q-7-8-8-{height * 0.35:.0f}T{lean - 5} {-height}h10Q{lean * 0.4 + 6:.0f} '
            f'{-height * 0.55:.0f} 9 {-height * 0.3:.0f}T19 4Q0 12-17 4" fill="#{_BARK}"/>'
            f'<path d="M3 7Q2-20 4-{height * 0.4:.0f}l5 0Q8-8 19 4z" fill="#{colors.darker(_BARK, 0.3)}"/>')
    for x, y, _ in branches:
        course = svg.smooth([(0, -height * dice.uniform(0.3, 0.45)), (x * 0.7, y * 0.7), (x, y)])
        body += f'<path d="{course}" stroke="#{_BARK}" stroke-width="7" fill="none"/>'
    return body


def _broadleaf(dice, color):
    pattern = ((58, -112, 50), (-58, -116, 52), (0, -122, 54), (38, -168, 52), (-36, -172, 52), (0, -206, 44))
    lobes = [(x + dice.uniform(-10, 10), y + dice.uniform(-10, 10), radius * dice.uniform(0.9, 1.12))
             for x, y, radius in pattern]
    return _trunk(dice, 130, dice.randint(-10, 10), lobes[:2]) + _crown(dice, lobes, color)


def _pine(dice, land):
    side = dice.choice((-1, 1))
    lobes = [(x * side + dice.uniform(-8, 8), y, radius)
             for x, y, radius in ((56, -104, 56), (-50, -136, 62), (40, -178, 58), (-12, -226, 56))]
    return _trunk(dice, 215, -10 * side, lobes[:3]) + _crown(dice, lobes, colors.mix(land.leaves, "1f6a58", 0.7), 0.46)


def _willow(dice, land):
    color = colors.mix(land.leaves, "b8d860", 0.6)
    body = _trunk(dice, 160, 8, []) + _crown(dice, [(42, -180, 50), (-42, -182, 50), (0, -208, 54)], color, 0.7)
    for index in range(54):
        x = dice.uniform(-72, 72)
        top, tone = -205 + abs(x) * 0.3 + dice.uniform(0, 30), _tones(color)[min(index // 13, 3)]
        length = dice.uniform(80, 140) - index * 0.6
        body += (f'<path d="M{x:.0f} {top:.0f}q{x * 0.4:.0f} 20 {x * 0.36:.0f} {length:.0f}" '
                 f'stroke="#{tone}" stroke-width="6" stroke-linecap="round" stroke-dasharray="11 5" fill="none"/>')
    return body


def _bamboo(dice, land):
    tones, body = _tones(colors.mix(land.leaves, "8fd060", 0.55)), ""
    for index in range(7):
        x, y, height = dice.uniform(-48, 48), index * 4 - 14, dice.uniform(190, 270)
        lean, tone = x * 0.6 + dice.uniform(-12, 12), index * 3 // 7
        stem = f'<path d="M{x:.0f} {y}q0 {-height * 0.6:.0f} {lean:.0f} {-height:.0f}" fill="none" stroke-width="6" '
        body += f'{stem}stroke="#{tones[0]}"/>{stem}stroke="#{tones[tone + 1]}" stroke-dasharray="28 3"/>'
        for share in (0.5, 0.64, 0.76, 0.88, 1):
            joint = f"translate({x + lean * share ** 2:.0f} {y - height * share:.0f})"
            for _ in range(5):
                body += (f'<path d="M0 0q18-9 42 0q-22 7-42 0" fill="#{tones[tone + dice.randint(0, 1)]}" '
                         f'transform="{joint} rotate({dice.uniform(-50, 230):.0f})"/>')
    return body


def _boulder(dice, x, y, half, height, color):
    dark, shaded, plain, lit = _tones(color)
    left, right, foot = (x - half, y - 4), (x + half, y - 6), (x + half * dice.uniform(-0.1, 0.3), y + half * 0.3)
    top = [(x + half * across + dice.uniform(-0.1, 0.1) * half, y - height * up * dice.uniform(0.92, 1.08))
           for across, up in ((-0.68, 0.74), (-0.15, 1), (0.58, 0.86), (0.1, 0.58))]
    faces = (([left, top[0], top[3], foot], plain), ([foot, top[3], top[2], right], dark), (top, lit),
             ([left, top[3], foot], shaded))
    return "".join(svg.polygon(face, "#" + tone, f'stroke="#{tone}" stroke-linejoin="round" stroke-width="2"')
                   for face, tone in faces)


def _rocks(dice, land, scale):
    pattern = ((24, -10, 44, 92), (-14, 0, 50, 130), (-56, 10, 26, 36), (44, 16, 22, 28))
    return "".join(_boulder(dice, x * scale, y * scale, half * scale, tall * scale * dice.uniform(0.8, 1.2), land.rock)
                   for x, y, half, tall in pattern)


def _crystal(dice, land):
    dark, _, plain, lit = _tones(dice.choice(("7fd8f0", "b8a0f8")))
    shard = (f'<path d="M-14 0L-20-105 0-140 2 4z" fill="#{lit}"/><path d="M2 4L0-140 20-105 14 0z" fill="#{plain}"/>'
             f'<path d="M2 4L20-105 14 0z" fill="#{dark}"/>')
    return "".join(f'<g transform="translate({x} {y}) rotate({x * 0.9:.0f}) '
                   f'scale({size * dice.uniform(0.85, 1.1):.2f})">{shard}</g>'
                   for x, y, size in ((22, -4, 0.75), (0, 0, 1.1), (-24, 6, 0.6), (34, 12, 0.35)))


def _bush(dice, land, flowering):
    body = _crown(dice, [(20, -16, 27), (-20, -16, 29), (0, -30, 28)], land.leaves, 0.78)
    petal = "#" + dice.choice(land.flowers)
    return body + "".join(svg.ellipse(dice.uniform(-36, 36), dice.uniform(-44, -8), 4, 3.4, petal)
                          for _ in range(14 * flowering))


# Each is (how it is drawn, half its width, its height).
PLANTS = {
    "oak": (lambda dice, land: _broadleaf(dice, colors.mix(land.leaves, "a8c850", dice.uniform(0, 0.4))), 110, 250),
    "peach": (lambda dice, land: _broadleaf(dice, colors.mix("ff9fbc", "ffd0dc", dice.random())), 110, 250),
    "maple": (lambda dice, land: _broadleaf(dice, colors.mix("e04a30", "f58a38", dice.random())), 110, 250),
    "ginkgo": (lambda dice, land: _broadleaf(dice, colors.mix("f0b830", "f0d858", dice.random())), 110, 250),
    "wisteria": (lambda dice, land: _broadleaf(dice, colors.mix("a888f0", "d0b0f8", dice.random())), 110, 250),
    "pine": (_pine, 115, 255), "willow": (_willow, 105, 250), "bamboo": (_bamboo, 105, 270),
    "rock": (lambda dice, land: _rocks(dice, land, 1), 80, 140), "crystal": (_crystal, 70, 160),
    "bush": (lambda dice, land: _bush(dice, land, False), 50, 52),
    "flowers": (lambda dice, land: _bush(dice, land, True), 50, 52),
    "stones": (lambda dice, land: _rocks(dice, land, 0.4), 34, 52),
}
UNDERGROWTH = ("bush", "bush", "flowers", "stones")
