"""Teams of up to four (commands 1019-1021 and 1034, string messages 12-14). Teams live while the sandbox runs; they
are not saved. The rooms of team dungeons are in `rooms`."""

import itertools
from dataclasses import dataclass, field

from .. import Hook, action, command, hooks, pack
from . import combat, hero, maps, messages, statuses, world
from .actors import Player

MSG_TEAMLIST, MSG_TEAM, MSG_TEAMINFO, MSG_TEAMUSERLIST = 1019, 1020, 1021, 1034
STRING_INVITE, STRING_INVITE_CREATE, STRING_APPLY = 12, 13, 14
ACTION_PLAYER_POS = 115
IN_A_TEAM, FULL = "您已经在队伍中！", "队伍已满员！"
# Told one who would take in a player who is in a team (or a room) already: his client drops an invitation unheard.
THEIRS_ALREADY = "对方已在队伍中"
STATUS_TEAM = 11
MAP_NO_TEAM = 128  # the bit of a map row's "type"
# Told one who asks a player standing where teams are forbidden: that one's client refuses it in his own face.
THEIRS_FORBIDS = "对方所在场景不可组队"
DECLINED = "对方婉拒了你的邀请"
MAX_MEMBERS = 4
PAGE_SIZE = 7

(CREATE, JOIN, ACCEPT, LEAVE, LEADER, KICK, INVITE, APPLY_MEMBER, APPLY_CREATE, JOIN_USER, VOTE_ANSWER, VOTE_CANCEL,
 VOTE_QUERY) = 1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14, 15, 16
TEAM_ACTION = "u8 u64 u64"
MEMBER = "u64 name u8 i16 i32 i32 i32 u8 i32 i32 i32"

# (session, asked one's character, refusals): whoever appends a text keeps an invitation or application from being
# passed on. A client may accept either by itself, so a refusal must come before the asked one hears of it.
may_ask = Hook()


@dataclass
class Team:
    id: int
    leader: int
    members: list[int]  # character ids, oldest first


@dataclass
class Teams:
    teams: dict[int, Team] = field(default_factory=dict)
    # The applications and invitations that wait for an answer, as (who asked, who is asked): an answer takes in
    # only one who was asked.
    asked: set[tuple[int, int]] = field(default_factory=set)
    # The team that each invitation into one names, by (who asked, who is asked): its leader may leave it meanwhile.
    invited_into: dict[tuple[int, int], int] = field(default_factory=dict)
    team_ids: object = field(default_factory=lambda: itertools.count(7001))


def _state(session):
    return session.sandbox[Teams]


def session_of(session, character_id):
    return next((each for each in session.server.players() if each.character.id == character_id), None)


def sessions_of(session, ids):
    return [each for each in map(lambda member: session_of(session, member), ids) if each]


def team_of(session, character_id=None):
    character_id = session.character.id if character_id is None else character_id
    return next((team for team in _state(session).teams.values() if character_id in team.members), None)


def members_online(session):
    """The sessions of the speaker's team, for the team chat."""
    team = team_of(session)
    return sessions_of(session, team.members) if team else [session]


def level(character):
    return character[hero.Hero].level


def power(session, character):
    return combat.fight_power(character, session.db)


def introduce(character):
    return f"{character.id}|{character.name}|{level(character)}"


# Teams


def _mark(session, in_team):
    if player := world.player_of(session):
        (statuses.attach if in_team else statuses.detach)(player, STATUS_TEAM)


def _member_record(session, character_id):
    other = session_of(session, character_id)
    if not other:
        return b""
    character, player, numbers = other.character, world.player_of(other), other.character[hero.Hero]
    map_id = player.stage.id if player and player.stage else 0
    looks = (player.looks.suit, player.looks.fashion) if player else (0, 0)  # the team dialog's figure wears them
    return pack(MEMBER, character.id, character.name, character.profession, level(character),
                numbers[hero.Attr.LIFE], numbers[hero.Attr.MAX_LIFE], power(session, character), 1, map_id, *looks)


def _send_info(session, team, first=None):
    order = [first] + [member for member in team.members if member != first] if first else team.members
    records = [record for record in (_member_record(session, member) for member in order) if record]
    body = pack("u64 i32 u64 u8", team.id, 0, team.leader, len(records)) + b"".join(records)
    for each in sessions_of(session, team.members):
        each.send(MSG_TEAMINFO, body)


def _to_members(session, team, act, first, second):
    for each in sessions_of(session, team.members):
        each.send(MSG_TEAM, pack(TEAM_ACTION, act, first, second))


def _found(session, leader_id, *others):
    team = Team(next(_state(session).team_ids), leader_id, [leader_id, *others])
    _state(session).teams[team.id] = team
    for each in sessions_of(session, team.members):
        _mark(each, True)
    _send_info(session, team)
    return team


def _add(session, team, newcomer_id):
    """Takes in a player who is online: one who applied and then logged out would stay a member whom nobody sees."""
    newcomer = session_of(session, newcomer_id)
    if newcomer_id in team.members:
        return
    if team_of(session, newcomer_id):
        # An application is answered when its box is tapped: its applicant may have joined or made a team since.
        return messages.tell(session, THEIRS_ALREADY)
    if len(team.members) >= MAX_MEMBERS:
        # An invitation is answered when its box is tapped: the team may have filled since it asked.
        return messages.tell(session, FULL)
    if not newcomer:
        return messages.tell(session, "对方不在线")
    team.members.append(newcomer_id)
    _mark(newcomer, True)
    _send_info(session, team, first=newcomer_id)


