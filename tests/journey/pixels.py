"""The pixels of a picture that the driver saved, for a journey that asks what was drawn where."""

import struct
import zlib
from pathlib import Path

from .client import FRAME_SECONDS, PICTURES

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6
GRAZE = 4  # pixels from a widget within which a figure touches it
# Hides the figures that panels show, or shows again those it hid.
FIGURES = """(function(shown)
  local root = jade.GameMain.RootUIActor
  if shown then
    for _, figure in ipairs(hiddenFigures or {}) do figure:setActive(true) end
    hiddenFigures = nil
    return
  end
  hiddenFigures = {}
  for i = 0, root.childCount - 1 do
    local figure = root:child(i)
    if figure.activeSelf and figure:findDescendant("headname") then
      figure:setActive(false)
      hiddenFigures[#hiddenFigures + 1] = figure
    end
  end
end)(%s)"""


def _paeth(left, up, corner):
    guess = left + up - corner
    near_left, near_up, near_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if near_left <= near_up and near_left <= near_corner:
        return left
    return up if near_up <= near_corner else corner


def _unfilter(kind, row, above, step):
    out = bytearray(row)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + above[i]) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + (left + above[i]) // 2) & 0xFF
        elif kind == 4:
            out[i] = (out[i] + _paeth(left, above[i], above[i - step] if i >= step else 0)) & 0xFF
    return out


def rows(path, until=None):
    """The rows from the top of an 8-bit RGBA picture, all or the first `until`, each a bytearray of four bytes a
    pixel."""
    data = Path(path).read_bytes()
    assert data.startswith(SIGNATURE), f"{path} is no PNG"
    at, packed, width, height = len(SIGNATURE), bytearray(), 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, RGBA), f"{path} is not 8-bit RGBA"
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    raw, stride = zlib.decompress(bytes(packed)), width * 4
    result, above = [], bytearray(stride)
    for y in range(height if until is None else min(until, height)):
        start = y * (stride + 1)
        above = _unfilter(raw[start], raw[start + 1:start + 1 + stride], above, 4)
        result.append(above)
    return result


def height_of(path):
    return struct.unpack(">I", Path(path).read_bytes()[20:24])[0]


def region(path, rect):
    """The pixels inside a screen rect [left, bottom, right, top], counted up from the bottom as the driver's are, row
    by row from the top."""
    height = height_of(path)
    left, bottom, right, top = (round(edge) for edge in rect)
    return [bytes(row[left * 4:right * 4]) for row in rows(path, height - bottom)[max(height - top, 0):]]


def untouched_by_figures(game, path, name, room=GRAZE):
    """Whether the figures that panels show leave a widget's rect, and `room` pixels round it, as they are without
    them: two pictures, NAME_with_figure and NAME_without_figure."""
    left, bottom, right, top = game.see(path)["rect"]
    rect = left - room, bottom - room, right + room, top + room
    game.picture(f"{name}_with_figure")
    game.lua(FIGURES % "false")
    game.advance(FRAME_SECONDS)
    game.picture(f"{name}_without_figure")
    game.lua(FIGURES % "true")
    with_it, without = (PICTURES / game.journey.name / f"{name}_{way}_figure.png" for way in ("with", "without"))
    return region(with_it, rect) == region(without, rect)
