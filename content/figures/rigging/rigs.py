"""Bodies to build on. Each rig adds bones and plain pictures to a figure or group; its maker paints the details.

Rigs face right and stand on the origin. The shared motions know their bones:

    root > trunk > hover > body > head > face        "hover" only in what flies, swims or floats
    leg N, arm lead, arm rear (> hand lead, hand rear), wing N, tail N
    sway *, spin *, glow *                           add these yourself: they dangle, turn and pulse
    held lead, held rear                             and these: they stay upright in a raised hand
"""

from functools import partial

from kit import faces, shapes
from kit.palette import INK, RED, ROSE, WHITE

MOODS = ("calm", "blink", "laughing", "asleep", "sad", "cross", "ouch", "shocked")


def biped(f, skin, cloth, *, legs=None, feet=None, sleeves=None, hands=None, body=(15, 19), head=(24, 21), stride=17,
          limb=7, arm=19, hover=0):
    """About 100 tall. `body` and `head` are radii; either colour may be None to paint that part yourself."""
    base = _trunk(f, body[0] + 9, hover)
    for i, side in enumerate((-1, 1) if stride else ()):
        f.part(f"leg {i}", base, (side * body[0] * 0.42, -stride - 4), stride + 4, limb, legs or skin, feet, z=-1)(leg)
    f.bone("body", base, (0, -stride))
    if cloth:
        f.on("body")(lambda c: c.solid(shapes.ellipse(0, 3 - body[1], *body), cloth, gloss=0.15))
    _head(f, (1, 9 - 2 * body[1]), (0, 3 - head[1]), head, skin)
    for name, side in (("rear", -1), ("lead", 1)):
        f.bone(f"arm {name}", "body", (side * body[0] * 0.78, 3 - body[1] * 1.4), z=4, turn=-side * 20)
        f.on(f"arm {name}")(lambda c: c.limb(shapes.line((0, 0), (0, arm - 2)), sleeves or cloth or skin, limb))
        f.part(f"hand {name}", f"arm {name}", (0, arm), limb * 0.66, hands or skin)(ball)


def four_legged(f, fur, *, body=(30, 17), head=(18, 16), stride=20, limb=8, feet=None, neck=(26, -10)):
    """About 90 long. "body" lies in the middle of the body."""
    base = _trunk(f, body[0] + 10)
    for i, (x, is_far) in enumerate(((-0.45, True), (-0.68, False), (0.42, False), (0.68, True))):
        color, at = fur.darker(0.25) if is_far else fur, (x * body[0], -stride - 8)
        f.part(f"leg {i}", base, at, stride + 8, limb, color, feet, z=-2 if is_far else -1)(leg)
    f.part("body", base, (0, 4 - stride - body[1]))(lambda c: c.solid(shapes.ellipse(0, 0, *body), fur, gloss=0.2))
    _head(f, neck, (head[0] * 0.3, -head[1] * 0.5), head, fur)


def flyer(f, color, wings, *, body=(20, 15), head=(14, 13), span=36, hover=45, neck=(16, -6), draw_wing=None):
    """`draw_wing(c, span, color)` paints a wing that points up from its bone."""
    base = _trunk(f, body[0], hover)
    f.part("body", base)(lambda c: c.solid(shapes.ellipse(0, 0, *body), color))
    for i, (x, turn, shade) in enumerate(((2, -12, wings.darker(0.2)), (-4, -48, wings))):
        f.part(f"wing {i}", "body", (x, -body[1] * 0.5), span, shade, z=2 * i - 1, turn=turn)(draw_wing or feathers)
    _head(f, neck, (head[0] * 0.4, -head[1] * 0.3), head, color)


def swimmer(f, color, belly, *, body=(38, 22), fins=None, hover=45):
    """A fish, whose face sits on its body."""
    (rx, ry), fins = body, fins or color.darker(0.15)
    base = _trunk(f, rx * 0.8, hover)

    @f.part("body", base)
    def trunk(c):
        outline = shapes.smooth([(rx, 0), (rx * 0.5, ry * 0.9), (-rx * 0.3, ry * 0.8), (-rx * 1.1, 0),
                                 (-rx * 0.3, -ry * 0.85), (rx * 0.5, -ry * 0.9)])
        c.solid(shapes.polygon([(rx * 0.25, -ry * 0.7), (-rx * 0.3, -ry * 1.75), (-rx * 0.4, -ry * 0.5)], 3), fins)
        c.solid(outline, color)
        with c.clipped(outline):
            c.fill(shapes.ellipse(rx * 0.3, ry * 0.75, rx, ry * 0.7), belly)

    fluke = shapes.polygon([(6, 0), (-ry * 0.95, ry * 0.85), (-ry * 0.55, 0), (-ry * 1.05, -ry * 1.1)], 3)
    f.part("tail 0", "body", (-rx, 0), z=-1)(lambda c: c.solid(fluke, fins))
    f.part("sway fin", "body", (-rx * 0.1, ry * 0.35), z=1)(lambda c: c.solid(shapes.leaf(0, 0, ry, 135), fins))
    _head(f, (rx * 0.45, -ry * 0.15), (0, 0), None, None)


