"""The packed game database: the sandbox plays by the same tables that the client shows."""

import sqlite3


class Database:
    """Read-only. Rows are `sqlite3.Row`s: `row["name"]`."""

    def __init__(self, path):
        self._path = path
        self._connection = None
        self._answers = {}  # (sql, values) -> rows: the tables never change, so each question is read once

    def query(self, sql, *values):
        if (sql, values) not in self._answers:
            if not self._connection:
                self._connection = sqlite3.connect(f"{self._path.resolve().as_uri()}?mode=ro", uri=True,
                                                   check_same_thread=False)  # the sandbox's lock covers it
                self._connection.row_factory = sqlite3.Row
            self._answers[sql, values] = self._connection.execute(sql, values).fetchall()
        return list(self._answers[sql, values])  # the caller's own list

    def rows(self, table, **wanted):
        """The rows whose columns have the given values: `rows("client_monster", sort=3)`."""
        where = " and ".join(f"[{column}] = ?" for column in wanted) or "1"
        return self.query(f"select * from [{table}] where {where}", *wanted.values())

    def row(self, table, **wanted):
        """The first such row, or None."""
        return next(iter(self.rows(table, **wanted)), None)

    def close(self):
        if self._connection:
            self._connection.close()
            self._connection = None