def _remove(session, team, member_id, act):
    _to_members(session, team, act, team.id, member_id)
    team.members.remove(member_id)
    if gone := session_of(session, member_id):
        _mark(gone, False)
    if not team.members:
        del _state(session).teams[team.id]
        return
    if team.leader == member_id:
        # The rest hear who leads them now, as at a hand-over; inside a dungeon it is the only way to the lead.
        team.leader = team.members[0]
        _to_members(session, team, LEADER, team.id, team.leader)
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


def _present(session, character_id):
    """Whether that player is online: the friends' list shows the one who answers in chat online, with no team, and a
    stroller whom the sandbox plays stands on his map for all to see and tap."""
    from . import chat  # it reads this module

    if character_id == chat.COMPANION.id or session_of(session, character_id) is not None:
        return True
    stages = session.sandbox[world.World].stages.values()
    return any(stage.server is session.server and isinstance(stage.actors.get(character_id), Player)
               for stage in stages)


@may_ask
def not_where_teams_are_forbidden(session, asked, refusals):
    if (other := session_of(session, asked.id)) and (player := world.player_of(other)) and player.stage:
        if player.stage.row["type"] & MAP_NO_TEAM:
            refusals.append(THEIRS_FORBIDS)


def unreachable(session, character_id):
    """The inviter's client has said "邀请发送成功" to one who has no connection; no answer would ever come. The one
    who answers in chat keeps to the chat, and declines."""
    messages.tell(session, DECLINED if _present(session, character_id) else "对方不在线")


def refused(session, asked):
    """Whether something keeps the asked one from hearing of this request; the asker is told what."""
    refusals = []
    may_ask.run(session, asked, refusals)
    if refusals:
        messages.tell(session, refusals[0])
    return bool(refusals)


def _apply(session, wanted, refusal):
    """An application goes to the team's leader; one to a team that is gone or full, or to a player who has none, says
    so."""
    if not wanted or not (leader := session_of(session, wanted.leader)):
        return messages.tell(session, refusal)
    if refused(session, leader.character):
        return
    if len(wanted.members) >= MAX_MEMBERS:
        # The leader's client drops it unheard when it takes applications in by itself.
        return messages.tell(session, FULL)
    _state(session).asked.add((session.character.id, leader.character.id))
    leader.send_string(STRING_APPLY, introduce(session.character))


@command(MSG_TEAM)
def team_action(session, reader):
    act, first, second = reader.read(TEAM_ACTION)
    me, team = session.character, team_of(session)
    if act == CREATE and not team:
        _found(session, me.id)
    elif act == JOIN and not team:
        _apply(session, _state(session).teams.get(first), "该队伍已解散")
    elif act == JOIN_USER and not team:
        _apply(session, team_of(session, first), "对方没有队伍" if _present(session, first) else "对方不在线")
    elif act == ACCEPT and team and team.leader == me.id and _answered(session, first, me.id):
        _add(session, team, first)
    elif act == INVITE and (invitee := session_of(session, first)):
        if refused(session, invitee.character):
            return
        if team_of(session, first):
            return messages.tell(session, THEIRS_ALREADY)
        _state(session).asked.add((me.id, first))
        if team:
            _state(session).invited_into[me.id, first] = team.id
        invitee.send_string(STRING_INVITE if team else STRING_INVITE_CREATE, introduce(me))
    elif act == INVITE:
        unreachable(session, first)
    elif act == APPLY_MEMBER and _answered(session, first, me.id):
        # The invitation box stays while its hero joins or makes another team, and it asks without a look at his.
        named = _state(session).invited_into.pop((first, me.id), None)
        if team:
            messages.tell(session, IN_A_TEAM)
        elif wanted := _state(session).teams.get(named):
            _add(session, wanted, me.id)
        else:
            messages.tell(session, "该队伍已解散")
    elif act == APPLY_CREATE and not team and not team_of(session, first) and _answered(session, first, me.id):
        if session_of(session, first):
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
        if leader := session_of(session, team.leader):
            character = leader.character
            records.append(pack("u64 i32 u8 i32 u8 u8 i32 name", team.id, 0, len(team.members), level(character), 0,
                                character.profession, power(session, character), character.name))
    session.send(MSG_TEAMLIST, pack("u8 u8 u8", page, more, len(records)), *records)


@command(MSG_TEAMUSERLIST)
def user_list(session, reader):
    page, _, _ = reader.read("u8 u8 u8")
    players = [each.character for each in session.server.players()
               if each is not session and not team_of(session, each.character.id)]
    page, more, shown = _page(page, players)
    records = [pack("u64 name i32 u8 u8 i32 i32", character.id, character.name, level(character), 0,
                    character.profession, power(session, character), 0) for character in shown]
    session.send(MSG_TEAMUSERLIST, pack("u8 u8 u8", page, more, len(records)), *records)


@action(ACTION_PLAYER_POS)
def player_position(session, request):
    team = team_of(session)
    if not team or request.p1 not in team.members or not (other := session_of(session, request.p1)):
        return
    if (player := world.player_of(other)) and player.stage:
        session.send_action(ACTION_PLAYER_POS, request.p1, player.stage.id, *player.cell, 1)


@hooks.logout
def gone(session):
    if team := team_of(session):
        _remove(session, team, session.character.id, LEAVE)
