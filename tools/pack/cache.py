"""Built files by the key of their recipe, shared between checkouts."""

import os
import time
from pathlib import Path

_DAY_SECONDS = 24 * 60 * 60
_KEEP_SECONDS = 30 * _DAY_SECONDS


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "jadeway" / "pack"


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    aside = path.with_name(f".{path.name}.{os.getpid()}")
    aside.write_bytes(data)
    aside.replace(path)


class Cache:
    """One file a key: the size of the plain form, the plain form, the compressed form."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def get(self, key):
        """(plain, compressed), or None."""
        try:
            data = self._path(key).read_bytes()
            self._path(key).touch()
        except OSError:
            return None
        end = 8 + int.from_bytes(data[:8], "little")
        return (data[8:end], data[end:]) if len(data) > end else None

    def put(self, key, plain, compressed):
        try:
            write_atomically(self._path(key), len(plain).to_bytes(8, "little") + plain + compressed)
        except OSError:
            pass  # A cache that cannot be written only makes the next run slower.

    def trim(self):
        """Drops, at most once a day, what has not been used for a month."""
        mark, now = self.folder / "trimmed", time.time()
        try:
            if mark.exists() and now - mark.stat().st_mtime < _DAY_SECONDS:
                return
            mark.touch()
            for path in self.folder.glob("*/*"):
                if now - path.stat().st_mtime > _KEEP_SECONDS:
                    path.unlink()
        except OSError:
            pass  # Another checkout is trimming too.

    def _path(self, key):
        return self.folder / key[:2] / key[2:]
