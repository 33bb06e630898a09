"""Checks that the monsters keep to the room that the level screen gives them, and Wren in her bed below the score."""

import importlib
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from figures import preview
from figures.monsters.repertoire import MOST_BEHIND
from figures.rigging.figure import FIGURES

FIGURE_MODULES = Path(preview.__file__).resolve().parent
MOMENTS = [step / 8 for step in range(9)]
# A fight's poses last a moment, and waving parts swing, so that comparison looks closer.
CLOSE_MOMENTS = [step / 24 for step in range(25)]
# The names of the waiting animations, as the game asks for them (the goat-thing's are spelled "idel").
WAITING = ("idle", "idel")
# The animations that carry a monster on or off the stage, across the edge on purpose.
PASSING = ("enter", "throw", "escape", "walk")
# How much further behind than in its waiting a monster may reach as it fights where it stands.
FIGHTING_SLACK = 5
# The level's result, in points above the bottom of its panel at the panel's scale: the panel is 430.75 high and the
# score widget, 101.25 high, hangs from 0.935 of it with its score 37.5 above its bottom, some 10 high either side.
SCORE_BOTTOM = 0.935 * 430.75 - 101.25 + 37.5 - 10


def load_every_figure():
    for path in sorted(FIGURE_MODULES.rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(FIGURE_MODULES.parent).with_suffix("").parts))


def highest(animation, group):
    """In points above the figure's place, of the pictures on the bones of one group."""
    corners = [
        -corner.imag
        for t in MOMENTS
        for slot in animation.figure.drawing_order()
        if any(bone.name.startswith(group) for bone in slot.bone.lineage())
        if (layer := preview.placed(animation, slot, t, 1.0))
        for corner in layer[2]
    ]
    return max(corners, default=0.0)


def furthest_right(animation, moments=MOMENTS):
    """In points from the figure's place, at its own scale; the screen's right is positive."""
    corners = [
        corner.real
        for t in moments
        for slot in animation.figure.drawing_order()
        if (layer := preview.placed(animation, slot, t, 1.0))
        for corner in layer[2]
    ]
    return max(corners, default=0.0)


def monsters():
    load_every_figure()
    return [figure for figure in FIGURES.values() if figure.folder == "Monsters"]


def named(figure, words):
    return [animation for animation in figure.animations() if any(word in animation.name for word in words)]


class FiguresTest(unittest.TestCase):
    def test_no_monster_reaches_past_the_right_edge_as_it_waits(self):
        figures = monsters()
        self.assertGreater(len(figures), 10)
        for figure in figures:
            with self.subTest(figure.name):
                self.assertTrue(named(figure, WAITING))
                for animation in named(figure, WAITING):
                    self.assertLessEqual(furthest_right(animation), MOST_BEHIND, animation.name)

    def test_a_monster_lunges_flinches_and_cheers_without_drawing_back_towards_the_edge(self):
        for figure in monsters():
            waiting = max(furthest_right(animation, CLOSE_MOMENTS) for animation in named(figure, WAITING))
            fighting = [a for a in figure.animations() if not any(word in a.name for word in WAITING + PASSING)]
            with self.subTest(figure.name):
                self.assertGreaterEqual(len(fighting), 4)
                for animation in fighting:
                    limit = max(MOST_BEHIND, waiting + FIGHTING_SLACK)
                    self.assertLessEqual(furthest_right(animation, CLOSE_MOMENTS), limit, animation.name)

    def test_wren_keeps_below_the_score_of_the_level_she_dreamt(self):
        load_every_figure()
        bed = FIGURES["wren level info win lose"]
        for animation in bed.animations():
            self.assertGreater(highest(animation, "wren/"), 0, animation.name)
            self.assertLessEqual(highest(animation, "wren/"), SCORE_BOTTOM, animation.name)


if __name__ == "__main__":
    unittest.main()
