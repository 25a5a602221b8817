"""What a builder sees (`Content`) and what it hands back (`Recipe`)."""

import functools
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .records import Record, read_records


class Content:
    """The content folder during one run."""

    def __init__(self, root):
        self.root = Path(root)
        self.memo = {}

    def files(self, *patterns):
        """The files that match the glob patterns, in a fixed order."""
        return [path for pattern in patterns for path in sorted(self.root.glob(pattern))
                if path.is_file() and not path.name.startswith(".")]

    def records(self, *patterns):
        return [record for path in self.files(*patterns) for record in read_records(path)]

    def named_records(self, pattern):
        """Records that start with a name. `NAME like OTHER` stands for that record with this one's options on top."""
        records = self.records(pattern)
        by_name = {record.word(0, "the name"): record for record in records}
        return [_resolve(record, by_name) for record in records]


def _resolve(record, by_name):
    name, source, options, seen = record.words[0], record, record.options, set()
    while source.words[1:2] == ["like"]:
        other = source.word(2, "what to copy")
        if other not in by_name or other in seen:
            raise source.error(f'there is no "{other}" to copy')
        seen.add(other)
        source = by_name[other]
        options = source.options | options
    return Record(record.path, record.line, [name, *source.words[1:]], options)


def once_per_run(function):
    """Lets several builders share what `function(content)` reads."""

    @functools.wraps(function)
    def remembered(content):
        if function not in content.memo:
            content.memo[function] = function(content)
        return content.memo[function]

    return remembered


@dataclass(frozen=True)
class Recipe:
    """How to make the file that the client asks for as `url`.

    `make(*args)` returns the entries of a bundle as {file name: bytes}, or the bytes of a file that is no bundle. It
    runs only when its arguments or its module (with all that the module imports from this package) have changed, so
    it must depend on nothing else. A Path among the arguments stands for the file's name and contents.
    `origin` is the (file, line) that error messages name.
    """

    url: str
    make: Callable
    args: tuple = ()
    origin: tuple = ("content", 0)
