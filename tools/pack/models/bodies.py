"""Turns a record of a model list into a glb."""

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


def make_glb(record, palette):
    """A name that ends in _mesh gets no clips, and one that ends in _anim nothing else."""
    name = record.words[0]
    figure = record.pick(record.word(1, "the body"), _BODIES, "body")(Look(record, palette))
    scale = record.number("scale", 1)
    record.finish()
    return to_glb(figure, scale, mesh=not name.endswith("_anim"), clips=not name.endswith("_mesh"))
