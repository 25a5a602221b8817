"""Who plays the opening. Its scenes and fights are the client's; the server sees only their tasks."""

from .. import hooks
from . import client_control, login, maps, tasks, walking

FIRST_MAP = 1001
FIRST_TASK_AFTER = 4050
GUIDES_SLOT = 4


class Opening:
    skipped = False  # also by those from the creation stage


def _guide_texts(character):
    return character[client_control.Slots].texts


@hooks.created
def skip(character, db):
    """A character that a test or a tool makes has the opening and all guides behind it."""
    tasks.skip_to(character, db, FIRST_TASK_AFTER)
    _guide_texts(character)[GUIDES_SLOT] = "-".join(str(row["type"]) for row in db.rows("client_guide"))


@login.registered
def begin(session, character):
    """One from the creation stage has it all ahead."""
    if session.sandbox[Opening].skipped:
        return
    character[tasks.Journal].tasks.clear()
    _guide_texts(character).pop(GUIDES_SLOT, None)
    character[maps.Position].map = FIRST_MAP


@walking.jumped
def confirm_jump(session, *report):
    """The client flies on the phoenix at the second report of its jump."""
    if session.character[maps.Position].map == FIRST_MAP:
        session.send_action(walking.ACTION_JUMP, *report)
