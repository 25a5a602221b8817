"""content/maps/ID.txt becomes the tiles maps/ID/cN, the walk mask maps/ID/map and the picture maps/small/ID."""

import math

from .. import colors, svg
from ..content import Recipe
from ..errors import ContentError
from ..maps import sky
from ..maps.painter import Painter
from ..maps.site import Site
from ..records import read_records

_TILE = 512
_SMALL_SCALE = 4  # map pixels to a pixel of the small picture
_painters = {}  # The recipes of one map share its painter.


def plan(content):
    palette = colors.palette(content)
    for path in content.files("maps/*.txt"):
        records = read_records(path)
        if not records or records[0].words != ["map"]:
            raise ContentError(path, 1, 'a map starts with a "map" line')
        name, origin = path.stem, records[0].origin
        ground = [record for record in records if record.words[:1] not in (["sky"], ["moon"])]
        backdrop = None
        for record in records:
            if record.words[:1] == ["sky"]:
                backdrop = record.pick(record.word(1, "the kind of sky"), sky.SKIES, "sky")
                yield from _layer(f"maps/background/{name}", sky.clouds(backdrop, name), sky.WIDTH, sky.HEIGHT, origin)
            elif record.words[:1] == ["moon"]:
                yield from _layer(record.word(1, "the moon's folder"), sky.moon(), sky.MOON_SIDE, sky.MOON_SIDE, origin)
        yield Recipe(f"maps/{name}/map", make_mask, (ground, palette), origin)
        yield Recipe(f"maps/small/{name}", make_small_picture, (ground, palette, name, backdrop), origin)
        for column in range(math.ceil(records[0].numbers("size", 2)[0] / _TILE)):
            yield Recipe(f"maps/{name}/c{column}", make_column, (ground, palette, column), origin)


def _layer(folder, body, width, height, origin):
    for column in range(width // _TILE):
        yield Recipe(f"{folder}/c{column}", make_layer_column, (body, column, height, origin), origin)


def _painter(records, palette):
    if id(records) not in _painters:
        _painters[id(records)] = Painter(Site(records, palette)), records
    return _painters[id(records)][0]


def _tiles(column, height, view, origin):
    tiles = {}
    for row in range(math.ceil(height / _TILE)):
        box = column * _TILE, row * _TILE, _TILE, _TILE
        if body := view(*box):
            tiles[f"{column}_{row}.png"] = svg.render(body, _TILE, _TILE, origin, box)
    return tiles


def make_mask(records, palette):
    return {"map.bytes": Site(records, palette).walk_mask()}


def make_column(records, palette, column):
    painter = _painter(records, palette)
    return _tiles(column, painter.site.height, painter.view, painter.site.origin)


def make_layer_column(body, column, height, origin):
    return _tiles(column, height, lambda *box: body, origin)


def make_small_picture(records, palette, name, backdrop):
    painter = _painter(records, palette)
    site = painter.site
    box = 0, 0, site.width, site.height
    stretch = f"scale({site.width / sky.WIDTH:g} {site.height / sky.HEIGHT:g})"
    body = (f'<g transform="{stretch}">{sky.clouds(backdrop, name)}</g>' if backdrop else "") + painter.view(*box)
    return {f"{name}.png": svg.render(body, site.width // _SMALL_SCALE, site.height // _SMALL_SCALE, site.origin, box)}
