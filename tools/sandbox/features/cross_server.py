"""Moving to the cross server and back (command 1111), and the end of a side link's exchange (command 1128)."""

from .. import command, pack
from . import login, profile

MSG_CROSSSERVER = 1111
MSG_CROSSSERVER_UTILACTION = 1128
GO, FAILED, BY_SERVER, BY_PLAYER, BACK, BY_ACTIVITY = range(1, 7)
ENDING = 1
UNKNOWN_TARGET = 1
RECORD = "u8 i32 i32 i32 i64 i64 text"


def send_across(session, activity):
    """Tells the client to move its game connection to the cross server for an activity type."""
    cross = session.sandbox.cross
    verify = login.admit(cross, session.character.account)
    session.send(MSG_CROSSSERVER, pack(RECORD, GO, activity, 0, 0, verify, cross.port, cross.host))


@command(MSG_CROSSSERVER)
def cross_server(session, reader):
    act, activity, platform, server_id, player_id, _, _ = reader.read(RECORD)
    sandbox = session.sandbox
    if act == BACK:
        session.send(MSG_CROSSSERVER, pack(RECORD, BACK))
        return
    player = profile.find(sandbox, player_id)
    # The friends that the sandbox makes up belong to no server: they are asked for where the asker plays.
    home = player and sandbox.servers.get(player.server or session.character.server)
    target = {BY_SERVER: sandbox.servers.get(server_id), BY_PLAYER: home,
              BY_ACTIVITY: sandbox.cross}.get(act)
    if target:
        session.send(MSG_CROSSSERVER, pack(RECORD, act, activity, platform, server_id, player_id, target.port,
                                           target.host))
    else:
        session.send(MSG_CROSSSERVER, pack(RECORD, FAILED, activity, platform, server_id, UNKNOWN_TARGET))


@command(MSG_CROSSSERVER_UTILACTION, guest=True)
def side_link(session, reader):
    if reader.read("u8") == ENDING:
        session.send(MSG_CROSSSERVER_UTILACTION, reader.data)
