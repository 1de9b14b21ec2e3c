#!/usr/bin/env python3
"""Builds one art group into atlas pages: atlases.py assets/art/Common OUT

A sprite is an SVG file anywhere under the group's folder, or a (name, svg) pair yielded by the sprites() function of
a Python file there. Files and folders that start with "_" are left out. docs/art.md tells how to draw one.
"""

import argparse
import hashlib
import json
import math
import re
import runpy
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath

PAGE_SIZE = 1024
PADDING = 2
SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(href="#|url\(#)([\w.-]+)')
DEFINITION = re.compile(r'(\sid=")([\w.-]+)')
COLOUR = re.compile(r"var\(--([\w-]+)\)")
# Of data-turns, the turns of a circle that leave a sprite as it was, as the atlas gives them: 0 for any at all.
TURNS = {"4": 4, "any": 0}

ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
sys.dont_write_bytecode = True


class ArtError(Exception):
    """A fault in the art, worded for whoever drew it."""


def parse(text, origin):
    try:
        return ET.fromstring(text)
    except ET.ParseError as error:
        raise ArtError(f"{origin}: broken SVG: {error}") from None


def markup(element):
    return ET.tostring(element, encoding="unicode").strip()


class Shared:
    """The palette and the pieces that any sprite may refer to."""

    def __init__(self, folder):
        self.palette = dict(re.findall(r"--([\w-]+):\s*(#\w+)", (folder / "palette.css").read_text()))
        self.pieces = {}
        for path in sorted(folder.glob("*.svg")):
            for piece in parse(path.read_bytes(), path).iterfind("*[@id]"):
                for name, text in self.variants(piece.get("id"), markup(piece)):
                    if name in self.pieces:
                        raise ArtError(f"{path}: there are two shared pieces named {name}")
                    self.pieces[name] = text

    def variants(self, name, text):
        """A piece with HUE in its name stands for one piece in each colour of the palette."""
        if "HUE" not in name:
            return [(name, text)]
        hues = [colour for colour in self.palette if f"{colour}-shade" in self.palette]
        return [(name.replace("HUE", hue), text.replace("HUE", hue)) for hue in hues]

    def resolve(self, body, origin):
        """Returns the body with the pieces that it uses added and its colours written out."""
        known = {name for _, name in DEFINITION.findall(body)}
        wanted = [name for _, name in REFERENCE.findall(body)]
        pieces = ""
        for name in wanted:
            if name in known:
                continue
            if name not in self.pieces:
                raise ArtError(f"{origin}: #{name} is neither in the sprite nor a shared piece")
            pieces += self.pieces[name]
            known.update(name for _, name in DEFINITION.findall(self.pieces[name]))
            wanted.extend(name for _, name in REFERENCE.findall(self.pieces[name]))
        try:
            return COLOUR.sub(lambda match: self.palette[match[1]], f"<defs>{pieces}</defs>{body}")
        except KeyError as error:
            raise ArtError(f"{origin}: the palette has no colour {error}") from None


class Sprite:
    def __init__(self, path, text, origin, shared):
        self.name, self.folder, self.origin = path.name, str(path.parent), origin
        root = parse(text, origin)
        if root.tag != f"{{{SVG}}}svg":
            raise ArtError(f'{origin}: the root must be <svg xmlns="{SVG}">')
        if root.find(f".//{{{SVG}}}style") is not None:
            raise ArtError(f"{origin}: <style> would leak into the page's other sprites; use attributes")
        try:
            self.width, self.height = int(root.get("width", "")), int(root.get("height", ""))
            left, top, right, bottom = self.border = [int(n) for n in root.get("data-border", "0 0 0 0").split()]
        except ValueError:
            raise ArtError(f"{origin}: width and height must be whole numbers, and data-border four of them") from None
        if min(self.border) < 0 or left + right >= self.width or top + bottom >= self.height:
            raise ArtError(f"{origin}: the size and data-border leave no middle")
        self.turns = root.get("data-turns", "1")
        if self.turns not in ("1", "4", "any") or self.turns != "1" and (self.width != self.height or max(self.border)):
            raise ArtError(f"{origin}: data-turns is 4 or any only for a square sprite with no border that looks "
                           "alike turned by a quarter, or by any angle")
        self.body = shared.resolve(markup(root), origin)

    def placed(self, x, y):
        """The sprite as a part of a larger picture, with its ids made its own."""
        def rename(match):
            return f"{match[1]}{self.name}.{match[2]}"

        return f'<g transform="translate({x} {y})">{DEFINITION.sub(rename, REFERENCE.sub(rename, self.body))}</g>'


def sources(group):
    """Yields the (path in the group, SVG text, origin) of each sprite."""
    for file in sorted(group.rglob("*")):
        path = PurePosixPath(file.relative_to(group))
        if any(part.startswith(("_", ".")) for part in path.parts):
            continue
        if file.suffix == ".svg":
            yield path.with_suffix(""), file.read_bytes(), str(file)
        elif file.suffix == ".py":
            for name, text in runpy.run_path(str(file))["sprites"]():
                yield path.parent / name, text, f"{file} ({name})"


def load(group):
    if not group.is_dir():
        raise ArtError(f"{group}: no such art group")
    folder = group.resolve().parent / "_shared"
    sys.path.insert(0, str(folder))
    shared = Shared(folder)
    sprites = {}
    for source in sources(group):
        sprite = Sprite(*source, shared)
        if sprite.name in sprites:
            raise ArtError(f"two sprites are named {sprite.name}: {sprites[sprite.name].origin} and {sprite.origin}")
        sprites[sprite.name] = sprite
    return list(sprites.values())


@dataclass
class Page:
    """Rows of sprites, filled tallest first and cropped to what they cover."""

    places: list = field(default_factory=list)
    row_ends: dict = field(default_factory=dict)
    width: int = 0
    height: int = 0

    def add(self, sprite):
        """Places a sprite no taller than those before it, if there is room. An empty page takes any size."""
        new_row = (self.height + PADDING if self.places else 0, 0)
        for y, x in [*self.row_ends.items(), new_row]:
            right, bottom = max(self.width, x + sprite.width), max(self.height, y + sprite.height)
            if max(right, bottom) <= PAGE_SIZE or not self.places:
                self.places.append((sprite, x, y))
                self.row_ends[y] = x + sprite.width + PADDING
                self.width, self.height = right, bottom
                return True
        return False


def pack(sprites):
    """Folders never share a page, so showing one screen loads no other screen's art."""
    folders = defaultdict(list)
    for sprite in sorted(sprites, key=lambda sprite: (sprite.folder, -sprite.height, -sprite.width, sprite.name)):
        pages = folders[sprite.folder]
        if not any(page.add(sprite) for page in pages):
            pages.append(Page())
            pages[-1].add(sprite)
    return [page for pages in folders.values() for page in pages]


def picture(width, height, parts):
    return f'<svg xmlns="{SVG}" width="{width}" height="{height}">{"".join(parts)}</svg>'.encode()


def render(svg, file):
    try:
        done = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is not installed (package librsvg2-bin)") from None
    if done.returncode != 0:
        raise ArtError(f"{file}: {done.stderr.decode().strip()}")
    file.write_bytes(done.stdout)


def render_page(page, file):
    """Draws the page, unless the stamp beside its file shows that nothing on it has changed."""
    svg = picture(page.width, page.height, (sprite.placed(x, y) for sprite, x, y in page.places))
    stamp, digest = file.with_name(f".{file.stem}.sha256"), hashlib.sha256(svg).hexdigest()
    if not (file.exists() and stamp.exists() and stamp.read_text() == digest):
        stamp.unlink(missing_ok=True)
        render(svg, file)
        stamp.write_text(digest)


def write_atlas(sprites, out):
    pages = pack(sprites)
    files = [out / f"page-{index}.png" for index in range(len(pages))]
    out.mkdir(parents=True, exist_ok=True)
    for stale in set(out.glob("page-*.png")) - set(files):
        stale.unlink()
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(render_page, pages, files))
    atlas = {
        "pages": [{"file": file.name, "width": page.width, "height": page.height} for page, file in zip(pages, files)],
        "sprites": {
            sprite.name: {"page": index, "x": x, "y": y, "width": sprite.width, "height": sprite.height,
                          "border": sprite.border, **({"turns": TURNS[sprite.turns]} if sprite.turns != "1" else {})}
            for index, page in enumerate(pages) for sprite, x, y in page.places
        },
    }
    (out / "atlas.json").write_text(json.dumps(atlas, indent=1) + "\n")


