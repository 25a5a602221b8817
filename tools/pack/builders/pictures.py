"""The art lists become atlases (ui/NAME-res), textures (one bundle each) and loose images."""

from ..art.atlas import make_atlas
from ..art.catalog import catalog
from ..art.picture import to_png
from ..content import Recipe
from ..errors import Origin


def plan(content):
    art = catalog(content)
    for name, sprites in art.atlases.items():
        pictures = {sprite: entry.picture for sprite, entry in sprites.items()}
        origin = next((entry.origin for entry in sprites.values()), Origin(content.root / "art"))
        yield Recipe(f"ui/{name}-res", make_atlas, (f"{name}-res", pictures, origin), origin)
    for url, entry in art.textures.items():
        yield Recipe(url, make_texture, (url.rpartition("/")[2], entry.picture, entry.origin), entry.origin)
    for name, entry in art.loose.items():
        yield Recipe(name, to_png, (entry.picture, entry.origin), entry.origin)


def make_texture(name, picture, origin):
    return {f"{name}.png": to_png(picture, origin)}
