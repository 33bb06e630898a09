"""Checks that the map's pieces join up."""

import sys
import unittest
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from config.shape import THEMES
from kit.canvas import Canvas
from map import layout
from map.ground import pieces

INVISIBLE = 12  # Of 255.


def painted(chapter, index, height=layout.PIECE_HEIGHT):
    canvas = Canvas(layout.WIDTH, height, density=1, seed=index)
    pieces.piece(canvas, chapter, index)
    return numpy.asarray(canvas.image(), dtype=int)


class MapTest(unittest.TestCase):
    def test_a_piece_goes_on_as_the_one_above_it_would(self):
        overlap = 10
        for chapter, theme in enumerate(THEMES):
            with self.subTest(theme.name):
                overhang = painted(chapter, 3, layout.PIECE_HEIGHT + overlap)[-overlap:]
                self.assertLess(abs(overhang - painted(chapter, 2)[:overlap]).max(), INVISIBLE)

    def test_any_chapter_can_follow_any_other(self):
        chapters = range(len(THEMES))
        ends = [painted(chapter, 0)[-1] for chapter in chapters]
        ends += [painted(chapter, layout.CHAPTER_PIECES - 1)[0] for chapter in chapters]
        self.assertLess(numpy.ptp(ends, axis=0).max(), INVISIBLE)


if __name__ == "__main__":
    unittest.main()
