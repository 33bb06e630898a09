"""Each chapter has a lullaby for the map and a livelier tune for its levels, over the same chords."""

from typing import Callable, NamedTuple

from kit.music import DORIAN, LYDIAN, MAJOR, MINOR, MIXOLYDIAN, PHRYGIAN_DOMINANT, Voice, tune
from kit.sound import bell, flute, harp, marimba, music_box, pad, reed


class Chapter(NamedTuple):
    key: str
    scale: tuple
    chords: str
    map_lead: Callable
    map_melody: str  # Three beats to the bar.
    level_lead: Callable
    level_melody: str  # Four beats to the bar.


CHAPTERS = [
    Chapter(  # The forest.
        "F4", MAJOR, "1 6 4 5 1 4 5 1",
        music_box, "5 - 3 | 6 - 8 | 6 - 5 4 3 4 | 5 - - | 8 - 5 | 6 - 8 - 6 4 | 2 5 7, | 1 - -",
        flute, "1 3 5 - 5 6 5 3 | 6 - 8 - 6 - . . | 4 6 8 - 8 9 8 6 | 5 - 2 - 5 - . . |"
               "8 - 5 - 3 4 5 3 | 4 - 6 - 8 - 6 4 | 5 - 4 3 2 - 7, - | 1 - - - . . . .",
    ),
    Chapter(  # The mountains.
        "D4", MIXOLYDIAN, "1 7 4 1 6 7 5 1",
        flute, "5 - 8 | 9 - - 8 7 - | 8 - 6 | 5 - - | 6 8 10 | 11 - 9 | 9 - 7 - 5 7 | 8 - -",
        harp, "5 8 10 8 5 8 10 - | 9 - 7 - 4 - 7 - | 6 8 11 8 6 8 11 - | 10 - 8 - 5 - . . |"
              "6 - 8 10 - 8 6 - | 7 - 9 11 - 9 7 - | 9 7 5 - 9 7 5 7 | 8 - - - . . . .",
    ),
    Chapter(  # The desert.
        "E4", PHRYGIAN_DOMINANT, "1 2 1 7 4 2 7 1",
        reed, "5 - - 6 5 3 | 4 - 2 | 3 - 4 3 2 3 | 2 - - | 4 6 8 | 6 - - 5 4 - | 4 - 2 - 3 2 | 1 - -",
        harp, "1 2 3 - 5 - 3 5 | 6 - 4 - 6 5 4 - | 5 6 5 4 3 - 5 - | 4 - 2 - 7, - . . |"
              "4 5 6 - 8 - 6 8 | 9 - 8 - 6 5 4 - | 4 3 2 - 4 - 3 2 | 1 - - - . . . .",
    ),
    Chapter(  # The sea.
        "Eb4", LYDIAN, "1 2 1 2 6 3 2 1",
        bell, "8 - 10 | 11 - 9 | 10 - 8 - 7 8 | 6 - - | 6 8 10 | 12 - 10 | 11 - 9 - 6 9 | 8 - -",
        music_box, "5 - 8 - 10 - 9 8 | 9 - - 11 9 - 6 - | 8 - 10 - 12 - 11 10 | 11 - - - 9 - . . |"
                   "10 8 6 - 10 8 6 - | 10 7 5 - 10 7 5 - | 6 - 9 - 11 - 10 9 | 8 - - - . . . .",
    ),
    Chapter(  # The circus.
        "G4", MAJOR, "1 5 5 1 4 1 5 1",
        reed, "3 4 5 | 7 - 5 | 2 3 4 | 5 - 3 | 6 . 8 . 6 . | 5 . 8 . 5 . | 4 3 2 | 1 - .",
        marimba, "8 7 6 7 8 . 5 . | 7 6 5 6 7 . 2 . | 2 3 4 5 6 7 8 9 | 10 . 8 . 5 . . . |"
                 "6 6 8 6 4 . 6 . | 5 5 8 5 3 . 5 . | 9 8 7 6 5 4 3 2 | 1 . 8 . 1 . . .",
    ),
    Chapter(  # The clockwork world.
        "A4", MINOR, "1 4 7 3 6 4 5 1",
        music_box, "1 5 3 5 1 5 | 6 - 4 | 7, 4 2 4 7, 4 | 5 - 3 | 1 6 3 6 1 6 | 8 6 4 | 5 - 4 3 2 7, | 1 - -",
        marimba, "5 . 1 . 5 . 3 5 | 6 . 1 . 6 . 4 . | 4 . 7, . 4 . 2 4 | 5 . 7, . 5 . 3 . |"
                 "3 . 6 . 8 7 6 . | 4 . 6 . 8 . 6 4 | 5 . 2 . 5 4 3 2 | 1 . 5, . 1 . . .",
    ),
    Chapter(  # The laboratory.
        "C4", DORIAN, "1 4 1 7 3 4 5 1",
        flute, "8 - 12 | 13 - 11 | 10 - - 9 8 - | 9 - - | 7 10 12 | 13 - 15 | 14 - 12 - 9 7 | 8 - -",
        bell, "8 . 12 8 . 10 . 8 | 11 . 13 11 . 8 . . | 8 . 12 8 . 14 . 12 | 11 - 9 - 7 - . . |"
              "10 . 12 10 . 14 . 12 | 13 . 11 13 . 15 . 13 | 12 11 10 9 7 - 9 - | 8 - - - . . . .",
    ),
]  # fmt: skip

MAP_ACCOMPANIMENT = [
    Voice(harp, "1 5 8 10 8 5", gain=0.3, octave=-1),
    Voice(pad, "1", gain=0.35, octave=-2),
    Voice(pad, "3", gain=0.16, octave=-1),
]

LEVEL_ACCOMPANIMENT = [
    Voice(harp, "1 - . . 5, - . 1", gain=0.6, octave=-1),
    Voice(marimba, ". 3 . 3", gain=0.25, octave=-1),
    Voice(marimba, ". 5 . 5", gain=0.25, octave=-1),
    Voice(pad, "1", gain=0.25, octave=-2),
]

for number, chapter in enumerate(CHAPTERS, 1):
    harmony = {"key": chapter.key, "scale": chapter.scale, "chords": chapter.chords}
    map_voices = [Voice(chapter.map_lead, chapter.map_melody), *MAP_ACCOMPANIMENT]
    level_voices = [Voice(chapter.level_lead, chapter.level_melody), *LEVEL_ACCOMPANIMENT]
    tune(f"Music_Map_{number}", bar_seconds=2.4, voices=map_voices, **harmony)
    tune(f"Music_Level_{number}", bar_seconds=2.2, voices=level_voices, **harmony)
