"""Teams of up to four (commands 1019-1021 and 1034, string messages 12-14) and the rooms of team dungeons
(commands 1116-1118). Teams and rooms live while the sandbox runs; they are not saved."""

import itertools
from dataclasses import dataclass, field

from .. import action, command, hooks, pack
from . import combat, hero, maps, messages, statuses, world

MSG_TEAMLIST, MSG_TEAM, MSG_TEAMINFO, MSG_TEAMUSERLIST = 1019, 1020, 1021, 1034
MSG_ROOM, MSG_ROOMLIST, MSG_ROOMINFO = 1116, 1117, 1118
STRING_INVITE, STRING_INVITE_CREATE, STRING_APPLY = 12, 13, 14
ACTION_PLAYER_POS = 115
STATUS_TEAM = 11
MAX_MEMBERS = 4
PAGE_SIZE, ROOM_PAGE_SIZE = 7, 4

(CREATE, JOIN, ACCEPT, LEAVE, LEADER, KICK, INVITE, APPLY_MEMBER, APPLY_CREATE, JOIN_USER, VOTE_ANSWER, VOTE_CANCEL,
 VOTE_QUERY) = 1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14, 15, 16
TEAM_ACTION = "u8 u64 u64"
MEMBER = "u64 name u8 i16 i32 i32 i32 u8 i32 i32 i32"

(ROOM_CREATE, ROOM_LEAVE, ROOM_KICK, ROOM_LEADER, ROOM_CONFIG, ROOM_JOIN, ROOM_INVITE, ROOM_LIST, ROOM_MATCH,
 ROOM_DISSOLVE) = 1, 2, 3, 4, 5, 7, 8, 9, 10, 11
CONFIG_AUTO_START, CONFIG_READY = 1, 2
ROOM_ACTION = "u8 u64 u64 u64 u64"
ROOM_MEMBER = "u64 u64 i16 i32 i32 u8 u8 name"


@dataclass
class Team:
    id: int
    leader: int
    members: list[int]  # character ids, oldest first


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
class Teams:
    teams: dict[int, Team] = field(default_factory=dict)
    rooms: dict[int, Room] = field(default_factory=dict)
    # The applications and invitations that wait for an answer, as (who asked, who is asked): an answer takes in
    # only one who was asked.
    asked: set[tuple[int, int]] = field(default_factory=set)
    team_ids: object = field(default_factory=lambda: itertools.count(7001))
    # Room ids above 32 bits, as the real servers hand out.
    room_ids: object = field(default_factory=lambda: itertools.count(0x1_0000_0101))


def _state(session):
    return session.sandbox[Teams]


def _session_of(session, character_id):
    return next((each for each in session.server.players() if each.character.id == character_id), None)


def _sessions(session, ids):
    return [each for each in map(lambda member: _session_of(session, member), ids) if each]


def team_of(session, character_id=None):
    character_id = session.character.id if character_id is None else character_id
    return next((team for team in _state(session).teams.values() if character_id in team.members), None)


def room_of(session, character_id=None):
    character_id = session.character.id if character_id is None else character_id
    return next((room for room in _state(session).rooms.values() if character_id in room.members), None)


def members_online(session):
    """The sessions of the speaker's team, for the team chat."""
    team = team_of(session)
    return _sessions(session, team.members) if team else [session]


def room_mates(session):
    """The other members of the room that this session leads."""
    room = room_of(session)
    if not room or room.leader != session.character.id:
        return []
    return _sessions(session, [member for member in room.members if member != session.character.id])


def _level(character):
    return character[hero.Hero].level


def _power(session, character):
    return combat.fight_power(character, session.db)


def _introduce(character):
    return f"{character.id}|{character.name}|{_level(character)}"


# Teams


def _mark(session, in_team):
    if player := world.player_of(session):
        (statuses.attach if in_team else statuses.detach)(player, STATUS_TEAM)


def _member_record(session, character_id):
    other = _session_of(session, character_id)
    if not other:
        return b""
    character, player, numbers = other.character, world.player_of(other), other.character[hero.Hero]
    map_id = player.stage.id if player and player.stage else 0
    looks = (player.looks.suit, player.looks.fashion) if player else (0, 0)  # the team dialog's figure wears them
    return pack(MEMBER, character.id, character.name, character.profession, _level(character),
                numbers[hero.Attr.LIFE], numbers[hero.Attr.MAX_LIFE], _power(session, character), 1, map_id, *looks)


