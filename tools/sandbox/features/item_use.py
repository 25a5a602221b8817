"""What a player does with an item: using, dropping, merging and picking up. Also medicines and the life bank."""

import math
import random
from dataclasses import dataclass, field

from .. import Hook, action, command
from . import equipment, hero, item_trade, items, levels, messages, terrain, world
from .actors import Drop
from .hero import Attr
from .items import BAG, STORAGE, Inventory

DROP, USE, BUY, UNEQUIP, MERGE, SPLIT = 1, 2, 4, 6, 60, 63
ACTION_PICK_UP, ACTION_DRAW_LIFE, ACTION_COOLDOWNS, ACTION_BATCH_USE = 26, 32, 133, 3105
MEDICINE_SECONDS, LIFE_BANK_SECONDS = 5, 10
MEDICINES = 40001001, 40001002, 40002003, 40002004, 40003005, 40004006
LIFE_BANKS = 40012001, 40012002, 40013003, 40013004, 40014005, 40015006
COPPER, REIKI, EXP, KEY, STONE, REVIVE = 1, 6, 7, 95000001, 95000014, 95000217
PACKS = {95002001: [(MEDICINES[0], 5), (KEY, 1)], 95002002: [(COPPER, 1000)], 95002004: [(STONE, 20), (REVIVE, 1)],
         95002005: [(REIKI, 500)], 95000005: [(COPPER, 1000)], 95000186: [(EXP, 50000)],
         # the first recharge's thanks, and the stone bag and the pill box of the day's recharge gifts
         95001369: [(STONE, 20), (KEY, 5), (REIKI, 2000), (COPPER, 50000)], 95001690: [(STONE, 10)],
         95001682: [(MEDICINES[1], 10)],
         # the seven targets' chest, and the reiki pill of the day's recharge gifts and god travel's fourth box
         95020044: [(STONE, 20), (KEY, 2)], 95001153: [(REIKI, 1000)],
         # the divination's rare casket
         95000305: [(95000004, 5), (95020011, 1), (STONE, 10)]}
# The world bosses' chests, three ranks (participation, places 2 to 10, first) for each of the five level classes: a
# chest of class n holds n times the stones and the copper of its rank, as its text says.
WORLD_BOSS_CHESTS, WORLD_BOSS_CHEST_RANKS = 95020281, ((5, 10_000), (10, 20_000), (20, 50_000))
PACKS.update({WORLD_BOSS_CHESTS + 3 * (n - 1) + rank: [(STONE, stones * n), (COPPER, copper * n)]
              for n in range(1, 6) for rank, (stones, copper) in enumerate(WORLD_BOSS_CHEST_RANKS)})
LUCKY_BOX = 95002003
# The colour of the piece inside; the last is the seven targets' gift box, which holds a god piece.
CHESTS = {95020013: 3, 95020014: 4, 95001691: 8}
# Equipment comes in a tier every twenty levels (1, 20, 40 .. 120): a box gives the highest that the hero can wear.
TIER_STEP, TOP_TIER = 20, 6

NO_MORE_PILLS = "当前等阶无法再喂食丹药"  # as the growth tabs' pill tips say it
FULL_EXPERIENCE = "您已经达到经验上限，请不要再点击了！"  # as the prayer for experience says it
used = Hook()  # (session, item type, amount)
_effects = {}


@dataclass
class Cooldowns:
    medicine: float = 0  # when each ends
    life_bank: float = 0


@dataclass
class Luck:
    dice: random.Random = field(default_factory=lambda: random.Random(0))


def effect(*item_types):
    """Makes items usable: `function(session, template, amount)` acts and returns True, or returns False to refuse."""
    def decorate(function):
        _effects.update(dict.fromkeys(item_types, function))
        return function
    return decorate


def feed_pills(session, holder, god, amount, cap):
    """Counts `amount` more god (else demon) pills into a growth system's `gods` (`demons`) below `cap`: whether they
    fit, for an `effect` to answer. The bag's 使用 counts none of them, so a pill too many is told."""
    kind = "gods" if god else "demons"
    if getattr(holder, kind) + amount > cap:
        messages.tell(session, NO_MORE_PILLS)
        return False
    setattr(holder, kind, getattr(holder, kind) + amount)
    return True


def _may_use(session, item, row):
    character = session.character
    return (character[hero.Hero].level >= row["reqlevel"] and not 0 < item.expires <= session.clock.now()
            and (not row["profmask"] or row["profmask"] >> character.profession - 1 & 1))


def use(session, item_id, amount=1):
    item = session.character[Inventory].get(item_id, BAG)
    row = item and items.template(session.db, item.type)
    if not (row and 0 < amount <= item.amount and _may_use(session, item, row)):
        return
    if row["equipposition"]:
        return equipment.wear(session, item)
    cost = session.db.row("client_zr_base_itemdeduction", id=item.type)
    gold = amount * cost["emoney"] if cost else 0
    affordable = session.character[hero.Hero][Attr.EMONEY] >= gold
    if item.type in _effects and affordable and _effects[item.type](session, row, amount):
        if gold:
            hero.spend(session, Attr.EMONEY, gold)
        items.set_amount(session, item, item.amount - amount)
        used.run(session, item.type, amount)


