"""The requests of guild members: the lists, founding, joining and leaving, posts, notices, records, invitations,
impeachment, welfare and the guild boss; and the welfare pack, opened from the bag."""

from dataclasses import dataclass, field
from datetime import datetime, timedelta

from .. import Hook, pack, wire
from . import actors, bosses, combat, hero, item_use, items, maps, messages, world
from .guild import (AWARD_WELFARE, BOSS_CELL, BOSS_MAP, BOSS_MONSTER, BOSS_SECONDS, BOSS_STATE, BOSS_UP, COUNT, CREATE,
    CREATE_COPPER, CREATE_ITEM, CREATE_LEVEL, ELDER, ENTER_BOSS, EVENT_IMPEACH, EVENT_KICK, EVENT_LEAVE, EVENT_NOTICE,
    EVENT_POST, EXIT, FREE_GUILDS, FULI_ITEM, HANDLERS, IMPEACH, IMPEACH_GOLD, INFO_UPDATE, INVITATION_ANSWER, INVITE,
    JOIN, JOIN_MODE, KICK, LEADER, LEAVE_BOSS, MEMBER, MINE, MSG_GANGEVENT, NOTICE, NOT_ALLOWED, POST, QUERY_ALL,
    QUERY_INFO, QUERY_MEMBERS, RECORDS, RECORDS_A_PAGE, SET_JOIN, SUMMON, VICE_LEADER, WELFARE, Guilds, guild_of,
    ranked, _boss_row, _boss_state, _cap, _claimable, _event, _info, _join, _leave, _refresh_looks, _roll_day, _send,
    _send_boss, _send_members, _sessions, _stamp, _state, _to_all, _today, standing)
from .hero import Attr

# What a welfare pack holds: the hall's box reward, guild tokens and a casket
FULI_GOODS = ((95000327, 5), (95020257, 1))
BOSS_COPPER, BOSS_EXPERIENCE, EXPERIENCE = 3, 17, 7  # a boss reward's copper and experience count in level units
# Told to one whose post does not allow the request: a member's menu keeps the choices of the post he held when it
# opened, which may since have been taken from him
NO_OFFICE = "你的仙盟职位不足，无法进行此操作！"
# (session, invited one's character, refusals): whoever appends a text keeps the invitation from him; the inviter is
# told the first.
may_invite = Hook()


@dataclass
class Invitations:
    """The guilds that invited this connection's hero and have not had his answer."""
    guilds: set[int] = field(default_factory=set)


def _query_all(session, guild, request):
    page, count = request[1], request[2] or 7
    listed = ranked(session)
    for _, each in listed[page * count:(page + 1) * count]:
        _info(session, each, ranks=listed)
    _send(session, QUERY_ALL, page, int(len(listed) > (page + 1) * count))


def _query_info(session, guild, request):
    if wanted := _state(session.sandbox).by_id.get(request[1]):
        _info(session, wanted)


def _query_members(session, guild, _):
    if guild:
        _send_members(session, guild)


def _count(session, guild, request):
    """A member's list shows the guilds of both camps; the join panel of a hero without a guild only those of his
    camp, whose number also tells him whether founding one costs copper."""
    guilds, country = _state(session.sandbox).by_id.values(), session.character[hero.Hero].country
    _send(session, COUNT, len(guilds) if request[1] else sum(each.camp == country for each in guilds))


def _mine(session, guild, _):
    _send(session, MINE, guild.id if guild else 0)


def _create(session, guild, request):
    numbers, name = session.character[hero.Hero], request[4].strip()
    state = _state(session.sandbox)
    camp_guilds = [each for each in state.by_id.values() if each.camp == numbers.country]
    if guild or numbers.level < CREATE_LEVEL or not numbers.country or not 2 <= len(name) <= 6:
        return
    if any(each.name == name for each in state.by_id.values()):
        return messages.tell(session, "该仙盟名字已被使用")
    paid = items.take(session, CREATE_ITEM) if request[1] == 2 else \
        len(camp_guilds) < FREE_GUILDS or items.pay_copper(session, CREATE_COPPER)
    if not paid:
        return
    made = state.new(name, numbers.country, session.character.id, _stamp(session, "%y%m%d"))
    standing.run(session.sandbox, session.character)
    _send(session, MINE, made.id)
    _send(session, CREATE, made.id)
    _refresh_looks(session, made)
    _moved(session)