def _send_info(session, team, first=None):
    order = [first] + [member for member in team.members if member != first] if first else team.members
    records = [record for record in (_member_record(session, member) for member in order) if record]
    body = pack("u64 i32 u64 u8", team.id, 0, team.leader, len(records)) + b"".join(records)
    for each in _sessions(session, team.members):
        each.send(MSG_TEAMINFO, body)


def _to_members(session, team, act, first, second):
    for each in _sessions(session, team.members):
        each.send(MSG_TEAM, pack(TEAM_ACTION, act, first, second))


def _found(session, leader_id, *others):
    team = Team(next(_state(session).team_ids), leader_id, [leader_id, *others])
    _state(session).teams[team.id] = team
    for each in _sessions(session, team.members):
        _mark(each, True)
    _send_info(session, team)
    return team


def _add(session, team, newcomer_id):
    """Takes in a player who is online: one who applied and then logged out would stay a member whom nobody sees."""
    newcomer = _session_of(session, newcomer_id)
    if newcomer_id in team.members or len(team.members) >= MAX_MEMBERS or team_of(session, newcomer_id):
        return
    if not newcomer:
        return messages.tell(session, "对方不在线")
    team.members.append(newcomer_id)
    _mark(newcomer, True)
    _send_info(session, team, first=newcomer_id)


def _remove(session, team, member_id, act):
    _to_members(session, team, act, team.id, member_id)
    team.members.remove(member_id)
    if gone := _session_of(session, member_id):
        _mark(gone, False)
    if not team.members:
        del _state(session).teams[team.id]
        return
    if team.leader == member_id:
        team.leader = team.members[0]
    _send_info(session, team)


@maps.arrived
@hero.changed
def member_changed(session, values=None):
    """The members' records carry their map, level and life, which the seal dungeons and the team's rows read."""
    if values is None or values.keys() & {hero.Attr.LEVEL, hero.Attr.LIFE, hero.Attr.MAX_LIFE}:
        if team := team_of(session):
            _send_info(session, team)


def _answered(session, asker, asked):
    """Whether that application or invitation waits for an answer; it waits no more."""
    waiting = (asker, asked) in _state(session).asked
    _state(session).asked.discard((asker, asked))
    return waiting


@command(MSG_TEAM)
def team_action(session, reader):
    act, first, second = reader.read(TEAM_ACTION)
    me, team = session.character, team_of(session)
    if act == CREATE and not team:
        _found(session, me.id)
    elif act in (JOIN, JOIN_USER) and not team:
        wanted = _state(session).teams.get(first) if act == JOIN else team_of(session, first)
        if wanted and (leader := _session_of(session, wanted.leader)):
            _state(session).asked.add((me.id, leader.character.id))
            leader.send_string(STRING_APPLY, _introduce(me))
    elif act == ACCEPT and team and team.leader == me.id and _answered(session, first, me.id):
        _add(session, team, first)
    elif act == INVITE and (invitee := _session_of(session, first)):
        _state(session).asked.add((me.id, first))
        kind = STRING_INVITE if team else STRING_INVITE_CREATE
        invitee.send_string(kind, _introduce(me))
    elif act == APPLY_MEMBER and not team and _answered(session, first, me.id):
        if wanted := team_of(session, first):
            _add(session, wanted, me.id)
        else:
            messages.tell(session, "该队伍已解散")
    elif act == APPLY_CREATE and not team and not team_of(session, first) and _answered(session, first, me.id):
        if _session_of(session, first):
            _found(session, first, me.id)
        else:
            messages.tell(session, "对方不在线")
    elif act == LEAVE and team:
        _remove(session, team, me.id, LEAVE)
    elif act == KICK and team and team.leader == me.id and second in team.members and second != me.id:
        _remove(session, team, second, KICK)
    elif act == LEADER and team and team.leader == me.id and second in team.members:
        team.leader = second
        _to_members(session, team, LEADER, team.id, second)
        _send_info(session, team)
    elif act == VOTE_ANSWER and team:
        _to_members(session, team, VOTE_ANSWER, me.id, second)
    elif act == VOTE_CANCEL and team and team.leader == me.id:
        _to_members(session, team, VOTE_CANCEL, team.id, 0)


