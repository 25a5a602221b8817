"""File helpers."""

import os


def write_atomically(path, text):
    """Writes aside and renames, so that a reader, or the next start after a crash, never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    aside = path.with_name(path.name + ".new")
    aside.write_text(text, encoding="utf-8")
    os.replace(aside, path)
