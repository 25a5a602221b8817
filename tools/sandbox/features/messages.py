"""Lines of text for the client to show (command 1004). Other features send their notices through here."""

from enum import IntEnum

from .. import pack

MSG_TALK = 1004
# Colour, channel, style, time, sender, VIP level, privilege, flag, sender's name, receiver's name, profession, text
RECORD = "u32 u16 u16 u64 u64 u8 u32 u8 name name u8 text"


class Channel(IntEnum):
    TIP = 2008  # floats in the middle of the screen
    BROADCAST = 2009  # the upper banner, and the chat window
    RUMOUR = 2011  # the lower banner, and the chat window
    SYSTEM = 2012  # the chat window alone
    FLOWER = 2015


def tell(session, text, channel=Channel.TIP):
    """A line from the system to one player: why a request was refused, for example."""
    session.send(MSG_TALK, pack(RECORD, 0, channel, 0, 0, 0, 0, 0, 0, "SYSTEM", "", 0, text))


def announce(server, text, channel=Channel.BROADCAST):
    for session in server.players():
        tell(session, text, channel)
