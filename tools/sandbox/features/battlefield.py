"""The battlefield (action 3077, strings 3072 and 3073): one map of bosses that every hero shares, entered three times
a day for free (once more from VIP 4, as its VIP page promises) and then with a ticket.

On the map a hero carries protective qi: each death costs 50 of it and the hero rises in the safe area; with none left
it hurts nothing, and dying again sends it home once the game has counted down the seconds before it. Leaving clears
the qi. A boss leaves its row's drops for its killer and comes back its row's "refreshtime" after it fell; everyone
online hears of the deaths and returns.

The map is open at the hours and on the weekdays that the rank of gods and the week's calendar give it: outside them
an entry is refused, and when its hour is over everyone still there is sent back as if he had left."""

from dataclasses import field

from .. import action, hooks, kept, saved
from ..characters import NOT_KEPT
from . import bosses, combat, hero, items, maps, messages, rank_gods, vip, world
from .actors import Monster, Player

ACTION_BATTLE_FIELD = 3077
STRING_BOSSES, STRING_KILLERS = 3072, 3073
QUERY_BOSS, QUERY_DATA, QUERY_ENTER, QUERY_EXIT, QUERY_KILLERS, QUERY_XIANQI = 1, 2, 3, 4, 7, 8
MAP = 30123
TICKET = 95001112
FREE_ENTRIES = 3
MORE_FREE_VIP = 4  # the VIP level from which a hero has one free entry more
# A used-up qi goes out as -2: the game refuses a strike at a boss from there with its boss reminder, where at -1 it
# told a hero striking one that he could not hurt the small monsters, which this map has none of.
FULL_XIANQI, DEATH_COST, USED_UP = 50, 50, -2
# A hero whose qi is used up is told so, and his trace panel counts ten seconds down before it asks to leave; the map
# sends him home itself only when no such request comes.
EXIT_COUNTDOWN, EXIT_GRACE = 10, 3
KILLERS_KEPT = 10
NOT_OPEN = "当前不在活动时间段内，无法进入"
MOMENT = "%Y%m%d%H%M%S"
BOSSES = "client_challengeboss"
MONSTERS = "client_zr_base_monstertype"


@saved("battlefield")
class Entries:
    day: str = ""
    used: int = 0  # free entries used on `day`
    back: list[int] = field(default_factory=list)  # map, x, y to return to
    qi: int = 0  # the protective qi while on the battlefield, which a new login there finds again


@kept("battlefield_bosses")
class Bosses:
    """The shared map's bosses: when each comes back, and who killed it. A restart brings every boss back."""
    revivals: dict[int, float] = field(default_factory=dict, metadata=NOT_KEPT)  # monster type -> the clock's time
    killers: dict[int, list[str]] = field(default_factory=dict)


def _rows(sandbox):
    return sandbox.db.query(f"select * from {BOSSES} where mapid = ? order by id", MAP)


def _entries(session):
    return session.daily(Entries, used=0)


def _boss_text(sandbox):
    fallen, now = sandbox[Bosses], sandbox.clock.now()
    entries = []
    for row in _rows(sandbox):
        left = max(0, round(fallen.revivals.get(row["monsterType"], 0) - now))
        entries.append(f"{row['monsterType']}={0 if left else 1}={left}")
    return "".join(entry + "|" for entry in entries)


def _tell_everyone(sandbox):
    text = _boss_text(sandbox)
    for server in sandbox.servers.values():
        for session in server.players():
            session.send_string(STRING_BOSSES, text)


def _send_qi(session):
    session.send_action(ACTION_BATTLE_FIELD, QUERY_XIANQI, session.character[Entries].qi)


def _on_map(session):
    player = world.player_of(session)
    return bool(player and player.stage and player.stage.map == MAP)


@world.opened
def fill(stage):
    if stage.map != MAP or stage.is_instance:
        return
    for row in _rows(stage.sandbox):
        if stage.sandbox[Bosses].revivals.get(row["monsterType"], 0) <= stage.clock.now():
            _spawn(stage, row["monsterType"])


def _stages(sandbox):
    """The battlefields that are open, one a server: they share their bosses."""
    stages = sandbox[world.World].stages
    return [stages[server.id, MAP] for server in sandbox.servers.values() if (server.id, MAP) in stages]


def _spawn(stage, monster_type):
    monster = stage.sandbox.db.row(MONSTERS, id=monster_type)
    boss = world.spawn(stage, monster_type, (monster["posx"], monster["posy"]), radius=0)
    boss.steadfast = True  # every hero on the map fights it: one who falls or leaves takes nobody's blows with him


@action(ACTION_BATTLE_FIELD)
def battlefield(session, request):
    if request.p1 == QUERY_BOSS:
        session.send_string(STRING_BOSSES, _boss_text(session.sandbox))
    elif request.p1 == QUERY_DATA:
        _send_entries(session)
    elif request.p1 == QUERY_ENTER:
        _enter(session)
    elif request.p1 == QUERY_EXIT:
        _leave(session)
    elif request.p1 == QUERY_KILLERS:
        killers = session.sandbox[Bosses].killers.get(request.p2, [])
        session.send_string(STRING_KILLERS, f"{request.p2}|" + "".join(killer + "|" for killer in killers))
    elif request.p1 == QUERY_XIANQI:
        _send_qi(session)


