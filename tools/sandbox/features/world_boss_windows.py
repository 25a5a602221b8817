"""The end of a world boss window, as an open boss hub hears it. The game counts a boss still standing down to its
window's end and then waits for the server's word: without it the hub would show the boss waiting, with no time, until
it is opened again. At each window's end every hero hears the world bosses again, with the time to the next window."""

from dataclasses import dataclass

from .. import hooks
from . import bosses


@dataclass
class Watch:
    """Whether this connection's last tick fell within a world boss window."""
    within: bool = False


@hooks.tick
def window_closed(session):
    watch, within = session[Watch], bosses.in_window(session)
    if watch.within and not within:
        bosses.send_bosses(session, bosses.WORLD)
    watch.within = within
