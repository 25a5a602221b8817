"""The tasks of the task table: talks with NPCs, kills, gathering, using an item, and handing in."""

from dataclasses import dataclass, field
from enum import IntEnum

from .. import Hook, action, command, hooks, pack, saved, wire
from . import combat, hero, item_use, items, messages, terrain, world
from .actors import Monster

TASKS, NPCS = "client_zr_base_task", "client_zr_base_npc"
MSG_DIALOG, MSG_TASK = 1015, 1018
ACTION_GATHER, ACTION_QUERY_CHAPTERS = 25, 60
QUERY_ALL, UPDATE, DROP, FAILED, SET_STATE, REMOTE_FINISH, DIRECT_FINISH = 1, 2, 3, 5, 6, 7, 8
TALK, TEXT, LINK, ANSWER = 1, 2, 3, 10
OP_ACCEPT, OP_FINISH = 1000, 1005
MAIN = 1
NOBODY = 5
LINE_NPC_BASE = 1_200_000
HEAD, HEAD_BYTES = "u8 u64 u64 u8", 18
TALK_CELLS, GATHER_CELLS = 12, 8  # more than the client allows itself, since a walk reaches the server late
EXPERIENCE, COPPER, BOUND_GOLD = 7, 1, 4
LANTERN = 95009005

accepted = Hook()  # (session, task row): after the client has been told
finished = Hook()  # (session, task row): after the rewards


class State(IntEnum):
    ACCEPTED, FINISHABLE, FINISHED = 1, 2, 3


class Type(IntEnum):
    TALK, BRING, KILL, LOOT, GATHER, USE, SIMULATED = 1, 2, 3, 4, 6, 9, 11


@dataclass
class Task:
    state: int = State.ACCEPTED
    progress: list[int] = field(default_factory=lambda: [0, 0, 0])
    times: int = 0


@saved("tasks")
class Journal:
    tasks: dict[int, Task] = field(default_factory=dict)

    def state_of(self, task_id):
        return self.tasks[task_id].state if task_id in self.tasks else 0


def skip_to(character, db, task_id):
    """Finishes all that leads up to a task, without rewards and without telling a client."""
    while task_id := db.row(TASKS, id=task_id)["pretask"]:
        character[Journal].tasks[task_id] = Task(State.FINISHED, times=1)


def _send(session, kind, task_ids):
    tasks = session.character[Journal].tasks
    records = [pack("u64 u8 u16*3 u16 u16", key, tasks[key].state, *tasks[key].progress, tasks[key].times)
               for key in task_ids]
    for batch in wire.batches(records, HEAD_BYTES):
        session.send(MSG_TASK, pack(HEAD, kind, 0, 0, len(batch)), *batch)


def set_state(session, task_id, state):
    session.character[Journal].tasks[task_id].state = state
    _send(session, UPDATE, [task_id])


def can_accept(character, row):
    journal = character[Journal]
    held = journal.tasks.get(row["id"])
    return (row["minlev"] <= character[hero.Hero].level <= row["maxlev"]
            and (not held or held.state == State.FINISHED and held.times < row["times"])
            and (not row["pretask"] or journal.state_of(row["pretask"]) == State.FINISHED))


def accept(session, row):
    if not can_accept(session.character, row):
        return
    if row["type"] == Type.USE and not items.give(session, row["item1"], bound=True):
        return messages.tell(session, "背包空间不足，无法接受任务！")
    tasks = session.character[Journal].tasks
    tasks[row["id"]] = Task(times=tasks.get(row["id"], Task()).times)
    set_state(session, row["id"], State.FINISHABLE if row["type"] in (Type.TALK, Type.BRING) else State.ACCEPTED)
    accepted.run(session, row)


def rewards_of(character, row):
    goods = [(EXPERIENCE, row["prizeexp"]), (COPPER, row["prizemoney"]), (BOUND_GOLD, row["prizeemoney2"]),
             (row[f"prizeitem{character.profession}"], row[f"prizeitemnum{character.profession}"])]
    return [(item_type, amount) for item_type, amount in goods if item_type and amount]


def finish(session, row):
    journal = session.character[Journal]
    if journal.state_of(row["id"]) != State.FINISHABLE:
        return
    if not items.give_all(session, rewards_of(session.character, row), bound=True):
        return messages.tell(session, "背包空间不足，无法领取任务奖励！")
    journal.tasks[row["id"]] = Task(times=journal.tasks[row["id"]].times + 1)  # a finished task has no counts
    set_state(session, row["id"], State.FINISHED)
    finished.run(session, row)


def _under_way(session, *types):
    """The accepted tasks of these types, each with its row."""
    held = [(task, session.db.row(TASKS, id=key)) for key, task in session.character[Journal].tasks.items()
            if task.state == State.ACCEPTED]
    return [(task, row) for task, row in held if row and row["type"] in types]


