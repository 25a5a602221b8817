"""Where a character is."""

from .. import hooks, saved
from .login import ACTION_ENTERMAP


@saved("position")
class Position:
    # TODO(map): start at the first map's own entry, take its picture from its row, and play moving between maps.
    map: int = 1001
    x: int = 50
    y: int = 50
    facing: int = 0


@hooks.enter(order=-1)
def enter_map(session):
    at = session.character[Position]
    session.send_action(ACTION_ENTERMAP, at.map, at.map, at.x, at.y, at.facing, at.map)
