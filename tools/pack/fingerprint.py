"""Cache keys: a digest of a recipe's arguments and of the code that makes it."""

import ast
import dataclasses
import functools
import hashlib
import importlib.util
from pathlib import Path

_PACKAGE = Path(__file__).resolve().parent


class Fingerprints:
    """Keys for the recipes of one run. An argument that many recipes share is digested once."""

    def __init__(self):
        self._digests = {}

    def key(self, recipe):
        make = recipe.make
        parts = (recipe.url, make.__qualname__, _code_digest(make.__module__), _code_digest(f"{__package__}.forms"))
        return hashlib.sha256(repr(parts).encode() + self._digest(recipe.args)).hexdigest()

    def _digest(self, value):
        if value is None or isinstance(value, (bool, int, float)):
            return repr(value).encode()
        if id(value) not in self._digests:
            # The value is kept so that no later object gets its id.
            self._digests[id(value)] = hashlib.sha256(self._describe(value)).digest(), value
        return self._digests[id(value)][0]

    def _describe(self, value):
        if isinstance(value, str):
            return b"s" + value.encode()
        if isinstance(value, bytes):
            return b"b" + value
        if isinstance(value, Path):
            return b"p" + value.name.encode() + b"\0" + value.read_bytes()
        if isinstance(value, (set, frozenset)):
            return b"{" + b",".join(sorted(map(self._digest, value)))
        return b"[" + b",".join(map(self._digest, _members(value)))


def _members(value):
    if hasattr(value, "fingerprint"):
        return [value.fingerprint()]
    if isinstance(value, (list, tuple)):
        return value
    if isinstance(value, dict):
        return [part for item in value.items() for part in item]
    if dataclasses.is_dataclass(value):
        return [getattr(value, field.name) for field in dataclasses.fields(value) if field.compare]
    raise TypeError(f"a {type(value).__name__} cannot be the argument of a recipe")


@functools.cache
def _code_digest(module):
    found, pending = set(), [module]
    while pending:
        name = pending.pop()
        if name not in found and _source(name):
            found.add(name)
            pending += _imports(name)
    return hashlib.sha256(b"".join(_source(name).read_bytes() for name in sorted(found))).hexdigest()


@functools.cache
def _source(module):
    """The file of one of this package's modules, or None."""
    package, *parts = module.split(".")
    path = _PACKAGE.joinpath(*parts)
    candidates = (path / "__init__.py", path.with_suffix(".py")) if package == __package__ else ()
    return next((candidate for candidate in candidates if candidate.is_file()), None)


@functools.cache
def _imports(module):
    source = _source(module)
    package = module if source.name == "__init__.py" else module.rpartition(".")[0]
    names = []
    for node in ast.parse(source.read_bytes()).body:
        if isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), package)
            names += [base] + [f"{base}.{alias.name}" for alias in node.names]
    return names
