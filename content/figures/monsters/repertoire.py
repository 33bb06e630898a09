"""What every monster can do in a battle, under its own names."""

from functools import partial

from figures.rigging import motions, voices
from figures.rigging.animation import hops
from figures.rigging.figure import Figure

THROW_BONE = "THROW"


# A monster stands near the screen's right edge, facing the heroine. As it waits there, no part of it reaches further
# behind it than this, in points at its scale; as it fights there, hardly further than it does as it waits.
MOST_BEHIND = 72


def monster(name, scale):
    return Figure(name, "Monsters", scale=scale, faces_left=True)


def throws_from(f, parent, at=(0, 0)):
    """A tile that the monster brings along rides there."""
    f.bone(THROW_BONE, parent, at)


def enter_and_throw(a, entrance):
    entrance(a.during(0, 0.58))
    throw = a.during(0.6, 1)
    motions.stir(throw, 2)
    throw.turn("arm lead*", {0: 0, 0.4: -170, 0.65: -50, 1: 0})
    throw.turn("body", {0: 0, 0.4: -14, 0.65: 14, 1: 0})
    throw.move("trunk", y=hops(-8))
    a.event("start scaling", 0.45)
    a.event("stop scaling", 0.65)
    a.event("throw", 0.83)


# With the screen's edge right behind it, a monster winds up, crouches, sways and flinches nearly on the spot.
lunge = partial(motions.attack, wind_up=2)
pounce = partial(motions.pounce, crouch=0.05)
dance = partial(motions.dance, sway=3)


def flinch(a, force=1.0, twist=-0.5):
    """A blow makes it duck where it stands, the harder the deeper."""
    motions.hit(a, force, twist, recoil=0, lean=0, flail=20)
    a.scale("trunk", 1, {0: 1, 0.18: 1 - 0.06 * force, 0.45: 1 + 0.02 * force, 0.7: 1})


def final_attack(a):
    pounce(a.during(0, 0.6), reach=85)
    motions.cheer(a.during(0.6, 1), jumps=2)


# Each kind of move: its seconds, its variants and its cry.
MOVES = {
    "idle": (3, (motions.idle, motions.look_about, motions.yawn), None),
    "walk": (1, (motions.walk, partial(motions.walk, pace=3)), None),
    "enter": (1.5, (motions.enter, motions.leap_in), voices.arrive),
    "throw": (2.6, [partial(enter_and_throw, entrance=way) for way in (motions.enter, motions.leap_in)], voices.arrive),
    "attack": (1.2, (lunge, pounce, partial(lunge, reach=65), pounce), voices.attack),
    "final": (2.6, (final_attack,), voices.roar),
    "light": (0.6, (flinch, partial(flinch, twist=0.5), partial(flinch, force=1.3)), voices.yelp),
    "hard": (1, (partial(flinch, force=1.8),), voices.howl),
    "escape": (1.4, (motions.flee, motions.tumble_away, motions.vanish), voices.flee),
    "win": (2, (motions.cheer, dance), voices.laugh),
}


def versions(name, count=2):
    return [f"{name} v.{number}" for number in range(1, count + 1)]


def teach(f, prefix=None, **names):
    """Adds all moves. `names` replaces the usual animation names of a kind; the prefix is put before each,
    unless it begins with "/".
    """
    usual = dict(
        idle=versions("idle"), walk=[], enter=["enter the scene"], throw=["enter throw"], attack=versions("attack"),
        final=["final attack"], light=versions("light hit", 3), hard=["hard hit"], escape=versions("escape"),
        win=versions("win"),
    )
    for kind, animations in (usual | names).items():
        seconds, variants, _ = MOVES[kind]
        for name, motion in zip(animations, variants):
            f.animate(name[1:] if name.startswith("/") else (prefix or f"{f.name} ") + name, seconds, motion)


def give_voice(voice, prefix, **endings):
    """Declares the sounds "<prefix>_<ending>". `endings` replaces the usual ones of a kind, separated by blanks."""
    usual = dict(
        enter="Enter", attack="Attack_v1 Attack_v2", final="Final_Attack", light="Hit_Light Hit_Light_v2 Hit_Light_v3",
        hard="Hit_Hard", escape="Escape_v1 Escape_v2", win="Win_v1 Win_v2",
    )
    for kind, names in (usual | endings).items():
        voice.says(MOVES[kind][2], *(f"{prefix}_{ending}" for ending in names.split()))


NUMBERED_LIGHT_HITS = "Hit_Light_v1 Hit_Light_v2 Hit_Light_v3"
