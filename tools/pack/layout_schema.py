"""The elements of a layout and the attributes that each may have."""

import re


def _names(text):
    return frozenset(text.split())


PLACEMENT = _names("name size at margin pos xy pivot depth active alpha scale rotation hit")
_WIDGET = PLACEMENT | _names("color")
_SPRITE = _WIDGET | _names("sprite atlas fill amount flip gray")
_PANEL = PLACEMENT | _names("clip clip-offset")
_LINE = PLACEMENT | _names("gap align")
_ARRANGER = PLACEMENT | _names("columns align sort hide-inactive")

ELEMENTS = {
    "layout": _WIDGET | _names("panel"),
    "node": PLACEMENT,
    "widget": PLACEMENT,
    "row": _LINE,
    "column": _LINE,
    "panel": _PANEL,
    "label": _WIDGET | _names("text font-size bold align valign overflow lines spacing outline shadow gradient markup"),
    "sprite": _SPRITE,
    "texture": _WIDGET | _names("texture gray"),
    "button": _SPRITE | _names("face interactable"),
    "toggle": _SPRITE | _names("on group marks off-marks"),
    "input": _SPRITE | _names("value limit digits"),
    "progress": _SPRITE | _names("value direction draggable"),
    "popup": _SPRITE | _names("items value"),
    "scroll": PLACEMENT | _names("clip-offset direction drag-if-fits overscroll momentum bar"),
    "grid": _ARRANGER | _names("cell rows"),
    "table": _ARRANGER | _names("gap cell-align"),
    "tween": _names("kind from to absolute duration delay ease loop play"),
    "anchor": _names("to around cover left bottom right top"),
    "frames": _names("prefix rate loop snap"),
}
ELEMENTS |= {"sorted-grid": ELEMENTS["grid"], "sorted-table": ELEMENTS["table"]}

# Attributes that hold colours, which only the theme may write.
COLORS = _names("color outline shadow gradient")
# Attributes that name a sprite. The first that an element has decides its atlas, and `sprite` its default size.
SPRITES = ("sprite",)


def _one_of(choices):
    return re.compile("|".join(choices.split())), "one of " + ", ".join(choices.split())


def _form(pattern, expected):
    """In `pattern`, N stands for a number and C for a colour."""
    parts = {"N": r"-?\d*\.?\d+", "C": "[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?"}
    return re.compile(re.sub("[NC]", lambda match: parts[match[0]], pattern)), expected


_POINT = _one_of("top-left top top-right left center right bottom-left bottom bottom-right")
_FLAG = _one_of("yes no")
_NUMBER = _form("N", "a number")
_WHOLE = _form(r"-?\d+", "a whole number")
_PAIR = _form("N N", "two numbers")
_ONE_OR_TWO = _form("N( N)?", "one or two numbers")
_EFFECT = _form("C( N)?", "a colour and a distance")
_ACROSS = _form("(left|center|right)( N)?", "left, center or right, and an offset")
_UP = _form("(bottom|center|top)( N)?", "bottom, center or top, and an offset")

# The form of an attribute's value, by its name or by (element, name).
VALUES = {
    "size": _form("(N|fill|auto) (N|fill|auto)", 'a width and a height, each a number, "fill" or "auto"'),
    "at": _POINT, "pivot": _POINT, "pos": _PAIR, "xy": _PAIR, "clip-offset": _PAIR,
    "margin": _form("N( N( N N)?)?", "one, two or four numbers"),
    "hit": _form("yes|no|N N", "yes, no or a size"),
    "depth": _WHOLE, "font-size": _WHOLE, "lines": _WHOLE, "rate": _WHOLE,
    "alpha": _NUMBER, "rotation": _NUMBER, "amount": _NUMBER,
    "scale": _ONE_OR_TWO, "spacing": _ONE_OR_TWO, "around": _ONE_OR_TWO,
    "active": _FLAG, "panel": _FLAG, "clip": _FLAG, "bold": _FLAG, "markup": _FLAG, "gray": _FLAG,
    "color": _form("C", "a colour"), "gradient": _form("C C", "two colours"), "outline": _EFFECT, "shadow": _EFFECT,
    "flip": _one_of("no x y xy"),
    "fill": _one_of("right left up down clockwise counter-clockwise"),
    ("label", "align"): _POINT,
    ("label", "overflow"): _one_of("shrink clamp grow grow-down"),
    ("label", "valign"): _one_of("top center bottom"),
    ("row", "align"): _one_of("top center bottom"), ("row", "gap"): _NUMBER,
    ("column", "align"): _one_of("left center right"), ("column", "gap"): _NUMBER,
    ("anchor", "cover"): _FLAG,
    ("anchor", "left"): _ACROSS, ("anchor", "right"): _ACROSS, ("anchor", "bottom"): _UP, ("anchor", "top"): _UP,
    ("frames", "loop"): _FLAG, ("frames", "snap"): _FLAG,
    "on": _FLAG, "interactable": _FLAG, "digits": _FLAG, "draggable": _FLAG, "hide-inactive": _FLAG,
    "drag-if-fits": _FLAG, "overscroll": _FLAG, "momentum": _FLAG, "absolute": _FLAG, "play": _FLAG,
    "group": _WHOLE, "limit": _WHOLE, "columns": _WHOLE, "rows": _WHOLE, "duration": _NUMBER, "delay": _NUMBER,
    "cell": _PAIR, "cell-align": _POINT, "sort": _one_of("none alphabetic horizontal vertical custom"),
    ("progress", "value"): _NUMBER, ("progress", "direction"): _one_of("right left up down"),
    ("scroll", "direction"): _one_of("horizontal vertical both"),
    ("grid", "align"): _POINT, ("table", "align"): _POINT, ("table", "gap"): _ONE_OR_TWO,
    ("tween", "kind"): _one_of("position scale rotation alpha width"), ("tween", "loop"): _one_of("no yes ping-pong"),
    ("tween", "from"): _ONE_OR_TWO, ("tween", "to"): _ONE_OR_TWO,
    ("tween", "ease"): _form("linear|(in|out|in-out)-(sine|quad|cubic|quart|quint|expo|circ|back|elastic|bounce)",
                             'an ease, such as "linear" or "out-cubic"'),
}
