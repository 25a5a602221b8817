"""Each character's mailbox. Other features write to it with `send`."""

from dataclasses import dataclass, field
from datetime import datetime

from .. import command, hooks, pack, saved, wire
from ..clock import ZONE, ZONE_HOURS
from . import items, messages

MSG_EMAIL, MSG_EMAILINFO = 1026, 1027
QUERY, READ, DELETE, TAKE = 1, 2, 3, 4
EXPERIENCE, REIKI, COPPER, GOLD, BOUND_GOLD = 1, 16, 8, 9, 10
VIRTUAL_ITEMS = {EXPERIENCE: 7, REIKI: 6, COPPER: 1, GOLD: 5, BOUND_GOLD: 4}
DAY = 24 * 60 * 60
KEPT_DAYS, KEPT_DAYS_WHEN_DONE = 30, 3
GOODS_A_MAIL = 5
EMAIL_FLAG = 1  # the record's flag: the goods are bound


@dataclass
class Mail:
    id: int
    title: str
    text: str
    goods: dict[int, int]  # amounts by item type, five at most
    money: dict[int, int]  # amounts by kind, three at most
    sent: int = 0  # set when the owner first sees it
    expires: int = 0
    read: bool = False
    taken: bool = False
    bound: bool = True  # the goods come bound when taken

    @property
    def holds_something(self):
        return bool(self.goods or self.money) and not self.taken


def _renumber_goods(state):
    for mail in state.get("mails", []):
        mail["goods"] = {str(items.renumbered(int(kind))): amount for kind, amount in mail.get("goods", {}).items()}


@saved("mail", upgrade=items.renumbering(_renumber_goods))
class Mailbox:
    mails: list[Mail] = field(default_factory=list)
    last_id: int = 0
    numbering: int = items.NUMBERING


def post(character, title, text, goods=(), money=(), bound=True):
    """For a character who is not playing."""
    box = character[Mailbox]
    box.last_id += 1
    box.mails.append(Mail(box.last_id, title, text, dict(goods), dict(money), bound=bound))
    return box.mails[-1]


def send(session, title, text, goods=(), money=(), bound=True):
    _deliver(session, post(session.character, title, text, goods, money, bound))


def give_or_send(session, title, text, goods):
    """Puts in the bag what fits of the goods and sends the rest by mail, five goods a mail, as unbound as those in
    the bag; answers the rest."""
    left = [(item, amount) for item, amount in goods if not items.give(session, item, amount)]
    for first in range(0, len(left), GOODS_A_MAIL):
        send(session, title, text, goods=left[first:first + GOODS_A_MAIL], bound=False)
    return left


def _deliver(session, mail):
    if not mail.sent:
        mail.sent = int(session.clock.now())
        mail.expires = mail.sent + KEPT_DAYS * DAY
    sent = int(datetime.fromtimestamp(mail.sent, ZONE).strftime("%y%m%d%H%M"))
    # The client counts a mail's last day on the servers' wall clock, as it does for one it marks read.
    ends = mail.expires + ZONE_HOURS * 60 * 60
    goods = [value for item, amount in mail.goods.items() for value in (item, 0, 0, 0, 0, 0, amount)]
    head = b"".join([
        pack("u64 u64 name u64 u8 u32 u32 u8 i32", mail.id, 0, "SYSTEM", session.character.id, mail.read, sent, ends,
             mail.holds_something, 0),
        pack("u32*35", *goods),
        pack("u32*6", *(value for pair in mail.money.items() for value in pair)),
        pack("text96 i32", mail.title, EMAIL_FLAG if mail.bound else 0)])
    # A record is one packet: a text too long for it is cut at a whole character, and the rest of the box still goes.
    text = mail.text.encode()[:wire.MAX_BODY - len(head)].decode(errors="ignore")
    session.send(MSG_EMAILINFO, head + pack("text", text))


@command(MSG_EMAIL)
def act(session, reader):
    what, mail_id = reader.read("u8 u64")
    box = session.character[Mailbox]
    if what == QUERY:
        box.mails = [mail for mail in box.mails
                     if mail.holds_something or not mail.sent or mail.expires > session.clock.now()]
        for mail in box.mails:
            _deliver(session, mail)
        return
    mail = next((mail for mail in box.mails if mail.id == mail_id), None)
    if mail and _ACTS[what](session, mail):
        session.send(MSG_EMAIL, pack("u8 u64", what, mail_id))


def _read(session, mail):
    mail.read = True
    if not mail.holds_something:
        mail.expires = int(session.clock.now()) + KEPT_DAYS_WHEN_DONE * DAY
    return True


def _delete(session, mail):
    if not mail.holds_something:
        session.character[Mailbox].mails.remove(mail)
    return not mail.holds_something


def _take(session, mail):
    goods = [*mail.goods.items(), *((VIRTUAL_ITEMS[kind], amount) for kind, amount in mail.money.items())]
    if not mail.holds_something:
        return False
    if not items.give_all(session, goods, bound=mail.bound):
        messages.tell(session, "背包空间不足")
        return False
    mail.taken = True
    return _read(session, mail)


_ACTS = {READ: _read, DELETE: _delete, TAKE: _take}


@hooks.created
def welcome(character, db):
    post(character, "欢迎来到碧玉仙途", "少侠初入仙途，山高路远。\n备下些许丹药与盘缠，聊表心意，望一路珍重。",
         {40001001: 10}, {COPPER: 2000})


@hooks.veteran
def old_letters(character, db):
    post(character, "宗门月俸", "本月俸禄已至，请查收。", money={COPPER: 50000, BOUND_GOLD: 100, REIKI: 3000})
    post(character, "寻回的行囊", "驿站寻回了你遗落的行囊，原物奉还。", {95000001: 2, 95000014: 5, 95000217: 1})
    post(character, "山门告示", "近日云海一带妖气渐浓，@{牛魔王-#ff8916||COLOR}时有出没，众弟子切勿独行。")
