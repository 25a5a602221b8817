"""The login conversation on a game port: connect, role list, role creation, entering, and login from elsewhere."""

import secrets
from dataclasses import dataclass, field

from .. import Hook, action, command, hooks, pack, saved
from ..clock import ZONE_HOURS
from ..wire import MSG_CONNECT
from . import hero

MSG_REGISTER = 1001
MSG_USERLOGIN = 1053
ROLE_LIST, SERVER_TIME, OTHER_PLACE = 1, 5, 7
ACTION_ENTERMAP, ACTION_LOGINOK, ACTION_SERVER_INFO = 1, 9, 42
CREATE_FAILED, NAME_TAKEN, TOO_MANY_ROLES, ILLEGAL_NAME = 0, 3, 4, 5

PROFESSIONS = range(1, 5)
NAME_BYTES = range(2, 19)
VETERAN_ACCOUNT = "veteran"
KICK_GRACE_SECONDS = 1  # a client that sees the close first never reads why

registered = Hook()  # (session, character): made on the creation stage, and about to log in


@saved("visits")
class Visits:
    last_login: str = ""


@dataclass
class Tickets:
    accounts: dict = field(default_factory=dict)  # (server id, verify code) -> account


@dataclass
class Visitor:
    """Who a connection proved to be."""
    account: str = ""
    channel: int = 0
    reconnected: bool = False


def admit(server, account):
    """A verify code that lets the account connect to the server once."""
    code = 1 + secrets.randbelow(2 ** 31 - 1)
    server.sandbox[Tickets].accounts[server.id, code] = account
    return code


def level_of(character):
    return character[hero.Hero].level


def roles_of(sandbox, account, server_id):
    """The account's characters on a server. The veteran's comes into being when it is first asked for."""
    if account == VETERAN_ACCOUNT and not sandbox.characters.find(account=account, server=server_id):
        sandbox.create_character(account, "凌霄老祖", server=server_id, veteran=True)
    return sandbox.characters.find(account=account, server=server_id)


def _play(session, character):
    if rival := session.sandbox.session_of(character):
        rival.send(MSG_USERLOGIN, pack("u8", OTHER_PLACE))
        rival.log_out()
        rival.after(KICK_GRACE_SECONDS, rival.close)
    session.log_in(character)
    character[Visits].last_login = session.clock.local().strftime("%Y-%m-%d %H:%M:%S")
    hero.send_user_info(session)
    hooks.login.run(session)


@command(MSG_CONNECT, guest=True)
def connect(session, reader):
    _, verify, account, server_id, _, reconnected, channel = reader.read("u64 u32 name u32 i32 i32 i32")
    if session.sandbox[Tickets].accounts.pop((session.server.id, verify), None) != account:
        session.close()
        return
    if session.peer_left():
        # A reconnect attempt that its client gave up while the server was busy: playing it would log out the one
        # that the client kept.
        session.close()
        return
    visitor = session[Visitor]
    visitor.account, visitor.channel, visitor.reconnected = account, channel, bool(reconnected)

    roles = roles_of(session.sandbox, account, server_id)
    session.send(MSG_USERLOGIN, pack("u8 i32 u8 u32", SERVER_TIME, ZONE_HOURS, 0, session.clock.now()))
    session.send(MSG_USERLOGIN, pack("u8 u32 u8 u32", ROLE_LIST),
                 *(pack("u64 name u8 u8 u8 u64", role.id, role.name, role.profession, role.sex, level_of(role))
                   for role in roles))
    if roles:
        _play(session, next((role for role in roles if role.channel == channel), roles[0]))


def _refusal(session, name, profession):
    """Why the role cannot be created, or None."""
    visitor, characters = session[Visitor], session.sandbox.characters
    if not visitor.account or profession not in PROFESSIONS:
        return CREATE_FAILED
    if characters.find(account=visitor.account, server=session.server.id, channel=visitor.channel):
        return TOO_MANY_ROLES
    if len(name.encode()) not in NAME_BYTES or not name.isalnum():
        return ILLEGAL_NAME
    return NAME_TAKEN if characters.find(server=session.server.id, name=name) else None


@command(MSG_REGISTER, guest=True)
def create_role(session, reader):
    _, name, _, profession = reader.read("name name u64 u8")
    visitor, reply = session[Visitor], "name name u64 u8 u8 u64 u8"
    if (refusal := _refusal(session, name, profession)) is not None:
        session.send(MSG_REGISTER, pack(reply, visitor.account, name, 0, profession, refusal))
        return
    role = session.sandbox.create_character(visitor.account, name, profession, server=session.server.id,
                                            channel=visitor.channel)
    registered.run(session, role)
    session.send(MSG_REGISTER, pack(reply, visitor.account, name, 0, profession, role.sex, role.id, level_of(role)))
    _play(session, role)


@action(ACTION_ENTERMAP)
def enter(session, _):
    session.enter()


@action(ACTION_LOGINOK)
def confirm_login(session, _):
    # The opening time comes unasked, before the login completes: features that count days need it at once.
    _send_server_info(session)
    session.send_action(ACTION_LOGINOK)
    hooks.ready.run(session)


@action(ACTION_SERVER_INFO)
def server_info(session, _):
    _send_server_info(session)


def _send_server_info(session):
    home = session.sandbox.servers[session.character.server]
    merged = int(home.merged.strftime("%y%m%d%H%M")) if home.merged else 0
    session.send_action(ACTION_SERVER_INFO, int(home.opens.strftime("%y%m%d%H%M")), merged)
