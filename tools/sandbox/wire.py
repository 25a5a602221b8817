"""The game protocol's bytes: field formats, packet framing and the stream scrambler.

A format is a text of field kinds: u8 i8 u16 i16 u32 i32 u64 i64, `name` (64 bytes), `text32` (any fixed width) and
`text` (the rest of the packet). `i64*6` repeats a kind. Everything is little-endian; numbers wrap to their width.
"""

import functools
import struct
from dataclasses import dataclass
from typing import NamedTuple

HEADER = struct.Struct("<HHHh")  # tag, total length, version, command
VERSION = 11
MAX_PACKET = 1024
MAX_BODY = MAX_PACKET - HEADER.size
NAME_WIDTH = 64

MSG_ACTION = 1010
MSG_CONNECT = 1052
MSG_STRING = 1071
MSG_TICK = 3004
ACTION_FORMAT = "u16 u64 i64*6"


class WireError(Exception):
    """Bytes that break the protocol."""


class Action(NamedTuple):
    """A generic action (command 1010)."""
    id: int
    user: int
    p1: int
    p2: int
    p3: int
    p4: int
    p5: int
    p6: int


@functools.cache
def _fields(layout):
    """The (kind, width) of each field of a format; the width of `text` is None."""
    fields = []
    for word in layout.split():
        kind, _, count = word.partition("*")
        if kind == "name":
            field = ("text", NAME_WIDTH)
        elif kind.startswith("text"):
            field = ("text", int(kind[4:]) if kind[4:] else None)
        else:
            field = ({"u": "unsigned", "i": "signed"}[kind[0]], int(kind[1:]) // 8)
        fields += [field] * int(count or 1)
    return fields


def pack(layout, *values):
    """The bytes of `values` in the given format. Values left out at the end are zero or empty."""
    fields = _fields(layout)
    if len(values) > len(fields):
        raise WireError(f"{len(values)} values for the format '{layout}'")
    data = bytearray()
    for index, (kind, width) in enumerate(fields):
        if kind == "text":
            text = values[index].encode() if index < len(values) else b""
            if width is not None:  # a fixed field holds whole characters: a cut one would show as a broken glyph
                text = text[:width].decode(errors="ignore").encode().ljust(width, b"\0")
            data += text
        else:
            number = int(values[index]) if index < len(values) else 0
            data += (number % (1 << 8 * width)).to_bytes(width, "little")
    return bytes(data)


class Reader:
    """Reads the fields of a packet's body in order."""

    def __init__(self, data):
        self.data = data
        self.position = 0

    @property
    def remaining(self):
        return len(self.data) - self.position

    def read(self, layout):
        """The next fields as a tuple, or the bare value when the format has one field."""
        values = tuple(self._field(kind, width) for kind, width in _fields(layout))
        return values[0] if len(values) == 1 else values

    def _field(self, kind, width):
        width = self.remaining if width is None else width
        if width > self.remaining:
            raise WireError(f"the packet ends after {len(self.data)} bytes")
        raw = self.data[self.position:self.position + width]
        self.position += width
        if kind == "text":
            return raw.partition(b"\0")[0].decode(errors="replace")
        return int.from_bytes(raw, "little", signed=kind == "signed")


def frame(command, body):
    """A whole packet. A list that may outgrow one packet is sent in `batches`."""
    if len(body) > MAX_BODY:
        raise WireError(f"command {command} has a body of {len(body)} bytes; {MAX_BODY} fit")
    return HEADER.pack(0, HEADER.size + len(body), VERSION, command) + body


def batches(records, reserved=0):
    """Splits packed records into lists that each fit a packet after `reserved` leading bytes; one list at least."""
    result, used = [[]], reserved
    for record in records:
        if result[-1] and used + len(record) > MAX_BODY:
            result.append([])
            used = reserved
        result[-1].append(record)
        used += len(record)
    return result


def read_packet(read):
    """The next (command, body) from `read(count)`, which returns descrambled bytes or raises EOFError."""
    tag, length, version, command = HEADER.unpack(read(HEADER.size))
    if tag != 0 or version == 0 or not HEADER.size <= length <= MAX_PACKET:
        raise WireError(f"illegal header: tag {tag}, length {length}, version {version}")
    return command, read(length - HEADER.size)


@dataclass(frozen=True)
class ScramblerKeys:
    """The constants that both ends of a connection must share."""
    s1: int = 0x3B
    m1: int = 0x16
    a1: int = 0x37
    a2: int = 0x47
    s2: int = 0xA1
    m2: int = 0x4D
    a3: int = 0x29
    k: int = 0x4A616465


def _xor(left, right):
    return (int.from_bytes(left, "little") ^ int.from_bytes(right, "little")).to_bytes(len(left), "little")


def _table(start, step):
    values = [start]
    while len(values) < 256:
        values.append(step(values[-1]) % 256)
    return bytes(values)


@functools.cache
def _key_stream(keys, code):
    """One whole period of the key stream, after `code` was mixed into the tables."""
    first = _xor(_table(keys.s1, lambda a: a * (a * keys.m1 + keys.a1) + keys.a2), pack("u32", code) * 64)
    second = _xor(_table(keys.s2, lambda c: c * keys.m2 + keys.a3), pack("u32", code * code) * 64)
    return b"".join(_xor(first, bytes([byte]) * 256) for byte in second)


class Scrambler:
    """One direction of a connection. The same call scrambles and descrambles."""

    def __init__(self, keys):
        self._keys = keys
        self._stream = _key_stream(keys, 0)
        self._position = 0

    def change_code(self):
        """What both ends do to the client's direction right after the connect packet."""
        self._stream = _key_stream(self._keys, self._keys.k)

    def apply(self, data):
        key = b""
        while len(key) < len(data):
            piece = self._stream[self._position:self._position + len(data) - len(key)]
            self._position = (self._position + len(piece)) % len(self._stream)
            key += piece
        return _xor(data, key)
