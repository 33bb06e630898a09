"""Checks what the game cannot check for itself about the generated levels."""

import hashlib
import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from config.enums import COLOURS
from levels import packs
from levels.board import Board
from levels.forced_moves import fix_board

# The pack number, and the digest of the levels that it stands for.
RELEASE = (6, "16b5c5dbc036")


class LevelsTest(unittest.TestCase):
    def test_changed_levels_come_with_a_higher_pack_number(self):
        digest = hashlib.sha256(json.dumps(packs.level_files()).encode()).hexdigest()[:12]
        advice = "installed games would keep the old levels: raise PACK_NUMBER, then note both values in RELEASE"
        self.assertEqual((packs.PACK_NUMBER, digest), RELEASE, advice)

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
