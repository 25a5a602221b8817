"""What the packer says about bad content."""

from typing import NamedTuple


class Origin(NamedTuple):
    """Where something is described: `ContentError(*origin, message)`. It is no part of a cache key."""

    path: object
    line: int = 0

    def fingerprint(self):
        return None


class ContentError(Exception):
    """A fault in a content file. Reads "file:line: message", or "file: message" when `line` is 0."""

    def __init__(self, path, line, message):
        super().__init__(path, line, message)

    def __str__(self):
        path, line, message = self.args
        return f"{path}:{line}: {message}" if line else f"{path}: {message}"


class PackFailed(Exception):
    """Every fault that one run found, a line each."""

    def __init__(self, errors):
        super().__init__("\n".join(dict.fromkeys(map(str, errors))))
