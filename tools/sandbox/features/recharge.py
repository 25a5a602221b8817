"""What a payment brings the hero, by its `client_goods` row: ingots, the first-recharge gift, the daily gifts and
the VIP cards. A payment for a player who is not playing waits for the next login.

Action 3085 is the first recharge (1 its state and date, 2 claim the gift, 3 the server's invitation to look at it),
3087 the day's recharge (the gifts bought today as a mask, and the ingots recharged today), 3151 which recharge cells
have been bought once (the first purchase of each is richer).
"""

from dataclasses import field

from .. import action, hooks, saved
from ..hooks import Hook
from . import hero, items, login, mail, messages, vip

ACTION_FIRST_CHARGE, ACTION_DAILY_CHARGE, ACTION_RECHARGE_GIVE = 3085, 3087, 3151
QUERY, CLAIM, INVITE = 1, 2, 3
GIVE_MASK = 3
NEVER, CLAIMABLE, CLAIMED = 0, 1, 2
RECHARGE_GOODS = (1, 2, 3, 4, 5, 6, 8)  # the cells of the recharge dialog, in order
DAILY_GIFTS = (15, 16, 17, 18)
CARDS = {12: vip.SILVER, 13: vip.BIG, 14: vip.GOLDEN}
FIRST_WEAPONS = {1: 10124101, 2: 10124201, 3: 10124401, 4: 10124801}
FIRST_GIFT = [(95001371, 1), (95001369, 1), (95000303, 10)]
# The items of each daily gift, and the bound ingots that it returns (virtual item 5023 in the dialog).
DAILY_GIFT_ITEMS = {
    15: [(95001690, 1), (95001682, 1), (95020032, 1), (95000004, 10), (95000155, 10), (95000039, 10), (95001683, 1)],
    16: [(95001690, 1), (95001682, 1), (95020128, 1), (95000005, 10), (95000157, 10), (95001153, 10), (95001683, 1)],
    17: [(95001690, 2), (95001682, 1), (95020115, 1), (95000004, 20), (95000155, 20), (95000039, 20), (95001683, 1)],
    18: [(95001690, 2), (95001682, 1), (95020033, 1), (95000005, 20), (95000157, 20), (95001153, 20), (95001683, 1)],
}
DAILY_GIFT_BOUND_INGOTS = {15: 60, 16: 300, 17: 600, 18: 980}
# A paid gift is never refused: what the bag cannot take comes by mail, five kinds of goods a mail.
FULL_BAG_MAIL = ("每日礼包", "背包空间不足，每日礼包中放不下的物品随邮件送达，请查收。")
BOUND_INGOTS = 4

recharged = Hook()  # (session, ingots): a payment for ingots has been delivered


@saved("recharge")
class Recharge:
    first: int = NEVER
    first_day: int = 0  # yymmdd of the first recharge
    day: int = 0  # the day that `bought` and `amount` count
    bought: int = 0  # daily gifts bought that day, bit n for gift n
    amount: int = 0  # ingots recharged that day
    once: int = 0  # bit n - 1 once cell n was bought
    pending: list[int] = field(default_factory=list)  # goods paid for while the player was away
    transactions: list[int] = field(default_factory=list)  # those delivered, or pending, so that none comes twice


def _today(session):
    return int(session.clock.local().strftime("%y%m%d"))


def _state(session):
    state = session.character[Recharge]
    if state.day != _today(session):
        state.day, state.bought, state.amount = _today(session), 0, 0
    return state


def _send_first(session):
    state = session.character[Recharge]
    session.send_action(ACTION_FIRST_CHARGE, QUERY, state.first, state.first_day)


def _send_daily(session):
    state = _state(session)
    session.send_action(ACTION_DAILY_CHARGE, QUERY, state.bought, state.amount)


def _recharge(session, goods, row):
    state = _state(session)
    ingots = row["money_num"] + (row["money_donate_nofirst_num"] or 0)
    hero.gain(session, hero.Attr.EMONEY, ingots)
    state.amount += row["money_num"]
    recharged.run(session, row["money_num"])
    cell = RECHARGE_GOODS.index(goods) + 1
    if not state.once & 1 << (cell - 1):
        state.once |= 1 << (cell - 1)
        session.send_action(ACTION_RECHARGE_GIVE, GIVE_MASK, state.once)
    _send_daily(session)