def _count(session, monster_type, *types):
    """Counts one monster for every task of these types that still needs it; gives whether any did."""
    counted = False
    for task, row in _under_way(session, *types):
        goals = [(row[f"monster{n}"], row[f"amount{n}"]) for n in (1, 2, 3)]
        needs = [n for n, (wanted, amount) in enumerate(goals) if wanted == monster_type and task.progress[n] < amount]
        if needs:
            task.progress[needs[0]] += 1
            done = all(count >= amount for count, (_, amount) in zip(task.progress, goals))
            set_state(session, row["id"], State.FINISHABLE if done else State.ACCEPTED)
            counted = True
    return counted


@combat.killed
def count_kill(session, monster):
    _count(session, monster.type, Type.KILL, Type.LOOT)


@action(ACTION_GATHER)
def gather(session, request):
    player = world.player_of(session)
    # The gathering bar runs out by itself, also in a client that has meanwhile left the world.
    thing = player and player.stage.actors.get(request.p1)
    if not isinstance(thing, Monster) or terrain.distance(player.cell, thing.cell) > GATHER_CELLS:
        return
    if player.life <= 0:
        return  # the bar of a hero who has fallen meanwhile gathers nothing
    if any(row["monster1"] == thing.type for _, row in _under_way(session, Type.GATHER)):
        world.remove(thing)  # first, so that the client turns to another
        _count(session, thing.type, Type.GATHER)


def _stands_at(session, row):
    player = world.player_of(session)
    return player.stage.map == row["mapid"] and terrain.distance(player.cell, (row["posx"], row["posy"])) <= TALK_CELLS


@item_use.effect(LANTERN)
def use_for_task(session, template, _):
    """Uses a task's item where its row says."""
    for _, row in _under_way(session, Type.USE):
        if row["item1"] == template["id"] and _stands_at(session, row):
            set_state(session, row["id"], State.FINISHABLE)
            return True
    messages.tell(session, "不能在这里使用。")
    return False


def _is_beside(session, npc_id):
    npc = session.db.row(NPCS, id=npc_id)
    return npc_id == NOBODY or bool(npc and _stands_at(session, npc))


def _offer(session, npc_id):
    """Shows the first task that the NPC takes back or, failing that, gives."""
    character = session.character
    offers = [(row, OP_FINISH, row["finishtext"], "完成任务") for row in session.db.rows(TASKS, finishnpc=npc_id)
              if character[Journal].state_of(row["id"]) == State.FINISHABLE]
    offers += [(row, OP_ACCEPT, row["accepttext"], "接受任务") for row in session.db.rows(TASKS, startnpc=npc_id)
               if can_accept(character, row)]
    for row, option, text, caption in offers[:1]:
        session.send(MSG_DIALOG, pack("u8 u32 u64 i32 u64 text", TEXT, 0, npc_id, -1, row["id"], text))
        session.send(MSG_DIALOG, pack("u8 u32 u64 i32 u64 text", LINK, 0, npc_id, option, row["id"], caption))


@command(MSG_DIALOG)
def talk(session, reader):
    step, _, npc_id, option, task_id = reader.read("u8 u32 u64 u32 u64")
    if npc_id >= LINE_NPC_BASE:
        npc_id = (npc_id - LINE_NPC_BASE) // 10
    row = session.db.row(TASKS, id=task_id)
    if step == TALK:
        _offer(session, npc_id)
    elif step == ANSWER and row and _is_beside(session, npc_id):
        if option == OP_ACCEPT and npc_id == row["startnpc"]:
            accept(session, row)
        elif option == OP_FINISH and npc_id == row["finishnpc"]:
            finish(session, row)


@command(MSG_TASK)
def task_action(session, reader):
    kind, task_id, _, value = reader.read(HEAD)
    journal, row = session.character[Journal], session.db.row(TASKS, id=task_id)
    if kind == QUERY_ALL:
        _send(session, QUERY_ALL, journal.tasks)
    elif not row or journal.state_of(task_id) not in (State.ACCEPTED, State.FINISHABLE):
        return
    elif kind in (DROP, FAILED):
        if journal.tasks[task_id].times:
            journal.tasks[task_id].state = State.FINISHED
        else:
            del journal.tasks[task_id]
        session.send(MSG_TASK, pack(HEAD, kind, task_id))
    elif kind == SET_STATE and value == State.FINISHABLE and row["type"] == Type.SIMULATED:
        if journal.state_of(task_id) == State.ACCEPTED:
            journal.tasks[task_id].progress[0] = row["amount1"]
            set_state(session, task_id, State.FINISHABLE)
    elif kind in (REMOTE_FINISH, DIRECT_FINISH):
        finish(session, row)


@action(ACTION_QUERY_CHAPTERS)
def list_chapters(session, _):
    """The sample has no chapter goals, so there is nothing to report."""


@hooks.veteran
def been_everywhere(character, db):
    """The whole main story is done; the townsfolk's errands are still to be had."""
    # Other features may have given the veteran errands of their own already.
    character[Journal].tasks.update({row["id"]: Task(State.FINISHED, times=1) for row in db.rows(TASKS, sort=MAIN)})
