"""What modules declare while they are imported: jobs, which yield products when they run."""

import sys
from collections import defaultdict
from dataclasses import dataclass, field


class ContentError(Exception):
    """A mistake in the content's sources."""


# The kinds of product. A name is unique within its kind.
FILE = "file"  # named by its path under the asset root
LOOSE_PICTURE = "loose picture"  # named by its file name; details: folder
FRAME = "frame"  # details: sheet, trim
SHEET = "sheet"  # details: folder, texture
TEXT = "text"  # named by its dotted id; details: text

GRAPHICS = "res/Graphics/2x"


@dataclass
class Product:
    kind: str
    name: str
    details: dict = field(default_factory=dict)
    data: bytes = b""  # Moves into the store as soon as the job has run...
    digest: str = ""  # ...where this finds it.
    module: str = ""


jobs_by_module = defaultdict(list)


def add_job(job):
    """Registers a function that returns products. It belongs to the module whose top level is running."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    jobs_by_module[frame.f_globals["__name__"]].append(job)
