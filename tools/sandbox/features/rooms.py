"""The rooms in which players gather for team dungeons (commands 1116-1118). Rooms live while the sandbox runs; they
are not saved."""

import itertools
from dataclasses import dataclass, field

from .. import command, hooks, pack
from . import hero, messages
from .teams import (MAX_MEMBERS, STRING_INVITE, THEIRS_ALREADY, introduce, level, power, refused, session_of,
                    sessions_of, unreachable)

MSG_ROOM, MSG_ROOMLIST, MSG_ROOMINFO = 1116, 1117, 1118
ROOM_PAGE_SIZE = 4
(ROOM_CREATE, ROOM_LEAVE, ROOM_KICK, ROOM_LEADER, ROOM_CONFIG, ROOM_JOIN, ROOM_INVITE, ROOM_LIST, ROOM_MATCH,
 ROOM_DISSOLVE) = 1, 2, 3, 4, 5, 7, 8, 9, 10, 11
CONFIG_AUTO_START, CONFIG_READY = 1, 2
ROOM_ACTION = "u8 u64 u64 u64 u64"
ROOM_MEMBER = "u64 u64 i16 i32 i32 u8 u8 name"
NO_ROOM, NOT_LEADER, TOO_FEW, NOT_READY = "此为组队副本，需要组队进入！", "您不是队长！", \
    "组队人数不足[FF0000]{0}[-]，无法开始挑战！", "还有队员没准备好，不能进入战斗!"


@dataclass
class Room:
    id: int
    type_id: int  # a step's configuration id
    room_type: int
    leader: int
    power_limit: int = 0
    auto_start: bool = False
    password: str = ""
    members: list[int] = field(default_factory=list)
    ready: set[int] = field(default_factory=set)


@dataclass
class Rooms:
    rooms: dict[int, Room] = field(default_factory=dict)
    # Room ids above 32 bits, as the real servers hand out.
    room_ids: object = field(default_factory=lambda: itertools.count(0x1_0000_0101))


def _state(session):
    return session.sandbox[Rooms]


def room_of(session, character_id=None):
    character_id = session.character.id if character_id is None else character_id
    return next((room for room in _state(session).rooms.values() if character_id in room.members), None)


def room_mates(session):
    """The other members of the room that this session leads."""
    room = room_of(session)
    if not room or room.leader != session.character.id:
        return []
    return sessions_of(session, [member for member in room.members if member != session.character.id])


def start_refusal(session, needed):
    """Why the room of this session may not start a room dungeon that asks `needed` members, or None. The leader's
    client asks with the room as it stood at his tap: since then a member may have left, been asked to leave or
    stopped being ready, or the leader himself dissolved it, and the start would take in fewer or other players."""
    room = room_of(session)
    if not room:
        return NO_ROOM
    if room.leader != session.character.id:
        return NOT_LEADER
    if len(room.members) < needed:
        return TOO_FEW.format(needed)
    return NOT_READY if set(room.members) - room.ready else None


def _room_action(session, room, act, p1=0, p2=0, p3=0):
    for each in sessions_of(session, room.members):
        each.send(MSG_ROOM, pack(ROOM_ACTION, act, p1, p2, p3, room.room_type))


def _send_room(session, room):
    head = pack("u64 i32 u64 u64 u8 u8 u8 u64", room.id, room.type_id, room.power_limit, room.leader,
                int(room.auto_start), 1, int(bool(room.password)), room.room_type)
    records = []
    for member in room.members:
        if other := session_of(session, member):
            character, numbers = other.character, other.character[hero.Hero]
            records.append(pack(ROOM_MEMBER, character.id, power(session, character), level(character),
                                numbers[hero.Attr.LIFE], numbers[hero.Attr.MAX_LIFE], character.profession,
                                int(member in room.ready), character.name))
    for each in sessions_of(session, room.members):
        each.send(MSG_ROOMINFO, head, *records)


def _strong_enough(session, room):
    return power(session, session.character) >= room.power_limit


def _join_room(session, room):
    if room_of(session):
        return
    if len(room.members) >= MAX_MEMBERS:
        return messages.tell(session, "队伍已满员！")
    if not _strong_enough(session, room):
        return messages.tell(session, f"您的战力不足{room.power_limit}，无法加入该队伍")
    room.members.append(session.character.id)
    _send_room(session, room)


def _leave_room(session, room, member_id, act=ROOM_LEAVE):
    _room_action(session, room, act, room.id, member_id)
    room.members.remove(member_id)
    room.ready.discard(member_id)
    if room.members:
        _send_room(session, room)


