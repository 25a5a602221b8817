"""The lottery wheels (`client_zr_base_turntable`): each wheel speaks on its own action id ("msgactionid"), with the
sub-action in p1 and the wheel's function id in p3 (p2 for the gift bag). A spin is paid with a coupon or, without
one, the wheel's cost in ingots; the sector is drawn here and its prize given when the client asks for it after the
pointer stopped. Total spins unlock the exchange tiers of `client_zr_base_turntablereward`, reported as string 3082;
the prize lists go out as lucky lists (command 1084)."""

import random
from dataclasses import field

from .. import action, hooks, kept, pack, saved
from . import hero, items, login, mail, messages
from .hero import Attr

ACTIONS = (3089, 3091)
STRING_TURNTABLE_RECORD, MSG_LUCKYLIST = 3082, 1084
START, AWARD, OWN_RECORDS, ALL_RECORDS, COUNTS, EXCHANGE, GIFT_INFO, BUY_GIFT = 1, 2, 3, 4, 5, 6, 7, 8
ONE, SERIES = 1, 2
GIFT_PRICE_BOUND, GIFT_PRICE_INGOTS = 1, 2
ENTRY, PACKET_LINES, KEPT_LINES = " i64 name i64*4", 8, 20
OTHERS = [("青云子", 95000004, 20), ("紫霞仙子", 95020011, 5)]
FULL_BAG_MAIL = ("转盘奖励", "背包空间不足，转盘抽中的奖励随邮件送达，请查收。")


@saved("wheels")
class Wheels:
    spins: dict = field(default_factory=dict)      # function id -> total spins
    claimed: dict = field(default_factory=dict)    # function id -> claimed tier numbers
    pending: dict = field(default_factory=dict)    # function id -> the sector drawn and not yet given
    own: dict = field(default_factory=dict)        # function id -> [(item, amount)], oldest first
    gifts: dict = field(default_factory=dict)      # function id -> gift bags bought


@kept("wheel_records")
class Everyone:
    """The draws of every hero that the wheels show: function id -> [(name, item, amount)], oldest first."""
    records: dict[str, list[tuple[str, int, int]]] = field(default_factory=dict)


def _wheel(session, fun_id):
    return session.db.row("client_zr_base_turntable", id=fun_id)


def _prizes(row):
    return [str(row[f"item{k}"]) for k in range(1, 9) if str(row[f"item{k}"]) not in ("", "0")]


def _tiers(session, row):
    first = row["exchangeid"]
    ranged = [tier for tier in session.db.rows("client_zr_base_turntablereward") if first <= tier["id"] <= first + 20]
    return sorted(ranged, key=lambda tier: tier["id"])[1:]


def _goods(text):
    kind, _, amount = str(text).partition("*")
    return int(kind), int(amount or 1)


def _key(fun_id):
    return str(fun_id)


def _send_counts(session, row):
    state, key = session.character[Wheels], _key(row["id"])
    spins = state.spins.get(key, 0)
    claimed = state.claimed.get(key, [])
    tiers = _tiers(session, row)
    progress = "-".join(str(spins) for _ in tiers) or "0"
    flags = "-".join("1" if n + 1 in claimed else "0" for n in range(len(tiers))) or "0"
    session.send_action(row["msgactionid"], COUNTS, spins, row["id"], spins * 10)
    session.send_string(STRING_TURNTABLE_RECORD, f"{row['id']}|{progress}|{flags}")


def _send_list(session, kind, entries):
    if kind < 0:
        return
    chunks = [entries[i:i + PACKET_LINES] for i in range(0, len(entries), PACKET_LINES)] or [[]]
    for n, chunk in enumerate(chunks):
        values = [value for name, item, amount in chunk for value in (0, name, item, amount, 0, 0)]
        session.send(MSG_LUCKYLIST, pack("u8 u8 u8" + ENTRY * len(chunk), kind, len(chunk),
                                         int(n == len(chunks) - 1), *values))


def _send_own(session, row):
    own = session.character[Wheels].own.get(_key(row["id"]), [])
    _send_list(session, row["userlucky"], [(session.character.name, item, amount) for item, amount in own])


