"""The clips of the two-legged skeleton. About x, a negative angle swings a limb forwards; about z, a positive one
swings it towards the figure's left."""

from dataclasses import dataclass

from .figure import Clip, add_attacks, add_reactions, keyed, strike, wave
from .geometry import add

_SEAT_DROP = (0, -0.86, 0)  # from standing to sitting on the origin
_EASY = {"arm_l": (0, 0, 9), "arm_r": (0, 0, -9), "forearm_l": (-14, 0, 0), "forearm_r": (-14, 0, 0),
         "thigh_l": (0, 0, 3), "thigh_r": (0, 0, -3)}
_LUNGE = {"@base": (0, -0.1, 0.22), "thigh_l": (-42, 0, 5), "shin_l": (40, 0, 0), "thigh_r": (26, 0, -5),
          "shin_r": (14, 0, 0), "cloak": (28, 0, 0)}
_CROUCH = {"@base": (0, -0.2, 0), "thigh_l": (-45, 0, 10), "shin_l": (75, 0, 0), "thigh_r": (-30, 0, -10),
           "shin_r": (70, 0, 0), "chest": (20, 0, 0)}
_ALOFT = {"thigh_l": (-65, 0, 4), "shin_l": (100, 0, 0), "thigh_r": (12, 0, -4), "shin_r": (30, 0, 0),
          "arm_l": (15, 0, 70), "arm_r": (15, 0, -70), "cloak": (40, 0, 0)}
_SPREAD = {"arm_l": (0, 0, 85), "arm_r": (0, 0, -85), "forearm_l": (0, 0, 0), "forearm_r": (20, 0, 0),
           "cloak": (45, 0, 0)}
_RAISED = {"arm_r": (-150, 0, -15), "forearm_r": (-30, 0, 0), "chest": (-12, -20, 0)}

# Blows, as (wind-up, strike).
_CHOP = _RAISED, _LUNGE | {"arm_r": (-40, 15, 0), "forearm_r": (20, 0, 0), "chest": (22, 22, 0), "arm_l": (30, 0, 25)}
_SWEEP = ({"arm_r": (10, -30, -80), "forearm_r": (-10, 0, 0), "chest": (0, -50, 0)},
          _LUNGE | {"arm_r": (-10, 100, -80), "forearm_r": (30, 0, 0), "chest": (10, 45, 0)})
_SCISSOR = ({"arm_l": (-140, 0, 35), "arm_r": (-140, 0, -35), "chest": (-14, 0, 0)},
            _LUNGE | {"arm_l": (-35, -30, 0), "arm_r": (-35, 30, 0), "forearm_l": (15, 0, 0), "forearm_r": (15, 0, 0),
                      "chest": (24, 0, 0)})
_SLAM = (_RAISED | _ALOFT | {"@base": (0, 0.8, 0.1), "arm_r": (-165, 0, -10)},
         _CHOP[1] | _CROUCH | {"chest": (38, 10, 0)})
_PUSH = ({"arm_l": (30, 0, 20), "forearm_l": (-100, 0, 0), "chest": (-6, 35, 0)},
         _LUNGE | {"arm_l": (-92, 20, 0), "forearm_l": (0, 0, 0), "chest": (8, -28, 0)})
_INVOKE = (_CROUCH, {"@base": (0, 0.35, 0), "arm_l": (-20, 0, 135), "arm_r": (-95, 0, -35), "forearm_r": (-5, 0, 0),
                     "chest": (-14, 0, 0), "skull": (-14, 0, 0), "shin_l": (40, 0, 0), "cloak": (30, 0, 0)})
_AIM = {"chest": (0, 55, 0), "skull": (0, -50, 0), "arm_r": (-90, -55, 0), "forearm_r": (0, 0, 0),
        "thigh_r": (-18, 0, -8), "thigh_l": (14, 0, 10)}
_SHOOT = (_AIM | {"arm_l": (-85, -20, 0), "forearm_l": (0, 0, -120)},
          _AIM | {"arm_l": (-70, 45, 0), "forearm_l": (0, 0, -50), "@base": (0, 0, -0.08)})
_VOLLEY = tuple(pose | {"arm_r": (-125, -55, 0), "skull": (-25, -50, 0), "@base": (0, 0.3, 0)} for pose in _SHOOT)


@dataclass(frozen=True)
class Style:
    guard: dict  # how the arms are held at rest
    blows: tuple


STYLES = {
    "plain": Style({}, (_CHOP, _PUSH, _SLAM)),
    "sabre": Style({"arm_r": (-4, -58, -10), "forearm_r": (-26, 0, 0), "thigh_l": (-6, 0, 7), "thigh_r": (5, 0, -7)},
                   (_CHOP, _SWEEP, _SLAM)),
    "bow": Style({"arm_r": (-6, -62, -4), "forearm_r": (-52, 0, 0)}, (_SHOOT, _SHOOT, _VOLLEY)),
    "swords": Style({"arm_l": (14, 35, 20), "arm_r": (14, -35, -20), "forearm_l": (8, 0, 0), "forearm_r": (8, 0, 0)},
                    (_SWEEP, _SCISSOR, _CHOP)),
    "staff": Style({"arm_r": (-8, -52, 0), "forearm_r": (-72, 0, 0), "forearm_l": (-50, -40, 0)},
                   (_PUSH, _CHOP, _INVOKE)),
}


