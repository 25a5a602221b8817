"""A figure being built: bones, coloured shapes that each follow one bone, attach spots and clips."""

import math
from dataclasses import dataclass
from typing import Callable

from . import geometry


@dataclass
class Joint:
    parent: str
    at: tuple  # in the figure's space
    turn: tuple = (0, 0, 0)
    is_spot: bool = False


@dataclass
class Clip:
    """`pose(t)`, for t from 0 to 1, gives {joint: Euler angles} and {"@joint": offset from its place}."""

    seconds: float
    pose: Callable
    loops: bool = False


class Figure:
    def __init__(self):
        self.joints = {"base": Joint(None, (0, 0, 0))}
        self.parts = []  # (bone, colour, shape)
        self.clips = {}
        self.tappable = True
        self.evenly_lit = set()  # colours whose faces all turn a little to the light, so that skin has no hard shadow

    def bone(self, name, parent, at):
        self.joints[name] = Joint(parent, at)

    def spot(self, name, parent, at, turn=(0, 0, 0)):
        self.joints[name] = Joint(parent, at, turn, is_spot=True)

    def add(self, bone, color, *shapes):
        self.parts += [(bone, color, shape) for shape in shapes]

    def bone_pair(self, name, parent, at):
        """NAME_l at `at`, and NAME_r across from it."""
        for side, sign in (("_l", 1), ("_r", -1)):
            self.bone(name + side, parent + side if parent + side in self.joints else parent, (at[0] * sign, *at[1:]))

    def add_pair(self, bone, color, *shapes):
        self.add(bone + "_l", color, *shapes)
        self.add(bone + "_r", color, *map(geometry.mirrored, shapes))

    def actor_spots(self, chest, height):
        """The spots that every actor needs. `chest` is the bone on which hits land."""
        if "root" not in self.joints:
            self.spot("root", None, (0, 0, 0))
        self.spot("headname", None, (0, height + 0.25, 0))
        self.spot("head_effect", None, (0, height + 0.1, 0))
        for name in ("hurt", "chest_effect"):
            self.spot(name, chest, self.joints[chest].at)

    def saddle(self, bone, at):
        """Makes it a mount. Riders are attached a quarter turn round, which the spot takes back."""
        self.spot("root", bone, at, (0, 90, 0))
        self.spot("zuoqi_root", None, (0, 0, 0))


def wave(t, phase=0.0):
    return math.sin(math.tau * (t + phase))


def blend(first, second, share):
    rest = (0, 0, 0)
    return {name: tuple(a + (b - a) * share for a, b in zip(first.get(name, rest), second.get(name, rest)))
            for name in first | second}


def keyed(seconds, *keys):
    """A clip that eases through (t, pose) keys."""

    def pose(t):
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if t <= end:
                share = (t - start) / (end - start)
                return blend(first, second, share * share * (3 - 2 * share))
        return keys[-1][1]

    return Clip(seconds, pose)


def strike(rest, windup, blow, seconds=0.7):
    """Winds up, strikes at about two fifths of the time, and recovers."""
    return keyed(seconds, (0, rest), (0.26, rest | windup), (0.44, rest | blow), (0.66, rest | blow), (1, rest))


def add_attacks(figure, attacks):
    """Fills the skill clips with the given ones in turn."""
    figure.clips["magic"] = attacks[0]
    for number in range(10):
        figure.clips[f"magic{number}"] = attacks[number % len(attacks)]


def add_reactions(figure, rest, flinch, fallen, height):
    """Being hit, dying and appearing, for a figure `height` tall."""
    figure.clips["hurt"] = keyed(0.35, (0, rest), (0.3, rest | flinch), (1, rest))
    figure.clips["die"] = keyed(0.9, (0, rest), (0.25, rest | flinch), (0.75, rest | fallen), (1, rest | fallen))
    figure.clips["appear"] = keyed(1.0, (0, rest | {"@base": (0, height, 0)}), (0.5, rest), (0.65, rest | flinch),
                                   (1, rest))
