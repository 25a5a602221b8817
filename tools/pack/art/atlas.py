"""Lays sprites out on one sheet."""

import json

from .. import svg
from ..errors import ContentError
from .picture import window

_GUTTER = 2  # on each side of a sprite
_SHEET_WIDTHS = (128, 256, 512, 1024, 2048, 4096)


def make_atlas(name, pictures, origin):
    """The sheet NAME.png and the index NAME.atlas of {sprite name: Picture}. Equal pictures share one place."""
    unique = sorted(dict.fromkeys(pictures.values()), key=lambda picture: (-picture.height, -picture.width))
    for width in _SHEET_WIDTHS:
        places, height = _shelve(unique, width)
        if height <= width:
            break
    else:
        raise ContentError(*origin, f'the sprites of "{name}" do not fit on one sheet; make large ones textures')
    body = "".join(_place(picture, f"p{index}-", *places[picture]) for index, picture in enumerate(unique))
    sprites = {sprite: {"rect": [*places[picture], picture.width, picture.height]}
               | ({"border": picture.border} if picture.border else {}) for sprite, picture in sorted(pictures.items())}
    return {f"{name}.atlas": json.dumps({"texture": f"{name}.png", "sprites": sprites}, ensure_ascii=False),
            f"{name}.png": svg.render(body, width, height, origin)}


def _shelve(pictures, sheet_width):
    """{picture: (x, y)} and the sheet's height, for pictures sorted by falling height."""
    places, x, top, bottom = {}, 0, 0, 1
    for picture in pictures:
        width, height = picture.width + 2 * _GUTTER, picture.height + 2 * _GUTTER
        if width > sheet_width:
            return places, float("inf")
        if x + width > sheet_width:
            x, top = 0, bottom
        places[picture] = (x + _GUTTER, top + _GUTTER)
        x, bottom = x + width, max(bottom, top + height)
    return places, bottom


def _place(picture, prefix, x, y):
    width, height = picture.width, picture.height
    columns, rows = [(x, width, 0, width)], [(y, height, 0, height)]
    if picture.border:
        # A stretched sprite is sampled beyond its edge, so its outermost pixels are repeated in the gutter.
        columns += [(x - 1, 1, 0, 1), (x + width, 1, width - 1, 1)]
        rows += [(y - 1, 1, 0, 1), (y + height, 1, height - 1, 1)]
    cells = "".join(window(prefix, (left, top, across, down), (source_x, source_y, source_w, source_h))
                    for left, across, source_x, source_w in columns for top, down, source_y, source_h in rows)
    return f'<defs><g id="{prefix}">{picture.scoped(prefix).body}</g></defs>{cells}'
