"""Each line of content/sounds/*.txt becomes the bundle sound/NAME."""

from ..content import Recipe
from ..synth import make_wav


def plan(content):
    for record in content.named_records("sounds/**/*.txt"):
        yield Recipe(f"sound/{record.words[0]}", make_sound, (record,), record.origin)


def make_sound(record):
    return {record.words[0].rpartition("/")[2] + ".wav": make_wav(record)}
