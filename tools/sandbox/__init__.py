"""Stand-ins for the game's servers on loopback: web service, resource server, two game servers and a cross server.

The frame lives in this package; the rules live in `features/`, one module a feature. See docs/sandbox.md.
"""

from . import hooks
from .characters import Character, saved
from .hooks import Hook, action, command, route
from .host import Sandbox
from .kept import kept
from .web import Response, xml
from .wire import Action, Reader, pack

__all__ = ["Action", "Character", "Hook", "Reader", "Response", "Sandbox", "action", "command", "hooks", "kept",
           "pack", "route", "saved", "xml"]
