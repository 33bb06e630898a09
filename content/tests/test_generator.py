"""Runs the real generator on a few small modules in a temporary folder."""

import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

CONTENT = Path(__file__).resolve().parent.parent
IMPORTS = """
from kit import palette, shapes
from kit.files import as_zip, file
from kit.picture import picture, sheet
from kit.sound import bell, sound
from kit.texts import texts
"""
SQUARE = 'picture("{}.png", 8, 8, sheet="S")(lambda c: c.background(palette.RED))'


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.assets = self.folder / "content", self.folder / "build/content"
        for name in ("generator", "kit"):
            shutil.copytree(CONTENT / name, self.sources / name)
        shutil.copy(CONTENT / "generate.py", self.sources)
        (self.sources / "area").mkdir()

    def module(self, name, *lines):
        (self.sources / f"area/{name}.py").write_text(IMPORTS + "\n".join(lines))

    def generate(self, succeeds=True):
        command = [sys.executable, "-B", self.sources / "generate.py"]
        result = subprocess.run(command, capture_output=True, text=True, env={"PATH": "/usr/bin:/bin"})
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def snapshot(self):
        return {str(p.relative_to(self.assets)): p.read_bytes() for p in self.assets.rglob("*") if p.is_file()}

    def test_modules_share_a_sheet_and_the_language_file(self):
        self.module("a", SQUARE.format("a"), 'texts("G", A="one\\ntwo")')
        self.module(
            "b",
            'picture("b.png", 10, 10, sheet="S", trim=True)(lambda c: c.fill(shapes.rect(6, 0, 4, 2), palette.WHITE))',
            'texts("G", B="<b>")',
        )
        self.generate()
        made = self.snapshot()
        language = plistlib.loads(made["Common/Languages/Language_en.plist"])
        self.assertEqual(language, {"G": {"A": "one\\two", "B": "<b>"}})
        frames = plistlib.loads(made["res/Graphics/2x/S.plist"])["frames"]
        self.assertEqual(frames["a.png"]["frame"], "{{0,0},{16,16}}")
        self.assertEqual((frames["b.png"]["offset"], frames["b.png"]["sourceSize"]), ("{6,8}", "{20,20}"))
        x, y, width, height = map(int, re.findall(r"\d+", frames["b.png"]["frame"]))
        with Image.open(self.assets / "res/Graphics/2x/S.png") as texture:
            self.assertEqual(texture.crop((x, y, x + width, y + height)).getcolors(), [(8 * 4, (255, 255, 255, 255))])

    def test_remakes_what_a_change_reaches_and_removes_what_is_stale(self):
        self.module("base", "WORD = 'old'", 'file("base.txt")(lambda: "base")')
        self.module("a_user", "from .base import WORD", 'file("user.txt")(lambda: WORD)')
        self.module("other", 'print("other ran")', 'file("deep/other.txt")(lambda: "other")')
        self.assertIn("other ran", self.generate())
        self.assertEqual(self.generate(), "")

        self.module("base", "WORD = 'newer'")
        self.assertNotIn("other ran", self.generate())
        self.assertEqual((self.assets / "user.txt").read_text(), "newer")
        self.assertFalse((self.assets / "base.txt").exists())

        (self.assets / "deep/other.txt").unlink()
        self.generate()
        self.assertEqual((self.assets / "deep/other.txt").read_text(), "other")

    def test_a_name_given_twice_is_an_error(self):
        for line in (SQUARE.format("same"), 'texts("G", SAME="x")', 'file("same")(lambda: "x")'):
            with self.subTest(line):
                self.module("a", line)
                self.module("b", line)
                self.assertIn("both area.a and area.b", self.generate(succeeds=False))

    def test_two_cold_runs_give_the_same_bytes(self):
        self.module(
            "a",
            'sheet("S", texture="pvr.ccz")',
            'picture("p.png", 8, 8, sheet="S")(lambda c: c.glow(4, 4, c.random.uniform(2, 4), palette.RED))',
            'sound("s")(lambda: bell("C5"))',
            'file("z.dat")(lambda: as_zip({"x": "y"}))',
        )
        self.generate()
        first = self.snapshot()
        shutil.rmtree(self.folder / "build")
        self.generate()
        self.assertEqual(self.snapshot(), first)

    def test_leaves_a_foreign_folder_alone(self):
        self.assets.mkdir(parents=True)
        (self.assets / "mine.txt").write_text("mine")
        self.generate(succeeds=False)
        self.assertEqual(self.snapshot(), {"mine.txt": b"mine"})


if __name__ == "__main__":
    unittest.main()