def _pay(session, row):
    character = session.character
    if row["needitem"] and items.count(character, row["needitem"]) >= 1:
        items.take(session, row["needitem"], 1)
        return True
    if character[hero.Hero][Attr.EMONEY] < row["cost"]:
        return False
    hero.spend(session, Attr.EMONEY, row["cost"])
    return True


def _award(session, row):
    """Gives the prize of the sector drawn last, if it is not given yet."""
    state, key = session.character[Wheels], _key(row["id"])
    sector = state.pending.pop(key, None)
    if sector is None:
        return False
    item, amount = _goods(_prizes(row)[sector - 1])
    # What the bag cannot take comes by mail, as the prize popup tells.
    mail.give_or_send(session, *FULL_BAG_MAIL, [(item, amount)])
    state.own[key] = (state.own.get(key, []) + [(item, amount)])[-KEPT_LINES:]
    everyone = session.sandbox[Everyone].records
    everyone[key] = (everyone.get(key, list(OTHERS)) + [(session.character.name, item, amount)])[-KEPT_LINES:]
    return True


@hooks.ready
def award_pending(session):
    # A spin whose pointer never stopped, the game closed meanwhile, was paid: its prize comes at the next login.
    for key in list(session.character[Wheels].pending):
        if row := _wheel(session, int(key)):
            _award(session, row)


@hooks.login
def award_pending_at_reconnect(session):
    # The same as the hero comes back over a new connection: a reconnected client confirms no login again.
    if session[login.Visitor].reconnected:
        award_pending(session)


@action(*ACTIONS)
def wheel(session, request):
    sub = request.p1
    fun_id = request.p2 if sub in (GIFT_INFO, BUY_GIFT) else request.p3
    row = _wheel(session, fun_id)
    if not row or row["msgactionid"] != request.id:
        return
    state, key = session.character[Wheels], _key(fun_id)
    if sub == START:
        prizes = _prizes(row)
        # The prize of a spin whose pointer never stopped, the connection lost meanwhile, is owed: it comes first.
        _award(session, row)
        # A full bag stops no spin: the prize then comes by mail.
        if not prizes or not _pay(session, row):
            return
        sector = random.Random().randrange(len(prizes)) + 1
        state.pending[key] = sector
        state.spins[key] = state.spins.get(key, 0) + 1
        session.send_action(row["msgactionid"], START, request.p2, sector)
    elif sub == AWARD:
        if _award(session, row):
            session.send_action(row["msgactionid"], AWARD)
            _send_counts(session, row)
            # The open dialog's records take the prize in at once.
            _send_own(session, row)
            _send_list(session, row["alllucky"], session.sandbox[Everyone].records[key])
    elif sub == OWN_RECORDS:
        _send_own(session, row)
    elif sub == ALL_RECORDS:
        _send_list(session, row["alllucky"], session.sandbox[Everyone].records.get(key, list(OTHERS)))
    elif sub == COUNTS:
        _send_counts(session, row)
    elif sub == EXCHANGE:
        tiers, number = _tiers(session, row), request.p2
        claimed = state.claimed.get(key, [])
        if not 1 <= number <= len(tiers) or number in claimed or state.spins.get(key, 0) < tiers[number - 1]["needtimes"]:
            return
        goods = [_goods(text) for text in (tiers[number - 1]["item1"], tiers[number - 1]["item2"]) if str(text) != "0"]
        if not items.fits(session, goods):
            return
        items.give_all(session, goods)
        state.claimed[key] = claimed + [number]
        _send_counts(session, row)
    elif sub in (GIFT_INFO, BUY_GIFT):
        if sub == BUY_GIFT and row["limitnum"] > 0:
            price = row["limitvalue"]
            attribute = {GIFT_PRICE_BOUND: Attr.EMONEY2, GIFT_PRICE_INGOTS: Attr.EMONEY}.get(row["limittype"])
            goods = [_goods(text) for text in str(row["limititem"]).split("|") if text != "0"]
            if attribute is None or session.character[hero.Hero][attribute] < price:
                return
            if state.gifts.get(key, 0) >= row["limitnum"]:
                return messages.tell(session, "礼包限购次数已用完")
            if not items.fits(session, goods):
                return messages.tell(session, "背包空间不足")
            hero.spend(session, attribute, price)
            items.give_all(session, goods)
            state.gifts[key] = state.gifts.get(key, 0) + 1
        session.send_action(row["msgactionid"], sub, state.gifts.get(key, 0))