def _apply(session, guild, request):
    """The join panel checks the guild as its list last showed it; since then the guild may have filled, changed its
    recruitment or gone, and the applicant is told which, in the panel's own words."""
    wanted = _state(session.sandbox).by_id.get(request[1])
    numbers = session.character[hero.Hero]
    if guild or (wanted and wanted.camp != numbers.country):
        return
    if not wanted:
        return messages.tell(session, "该仙盟已解散")
    if len(wanted.members) >= _cap(session, wanted.level):
        return messages.tell(session, "该仙盟人数已达上限， 无法加入！")
    if wanted.join // JOIN_MODE == NOT_ALLOWED:
        return messages.tell(session, "该仙盟不允许任何人加入！")
    if numbers.level < (level := wanted.join % 1000):
        return messages.tell(session, f"该仙盟需要等级[FF0000]{level}[-]以上的玩家才可以加入！")
    _join(session, wanted, session.character)
    _moved(session)


def _moved(session):
    """A guild founded, or one that gains or loses a member, moves others up or down the list: every member online
    sees the places anew, his own guild's on its information panel and the others' in the list that he may have open
    (an update changes only the guilds that his game holds)."""
    ranks = ranked(session)
    for each in session.sandbox.sessions():
        if each.character and guild_of(each.character, session.sandbox):
            for _, listed in ranks:
                _info(each, listed, INFO_UPDATE, ranks)


def _notice(session, guild, request):
    if guild and guild.members[session.character.id].post in (LEADER, VICE_LEADER):
        guild.notice = request[4][:360]
        _event(session, guild, EVENT_NOTICE, session.character)
        _to_all(guild, session, NOTICE, session.character.id, 0, 0, guild.notice)


def _exit(session, guild, _):
    if not guild or (guild.members[session.character.id].post == LEADER and len(guild.members) > 1):
        return
    _event(session, guild, EVENT_LEAVE, session.character)
    _to_all(guild, session, EXIT, len(guild.members) - 1, session.character.id)
    _out_of_the_boss(session.sandbox, guild, session.character)
    _leave(session, guild, session.character)
    _moved(session)


def _kick(session, guild, request):
    target = session.sandbox.characters.get(request[1])
    if not guild or not target or target.id not in guild.members or target.id == session.character.id:
        return
    if guild.members[session.character.id].post not in (LEADER, VICE_LEADER):
        return messages.tell(session, NO_OFFICE)
    if guild.members[target.id].post == LEADER:
        return
    # The client's line of an expulsion names its source as the one expelled and its target as the one who did it.
    _event(session, guild, EVENT_KICK, session.character, target)
    _to_all(guild, session, KICK, target.id, len(guild.members) - 1)
    _out_of_the_boss(session.sandbox, guild, target)
    _leave(session, guild, target)
    _moved(session)


def _out_of_the_boss(sandbox, guild, character):
    """The boss is the guild's own: one who leaves the guild or is expelled while on its map goes back, and cannot
    take from the members the boss that they summoned."""
    gone = sandbox.session_of(character)
    if gone and guild.boss_stage is not None and (player := world.player_of(gone)) and player.stage is guild.boss_stage:
        maps.send_back(gone)


def _post(session, guild, request):
    target, post = session.sandbox.characters.get(request[1]), request[2]
    if not guild or not target or target.id not in guild.members or not LEADER <= post <= MEMBER:
        return
    # As with an expulsion, nobody changes his own post or the leader's: the lead passes by a handover or an
    # impeachment, and a guild is never left without its leader.
    if target.id == session.character.id or guild.members[target.id].post == LEADER:
        return
    mine = guild.members[session.character.id].post
    if mine not in (LEADER, VICE_LEADER) or (post in (LEADER, VICE_LEADER) and mine != LEADER):
        return messages.tell(session, NO_OFFICE)
    guild.members[target.id].post = post
    _event(session, guild, EVENT_POST, target, session.character)  # signed with the post that its maker held
    if post == LEADER and target.id != session.character.id:
        guild.members[session.character.id].post, guild.leader = MEMBER, target.id
        _to_all(guild, session, POST, session.character.id, MEMBER)
    _to_all(guild, session, POST, target.id, post)


