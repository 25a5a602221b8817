"""How a feature module joins the sandbox: decorators for requests, and hooks for moments."""

import importlib
import pkgutil
from typing import Callable, NamedTuple


class Handler(NamedTuple):
    function: Callable
    guest: bool  # also serves a connection that has no character: before the login, or a side link


commands = {}
actions = {}
routes = {}


def _claim(table, keys, wrap=lambda function: function):
    def decorate(function):
        for key in keys:
            if key in table:
                raise ValueError(f"{function.__module__}.{function.__name__}: {key} already has a handler")
            table[key] = wrap(function)
        return function
    return decorate


def command(*ids, guest=False):
    """Handles a command: `function(session, reader)`."""
    return _claim(commands, ids, lambda function: Handler(function, guest))


def action(*ids, guest=False):
    """Handles a generic action: `function(session, action)`."""
    return _claim(actions, ids, lambda function: Handler(function, guest))


def route(*paths):
    """Answers a web path, or with a trailing "*" all below it: `function(request)` -> text, bytes or Response."""
    return _claim(routes, paths)


class Hook:
    """A moment that any feature can join: decorate with `@hook` or `@hook(order=-1)`, announce with `hook.run(...)`.

    Functions run by order, then by module name, and `run` gives back what each returned. A feature declares its own
    hooks for what others want to hear of.
    """

    def __init__(self):
        self._functions = []

    def __call__(self, function=None, *, order=0):
        if function is None:
            return lambda later: self(later, order=order)
        self._functions.append((order, function))
        self._functions.sort(key=lambda entry: (entry[0], entry[1].__module__))
        return function

    def run(self, *arguments):
        return [function(*arguments) for _, function in self._functions]


start = Hook()  # (sandbox): the ports are bound and nobody is connected yet
created = Hook()  # (character, db): a new character gets what it starts with
veteran = Hook()  # (character, db): after `created`, the veteran account's character gets this feature's riches
login = Hook()  # (session): the user information has been sent
enter = Hook()  # (session): the client asks to enter the map
ready = Hook()  # (session): every logic of the client is ready, and the login has been confirmed
tick = Hook()  # (session): ten times a second between `enter` and `logout`
logout = Hook()  # (session): the character leaves this connection and is about to be saved


def load_features():
    """Imports every module of `features/`, which registers it."""
    from . import features
    for module in pkgutil.iter_modules(features.__path__):
        importlib.import_module(f"{features.__name__}.{module.name}")
