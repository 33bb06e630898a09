"""Declares particle systems and their textures. Lengths are points, and here y is up and 90 degrees is upward."""

from kit.files import as_plist, file
from kit.picture import picture

FOLDER = "Common/Particle"
FOR_EVER = -1
BURST_SECONDS = 0.08
GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 0x302, 0x303


def particle_texture(name):
    """Decorates the drawing of the 32 x 32 point texture `name`. Draw it pale: the system tints it."""
    return picture(_texture_file(name), 32, 32, folder=FOLDER)


def burst(name, texture, color, **look):
    """A system that throws out its particles at once and finishes. See `_definition` for the options."""
    file(f"{FOLDER}/{name}.plist")(lambda: as_plist(_definition(texture, color, BURST_SECONDS, **look)))


def stream(name, texture, color, **look):
    """A system that never finishes; `count` particles are alive at a time."""
    file(f"{FOLDER}/{name}.plist")(lambda: as_plist(_definition(texture, color, FOR_EVER, **look)))


def _texture_file(name):
    return f"particle_{name}.png"


def _definition(
    texture,
    color,
    duration,
    *,
    count,
    life,
    size,
    end_size=0,
    end_color=None,  # The first colour, faded out.
    speed=0,
    direction=90,
    spread=180,  # To either side of the direction.
    area=(0, 0),  # To either side of the emitter.
    gravity=0,
    swirl=0,
    spin=0,
    additive=True,
):
    if duration != FOR_EVER:
        # A system emits maxParticles per lifespan, and a burst lasts only a fraction of one.
        count = round(count * life / duration)
    reals = {
        "duration": duration,
        "particleLifespan": life,
        "particleLifespanVariance": life * 0.25,
        "startParticleSize": size,
        "startParticleSizeVariance": size * 0.35,
        "finishParticleSize": end_size,
        "finishParticleSizeVariance": end_size * 0.35,
        "angle": direction,
        "angleVariance": spread,
        "speed": speed,
        "speedVariance": speed * 0.45,
        "sourcePositionx": 0,
        "sourcePositiony": 0,
        "sourcePositionVariancex": area[0],
        "sourcePositionVariancey": area[1],
        "gravityx": 0,
        "gravityy": -gravity,
        "radialAcceleration": 0,
        "radialAccelVariance": 0,
        "tangentialAcceleration": swirl,
        "tangentialAccelVariance": abs(swirl) * 0.5,
        "rotationStart": 0,
        "rotationStartVariance": min(spin, 180),
        "rotationEnd": 0,
        "rotationEndVariance": spin,
    }
    for stage, tint in (("start", color), ("finish", end_color or color.alpha(0))):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), tint):
            reals[f"{stage}Color{channel}"] = value
            reals[f"{stage}ColorVariance{channel}"] = 0 if channel == "Alpha" else 0.04
    return {
        "textureFileName": _texture_file(texture),
        "emitterType": 0,
        "maxParticles": count,
        "blendFuncSource": GL_SRC_ALPHA if additive else GL_ONE,
        "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
        **{key: round(float(value), 4) for key, value in reals.items()},
    }
