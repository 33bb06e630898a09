"""A small sequencer for looping music, written in scale degrees."""

import functools
from dataclasses import dataclass
from typing import Callable

from kit import sound
from kit.files import file

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
PHRYGIAN_DOMINANT = (0, 1, 4, 5, 7, 8, 10)

LOUDNESS = 0.42  # Under the effects.
RING_SECONDS = 0.25  # How long a note sounds on into the next.


@dataclass
class Voice:
    """One line of a tune.

    A bar is a row of equally long steps, and "|" parts the bars. A step is a scale degree (1 is the key note, 8 its
    octave; a trailing "," lowers by an octave), "-" to hold or "." to rest. A voice of a single bar is a figure:
    it repeats in every bar, counted from the root of that bar's chord.
    """

    instrument: Callable
    bars: str
    gain: float = 1.0
    octave: int = 0


def tune(name, key, scale, bar_seconds, chords, voices):
    """Declares the track `name`; `chords` gives the degree of each bar's root, as in "1 6 4 5"."""
    roots = [int(root) for root in chords.split()]

    @file(f"res/Music/{name}.mp3")
    def encoded():
        dry = sound.mix(*(note for voice in voices for note in _notes(voice, key, scale, bar_seconds, roots)))
        loop = sound.looped(sound.echo(dry, delay=0.19, gain=0.26), bar_seconds * len(roots))
        return sound.encode(loop, LOUDNESS, ["lame", "--quiet", "-q", "7", "-b", "64", "in.wav", "out"])


def _notes(voice, key, scale, bar_seconds, roots):
    bars = [bar.split() for bar in voice.bars.split("|")]
    play = functools.cache(voice.instrument)
    for number, root in enumerate(roots):
        steps = bars[number % len(bars)]
        step_seconds = bar_seconds / len(steps)
        # High roots go down an octave, so that figures stay in one register.
        shift = (root - 1 if root <= 5 else root - 8) if len(bars) == 1 else 0
        for index, step in enumerate(steps):
            if step in "-.":
                continue
            length = 1
            while steps[index + length : index + length + 1] == ["-"]:
                length += 1
            octave, degree = divmod(int(step.rstrip(",")) - 1 + shift, len(scale))
            pitch = sound.hertz(key, scale[degree] + 12 * (octave + voice.octave - step.count(",")))
            start = number * bar_seconds + index * step_seconds
            yield start, voice.gain * play(pitch, length * step_seconds + RING_SECONDS)
