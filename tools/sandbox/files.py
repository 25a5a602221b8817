"""File helpers."""

import json
import logging
import os

log = logging.getLogger("sandbox")


def write_atomically(path, text):
    """Writes aside and renames, so that a reader, or the next start after a crash, never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    aside = path.with_name(path.name + ".new")
    aside.write_text(text, encoding="utf-8")
    os.replace(aside, path)


def write_together(journal, files):
    """Writes several files as one: {path: text}, each path within the journal's folder. The whole set goes to the
    journal first, so that a crash in the middle leaves every file as it was, or all of them new once the next start
    has run `finish_writing`."""
    if len(files) > 1:
        folder = journal.parent
        write_atomically(journal, json.dumps({str(path.relative_to(folder)): text for path, text in files.items()},
                                             ensure_ascii=False))
    for path, text in files.items():
        write_atomically(path, text)
    if len(files) > 1:
        journal.unlink()


def finish_writing(journal):
    """Writes again what a crash left in the journal of `write_together`. The journal is whole or absent, unless the
    disk damaged it; then it is dropped, and every file stands as it was or as it was written, each whole."""
    if not journal.exists():
        return
    try:
        files = json.loads(journal.read_text(encoding="utf-8"))
        if not isinstance(files, dict):
            raise ValueError("it holds no object")
    except ValueError as error:
        log.error("dropping %s, which cannot be read: %s", journal, error)
        files = {}
    for name, text in files.items():
        write_atomically(journal.parent / name, text)
    journal.unlink()