def prop(f, draw, *args, shadow=0):
    """A thing without limbs: one picture, on "body"."""
    f.part("body", _trunk(f, shadow), (0, 0), *args)(draw)


def burst(f, count, draw, *args, name="spark", parent="root", at=(0, 0), **placement):
    """Copies of one picture, "<name> 0" and so on, for motions.explode, motions.twinkle and motions.rise."""
    for i in range(count):
        f.part(f"{name} {i}", parent, at, *args, **placement)(draw)


def chain(f, name, parent, at, links, step, draw, *, curl=0, turn=0, z=0):
    """Bones "<name> 0", "<name> 1"..., each `step` from the last and bent by `curl`; `draw(c, i)` paints link i."""
    for i in range(links):
        placement = dict(turn=curl) if i else dict(turn=turn, z=z)
        f.part(f"{name} {i}", f"{name} {i - 1}" if i else parent, step if i else at, i, **placement)(draw)


def face(f, *, at=(3, 2), gap=9, eye=4.6, iris=INK, mouth=9, fierce=False, fangs=False, blush=False, line=INK, z=1):
    """A face in all MOODS. `mouth` is how far below the eyes it lies, or None; `line` colours lids and brows."""

    def draw(c, mood):
        with c.at(*at):
            for side in (-1, 1):
                if blush:
                    c.glow(side * (gap + eye), eye * 1.5, eye * 1.4, ROSE)
                with c.at(side * gap, 0):
                    _eye(c, side, eye, iris, line, mood)
                    _brow(c, side, eye, line, "cross" if fierce and mood in ("calm", "blink", "laughing") else mood)
            if mouth is not None:
                with c.at(0.5, mouth, scale=eye / 4.6):
                    _mouth(c, mood, fangs)

    f.looks("face", {mood: partial(draw, mood=mood) for mood in MOODS}, z=z)


# Pictures that rigs and their makers share.


def ball(c, radius, color):
    c.solid(shapes.circle(0, 0, radius), color, gloss=0.2)


def leg(c, length, width, color, foot=None):
    c.limb(shapes.line((0, 0), (0, length - width * 0.7)), color, width)
    c.solid(shapes.ellipse(width * 0.28, length - width * 0.45, width * 0.88, width * 0.5), foot or color, gloss=0.2)


def feathers(c, span, color):
    for degrees, length in ((-140, 0.62), (-122, 0.8), (-105, 0.93), (-88, 1)):
        c.solid(shapes.leaf(0, 2, span * length, degrees, 0.24), color, gloss=0.15)


def _trunk(f, shadow, hover=0):
    if shadow:
        f.on("root", z=-9)(lambda c: c.fill(shapes.ellipse(0, 0, shadow, shadow * 0.18), INK.alpha(0.3)))
    f.bone("trunk")
    if hover:
        f.bone("hover", "trunk", (0, -hover))
    return "hover" if hover else "trunk"


def _head(f, neck, middle, radii, color):
    f.bone("head", "body", neck, z=2)
    f.bone("face", "head", middle)
    if radii and color:
        f.on("face")(lambda c: c.solid(shapes.ellipse(0, 0, *radii), color, gloss=0.2))


def _eye(c, side, radius, iris, line, mood):
    if mood in ("blink", "asleep", "laughing"):
        lid = shapes.arc(0, -radius * 0.5, radius, 25, 155)
        c.stroke(lid.rotated(180) if mood == "laughing" else lid, line, radius * 0.34)
    elif mood == "ouch":
        squeezed = shapes.line((side, -0.7), (-side * 0.6, 0), (side, 0.7))
        c.stroke(squeezed.scaled(radius * 0.85, about=(0, 0)), line, radius * 0.34)
    elif mood == "shocked":
        c.solid(shapes.ellipse(0, 0, radius * 1.1, radius * 1.25), WHITE, outline=radius * 0.14, edge=INK)
        c.fill(shapes.circle(0, 0, radius * 0.33), INK)
    else:
        faces.eye(c, 0, 0, radius, (0.1, 0.5) if mood == "sad" else (0.6, 0), iris)


def _brow(c, side, radius, line, mood):
    inner, outer = {"cross": (-0.85, -1.55), "sad": (-1.8, -1.25), "shocked": (-2, -1.8)}.get(mood, (0, 0))
    if inner:
        brow = shapes.line((-side * 0.9, inner), (side, outer)).scaled(radius, about=(0, 0))
        c.stroke(brow, line, radius * (0.45 if mood == "cross" else 0.24))


def _mouth(c, mood, fangs):
    if mood == "laughing":
        faces.open_mouth(c, 0, -0.5, 10)
    elif mood in ("ouch", "shocked", "asleep"):
        radius = 1.4 if mood == "asleep" else 2.8
        c.fill(shapes.ellipse(0, 1, radius, radius * 1.2), RED.darker(0.65))
    else:
        if fangs and mood != "sad":
            for x in (-3, 3):
                c.solid(shapes.polygon([(x - 1.6, 0.6), (x + 1.6, 0.6), (x, 5)]), WHITE, outline=0.5, gloss=0)
        faces.smile(c, 0, 0, 10 if fangs else 7, sad=mood == "sad")
