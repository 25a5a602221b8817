"""Particle effects: a record names one or more families, and each family adds its emitters to the template."""

import math
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

from . import colors
from .records import numbers

_ADDITIVE, _BLENDED = "Mobile/Particles/Additive", "Mobile/Particles/Alpha Blended"
_FADE_OUT = "0:#ffffff 0.45:#ffffff 1:#ffffff00"
_SWELL = "0:#ffffff00 0.25:#ffffff 0.6:#ffffff 1:#ffffff00"
_LAST_MOMENT = "0:#ffffff 0.8:#ffffff 1:#ffffff00"
_CROSS_FADE = "0:#ffffff00 0.5:#ffffff 1:#ffffff00"


@dataclass(frozen=True)
class Effect:
    record: object
    color: str
    size: float  # about the radius
    time: float
    loops: bool
    over_widgets: bool

    @property
    def cycle(self):
        return {"duration": self.time, "loop": "yes" if self.loops else "no"}

    @property
    def flat(self):
        """How rings lie."""
        return "billboard" if self.over_widgets else "ground"

    @property
    def pale(self):
        return "#" + colors.lighter(self.color, 0.5)

    @property
    def shades(self):
        return f"#{self.color}~{self.pale}"

    @property
    def chest(self):
        """Where hits and flashes are centred."""
        return _vector(0, self.record.number("height", 0), 0)

    def between(self, low, high):
        return f"{low * self.size:g}~{high * self.size:g}"

    def lives(self, low, high):
        return f"{low * self.time:g}~{high * self.time:g}"

    def stream(self, rate, life):
        """Steady emission that, unless it loops, has died away when the effect ends."""
        life = life if self.loops else min(life, self.time * 0.6)
        return {"rate": rate, "life": f"{life * 0.6:g}~{life:g}", "duration": self.time - life * (not self.loops)}

    def held(self):
        """One particle for the whole effect. A loop cross-fades two, so that nothing blinks between cycles."""
        if self.loops:
            return {"burst": "0:1", "life": self.time * 2, "colorOverLife": _CROSS_FADE, "prewarm": "yes"}
        return {"burst": "0:1", "life": self.time, "colorOverLife": _SWELL}


def _vector(*values):
    return " ".join(f"{value:g}" for value in values)


def _emitter(picture, *bases, **settings):
    """The attributes of a <particles>, with the picture that it shows and perhaps its `position` and `shader`."""
    return {"picture": picture, **{name: value for base in bases for name, value in base.items()}, **settings}


def _flash(e):
    once = {"burst": "0:1", "position": e.chest, "colorOverLife": _FADE_OUT, "sizeOverLife": "0:0.4 0.2:1 1:1.1"}
    return [_emitter("fx_glow", once, life=e.time * 0.6, size=e.size * 2.4),
            _emitter("fx_star", once, life=e.time * 0.45, size=e.size * 2.2, rotation="0~90", color=e.pale)]


def _burst(e):
    return [_emitter("fx_glow", burst="0:26", position=e.chest, shape="sphere", life=e.lives(0.5, 0.95),
                     speed=e.between(2 / e.time, 4 / e.time), drag=3 / e.time, size=e.between(0.14, 0.26), aspect=4,
                     render="stretch", color=e.shades, colorOverLife=_FADE_OUT, sizeOverLife="0:1 1:0.3")]


def _ring(e):
    return [_emitter("fx_ring", burst=f"0:1 {e.time * 0.25:g}:1", life=e.time * 0.7, size=e.size * 2.2, render=e.flat,
                     sizeOverLife="0:0.15 0.35:0.75 1:1", colorOverLife=_FADE_OUT)]


def _circle(e):
    # The picture repeats every quarter turn, so the two particles of a loop lie exactly on each other.
    return [_emitter("fx_glow", e.held(), size=e.size * 2.4, render=e.flat, color=f"#{e.color}a0"),
            _emitter("fx_circle", e.held(), size=e.size * 2, render=e.flat, spin=90 / e.time)]


def _glow(e):
    return [_emitter("fx_glow", e.held(), position=e.chest, size=e.size * 2.4, color=f"#{e.color}b0")]


def _slash(e):
    return [_emitter("fx_slash", burst="0:1", delay=e.time * lag, position=_vector(0, 1 - lag, 0.3 * e.size),
                     life=e.time * 0.6, size=e.size * (2.4 - lag * 3), render=e.flat, rotation=-50, spin=170 / e.time,
                     color=color, sizeOverLife="0:0.7 1:1.1", colorOverLife=_FADE_OUT)
            for lag, color in ((0.1, "#" + e.color), (0.18, e.pale))]


def _aura(e):
    return [_emitter("fx_star", e.stream(16, 1.4), shape="disc", radius=e.size * 0.8, speed=e.between(0.7, 1.6),
                     orbit=80, size=e.between(0.14, 0.3), color=e.shades, colorOverLife=_SWELL)]


