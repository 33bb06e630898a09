"""The one palette: a night-time storybook. Derive shades with the methods of Color, not with new numbers."""

from typing import NamedTuple


class Color(NamedTuple):
    r: float
    g: float
    b: float
    a: float = 1.0

    def mix(self, other, amount):
        return Color(*(mine + (theirs - mine) * amount for mine, theirs in zip(self, other)))

    def lighter(self, amount=0.3):
        return self.mix(WHITE.alpha(self.a), amount)

    def darker(self, amount=0.3):
        """Shadows lean to the night's violet, never to grey."""
        return self.mix(INK.alpha(self.a), amount)

    def alpha(self, alpha):
        return self._replace(a=max(0.0, min(1.0, alpha)))


def _rgb(value):
    return Color((value >> 16) / 255, (value >> 8 & 0xFF) / 255, (value & 0xFF) / 255)


WHITE = _rgb(0xFFFFFF)
BLACK = _rgb(0x000000)
INK = _rgb(0x1E1238)

# The sky, from the zenith down to the horizon, and its lights.
MIDNIGHT = _rgb(0x141446)
NIGHT = _rgb(0x28287A)
DUSK = _rgb(0x5545A5)
LAVENDER = _rgb(0xA996E8)
MOON = _rgb(0xFFF2BF)

# The five tile colours.
PINK = _rgb(0xE85FD0)
GREEN = _rgb(0x6FD14B)
BLUE = _rgb(0x3FA9F5)
YELLOW = _rgb(0xFFD93B)
ORANGE = _rgb(0xFF7F36)

# Accents.
RED = _rgb(0xEC4256)
ROSE = _rgb(0xFF9DB0)
PURPLE = _rgb(0x9256E0)
TEAL = _rgb(0x2BB8B0)
MINT = _rgb(0xA5F0CB)
ICE = _rgb(0xBDEBFF)

# Materials.
GOLD = _rgb(0xFFBE2E)
SILVER = _rgb(0xC9D2EA)
COPPER = _rgb(0xD0773F)
STONE = _rgb(0x8886AD)
WOOD = _rgb(0x9A5F3C)
BARK = _rgb(0x553450)
SAND = _rgb(0xEBC283)
CREAM = _rgb(0xFFF4DE)
MOSS = _rgb(0x3E9163)
PINE = _rgb(0x1D5A66)
SKIN = _rgb(0xFFD5B5)
