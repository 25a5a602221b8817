"""content/tables/NAME.txt and content/tables/NAME/*.txt become the table NAME of the game database."""

import re

from .. import database
from ..content import Recipe
from ..errors import ContentError
from ..records import read_records

_NAME = re.compile(r"[A-Za-z_]\w*", re.ASCII)


def plan(content):
    fragments = {}
    for path in content.files("tables/*.txt"):
        fragments[path.stem] = [path]
    for path in content.files("tables/*/*.txt"):
        fragments.setdefault(path.parent.name, []).append(path)
    yield Recipe("dbs/game_db.db", make_database, (dict(sorted(fragments.items())),))


def make_database(fragments):
    return database.serialize([read_table(name, paths) for name, paths in fragments.items()])


def read_table(name, paths):
    if not _NAME.fullmatch(name):
        raise ContentError(paths[0], 0, f'"{name}" cannot be the name of a table')
    files = [read_records(path) for path in paths]
    records = [record for file in files for record in file]
    columns = _read_columns(records)
    if not columns:
        raise ContentError(paths[0], 0, 'a table starts with a "columns" line')
    key = _read_key(records, columns)
    rows = _merge([row for file in files for row in _read_rows(file, columns)], key)
    fallbacks = _read_fallbacks(records, columns)
    return database.Table(name, columns, [fallbacks | row for row in rows], key)


def _directives(records, name):
    return [record for record in records if record.words[:1] == [name]]


def _split_column(word):
    """NAME, NAME:TYPE or NAME:TYPE=FALLBACK."""
    declaration, _, fallback = word.partition("=")
    name, _, kind = declaration.partition(":")
    return name, kind, fallback


def _read_columns(records):
    """The union of all "columns" lines. A type needs to be given only once; without any, a column holds integers."""
    types, spellings = {}, {}
    for record in _directives(records, "columns"):
        if record.options:
            raise record.error("a column with a fallback needs its type: NAME:TYPE=FALLBACK")
        for word in record.words[1:]:
            name, kind, _ = _split_column(word)
            if not _NAME.fullmatch(name) or kind and kind not in database.EMPTY:
                raise record.error(f'bad column "{word}" (write NAME, NAME:int, NAME:real or NAME:text)')
            if spellings.setdefault(name.lower(), name) != name:
                raise record.error(f'column "{name}" is spelt "{spellings[name.lower()]}" elsewhere')
            if kind and types.get(name) not in (None, "", kind):
                raise record.error(f'column "{name}" is {types[name]} elsewhere')
            types[name] = kind or types.get(name, "")
    return {name: kind or "int" for name, kind in types.items()}


def _read_fallbacks(records, columns):
    """What rows of any file get for a column that they leave out."""
    return {name: _cell(record, name, fallback, columns) for record in _directives(records, "columns")
            for name, _, fallback in map(_split_column, record.words[1:]) if fallback}


def _read_key(records, columns):
    for record in _directives(records, "key"):
        for name in record.words[1:]:
            record.pick(name, columns, "column")
        return tuple(record.words[1:])
    return ("id",) if "id" in columns else ()


def _read_rows(records, columns):
    """Yields (record, {column: value}) for the rows of one file."""
    order, defaults = None, {}
    for record in records:
        directive = record.words[0] if record.words else None
        if directive == "columns":
            order, defaults = [word.partition(":")[0] for word in record.words[1:]], {}
        elif directive == "defaults":
            defaults = record.options
        elif directive != "key":
            yield record, _read_row(record, order, defaults, columns)


def _read_row(record, order, defaults, columns):
    if order is None:
        raise record.error('a "columns" line must come before the first row')
    if len(record.words) > len(order):
        raise record.error(f"{len(record.words)} values for {len(order)} columns (quote text that has blanks)")
    cells = dict(zip(order, record.words))
    for name in cells.keys() & record.options.keys():
        raise record.error(f'column "{name}" is given twice')
    return {name: _cell(record, name, text, columns) for name, text in (defaults | cells | record.options).items()}


def _cell(record, name, text, columns):
    convert = {"int": _int64, "real": float, "text": str}[record.pick(name, columns, "column")]
    return record.convert(text, convert, f'value of "{name}":')


def _int64(text):
    value = int(text)
    if not -2**63 <= value < 2**63:
        raise ValueError(text)
    return value


def _merge(rows, key):
    """Rows of one key from different files are one row, as long as they agree where both give a value."""
    merged = {}
    for number, (record, row) in enumerate(rows):
        identity = tuple(row.get(name) or None for name in key) if key else number
        first, target = merged.setdefault(identity, (record, row))
        if first is record:
            continue
        if first.path == record.path or any(target.get(name, value) != value for name, value in row.items()):
            label = ", ".join(f"{name} {row.get(name, 0)}" for name in key)
            raise record.error(f"{label} is already taken by {first.path}:{first.line}")
        target.update(row)
    return [row for _, row in merged.values()]
