"""Checks that the monsters keep to the room that the level screen gives them."""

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
# The names of the waiting animations, as the game asks for them (the goat-thing's are spelled "idel").
WAITING = ("idle", "idel")


def load_every_figure():
    for path in sorted(FIGURE_MODULES.rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(FIGURE_MODULES.parent).with_suffix("").parts))


def furthest_right(animation):
    """In points from the figure's place, at its own scale; the screen's right is positive."""
    corners = [
        corner.real
        for t in MOMENTS
        for slot in animation.figure.drawing_order()
        if (layer := preview.placed(animation, slot, t, 1.0))
        for corner in layer[2]
    ]
    return max(corners, default=0.0)


class FiguresTest(unittest.TestCase):
    def test_no_monster_reaches_past_the_right_edge_as_it_waits(self):
        load_every_figure()
        monsters = [figure for figure in FIGURES.values() if figure.folder == "Monsters"]
        self.assertGreater(len(monsters), 10)
        for figure in monsters:
            waiting = [animation for animation in figure.animations() if any(word in animation.name for word in WAITING)]
            with self.subTest(figure.name):
                self.assertTrue(waiting)
                for animation in waiting:
                    self.assertLessEqual(furthest_right(animation), MOST_BEHIND, animation.name)


if __name__ == "__main__":
    unittest.main()
