"""Turns a record of a model list into a glb."""

import math
from dataclasses import dataclass

from ..colors import Palette
from ..records import Record
from . import creatures, human, things, weapons
from .gltf import to_glb

_BODIES = {
    "human": human.human, "beast": creatures.beast, "bird": creatures.bird, "serpent": creatures.serpent,
    "spirit": creatures.spirit, "weapon": weapons.weapon, "wings": things.wings, "relic": things.relic,
    "prop": things.prop, "pedestal": things.pedestal, "terrace": things.terrace,
}


@dataclass
class Look:
    """What a body is built from."""

    record: Record
    palette: Palette

    def color(self, option, default):
        return self.palette.color(self.record, option, default)


def add_stars(figure, count):
    """Spots star_1 .. star_COUNT on two arcs in front of the figure, from its feet to above its head: the points
    over which a panel stands its awakening stars."""
    top = figure.joints["headname"].at[1] - 0.25 if "headname" in figure.joints else 1.6
    for i in range(count):
        share = i / max(count - 1, 1)
        angle = math.pi * (0.15 + 0.7 * share)
        side = 1 if i % 2 == 0 else 0.72
        x = math.cos(angle) * top * 0.45 * side
        y = top * (0.12 + 0.9 * share)
        figure.spot(f"star_{i + 1}", None, (round(x, 3), round(y, 3), 0.35))


def make_glb(record, palette):
    """A name that ends in _mesh gets no clips, and one that ends in _anim nothing else."""
    name = record.words[0]
    figure = record.pick(record.word(1, "the body"), _BODIES, "body")(Look(record, palette))
    if stars := int(record.number("stars", 0)):
        add_stars(figure, stars)
    scale = record.number("scale", 1)
    record.finish()
    return to_glb(figure, scale, mesh=not name.endswith("_anim"), clips=not name.endswith("_mesh"))
