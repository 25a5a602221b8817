"""content/scripts/**/NAME.lua becomes the bundle luas/NAME and a row of the script database.

A script runs at start-up unless its first line is `-- dialog funid=ID layout=NAME` or `-- panel funid=ID layout=NAME`.
"""

import re

from .. import database
from ..content import Recipe
from ..records import parse_records, read_text

_BASE, _UI_TYPES = 1, {"dialog": 2, "panel": 3}
_HEADER = re.compile(r"--\s*((?:dialog|panel)\s+\w+=.*)")


def plan(content):
    rows = []
    for path in content.files("scripts/**/*.lua"):
        rows.append({"id": len(rows) + 1, "luaname": path.stem, **_role(path)})
        yield Recipe(f"luas/{path.stem}", make_script, (path,), (path, 1))
    yield Recipe("dbs/game_lua_db.db", make_database, (rows,))


def _role(path):
    header = _HEADER.match(read_text(path))
    if not header:
        return {"type": _BASE}
    record, = parse_records(header[1], path)
    role = {"type": _UI_TYPES[record.words[0]], "funid": record.integer("funid"), "uirid": record.text("layout")}
    record.finish()
    return role


def make_script(path):
    return {path.name: read_text(path)}


def make_database(rows):
    columns = {"id": "int", "type": "int", "luaname": "text", "uirid": "text", "funid": "int"}
    return database.serialize([database.Table("client_luas", columns, rows)])
