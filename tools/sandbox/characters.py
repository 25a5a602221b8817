"""Characters, each feature's share of their state, and the folder that keeps them."""

import dataclasses
import json
import logging
import types
import typing
from dataclasses import dataclass, field

from .files import write_atomically

FIRST_CHARACTER_ID = 10_000_001

log = logging.getLogger("sandbox")
_state_names = {}


_upgrades = {}


def saved(name, upgrade=None):
    """Makes a class the dataclass of a feature's state, kept with each character under `name`: `character[Class]`.

    Every field needs a default and a type made of int, float, bool, str, enums, list, set, dict, `X | None` and
    dataclasses; the types are how the file is read back. `upgrade`, when given, takes the state as a file holds it
    (a dict) and gives it back as this version reads it, for files written before a change of meaning.
    """
    def decorate(cls):
        if name in _state_names.values():
            raise ValueError(f"the saved state '{name}' is declared twice")
        cls = dataclass(cls)
        _state_names[cls] = name
        if upgrade:
            _upgrades[cls] = upgrade
        return cls
    return decorate


def read(cls, value):
    """A state of `cls` from its JSON form, upgraded first where its class asks."""
    if value and cls in _upgrades:
        value = _upgrades[cls](value)
    return _decode(cls, value)


NOT_KEPT = {"kept": False}  # the metadata of a field that is never written


def _encode(value):
    if isinstance(value, set):
        return sorted(value)
    if isinstance(value, bytes):
        return value.hex()
    if dataclasses.is_dataclass(value):
        return {each.name: getattr(value, each.name) for each in dataclasses.fields(value)
                if each.metadata.get("kept", True)}
    return vars(value)


def _decode(kind, value):
    """Rebuilds a value of the annotated type from its JSON form. Unknown fields are dropped, new ones default."""
    origin, inner = typing.get_origin(kind), typing.get_args(kind)
    if value is None or kind in (object, dict, list):
        return value
    if dataclasses.is_dataclass(kind):
        hints = typing.get_type_hints(kind)
        return kind(**{name: _decode(hints[name], item) for name, item in value.items() if name in hints})
    if origin is dict:
        return {_decode(inner[0], key): _decode(inner[1], item) for key, item in value.items()}
    if origin in (list, set):
        return origin(_decode(inner[0], item) for item in value)
    if origin is tuple:
        return tuple(_decode(part, item) for part, item in zip(inner, value))
    if origin is types.UnionType:
        return _decode(inner[0], value)
    if kind is bytes:
        return bytes.fromhex(value)
    return kind(int(value)) if issubclass(kind, int) else kind(value)


@dataclass(eq=False)
class Character:
    id: int
    account: str
    server: int
    channel: int
    name: str
    profession: int
    states: dict[str, object] = field(default_factory=dict)

    @property
    def sex(self):
        return 1 if self.profession in (1, 2) else 2

    def __getitem__(self, cls):
        """This character's instance of a `@saved` class, made with its defaults on first use, or when what his file
        holds of it cannot be read: one damaged state costs him that state, not his whole file."""
        name = _state_names[cls]
        if not isinstance(self.states.get(name), cls):
            try:
                self.states[name] = read(cls, self.states.get(name, {}))
            except (ValueError, TypeError, AttributeError) as error:
                log.error("character %s starts '%s' afresh: %s", self.id, name, error)
                self.states[name] = cls()
        return self.states[name]


class CharacterStore:
    """All characters of all servers, a JSON file each."""

    def __init__(self, folder):
        self._folder = folder
        self.frozen = False  # a killed sandbox writes nothing more
        self._characters = {}
        self._written = {}  # id -> the text on disk
        self._next_id = FIRST_CHARACTER_ID
        for path in sorted(folder.glob("[0-9]*.json")):
            try:
                self._next_id = max(self._next_id, int(path.stem) + 1)
                text = path.read_text(encoding="utf-8")
                character = _decode(Character, json.loads(text))
                self._characters[character.id] = character
                self._written[character.id] = text
            except (ValueError, TypeError, AttributeError) as error:
                log.error("skipping %s: %s", path, error)

    def __iter__(self):
        return iter(list(self._characters.values()))

    def get(self, character_id):
        return self._characters.get(character_id)

    def find(self, **wanted):
        """The characters whose fields have the given values: `find(account="ann", server=1)`."""
        return [each for each in self if all(getattr(each, name) == value for name, value in wanted.items())]

    def add(self, **fields):
        character = self._characters[self._next_id] = Character(self._next_id, **fields)
        self._next_id += 1
        return character

    def save(self, character):
        if not self.frozen:
            path, text = self.file_of(character)
            write_atomically(path, text)
            self.written(character, text)

    def file_of(self, character):
        """Where the character is kept, and the text to write there."""
        return self._folder / f"{character.id}.json", json.dumps(character, default=_encode, ensure_ascii=False)

    def changed(self, character):
        """Where the character is kept and the text to write there, or None when the file holds it already."""
        path, text = self.file_of(character)
        return (path, text) if self._written.get(character.id) != text else None

    def written(self, character, text):
        self._written[character.id] = text
