"""The elements of a layout and the attributes that each may have."""


def _names(text):
    return frozenset(text.split())


PLACEMENT = _names("name size at margin pos xy pivot depth active alpha scale rotation hit")
_WIDGET = PLACEMENT | _names("color")
_SPRITE = _WIDGET | _names("sprite atlas fill amount flip gray")
_PANEL = PLACEMENT | _names("clip clip-offset")
_LINE = PLACEMENT | _names("gap align")

ELEMENTS = {
    "layout": _WIDGET | _names("panel"),
    "node": PLACEMENT,
    "widget": PLACEMENT,
    "row": _LINE,
    "column": _LINE,
    "panel": _PANEL,
    "label": _WIDGET | _names("text font-size bold align overflow lines spacing outline shadow gradient markup"),
    "sprite": _SPRITE,
    "texture": _WIDGET | _names("texture gray"),
    "anchor": _names("to around left bottom right top"),
    "frames": _names("prefix rate loop snap"),
}

# Attributes that hold colours, which only the theme may write.
COLORS = _names("color outline shadow gradient")
# Attributes that name a sprite. The first that an element has decides its atlas, and `sprite` its default size.
SPRITES = ("sprite",)
