"""Where everything lies on the main map, in points from its bottom left corner."""

import math

from config.shape import CHAPTER_LEVELS

WIDTH = 297
PIECE_HEIGHT = 340
CHAPTER_PIECES = 6
CHAPTER_HEIGHT = CHAPTER_PIECES * PIECE_HEIGHT
GATE_HEIGHT = 220  # Centred on the seam between two chapters.
TOP_HEIGHT = 240

# The game finds a piece's theme in its name, and takes a name that ends in 1 for the start of a chapter.
TOP_PIECE = "Top_01"

_SWING = 58  # Leaves room for the avatar, which stands left of its button.
_BENDS = 11
_STRAIGHT = 140  # The path straightens over this distance before a gate.
_FIRST_LEVEL_Y = 140
_LAST_LEVEL_Y = CHAPTER_HEIGHT - 135


def piece_name(theme, index):
    return f"{theme.name}_{index + 1:02}"


def gate_name(theme):
    return f"Gate_{theme.name}"


def path_x(y):
    """The middle of the path. It passes every gate at the middle of the map."""
    chapter, height = divmod(y, CHAPTER_HEIGHT)
    ease = math.sin(math.pi / 2 * min(1, min(height, CHAPTER_HEIGHT - height) / _STRAIGHT))
    side = -1 if chapter % 2 else 1
    return WIDTH / 2 + side * _SWING * ease * math.sin(math.pi * _BENDS * height / CHAPTER_HEIGHT)


def level_places(chapter):
    """The chapter's level buttons, at even distances along the path."""
    bottom = chapter * CHAPTER_HEIGHT
    points = [(path_x(y), y) for y in range(bottom + _FIRST_LEVEL_Y, bottom + _LAST_LEVEL_Y + 1)]
    walked = [0]
    for here, there in zip(points, points[1:]):
        walked.append(walked[-1] + math.dist(here, there))
    step = walked[-1] / (CHAPTER_LEVELS - 1)
    nearest = (min(range(len(points)), key=lambda i: abs(walked[i] - n * step)) for n in range(CHAPTER_LEVELS))
    return [(round(points[i][0], 1), points[i][1]) for i in nearest]


def clearings(chapter):
    """Free spots for decorations, from the bottom up: one across from each bend, away from the gates."""
    heights = (chapter * CHAPTER_HEIGHT + (bend + 0.5) * CHAPTER_HEIGHT / _BENDS for bend in range(1, _BENDS - 1))
    return [(round(WIDTH - path_x(y), 1), round(y, 1)) for y in heights]
