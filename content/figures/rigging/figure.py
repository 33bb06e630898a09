"""A figure: bones, the pictures that ride on them, and its animations.

As on a Canvas, lengths are points with y down and angles run clockwise. A bone is placed relative to its parent, and
a picture is painted around its bone.
"""

import math
from dataclasses import dataclass

from figures.rigging import writer
from figures.rigging.animation import Animation, scoped
from kit.canvas import DENSITY, Canvas
from kit.files import files

#: Every figure declared so far, by name.
FIGURES = {}


@dataclass
class Bone:
    name: str
    parent: "Bone | None"
    at: tuple
    turn: float
    scale: tuple
    z: float
    hidden: bool

    def lineage(self):
        return [self, *(self.parent.lineage() if self.parent else ())]


@dataclass(eq=False)
class Slot:
    bone: Bone
    looks: dict  # From a look's name to the function that paints it; the first is the usual one.
    z: float
    additive: bool

    @property
    def usual_look(self):
        return next(iter(self.looks))

    @property
    def setup_look(self):
        return None if any(bone.hidden for bone in self.bone.lineage()) else self.usual_look


class Group:
    """Some bones of a figure under a "root" of their own. Their names are prefixed, unless they begin with "/"."""

    def __init__(self, figure, prefix):
        self.figure, self.prefix = figure, prefix

    def bone(self, name, parent="root", at=(0, 0), *, z=0, turn=0, scale=1, hidden=False):
        """`z` is added to the parent's. What is on or under a hidden bone appears only when an animation shows it."""
        name, parent = scoped(self.prefix, name), self._find(parent) if parent else None
        assert name not in self.figure.bones, f'{self.figure.name} has two bones "{name}"'
        scale = scale if isinstance(scale, tuple) else (scale, scale)
        self.figure.bones[name] = Bone(name, parent, at, turn, scale, z + (parent.z if parent else 0), hidden)

    def on(self, bone, *args, z=0, additive=False):
        """Decorates `draw(canvas, *args)`, which paints one more picture on a bone."""

        def declare(draw):
            self.looks(bone, {"": lambda c: draw(c, *args)}, z=z, additive=additive)
            return draw

        return declare

    def part(self, name, parent="root", at=(0, 0), *args, additive=False, **placement):
        """A new bone and, as with `on`, its picture."""
        self.bone(name, parent, at, **placement)
        return self.on(name, *args, additive=additive)

    def looks(self, bone, looks, z=0, additive=False):
        """Pictures that take each other's place, as the moods of a face do."""
        bone = self._find(bone)
        self.figure.slots.append(Slot(bone, looks, bone.z + z, additive))

    def group(self, name, at=(0, 0), parent="root", **placement):
        """Room for another rig in the same figure. An animation reaches it with `of(name)`."""
        self.bone(name, parent, at, **placement)
        group = Group(self.figure, f"{self.prefix}{name}/")
        group.bone("root", "/" + self.prefix + name)
        return group

    def _find(self, name):
        return self.figure.bones[scoped(self.prefix, name)]


class Figure(Group):
    """Becomes "<name>.skel", ".atlas" and ".png" in `folder` of the skeletons' directory.

    No picture may extend more than `reach` from its bone. `zoom` is how much the game magnifies the figure.
    """

    def __init__(self, name, folder, *, scale=1.0, faces_left=False, reach=110, zoom=1.0):
        super().__init__(self, "")
        self.name, self.folder, self.reach, self.zoom = name, folder, reach, zoom
        self.bones, self.slots, self._recipes = {}, [], {}
        self.bone("origin", None, scale=(-scale if faces_left else scale, scale))
        self.bone("root", "origin")
        FIGURES[name] = self
        files(lambda: writer.files_of(self))

    def animate(self, name, seconds, *motions):
        """Each motion is a function of an Animation; they play together. Without any, this decorates one."""
        assert seconds > 0 and name not in self._recipes, f'{self.name}: "{name}" is empty or given twice'
        self._recipes[name] = (seconds, list(motions))
        return lambda motion: self._recipes[name][1].append(motion) or motion

    def animations(self):
        for name, (seconds, motions) in self._recipes.items():
            animation = Animation(self, name, seconds)
            for motion in motions:
                motion(animation)
            yield animation

    def drawing_order(self):
        return sorted(self.slots, key=lambda slot: slot.z)

    def paint(self, slot, look):
        """The picture cut to its extent, and that extent around the bone as left, top, right, bottom."""
        density = DENSITY * max(1, self.zoom) * math.prod(abs(bone.scale[1]) for bone in slot.bone.lineage())
        middle = math.ceil(self.reach * density)
        c = Canvas(2 * middle / density, 2 * middle / density, density, seed=f"{self.name} {slot.bone.name}")
        with c.at(c.cx, c.cy):
            slot.looks[look](c)
        image = c.image()
        box = image.getchannel("A").getbbox()
        assert box and min(box) > 0 and max(box) < 2 * middle, f'{self.name}: "{slot.bone.name}" is blank or cut off'
        box = (box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1)
        return image.crop(box), tuple((side - middle) / density for side in box)
