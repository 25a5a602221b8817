"""The boss hub's lucky burst (strings 3087 and 3088): how many times the wild bosses of a server have fallen, which
the wild tab's 欧 button shows. No lucky player is named, and the world bosses' count stays at none.

Every hero on the server hears the new count at each fall, so that a hub left open follows it as it follows the
boss's own record."""

from dataclasses import dataclass, field

STRING_WORLD_BURST, STRING_WILD_BURST = 3087, 3088


@dataclass
class Bursts:
    """The falls of the wild bosses by server id, forgotten at a restart as the bosses' deaths are."""
    falls: dict[int, int] = field(default_factory=dict)


def _send_wild(session):
    session.send_string(STRING_WILD_BURST, f"{session.sandbox[Bursts].falls.get(session.server.id, 0)}|")


def tell_world(session):
    session.send_string(STRING_WORLD_BURST, "0|")


def tell(session):
    """Both kinds' counts, which the hub asks for at the login and as a tab opens."""
    tell_world(session)
    _send_wild(session)


def wild_boss_fell(server):
    """One fall more on the server, told to every hero there."""
    falls = server.sandbox[Bursts].falls
    falls[server.id] = falls.get(server.id, 0) + 1
    for each in server.players():
        _send_wild(each)
