"""Reads a map's description: its areas, what stands on it, and from those where one can walk."""

import random
import struct
from dataclasses import dataclass

from .. import svg
from ..errors import ContentError
from ..records import numbers
from . import buildings, grid
from .grid import HALF_HEIGHT, Area, Projection
from .lands import LANDS
from .plants import PLANTS

_WALKABLE, _FIRST_REGION, _MAX_REGIONS = 1, 5, 10
_MIN_REGION_CELLS = 150  # Smaller pockets, cut off by what stands around them, are blocked.
_SIDE_MARGIN, _TOP_MARGIN, _BOTTOM_MARGIN = 100, 220, 60  # map pixels that keep a figure inside the picture
SHORE = 5  # cells of land around the open ground of a floating map


@dataclass
class Drawing:
    """SVG in map pixels, with the box (left, top, right, bottom) that holds it and the y by which it is sorted."""

    body: str
    box: tuple
    depth: float = 0

    def meets(self, left, top, right, bottom):
        return self.box[0] < right and self.box[2] > left and self.box[1] < bottom and self.box[3] > top


class Site:
    def __init__(self, records, palette):
        header = records[0]
        self.origin, self.palette = header.origin, palette
        self.width, self.height = map(int, header.numbers("size", 2))
        self.land, self.floats = header.choice("land", LANDS, "spring"), header.flag("floating")
        self.seed = header.integer("seed", 1)
        x, y = Projection().pixel(*map(int, header.numbers("centre", 2)))
        self.projection = Projection(self.width // 2 - x, self.height // 2 - y)
        header.finish()
        self.areas = {name: Area() for name in ("meadow", "path", "paving", "water", "island", "bridge")}
        self.daises, self.plants, self.bridges, self.buildings, self.shadows = [], [], [], [], []
        self.taken = set()  # cells that something stands on or hides
        readers = (dict.fromkeys(("meadow", "path", "water", "island"), self._read_ribbon)
                   | dict.fromkeys(buildings.BUILDINGS, self._read_buildings) | dict.fromkeys(PLANTS, self._read_plants)
                   | {"paving": self._read_paving, "bridge": self._read_bridge, "dais": self._read_dais})
        for record in records[1:]:
            record.pick(record.word(0, "the kind"), readers, "kind")(record, self._cells_of(record))
            record.finish()
        self.open = self.areas["meadow"] + self.areas["path"] + self.areas["paving"]
        self.regions = self._find_regions()

    @staticmethod
    def _cells_of(record):
        record.word(1, "a cell")
        return [record.convert(word, lambda text: numbers(text, 2), "cell") for word in record.words[1:]]

    def _read_ribbon(self, record, cells):
        self.areas[record.words[0]] += grid.ribbon(cells, record.number("radius", 4), self.seed + cells[0][0])

    @staticmethod
    def _rectangle(record, cells):
        if len(cells) != 2:
            raise record.error("give two opposite corners")
        (left, right), (top, bottom) = map(sorted, zip(*cells))
        return left, top, right, bottom

    def _read_paving(self, record, cells):
        self.areas["paving"].rectangles.append(self._rectangle(record, cells))

    def _read_dais(self, record, cells):
        self.daises += [(*cell, record.number("radius", 8)) for cell in cells]

    def _read_bridge(self, record, cells):
        left, top, right, bottom = self._rectangle(record, cells)
        self.areas["bridge"].rectangles.append((left, top, right, bottom))
        sketch = buildings.Sketch(mirrored=bottom - top > right - left)
        half_across, half_along = sorted(((right - left) / 2, (bottom - top) / 2))
        buildings.bridge(sketch, half_along, half_across + 1)
        self.bridges.append(self._placed(sketch, (left + right) / 2, (top + bottom) / 2))

    def _placed(self, sketch, column, row):
        x, y = self.projection.pixel(column, row)
        across, down = zip(*sketch.points)
        return Drawing(f'<g transform="translate({x:g} {y:g})">{sketch.body}</g>',
                       (x + min(across) - 60, y + min(down) - 60, x + max(across) + 60, y + max(down) + 60), y)

    def _read_buildings(self, record, cells):
        draw, size, roof = buildings.BUILDINGS[record.words[0]]
        half_u, half_v = (side / 2 for side in record.numbers("size", 2, size))
        mirrored = record.choice("face", {"left": False, "right": True}, "left")
        sketch = buildings.Sketch(mirrored)
        draw(sketch, half_u, half_v, self.palette.color(record, "roof", roof), record.text("sign", ""))
        height = -min(y for _, y in sketch.points) - HALF_HEIGHT * (half_u + half_v) * 0.6
        half_x, half_y = (half_v, half_u) if mirrored else (half_u, half_v)
        for column, row in cells:
            self.buildings.append(self._placed(sketch, column, row))
            self._occupy(column, row, half_x, half_y, height)

    def _occupy(self, column, row, half_x, half_y, height):
        """Actors are drawn over the picture, so they must keep out of what a building hides as well."""
        for step in range(int(height * 0.85 / (2 * HALF_HEIGHT)) + 1):
            self.taken |= Area([], [(column - half_x - step, row - half_y - step, column + half_x - step,
                                     row + half_y - step)]).cells(0.6)
        back, right, front, left = (self.projection.pixel(column + dx * half_x, row + dy * half_y)
                                    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)))
        reach = min(height * 0.36, 150) + 14
        outline = [left, back, *((x + reach, y + reach * 0.22) for x, y in (back, right, front)),
                   (front[0], front[1] + 8)]
        self.shadows.append(Drawing(svg.polygon(outline, "#14283c", 'opacity=".24"'),
                                    (left[0], back[1], right[0] + reach, front[1] + reach)))

    def _read_plants(self, record, cells):
        kind, scale = record.words[0], record.number("scale", 1)
        for cell in cells:
            x, y = self.projection.pixel(*cell)
            self.plants.append((kind, x, y, scale))
            self.taken |= self.hidden_by(kind, x, y, scale) | Area([(*cell, 1.5)]).cells()

    def hidden_by(self, kind, x, y, scale):
        _, half, height = PLANTS[kind]
        return {self.projection.cell(x + across * half * scale * (0.2 + 0.6 * (2 < up < 8)),
                                     y - up * height * scale / 9)
                for across in (-1, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1) for up in range(9)}

    def _find_regions(self):
        cells = (self.open.cells() - self.areas["water"].cells(1) | self.areas["bridge"].cells()) - self.taken
        pixels = ((cell, self.projection.pixel(*cell)) for cell in cells)
        inside = {cell for cell, (x, y) in pixels if _SIDE_MARGIN < x < self.width - _SIDE_MARGIN
                  and _TOP_MARGIN < y < self.height - _BOTTOM_MARGIN}
        if any(min(cell) < 1 for cell in inside):
            raise ContentError(*self.origin, "it can be walked on in row or column 0; give its cells larger numbers")
        regions = [group for group in grid.connected(inside) if len(group) >= _MIN_REGION_CELLS]
        if not 0 < len(regions) <= _MAX_REGIONS:
            raise ContentError(*self.origin,
                               f"it has {len(regions)} separate places to walk; there must be 1 to {_MAX_REGIONS}")
        return regions

    def dice(self, purpose):
        return random.Random(f"{self.seed} {purpose}")

    def walk_mask(self):
        """The file map.bytes. Places that no way joins become walk regions, between which only jumps lead."""
        corners = [self.projection.cell(x, self.height) for x in (self.width, 0)]
        columns, rows = corners[0][0] + 2, corners[1][1] + 2
        mask = bytearray(columns * rows)
        for number, region in enumerate(self.regions):
            for column, row in region:
                mask[column + row * columns] = _FIRST_REGION + number if len(self.regions) > 1 else _WALKABLE
        # The file holds the top corner of cell (0, 0) as an origin less an offset, since neither may be negative.
        x, y = self.projection.x, self.projection.y - HALF_HEIGHT
        placement = struct.pack("<4H", max(x, 0), max(y, 0), max(-x, 0), max(-y, 0))
        return struct.pack("<2H", columns, rows) + mask + placement