def _dissolve(session, room):
    """Each member hears the dissolution and then only his own leave: none of them left the others."""
    _room_action(session, room, ROOM_DISSOLVE, room.id, room.leader)
    for each in sessions_of(session, room.members):
        each.send(MSG_ROOM, pack(ROOM_ACTION, ROOM_LEAVE, room.id, each.character.id, 0, room.room_type))
    room.members.clear()
    room.ready.clear()
    del _state(session).rooms[room.id]


def _room_list(session, type_id, room_type, page, only_joinable):
    # Joinable by the one who asks: a room that would refuse him his fight power is left out too, as the match does.
    rooms = [room for room in _state(session).rooms.values() if room.type_id == type_id and
             room.room_type == room_type and
             (not only_joinable or len(room.members) < MAX_MEMBERS and _strong_enough(session, room))]
    page = max(page, 1)
    shown = rooms[(page - 1) * ROOM_PAGE_SIZE:page * ROOM_PAGE_SIZE]
    more = int(len(rooms) > page * ROOM_PAGE_SIZE)
    records = []
    for room in shown:
        if leader := session_of(session, room.leader):
            records.append(pack("u64 u8 u64 u8 name u8", room.id, len(room.members), room.power_limit,
                                int(bool(room.password)), leader.character.name, leader.character.profession))
    session.send(MSG_ROOMLIST, pack("i32 u8 u8 u8 u64", type_id, len(records), more, page, room_type), *records)


@command(MSG_ROOM)
def room_action(session, reader):
    act, p1, p2, p3, room_type = reader.read(ROOM_ACTION)
    password = reader.read("text")
    me, room, rooms = session.character, room_of(session), _state(session).rooms
    if act == ROOM_CREATE and not room:
        created = Room(next(_state(session).room_ids), p1, room_type, me.id, p2, p3 == 1, password, [me.id], {me.id})
        rooms[created.id] = created
        _send_room(session, created)
    elif act == ROOM_LEAVE and room:
        _dissolve(session, room) if room.leader == me.id else _leave_room(session, room, me.id)
    elif act == ROOM_KICK and room and room.leader == me.id and p1 in room.members and p1 != me.id:
        _leave_room(session, room, p1, ROOM_KICK)
    elif act == ROOM_LEADER and room and room.leader == me.id and p1 in room.members:
        room.leader = p1
        room.ready.add(p1)
        _room_action(session, room, ROOM_LEADER, room.id, p1)
        _send_room(session, room)
    elif act == ROOM_CONFIG and room and p1 == CONFIG_READY and me.id != room.leader:
        (room.ready.add if p2 == 1 else room.ready.discard)(me.id)
        _room_action(session, room, ROOM_CONFIG, CONFIG_READY, me.id, p2)
    elif act == ROOM_CONFIG and room and p1 == CONFIG_AUTO_START and me.id == room.leader:
        room.auto_start = p2 == 1
        _room_action(session, room, ROOM_CONFIG, CONFIG_AUTO_START, 0, p2)
    elif act == ROOM_JOIN:
        if not (wanted := rooms.get(p1)):
            messages.tell(session, "该队伍已解散")
        elif wanted.password not in ("", password):
            messages.tell(session, "密码错误，无法加入该队伍")
        else:
            _join_room(session, wanted)
    elif act == ROOM_INVITE and room and (invitee := session_of(session, p1)):
        if refused(session, invitee.character):
            return
        if room_of(session, p1):
            return messages.tell(session, THEIRS_ALREADY)
        invitee.send_string(STRING_INVITE, f"{introduce(me)}|{room.id}|{room.type_id}|{int(bool(room.password))}")
    elif act == ROOM_INVITE and room:
        unreachable(session, p1)
    elif act == ROOM_LIST:
        _room_list(session, p1, room_type, p2, p3 == 1)
    elif act == ROOM_MATCH and not room:
        open_rooms = [each for each in rooms.values() if each.type_id == p1 and each.room_type == room_type and
                      not each.password and len(each.members) < MAX_MEMBERS and _strong_enough(session, each)]
        if open_rooms:
            _join_room(session, open_rooms[0])
        else:
            session.send(MSG_ROOM, pack(ROOM_ACTION, ROOM_MATCH, p1, 0, 0, room_type))


@hooks.logout
def gone(session):
    if room := room_of(session):
        _dissolve(session, room) if room.leader == session.character.id else _leave_room(session, room,
                                                                                         session.character.id)
