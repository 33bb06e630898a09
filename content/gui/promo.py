"""The pictures of the sign-in prompt: the two diamonds that signing in brings."""

from gui import currencies
from kit.picture import picture


@picture("diamond_couple.png", 40, 30, sheet="Menu")
def diamond_couple(c):
    """The back one stands higher and smaller, half hidden by the front one."""
    currencies.draw(c, currencies.diamond, 26, 12, 20)
    currencies.draw(c, currencies.diamond, 15, 17, 26)
