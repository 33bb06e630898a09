"""An animation, described by tracks over a time that runs from 0 to 1.

A track is a number, a list of evenly spread values, a map from time to value (both are eased from value to value),
or a function of the time. Tracks given for the same bone add up; scales and opacities multiply.
"""

import copy
import math
from collections import defaultdict
from fnmatch import fnmatchcase

from kit.palette import WHITE


def wave(amplitude, cycles=1, phase=0.0, around=0.0):
    return lambda t: around + amplitude * math.sin(2 * math.pi * (t * cycles + phase))


def hops(height, count=1):
    """Bounces off 0."""
    return lambda t: height * abs(math.sin(math.pi * t * count))


def shake(amplitude, cycles=4):
    """A wave that dies away."""
    return lambda t: wave(amplitude, cycles)(t) * (1 - t)


def ramp(start, end):
    """At an even pace."""
    return lambda t: start + (end - start) * t


def hold(value, rest=0.0, ease=0.2):
    """Goes to the value, stays, and comes back."""
    return {0: rest, ease: value, 1 - ease: value, 1: rest}


def cycle(track, count=1, phase=0.0):
    """Repeats a track; `phase` staggers things that share it."""
    value = function_of(track)
    return lambda t: value((t * count + phase) % 1)


def function_of(track):
    if callable(track):
        return track
    if isinstance(track, (int, float)):
        return lambda t: track
    if not isinstance(track, dict):
        track = {i / (len(track) - 1): value for i, value in enumerate(track)}
    keys = sorted(track.items())

    def eased(t):
        for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
            if t < t1:
                way = max(0, (t - t0) / (t1 - t0))
                return v0 + (v1 - v0) * way * way * (3 - 2 * way)
        return keys[-1][1]

    return eased


def scoped(prefix, name):
    return name[1:] if name.startswith("/") else prefix + name


class Animation:
    """Wherever a bone is named, a pattern such as "leg *" names all that match, which may be none."""

    def __init__(self, figure, name, seconds):
        self.figure, self.name, self.seconds = figure, name, seconds
        self.events = []
        self._tracks = defaultdict(list)  # By bone name or slot, and channel.
        self._prefix, self._start, self._end = "", 0.0, 1.0

    # Views of the same animation.

    def of(self, group):
        view = copy.copy(self)
        view._prefix += f"{group}/"
        return view

    def during(self, start, end):
        """Time 0 to 1 of the view is that stretch. Outside it, the view's tracks hold their first or last value."""
        view = copy.copy(self)
        view._start, view._end = self._time(start), self._time(end)
        return view

    def beats(self, per_second):
        """How many whole cycles of that pace fit in."""
        return max(1, round(per_second * self.seconds * (self._end - self._start)))

    def each(self, pattern):
        """The names of the matching bones, in the order of their making."""
        depth = (self._prefix + pattern).count("/")
        names = [name for name in self.figure.bones if fnmatchcase(name, self._prefix + pattern)]
        return [name.removeprefix(self._prefix) for name in names if name.count("/") == depth]

    # Bones.

    def move(self, bone, x=0, y=0):
        self._add(self._bones(bone), x=x, y=y)

    def turn(self, bone, degrees):
        self._add(self._bones(bone), turn=degrees)

    def scale(self, bone, x=1, y=None):
        self._add(self._bones(bone), width=x, height=x if y is None else y)

    # The pictures on and under a bone.

    def fade(self, bone, opacity):
        self._add(self._slots(bone), opacity=opacity)

    def tint(self, bone, color, amount=1):
        strength = function_of(amount)
        self._add(self._slots(bone), tint=lambda t: WHITE.mix(color, strength(t)))

    def show(self, bone):
        """Leaves out what is under a further hidden bone."""
        for name in self._bones(bone):
            for slot in self._slots("/" + name):
                lineage = slot.bone.lineage()
                if not any(below.hidden for below in lineage[: lineage.index(self.figure.bones[name])]):
                    self._set_look(slot, slot.usual_look)

    def hide(self, bone):
        for slot in self._slots(bone):
            self._set_look(slot, None)

    def look(self, look):
        """Every slot of the group that has such a look takes it, unless it is out of sight."""
        for slot in self._slots("root"):
            if look in slot.looks:
                self._tracks[slot, "mood"].append((self._start, self._end, look))

    def event(self, name, time):
        self.events.append((self._time(time) * self.seconds, name))

    # The result.

    def offset(self, bone, t):
        return self._sum(bone.name, "x", t), self._sum(bone.name, "y", t)

    def angle(self, bone, t):
        return self._sum(bone.name, "turn", t)

    def stretch(self, bone, t):
        return self._product(bone.name, "width", t), self._product(bone.name, "height", t)

    def color(self, slot, t):
        tints = [WHITE.alpha(self._product(slot, "opacity", t)), *(f(t) for f in self._tracks[slot, "tint"])]
        return tuple(map(math.prod, zip(*tints)))

    def look_at(self, slot, t):
        def latest(channel, otherwise):
            spans = reversed(self._tracks[slot, channel])
            return next((look for start, end, look in spans if start <= t and (t < end or end >= 1)), otherwise)

        shown = latest("look", slot.setup_look)
        return None if shown is None else latest("mood", shown)

    def _sum(self, target, channel, t):
        return sum(value(t) for value in self._tracks[target, channel])

    def _product(self, target, channel, t):
        return math.prod(value(t) for value in self._tracks[target, channel])

    def _time(self, t):
        return self._start + (self._end - self._start) * t

    def _bones(self, bone):
        if "*" in bone:
            return [self._prefix + name for name in self.each(bone)]
        return [self.figure.bones[scoped(self._prefix, bone)].name]

    def _slots(self, bone):
        names = set(self._bones(bone))
        return [slot for slot in self.figure.slots if any(above.name in names for above in slot.bone.lineage())]

    def _set_look(self, slot, look):
        self._tracks[slot, "look"].append((self._start, self._end, look))

    def _add(self, targets, **tracks):
        start, length = self._start, self._end - self._start
        for channel, track in tracks.items():
            value = function_of(track)
            for target in targets:
                self._tracks[target, channel].append(lambda t, value=value: value(min(1, max(0, (t - start) / length))))
