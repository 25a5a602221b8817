"""What a painter works with: its record, the palette, and gradients made on demand."""

import re

from .. import colors, svg
from .picture import Picture

_MAX_SIDE = 4096
_PAINT = re.compile(r"url\(#([\w-]+)\)")
_GRADIENTS = {
    "": lambda name, tint: svg.linear(name, ((0, tint.light, 1), (1, tint.dark, 1))),
    "orb": lambda name, tint: svg.radial(name, ((0, tint.light, 1), (1, tint.dark, 1)), 'cy=".35" r=".62"'),
    "gloss": lambda name, tint: svg.linear(name, (
        (0, colors.lighter(tint.light, 0.35), 1), (0.45, tint.light, 1),
        (1, colors.mix(tint.light, tint.dark, 0.7), 1))),
    "glow": lambda name, tint: svg.radial(name, ((0, tint.light, 1), (0.45, tint.light, 0.4), (1, tint.light, 0))),
    "band": lambda name, tint: svg.linear(name, (
        (0, tint.light, 0), (0.25, tint.light, 1), (0.75, tint.light, 1), (1, tint.light, 0)), ""),
    "fade": lambda name, tint: svg.linear(name, ((0, tint.light, 1), (0.4, tint.light, 0.8), (1, tint.light, 0)), ""),
}


def read_size(record, default):
    """size=WIDTHxHEIGHT, or size=SIDE for a square."""

    def convert(text):
        sides = tuple(map(int, text.split("x"))) * (1 if "x" in text else 2)
        if len(sides) != 2 or not all(0 < side <= _MAX_SIDE for side in sides):
            raise ValueError(text)
        return sides

    return record.value("size", convert, default)


class Brush:
    def __init__(self, record, palette):
        self.record, self.palette = record, palette

    def argument(self, what):
        """The word after the painter's name."""
        return self.record.word(2, what)

    def tint(self, option, default):
        return self.palette.option(self.record, option, default)

    def paint(self, option, default, gradient=""):
        """A fill for the tint that an option names."""
        self.tint(option, default)
        return f"url(#{self.record.text(option, default)}{'-' if gradient else ''}{gradient})"

    def picture(self, body, width, height, border=None):
        """Defines every url(#TINT) and url(#TINT-GRADIENT) that the body uses and does not define itself."""
        names = [name for name in dict.fromkeys(_PAINT.findall(body)) if f'id="{name}"' not in body]
        return Picture("".join(map(self._gradient, names)) + body, width, height, border)

    def _gradient(self, name):
        tint, _, gradient = name.partition("-")
        make = self.record.pick(gradient, _GRADIENTS, "gradient")
        return make(name, self.record.convert(tint, self.palette.tint, "tint"))
