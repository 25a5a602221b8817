"""Object templates: each line of content/effects/*.txt becomes effects/NAME, and content/templates/URL.xml becomes URL.

A bundle also gets the pictures and models that its template names.
"""

from .. import colors
from ..art.catalog import catalog
from ..art.picture import to_png
from ..content import Recipe
from ..effects import effect_template
from ..errors import Origin
from ..layout_source import read_elements
from ..models.bodies import make_glb

_TEXTURE_ATTRIBUTES = {"material": "texture", "texture": "value"}
_MODEL_ATTRIBUTES = {"model": "name", "mesh": "model"}
_drawn = {}  # Most effects share the same few pictures.


def plan(content):
    palette, pictures = colors.palette(content), catalog(content).by_name
    for record in content.named_records("effects/**/*.txt"):
        name, (text, shown) = record.words[0], effect_template(record, palette, pictures)
        arguments = name, text, {key: pictures[key] for key in shown}, {}, palette, record.origin
        yield Recipe(f"effects/{name}", make_template, arguments, record.origin)
    models = {record.words[0].rpartition("/")[2]: record for record in content.named_records("models/**/*.txt")}
    for path in content.files("templates/**/*.xml"):
        root, origin = read_elements(path), Origin(path, 1)
        named = _named(root, _TEXTURE_ATTRIBUTES, pictures, "picture"), _named(root, _MODEL_ATTRIBUTES, models, "model")
        yield Recipe(path.relative_to(content.root / "templates").with_suffix("").as_posix(), make_template,
                     (path.stem, root.to_xml(), *named, palette, origin), origin)


def _named(root, attributes, known, what):
    found = {}
    for element in root.walk():
        if name := element.attributes.get(attributes.get(element.tag)):
            if name not in known:
                raise element.error(f'there is no {what} "{name}"')
            found[name] = known[name]
    return found


def make_template(name, text, pictures, models, palette, origin):
    return ({f"{name.rpartition('/')[2]}.prefab": text}
            | {f"{key}.png": _png(picture, origin) for key, picture in pictures.items()}
            | {f"{key}.glb": make_glb(record, palette) for key, record in models.items()})


def _png(picture, origin):
    if picture not in _drawn:
        _drawn[picture] = to_png(picture, origin)
    return _drawn[picture]
