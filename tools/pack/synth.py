"""Short sounds and pentatonic music, synthesised as 16-bit mono WAV."""

import array
import functools
import io
import math
import operator
import random
import sys
import wave

RATE = 22050
_TONIC_HERTZ = 293.66
_PENTATONIC = (0, 2, 4, 7, 9)  # semitones above the tonic
# The partials of each instrument, as (multiple of the pitch, loudness, decay a second).
_INSTRUMENTS = {
    "zither": ((1, 1, 2.6), (2, 0.5, 4.5), (3, 0.28, 7), (4, 0.14, 11), (5.02, 0.07, 16)),
    "chime": ((1, 1, 3.5), (2.76, 0.3, 7), (5.4, 0.12, 13)),
    "wood": ((1, 1, 38), (2.6, 0.5, 60)),
    "gong": ((0.5, 1, 1.6), (0.76, 0.6, 2), (1.03, 0.6, 2.4), (1.47, 0.35, 3), (2.1, 0.2, 4)),
    "drum": ((0.25, 1, 13), (0.39, 0.45, 22)),
}
_SILENT_DECAY = 5.5  # e to the minus this cannot be heard


def make_wav(record):
    kind = record.pick(record.word(1, "the kind of sound"), {"music": _music, "whoosh": _whoosh, "hit": _hit}
                       | dict.fromkeys(_INSTRUMENTS, _phrase), "sound")
    samples = kind(record)
    gain = 32767 * min(record.number("volume", 0.6), 1) / (max(map(abs, samples), default=0) or 1)
    record.finish()
    frames = array.array("h", [round(sample * gain) for sample in samples])
    if sys.byteorder == "big":
        frames.byteswap()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, len(frames), "NONE", ""))
        file.writeframes(frames.tobytes())
    return buffer.getvalue()


@functools.cache
def _note(instrument, degree, loudness=1.0):
    """One note, `degree` steps of the scale above the tonic."""
    hertz = _TONIC_HERTZ * 2 ** (degree // 5 + _PENTATONIC[degree % 5] / 12)
    track = []
    for multiple, level, decay in _INSTRUMENTS[instrument]:
        step, fall, level = math.tau * hertz * multiple / RATE, -decay / RATE, level * loudness
        if step < math.pi:
            _mix(track, [level * math.sin(step * at) * math.exp(fall * at) * min(at / 40, 1)
                         for at in range(int(_SILENT_DECAY / decay * RATE))], 0)
    return track


def _mix(track, samples, seconds):
    start = int(seconds * RATE)
    end = start + len(samples)
    track += [0.0] * (end - len(track))
    track[start:end] = map(operator.add, track[start:end], samples)


def _phrase(record):
    track, gap = [], record.number("gap", 0.09)
    for index, degree in enumerate(record.value("notes", lambda text: [int(part) for part in text.split(",")], [0])):
        _mix(track, _note(record.words[1], degree), index * gap)
    return track


def _noise(record, seconds, envelope):
    """Filtered noise that is brightest where it is loudest."""
    dice, brightness, level, samples = random.Random(1), record.number("bright", 0.3), 0, []
    count = int(record.number("time", seconds) * RATE)
    for at in range(count):
        loudness = envelope(at / count)
        level += (dice.uniform(-1, 1) - level) * min(brightness * (0.15 + loudness), 1)
        samples.append(level * loudness)
    return samples


def _whoosh(record):
    return _noise(record, 0.3, lambda t: math.sin(math.pi * t ** 0.7) ** 2)


def _hit(record):
    track = _noise(record, 0.2, lambda t: (1 - t) ** 4)
    _mix(track, _note("drum", record.integer("note", 2), 0.5), 0)
    return track


def _music(record):
    """Four phrases, A B A C, over broken chords. What rings past the end is folded onto the start, so it loops."""
    dice, key = random.Random(record.integer("seed", 1)), record.integer("key", 0)
    beat = 60 / record.number("tempo", 72)
    first, second, third = (_melody(dice, closing) for closing in (3, 6, 5))
    track, has_drums = [], record.flag("drums")
    for index, phrase in enumerate((first, second, first, third)):
        for at, degree in phrase:
            _mix(track, _note("zither", key + degree), (index * 8 + at) * beat)
            _mix(track, _note("chime", key + degree + 5, 0.08), (index * 8 + at + 0.75) * beat)
    for bar, root in enumerate((-5, -2, -6, -4, -5, -2, -7, -5)):
        for at, step in ((0, 0), (1, 3), (2, 5), (3, 3)):
            _mix(track, _note("zither", key + root + step, 0.55 if at == 0 else 0.25), (bar * 4 + at) * beat)
        for at in (0, 1.5, 2) if has_drums else ():
            _mix(track, _note("drum", 0), (bar * 4 + at) * beat)
    length = int(32 * beat * RATE)
    loop = track[:length]
    _mix(loop, track[length:2 * length], 0)
    return loop


def _melody(dice, closing):
    """(beat, degree) for two bars that wander by steps and come to rest on `closing`."""
    rhythms = ((0, 1, 1.5, 2, 3), (0, 1.5, 2, 2.5, 3), (0, 0.5, 1, 2, 3.5), (0, 1, 2, 2.5, 3, 3.5))
    beats = [*dice.choice(rhythms), *dice.choice(((4, 5, 6), (4, 4.5, 5, 6), (4, 5.5, 6)))]
    degrees = [closing]
    while len(degrees) < len(beats):
        degrees.append(min(max(degrees[-1] + dice.choice((-2, -1, -1, 1, 1, 2)), 1), 9))
    return list(zip(beats, reversed(degrees)))
