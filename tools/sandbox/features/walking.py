"""The hero's steps and jumps. The client finds the way; a step onto blocked ground is kicked back."""

from .. import Hook, action, command
from . import world

MSG_WALK = 1005
ACTION_KICKBACK, ACTION_JUMP = 10, 14
UPDATE_MODE_CANCEL = 10

jumped = Hook()  # (session, landing, takeoff): the two cells as they were reported


def _packed(x, y):
    return x * 1000 + y


def kick_back(actor, cell=None):
    """Puts an actor on a cell at once, by default where it is. A hero's client then sets out again for its target."""
    world.place(actor, cell or actor.cell)
    world.broadcast_action(actor, ACTION_KICKBACK, *actor.cell)


@command(MSG_WALK)
def step(session, reader):
    _, x, y, _, mode = reader.read("u64 u16 u16 u8 u8")
    player = world.player_of(session)
    if not (player and player.stage):
        return
    if mode == UPDATE_MODE_CANCEL:
        world.stop(player, (x, y))  # may be a blocked cell whose corner the walk was cutting
    elif not player.stage.terrain.region((x, y)):
        kick_back(player)
    else:
        if player.walk:
            world.place(player, player.goal)
        world.move(player, (x, y))


@action(ACTION_JUMP)
def jump(session, _):
    player = world.player_of(session)
    if row := player.stage.terrain.jump_at(player.goal):
        report = _packed(row["tox"], row["toy"]), _packed(row["x"], row["y"])
        world.broadcast_action(player, ACTION_JUMP, *report)
        jumped.run(session, *report)
        world.place(player, (row["tox"], row["toy"]))
