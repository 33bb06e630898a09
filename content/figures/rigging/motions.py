"""Motions that suit every rig. Each is a function of an Animation; bind further arguments with functools.partial."""

import random

from figures.rigging.animation import cycle, function_of, hold, hops, ramp, shake, wave
from kit import shapes
from kit.palette import ROSE

OFFSTAGE = -300  # Far enough behind a figure's place to be out of the picture.


# Signs of life; these loop.


def stir(a, vigour=1.0):
    """Works whatever the figure has that flaps, wags, dangles, turns or shines."""
    slow = a.beats(0.5 * vigour)
    a.move("hover*", y=wave(3, slow))
    for i, wing in enumerate(a.each("wing *")):
        a.turn(wing, wave(22, a.beats(2.5 * vigour), i * 0.08))
    for i, link in enumerate(a.each("tail *")):
        a.turn(link, wave(6, slow, -i * 0.12))
    for i, bone in enumerate(a.each("sway *")):
        a.turn(bone, wave(7, slow, i * 0.17))
    for i, wheel in enumerate(a.each("spin *")):
        a.turn(wheel, ramp(0, (-360 if i % 2 else 360) * a.beats(0.25 * vigour)))
    for i, light in enumerate(a.each("glow *")):
        a.fade(light, wave(0.25, slow, i * 0.3, around=0.75))


def idle(a):
    breaths = a.beats(0.5)
    stir(a)
    a.scale("body", wave(-0.012, breaths, around=1), wave(0.025, breaths, around=1))
    a.turn("head*", wave(2, breaths, 0.2))
    arms(a, wave(4, breaths))
    a.during(0.62, 0.62 + 0.12 / a.seconds).look("blink")


def look_about(a):
    idle(a)
    a.turn("head*", [0, -9, -9, 7, 7, 0])
    a.turn("body", [0, -3, -3, 2, 2, 0])


def walk(a, pace=2.0):
    """On the spot."""
    steps = a.beats(pace)
    stir(a, 2)
    for i, leg in enumerate(a.each("leg *")):
        a.turn(leg, wave(26 if i % 2 else -26, steps))
    a.turn("arm *", wave(18, steps))
    if not a.each("hover*"):
        a.move("trunk", y=hops(-2.5, 2 * steps))
    a.turn("body", wave(2, steps))


def arms(a, raised):
    """Lifts both arms sideways by that many degrees. What they hold stays upright."""
    lift = function_of(raised)
    for bone in ("arm rear*", "held lead*"):
        a.turn(bone, lift)
    for bone in ("arm lead*", "held rear*"):
        a.turn(bone, lambda t: -lift(t))


def feel(mood):
    return lambda a: a.look(mood)


# Coming and going.


def enter(a, distance=OFFSTAGE):
    walk(a.during(0, 0.9))
    a.move("root", x=lambda t: distance * max(0, 1 - t / 0.9) ** 1.4)
    a.fade("root", {0: 0, 0.08: 1})


def leap_in(a, distance=OFFSTAGE):
    stir(a, 2)
    flight = a.during(0, 0.75)
    flight.move("root", x=ramp(distance, 0))
    flight.move("trunk", y=hops(-38, 3))
    arms(a, hold(70))
    squash(a.during(0.72, 1))
    a.fade("root", {0: 0, 0.08: 1})


def flee(a):
    """Starts, turns tail and runs."""
    a.look("shocked")
    a.during(0, 0.22).move("trunk", y=hops(-18))
    a.scale("trunk", {0.2: 1, 0.28: -1}, 1)
    arms(a, {0: 0, 0.15: 110})
    walk(a.during(0.25, 1), pace=4)
    a.move("root", x=lambda t: OFFSTAGE * max(0, (t - 0.25) / 0.75) ** 1.6)
    a.fade("root", {0.85: 1, 1: 0})


def tumble_away(a):
    a.look("ouch")
    stir(a, 3)
    arms(a, {0: 0, 0.2: 100})
    squash(a.during(0, 0.2))
    flight = a.during(0.15, 1)
    flight.move("root", x=ramp(0, OFFSTAGE))
    flight.move("trunk", y=hops(-70))
    flight.turn("trunk", ramp(0, -400))
    a.fade("root", {0.75: 1, 1: 0})


def vanish(a):
    a.look("shocked")
    a.move("trunk", x=shake(4, 7))
    a.scale("root", {0.4: 1, 0.55: 1.2, 1: 0}, {0.4: 1, 0.55: 0.8, 1: 1.5})
    a.fade("root", {0.6: 1, 1: 0})


# Fighting.


def attack(a, reach=45, wind_up=8):
    """Winds up, drawing back by `wind_up` and leaning back by one and a half times as many degrees, and lunges."""
    stir(a, 2)
    a.during(0.05, 0.85).look("cross")
    a.move("root", x={0: 0, 0.3: -wind_up, 0.45: reach, 0.6: reach, 1: 0})
    a.turn("body", {0: 0, 0.3: -1.5 * wind_up, 0.45: 14, 0.6: 10, 1: 0})
    a.turn("arm lead*", {0: 0, 0.3: 45, 0.45: -85, 0.65: -80, 1: 0})
    a.turn("arm rear*", {0: 0, 0.3: -30, 0.45: 50, 1: 0})
    a.turn("tail *", {0: 0, 0.3: -8, 0.45: 14, 1: 0})


