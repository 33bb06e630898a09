"""Synthesised voices. A cry is a function of a Voice, so one cry sounds different in every throat."""

import zlib
from typing import NamedTuple

from kit.sound import echo, hertz, mix, puff, slide, sound, thump, whoosh


class Voice(NamedTuple):
    pitch: float  # Hertz.
    buzz: float = 0.4  # From a whistle at 0 to a rasp at 1.5.
    warble: float = 0.0  # Hertz.
    breath: float = 0.1  # The share of hiss.

    def says(self, cry, *names, loudness=0.45):
        """Declares a sound for each name. They differ a little in pitch."""
        for name in names:
            semitones = zlib.crc32(name.encode()) % 9 / 2 - 2
            sound(name, loudness, args=(self._replace(pitch=hertz(self.pitch, semitones)),))(cry)

    def call(self, start, end, seconds):
        """One syllable that glides between two multiples of the pitch."""
        voiced = slide(self.pitch * start, self.pitch * end, seconds, self.warble, self.buzz)
        return mix(voiced, self.breath * whoosh(3200 * start, 3200 * end, seconds))

    def phrase(self, pitches, step, bend=0.9):
        return mix(*((i * step, self.call(pitch, pitch * bend, step * 0.9)) for i, pitch in enumerate(pitches)))


def attack(v):
    return mix(v.call(0.8, 1.1, 0.25), (0.25, 0.6 * whoosh(600, 2400, 0.25)), (0.32, v.call(1.5, 0.8, 0.35)))


def roar(v):
    return echo(mix(v.call(0.6, 1.2, 0.6), (0.5, v.call(1.4, 0.55, 0.9)), (0.8, thump(70, 0.4))))


def yelp(v):
    return mix(0.7 * thump(150, 0.1), (0.03, v.call(1.7, 1.1, 0.2)))


def howl(v):
    return mix(thump(85, 0.25), 0.5 * puff(900, 0.2), (0.06, v.call(2, 0.75, 0.6)))


def arrive(v):
    return mix(*((0.25 * i, 0.5 * thump(100 + 15 * (i % 2), 0.12)) for i in range(4)), (1, v.phrase((0.9, 1.2), 0.2)))


def flee(v):
    return mix(v.call(1, 2, 0.25), (0.35, 0.7 * v.phrase((1.9, 1.7, 1.5, 1.3, 1.1), 0.11)),
               (0.4, 0.5 * whoosh(2000, 400, 0.8)))


def laugh(v):
    return v.phrase((1.3, 1.45, 1.3, 1.2, 1.1, 1), 0.14)


def hooray(v):
    return v.phrase((1, 1.26, 1.5, 2), 0.13, bend=1.12)


def chirp(v):
    return v.phrase((1, 1.25), 0.12, bend=1.25)


def whimper(v):
    return v.phrase((1.2, 1.05, 0.85), 0.28, bend=0.85)


def gasp(v):
    return v.call(0.9, 2, 0.22)


def yawn(v):
    return mix(v.call(0.8, 1.3, 0.4), (0.3, v.call(1.3, 0.6, 0.7)))


def hum(v):
    return v.phrase((1, 1.12, 1.26, 1.12), 0.24, bend=1)
