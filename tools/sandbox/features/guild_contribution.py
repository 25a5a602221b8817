"""A guild member's contribution as the others use it: donations and the guild's tasks pay it, and its shop charges
it. The guild keeps the figures and tells every member online of each change."""

from .. import action, pack
from . import hero, items
from .guild import (ACTION_XIANMENG, CONTRIBUTION, DONATION_EVENT, DONATIONS, _gain_experience, _may_donate, _roll_day,
                    _stamp, _to_all, _today, guild_of)
from .hero import Attr


def contribution_of(character, sandbox):
    """The contribution that a member has to spend, which the guild's shop charges; none outside a guild."""
    guild = guild_of(character, sandbox)
    return guild.members[character.id].con if guild else 0


def spend_contribution(session, amount):
    """Takes from a member's contribution, and tells the guild; False when it is short."""
    guild = guild_of(session.character, session.sandbox)
    member = guild.members[session.character.id] if guild else None
    if not member or member.con < amount:
        return False
    member.con -= amount
    _to_all(guild, session, CONTRIBUTION, session.character.id, member.con, member.allcon)
    return True


def pay_contribution(session, amount):
    """Adds to a member's contribution, and tells the guild."""
    guild = guild_of(session.character, session.sandbox)
    if not guild:
        return
    member = guild.members[session.character.id]
    member.earn(amount)
    _to_all(guild, session, CONTRIBUTION, session.character.id, member.con, member.allcon)


@action(ACTION_XIANMENG)
def donate(session, request):
    guild = guild_of(session.character, session.sandbox)
    if not guild:
        return
    member = guild.members[session.character.id]
    if request.p1 == 1 and _may_donate(session, member) and request.p3 in DONATIONS:
        attribute, price, gain = DONATIONS[request.p3]
        paid = items.pay_copper(session, price) if attribute is None else hero.spend(session, attribute, price)
        if paid:
            _roll_day(session, guild)
            member.donated_on = _today(session)
            member.earn(gain)
            guild.today_con += gain
            _gain_experience(session, guild, gain)
            money = (price if attribute is None else 0, price if attribute == Attr.EMONEY else 0,
                     price if attribute == Attr.EMONEY2 else 0)
            guild.donations.append(pack("u8 u32 name u32 u32 u32 u32 u32 i32 i32", DONATION_EVENT,
                                        _stamp(session, "%y%m%d%H%M"), session.character.name, gain, *money, 0, 0, 0))
            _to_all(guild, session, CONTRIBUTION, session.character.id, member.con, member.allcon)
            session.send_action(ACTION_XIANMENG, 1, 0, request.p3)
    session.send_action(ACTION_XIANMENG, 2, int(not _may_donate(session, member)))
