"""The painters of the theme's everyday pictures. Each takes a Brush and returns a Picture."""

import math
import re
import xml.etree.ElementTree as ElementTree
from html import escape

from .. import colors, svg
from ..records import REQUIRED, read_text
from .brush import read_size

_BASELINE = 0.36  # below the middle of a line, in font sizes
_NARROW = 0.6  # the width of an ASCII character, in font sizes


def text_width(text):
    """In font sizes."""
    return sum(_NARROW if character.isascii() else 1 for character in text)


def outlined_text(text, x, y, font, fill, outline, weight=0.16):
    """Bold text centred on (x, y). `weight` is the outline's width in font sizes."""
    start = (f'<text x="{x:g}" y="{y + font * _BASELINE:.1f}" font-size="{font:.1f}" font-weight="bold" '
             'stroke-linejoin="round"')
    thickening = font * (0.05 if text.isascii() else 0.015)
    return (f'{start} stroke="#{outline}" stroke-width="{font * weight:.1f}">{escape(text)}</text>'
            f'{start} fill="{fill}" stroke="{fill}" stroke-width="{thickening:.1f}">{escape(text)}</text>')


def _regular(sides, radius, phase=0):
    angles = (math.tau * (index + phase) / sides for index in range(sides))
    return [(50 + radius * math.sin(angle), 50 - radius * math.cos(angle)) for angle in angles]


def _flower(radius):
    corners = _regular(8, radius * 0.88, 0.5)
    arc = f"A{radius * 0.42:.1f} {radius * 0.42:.1f} 0 0 1 "
    return f'path d="M{svg.points(corners[-1:])}{"".join(arc + svg.points([point]) for point in corners)}"'


# The start of an element that outlines each shape at a radius, in a box of 100.
_MEDALLIONS = {
    "round": lambda radius: f'circle cx="50" cy="50" r="{radius}"',
    "square": lambda radius: f'rect x="{52 - radius}" y="{52 - radius}" width="{2 * radius - 4}" '
                             f'height="{2 * radius - 4}" rx="{radius - 32}"',
    "diamond": lambda radius: f'polygon points="{svg.points(_regular(4, radius * 1.02))}"',
    "hexagon": lambda radius: f'polygon points="{svg.points(_regular(6, radius * 1.02))}"',
    "octagon": lambda radius: f'polygon points="{svg.points(_regular(8, radius * 1.06, 0.5))}"',
    "flower": _flower,
}


def medallion(brush):
    """A gold-rimmed disc with a character or two, and optionally a caption across its foot."""
    record, glyph = brush.record, brush.argument("the character")
    outline, tint = record.choice("shape", _MEDALLIONS, "round"), brush.tint("tint", "jade")
    shade = colors.darker(tint.dark, 0.35)
    font = min(42 if outline is _MEDALLIONS["diamond"] else 52, 66 / max(text_width(glyph), 1))
    body = (f'<g stroke-linejoin="round"><{outline(46)} fill="none" stroke="#0a0d18" stroke-width="7" opacity=".6"/>'
            f'<{outline(45)} fill="{brush.paint("tint", "jade", "orb")}" stroke="{brush.paint("edge", "gold")}" '
            f'stroke-width="4.5"/><{outline(39)} fill="none" stroke="#fff3d0" stroke-opacity=".28"/></g>'
            f'<g opacity=".55">{outlined_text(glyph, 50, 51.5, font, "#" + shade, shade)}</g>'
            + outlined_text(glyph, 50, 49.5, font, "#fff3d0", shade, 0.02))
    if caption := record.text("caption", ""):
        body = (f'<g transform="translate(7 0) scale(.86)">{body}</g>'
                + outlined_text(caption, 50, 85, min(25, 94 / text_width(caption)), "#ffeab4", "1c1206", 0.24))
    return _centred(brush, body, read_size(record, (96, 96)))


def _centred(brush, body, size):
    """A drawing made in a box of 100, as large as fits."""
    width, height = size
    side = min(size)
    placement = f"translate({(width - side) / 2:g} {(height - side) / 2:g}) scale({side / 100:g})"
    return brush.picture(f'<g transform="{placement}">{body}</g>', width, height)


def lettering(brush):
    """Art text. Without a size, the picture fits the text; with one, the text fits the picture."""
    record, text = brush.record, brush.argument("the text")
    lines = list(text) if record.flag("vertical") else text.split("\n")
    spread, height = max(map(text_width, lines)) + 0.2, len(lines) * 1.1 + 0.14
    size = read_size(record, None)
    font = record.number("font", min(size[0] / spread, size[1] / height) if size else 44)
    size = size or (math.ceil(spread * font), math.ceil(height * font))
    fill, outline = brush.paint("tint", "gold", "gloss"), colors.darker(brush.tint("tint", "gold").dark, 0.72)
    body = "".join(outlined_text(line, size[0] / 2, size[1] / 2 + (index - (len(lines) - 1) / 2) * font * 1.1, font,
                                 fill, outline) for index, line in enumerate(lines))
    return brush.picture(body, *size)


