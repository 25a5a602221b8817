"""A guild member's contribution as the others use it: the guild's shop charges it and its tasks pay it. The guild
keeps the figures and tells every member online of each change."""

from .guild import CONTRIBUTION, _to_all, guild_of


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
