"""Writes a figure in the formats of docs/skeleton-format.md. Tracks are sampled, and needless keys dropped."""

import math
import struct

from generator.registry import GRAPHICS
from generator.sheets import pack
from generator.textures import encode_png

VERSION = 1
UNITS_PER_POINT = 4
SAMPLES_PER_SECOND = 30
NONE = -1
TRANSLATE, ROTATE, SCALE, COLOUR, ATTACHMENT = range(5)
LINEAR, HELD = range(2)

# How far a dropped key may lie from the line between its neighbours.
TOLERANCES = {TRANSLATE: 0.4, ROTATE: 0.3, SCALE: 0.002, COLOUR: 0.01, ATTACHMENT: 0}


def files_of(figure):
    slots = figure.drawing_order()
    pictures = {(slot, look): figure.paint(slot, look) for slot in slots for look in slot.looks}
    regions, images = _regions(pictures)
    page, places = pack(images)
    atlas = [f"page {figure.name}.png"]
    atlas += [f"region {x} {y} {images[name].width} {images[name].height} {name}" for name, (x, y) in places.items()]
    path = f"{GRAPHICS}/Spine/{figure.folder}/{figure.name}"
    return {
        f"{path}.skel": _skeleton(figure, slots, pictures, regions),
        f"{path}.atlas": "\n".join(atlas) + "\n",
        f"{path}.png": encode_png(page),
    }


def _regions(pictures):
    """Each picture's region name, and each region's image. Equal pictures share a region."""
    names, regions, images = {}, {}, {}
    for (slot, look), (image, _) in pictures.items():
        name = names.setdefault((image.size, image.tobytes()), f"{slot.bone.name} {len(names)}")
        regions[slot, look], images[name] = name, image
    return regions, images


def _skeleton(figure, slots, pictures, regions):
    bones = {name: i for i, name in enumerate(figure.bones)}
    attachments = {key: i for i, key in enumerate(pictures)}

    def bone_record(bone):
        parent = bones[bone.parent.name] if bone.parent else NONE
        return _text(bone.name) + struct.pack("<h5f", parent, *_point(*bone.at), -bone.turn, *bone.scale)

    def attachment_record(key):
        left, top, right, bottom = pictures[key][1]
        centre, size = _point((left + right) / 2, (top + bottom) / 2), _point(right - left, top - bottom)
        return _text(regions[key]) + struct.pack("<5f", *centre, 0, *size)

    def slot_record(slot):
        attachment = attachments.get((slot, slot.setup_look), NONE)
        return struct.pack("<Hh5B", bones[slot.bone.name], attachment, 255, 255, 255, 255, slot.additive)

    def animation_record(animation):
        timelines = [_timeline(animation, *channel) for channel in _channels(animation, slots, attachments)]
        events = [struct.pack("<f", time) + _text(name) for time, name in sorted(animation.events)]
        heading = _text(animation.name) + struct.pack("<f", animation.seconds)
        return heading + _list(filter(None, timelines)) + _list(events)

    lists = [
        map(bone_record, figure.bones.values()),
        map(attachment_record, pictures),
        map(slot_record, slots),
        map(animation_record, figure.animations()),
    ]
    return b"WSKL" + struct.pack("<H", VERSION) + b"".join(map(_list, lists))


def _channels(a, slots, attachments):
    """All that could be keyed: the property, its bone or slot, its setup values and its values at a time."""
    for i, bone in enumerate(a.figure.bones.values()):
        yield TRANSLATE, i, (0, 0), lambda t, bone=bone: _point(*a.offset(bone, t))
        yield ROTATE, i, (0,), lambda t, bone=bone: (-a.angle(bone, t),)
        yield SCALE, i, (1, 1), lambda t, bone=bone: a.stretch(bone, t)
    for i, slot in enumerate(slots):
        yield COLOUR, i, (1, 1, 1, 1), lambda t, slot=slot: a.color(slot, t)
        setup = attachments.get((slot, slot.setup_look), NONE)
        yield ATTACHMENT, i, (setup,), lambda t, slot=slot: (attachments.get((slot, a.look_at(slot, t)), NONE),)


def _timeline(animation, kind, target, setup, values_at):
    steps = math.ceil(animation.seconds * SAMPLES_PER_SECOND)
    samples = [values_at(i / steps) for i in range(steps + 1)]
    if all(sample == setup for sample in samples):
        return None
    curve = HELD if kind == ATTACHMENT else LINEAR
    kept = _needed(samples, TOLERANCES[kind])
    keys = [struct.pack(f"<fB{len(setup)}f", animation.seconds * i / steps, curve, *samples[i]) for i in kept]
    return struct.pack("<BH", kind, target) + _list(keys)


def _needed(samples, tolerance):
    def is_straight(first, last):
        return all(
            abs(start + (end - start) * (i - first) / (last - first) - value) <= tolerance
            for i in range(first + 1, last)
            for start, end, value in zip(samples[first], samples[last], samples[i])
        )

    kept = [0]
    for i in range(1, len(samples) - 1):
        is_steady = samples[i - 1] == samples[i] == samples[i + 1] == samples[kept[-1]]
        if not is_steady and not is_straight(kept[-1], i + 1):
            kept.append(i)
    return kept + [len(samples) - 1]


def _point(x, y):
    return x * UNITS_PER_POINT, -y * UNITS_PER_POINT


def _text(text):
    return struct.pack("<H", len(text.encode())) + text.encode()


def _list(records):
    records = list(records)
    return struct.pack("<H", len(records)) + b"".join(records)
