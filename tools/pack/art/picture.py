"""A drawing with its size, and the changes that apply to any drawing."""

import base64
import re
import struct
from dataclasses import dataclass, replace

from .. import svg
from ..errors import ContentError

_PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_ID = re.compile(r"""(\bid=["']|url\(#|href=["']#)([\w-]+)""")


@dataclass(frozen=True)
class Picture:
    body: str  # SVG elements, y down from the top left corner
    width: int
    height: int
    border: tuple = None  # left, top, right, bottom of a nine-slice

    def wrapped(self, attributes, before=""):
        return replace(self, body=f"{before}<g {attributes}>{self.body}</g>")

    def scoped(self, prefix):
        """With its ids prefixed, so that it can share a document with other pictures."""
        return replace(self, body=_ID.sub(lambda match: match[1] + prefix + match[2], self.body))

    def resized(self, width, height):
        """Stretched; a nine-slice keeps its corners when they fit."""
        if (width, height) == (self.width, self.height):
            return self
        left, top, right, bottom = self.border or (0, 0, 0, 0)
        if self.border is None or left + right > width or top + bottom > height:
            scale_x, scale_y = width / self.width, height / self.height
            border = self.border and tuple(int(side * scale)
                                           for side, scale in zip(self.border, (scale_x, scale_y) * 2))
            return Picture(f'<g transform="scale({scale_x:g} {scale_y:g})">{self.body}</g>', width, height, border)
        cells = [window("sliced", (x, y, w, h), (source_x, source_y, source_w, source_h))
                 for x, w, source_x, source_w in _slices(left, right, self.width, width)
                 for y, h, source_y, source_h in _slices(top, bottom, self.height, height)]
        body = f'<defs><g id="sliced">{self.scoped("s").body}</g></defs>{"".join(cells)}'
        return Picture(body, width, height, self.border)

    def mirrored(self, along_x):
        left, top, right, bottom = self.border or (0, 0, 0, 0)
        if along_x:
            matrix, border = f"-1 0 0 1 {self.width} 0", (right, top, left, bottom)
        else:
            matrix, border = f"1 0 0 -1 0 {self.height}", (left, bottom, right, top)
        return replace(self.wrapped(f'transform="matrix({matrix})"'), border=self.border and border)

    def turned(self):
        """A quarter turn clockwise."""
        border = self.border and self.border[-1:] + self.border[:-1]
        return Picture(self.wrapped(f'transform="matrix(0 1 -1 0 {self.height} 0)"').body, self.height, self.width,
                       border)

    def grayed(self):
        saturate = '<filter id="gray"><feColorMatrix type="saturate" values="0"/></filter>'
        return self.scoped("g").wrapped('filter="url(#gray)"', saturate)


def window(name, target, source):
    """Shows the rectangle `source` of the element `name` stretched over `target`."""
    x, y, width, height = target
    box = " ".join(f"{value:g}" for value in source)
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{box}" preserveAspectRatio="none">'
            f'<use href="#{name}"/></svg>')


def _slices(first, last, source, target):
    spans = ((0, first, 0, first), (first, target - first - last, first, source - first - last),
             (target - last, last, source - last, last))
    return [span for span in spans if span[1] > 0 and span[3] > 0]


def from_png(path, border=None):
    data = path.read_bytes()
    if not data.startswith(_PNG_SIGNATURE) or len(data) < 24:
        raise ContentError(path, 0, "not a PNG image")
    width, height = struct.unpack(">II", data[16:24])
    source = "data:image/png;base64," + base64.b64encode(data).decode()
    return Picture(f'<image width="{width}" height="{height}" href="{source}"/>', width, height, border)


def to_png(picture, origin):
    return svg.render(picture.body, picture.width, picture.height, origin)
