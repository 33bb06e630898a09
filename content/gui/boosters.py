"""The level screen's booster buttons, the plus on a booster that has run out, and the help sign of the help dialog."""

from gui import currencies
from gui.buttons import BUTTON_BLUE, plate
from gui.shop import hammer, power_tile, reshuffle, superpower
from kit import shapes
from kit.palette import BLUE, DUSK, GOLD, GREEN, INK, MOON, WHITE
from kit.picture import picture

BUTTON = 48
ICON = 32

# The active look is the chosen booster, which the game also makes pulse.
LOOKS = (
    # name, booster
    ("powertile", power_tile),
    ("super_power", superpower),
    ("reshuffle", reshuffle),
    ("hammer", hammer),
)


def booster_button(c, booster, active):
    middle = BUTTON / 2
    if active:
        c.glow(middle, middle, middle, GOLD.alpha(0.9))
    plate(c, shapes.circle(middle, middle, middle - 5), GOLD.darker(0.1) if active else BUTTON_BLUE)
    currencies.draw(c, booster, middle, middle, ICON)


for _name, _booster in LOOKS:
    picture(f"{_name}_passive.png", BUTTON, BUTTON, sheet="Menu", args=(_booster, False))(booster_button)
    picture(f"{_name}_active.png", BUTTON, BUTTON, sheet="Menu", args=(_booster, True))(booster_button)


@picture("plus.png", 16, 16, sheet="Menu")
def plus(c):
    c.solid(shapes.circle(8, 8, 7), GREEN.darker(0.1), outline=1)
    c.limb(shapes.line((8, 4.5), (8, 11.5)), WHITE, 2.2, outline=0)
    c.limb(shapes.line((4.5, 8), (11.5, 8)), WHITE, 2.2, outline=0)


@picture("help_icon.png", 34, 34, sheet="Menu")
def help_icon(c):
    c.solid(shapes.circle(17, 17, 13), BLUE.mix(DUSK, 0.3), outline=1.2)
    c.text("?", 17, 17, 20, paint=MOON, outline=1, edge=INK)
