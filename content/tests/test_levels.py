"""Checks what the game cannot check for itself about the generated levels."""

import hashlib
import json
import sys
import unittest
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from config.enums import COLOURS
from levels import packs
from levels.board import Board
from levels.forced_moves import fix_board

# The pack number, and the digest of the levels that it stands for.
RELEASE = (7, "0a442873020c")


def won_share(needs, turns):
    return sum(need is not None and need <= turns for need in needs) / len(needs)


class LevelsTest(unittest.TestCase):
    def test_changed_levels_come_with_a_higher_pack_number(self):
        digest = hashlib.sha256(json.dumps(packs.level_files()).encode()).hexdigest()[:12]
        advice = "installed games would keep the old levels: raise PACK_NUMBER, then note both values in RELEASE"
        self.assertEqual((packs.PACK_NUMBER, digest), RELEASE, advice)

    def test_every_level_from_the_eleventh_gives_the_turns_measured_for_it(self):
        made = packs.packs()["Map"]
        for number, level in made.items():
            needs = packs.TURNS_NEEDED.get(str(number))
            with self.subTest(number):
                self.assertEqual(needs is not None, number > packs.LESSON_LEVELS, "measure_turns.py measures levels")
                if needs:
                    self.assertGreaterEqual(won_share(needs, level.turns), packs.WON_SHARE)
                    self.assertLess(won_share(needs, level.turns - 1), packs.WON_SHARE)

    def test_a_level_that_needs_too_many_turns_is_refused(self):
        needs = {"11": [packs.MOST_TURNS + 1] * 10}
        with mock.patch.dict(packs.TURNS_NEEDED, needs), self.assertRaises(ValueError):
            packs.measured_turns(11)

    def test_a_move_that_would_lock_its_lesson_is_refused(self):
        boards = {
            "no match": ". . p\n g . .\n . . p",
            "ice in the row": ". . p\n p .^1 .\n . . p",
            "a match before the move": "g . p\n p . .\n . . p\n b b b",
        }
        for fault, picture in boards.items():
            with self.subTest(fault), self.assertRaises(ValueError):
                fix_board(Board(picture), COLOURS, {1: ((0, 1), (2, 1))})


if __name__ == "__main__":
    unittest.main()