def _drop(session, item_id):
    item = session.character[Inventory].get(item_id)
    if item and item.position in (BAG, STORAGE) and not items.has_flag(session.db, item, items.NO_DROPPING):
        items.set_amount(session, item, 0)


def _merge(session, source_id, target_id):
    source, target = map(session.character[Inventory].get, (source_id, target_id))
    if not (source and target and source is not target and source.position in (BAG, STORAGE)
            and (source.type, source.bound, source.position) == (target.type, target.bound, target.position)):
        return
    if (moved := min(source.amount, items.stack_limit(items.template(session.db, target.type)) - target.amount)) > 0:
        items.set_amount(session, target, target.amount + moved)
        items.set_amount(session, source, source.amount - moved)


def _split(session, item_id, amount):
    item = session.character[Inventory].get(item_id, BAG)
    if item and 0 < amount < item.amount and items.free_slots(session.character) > 0:
        items.set_amount(session, item, item.amount - amount)
        items.describe(session, items.stock(session.character, session.db, item.type, amount, bound=item.bound))


@command(items.MSG_ITEM)
def act_on_item(session, reader):
    act, item_id, target, data = reader.read("u16 u64 u64 u32")
    handlers = {DROP: lambda: _drop(session, item_id),
                USE: lambda: use(session, item_id),
                BUY: lambda: item_trade.buy(session, target, data),
                UNEQUIP: lambda: equipment.take_off(session, data),
                MERGE: lambda: _merge(session, item_id, target),
                SPLIT: lambda: _split(session, item_id, data)}
    handlers.get(act, lambda: session.sandbox.note_unknown(f"item action {act}"))()


@action(ACTION_BATCH_USE)
def use_many(session, request):
    use(session, request.p1, request.p3)


@action(ACTION_PICK_UP)
def pick_up(session, request):
    player = world.player_of(session)
    heap = player.stage.actors.get(request.p1) if player else None  # a client between maps may still reach for one
    if isinstance(heap, Drop) and heap.owner == player.id and terrain.distance(heap.cell, player.cell) <= world.VIEW:
        if items.give(session, heap.item_type or COPPER, heap.amount):
            world.remove(heap)


@action(ACTION_COOLDOWNS)
def tell_cooldowns(session, _=None):
    ends, now = session[Cooldowns], session.clock.now()
    left = (max(math.ceil(round(end - now, 3)), 0) for end in (ends.medicine, ends.life_bank))
    session.send_action(ACTION_COOLDOWNS, *left)


def _wound(session):
    """The life that a living hero lacks."""
    numbers = session.character[hero.Hero]
    return numbers[Attr.LIFE] and max(numbers[Attr.MAX_LIFE] - numbers[Attr.LIFE], 0)


@effect(*MEDICINES)
def heal(session, row, amount):
    """The cooldown goes out first, or a client that is still hurt would ask again at once. A refusal starts it too."""
    now = session.clock.now()
    ready = amount == 1 and now >= session[Cooldowns].medicine and _wound(session) > 0
    if now >= session[Cooldowns].medicine:
        session[Cooldowns].medicine = now + MEDICINE_SECONDS
        tell_cooldowns(session)
    if ready:
        hero.gain(session, Attr.LIFE, min(row["life"], _wound(session)))
    return ready


@effect(*LIFE_BANKS)
def fill_life_bank(session, row, amount):
    hero.gain(session, Attr.LIFE_BANK, row["life"] * amount)
    return True


@action(ACTION_DRAW_LIFE)
def draw_life(session, _):
    numbers = session.character[hero.Hero]
    if session.clock.now() >= session[Cooldowns].life_bank:
        session[Cooldowns].life_bank = session.clock.now() + LIFE_BANK_SECONDS
        drawn = min(numbers[Attr.LIFE_BANK], _wound(session))
        tell_cooldowns(session)
        hero.update(session, {Attr.LIFE: numbers[Attr.LIFE] + drawn, Attr.LIFE_BANK: numbers[Attr.LIFE_BANK] - drawn})


def unpacked(session, goods):
    """Gives what a bag or a box holds, or tells a bag too full for it why it stays shut."""
    if items.give_all(session, goods):
        return True
    messages.tell(session, "背包空间不足")
    return False


@effect(*PACKS)
def unpack(session, row, amount):
    goods = [(item_type, each * amount) for item_type, each in PACKS[row["id"]]]
    # The top level's full bar takes no more: the pill stays in the bag.
    if any(item_type == EXP for item_type, _ in goods) and not levels.room_left(session):
        messages.tell(session, FULL_EXPERIENCE)
        return False
    return unpacked(session, goods)


def wearable_tier(character):
    return min(character[hero.Hero].level // TIER_STEP, TOP_TIER)


@effect(LUCKY_BOX)
def draw_from_box(session, _, amount):
    dice, character = session[Luck].dice, session.character
    piece = items.piece(dice.randint(1, 12), wearable_tier(character), dice.randint(1, 3), character.profession)
    return unpacked(session, [(dice.choice([piece, STONE, KEY, MEDICINES[1]]), amount)])


@effect(*CHESTS)
def open_chest(session, row, amount):
    dice, character = session[Luck].dice, session.character
    tier = wearable_tier(character)
    return unpacked(session, [(items.piece(dice.randint(1, 12), tier, CHESTS[row["id"]], character.profession), 1)
                               for _ in range(amount)])
