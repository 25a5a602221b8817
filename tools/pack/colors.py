"""Colours as "rrggbb" text, and the theme's named tints (content/theme/palette.txt)."""

import re
from dataclasses import dataclass

from .content import once_per_run

_HEX = re.compile(r"[0-9a-fA-F]{6}")
_DARK_END = 0.6  # how much darker a gradient gets when only its light end is given
BLACK, WHITE = "000000", "ffffff"


def rgb(color):
    if not _HEX.fullmatch(color):
        raise ValueError(color)
    return tuple(bytes.fromhex(color))


def mix(first, second, share):
    """`share` of the way from the first colour to the second."""
    return bytes(round(a + (b - a) * share) for a, b in zip(rgb(first), rgb(second))).hex()


def lighter(color, share):
    return mix(color, WHITE, share)


def darker(color, share):
    return mix(color, BLACK, share)


@dataclass(frozen=True)
class Tint:
    """The two ends of a gradient."""

    light: str
    dark: str


@dataclass(frozen=True)
class Palette:
    tints: dict

    def tint(self, text):
        """A named tint, or one made from "rrggbb". Raises ValueError for anything else."""
        return self.tints.get(text) or Tint(text, darker(text, _DARK_END))

    def option(self, record, name, default):
        return record.convert(record.text(name, default), self.tint, name)

    def color(self, record, name, default):
        """An option as one flat colour: a tint's light end."""
        return self.option(record, name, default).light


@once_per_run
def palette(content):
    tints = {}
    for record in content.records("theme/palette.txt"):
        light = record.word(1, "the colour")
        for end in record.words[1:]:
            record.convert(end, rgb, "colour")
        tints[record.words[0]] = Tint(light, record.word(2, "the dark end", darker(light, _DARK_END)))
    return Palette(tints)
