"""Reads the art lists: which pictures there are, and in which atlas or folder each goes."""

from dataclasses import dataclass, replace

from .. import colors
from ..content import once_per_run
from ..errors import Origin
from ..records import Record, read_records
from ..replacements import SPRITE_FOLDER
from . import charts, faces, painters, scenery
from .brush import Brush, read_size
from .picture import Picture, from_png

_PAINTERS = {
    "like": None, "medallion": painters.medallion, "lettering": painters.lettering, "plate": painters.plate,
    "shimmer": painters.shimmer, "svg": painters.drawing, "portrait": faces.portrait, "emoticon": faces.emoticon,
    "scenery": scenery.scenery, "chart": charts.chart, "isle": charts.isle, "firmament": charts.firmament,
}
_FINISHES = ("border", "flip", "turn", "gray", "alpha", "text", "ink")  # options of every picture
_MAX_ALIAS_DEPTH = 16


@dataclass(frozen=True)
class Entry:
    picture: Picture
    origin: Origin


@dataclass
class Catalog:
    atlases: dict  # atlas name: {sprite name: Entry}
    textures: dict  # url: Entry
    loose: dict  # file name: Entry
    by_name: dict  # the first Picture of each name, wherever it goes


@once_per_run
def catalog(content):
    result = Catalog({}, {}, {}, {})
    lines = [line for path in content.files("theme/art/*.txt", "art/**/*.txt") for line in _read_list(path, result)]
    studio = _Studio(colors.palette(content), [record for _, _, record in lines])
    for group, name, record in lines:
        entry = Entry(studio.paint(record), record.origin)
        result.by_name.setdefault(record.words[0], entry.picture)
        first = group.setdefault(name, entry)
        if first.picture != entry.picture:
            raise record.error(f'"{name}" is already drawn differently by {first.origin.path}:{first.origin.line}')
    for path in content.files(f"files/{SPRITE_FOLDER}/*/*.png"):
        sprites = result.atlases.setdefault(path.parent.name, {})
        border = sprites[path.stem].picture.border if path.stem in sprites else None
        sprites[path.stem] = Entry(from_png(path, border), Origin(path))
    return result


def _read_list(path, result):
    """Yields (the dictionary that a picture goes into, its name there, its record)."""
    group, prefix = None, ""
    for record in read_records(path):
        name = record.word(0, "the name")
        if name == "atlas":
            group, prefix = result.atlases.setdefault(record.word(1, "the atlas name"), {}), ""
        elif name == "textures":
            group, prefix = result.textures, record.word(1, "the folder").rstrip("/") + "/"
        elif record.words == ["loose"]:
            group, prefix = result.loose, ""
        elif record.words == ["patterns"]:
            group, prefix = {}, ""
        elif group is None:
            raise record.error('"atlas NAME", "textures FOLDER", "loose" or "patterns" must come before a picture')
        else:
            yield group, prefix + name, record


class _Studio:
    def __init__(self, palette, records):
        self._palette = palette
        self._originals = {}
        for record in records:
            if record.words[1:3] != ["like", record.words[0]]:
                self._originals.setdefault(record.words[0], record)

    def paint(self, record, depth=0):
        painter = record.pick(record.word(1, "the painter"), _PAINTERS, "painter")
        if len(record.words) > 3:
            raise record.error(f'unexpected "{record.words[3]}" (quote text that has blanks)')
        brush = Brush(record, self._palette)
        picture = _finish(painter(brush) if painter else self._copy(record, depth), brush)
        record.finish()
        return picture

    def _copy(self, record, depth):
        """`like NAME`: that picture painted again with this record's options, then stretched to its size."""
        name = record.word(2, "the picture to copy")
        if name not in self._originals or depth > _MAX_ALIAS_DEPTH:
            raise record.error(f'there is no picture "{name}" to copy')
        original = self._originals[name]
        changes = {option: record.text(option) for option in record.options if option not in _FINISHES + ("size",)}
        inherited = {option: value for option, value in original.options.items()
                     if option not in ("text", "ink") or "text" not in record.options}
        # Faults in the changed options are this record's; an .svg file lies beside the original's list.
        place = record if changes and not original.words[-1].endswith(".svg") else original
        picture = self.paint(Record(place.path, place.line, original.words, inherited | changes), depth + 1)
        return picture.resized(*read_size(record, (picture.width, picture.height)))


def _finish(picture, brush):
    record = brush.record
    if "border" in record.options:
        picture = replace(picture, border=record.value("border", lambda text: _border(text, picture)))
    if axis := record.choice("flip", {"x": "x", "y": "y", "no": None}, "no"):
        picture = picture.mirrored(axis == "x")
    for _ in range(record.choice("turn", {"0": 0, "90": 1, "180": 2, "270": 3}, "0")):
        picture = picture.turned()
    if text := record.text("text", ""):
        picture = _captioned(picture, text, brush)
    if record.flag("gray"):
        picture = picture.grayed()
    alpha = record.number("alpha", 1)
    return picture if alpha == 1 else picture.wrapped(f'opacity="{alpha:g}"')


def _border(text, picture):
    """One, two (across, down) or four (left, top, right, bottom) numbers, or "no"."""
    if text == "no":
        return None
    sides = tuple(map(int, text.split(",")))
    left, top, right, bottom = sides * (4 // len(sides))
    if min(sides) < 0 or left + right >= picture.width or top + bottom >= picture.height:
        raise ValueError(text)
    return left, top, right, bottom


def _captioned(picture, text, brush):
    ink = brush.palette.color(brush.record, "ink", "fff3d0")
    is_light = sum(colors.rgb(ink)) > 3 * 128
    font = min(picture.height * 0.56, picture.width * 0.78 / painters.text_width(text))
    words = painters.outlined_text(text, picture.width / 2, picture.height / 2, font, "#" + ink, "1c1206",
                                   0.12 if is_light else 0)
    return Picture(picture.body + words, picture.width, picture.height)
