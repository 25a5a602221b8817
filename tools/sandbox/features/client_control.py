"""Short texts that the server keeps for the client, by slot (command 1065)."""

from dataclasses import field

from .. import command, pack, saved

MSG_CLIENTCTRLBUF = 1065
QUERY, SAVE = 1, 2
RECORD = "u8 i32 text512"


@saved("client_control")
class Slots:
    texts: dict[int, str] = field(default_factory=dict)


@command(MSG_CLIENTCTRLBUF)
def client_control(session, reader):
    act, slot, text = reader.read(RECORD)
    texts = session.character[Slots].texts
    if act == SAVE:
        texts[slot] = text
    elif act == QUERY:
        session.send(MSG_CLIENTCTRLBUF, pack(RECORD, QUERY, slot, texts.get(slot, "")))
