"""Each character's friends, enemies and blacklist (commands 1074 and 1075). A relation has one side only."""

from dataclasses import field

from .. import Character, command, hooks, pack, saved
from . import chat, combat, guild_requests, hero, messages, teams
from .actors import Player

MSG_FRIENDS, MSG_FRIENDSINFO = 1074, 1075
QUERY, REMOVE, CHANGE, ADD, STRANGER_INFO, ONLINE = 1, 3, 4, 5, 6, 7
FRIEND, ENEMY, BLACKLISTED, STRANGER = 1, 2, 3, 4
ADDED_BY_OTHER = 1000
SHUT_OUT = "对方已将你加入黑名单"  # no friendship, private line, team or guild request reaches one who said so


def _absentee(number, name, profession, level):
    character = Character(chat.COMPANION.id + number, "", 0, 0, name, profession)
    character[hero.Hero][hero.Attr.LEVEL] = level
    return character


# The veteran's acquaintances, who are never online; with their relation and intimacy.
ACQUAINTANCES = (
    (_absentee(1, "东皇太一", 1, 118), FRIEND, 2600),
    (_absentee(2, "湘夫人", 3, 96), FRIEND, 1314),
    (_absentee(3, "少司命", 4, 72), FRIEND, 88),
    (_absentee(4, "河伯", 2, 55), FRIEND, 5),
    (_absentee(5, "黑风老妖", 2, 104), ENEMY, 0),
    (_absentee(6, "元宝贩子", 1, 48), BLACKLISTED, 0),
)


def stand_in(player_id):
    """The companion or one of the veteran's acquaintances, who have no character file."""
    return next((each for each in (chat.COMPANION, *(other for other, _, _ in ACQUAINTANCES)) if each.id == player_id),
                None)


@saved("friends")
class Relations:
    kinds: dict[int, int] = field(default_factory=dict)  # by the other's id
    intimacy: dict[int, int] = field(default_factory=dict)


def _everybody(session):
    """The made-up friends, and everyone of the server whom a rank row or the world can name: a row's menu befriends."""
    from . import rankings  # the lists build on the profiles, which look this module up in turn
    people = {each.id: each for each in (chat.COMPANION, *(each for each, _, _ in ACQUAINTANCES))}
    for each in (*session.sandbox.characters.find(server=session.character.server), *rankings.everyone(session)):
        people.setdefault(each.id, each)
    return list(people.values())


def _reply(session, act, other_id, value=0, text=""):
    session.send(MSG_FRIENDS, pack("u8 u64 u64 text", act, other_id, value, text))


def describe(session, other):
    mine = session.character[Relations]
    online = other is chat.COMPANION or session.sandbox.session_of(other) is not None
    session.send(MSG_FRIENDSINFO, pack(
        "u64 name i16 u8 u8 u8 u8 u8 u32 i32 i32 i32", other.id, other.name, other[hero.Hero].level, 0,
        other.profession, other.sex, mine.kinds.get(other.id, STRANGER), online, 0, 0, 0,
        mine.intimacy.get(other.id, 0)))


def relate(session, other, kind):
    session.character[Relations].kinds[other.id] = kind
    describe(session, other)


def _add(session, other, _):
    me = session.character
    if me[Relations].kinds.get(other.id) == FRIEND:
        return messages.tell(session, "对方已是您好友")
    if other[Relations].kinds.get(me.id) == BLACKLISTED:
        return messages.tell(session, SHUT_OUT)
    relate(session, other, FRIEND)
    _reply(session, ADD, other.id)
    if other is chat.COMPANION:
        session.after(chat.ANSWER_SECONDS, lambda: _reply(session, ADD, other.id, ADDED_BY_OTHER, other.name))
    elif theirs := session.sandbox.session_of(other):
        _reply(theirs, ADD, me.id, ADDED_BY_OTHER, me.name)


def _change(session, other, kind):
    # The client asks so to befriend one whom it blacklisted: an adding like any other, told to both.
    if kind == FRIEND:
        return _add(session, other, kind)
    if kind == BLACKLISTED:
        relate(session, other, kind)
        _reply(session, CHANGE, other.id, kind)


def _remove(session, other, _):
    mine = session.character[Relations]
    mine.kinds.pop(other.id, None)
    mine.intimacy.pop(other.id, None)
    _reply(session, REMOVE, other.id)


_ACTS = {ADD: _add, CHANGE: _change, REMOVE: _remove, STRANGER_INFO: lambda session, other, _: describe(session, other)}


@command(MSG_FRIENDS)
def act(session, reader):
    what, first, second, name = reader.read("u8 i64 i64 text")
    others = [each for each in _everybody(session) if each.id != session.character.id]
    if what == QUERY:
        for other in others:
            if session.character[Relations].kinds.get(other.id) == first:
                describe(session, other)
    elif other := next((each for each in others if (each.id == first if first else each.name == name)), None):
        _ACTS[what](session, other, second)
    else:
        messages.tell(session, "没有找到该玩家")


@chat.may_whisper
@teams.may_ask
@guild_requests.may_invite
def keep_out_the_blacklisted(session, receiver, refusals):
    """No private line, team or room request, nor guild invitation reaches one who has blacklisted its sender."""
    if receiver[Relations].kinds.get(session.character.id) == BLACKLISTED:
        refusals.append(SHUT_OUT)


@combat.slain
def bear_a_grudge(killer, victim):
    # A stroller that the sandbox plays has no session, and keeps no grudges.
    between_players = isinstance(killer, Player) and isinstance(victim, Player) and victim.session
    if between_players and killer.id not in victim.character[Relations].kinds:
        relate(victim.session, killer.character, ENEMY)


def _announce(session, online):
    """To all, since only a client knows its strangers."""
    for other in session.server.players():
        if other is not session:
            _reply(other, ONLINE, session.character.id, online)


@hooks.enter
def come(session):
    _announce(session, True)


@hooks.logout
def go(session):
    _announce(session, False)


@hooks.veteran
def old_friends(character, db):
    for other, kind, intimacy in ((chat.COMPANION, FRIEND, 520), *ACQUAINTANCES):
        character[Relations].kinds[other.id] = kind
        character[Relations].intimacy[other.id] = intimacy
