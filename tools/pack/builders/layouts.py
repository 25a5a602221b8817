"""content/layouts/**/Name.xml becomes the bundle ui/Name."""

import xml.etree.ElementTree as ElementTree

from .. import colors, layout_schema
from ..art.atlas import make_atlas
from ..art.catalog import catalog
from ..content import Recipe
from ..delivery import Delivery, Route
from ..errors import Origin
from ..layouts import LayoutCompiler


def plan(content):
    atlases = {atlas: {name: entry.picture for name, entry in sprites.items()}
               for atlas, sprites in catalog(content).atlases.items()}
    sizes = {atlas: {name: (picture.width, picture.height) for name, picture in sprites.items()}
             for atlas, sprites in atlases.items()}
    theme = (content.files("theme/**/*.xml"), sizes,
             {name: tint.light for name, tint in colors.palette(content).tints.items()})
    delivery = Delivery(content)
    for path in content.files("layouts/**/*.xml"):
        url = f"ui/{path.stem}"
        if delivery.route(url)[0] is Route.SHIPPED:
            yield Recipe(url, make_standalone_layout, (path, theme, atlases), Origin(path, 1))
        else:
            yield Recipe(url, make_layout, (path, theme), Origin(path, 1))


def make_layout(path, theme):
    return {f"{path.stem}.layout": LayoutCompiler(*theme).compile(path)}


def make_standalone_layout(path, theme, atlases):
    """A shipped layout shows before any atlas has arrived, so its bundle also holds its sprites, as NAME-res."""
    root, name, pictures = ElementTree.fromstring(LayoutCompiler(*theme).compile(path)), f"{path.stem}-res", {}
    for element in root.iter():
        for sprite in filter(None, map(element.get, layout_schema.SPRITES)):
            pictures[sprite] = atlases[element.get("atlas").removesuffix("-res")][sprite]
        if element.get("atlas"):
            element.set("atlas", name)
    return {f"{path.stem}.layout": ElementTree.tostring(root, "unicode"), **make_atlas(name, pictures, Origin(path, 1))}
