"""The treasure cave: an experience cave and a money cave of numbered floors, each floor a one-step dungeon.

Per kind the character keeps the highest floor ever passed and the highest passed today (as floor configuration
ids), and the boxes claimed, one a page of five floors; what a box holds beyond the bag's room comes by mail. A floor
may be entered only when it is the one after today's top; passing it pays its share of the summed `sweep` column. A
sweep passes today, at once, every floor up to the history top."""

from dataclasses import field

from .. import command, hooks, pack, saved
from . import dungeons, items, mail, statuses, world

MSG_TREASURECAVE = 1131
QUERY, BOX, SWEEP, QUERY_KILL = 1, 2, 3, 4
KINDS = {1: 7, 3: 1}  # kind -> the virtual item of its reward
FLOORS = "client_zr_base_treasurecave"
PAGE = 5
WORD_BITS = 30
FULL_BAG_MAIL = ("藏宝洞天宝箱", "背包空间不足，宝箱中放不下的物品随邮件送达，请查收。")


@saved("treasure_cave")
class CaveRecord:
    day: str = ""
    history: dict[int, int] = field(default_factory=dict)  # kind -> config id of the top floor ever passed
    today: dict[int, int] = field(default_factory=dict)  # kind -> config id of today's top floor
    claimed: dict[int, list[int]] = field(default_factory=dict)  # kind -> pages whose box was taken


def _record(session):
    return session.daily(CaveRecord, today={})


def _floor(session, config):
    return _floor_of(session.db, config)


def _floor_of(db, config):
    row = db.row(FLOORS, id=config) if config else None
    return row["dfloor"] if row else 0


def top_floor(db, character, kind):
    """The highest floor of a kind that the character ever passed."""
    return _floor_of(db, character[CaveRecord].history.get(kind, 0))


def _row(session, kind, floor):
    return next(iter(session.db.query(f"select * from {FLOORS} where dtype = ? and dfloor = ?", kind, floor)), None)


def _summed(session, kind, floor):
    row = _row(session, kind, floor)
    return row["sweep"] if row else 0


def _send(session, code, *values, text=""):
    body = pack("u8 " + " ".join(["i64"] * len(values)) + (" text" if text else ""), code, *values,
                *([text] if text else []))
    session.send(MSG_TREASURECAVE, body)


def _words(claimed):
    words = [0] * (max(claimed, default=0) // WORD_BITS + 1 if claimed else 1)
    for page in claimed:
        words[(page - 1) // WORD_BITS] |= 1 << ((page - 1) % WORD_BITS)
    return "|".join(str(word) for word in words)


def _report(session, kind):
    record = _record(session)
    _send(session, QUERY, kind, record.history.get(kind, 0), record.today.get(kind, 0), 0,
          text=_words(record.claimed.get(kind, [])))


@command(MSG_TREASURECAVE)
def treasure_cave(session, reader):
    action, a, b = reader.read("u8 i64 i64")
    if action == QUERY and a in KINDS:
        _report(session, a)
    elif action == BOX:
        _open_box(session, a)
    elif action == SWEEP and a in KINDS:
        _sweep(session, a)
    elif action == QUERY_KILL and a in KINDS:
        _first_passer(session, a, b)


def _open_box(session, config):
    row = session.db.row(FLOORS, id=config)
    if not row or row["dfloor"] % PAGE:
        return
    kind, page = row["dtype"], row["dfloor"] // PAGE
    record = _record(session)
    claimed = record.claimed.setdefault(kind, [])
    if page in claimed or _floor(session, record.history.get(kind, 0)) < row["dfloor"]:
        return
    goods = [tuple(int(n) for n in entry.split("*")) for entry in str(row["dreward"] or "").split("|") if entry]
    # What the bag cannot take comes by mail, as the box's reward popup tells.
    mail.give_or_send(session, *FULL_BAG_MAIL, goods)
    claimed.append(page)
    # The client turns its panel to the next page when the box is answered, from the claims it holds by then.
    _report(session, kind)
    _send(session, BOX)


def _sweep(session, kind):
    record = _record(session)
    top, today = record.history.get(kind, 0), record.today.get(kind, 0)
    if not top or top == today:
        return
    amount = _summed(session, kind, _floor(session, top)) - _summed(session, kind, _floor(session, today))
    items.give(session, KINDS[kind], amount, force=True)
    record.today[kind] = top
    _send(session, SWEEP, kind, top, amount)
    _report(session, kind)


def _first_passer(session, kind, floor):
    """Only the hero stands in this sandbox's records: he is named for the floors he has passed."""
    passed = _floor(session, _record(session).history.get(kind, 0)) >= floor
    if passed:
        _send(session, QUERY_KILL, kind, floor, 1, 0, text=session.character.name)
    else:
        _send(session, QUERY_KILL, kind, floor, 0, 0)


def _cave_floor(session, step):
    return session.db.row(FLOORS, id=step["id"])


def may_enter(session, step):
    """A floor is open when it is the one after today's top."""
    row = _cave_floor(session, step)
    return not row or row["dfloor"] == _floor(session, _record(session).today.get(row["dtype"], 0)) + 1


def passed(session, step):
    row = _cave_floor(session, step)
    if not row:
        return False
    kind, record = row["dtype"], _record(session)
    # The floor's last foe has fallen: the fight is over, and the hero may be taken on to the next floor at once.
    if player := world.player_of(session):
        statuses.detach(player, statuses.Status.FIGHT)
    items.give(session, KINDS[kind], row["sweep"] - _summed(session, kind, row["dfloor"] - 1), force=True)
    record.today[kind] = row["id"]
    if row["dfloor"] > _floor(session, record.history.get(kind, 0)):
        record.history[kind] = row["id"]
    _report(session, kind)
    return True


dungeons.entry_checks.append(may_enter)
dungeons.finished.append(passed)


@hooks.login
def tell_tops(session):
    for kind in KINDS:
        _report(session, kind)
