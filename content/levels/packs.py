"""The ten level packs: which features each level gets, and the archives that the game installs."""

import dataclasses
import json
import math
import random
from pathlib import Path

from config import shape
from config.enums import COLOURS
from config.shape import CHAPTER_LEVELS, THEMES
from kit.files import as_zip, files
from levels.first_levels import FIRST_LEVELS
from levels.lessons import LESSONS
from levels.recipe import Recipe

# The game keeps its installed packs until it meets a higher number: raise this whenever a level changes.
PACK_NUMBER = 7

MAP_LEVELS = len(THEMES) * CHAPTER_LEVELS
LESSON_LEVELS = 10  # The first main-map levels, which keep turns to spare.
HARD_INTERVAL = 10
PRACTICE_LEVELS = 3  # A new feature is in every level for so long after its lesson.

PLAIN_GOALS = (Recipe.collect, Recipe.collect, Recipe.battle, Recipe.battle, Recipe.score, Recipe.power_tiles)
# By the index of the main-map level that teaches them.
FEATURES = {
    12: Recipe.flowers,
    16: Recipe.goo,
    34: Recipe.ice,
    63: Recipe.skulls,
    121: Recipe.keys,
    161: Recipe.bombs,
    201: Recipe.gears,
    241: Recipe.flasks,
}
# The turns that the greedy test player needed for the main-map levels from the eleventh on, by level number, on the
# seeds of many runs (measure_turns.py). A level gives as many turns as are enough for this share of them, so that the
# player who takes the best slide must often use nearly all of them and now and then loses.
TURNS_NEEDED = json.loads(Path(__file__).with_name("turns_needed.json").read_text())
WON_SHARE = 0.6
MOST_TURNS = 40  # A level that needs more asks too much of one board.
# Objects that no lesson teaches, each on one main-map level beside its usual features.
SHOWN_ONCE = {22: (Recipe.deliveries,)}


def features_for(seed, progress):
    """What a player who has reached that main-map level knows, the newest thing most often."""
    chance = random.Random(f"features of {seed}")
    known = [index for index in FEATURES if index < progress]
    plain = chance.choice(PLAIN_GOALS)
    if known and progress - known[-1] <= PRACTICE_LEVELS:
        return [FEATURES[known[-1]]]
    if not known or chance.random() < 0.15:
        return [plain]
    feature = FEATURES[chance.choice(known + known[-1:] * 2)]
    return [feature, plain] if chance.random() < 0.3 + 0.4 * progress / MAP_LEVELS else [feature]


def adventure_level(pack, index, theme, progress, ramp, extras=()):
    seed = f"{pack} {index}"
    hard = index % HARD_INTERVAL == HARD_INTERVAL - 1
    return Recipe(seed, ramp, theme.monsters, hard).make(features_for(seed, progress) + list(extras))


def map_level(index):
    theme = THEMES[index // CHAPTER_LEVELS]
    made = FIRST_LEVELS | LESSONS
    level = made.get(index) or adventure_level("Map", index, theme, index, index / MAP_LEVELS, SHOWN_ONCE.get(index, ()))
    turns = measured_turns(index + 1)
    return dataclasses.replace(level, turns=turns) if turns else level


def measured_turns(number):
    """Turns that the greedy test player's tries win with at WON_SHARE of the seeds on which it was measured, if the
    level was measured. A try that was lost needed more than any count."""
    needs = TURNS_NEEDED.get(str(number))
    if not needs:
        return None
    ordered = sorted(math.inf if need is None else need for need in needs)
    turns = ordered[math.ceil(WON_SHARE * len(ordered)) - 1]
    if turns > MOST_TURNS:
        raise ValueError(f"main-map level {number} needs {turns} turns at {WON_SHARE:.0%} of its tries: ease its build")
    return turns


def parallel_level(chapter, index):
    """A parallel world opens after its chapter, and picks up from there."""
    theme, progress = THEMES[chapter], (chapter + 1) * CHAPTER_LEVELS
    return adventure_level(theme.name, index, theme, progress, min(1, (progress + index) / MAP_LEVELS))


def gold_mine_level(number):
    step = (number - 1) % 10
    recipe = Recipe(f"GoldMine {number}", 0.1 + 0.06 * step, THEMES[step].monsters)
    return recipe.make([Recipe.treasure, Recipe.battle if step % 2 else Recipe.collect])


def nightly_level(number):
    """The game replaces the tile goals with three of any colours, so every colour refills and turns are plenty."""
    recipe = Recipe(f"Nightly {number}", 0.3, THEMES[0].monsters)
    recipe.colours, recipe.turns = COLOURS, 35
    return recipe.make([Recipe.collect])


def packs():
    """Levels by their number, by the pack's folder."""
    # Each variant of the gold mine has ten numbers to itself.
    mine = [10 * v + i + 1 for v in range(shape.GOLD_MINE_VARIANTS) for i in range(shape.GOLD_MINE_LEVELS)]
    result = {
        "Map": {index + 1: map_level(index) for index in range(MAP_LEVELS)},
        "GoldMine": {number: gold_mine_level(number) for number in mine},
        "NightlyChallenge": {number: nightly_level(number) for number in range(1, shape.NIGHTLY_LEVELS + 1)},
    }
    for chapter, theme in enumerate(THEMES):
        folder = "ParallelCLockworld" if theme.name == "Clockwork" else f"Parallel{theme.name}"  # Sic.
        result[folder] = {index + 1: parallel_level(chapter, index) for index in range(CHAPTER_LEVELS)}
    return result


def level_files():
    return {
        folder: {f"level{number}.txt": level.as_text(number) for number, level in levels.items()}
        for folder, levels in packs().items()
    }


@files
def archives():
    return {
        f"Common/LevelPacks/{folder}/LevelPack_{PACK_NUMBER}.dat": as_zip(entries)
        for folder, entries in level_files().items()
    }