def _sparkle(e):
    return [_emitter("fx_star", e.stream(14, 0.8), position=e.chest, shape="sphere", radius=e.size,
                     size=e.between(0.25, 0.6), color=e.shades, sizeOverLife="0:0 0.4:1 1:0")]


def _pillar(e):
    return [_emitter("fx_beam", e.held(), render="upright", size=e.size * 1.7, aspect=2.2, color=f"#{e.color}a0"),
            _emitter("fx_beam", e.stream(18, 0.9), render="upright", shape="disc", radius=e.size * 0.7,
                     speed=e.between(0.6, 2), size=e.between(0.06, 0.14), aspect=12, shader=_ADDITIVE, color=e.shades,
                     colorOverLife=_SWELL)]


def _flame(e):
    tongues = {"position": e.chest, "shape": "disc", "rotation": "0~360", "sizeOverLife": "0:1 1:0.15",
               "colorOverLife": _SWELL}
    return [_emitter("fx_puff", e.stream(30, 0.7), tongues, radius=e.size * 0.4, speed=e.between(1.4, 2.8),
                     size=e.between(0.8, 1.3)),
            _emitter("fx_puff", e.stream(12, 0.5), tongues, radius=e.size * 0.25, speed=e.between(1, 2),
                     size=e.between(0.4, 0.7), shader=_ADDITIVE, order=1)]


def _dust(e):
    return [_emitter("fx_puff", burst="0:12", shape="circle", radius=e.size * 0.2, position="0 0.15 0",
                     life=e.lives(0.7, 1), speed=e.between(2 / e.time, 3 / e.time), drag=3 / e.time,
                     size=e.between(0.5, 0.9), rotation="0~360", color=f"{e.pale}b0", sizeOverLife="0:0.5 1:1.2",
                     colorOverLife=_FADE_OUT)]


def _trail(e):
    return [_emitter("fx_glow", e.stream(60, 0.45), space="world", shape="sphere", radius=e.size * 0.2,
                     size=e.between(0.6, 1.2), color=e.shades, sizeOverLife="0:1 1:0")]


def _bolt(e):
    return [*_trail(e), _emitter("fx_star", rate=30, life=0.12, size=e.size * 3, rotation="0~90", order=1)]


def _rain(e):
    return [_emitter("fx_glow", e.stream(45, 0.4), position="0 5 0", shape="disc", radius=e.size, speed="-16~-13",
                     size="0.14~0.24", render="stretch", aspect=10, color=e.shades)]


def _lightning(e):
    return [_emitter("fx_lightning", e.stream(9, 0.25), shape="disc", radius=e.size * 0.6, render="upright",
                     size="0.9~1.4", aspect=4, shader=_ADDITIVE, colorOverLife=_FADE_OUT)]


def _flights(e):
    """The settings of `count` things that fan out towards z, `spread` degrees apart, and fly for `reach`."""
    count, spread = e.record.integer("count", 1), e.record.number("spread", 0)
    speed = e.record.number("reach", 6) / e.time
    for number in range(count):
        heading = (number - (count - 1) / 2) * spread
        x, z = math.sin(math.radians(heading)), math.cos(math.radians(heading))
        yield heading, {"burst": "0:1", "life": e.time, "position": _vector(0.5 * x, 1.1, 0.5 * z),
                        "velocity": _vector(speed * x, 0, speed * z), "colorOverLife": _LAST_MOMENT}


def _arrow(e):
    return [_emitter("fx_glow", flight, render="stretch", size=e.size * width, aspect=length / width, color=color)
            for _, flight in _flights(e) for width, length, color in ((1.3, 9, "#" + e.color), (0.5, 6, "#ffffff"))]


def _orb(e):
    return [emitter for _, flight in _flights(e) for emitter in (
        _emitter("fx_glow", flight, render="stretch", size=e.size * 2.2, aspect=2.6),
        _emitter("fx_puff", flight, size=e.size * 2.4, spin=720),
        _emitter("fx_star", flight, size=e.size * 3, spin=540, color=e.pale, order=1))]


def _wave(e):
    """Crescents that run over the ground."""
    return [_emitter("fx_slash", flight, render="ground", rotation=-heading, size=e.size * size, color=color,
                     sizeOverLife="0:0.6 1:1.3")
            for heading, flight in _flights(e) for size, color in ((2.2, "#" + e.color), (1.5, e.pale))]


def _whirl(e):
    return [_emitter("fx_slash", e.stream(rate, 0.5), position=_vector(0, height, 0), render="ground",
                     size=e.between(size * 0.8, size), rotation="0~360", spin=900, color=color, colorOverLife=_SWELL)
            for rate, height, size, color in ((9, 0.7, 2.1, "#" + e.color), (7, 1.2, 1.5, e.pale))]


def _spikes(e):
    return [_emitter("fx_shard", burst="0:7 0.08:7", shape="disc", radius=e.size * 0.85, render="upright", aspect=2,
                     life=e.lives(0.6, 0.85), size=e.between(0.18, 0.38), color=e.shades, colorOverLife=_LAST_MOMENT,
                     sizeOverLife="0:0.1 0.15:1 1:0.9")]