def pounce(a, reach=55, crouch=0.14):
    stir(a, 2)
    a.during(0.05, 0.85).look("cross")
    squash(a.during(0, 0.25), crouch)
    a.move("root", x={0.2: 0, 0.55: reach, 0.68: reach, 1: 0})
    a.during(0.2, 0.55).move("trunk", y=hops(-30))
    arms(a, {0.1: 0, 0.38: 130, 0.55: 20, 1: 0})
    a.turn("body", {0.2: 0, 0.38: -8, 0.55: 16, 1: 0})
    squash(a.during(0.52, 0.75))


def hit(a, force=1.0, twist=-1, recoil=9, lean=7, flail=40):
    """`twist` is the way the head snaps; a blow of force 1 throws the figure back by `recoil`, leans it back by
    `lean` degrees and flings its arms up by `flail` degrees."""
    stir(a, 2)
    a.during(0, 0.7).look("ouch")
    a.move("root", x={0: 0, 0.18: -recoil * force, 1: 0})
    a.turn("trunk", {0: 0, 0.18: -lean * force, 0.6: 2 * force, 1: 0})
    a.turn("head*", shake(twist * 10 * force, 2))
    arms(a, {0: 0, 0.2: flail * force, 1: 0})
    a.tint("trunk", ROSE, {0: 0, 0.12: 1, 0.6: 0})


def cower(a):
    stir(a, 2)
    a.during(0.05, 0.85).look("shocked")
    a.move("root", x=hold(-6))
    a.move("trunk", x=shake(1.6, a.beats(8)))
    a.scale("trunk", hold(1.04, 1), hold(0.92, 1))
    arms(a, hold(115))


def squash(a, depth=0.14):
    a.scale("trunk", [1, 1 + depth, 1 - depth / 4, 1], [1, 1 - depth, 1 + depth / 4, 1])


# Feelings.


def cheer(a, jumps=3):
    stir(a, 2)
    a.during(0.04, 0.94).look("laughing")
    a.move("trunk", y=hops(-13, jumps))
    arms(a, hold(105, ease=0.12))
    arms(a, wave(14, jumps))
    a.turn("head*", wave(5, jumps))


def dance(a, sway=8):
    steps = a.beats(1.5)
    stir(a, 2)
    a.during(0.04, 0.94).look("laughing")
    a.turn("trunk", wave(sway, steps))
    a.move("trunk", y=hops(-4, 2 * steps))
    a.turn("arm *", wave(45, steps))
    arms(a, hold(55))


def twirl(a):
    cheer(a, jumps=2)
    a.during(0.1, 0.9).scale("trunk", [1, -1, 1, -1, 1], 1)


def greet(a):
    idle(a)
    a.during(0.1, 0.9).look("laughing")
    a.turn("arm lead*", hold(-105))
    a.during(0.15, 0.85).turn("arm lead*", wave(20, a.beats(2)))
    a.turn("head*", hold(-6))


def droop(a, depth=1):
    """Sad; `depth` is a track."""
    idle(a)
    a.look("sad")
    sunk = function_of(depth)
    a.turn("head*", lambda t: 9 * sunk(t))
    a.move("head*", y=lambda t: 2.5 * sunk(t))
    arms(a, lambda t: -14 * sunk(t))


def yawn(a):
    stir(a)
    a.during(0.15, 0.85).look("asleep")
    arms(a, hold(125, ease=0.35))
    a.turn("head*", hold(-12, ease=0.35))
    a.scale("body", 1, hold(1.07, 1, ease=0.35))


# Bursts: the bones "<name> N" of rigs.burst.


def explode(a, radius, name="spark", fall=0):
    """Once, outwards."""
    for bone, x, y, _ in _spread(a, name, radius):
        a.move(bone, lambda t, x=x: x * (1 - (1 - t) ** 3), lambda t, y=y: y * (1 - (1 - t) ** 3) + fall * t * t)
        a.turn(bone, ramp(0, 180 if x > 0 else -180))
        a.scale(bone, {0: 0, 0.15: 1, 0.6: 0.9, 1: 0})


def twinkle(a, radius, name="spark", height=None):
    """In turn, around a ring or an ellipse; loops."""
    for bone, x, y, phase in _spread(a, name, radius):
        a.move(bone, x, y * (height or radius) / radius)
        a.scale(bone, cycle([0, 1, 0, 0], a.beats(0.6), phase))


def rise(a, height, name="spark", width=10, growth=1.0):
    """Like smoke or bubbles; loops."""
    bones = a.each(f"{name} *")
    for i, (bone, x, _, _) in enumerate(_spread(a, name, width)):
        count, phase = a.beats(0.5), i / len(bones)
        a.move(bone, cycle(ramp(0, x), count, phase), cycle(ramp(0, -height), count, phase))
        a.scale(bone, cycle(ramp(0.5, growth), count, phase))
        a.fade(bone, cycle({0.04: 0, 0.2: 1, 0.55: 1, 0.96: 0}, count, phase))


def _spread(a, name, radius):
    bones, chance = a.each(f"{name} *"), random.Random(name)
    for i, bone in enumerate(bones):
        yield bone, *shapes.polar(0, 0, radius * chance.uniform(0.7, 1), 360 * i / len(bones) + 20), chance.random()