def add_clips(figure, style):
    rest, clips = _EASY | style.guard, figure.clips
    clips["stand"] = _breathing(rest)
    clips["stand1"] = _breathing(rest | {"base": (0, 14, 0), "skull": (0, -12, 0), "cloak": (10, 0, 0)})
    clips["idle"] = Clip(4, lambda t: _plus(clips["stand"].pose(t * 2), {"skull": (0, 28 * wave(t), 0)}), loops=True)
    clips["walk"] = Clip(0.9, lambda t: _stride(rest, t, 0.5), loops=True)
    clips["run"] = Clip(0.6, lambda t: _stride(rest, t, 1), loops=True)
    clips["jump"] = keyed(1.1, (0, rest | _CROUCH), (0.2, rest | _ALOFT), (0.65, rest | _ALOFT), (0.78, rest | _CROUCH),
                          (1, rest))
    clips["prepare"] = keyed(0.6, (0, rest), (0.5, rest | style.blows[0][0]), (1, rest | style.blows[0][0]))
    _add_seated(clips, rest)
    add_attacks(figure, [*(strike(rest, *blow) for blow in style.blows), _whirl(rest)])
    add_reactions(figure, rest, {"chest": (-20, 0, 0), "skull": (-14, 0, 0), "@base": (0, 0, -0.1)},
                  {"base": (-88, 0, 0), "@base": (0, 0.2, 0.5), "arm_l": (0, 0, 55), "arm_r": (0, 0, -70),
                   "forearm_r": (0, -85, 0), "forearm_l": (0, 85, 0), "thigh_l": (-18, 0, 8), "shin_l": (30, 0, 0),
                   "cloak": (-14, 0, 0)}, 2)
    clips["magic10"] = _entrance(rest, style.blows[-1], clips["stand1"].pose(0))


def _plus(pose, changes):
    return pose | {name: add(pose.get(name, (0, 0, 0)), change) for name, change in changes.items()}


def _breathing(pose):
    return Clip(2.4, lambda t: _plus(pose, {
        "chest": (1.6 * wave(t), 0, 0), "@chest": (0, 0.008 * wave(t, 0.5), 0), "skull": (-1.5 * wave(t, 0.1), 0, 0),
        "arm_l": (0, 0, 2 * wave(t, 0.4)), "arm_r": (0, 0, -2 * wave(t, 0.4)), "cloak": (3 + 3 * wave(t, 0.2), 0, 0),
    }), loops=True)


def _stride(rest, t, pace):
    swing = wave(t) * pace
    return _plus(rest, {
        "@base": (0, 0.05 * pace * wave(2 * t, 0.75), 0), "hips": (7 * pace, 7 * swing, 0),
        "chest": (8 * pace, -15 * swing, 0), "skull": (-10 * pace, 8 * swing, 0),
        "cloak": (24 * pace + 6 * wave(2 * t), 0, 0),
        "thigh_l": (-44 * swing - 14 * pace, 0, 0), "shin_l": (pace * (44 + 40 * wave(t, 0.33)), 0, 0),
        "thigh_r": (44 * swing - 14 * pace, 0, 0), "shin_r": (pace * (44 - 40 * wave(t, 0.33)), 0, 0),
        "arm_l": (42 * swing, 0, 0), "forearm_l": (-35 * pace, 0, 0), "arm_r": (12 * pace - 24 * swing, 0, 0)})


def _add_seated(clips, rest):
    lowered = {"@base": _SEAT_DROP, "@headname": _SEAT_DROP, "@head_effect": _SEAT_DROP}
    astride = rest | lowered | {"thigh_l": (-58, 32, 0), "thigh_r": (-58, -32, 0), "shin_l": (62, 0, 0),
                                "shin_r": (62, 0, 0), "arm_l": (-30, 0, 0), "forearm_l": (-45, -25, 0),
                                "cloak": (25, 0, 0)}
    clips["ride"] = _breathing(astride)
    clips["rrun"] = Clip(0.6, lambda t: _plus(astride, {"chest": (16 + 4 * wave(t), 0, 0), "skull": (-12, 0, 0),
                                                        "cloak": (20 + 8 * wave(t, 0.2), 0, 0)}), loops=True)
    clips["sit"] = _breathing(_EASY | lowered | {
        "thigh_l": (-85, 45, 0), "thigh_r": (-85, -45, 0), "shin_l": (0, 0, -125), "shin_r": (0, 0, 125),
        "arm_l": (-25, 0, 10), "arm_r": (-25, 0, -10), "cloak": (45, 0, 0)})


def _whirl(rest):
    return keyed(0.9, (0, rest), (0.2, rest | _CROUCH | {"base": (0, -40, 0)}),
                 (0.45, rest | _SPREAD | {"base": (0, 200, 0), "@base": (0, 0.3, 0)}),
                 (0.75, rest | _SPREAD | {"base": (0, 360, 0)}), (1, rest | {"base": (0, 360, 0)}))


def _entrance(rest, blow, final):
    turned = {"base": (0, 360, 0)}
    return keyed(2.0, (0, rest | _ALOFT | {"@base": (0, 2.2, -1.2)}), (0.24, rest | _CROUCH | turned),
                 (0.34, rest | _CROUCH | turned), (0.5, rest | blow[0] | turned), (0.6, rest | blow[1] | turned),
                 (0.78, rest | blow[1] | turned), (1, _plus(final, turned)))
