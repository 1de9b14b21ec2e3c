"""Runs the atlas builder on small made-up groups."""

import itertools
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def svg(width, height, body="", attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


class AtlasesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("_shared/palette.css", "--red: #f00; --blue: #00f;")
        self.write("_shared/pieces.svg", svg(1, 1, '<circle id="dot" r="9" fill="var(--red)"/>'))

    def write(self, name, text):
        (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
        (self.folder / name).write_text(text)

    def build(self, group="Group"):
        command = [sys.executable, ROOT / "tools/atlases.py", self.folder / group, self.folder / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_packs_sprites_apart_on_small_pages_by_folder(self):
        sizes = [(90 + index * 37 % 200, 40 + index * 53 % 250) for index in range(70)]
        for index, size in enumerate(sizes):
            self.write(f"Group/Many/S{index}.svg", svg(*size))
        self.write("Group/Many/Wide.svg", svg(1080, 20))
        self.write("Group/_Draft.svg", "not a sprite")
        box = svg(9, 9, attributes='data-border="1 2 3 4"')
        self.write("Group/more.py", f"def sprites(): yield 'Own/Box', {box!r}")
        self.write("Group/Rays.svg", svg(12, 12, attributes='data-turns="4"'))
        self.write("Group/Glow.svg", svg(12, 12, attributes='data-turns="any"'))
        self.assertEqual(self.build().stderr, "")

        atlas = json.loads((self.folder / "out/atlas.json").read_text())
        sprites = atlas["sprites"]
        self.assertEqual(len(sprites), 74)
        self.assertEqual(sprites["Box"]["border"], [1, 2, 3, 4])
        self.assertEqual({name: sprite["turns"] for name, sprite in sprites.items() if "turns" in sprite},
                         {"Rays": 4, "Glow": 0})
        for name, sprite in sprites.items():
            page = atlas["pages"][sprite["page"]]
            self.assertLessEqual(sprite["x"] + sprite["width"], page["width"])
            self.assertLessEqual(sprite["y"] + sprite["height"], page["height"])
            if name in ("Wide", "Box"):
                self.assertEqual((page["width"], page["height"]), (sprite["width"], sprite["height"]))
            else:
                self.assertLessEqual(max(page["width"], page["height"]), 1024)
        for pair in itertools.combinations(sprites.values(), 2):
            gap = max(b[at] - a[at] - a[size] for a, b in (pair, pair[::-1])
                      for at, size in (("x", "width"), ("y", "height")))
            self.assertTrue(pair[0]["page"] != pair[1]["page"] or gap >= 2, pair)

    def test_redraws_a_page_when_a_shared_piece_changes(self):
        self.write("Group/Dot.svg", svg(9, 9, '<use href="#dot"/>'))
        self.build()
        before = (self.folder / "out/page-0.png").read_bytes()
        self.write("_shared/pieces.svg", svg(1, 1, '<circle id="dot" r="9" fill="var(--blue)"/>'))
        self.build()
        self.assertNotEqual((self.folder / "out/page-0.png").read_bytes(), before)

    def test_names_the_file_and_the_fault(self):
        faults = {
            "broken SVG": "<svg",
            "#nothing": svg(9, 9, '<use href="#nothing"/>'),
            "no colour 'mauve'": svg(9, 9, '<rect fill="var(--mauve)"/>'),
            "whole numbers": svg("50%", 9),
            "no middle": svg(9, 9, attributes='data-border="5 0 5 0"'),
            "data-turns is 4 or any only for a square": svg(9, 8, attributes='data-turns="4"'),
            "with no border": svg(9, 9, attributes='data-turns="any" data-border="1 1 1 1"'),
            "two sprites are named Bad": svg(9, 9),
        }
        self.write("Group/Other/Bad.svg", svg(9, 9))
        for message, text in faults.items():
            with self.subTest(message):
                self.write("Group/Bad.svg", text)
                done = self.build()
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertIn("Group/Bad.svg", done.stderr)
