"""The ground of a map: its walk mask, transports and jumps. A cell is (column, row)."""

import math
import struct
import zipfile

HALF_CELL_WIDTH, HALF_CELL_HEIGHT = 25, 15  # in map pixels
TRANSPORT_REACH, JUMP_REACH = 2, 1
TRIES = 30


def distance(a, b):
    """In cells along the farther axis, which is how the client measures views and ranges."""
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def pixels(a, b):
    columns, rows = a[0] - b[0], a[1] - b[1]
    return math.hypot(HALF_CELL_WIDTH * (columns - rows), HALF_CELL_HEIGHT * (columns + rows))


def between(a, b, share):
    return round(a[0] + (b[0] - a[0]) * share), round(a[1] + (b[1] - a[1]) * share)


class Terrain:
    def __init__(self, sandbox, map_id):
        self.row = sandbox.db.row("client_zr_base_map", id=map_id)
        if not self.row:
            raise KeyError(f"there is no map {map_id}")
        self.landing = self.row["happyflyx"], self.row["happyflyy"]
        self.npcs = sandbox.db.rows("client_zr_base_npc", mapid=map_id)
        self._transports = sandbox.db.rows("client_zr_base_mapswitch_point", mapid=map_id)
        self._jumps = sandbox.db.rows("client_zr_base_map_jump", mapid=map_id)
        with zipfile.ZipFile(sandbox.content / f"plain/maps/{self.row['mapdoc']}/map") as bundle:
            data = bundle.read("map.bytes")
        self._columns, self._rows = struct.unpack_from("<2H", data)
        self._mask = data[4:]

    def region(self, cell):
        """The cell's mask value: 0 where it is blocked. Only jumps lead from one value to another."""
        x, y = cell
        return self._mask[x + y * self._columns] if 0 <= x < self._columns and 0 <= y < self._rows else 0

    def clear(self, start, end):
        """Whether one can walk straight from a cell to another."""
        steps, region = max(distance(start, end), 1), self.region(start)
        return region != 0 and all(self.region(between(start, end, step / steps)) == region
                                   for step in range(1, steps + 1))

    def spot_near(self, centre, radius, random, *, seen_from=None):
        """A random cell around `centre` with a clear line to `seen_from` (by default, the centre), or else that."""
        origin = seen_from or centre
        for _ in range(TRIES):
            cell = centre[0] + random.randint(-radius, radius), centre[1] + random.randint(-radius, radius)
            if self.clear(origin, cell):
                return cell
        return origin

    def transport_at(self, cell):
        """The switch point that covers a cell, or None."""
        return next((row for row in self._transports if distance(cell, (row["posx"], row["posy"])) <= TRANSPORT_REACH),
                    None)

    def jump_at(self, cell):
        return next((row for row in self._jumps if distance(cell, (row["x"], row["y"])) <= JUMP_REACH), None)
