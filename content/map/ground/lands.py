"""The look of each theme's ground."""

from typing import Callable, NamedTuple

from kit import shapes
from kit.palette import (
    BARK, BLUE, COPPER, CREAM, GOLD, ICE, LAVENDER, MINT, MOSS, NIGHT, ORANGE, PINE, PURPLE, RED, ROSE, SAND,
    SILVER, STONE, TEAL, WOOD, Color,
)  # fmt: skip
from map.ground import props


class Land(NamedTuple):
    ground: Color
    road: Color
    wall: Color  # Of the gate that ends the chapter.
    roof: Color
    mark: Callable  # Paints a bit of the ground's texture around the origin.
    large: tuple  # Props; one that is listed twice is twice as common.
    small: tuple


def tuft(c):
    c.stroke(shapes.path("M -1.5 0 L -3 -3.5 M 0 0 L 0 -5 M 1.5 0 L 3 -3.5"), MOSS.lighter(0.15).alpha(0.55), 0.9)


def snowdrift(c):
    c.fill(shapes.path("M -9 0 Q -3 -6 2 -2.5 Q 6 -3.5 9 0 Z"), ICE.alpha(0.28))


def ripple(c):
    c.stroke(shapes.path("M -11 1 Q -5 -3 0 0 Q 5 3 11 -1"), SAND.alpha(0.3), 1)


def bubbles(c):
    c.stroke(shapes.circle(0, 0, 2.2) + shapes.circle(3, -5.5, 1.2), ICE.alpha(0.35), 0.6)


def confetti(c):
    color = c.random.choice((GOLD, ROSE, MINT, BLUE))
    c.fill(shapes.rect(-2, -1, 4, 2).rotated(c.random.uniform(0, 180)), color.alpha(0.55))


def plate(c):
    c.fill(shapes.rect(-8, -5, 16, 10, 1.5), COPPER.alpha(0.16))
    c.fill(shapes.circle(-5.5, 0, 0.8) + shapes.circle(5.5, 0, 0.8), GOLD.alpha(0.35))


def circuit(c):
    side = c.random.choice((-1, 1))
    c.stroke(shapes.line((-9 * side, 3), (-2 * side, 3), (3 * side, -2), (8 * side, -2)), MINT.alpha(0.22), 0.8)
    c.fill(shapes.circle(8 * side, -2, 1.4), MINT.alpha(0.45))


LANDS = {
    "Forest": Land(
        PINE.mix(MOSS, 0.3), SAND.darker(0.22), STONE.mix(MOSS, 0.3), MOSS, tuft,
        (props.oak, props.fir), (props.toadstool, props.flowers, props.flowers),
    ),
    "Mountains": Land(
        STONE.mix(NIGHT, 0.5), ICE.mix(LAVENDER, 0.5), STONE, BLUE, snowdrift,
        (props.peak, props.snowy_fir), (props.boulder, props.crystals),
    ),
    "Desert": Land(
        SAND.mix(ORANGE, 0.3).mix(NIGHT, 0.45), SAND.darker(0.08), SAND.darker(0.25), ORANGE, ripple,
        (props.cactus, props.palm, props.palm, props.pyramid), (props.sandstone, props.cactus),
    ),
    "Sea": Land(
        TEAL.mix(BLUE, 0.5).mix(NIGHT, 0.62), SAND.mix(TEAL, 0.35), TEAL.mix(STONE, 0.6), ROSE, bubbles,
        (props.coral, props.kelp), (props.shell, props.starfish, props.kelp),
    ),
    "Circus": Land(
        PURPLE.darker(0.5), ROSE.mix(RED, 0.3).darker(0.15), CREAM.mix(PURPLE, 0.4), RED, confetti,
        (props.tent, props.tent, props.balloons, props.lamp), (props.ball, props.balloons),
    ),
    "Clockwork": Land(
        BARK.mix(WOOD, 0.15), GOLD.mix(WOOD, 0.55), COPPER.darker(0.25), TEAL, plate,
        (props.cog, props.clock_tower, props.boiler), (props.cog, props.cog, props.lamp),
    ),
    "Science": Land(
        PINE.mix(NIGHT, 0.45).darker(0.15), SILVER.mix(TEAL, 0.4).darker(0.15), SILVER.darker(0.35), PURPLE, circuit,
        (props.flask, props.coil, props.observatory), (props.flask, props.crystals),
    ),
}  # fmt: skip
