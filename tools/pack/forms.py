"""The forms in which a file reaches the client."""

import hashlib
import io
import lzma
import zipfile

_LZMA_SIZE_FIELD = slice(5, 13)
_SCRAMBLE_BLOCK, _SCRAMBLED_BYTES, _MAX_SCRAMBLED_BLOCKS = 32, 4, 30000


def bundle(entries):
    """A zip of {file name: bytes or text}. Entries are stored: the served form compresses the whole."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries.items():
            archive.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


def compress(data):
    """A stand-alone LZMA stream whose header carries the real size."""
    stream = bytearray(lzma.compress(data, lzma.FORMAT_ALONE, preset=1))
    stream[_LZMA_SIZE_FIELD] = len(data).to_bytes(8, "little")
    return bytes(stream)


def scramble(data):
    """A bundle as the app package holds it: a key byte, then the data with four bytes in every 32 XORed by the key."""
    key = hashlib.md5(data).digest()[0]
    result = bytearray([key]) + data
    blocks = min((len(result) - 5 - key) // _SCRAMBLE_BLOCK, _MAX_SCRAMBLED_BLOCKS)
    for start in range(key, key + blocks * _SCRAMBLE_BLOCK, _SCRAMBLE_BLOCK):
        for index in range(start, start + _SCRAMBLED_BYTES):
            result[index] ^= key
    return bytes(result)


def md5(data):
    return hashlib.md5(data).hexdigest().upper()
