"""Writes tables as an SQLite file."""

import sqlite3
from contextlib import closing
from dataclasses import dataclass

_DECLARATIONS = {"int": "INTEGER NOT NULL", "real": "REAL NOT NULL", "text": "TEXT NOT NULL"}
EMPTY = {"int": 0, "real": 0.0, "text": ""}


@dataclass
class Table:
    name: str
    columns: dict  # name: "int", "real" or "text"
    rows: list  # of {column: value}; a column left out is 0 or empty
    key: tuple = ()  # the columns that get an index


def serialize(tables):
    with closing(sqlite3.connect(":memory:")) as connection:
        for table in tables:
            _create(connection, table)
        connection.execute("PRAGMA user_version = 1")  # Without any write there would be no file to serialize.
        connection.commit()
        return connection.serialize()


def _create(connection, table):
    columns = table.columns.items()
    declarations = ", ".join(f'"{name}" {_DECLARATIONS[kind]}' for name, kind in columns)
    connection.execute(f'CREATE TABLE "{table.name}" ({declarations})')
    connection.executemany(f'INSERT INTO "{table.name}" VALUES ({", ".join("?" * len(columns))})',
                           ([row.get(name, EMPTY[kind]) for name, kind in columns] for row in table.rows))
    if table.key:
        key = ", ".join(f'"{name}"' for name in table.key)
        connection.execute(f'CREATE INDEX "{table.name}_key" ON "{table.name}" ({key})')
