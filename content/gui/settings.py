"""The icons of the options, privacy and about dialogs: inviting friends, about, the three consents (each on, or
struck out), the terms and the privacy statement."""

from kit import shapes
from kit.palette import BLUE, DUSK, GREEN, INK, MOON, RED, WHITE
from kit.picture import picture

SIZE = 34
MIDDLE = SIZE / 2


def badge(c, colour=BLUE.mix(DUSK, 0.3)):
    c.solid(shapes.circle(MIDDLE, MIDDLE, 13), colour, outline=1.2)


def struck_out(c, on):
    if not on:
        c.limb(shapes.line((9, 25), (25, 9)), RED, 2.6, outline=0.8)


@picture("invite_icon.png", SIZE, SIZE, sheet="Menu")
def invite(c):
    badge(c, GREEN.darker(0.15))
    c.fill(shapes.circle(14, 13, 4), WHITE)
    c.fill(shapes.ellipse(14, 23, 7, 4), WHITE)
    c.limb(shapes.line((23, 12), (23, 20)), MOON, 2.2, outline=0.5)
    c.limb(shapes.line((19, 16), (27, 16)), MOON, 2.2, outline=0.5)


@picture("about_icon.png", SIZE, SIZE, sheet="Menu")
def about(c):
    badge(c)
    c.text("i", MIDDLE, MIDDLE, 20, paint=MOON, outline=1, edge=INK)


@picture("ads_on.png", SIZE, SIZE, sheet="Menu", args=(True,))
@picture("ads_off.png", SIZE, SIZE, sheet="Menu", args=(False,))
def video(c, on):
    badge(c)
    c.solid(shapes.rect(8, 11, 18, 13, 2.5), MOON, outline=0.8, gloss=0.1, edge=INK)
    c.fill(shapes.polygon([(15, 14), (21, 17.5), (15, 21)]), DUSK)
    struck_out(c, on)


@picture("notifications_on.png", SIZE, SIZE, sheet="Menu", args=(True,))
@picture("notifications_off.png", SIZE, SIZE, sheet="Menu", args=(False,))
def bell(c, on):
    badge(c)
    body = shapes.path(
        "M 17 8 C 22 8 23.5 12 23.5 16 L 23.5 20 L 26 23 L 8 23 L 10.5 20 L 10.5 16 C 10.5 12 12 8 17 8 Z"
    )
    c.solid(body, MOON, outline=0.8, gloss=0.1, edge=INK)
    c.solid(shapes.circle(17, 25, 2.2), MOON, outline=0.6, gloss=0.1, edge=INK)
    struck_out(c, on)


@picture("server_on.png", SIZE, SIZE, sheet="Menu", args=(True,))
@picture("server_off.png", SIZE, SIZE, sheet="Menu", args=(False,))
def server(c, on):
    badge(c)
    c.solid(shapes.cloud(17, 18, 19), MOON, outline=0.8, gloss=0.1, edge=INK)
    struck_out(c, on)


@picture("terms_icon.png", SIZE, SIZE, sheet="Menu")
def terms(c):
    badge(c)
    c.solid(shapes.rect(10.5, 8, 13, 18, 1.5), WHITE, outline=0.8, gloss=0.05, edge=INK)
    for y in (12, 15.5, 19, 22.5):
        c.limb(shapes.line((13, y), (21, y)), DUSK, 1.2, outline=0)


@picture("privacy_icon.png", SIZE, SIZE, sheet="Menu")
def privacy(c):
    badge(c)
    c.stroke(shapes.arc(17, 15, 4.5, -90, 90), MOON, 2.2)
    c.solid(shapes.rect(10.5, 15, 13, 10, 2), MOON, outline=0.8, gloss=0.1, edge=INK)
    c.fill(shapes.circle(17, 19.5, 1.6), INK)
