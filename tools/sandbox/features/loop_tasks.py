"""The two daily chains of twenty kill tasks: the demon hunt, and the guild's."""

from dataclasses import dataclass

from .. import action, saved
from . import combat, guild, guild_contribution, hero, items, rank_gods

ACTION_GUILD_LOOP, ACTION_ROOT_LOOP = 2013, 2014
INFO, ACCEPT, CLAIM = 1, 2, 5
ROOT_FINISH, ROOT_FINISH_ALL = 3, 4
GUILD_FINISH = 4
LOOPS = 20
FINISH_ALL_GOLD = 100
EXPERIENCE, COPPER, GOLD = 7, 3, 5
PREY = 11003, 11004, 11005, 11006, 11007  # weakest first
PREY_CHOICES = 3
EXTRA_CONTRIBUTION = 4000


@dataclass
class Chain:
    """One character's day of one chain."""
    day: str = ""
    done: int = 0
    monster: int = 0  # 0 until it is accepted
    kills: int = 0
    claimed: bool = False
    full_day: str = ""  # the last day on which all twenty loops were done; kept when a new day begins

    def is_open_to(self, session):
        return session.character[hero.Hero].level >= session.db.row("client_distribute", id=self.FUNCTION)["level"]

    def row(self, db):
        return db.row(self.TABLE, id=min(self.done + 1, LOOPS))

    def is_running(self):
        return bool(self.monster) and self.done < LOOPS

    def missing(self, db):
        return 0 if self.done == LOOPS else self.row(db)["num"] - self.kills

    def report(self, session):
        session.send_action(self.ACTION, INFO, self.done, self.state(), self.monster, self.missing(session.db))

    def next_loop(self, session):
        """Three loops running have the same prey, which saves the hero most walks."""
        level = session.character[hero.Hero].level
        fit = [prey for prey in PREY if session.db.row("client_zr_base_monstertype", id=prey)["level"] <= level]
        choices = fit[-PREY_CHOICES:] or PREY[:1]
        self.monster, self.kills = choices[self.done // PREY_CHOICES % len(choices)], 0

    def complete(self, session):
        items.give_all(session, self.rewards(self.row(session.db), _unit(session)), bound=True, force=True)
        self.done += 1
        rank_gods.complete(session, self.RANK_SOURCE)
        if self.done < LOOPS:
            self.next_loop(session)
        else:
            self.full_day = self.day

    def serve(self, session, request):
        """An accept or a hand-in that changes nothing gets no answer: the client sends both after every report."""
        if request == INFO:
            self.report(session)
        elif request == ACCEPT and not self.monster and self.is_open_to(session):
            self.next_loop(session)
            self.report(session)
        elif request == self.FINISH and self.is_running() and self.missing(session.db) == 0:
            self.complete(session)
            self.acknowledge(session)
        elif request == CLAIM and self.done == LOOPS and not self.claimed:
            self.claimed = items.give_all(session, self.extra_rewards(_unit(session)), bound=True)
            self.report(session)

    def acknowledge(self, session):
        self.report(session)
        session.send_action(self.ACTION, self.FINISH)


@saved("root_loop")
class RootChain(Chain):
    ACTION, FUNCTION, TABLE, FINISH = ACTION_ROOT_LOOP, 270103, "client_looproot", ROOT_FINISH
    RANK_SOURCE = rank_gods.ROOT_LOOPS

    def state(self):
        return 1 if self.is_running() else 1000 * (self.done == LOOPS and not self.claimed)

    @staticmethod
    def rewards(row, unit):
        return [(EXPERIENCE, int(row["exp"] * unit["exp"])), (COPPER, row["money"] * unit["money"])]

    @staticmethod
    def extra_rewards(unit):
        return [(EXPERIENCE, 18 * unit["exp"]), (95000075, 5), (95000014, 1), (COPPER, 120 * unit["money"])]


@saved("guild_loop")
class GuildChain(Chain):
    ACTION, FUNCTION, TABLE, FINISH = ACTION_GUILD_LOOP, 270102, "client_loopgang", GUILD_FINISH
    RANK_SOURCE = rank_gods.GUILD_LOOPS

    def is_open_to(self, session):
        return super().is_open_to(session) and guild.guild_of(session.character, session.sandbox) is not None

    def complete(self, session):
        guild_contribution.pay_contribution(session, self.row(session.db)["itemnum"])
        super().complete(session)

    def serve(self, session, request):
        claimed = self.claimed
        super().serve(session, request)
        if self.claimed and not claimed:
            guild_contribution.pay_contribution(session, EXTRA_CONTRIBUTION)

    def state(self):
        return 1000 * ((self.done == LOOPS) + self.claimed)

    @staticmethod
    def rewards(row, unit):
        return [(EXPERIENCE, row["exp"] * unit["exp"])]

    @staticmethod
    def extra_rewards(unit):
        return [(EXPERIENCE, 20 * unit["exp"]), (95000014, 1), (95000327, 20)]


def _unit(session):
    return session.db.row("client_zr_base_unitvalue", id=session.character[hero.Hero].level)


def today(session, kind):
    """The character's chain of that class, begun anew if it is of another day."""
    chain, day = session.character[kind], session.clock.local().date().isoformat()
    if chain.day != day:
        chain.__init__(day, full_day=chain.full_day)
    return chain


@action(ACTION_ROOT_LOOP)
def root_loop(session, request):
    chain = today(session, RootChain)
    if request.p1 != ROOT_FINISH_ALL:
        chain.serve(session, request.p1)
    elif chain.is_running() and items.take(session, GOLD, FINISH_ALL_GOLD):
        while chain.is_running():
            chain.complete(session)
        chain.acknowledge(session)


@action(ACTION_GUILD_LOOP)
def guild_loop(session, request):
    today(session, GuildChain).serve(session, request.p1)


@combat.killed
def count_kill(session, monster):
    for chain in today(session, RootChain), today(session, GuildChain):
        if chain.is_running() and chain.monster == monster.type and chain.missing(session.db) > 0:
            chain.kills += 1
            chain.report(session)
