"""Paints a site: the ground from its areas, and woods wherever nobody walks."""

import math

from .. import colors, svg
from . import grid
from .grid import HALF_HEIGHT, HALF_WIDTH
from .plants import PLANTS, UNDERGROWTH
from .site import SHORE, Drawing

_VARIANTS = 5  # drawings of each plant
_CLIFF_DEPTH = 420
_BANK_HEIGHT = 16
_SHADOW = "14283c"


class Painter:
    def __init__(self, site):
        self.site, self.land = site, site.land
        areas = site.areas
        self.ground = site.open + areas["island"]
        self.paved = areas["paving"].cells(1)
        self.walkable = {cell for region in site.regions for cell in region}
        self.solid = self.ground.cells(SHORE - 1) if site.floats else None
        self.cliffs, self.marks, self.pebbles, self.ripples, self.slabs = [], [], [], [], []
        self.shadows, self.standing, self.symbols = list(site.shadows), list(site.buildings), {}
        self._strew_marks()
        self._lay_slabs()
        self._grow_woods()
        if site.floats:
            self._hang_cliffs()
        self.standing.sort(key=lambda drawing: drawing.depth)

    def view(self, left, top, width, height):
        """The SVG of a part of the picture; empty where a floating map has only sky."""
        site, land = self.site, self.land

        def shown(drawings):
            return "".join(drawing.body for drawing in drawings if drawing.meets(left, top, left + width, top + height))

        centre = site.projection.cell(left + width / 2, top + height / 2)
        reach = math.hypot(width / HALF_WIDTH, height / HALF_HEIGHT) * 0.36 + SHORE + 4
        ground = self.ground.near(*centre, reach)
        cliffs, things = shown(self.cliffs), shown(site.bridges + self.shadows + self.standing)
        if site.floats and not cliffs and not things and not ground.discs and centre not in self.solid:
            return ""
        surface = self._surface({name: area.near(*centre, reach) for name, area in site.areas.items()}, shown)
        if site.floats:
            rim = self._in_cells(ground.fill(colors.darker(land.thicket, 0.35), SHORE))
            surface = self._clipped("land", ground, SHORE, surface)
            base = f'{cliffs}<g transform="translate(0 12)">{rim}</g>{self._in_cells(ground.fill(land.thicket, SHORE))}'
        else:
            base = f'<rect width="{site.width}" height="{site.height}" fill="#{land.thicket}"/>'
        symbols = "".join(body for name, body in self.symbols.items() if f'"#{name}"' in things)
        return f"<defs>{self._gradients()}{symbols}</defs>{base}{surface}{things}"

    def _surface(self, areas, shown):
        land, paving = self.land, areas["paving"]
        return "".join((self._in_cells(_grass(areas, land)), shown(self.marks),
                        self._in_cells(_path(areas["path"], land)), shown(self.pebbles),
                        self._in_cells(_curb(paving, land)), self._clipped("paved", paving, 0.3, shown(self.slabs)),
                        self._in_cells("".join(_dais(*dais, land) for dais in self.site.daises)),
                        self._water(areas["water"], shown(self.ripples))))

    def _in_cells(self, body):
        return f"<g {self.site.projection.transform}>{body}</g>"

    def _clipped(self, name, area, grow, body):
        """By a mask, which is drawn once; a clip path would be worked out again for every element."""
        if not area:
            return ""
        return (f'<mask id="{name}" maskUnits="userSpaceOnUse" x="0" y="0" width="1e5" height="1e5">'
                f'{self._in_cells(area.fill(colors.WHITE, grow))}</mask><g mask="url(#{name})">{body}</g>')

    def _gradients(self):
        rock, sunny, shady = self.land.rock, self.land.sunlight, colors.darker(self.land.thicket, 0.15)
        return (svg.radial("sunny", ((0, sunny, 0.26), (1, sunny, 0)))
                + svg.radial("shady", ((0, shady, 0.3), (1, shady, 0)))
                + svg.radial("shadow", ((0.55, _SHADOW, 0.3), (1, _SHADOW, 0)))
                + "".join(svg.linear(f"cliff{index}", ((0, colors.mix(rock, _SHADOW, shade), 1),
                                                       (1, colors.mix(rock, "8090c0", 0.6 - shade / 2), 1)))
                          for index, shade in enumerate((0.12, 0.34, 0.56))))

    def _water(self, water, ripples):
        if not water:
            return ""
        land = self.land
        bank = (water.fill(land.dirt, 1.5, 0.35) + water.fill(land.dirt, 0.8)
                + water.fill(colors.darker(land.dirt, 0.45)))
        depths = (water.fill(colors.lighter(land.water, 0.6)) + water.fill(colors.lighter(land.water, 0.22), -0.2)
                  + "".join(water.fill(land.deep, -step, 0.16) for step in (0.7, 1.3, 1.9, 2.5, 6)))
        return self._in_cells(bank) + self._clipped(
            "water", water, 0, f'<g transform="translate(0 {_BANK_HEIGHT})">{self._in_cells(depths)}</g>{ripples}')

    def _scatter(self, purpose, step_x, step_y):
        """Yields (x, y, its cell, the dice) for evenly spread places on land, a little beyond the picture's edges."""
        dice, site = self.site.dice(purpose), self.site
        for top in range(-step_y, site.height + 260, step_y):
            for left in range(-step_x, site.width + step_x, step_x):
                x, y = round(left + dice.random() * step_x), round(top + dice.random() * step_y)
                cell = site.projection.cell(x, y)
                if self.solid is None or cell in self.solid:
                    yield x, y, cell, dice

    def _strew_marks(self):
        for x, y, _, dice in self._scatter("patches", 270, 180):
            radius = dice.uniform(110, 260)
            patch = svg.ellipse(x, y, radius, radius * 0.6, dice.choice(("url(#sunny)", "url(#shady)")))
            self.marks.append(_mark(patch, x, y, radius))
        path, water = self.site.areas["path"].cells(), self.site.areas["water"].cells(-1.5)
        for x, y, cell, dice in self._scatter("details", 62, 42):
            if cell in water:
                has_lotus = self.land.has_lotus and grid.noise(x / 190, y / 130, 3) > 0.5
                self.ripples.append(_mark(_on_water(x, y, dice, has_lotus), x, y))
            elif cell in path:
                self.pebbles.append(_mark(_pebble(x, y, dice, self.land), x, y))
            elif grid.noise(x / 110, y / 75, self.site.seed) > 0.55:
                self.marks.append(_mark(_flowers(x, y, dice, self.land), x, y))
            elif dice.random() < 0.6:
                self.marks.append(_mark(_tuft(x, y, dice, self.land), x, y))

    def _lay_slabs(self):
        """Slabs of three cells by two, in a running bond."""
        dice = self.site.dice("slabs")
        for column, row in sorted({(column - (column + row // 2) % 3, row - row % 2) for column, row in self.paved}):
            corners = [self.site.projection.pixel(column + across - 0.5, row + down - 0.5)
                       for across, down in ((0.05, 0.05), (2.95, 0.05), (2.95, 1.95), (0.05, 1.95))]
            tone = colors.mix(self.land.stone, dice.choice(("ffffff", "7c8c90", "b0a080")), dice.uniform(0, 0.2))
            self.slabs.append(_mark(svg.polygon(corners, "#" + tone), *corners[0], 90))

    def _grow_woods(self):
        site = self.site
        for plant in site.plants:
            self._plant(*plant, site.dice(plant))
        in_sight = self.walkable | site.taken | self.paved | site.areas["water"].cells(-2)
        occupied = site.open.cells(1) | site.taken | site.areas["water"].cells(1.5) | site.areas["bridge"].cells(3)
        for x, y, cell, dice in self._scatter("woods", 134, 86):
            grove = (grid.noise(x / 330, y / 240, site.seed) + 1) / 2 + dice.uniform(-0.12, 0.12)
            kind = self.land.trees[min(max(int(grove * len(self.land.trees)), 0), len(self.land.trees) - 1)]
            plant = "rock" if dice.random() < 0.05 else kind, x, y, dice.uniform(0.8, 1.15)
            if cell not in occupied and not site.hidden_by(*plant) & in_sight:
                self._plant(*plant, dice)
        verge = (site.open.cells(8) | site.areas["water"].cells(6)) - occupied
        for x, y, cell, dice in self._scatter("undergrowth", 84, 54):
            plant = dice.choice(UNDERGROWTH), x, y, dice.uniform(0.7, 1.25)
            if cell in verge and dice.random() < 0.7 and not site.hidden_by(*plant) & self.walkable:
                self._plant(*plant, dice)

    def _plant(self, kind, x, y, scale, dice):
        draw, half, height = PLANTS[kind]
        name = f"{kind}{dice.randrange(_VARIANTS)}"
        if name not in self.symbols:
            self.symbols[name] = f'<g id="{name}">{draw(self.site.dice(name), self.land)}</g>'
        half, height = half * scale, height * scale
        self.standing.append(Drawing(f'<use href="#{name}" transform="translate({x} {y}) scale({scale:.2f})"/>',
                                     (x - half * 1.5, y - height * 1.3, x + half * 1.5, y + 50 * scale), y))
        if self.solid is None or self.site.projection.cell(x + half, y + half / 2) in self.solid:
            shadow = svg.ellipse(x + half * 0.3, y + 4, half * 1.1, half * 0.5, "url(#shadow)")
            self.shadows.append(_mark(shadow, x, y, half * 1.5))

    def _hang_cliffs(self):
        """Fangs of rock under every shore that faces the viewer: a deep row further in, then a short one at the rim."""
        dice = self.site.dice("cliffs")
        for inset, depth, half, share in ((5, _CLIFF_DEPTH, 95, 0.3), (2, _CLIFF_DEPTH * 0.58, 66, 0.45),
                                          (0, 120, 36, 1)):
            cells = self.ground.cells(SHORE - inset - 1)
            shore = [cell for cell in cells if {(cell[0] + 1, cell[1]), (cell[0], cell[1] + 1)} - cells]
            for cell in sorted(shore, key=lambda cell: (sum(cell), cell)):
                if dice.random() < share:
                    x, y = self.site.projection.pixel(*cell)
                    self.cliffs.append(_fang(x, y, half, depth * dice.uniform(0.55, 1) + inset * 20, dice))


def _mark(body, x, y, reach=50):
    return Drawing(body, (x - reach, y - reach, x + reach, y + reach))


def _fang(x, y, half, depth, dice):
    tip, middle = (x + dice.uniform(-12, 12), y + depth), (x + dice.uniform(-0.3, 0.3) * half, y)
    left, right = ((x + side * half * 0.75, y + depth * dice.uniform(0.3, 0.55)) for side in (-1, 1))
    lit = dice.randrange(2)
    return Drawing(svg.polygon([(x - half, y), left, tip, right, (x + half, y)], f"url(#cliff{lit + 1})")
                   + svg.polygon([(x - half, y), left, tip, middle], f"url(#cliff{lit})"),
                   (x - half, y, x + half, y + depth))


def _grass(areas, land):
    lawn = areas["meadow"] + areas["path"] + areas["paving"]
    return "".join(lawn.fill(land.grass, grow, opacity)
                   for grow, opacity in ((4.6, 0.22), (3.2, 0.3), (1.9, 0.42), (0.7, 1)))


def _path(path, land):
    return (path.fill(land.dirt, 0.5, 0.3) + path.fill(colors.darker(land.dirt, 0.08), -0.2, 0.8)
            + path.fill(land.dirt, -0.7) + path.fill(colors.lighter(land.dirt, 0.3), -1.8, 0.35))


def _curb(paving, land):
    return (paving.fill(_SHADOW, 1.05, 0.25) + paving.fill(colors.lighter(land.stone, 0.3), 0.9)
            + paving.fill(colors.darker(land.stone, 0.22), 0.4))


def _dais(column, row, radius, land):
    """The two fishes within the eight trigrams, inlaid in the ground."""
    pale, dark = colors.lighter(land.stone, 0.45), colors.mix(land.stone, "24485c", 0.6)
    bars = "".join(f'<path d="M-1.5 {-6.5 - line * 0.8:g}h{"3" if number >> line & 1 else "1.25m.5 0h1.25"}" '
                   f'transform="rotate({number * 45})"/>' for number in range(8) for line in range(3))
    return (f'<g transform="translate({column} {row}) scale({radius / 10:g})">'
            f'<circle r="10" fill="#{pale}" stroke="#{dark}" stroke-width=".5"/><g fill="none" stroke="#c8a04c">'
            f'<circle r="9.1" stroke-width=".2"/><circle r="5.3" stroke-width=".4"/></g><g fill="#{dark}">'
            f'<path d="M0-5A5 5 0 0 1 0 5A2.5 2.5 0 0 1 0 0A2.5 2.5 0 0 0 0-5"/><circle cy="-2.5" r=".8"/></g>'
            f'<circle cy="2.5" r=".8" fill="#{pale}"/><g stroke="#{dark}" stroke-width=".45">{bars}</g></g>')


def _tuft(x, y, dice, land):
    tone = dice.choice((colors.mix(land.grass, land.thicket, 0.7), colors.lighter(land.grass, 0.22)))
    return (f'<path d="M-7 0Q-8-7-13-11Q-5-9-3-3Q-3-12 0-17Q3-10 2-3Q6-10 12-11Q7-6 7 0z" fill="#{tone}" '
            f'transform="translate({x} {y}) scale({dice.uniform(0.55, 1):.2f})"/>')


def _flowers(x, y, dice, land):
    petal = "#" + dice.choice(land.flowers)
    places = [(x + dice.uniform(-26, 26), y + dice.uniform(-15, 15)) for _ in range(4)]
    return "".join(svg.ellipse(at_x + 1, at_y + 3, 5, 2.5, "#" + land.thicket, 'opacity=".6"')
                   + svg.ellipse(at_x, at_y, 4, 3.2, petal) + svg.ellipse(at_x, at_y, 1.4, 1.2, "#e8a030")
                   for at_x, at_y in places)


def _pebble(x, y, dice, land):
    radius = dice.uniform(2, 6.5)
    return (svg.ellipse(x + 1, y + 1.5, radius, radius * 0.6, "#" + colors.darker(land.dirt, 0.2))
            + svg.ellipse(x, y, radius, radius * 0.6, "#" + colors.lighter(land.dirt, 0.25)))


def _on_water(x, y, dice, has_lotus):
    if not has_lotus:
        return (f'<path d="M{x} {y}q8 4 16 0t16 0" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" '
                f'opacity="{dice.choice((0, 0.2, 0.4))}"/>')
    bloom = ('<path d="M0-2Q-16-4-15-15Q-7-13-5-9Q-6-18 0-23Q6-18 5-9Q7-13 15-15Q16-4 0-2" fill="#ffb0c8"/>'
             if dice.random() < 0.35 else "")
    return (f'<g transform="translate({x} {y}) scale({dice.uniform(0.7, 1.2):.2f})">'
            f'<path d="M0 0L19 7A22 13 0 1 1 22 0z" fill="#5fae68" stroke="#2f7a58" stroke-width="1.5"/>{bloom}</g>')