def _petals(e):
    return [_emitter("fx_petal", e.stream(45, 0.8), position="0 0.4 0", shape="disc", radius=e.size * 0.8, orbit=260,
                     speed="0.8~2.4", size="0.16~0.3", rotation="0~360", spin="-300~300", color="#ffb8d8~#ffffff",
                     colorOverLife=_SWELL)]


def _hoop(e):
    return [_emitter("fx_ring", rate=40, life=0.08, size=e.size * 2.4, color=e.pale, order=1)]


def _drift(e):
    """Petals, snow or embers all through a box."""
    record = e.record
    return [_emitter(record.text("picture", "fx_petal"), rate=record.number("rate", 10), life="3~5", prewarm="yes",
                     shape="box", box=_vector(e.size * 2, e.size, e.size * 1.4), position=_vector(0, e.size / 2, 0),
                     velocity=_vector(0.35, -record.number("fall", 0.6), 0), speed="-0.2~0.2", size="0.08~0.18",
                     rotation="0~360", spin="-120~120", color=e.shades, colorOverLife=_SWELL)]


def _frame(e):
    """A breathing outline round a widget `aspect` times as high as wide."""
    return [_emitter("fx_frame", burst="0:1", life=e.time * (1.5 if e.loops else 1), size=e.size * 2,
                     aspect=e.record.number("aspect", 1), sizeOverLife="0:0.97 1:1.1", colorOverLife=_SWELL)]


def _sign(e):
    """Any picture of the art lists, in its own colours and proportions."""
    pulse = {"life": e.time * 1.1, "sizeOverLife": "0:1 0.45:1.12 0.91:1 1:1"}
    stamp = {"life": e.time, "sizeOverLife": "0:1.8 0.12:1 1:1",
             "colorOverLife": "0:#ffffff00 0.1:#ffffff 0.8:#ffffff 1:#ffffff00"}
    return [_emitter(e.record.text("picture"), pulse if e.loops else stamp, shader=_BLENDED, burst="0:1",
                     position=e.chest, size=e.size * 2, aspect=None, color="#ffffff", order=1)]


_FAMILIES = {family.__name__[1:]: family for family in (
    _flash, _burst, _ring, _circle, _glow, _slash, _aura, _sparkle, _pillar, _flame, _dust, _trail, _bolt, _rain,
    _lightning, _arrow, _orb, _wave, _whirl, _spikes, _petals, _hoop, _drift, _frame, _sign)}


def effect_template(record, palette, pictures):
    """The XML of an effect, and the names of its pictures. `pictures` is {name: Picture} of all that there are."""
    effect = Effect(record, palette.color(record, "tint", "gold"), record.number("size", 1), record.number("time", 0.8),
                    record.flag("loop"), record.flag("ui"))
    if effect.time <= 0 or effect.size <= 0:
        raise record.error("time and size must be above 0")
    record.word(1, "a family")
    emitters = [emitter for name in record.words[1:] for emitter in record.pick(name, _FAMILIES, "family")(effect)]
    if delay := record.number("delay", 0):
        emitters = [emitter | {"delay": emitter.get("delay", 0) + delay} for emitter in emitters]
    materials = {}
    nodes = "".join(_emitter_node(effect, emitter, pictures, materials) for emitter in emitters)
    offset = record.value("at", lambda text: _vector(*numbers(text, 3)), "0 0 0")
    body = _element("node", {"name": "emitters", "position": offset}, nodes)
    if label := record.number("label", 0):
        body += _element("node", {"name": "headname", "position": _vector(0, label, 0)})
    record.finish()
    declarations = "".join(_element("material", {"name": material, "shader": shader, "texture": name})
                           for (name, shader), material in materials.items())
    whole = effect.cycle | {"duration": effect.time + delay}
    body = _element("effectMaterial", {}, declarations) + _element("particles", whole) + body
    return _element("template", {}, body), [name for name, _ in materials]


def _emitter_node(effect, emitter, pictures, materials):
    name = emitter.pop("picture")
    if name not in pictures:
        raise effect.record.error(f'there is no picture "{name}"')
    # Added light turns white on the bright ground of a map, so there only the highlights are additive.
    shader = emitter.pop("shader", _ADDITIVE if effect.over_widgets or name == "fx_star" else _BLENDED)
    if emitter.get("aspect", 1) is None:
        emitter["aspect"] = pictures[name].height / pictures[name].width
    material = materials.setdefault((name, shader), f"material{len(materials)}")
    place = {"name": name, "position": emitter.pop("position", "0 0.02 0")}
    settings = {"material": material, "color": "#" + effect.color} | effect.cycle | emitter
    return _element("node", place, _element("particles", settings))


def _element(tag, attributes, children=""):
    head = " ".join([tag, *(f"{name}={quoteattr(f'{value:g}' if isinstance(value, float) else str(value))}"
                            for name, value in attributes.items())])
    return f"<{head}>\n{children}</{tag}>\n" if children else f"<{head}/>\n"