def start_vote(session, dungeon_index):
    """The leader asks the team to enter a dungeon; the members' clients put the question."""
    if (team := team_of(session)) and team.leader == session.character.id:
        _to_members(session, team, VOTE_QUERY, team.id, dungeon_index)


def cancel_vote(session):
    if (team := team_of(session)) and team.leader == session.character.id:
        _to_members(session, team, VOTE_CANCEL, team.id, 0)


def _page(request_page, entries):
    page = max(request_page, 1)
    shown = entries[(page - 1) * PAGE_SIZE:page * PAGE_SIZE]
    return page, int(len(entries) > page * PAGE_SIZE), shown


@command(MSG_TEAMLIST)
def team_list(session, reader):
    page, _, _ = reader.read("u8 u8 u8")
    teams = [team for team in _state(session).teams.values() if session.character.id not in team.members]
    page, more, shown = _page(page, teams)
    records = []
    for team in shown:
        if leader := _session_of(session, team.leader):
            character = leader.character
            records.append(pack("u64 i32 u8 i32 u8 u8 i32 name", team.id, 0, len(team.members), _level(character), 0,
                                character.profession, _power(session, character), character.name))
    session.send(MSG_TEAMLIST, pack("u8 u8 u8", page, more, len(records)), *records)


@command(MSG_TEAMUSERLIST)
def user_list(session, reader):
    page, _, _ = reader.read("u8 u8 u8")
    players = [each.character for each in session.server.players()
               if each is not session and not team_of(session, each.character.id)]
    page, more, shown = _page(page, players)
    records = [pack("u64 name i32 u8 u8 i32 i32", character.id, character.name, _level(character), 0,
                    character.profession, _power(session, character), 0) for character in shown]
    session.send(MSG_TEAMUSERLIST, pack("u8 u8 u8", page, more, len(records)), *records)


@action(ACTION_PLAYER_POS)
def player_position(session, request):
    team = team_of(session)
    if not team or request.p1 not in team.members or not (other := _session_of(session, request.p1)):
        return
    if (player := world.player_of(other)) and player.stage:
        session.send_action(ACTION_PLAYER_POS, request.p1, player.stage.id, *player.cell, 1)


# Rooms


def _room_action(session, room, act, p1=0, p2=0, p3=0):
    for each in _sessions(session, room.members):
        each.send(MSG_ROOM, pack(ROOM_ACTION, act, p1, p2, p3, room.room_type))


def _send_room(session, room):
    head = pack("u64 i32 u64 u64 u8 u8 u8 u64", room.id, room.type_id, room.power_limit, room.leader,
                int(room.auto_start), 1, int(bool(room.password)), room.room_type)
    records = []
    for member in room.members:
        if other := _session_of(session, member):
            character, numbers = other.character, other.character[hero.Hero]
            records.append(pack(ROOM_MEMBER, character.id, _power(session, character), _level(character),
                                numbers[hero.Attr.LIFE], numbers[hero.Attr.MAX_LIFE], character.profession,
                                int(member in room.ready), character.name))
    for each in _sessions(session, room.members):
        each.send(MSG_ROOMINFO, head, *records)


def _strong_enough(session, room):
    return _power(session, session.character) >= room.power_limit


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
    _room_action(session, room, ROOM_DISSOLVE, room.id, room.leader)
    for member in list(room.members):
        _leave_room(session, room, member)
    del _state(session).rooms[room.id]


def _room_list(session, type_id, room_type, page, only_joinable):
    rooms = [room for room in _state(session).rooms.values() if room.type_id == type_id and
             room.room_type == room_type and (not only_joinable or len(room.members) < MAX_MEMBERS)]
    page = max(page, 1)
    shown = rooms[(page - 1) * ROOM_PAGE_SIZE:page * ROOM_PAGE_SIZE]
    more = int(len(rooms) > page * ROOM_PAGE_SIZE)
    records = []
    for room in shown:
        if leader := _session_of(session, room.leader):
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
    elif act == ROOM_INVITE and room and (invitee := _session_of(session, p1)):
        invitee.send_string(STRING_INVITE, f"{_introduce(me)}|{room.id}|{room.type_id}|{int(bool(room.password))}")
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
    if team := team_of(session):
        _remove(session, team, session.character.id, LEAVE)
    if room := room_of(session):
        _dissolve(session, room) if room.leader == session.character.id else _leave_room(session, room,
                                                                                         session.character.id)