def _records(session, guild, request):
    kind, page = request[1], max(request[2] // 1000, 1)
    if not guild:
        return
    if kind == 2:
        kept = guild.events
    elif kind == 3:
        kept = guild.donations
    else:
        kept = []
    # The newest page first, each page oldest first: the client orders a page by the minute only, keeping the order
    # of the records that share one.
    shown = list(reversed(kept))[(page - 1) * RECORDS_A_PAGE:page * RECORDS_A_PAGE][::-1]
    for batch in wire.batches(shown, 4):
        session.send(MSG_GANGEVENT, pack("u8 u8 i16", kind, len(batch), len(kept)), *batch)


def _set_join(session, guild, request):
    if guild and guild.members[session.character.id].post in (LEADER, VICE_LEADER):
        guild.join = request[1]
        _send(session, SET_JOIN, guild.join)


def _may_be_invited(guild, character):
    """An invitation skips the guild's recruitment settings, not its camp or the level that opens guilds."""
    numbers = character[hero.Hero]
    return numbers.country == guild.camp and numbers.level >= CREATE_LEVEL


def _invite(session, guild, request):
    name = request[4]
    target = next((each for each in session.sandbox.sessions() if each.character and each.character.name == name), None)
    if guild and guild.members[session.character.id].post not in (LEADER, VICE_LEADER, ELDER):
        return messages.tell(session, NO_OFFICE)  # elites and members bring nobody in
    if not guild or not target or guild_of(target.character, session.sandbox):
        return messages.tell(session, "该玩家不在线或已有仙盟")
    refusals = []
    may_invite.run(session, target.character, refusals)
    if refusals:
        return messages.tell(session, refusals[0])
    if not _may_be_invited(guild, target.character):
        return messages.tell(session, f"只能邀请本阵营{CREATE_LEVEL}级以上的玩家")
    target[Invitations].guilds.add(guild.id)
    _send(target, INVITE, guild.id, target.character.id, 0, f"{guild.name}|{session.character.name}")
    messages.tell(session, "邀请发送成功！")


def _answer_invitation(session, guild, request):
    """Only a guild that invited the hero takes him in on his answer."""
    invited = session[Invitations].guilds
    if request[1] not in invited:
        return
    invited.discard(request[1])
    wanted = _state(session.sandbox).by_id.get(request[1])
    if request[2] != 1 or guild:
        return
    if not wanted:
        return messages.tell(session, "该仙盟已解散")
    if not _may_be_invited(wanted, session.character):
        return
    # He answers the box when he likes: the guild may have filled since it asked him.
    if len(wanted.members) >= _cap(session, wanted.level):
        return messages.tell(session, "该仙盟人数已达上限， 无法加入！")
    _join(session, wanted, session.character)
    _moved(session)


def _leader_not_away(session, guild):
    """The days that the leader must be away before his members may impeach him, while he is not: playing, or gone for
    less. The client judges by his last logout alone, which the record of a leader who is playing still carries from
    his last visit."""
    leader = session.sandbox.characters.get(guild.leader)
    level = leader[hero.Hero].level
    days = 1 if level < 60 else 2 if level < 80 else 3
    left = guild.members[guild.leader].left_at
    if session.sandbox.session_of(leader) or not left:
        return days
    since = datetime.strptime(str(left), "%Y%m%d%H%M%S").replace(tzinfo=session.clock.local().tzinfo)
    return days if session.clock.local() - since < timedelta(days=days) else 0


def _impeach(session, guild, _):
    if not guild or guild.leader == session.character.id:
        return
    if days := _leader_not_away(session, guild):
        return messages.tell(session, f"盟主离线[FF0000]{days}[-]天以上，才可以弹劾。")
    if not hero.spend(session, Attr.EMONEY, IMPEACH_GOLD):
        return
    old = guild.leader
    guild.members[old].post, guild.members[session.character.id].post = MEMBER, LEADER
    guild.leader = session.character.id
    _event(session, guild, EVENT_IMPEACH, session.character)
    _to_all(guild, session, POST, old, MEMBER)
    _to_all(guild, session, POST, session.character.id, LEADER)


def _welfare(session, guild, _):
    if guild:
        _roll_day(session, guild)
        _send(session, WELFARE, guild.today_con, _claimable(session, guild, guild.members[session.character.id]))


def _award_welfare(session, guild, _):
    if not guild:
        return
    member = guild.members[session.character.id]
    packs = _claimable(session, guild, member)
    if packs and items.give(session, FULI_ITEM, packs):
        member.welfare_claimed += packs
    _send(session, AWARD_WELFARE, _claimable(session, guild, member))
    _welfare(session, guild, None)


@item_use.effect(FULI_ITEM)
def _open_welfare(session, _, amount):
    return item_use.unpacked(session, [(item_type, each * amount) for item_type, each in FULI_GOODS])


def _summon(session, guild, _):
    if not guild or guild.members[session.character.id].post not in (LEADER, VICE_LEADER) or guild.level < 2:
        return
    if guild.boss_day == _today(session):
        return messages.tell(session, "仙盟BOSS已经一天只能召唤一次，请明天再来！")
    guild.boss_day, guild.boss_ends, guild.boss_stage = _today(session), session.clock.now() + BOSS_SECONDS, None
    ends, sandbox = guild.boss_ends, session.sandbox
    sandbox.clock.after(BOSS_SECONDS, lambda: _boss_over(sandbox, guild.id, ends))
    items.give_all(session, boss_rewards(session, guild, "reward2"), bound=True, force=True)
    for each in _sessions(guild, session.sandbox):
        _send_boss(each, guild)


def _boss_over(sandbox, guild_id, ends):
    """When its time is up, a boss still standing leaves its map, whoever fights it there is told so and goes back,
    and the members online learn that today's boss is over: their panels would otherwise count on at 0 with an entry
    that leads nowhere."""
    guild = sandbox[Guilds].by_id.get(guild_id)
    if not guild or guild.boss_ends != ends:
        return  # it fell before, or the guild is gone
    guild.boss_ends = min(ends, sandbox.clock.now())
    if (stage := guild.boss_stage) is not None:
        for monster in stage.all(actors.Monster):
            world.remove(monster)
        for player in stage.clients():
            messages.tell(player.session, bosses.CLOSED)  # as a world boss's window and the battlefield's hour end
            maps.send_back(player.session)
    for each in _sessions(guild, sandbox):
        _send_boss(each, guild)


def _boss(session, guild, _):
    if guild:
        _send_boss(session, guild)


def _enter_boss(session, guild, _):
    if not guild or _boss_state(session, guild) != BOSS_UP:
        return
    stages = session.sandbox[world.World].stages
    stage = guild.boss_stage
    if stage is None or (stage.server.id, stage.id) not in stages:
        stage = guild.boss_stage = world.new_instance(session.server, BOSS_MAP)
        world.spawn(stage, BOSS_MONSTER, BOSS_CELL)
    maps.send_to(session, stage)


def _leave_boss(session, guild, _):
    if (player := world.player_of(session)) and player.stage.map == BOSS_MAP:
        maps.send_back(session)


HANDLERS.update({
    QUERY_ALL: _query_all, QUERY_INFO: _query_info, QUERY_MEMBERS: _query_members, JOIN: _apply, CREATE: _create,
    NOTICE: _notice, EXIT: _exit, KICK: _kick, POST: _post, COUNT: _count, RECORDS: _records, SET_JOIN: _set_join,
    INVITE: _invite, MINE: _mine, IMPEACH: _impeach, SUMMON: _summon, BOSS_STATE: _boss, ENTER_BOSS: _enter_boss,
    LEAVE_BOSS: _leave_boss, WELFARE: _welfare, AWARD_WELFARE: _award_welfare, INVITATION_ANSWER: _answer_invitation,
})


def boss_rewards(session, guild, column):
    """The goods of the guild's boss row as the boss panel lists them, "reward1" for the members who fight it and
    "reward2" for its summoning: copper and experience are multiples of the hero's level's unit values."""
    row = session.db.row("client_gangboss", id=_boss_row(session, guild))
    unit = session.db.row("client_zr_base_unitvalue", id=session.character[hero.Hero].level)
    goods = []
    for entry in filter(None, row[column].split("|") if row else ()):
        kind, amount = (int(part) for part in entry.split("*"))
        if kind == BOSS_COPPER:
            amount *= unit["money"]
        elif kind == BOSS_EXPERIENCE:
            kind, amount = EXPERIENCE, amount * unit["exp"]
        goods.append((kind, amount))
    return goods


guild_boss_fallen = Hook()  # (session): the guild's boss, fought on its map by the hero, has fallen


@combat.killed
def boss_killed(session, monster):
    # The boss's guild is the one whose map it stands on, whoever lands the last blow.
    guild = next((each for each in _state(session.sandbox).by_id.values()
                  if each.boss_stage is not None and each.boss_stage is monster.stage), None)
    if guild and monster.row["id"] == BOSS_MONSTER:
        guild.boss_ends = session.clock.now()
        for each in _sessions(guild, session.sandbox):
            if (player := world.player_of(each)) and player.stage is monster.stage:
                items.give_all(each, boss_rewards(each, guild, "reward1"), bound=True, force=True)
                guild_boss_fallen.run(each)
            _send_boss(each, guild)
