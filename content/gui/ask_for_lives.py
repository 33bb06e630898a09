"""The well behind the friend list of the ask-for-lives dialog, and the shade along its rim."""

from kit import shapes
from kit.palette import LAVENDER, MIDNIGHT, NIGHT
from kit.picture import picture

WELL = 30  # Stretched as nine parts: the corners stay round.


@picture("socialBack.png", WELL, WELL, sheet="Menu")
def list_well(c):
    c.fill(shapes.rect(1, 1, WELL - 2, WELL - 2, 6), MIDNIGHT.mix(NIGHT, 0.5).alpha(0.85))
    c.stroke(shapes.rect(1, 1, WELL - 2, WELL - 2, 6), LAVENDER.alpha(0.6), width=0.8)


@picture("socialBackShadow.png", WELL, WELL, sheet="Menu")
def list_rim_shade(c):
    c.stroke(shapes.rect(2, 2, WELL - 4, WELL - 4, 5), MIDNIGHT.alpha(0.55), width=2.5)
