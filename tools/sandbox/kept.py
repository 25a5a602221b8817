"""The state that the whole sandbox shares and keeps on disk beside the characters, a JSON file each, typed as theirs
is."""

import json
import logging
from dataclasses import dataclass

from .characters import _encode, _upgrades, read

log = logging.getLogger("sandbox")
_kept_names = {}


def kept(name, upgrade=None):
    """Makes a class a dataclass of shared state that the sandbox keeps in `name`.json: `sandbox[Class]`.

    Its fields and `upgrade` follow the rules of `saved`; a field with `metadata=NOT_KEPT` (a running fight, say) is
    dropped when written and starts from its default.
    """
    def decorate(cls):
        if name in _kept_names.values():
            raise ValueError(f"the kept state '{name}' is declared twice")
        cls = dataclass(cls)
        _kept_names[cls] = name
        if upgrade:
            _upgrades[cls] = upgrade
        return cls
    return decorate


def is_kept(cls):
    return cls in _kept_names


class KeptStore:
    """Reads each kept state at its first use, and tells what to write again whenever it has changed."""

    def __init__(self, folder):
        self._folder = folder
        self.frozen = False  # a killed sandbox writes nothing more
        self._written = {}  # class -> the text on disk

    def _path(self, cls):
        return self._folder / f"{_kept_names[cls]}.json"

    def load(self, cls):
        path = self._path(cls)
        if not path.exists():
            return cls()
        try:
            text = path.read_text(encoding="utf-8")
            state = read(cls, json.loads(text))
        except (ValueError, TypeError, AttributeError) as error:
            log.error("starting %s afresh: %s", path, error)
            return cls()
        self._written[cls] = text
        return state

    def changed(self, state):
        """Where the state is kept and the text to write there, or None when the file holds it already."""
        text = json.dumps(state, default=_encode, ensure_ascii=False)
        return (self._path(type(state)), text) if self._written.get(type(state)) != text else None

    def written(self, state, text):
        self._written[type(state)] = text