def free_entries(character, db):
    level = vip.level_of(db, character[vip.Vip].growth)
    return FREE_ENTRIES + (level >= MORE_FREE_VIP)


def _send_entries(session):
    free = free_entries(session.character, session.db)
    session.send_action(ACTION_BATTLE_FIELD, QUERY_DATA, 0, free, _entries(session).used)


def _enter(session):
    player = world.player_of(session)
    if not player or _on_map(session) or player.stage.is_instance:
        return
    if rank_gods.closing(session, rank_gods.BATTLEFIELD) is None:
        messages.tell(session, NOT_OPEN)
        return
    record = _entries(session)
    if record.used < free_entries(session.character, session.db):
        record.used += 1
    elif not items.take(session, TICKET):
        return
    at = session.character[maps.Position]
    record.back = [at.map, at.x, at.y]
    session.character[Entries].qi = FULL_XIANQI
    maps.teleport(session, MAP)
    _send_entries(session)
    if rank_gods.running(session, rank_gods.BATTLEFIELD):
        rank_gods.complete(session, rank_gods.BATTLEFIELD)


def _leave(session):
    if not _on_map(session):
        return
    player = world.player_of(session)
    if player.life <= 0:
        combat.revive(player)
    session.character[Entries].qi = 0
    _send_qi(session)
    back = session.character[Entries].back or [maps.TOWN, 0, 0]
    maps.teleport(session, back[0], tuple(back[1:]) if back[1] else None)


@combat.killed
def boss_falls(session, monster):
    stage = monster.stage
    if stage.map != MAP or not monster.is_boss:
        return
    sandbox = session.sandbox
    row = sandbox.db.row(BOSSES, monsterType=monster.type)
    wait = row["refreshtime"] if row else 60
    bosses.lay_drops(session, monster, row)
    fallen = sandbox[Bosses]
    fallen.revivals[monster.type] = stage.clock.now() + wait
    power = combat.fight_power(session.character, sandbox.db)
    record = f"{session.clock.local().strftime(MOMENT)}-{session.character.id}-{session.character.name}-{power}"
    fallen.killers[monster.type] = ([record] + fallen.killers.get(monster.type, []))[:KILLERS_KEPT]
    for other in _stages(sandbox):
        for each in other.all(Monster):
            if each.type == monster.type and other is not stage:
                world.remove(each)
    _tell_everyone(sandbox)
    sandbox.clock.after(wait, lambda: _revive(sandbox, monster.type))


def _revive(sandbox, monster_type):
    for stage in _stages(sandbox):
        if not any(monster.type == monster_type and monster.life > 0 for monster in stage.all(Monster)):
            _spawn(stage, monster_type)
    _tell_everyone(sandbox)


@combat.slain
def hero_falls(killer, victim):
    if not isinstance(victim, Player) or not victim.session or victim.stage.map != MAP:
        return
    session = victim.session
    record = session.character[Entries]
    if record.qi <= 0:
        record.qi = USED_UP
        _send_qi(session)
        session.after(EXIT_COUNTDOWN + 1 + EXIT_GRACE, lambda: _leave(session) if record.qi == USED_UP else None)
        return
    record.qi -= DEATH_COST
    _send_qi(session)


@combat.capping
def spent(attacker, victim):
    """With the qi used up, a hero's blows hurt nothing; the least a blow can do is one point. A cap, not a weaker
    attack: a skill's own fixed damage comes on top of the attack."""
    session = getattr(attacker, "session", None)
    if session and _on_map(session) and session.character[Entries].qi <= 0:
        return 1
    return None


@maps.arrived
def arrived(session):
    if not _on_map(session):
        session.character[Entries].qi = 0
        return
    # Once here, on an entry or at a login on the map, the hero stays until the hour's end; a login after it finds
    # the battlefield over at once.
    closing = rank_gods.closing(session, rank_gods.BATTLEFIELD)
    left = (closing - session.clock.local()).total_seconds() if closing else 0
    session.after(left, lambda: _close(session))


def _close(session):
    if _on_map(session) and rank_gods.closing(session, rank_gods.BATTLEFIELD) is None:
        messages.tell(session, bosses.CLOSED)
        _leave(session)


def slay(sandbox, monster_type, killer_name, killer_id=0, power=0):
    """Another hero's kill of a boss, for those who watch the list."""
    for server in sandbox.servers.values():
        stage = world.stage_of(server, MAP)
        for monster in stage.all(Monster):
            if monster.type == monster_type:
                world.remove(monster)
    row = sandbox.db.row(BOSSES, monsterType=monster_type)
    fallen = sandbox[Bosses]
    fallen.revivals[monster_type] = sandbox.clock.now() + row["refreshtime"]
    record = f"{sandbox.clock.local().strftime(MOMENT)}-{killer_id}-{killer_name}-{power}"
    fallen.killers[monster_type] = [record] + fallen.killers.get(monster_type, [])
    _tell_everyone(sandbox)
    sandbox.clock.after(row["refreshtime"], lambda: _revive(sandbox, monster_type))


@hooks.veteran(order=1)  # after the bag is packed
def tickets(character, db):
    items.stock(character, db, TICKET, 3)