def write_sheet(sprites, pattern, cell, file):
    """Draws the matching sprites side by side above their names, each shrunk to fit its cell."""
    sprites = [sprite for sprite in sprites if re.search(pattern, f"{sprite.folder}/{sprite.name}")]
    if not sprites:
        raise ArtError(f"no sprite matches {pattern}")
    columns, pitch_x, pitch_y = min(len(sprites), max(1, 1600 // (cell + 8))), cell + 8, cell + 24
    parts = ['<rect width="100%" height="100%" fill="#7f8fb8"/>']
    for index, sprite in enumerate(sprites):
        scale = min(1, cell / sprite.width, cell / sprite.height)
        x, y = (index % columns + 0.5) * pitch_x, index // columns * pitch_y + 4
        parts.append(f'<g transform="translate({x} {y + cell / 2}) scale({scale})">'
                     f'{sprite.placed(-sprite.width / 2, -sprite.height / 2)}</g>'
                     f'<text x="{x}" y="{y + cell + 12}" font-size="10" font-family="sans-serif" fill="#fff" '
                     f'text-anchor="middle">{sprite.name[-(cell // 6):]}</text>')
    render(picture(columns * pitch_x, math.ceil(len(sprites) / columns) * pitch_y, parts), file)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("group", type=Path, help="the group's folder")
    parser.add_argument("out", type=Path, help="the folder for atlas.json and the pages, or the contact sheet's PNG")
    parser.add_argument("--sheet", nargs="?", const="", metavar="REGEX",
                        help="draw a contact sheet instead, of the sprites whose folder/name matches")
    parser.add_argument("--cell", type=int, default=192, help="the size of a contact sheet's cells")
    arguments = parser.parse_args()
    try:
        sprites = load(arguments.group)
        if arguments.sheet is None:
            write_atlas(sprites, arguments.out)
        else:
            write_sheet(sprites, arguments.sheet, arguments.cell, arguments.out)
    except (ArtError, OSError) as error:
        sys.exit(f"atlases: {error}")


if __name__ == "__main__":
    main()
