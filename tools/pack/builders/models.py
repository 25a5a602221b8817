"""Each line of content/models/*.txt becomes a bundle that holds one glb."""

from .. import colors
from ..content import Recipe
from ..models.bodies import make_glb


def plan(content):
    for record in content.named_records("models/**/*.txt"):
        if not record.words[0].startswith("parts/"):
            yield Recipe(record.words[0], make_model, (record, colors.palette(content)), record.origin)


def make_model(record, palette):
    return {record.words[0].rpartition("/")[2] + ".glb": make_glb(record, palette)}
