"""The backgrounds of the buttons and the symbols of the round ones. All leave room for a glow around them."""

from kit import shapes
from kit.canvas import vertical
from kit.palette import BLUE, DUSK, GREEN, ICE, INK, MOON, WHITE
from kit.picture import picture
from kit.texts import texts

BUTTON_BLUE = BLUE.mix(DUSK, 0.4)
BUTTON_GREEN = GREEN.darker(0.15)
ROUND = 54
WIDE = ROUND + 24
# The round part's own radius: a wide glow margin keeps a wide button's cost, which the game sets just past the
# round part's frame, clear of the circle.
ROUND_RADIUS = 21

texts("Various", ID_TXT_BUTT_NOT_AVAILABLE="Not available")


@picture("empty_pixel.png", 2, 2, sheet="Menu")
def nothing(c):
    pass


def plate(c, shape, color):
    """Even around its middle row and column, which the game stretches."""
    _, top, _, bottom = shape.bounds()
    c.halo(shape, color.lighter(0.4).alpha(0.55), blur=1.1, grow=1)
    c.fill(shape, color.darker(0.6), grow=1)
    c.fill(shape, vertical(top, bottom, color.lighter(0.3), (0.4, color), (0.6, color), color.darker(0.3)))
    with c.clipped(shape):
        c.stroke(shape, vertical(top, bottom, WHITE.alpha(0.6), WHITE.alpha(0.12)), 2)


@picture("button_bg_small.png", 28, 28, sheet="Menu", args=(BUTTON_BLUE,))
@picture("buttonGreen.png", 28, 28, sheet="Menu", args=(BUTTON_GREEN,))
def oblong(c, color):
    plate(c, shapes.rect(3, 3, 22, 22, 9), color)


@picture("circleButtonBlueEx.png", WIDE, ROUND, sheet="Menu", args=(BUTTON_BLUE,))
@picture("circleButtonGreenEx.png", WIDE, ROUND, sheet="Menu", args=(BUTTON_GREEN,))
def wide_round(c, color):
    plate(c, shapes.rect(ROUND / 2, ROUND / 2 - 14, WIDE - ROUND / 2 - 4, 28, 14), color.darker(0.25))
    plain_round(c, color)


@picture("circleButtonBlue.png", ROUND, ROUND, sheet="Menu", args=(BUTTON_BLUE,))
@picture("circleButtonGreen.png", ROUND, ROUND, sheet="Menu", args=(BUTTON_GREEN,))
def plain_round(c, color):
    plate(c, shapes.circle(ROUND / 2, ROUND / 2, ROUND_RADIUS), color)


def symbol(name):
    return picture(f"circleIcon{name}.png", 32, 32, sheet="Menu")


def mark(c, fills=(), lines=(), width=4):
    """Filled shapes and thick lines under one outline."""
    for paint, grow in ((INK.alpha(0.85), 1.1), (vertical(4, 28, WHITE, MOON), 0)):
        for shape in fills:
            c.fill(shape, paint, grow=grow)
        for shape in lines:
            c.stroke(shape, paint, width + 2 * grow)


def detail(c, *lines):
    for line in lines:
        c.stroke(line, DUSK, 1.3)


@symbol("Cancel")
def cancel(c):
    mark(c, lines=[shapes.line((9, 9), (23, 23)), shapes.line((23, 9), (9, 23))], width=4.5)


@symbol("Confirm")
def confirm(c):
    mark(c, lines=[shapes.line((7, 17), (13.5, 23), (25, 9.5))], width=4.5)


@symbol("Download")
def download(c):
    head = shapes.polygon([(8, 13), (24, 13), (16, 22.5)], 1)
    mark(c, [head, shapes.rect(13, 4.5, 6, 10, 1), shapes.rect(7, 24, 18, 3.5, 1.5)])


@symbol("Forward")
def forward(c):
    mark(c, [shapes.polygon([(15, 6), (28, 16), (15, 26)], 1.5), shapes.rect(5, 12, 13, 8, 1.5)])


@symbol("Help")
def question(c):
    mark(c, [shapes.lettering("?", 16, 26, 28)])


@symbol("Jewel")
def jewel(c):
    mark(c, [shapes.polygon([(10, 7), (22, 7), (28, 14), (16, 28), (4, 14)], 1)])
    detail(c, shapes.line((5, 14), (27, 14)), shapes.polygon([(16, 7.5), (21, 14), (16, 26), (11, 14)]))


@symbol("MagicBox")
def magic_box(c):
    crank = shapes.line((25, 21), (29, 21), (29, 15))
    mark(c, [shapes.rect(8, 14, 18, 13, 1.5), shapes.star(17, 7.5, 5.5)], [crank], 1.6)
    detail(c, shapes.line((8.5, 18), (25.5, 18)), shapes.circle(17, 22.3, 1.5))


@symbol("Mailbox")
def mailbox(c):
    mark(c, [shapes.rect(4.5, 8, 23, 16, 2.5)])
    detail(c, shapes.line((6, 10), (16, 18), (26, 10)))


@symbol("Map")
def folded_map(c):
    mark(c, [shapes.polygon([(5, 9), (12, 6), (20, 9), (27, 6), (27, 23), (20, 26), (12, 23), (5, 26)], 0.6)])
    detail(c, shapes.line((12, 7), (12, 22)), shapes.line((20, 10), (20, 25)))


@symbol("Necklace")
def necklace(c):
    mark(c, [shapes.regular(16, 22, 6.5, 6, 1)], [shapes.path("M 7 6 Q 7 15 16 17 Q 25 15 25 6")], 2)
    detail(c, shapes.regular(16, 22, 3, 6))


@symbol("Option")
def options(c):
    mark(c, [shapes.gear(16, 16, 12).with_hole(shapes.circle(16, 16, 4.5))])


@symbol("Pause")
def pause(c):
    mark(c, [shapes.rect(left, 7, 6, 18, 2) for left in (8, 18)])


@symbol("Play")
def play(c):
    mark(c, [shapes.polygon([(8.5, 4.5), (27.5, 16), (8.5, 27.5)], 3)])


@symbol("Restart")
def restart(c):
    mark(c, [shapes.polygon([(16, 2.5), (24, 8), (16, 13.5)], 0.8)], [shapes.arc(16, 17, 9, -15, 270)], 3.6)


@picture("gui_watch_ad_symbol.png", 30, 24, sheet="Menu")
def video(c):
    c.solid(shapes.rect(2, 2, 26, 20, 4), ICE, outline=1.2)
    c.fill(shapes.rect(5, 5, 20, 14, 2), DUSK)
    c.fill(shapes.polygon([(12, 7.5), (20, 12), (12, 16.5)], 1), MOON)