def _mark_first(session):
    """Any first payment earns the first-recharge gift ("首次充值任意金额"): ingots, a VIP card or a daily gift alike."""
    state = session.character[Recharge]
    if state.first == NEVER:
        state.first, state.first_day = CLAIMABLE, _today(session)
        _send_first(session)
        session.send_action(ACTION_FIRST_CHARGE, INVITE)


def _daily_gift(session, goods):
    state = _state(session)
    bit = 1 << DAILY_GIFTS.index(goods)
    if state.bought & bit:
        return False
    state.bought |= bit
    items.give(session, BOUND_INGOTS, DAILY_GIFT_BOUND_INGOTS[goods])
    if mail.give_or_send(session, *FULL_BAG_MAIL, DAILY_GIFT_ITEMS[goods]):
        messages.tell(session, "背包空间不足，放不下的礼包物品已通过邮件发送")
    _send_daily(session)
    return True


def deliver(session, goods):
    """Hands over what one payment bought. False for goods without a row, and for goods that cannot come twice (a
    daily gift bought today, the golden card held): a second tap paid before the first one's answer came back."""
    row = session.db.row("client_goods", id=goods)
    if not row:
        return False
    done = True
    if goods in RECHARGE_GOODS:
        _recharge(session, goods, row)
    if goods in DAILY_GIFTS:
        done = _daily_gift(session, goods)
    if goods in CARDS:
        done = vip.deliver_card(session, CARDS[goods])
    if done:
        _mark_first(session)
    return done


def delivered(character, transaction):
    return transaction in character[Recharge].transactions


def _refused_while_away(sandbox, character, goods):
    """What the next login's delivery would refuse, told while the payer still waits for the answer: a daily gift
    bought today or already waiting, the golden card held or already waiting."""
    state = character[Recharge]
    if goods in state.pending and (goods in DAILY_GIFTS or CARDS.get(goods) == vip.GOLDEN):
        return True
    if goods in DAILY_GIFTS:
        today = int(sandbox.clock.local().strftime("%y%m%d"))
        return state.day == today and bool(state.bought & 1 << DAILY_GIFTS.index(goods))
    return CARDS.get(goods) == vip.GOLDEN and bool(character[vip.Vip].card_bought)


def pay(sandbox, character, goods, transaction=None):
    """A settled payment: delivered at once to a player who plays, else at the next login."""
    session = sandbox.session_of(character)
    if session and session.character is character:
        done = deliver(session, goods)
    else:
        done = not _refused_while_away(sandbox, character, goods)
        if done:
            character[Recharge].pending.append(goods)
    if done and transaction is not None:
        character[Recharge].transactions.append(transaction)
    return done


@hooks.ready
def deliver_pending(session):
    pending, session.character[Recharge].pending = session.character[Recharge].pending, []
    for goods in pending:
        deliver(session, goods)


@hooks.login
def deliver_pending_at_reconnect(session):
    # The same as the hero comes back over a new connection: a payment settled while the line was down waited for it,
    # and a reconnected client confirms no login again.
    if session[login.Visitor].reconnected:
        deliver_pending(session)


@action(ACTION_FIRST_CHARGE)
def first_charge(session, request):
    state = session.character[Recharge]
    if request.p1 == CLAIM and state.first == CLAIMABLE:
        weapon = FIRST_WEAPONS.get(session.character.profession, FIRST_WEAPONS[4])
        if not items.give_all(session, [(weapon, 1)] + FIRST_GIFT):
            return
        state.first = CLAIMED
    if request.p1 in (QUERY, CLAIM):
        _send_first(session)


@action(ACTION_DAILY_CHARGE)
def daily_charge(session, request):
    if request.p1 == QUERY:
        _send_daily(session)


@action(ACTION_RECHARGE_GIVE)
def recharge_give(session, request):
    if request.p1 == GIVE_MASK:
        session.send_action(ACTION_RECHARGE_GIVE, GIVE_MASK, session.character[Recharge].once)
