"""Eyes, mouths and whole faces, so that every creature belongs to the same book."""

from kit import shapes
from kit.palette import INK, RED, ROSE, WHITE


def eye(c, x, y, radius, look=(0, 0), iris=INK):
    """A wide eye with a white. `look` moves the pupil, from -1 to 1 each way."""
    c.fill(shapes.ellipse(x, y, radius, radius * 1.12), INK, grow=radius * 0.14)
    c.fill(shapes.ellipse(x, y, radius, radius * 1.12), WHITE)
    x, y = x + look[0] * radius * 0.32, y + look[1] * radius * 0.36
    c.fill(shapes.circle(x, y, radius * 0.66), iris)
    bead_eye(c, x, y, radius * 0.42)


def bead_eye(c, x, y, radius):
    c.fill(shapes.ellipse(x, y, radius, radius * 1.15), INK)
    c.fill(shapes.circle(x - radius * 0.32, y - radius * 0.42, radius * 0.38), WHITE)


def closed_eye(c, x, y, radius, laughing=False):
    lid = shapes.arc(x, y - radius * 0.5, radius, 25, 155)
    c.stroke(lid.rotated(180) if laughing else lid, INK, radius * 0.36)


def smile(c, x, y, width, sad=False):
    lips = shapes.arc(x, y - width * 0.45, width * 0.62, 38, 142)
    c.stroke(lips.rotated(180) if sad else lips, INK, width * 0.17)


def open_mouth(c, x, y, width):
    with c.at(x, y, scale=width / 2):
        mouth = shapes.path("M -1 -.3 Q 0 -.1 1 -.3 C .9 1.3 -.9 1.3 -1 -.3 Z")
        c.fill(mouth, RED.darker(0.65), grow=0.1)
        with c.clipped(mouth):
            c.fill(shapes.circle(0, 1, 0.65), ROSE)


def face(c, x, y, width, mood="happy"):
    """A face that fits a head of that width. Moods: happy, laughing, asleep, sad, cross."""
    with c.at(x, y, scale=width / 20):
        for side in (-1, 1):
            c.glow(side * 6.4, 2.8, 3.4, ROSE.alpha(0.95))
            if mood in ("asleep", "laughing"):
                closed_eye(c, side * 4.2, -0.4, 2.1, laughing=mood == "laughing")
            else:
                bead_eye(c, side * 4.2, -0.6, 1.6)
            if mood in ("sad", "cross"):
                inner, outer = (-4.4, -3.2) if mood == "sad" else (-2.6, -4.2)
                c.stroke(shapes.line((side * 2.4, inner), (side * 6, outer)), INK, 0.8)
        if mood == "laughing":
            open_mouth(c, 0, 3.4, 5)
        else:
            smile(c, 0, 4, 3.8, sad=mood in ("sad", "cross"))
