"""Areas of the map grid. A cell is (column, row); columns run to the lower right, rows to the lower left."""

import math
from dataclasses import dataclass, field

from .. import svg

HALF_WIDTH, HALF_HEIGHT = 25, 15  # of a cell, in map pixels


@dataclass(frozen=True)
class Projection:
    """Cell (0, 0) has its centre at the map pixel (x, y)."""

    x: int = 0
    y: int = 0

    def pixel(self, column, row):
        return self.x + HALF_WIDTH * (column - row), self.y + HALF_HEIGHT * (column + row)

    def cell(self, x, y):
        down, across = (y - self.y) / HALF_HEIGHT, (x - self.x) / HALF_WIDTH
        return round((down + across) / 2), round((down - across) / 2)

    @property
    def transform(self):
        """For a group whose contents are drawn in cells."""
        return f'transform="matrix({HALF_WIDTH} {HALF_HEIGHT} {-HALF_WIDTH} {HALF_HEIGHT} {self.x} {self.y})"'


@dataclass
class Area:
    """A union of discs (column, row, radius) and of rectangles (first column, first row, last column, last row)."""

    discs: list = field(default_factory=list)
    rectangles: list = field(default_factory=list)

    def __add__(self, other):
        return Area(self.discs + other.discs, self.rectangles + other.rectangles)

    def __bool__(self):
        return bool(self.discs or self.rectangles)

    def cells(self, grow=0):
        found = set()
        for column, row, radius in self.discs:
            radius += grow
            for y in range(math.ceil(row - radius), math.floor(row + radius) + 1):
                half = math.sqrt(max(radius ** 2 - (y - row) ** 2, 0))
                found.update((x, y) for x in range(math.ceil(column - half), math.floor(column + half) + 1))
        for left, top, right, bottom in self.rectangles:
            found.update((x, y) for x in range(math.ceil(left - grow), math.floor(right + grow) + 1)
                         for y in range(math.ceil(top - grow), math.floor(bottom + grow) + 1))
        return found

    def outline(self, grow=0):
        """SVG path data, in cells. Every piece winds the same way, so that a translucent fill is even."""
        discs = ((column, row, radius + grow) for column, row, radius in self.discs if radius + grow > 0)
        edge = grow + 0.5
        return ("".join(svg.oval(x, y, radius, radius) for x, y, radius in discs)
                + "".join(f"M{left - edge:g} {top - edge:g}H{right + edge:g}V{bottom + edge:g}H{left - edge:g}z"
                          for left, top, right, bottom in self.rectangles))

    def fill(self, color, grow=0, opacity=1):
        return f'<path d="{self.outline(grow)}" fill="#{color}" fill-opacity="{opacity:g}"/>' if self else ""

    def near(self, column, row, reach):
        """The pieces within `reach` cells of a place."""
        return Area([disc for disc in self.discs if math.hypot(disc[0] - column, disc[1] - row) < disc[2] + reach],
                    self.rectangles)


def noise(x, y, seed=0):
    """Smooth, between -1 and 1, with features some six units apart."""
    return (math.sin(x + 1.7 * math.sin(0.6 * y + seed) + seed)
            + math.sin(0.9 * y + 1.3 * math.sin(0.7 * x - seed))) / 2


def ribbon(points, radius, seed):
    """An uneven band through the points, or an uneven patch around a single one."""
    if len(points) == 1:
        (x, y), angles = points[0], [math.tau * step / 14 for step in range(14)]
        reaches = [radius * (0.45 + 0.2 * noise(2.5 * math.cos(angle), 2.5 * math.sin(angle), seed))
                   for angle in angles]
        return Area([(x + reach * math.cos(angle), y + reach * math.sin(angle), radius * 0.58)
                     for angle, reach in zip(angles, reaches)] + [(x, y, radius * 0.7)])
    return Area([(x + 0.7 * noise(x / 3, y / 3, seed + 1), y + 0.7 * noise(y / 3, x / 3, seed + 2),
                  radius * (1 + 0.18 * noise(x / 4, y / 4, seed))) for x, y in _spline(points, radius / 3)])


def _spline(points, spacing):
    padded = [points[0], *points, points[-1]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        steps = max(round(math.dist(start, end) / spacing), 1)
        for t in (step / steps for step in range(steps)):
            yield tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                        for a, b, c, d in zip(before, start, end, after))
    yield points[-1]


def connected(cells):
    """The cells in groups that touch by their sides, in the order of their first cells."""
    left, groups = set(cells), []
    for start in sorted(cells):
        if start not in left:
            continue
        left.remove(start)
        group = [start]
        for x, y in group:
            for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if neighbour in left:
                    left.remove(neighbour)
                    group.append(neighbour)
        groups.append(group)
    return groups
