"""Measures how many turns the greedy test player needs for each main-map level, and files them in turns_needed.json,
from which the generator gives a level its turns.

Every level after the lessons is played on the level screen with more turns than any level gives, once in each of
a number of runs, each run on seeds of its own that no run of the levels trial takes. The moves of a won try are the
turns that the player needed on that seed, for the turn count decides nothing in play but when a level runs out of
moves; a try that is lost all the same (a bomb that went off, a board without a move, no win within the turns) needed
more than any count. A level whose build changes must be measured again: --levels plays only those.

    python3 content/levels/measure_turns.py --tests build/fast/tests/wren_tests [--runs 40] [--jobs 3] [--levels 217 257]
"""

import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from levels.packs import LESSON_LEVELS, MAP_LEVELS

TABLE = Path(__file__).with_name("turns_needed.json")
MAP_WORLD = 0  # The row of the main map in the trial's table of worlds.
TURNS_GIVEN = 99  # The most that a level file may give.
# The trial plays runs 0 and a few above; these runs lie far from them.
FIRST_RUN = 100
TRY_LINE = re.compile(r"^levels try: Map/greedy (\d+) \d+ (\S+) (\d+) ")


def play_run(tests, run, first, last):
    """The turns needed by level number in one run, None where the try was lost."""
    variables = {
        "WREN_LEVELS_WORLD": str(MAP_WORLD),
        "WREN_LEVELS_FIRST": str(first),
        "WREN_LEVELS_LAST": str(last),
        "WREN_LEVELS_TRIES": "1",
        "WREN_LEVELS_PLAYER": "greedy",
        "WREN_LEVELS_SEED": str(run),
        "WREN_LEVELS_TURNS": str(TURNS_GIVEN),
    }
    done = subprocess.run(
        [tests, "--gtest_filter=LevelTrial.PlaysEveryLevelOfAWorld"],
        env=os.environ | variables,
        capture_output=True,
        text=True,
        check=False,
    )
    needs = {}
    for line in done.stdout.splitlines():
        if found := TRY_LINE.match(line):
            number, outcome, moves = int(found[1]), found[2], int(found[3])
            needs[number] = moves if outcome == "won" else None
    if not needs:
        sys.exit(f"run {run} played no level:\n{done.stdout[-2000:]}{done.stderr[-2000:]}")
    return needs


def stretches(numbers):
    """The numbers as runs of consecutive numbers, first and last."""
    result = []
    for number in sorted(numbers):
        if result and result[-1][1] == number - 1:
            result[-1][1] = number
        else:
            result.append([number, number])
    return result


def measure(tests, runs, jobs, numbers):
    plays = [(run, first, last) for run in range(FIRST_RUN, FIRST_RUN + runs) for first, last in stretches(numbers)]
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda play: (play[0], play_run(tests, *play)), plays))
    needs = {number: {} for number in numbers}
    for run, found in results:
        for number, need in found.items():
            needs[number][run] = need
    return {number: [by_run.get(run) for run in sorted(by_run)] for number, by_run in needs.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tests", required=True, help="the test program of an optimised build")
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--levels", type=int, nargs="*", help="measure only these levels again")
    arguments = parser.parse_args()

    table = json.loads(TABLE.read_text()) if TABLE.exists() else {}
    numbers = arguments.levels or list(range(LESSON_LEVELS + 1, MAP_LEVELS + 1))
    for number, needs in measure(arguments.tests, arguments.runs, arguments.jobs, numbers).items():
        table[str(number)] = needs
    ordered = dict(sorted(table.items(), key=lambda item: int(item[0])))
    TABLE.write_text("{\n" + ",\n".join(f'  "{key}": {json.dumps(needs)}' for key, needs in ordered.items()) + "\n}\n")


if __name__ == "__main__":
    main()
