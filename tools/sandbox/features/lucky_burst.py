"""The boss hub's lucky burst (strings 3087 and 3088): how many times the world bosses and the wild bosses of a server
have fallen, which the 欧 buttons of the world and wild tabs show. No lucky player is named.

Every hero on the server hears the new count at each fall, so that a hub left open follows it as it follows the
boss's own record."""

from dataclasses import dataclass, field

STRING_WORLD_BURST, STRING_WILD_BURST = 3087, 3088


@dataclass
class Bursts:
    """The falls of each kind by server id, forgotten at a restart as the wild bosses' deaths are."""
    falls: dict[int, int] = field(default_factory=dict)  # the wild bosses'
    world_falls: dict[int, int] = field(default_factory=dict)


def _send(session, string, falls):
    session.send_string(string, f"{falls.get(session.server.id, 0)}|")


def _fell(server, string, falls):
    """One fall more on the server, told to every hero there."""
    falls[server.id] = falls.get(server.id, 0) + 1
    for each in server.players():
        _send(each, string, falls)


def tell_world(session):
    _send(session, STRING_WORLD_BURST, session.sandbox[Bursts].world_falls)


def tell(session):
    """Both kinds' counts, which the hub asks for at the login and as a tab opens."""
    tell_world(session)
    _send(session, STRING_WILD_BURST, session.sandbox[Bursts].falls)


def wild_boss_fell(server):
    _fell(server, STRING_WILD_BURST, server.sandbox[Bursts].falls)


def world_boss_fell(server):
    _fell(server, STRING_WORLD_BURST, server.sandbox[Bursts].world_falls)
