"""Flat-shaded solids. A shape is a list of convex faces, each a list of points, counter-clockwise from outside."""

import math


def add(a, b):
    return a[0] + b[0], a[1] + b[1], a[2] + b[2]


def subtract(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def times(a, factor):
    return a[0] * factor, a[1] * factor, a[2] * factor


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(a):
    return times(a, 1 / (math.hypot(*a) or 1))


def normal(face):
    total = (0, 0, 0)
    for point, following in zip(face, face[1:] + face[:1]):
        total = add(total, cross(point, following))
    return unit(total)


def quaternion(degrees):
    """(x, y, z, w) of Euler angles applied z, x, y."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(half), math.cos(half)) for half in (math.radians(a) / 2 for a in degrees))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz)


def placed(shape, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    *axis, w = quaternion(turn)

    def move(point):
        twice = times(cross(axis, point), 2)
        return add(times(add(add(point, times(twice, w)), cross(axis, twice)), scale), at)

    return [[move(point) for point in face] for face in shape]


def mirrored(shape):
    return [[(-x, y, z) for x, y, z in reversed(face)] for face in shape]


def both_sides(shape):
    """The shape and its mirror image in x."""
    return shape + mirrored(shape)


def _skin(rings):
    """Joins equally long rings of points, and closes both ends. A ring may shrink to one place."""
    faces = [rings[0][::-1], rings[-1]]
    for lower, upper in zip(rings, rings[1:]):
        faces += [[lower[index - 1], lower[index], upper[index], upper[index - 1]] for index in range(len(lower))]
    faces = [list(dict.fromkeys(face)) for face in faces]
    return [face for face in faces if len(face) >= 3]


def _angles(sides):
    return [math.tau * (index + 0.5) / sides for index in range(sides)]


def lathe(profile, at=(0, 0, 0), sides=8, depth=1.0):
    """Turns (height, radius) pairs, lowest first, around y. A face looks along +z; `depth` squeezes that way."""
    return _skin([[add(at, (radius * math.sin(angle), height, radius * math.cos(angle) * depth))
                   for angle in _angles(sides)] for height, radius in profile])


def ball(at, radius, stretch=(1, 1, 1), sides=6):
    rings = sides // 2 + 1
    latitudes = [math.pi * index / rings for index in range(1, rings)]
    profile = [(-1, 0), *((-math.cos(angle), math.sin(angle)) for angle in latitudes), (1, 0)]
    return lathe([(height * radius * stretch[1], width * radius * stretch[0]) for height, width in profile], at, sides,
                 stretch[2] / stretch[0])


def box(at, size):
    width, height, depth = size
    return lathe([(-height / 2, width / math.sqrt(2)), (height / 2, width / math.sqrt(2))], at, 4, depth / width)


def tube(points, radii, sides=5):
    """A limb, horn or tail through `points`."""
    rings = []
    for index, (point, radius) in enumerate(zip(points, radii)):
        along = unit(subtract(points[min(index + 1, len(points) - 1)], points[max(index - 1, 0)]))
        if not rings:
            across = (0, 0, 1) if abs(along[0]) > 0.8 else (1, 0, 0)
        ahead = unit(cross(across, along))
        across = cross(along, ahead)
        rings.append([add(point, add(times(across, radius * math.sin(angle)), times(ahead, radius * math.cos(angle))))
                      for angle in _angles(sides)])
    return _skin(rings)


def spike(base, tip, radius, sides=4):
    return tube([base, tip], [radius, 0], sides)


def hoop(at, radius, thickness, segments=12, start=0, end=360):
    """A ring, or part of one, standing in x and y."""
    angles = [math.radians(start + (end - start) * index / segments) for index in range(segments + 1)]
    points = [add(at, (radius * math.cos(angle), radius * math.sin(angle), 0)) for angle in angles]
    return tube(points, [thickness] * len(points), 4)


def sheet(*points):
    """A flat convex piece that shows from both sides."""
    return [list(points), list(reversed(points))]


def blade(outline, thickness):
    """A flat (z, y) outline that swells to `thickness` in x at its middle: an edge, a leaf, a feather."""
    rim = [(0, y, z) for z, y in outline]
    if normal(rim)[0] < 0:
        rim.reverse()
    middle = (thickness / 2, sum(point[1] for point in rim) / len(rim), sum(point[2] for point in rim) / len(rim))
    return both_sides([[rim[index - 1], rim[index], middle] for index in range(len(rim))])


def feather(base, tip, width, across):
    """A pointed leaf, widest two thirds along, spread in the direction `across`."""
    widest, side = add(base, times(subtract(tip, base), 0.68)), times(unit(across), width / 2)
    return sheet(base, add(widest, side), tip, subtract(widest, side))
