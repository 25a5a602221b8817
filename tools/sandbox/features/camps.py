"""Camps: a hero without one chooses it, or leaves it to the server, when it takes the camp quest. Once chosen it
stays."""

from .. import action, hooks
from . import hero, inhabitants, tasks, world

ACTION_CAMP_CHOICE = 80
CAMP_QUEST = 101  # the quest type that asks for the camp
ANY, XIAN, YAO = 0, 1, 2


def _fewer(session):
    """The server's pick: the camp that has fewer heroes, the first on a tie. The townsfolk whom a play sandbox keeps
    as characters for their guilds are the sandbox's, not players, and do not weigh on it."""
    counts = {XIAN: 0, YAO: 0}
    for character in session.sandbox.characters:
        if character[hero.Hero].country in counts and not inhabitants.is_kept_stroller(character):
            counts[character[hero.Hero].country] += 1
    return min(counts, key=lambda camp: (counts[camp], camp))


@action(ACTION_CAMP_CHOICE)
def choose(session, request):
    me = session.character[hero.Hero]
    if me.country == 0 and request.p1 in (ANY, XIAN, YAO):
        me.country = request.p1 or _fewer(session)
        for task_id, task in list(session.character[tasks.Journal].tasks.items()):
            row = session.db.row(tasks.TASKS, id=task_id)
            if row and row["type"] == CAMP_QUEST and task.state == tasks.State.ACCEPTED:
                tasks.set_state(session, task_id, tasks.State.FINISHABLE)
        # Those around him see the camp's mark over his name, and may strike him in camp fights, from now on.
        if player := world.player_of(session):
            world.refresh(player)
    session.send_action(ACTION_CAMP_CHOICE, me.country)


@hooks.veteran
def chosen_long_ago(character, db):
    """A hero of his level took the camp quest long since: he is one of the immortals, and the quest is done."""
    character[hero.Hero].country = XIAN
    character[tasks.Journal].tasks.update(
        {row["id"]: tasks.Task(tasks.State.FINISHED, times=1) for row in db.rows(tasks.TASKS, type=CAMP_QUEST)})
