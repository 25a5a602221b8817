"""Buildings, drawn around their centre. u runs along the front and v towards it, in cells; heights are map pixels."""

from html import escape

from .. import colors, svg
from .grid import HALF_HEIGHT, HALF_WIDTH

_RED, _GOLD, _PLASTER, _WOOD, _STONE = "b8402f", "e8bd5c", "f2ead6", "6a4632", "b4b2aa"
_SHADE, _PAPER = "1c2444", "ffe2a0"
_ROOF_STEPS = 5


class Sketch:
    """Paints back to front. The front looks to the lower left, or to the lower right when `mirrored`."""

    def __init__(self, mirrored):
        self.sign = -1 if mirrored else 1
        self.body = ""
        self.points = []

    def pixel(self, u, v, height):
        point = self.sign * HALF_WIDTH * (u - v), HALF_HEIGHT * (u + v) - height
        self.points.append(point)
        return point

    def lit(self, color, is_front):
        return colors.mix(color, _SHADE, 0.08 if is_front == (self.sign > 0) else 0.34)

    def face(self, corners, color):
        self.body += svg.polygon([self.pixel(*corner) for corner in corners], "#" + color,
                                 f'stroke="#{color}" stroke-width=".8" stroke-linejoin="round"')

    def line(self, corners, color, width):
        self.body += (f'<polyline points="{svg.points(self.pixel(*corner) for corner in corners)}" fill="none" '
                      f'stroke="#{color}" stroke-width="{width:g}" stroke-linecap="round" stroke-linejoin="round"/>')

    def ball(self, at, radius_x, radius_y, color):
        self.body += svg.ellipse(*self.pixel(*at), radius_x, radius_y, "#" + color)

    def box(self, half_u, half_v, low, high, color, u=0, v=0):
        left, right, back, front = u - half_u, u + half_u, v - half_v, v + half_v
        self.face([(left, front, low), (right, front, low), (right, front, high), (left, front, high)],
                  self.lit(color, True))
        self.face([(right, back, low), (right, front, low), (right, front, high), (right, back, high)],
                  self.lit(color, False))
        self.face([(left, back, high), (right, back, high), (right, front, high), (left, front, high)],
                  colors.lighter(color, 0.1))

    def walls(self, half_u, half_v, low, high, frame, infill, door=True):
        """Posts and beams around latticed windows, with a door in the middle of the front."""
        self.box(half_u, half_v, low, high, infill)
        for is_front, half, place in ((True, half_u, lambda along, up: (along, half_v, up)),
                                      (False, half_v, lambda along, up: (half_u, along, up))):
            bays = int(half / 3.2) * 2 + 1
            posts = [half * (2 * index / bays - 1) for index in range(bays + 1)]
            for index, (start, end) in enumerate(zip(posts, posts[1:])):
                is_door = door and is_front and index == bays // 2
                inset = (end - start) * 0.2
                self._opening(place, start + inset, end - inset, low + (0 if is_door else (high - low) * 0.3),
                              low + (high - low) * 0.68, self.lit(frame, is_front), is_door)
            for along in posts:
                self.line([place(along, low + 3), place(along, high)], self.lit(frame, is_front), 9)
            self.line([place(-half, high - 16), place(half, high - 16)], self.lit(frame, is_front), 12)

    def _opening(self, place, start, end, low, high, frame, is_door):
        corners = [place(start, low), place(end, low), place(end, high), place(start, high)]
        self.face(corners, "8a2c24" if is_door else _PAPER)
        for share in (0.5,) if is_door else (0.25, 0.5, 0.75):
            along, up = start + (end - start) * share, low + (high - low) * share
            self.line([place(along, low), place(along, high)], frame, 2)
            if is_door:
                for offset in (-0.25, 0.25):
                    self.ball(place(along + offset, up), 3, 3.5, _GOLD)
            else:
                self.line([place(start, up), place(end, up)], frame, 2)
        self.line(corners + corners[:1], frame, 4)

    def roof(self, half_u, half_v, eave, rise, color, reach=1.0, v=0):
        """A hipped roof with upswept corners. With `reach` below 1 it is a skirt round an upper storey."""
        ridge, lift = max(half_u - half_v * (1 if half_u == half_v or reach < 1 else 0.7), 0), min(10 + half_v * 5, 38)

        def surface(is_front, toward, along, up):
            across_u, across_v = half_u + (ridge - half_u) * up, half_v * (1 - up)
            height = eave + rise * (0.4 * up + 0.6 * up * up) + lift * abs(along) ** 3.5 * (1 - up) ** 2
            return ((along * across_u, v + toward * across_v, height) if is_front else
                    (toward * across_u, v + along * across_v, height))

        ups = [reach * step / _ROOF_STEPS for step in range(_ROOF_STEPS + 1)]
        for toward, is_front in ((-1, True), (-1, False), (1, False), (1, True)):
            tone = self.lit(color, is_front == (toward > 0))
            ribs = max(int((half_u if is_front else half_v) * 3.2), 5)
            alongs = [2 * index / ribs - 1 for index in range(ribs + 1)]
            edge = [surface(is_front, toward, along, 0) for along in alongs]
            self.line([(u, w, height - 6) for u, w, height in edge], colors.mix(_RED, _SHADE, 0.45), 8)
            self.face(edge + [surface(is_front, toward, 1, up) for up in ups]
                      + [surface(is_front, toward, -1, up) for up in ups[::-1]], tone)
            for along in alongs:
                self.line([surface(is_front, toward, along, up) for up in ups], colors.lighter(tone, 0.16), 3.5)
            self.line(edge, colors.lighter(tone, 0.4), 3.5)
        crest = colors.lighter(color, 0.5)
        for toward, along in ((-1, 1), (1, -1), (1, 1)):
            self.line([surface(True, toward, along, up) for up in ups], crest, 6)
        if reach == 1:
            self._ridge(ridge, v, eave + rise, crest)

    def _ridge(self, half, v, top, crest):
        if half:
            self.line([(-half - 0.5, v, top + 20), (-half, v, top + 3), (half, v, top + 3), (half + 0.5, v, top + 20)],
                      crest, 9)
            return
        for rise, radius in ((4, 10), (18, 7), (29, 4)):
            self.ball((0, v, top + rise), radius, radius, _GOLD)

    def lantern(self, u, v, height):
        self.line([(u, v, height + 26), (u, v, height - 26)], _GOLD, 2.5)
        self.line([(u, v, height + 11), (u, v, height - 11)], _GOLD, 10)
        self.ball((u, v, height), 14, 12, "e0402c")
        self.ball((u, v, height + 1), 6, 10, "ff8a50")

    def sign_board(self, text, v, height):
        if text:
            x, y = self.pixel(0, v, height)
            half = 13 * len(text) + 9
            self.body += (f'<g transform="matrix(1 {0.6 * self.sign} 0 1 {x:.0f} {y:.0f})"><rect x="{-half}" y="-18" '
                          f'width="{2 * half}" height="36" fill="#1c2444" stroke="#{_GOLD}" stroke-width="3"/>'
                          f'<text y="9" font-size="26" font-weight="bold" fill="#ffe9a8">{escape(text)}</text></g>')

    def platform(self, half_u, half_v, height, stair):
        self.box(half_u, half_v, 0, height, _STONE)
        steps = max(height // 10, 1)
        for step in range(steps):
            self.box(stair, 0.25, 0, height * (1 - (step + 0.5) / steps), _STONE, v=half_v + 0.25 + step * 0.5)


def house(sketch, half_u, half_v, roof, sign):
    sketch.platform(half_u, half_v, 16, 1.6)
    sketch.walls(half_u - 0.7, half_v - 0.7, 16, 176, _WOOD, _PLASTER)
    for side in (-1, 1):
        sketch.lantern(side * half_u * 0.62, half_v + 0.1, 118)
    sketch.roof(half_u + 0.7, half_v + 0.7, 172, half_v * 24, roof)
    sketch.sign_board(sign, half_v + 0.7, 158)


def hall(sketch, half_u, half_v, roof, sign):
    """Two storeys, each under its own roof."""
    sketch.platform(half_u, half_v, 36, 2.8)
    sketch.walls(half_u - 1.4, half_v - 1.4, 36, 216, _RED, _PLASTER)
    for share in (-0.75, -0.3, 0.3, 0.75):
        sketch.lantern(share * half_u, half_v - 0.3, 156)
    sketch.roof(half_u + 0.6, half_v + 0.6, 212, half_v * 26, roof, reach=3.4 / (half_v + 0.6))
    sketch.walls(half_u - 2.8, half_v - 2.8, 262, 372, _RED, _PLASTER, door=False)
    sketch.roof(half_u - 0.9, half_v - 0.9, 368, half_v * 22, roof)
    sketch.sign_board(sign, half_v + 0.6, 200)


def pagoda(sketch, half_u, half_v, roof, sign):
    sketch.platform(half_u, half_u, 30, 1.4)
    for storey in range(5):
        half, low = (half_u - 1.1) * (1 - storey * 0.13), 30 + storey * 116 + 26 * (storey > 0)
        eave = 160 + storey * 116
        sketch.walls(half, half, low, eave + 4, _RED, _PLASTER, door=storey == 0)
        sketch.roof(half + 1.5, half + 1.5, eave, 96, roof, reach=1 if storey == 4 else 1.9 / (half + 1.5))
    sketch.sign_board(sign, half_u + 0.4, 146)


def pavilion(sketch, half_u, half_v, roof, sign):
    sketch.platform(half_u, half_u, 20, 1.4)
    reach = half_u - 0.7
    for u, v in ((-reach, -reach), (reach, -reach), (-reach, reach), (reach, reach)):
        if u == v > 0:
            sketch.box(0.3, 0.3, 20, 56, _STONE)
            sketch.box(0.9, 0.9, 56, 64, _STONE)
        sketch.box(0.22, 0.22, 20, 196, _RED, u, v)
    for height in (38, 58):
        sketch.line([(reach, -reach, height), (reach, reach, height)],
                    sketch.lit(_RED, False), 5)
    sketch.roof(half_u + 0.9, half_u + 0.9, 190, half_u * 34, roof)
    sketch.sign_board(sign, half_u + 0.9, 178)


def gate(sketch, half_u, half_v, roof, sign):
    """An archway, to stand behind a way out."""
    for side in (-1, 1):
        sketch.box(0.6, 0.8, 0, 44, _STONE, side * (half_u - 0.6))
        sketch.box(0.3, 0.3, 44, 296, _RED, side * (half_u - 0.6))
        sketch.lantern(side * (half_u - 2), 0.2, 196)
    for low, color in ((226, "2f7f78"), (272, _RED)):
        sketch.box(half_u + 0.3, 0.34, low, low + 18, color)
    sketch.roof(half_u + 1.5, 1.7, 300, 44, roof)
    sketch.sign_board(sign, 0.5, 254)


def stall(sketch, half_u, half_v, roof, sign):
    for u in (-half_u, half_u):
        sketch.line([(u, -half_v, 0), (u, -half_v, 158)], _WOOD, 6)
    sketch.box(half_u - 0.2, half_v - 0.6, 0, 46, "a8784c", v=0.5)
    for index, color in enumerate(("e8963a", "7fae46", "d8483a", "f3e6c6")):
        u = (index - 1.5) * half_u / 2.3
        sketch.ball((u, 0.7, 50), 17, 10, "d9b46a")
        for offset in (-0.15, 0.15):
            sketch.ball((u + offset, 0.7 - offset, 56), 8, 7, color)
    for u in (-half_u, half_u):
        sketch.line([(u, half_v, 0), (u, half_v, 136)], _WOOD, 6)
    for stripe in range(7):
        start, end = ((half_u + 0.4) * (2 * edge / 7 - 1) for edge in (stripe, stripe + 1))
        color, front = _PLASTER if stripe % 2 else roof, half_v + 0.3
        sketch.face([(start, -half_v, 164), (end, -half_v, 164), (end, front, 138), (start, front, 138)], color)
        sketch.face([(start, front, 138), (end, front, 138), (end, front, 127), ((start + end) / 2, front, 120),
                     (start, front, 127)], colors.darker(color, 0.15))
    sketch.sign_board(sign, half_v, 24)


def lamp(sketch, half_u, half_v, roof, sign):
    for half, low, high, color in ((0.55, 0, 12, _STONE), (0.22, 12, 62, _STONE), (0.5, 62, 70, _STONE),
                                   (0.34, 70, 98, "ffe9a0")):
        sketch.box(half, half, low, high, color)
    sketch.face([(-0.8, 0.8, 98), (0.8, 0.8, 98), (0, 0, 128)], sketch.lit(roof, True))
    sketch.face([(0.8, -0.8, 98), (0.8, 0.8, 98), (0, 0, 128)], sketch.lit(roof, False))
    sketch.ball((0, 0, 128), 5, 5, _GOLD)


def censer(sketch, half_u, half_v, roof, sign):
    bronze = "b8863c"
    sketch.box(half_u, half_u, 0, 12, _STONE)
    for u, v in ((0.7, -0.7), (-0.7, 0.7), (0.7, 0.7)):
        sketch.box(0.16, 0.16, 12, 42, bronze, u, v)
    sketch.box(0.95, 0.95, 40, 78, bronze)
    sketch.box(1.1, 1.1, 78, 86, _GOLD)
    sketch.face([(-0.85, -0.85, 86), (0.85, -0.85, 86), (0.85, 0.85, 86), (-0.85, 0.85, 86)], "4a3428")
    for u in (-1, 1):
        sketch.line([(u, -0.35, 86), (u, -0.35, 106), (u, 0.35, 106), (u, 0.35, 86)], _GOLD, 5)


def wall(sketch, half_u, half_v, roof, sign):
    sketch.box(half_u, 0.5, 0, 24, _STONE)
    sketch.box(half_u, 0.4, 24, 104, _PLASTER)
    sketch.roof(half_u + 0.3, 0.95, 102, 18, roof)


def bridge(sketch, half_u, half_v):
    """Flat, because actors walk at ground level. It runs along u."""
    for share in (-0.6, 0, 0.6):
        sketch.box(0.3, 0.3, -52, -8, _WOOD, half_u * share, half_v - 0.2)
    sketch.box(half_u, half_v, -12, 0, "b08858")
    for plank in range(1, int(half_u * 2.5)):
        u = plank / 1.25 - half_u
        sketch.line([(u, -half_v, 0), (u, half_v, 0)], "8a6440", 1.6)
    spans = max(round(half_u / 1.6), 2)
    posts = [half_u * (2 * index / spans - 1) for index in range(spans + 1)]
    for v in (-half_v, half_v):
        for height in (16, 34):
            sketch.line([(-half_u, v, height), (half_u, v, height)], _RED, 5)
        for u in posts:
            sketch.box(0.16, 0.16, 0, 44, _RED, u, v)
            sketch.ball((u, v, 48), 5.5, 5.5, _GOLD)


# Each is (how it is drawn, its size in cells along the front and deep, the colour of its roof).
BUILDINGS = {
    "house": (house, (12, 8), "4c6484"), "hall": (hall, (22, 14), "e0a83c"), "pagoda": (pagoda, (9, 9), "3a8c7c"),
    "pavilion": (pavilion, (7, 7), "3a8c7c"), "gate": (gate, (13, 1), "3a8c7c"), "stall": (stall, (5, 3), "d8483a"),
    "lamp": (lamp, (1, 1), "5c6878"), "censer": (censer, (3, 3), "b8863c"), "wall": (wall, (12, 1), "4c6484"),
}