def plate(brush):
    """A tinted nine-slice: a rounded box, a pill, a pointed plaque, or a strip that fades out."""
    record = brush.record
    shape = record.choice("shape", {name: name for name in ("box", "pill", "plaque", "band", "fade")}, "box")
    width, height = read_size(record, (64, 64) if shape == "box" else (200, 60))
    gradient = shape if shape in ("band", "fade") else "gloss" if record.flag("gloss") else ""
    style = f'fill="{brush.paint("tint", "lacquer", gradient)}" fill-opacity="{record.number("fill", 1):g}"'
    line = record.number("line", 2) if "edge" in record.options else 0
    if line:
        style += f' stroke="{brush.paint("edge", "gold", shape if shape == gradient else "")}" stroke-width="{line:g}"'
    radius = height // 2 if shape in ("pill", "plaque") else record.integer("radius", 10 if shape == "box" else 0)
    inset, right, bottom = line / 2, width - line / 2, height - line / 2
    if shape == "plaque":
        tip = radius * 0.7
        corners = ((inset + 1, radius), (tip, inset), (width - tip, inset), (right - 1, radius), (width - tip, bottom),
                   (tip, bottom))
        body = f'<polygon points="{svg.points(corners)}" {style}/>'
    else:
        body = (f'<rect x="{inset:g}" y="{inset:g}" width="{width - line:g}" height="{height - line:g}" '
                f'rx="{max(radius - inset, 0):g}" {style}/>')
    corner = max(radius, math.ceil(line)) + 2
    across = 0 if shape == gradient else min(corner, (width - 1) // 2)
    down = 0 if shape in ("pill", "plaque") else min(corner, (height - 1) // 2)
    return brush.picture(body, width, height, (across, down, across, down))


def shimmer(brush):
    """One frame of lights running round a button or an icon; `phase` goes from 0 to 1."""
    record = brush.record
    width, height = read_size(record, (220, 90))
    margin = 12
    inner_width, inner_height = width - 2 * margin, height - 2 * margin
    radius = min(record.integer("radius", height), inner_width / 2, inner_height / 2)
    half = inner_width + inner_height - (4 - math.pi) * radius
    phase, color = record.number("phase", 0), brush.tint("tint", "gold").light
    shape = (f'<rect x="{margin}" y="{margin}" width="{inner_width}" height="{inner_height}" rx="{radius:g}" '
             'fill="none" stroke-linecap="round" ')

    def lights(share, stroke, line):
        return (f'{shape}stroke="#{stroke}" stroke-width="{line}" stroke-dashoffset="{(share - phase) * half:.1f}" '
                f'stroke-dasharray="{share * half:.1f} {(1 - share) * half:.1f}"/>')

    body = ('<filter id="soft" x="-20%" y="-30%" width="140%" height="160%">'
            '<feGaussianBlur stdDeviation="3.5"/></filter>'
            f'<g filter="url(#soft)">{shape}stroke="#{color}" stroke-width="3"/>{lights(0.4, color, 10)}</g>'
            + lights(0.3, color, 3) + lights(0.1, colors.WHITE, 4))
    return brush.picture(body, width, height)


def drawing(brush):
    """SVG elements given inline, or an .svg file beside the record's file. url(#tint) and currentColor follow tint=."""
    record, source = brush.record, brush.argument("the SVG text or file")
    size, body = REQUIRED, source
    if source.endswith(".svg"):
        size, body = _read_svg(record, record.path.parent / source)
    try:
        ElementTree.fromstring(f"<g>{body}</g>")
    except ElementTree.ParseError as error:
        raise record.error(f"bad SVG: {error}") from None
    color = brush.tint("tint", "gold").light
    body = body.replace("url(#tint", "url(#" + record.text("tint", "gold")).replace("currentColor", "#" + color)
    return brush.picture(body, *read_size(record, size))


def _read_svg(record, path):
    if not path.is_file():
        raise record.error(f"there is no {path}")
    parts = re.search(r"<svg\b([^>]*)>(.*)</svg>", read_text(path), re.DOTALL)
    sides = [parts and re.search(rf'\s{name}="(\d+)"', parts[1]) for name in ("width", "height")]
    if not all(sides):
        raise record.error(f"{path} needs an <svg> with a width and a height in pixels")
    return tuple(int(side[1]) for side in sides), parts[2].replace("xlink:href", "href")
