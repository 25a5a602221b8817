"""Reads packed content back, for the sandbox and the tests. Imports nothing else of the packer."""

import sqlite3
import zipfile
from contextlib import closing
from pathlib import Path


class PackedContent:
    """The plain form of what the packer wrote to `folder`. Rows are dictionaries with every column of their table."""

    def __init__(self, folder):
        self.plain = Path(folder) / "plain"
        self._tables = {}

    def table(self, name, database="dbs/game_db.db"):
        """All rows of a table, in order; none when there is no such table."""
        if (database, name) not in self._tables:
            uri = (self.plain / database).resolve().as_uri() + "?mode=ro"
            with closing(sqlite3.connect(uri, uri=True)) as connection:
                connection.row_factory = sqlite3.Row
                exists = connection.execute("select 1 from sqlite_master where name = ?", (name,)).fetchone()
                rows = connection.execute(f'select * from "{name}"') if exists else []
                self._tables[database, name] = [dict(row) for row in rows]
        return self._tables[database, name]

    def rows(self, table, /, **columns):
        """The rows whose columns have the given values: rows("client_npc", mapid=1002)."""
        return [row for row in self.table(table) if all(row[name] == value for name, value in columns.items())]

    def row(self, table, /, **columns):
        """The first of `rows`, or None."""
        return next(iter(self.rows(table, **columns)), None)

    def bundle(self, url):
        """The entries of a bundle as {file name: bytes}."""
        with zipfile.ZipFile(self.plain / url) as archive:
            return {name: archive.read(name) for name in archive.namelist()}
