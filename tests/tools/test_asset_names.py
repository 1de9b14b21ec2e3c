"""Finds the names of assets in the sources and the content, and checks that each of them exists."""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"

sys.dont_write_bytecode = True
sys.path[:0] = [str(ROOT / "tools"), str(ART / "_shared")]

import atlases

SPRITE = r"(?:Image|Icon|IMG|Frame|Kit|Material)_\w+"


def read(folder, *patterns):
    return {path: path.read_text() for pattern in patterns for path in (ROOT / folder).rglob(pattern)}


SOURCES = {path: re.sub(r"^\s*//.*", "", text, flags=re.M) for path, text in read("src", "*.h", "*.cpp").items()}
CODE = "\n".join(SOURCES.values())
CONTENT = "\n".join(read("assets/content", "*.toml").values())
SCENES = {path.stem: text for path, text in read("assets/scenes", "*.xml").items()}
MARKUP = "\n".join(SCENES.values())
GROUPS = {group.name: {path.name for path, _, _ in atlases.sources(group)} for group in ART.glob("[A-Z]*")}
IN_EVERY_SECTOR = set.intersection(*(names for group, names in GROUPS.items() if group.startswith("Sector_")))


def found(pattern, text=CODE):
    return set(re.findall(pattern, text))


def first_arguments(function):
    """The texts that the calls begin with, whether written out, chosen by a condition or named by a constant."""
    texts = set()
    for argument in found(rf"{function}\(\s*([^,;()]*)"):
        texts |= found(r'"([\w-]+)"(?! \+)', argument)
        for constant in found(r"\b[A-Z][A-Z_]+\b", argument):
            texts |= found(rf'\b{constant}(?:\[\])? = "([\w-]+)"')
    return texts


class AssetNames(unittest.TestCase):
    def assert_all_exist(self, wanted, existing):
        self.assertTrue(wanted, "the search finds nothing any more")
        self.assertEqual(sorted(wanted - existing), [])

    def test_sprites_that_code_names_are_loaded_in_every_sector(self):
        # That container lists each sector's own pictures, for a test scene that loads their group.
        samples = SOURCES[ROOT / "src/data/config/SectorDataContainer.cpp"]
        self.assert_all_exist(found(SPRITE, samples), set.union(*GROUPS.values()))
        named = found(rf'(?<!_with\()"({SPRITE})(?<!_)"', CODE.replace(samples, ""))
        named |= found(rf"<sprite=({SPRITE})>", CODE + CONTENT + MARKUP)
        self.assert_all_exist(named, GROUPS["BuiltIn"] | GROUPS["Common"] | GROUPS["ClawMachine"] | IN_EVERY_SECTOR)

    def test_sprites_are_in_the_group_that_is_asked(self):
        self.assert_all_exist(found(rf'SetCommonSprite\([^;]*?"({SPRITE})(?<!_)"'), GROUPS["Common"])
        self.assert_all_exist(found(rf'"({SPRITE})", MainKey::Common'), GROUPS["Common"])
        self.assert_all_exist(found(rf'(?<!->)(?:GetSprite|SectorSprite)\("({SPRITE})"\)'), IN_EVERY_SECTOR)

    def test_offers_have_their_art(self):
        themes = found(r'\bart = "(\w+)"', CONTENT)
        themed = {stem + theme for stem in found(rf'"({SPRITE})" \+ [\w.()>-]*AssetType') for theme in themes}
        self.assert_all_exist(themed, GROUPS["Common"])
        by_duration = set()
        for text in SOURCES.values():
            for stem, choice in found(rf'format\("({SPRITE})\{{\}}", ([^;]*\?[^;]*);', text):
                choice += "".join(found(r"\btimed = [^;]*", text))
                by_duration |= {stem + ending for ending in found(r'"(\w*)"', choice)}
        self.assert_all_exist(by_duration, GROUPS["Common"])

    def test_templates_that_code_names_exist(self):
        builders = "Instantiate|GetResource|CreateView|CreateItemView|CreateControllerBehaviour|ShowStrip"
        named = first_arguments(rf"(?:{builders})(?:<[\w<>:, ]+>)?") | found(r'"(\w+OfferInfoBoxView)";')
        self.assert_all_exist(named, set(SCENES))

    def test_popups_that_code_shows_have_templates(self):
        # The tutorial reports the base station's panel under a popup's name.
        self.assert_all_exist(found(r"\bPopupName::(\w+)") - {"BaseStationPopup"}, set(SCENES))

    def test_the_tutorials_videos_exist(self):
        videos = {name for name, text in SCENES.items() if "<clip" in text}
        self.assert_all_exist(found(r"VideoShow (\w+)", CONTENT), videos)

    def test_clips_and_parameters_that_code_names_exist(self):
        clips = found(r'<clip [^>]*?name="(\w+)"', MARKUP)
        self.assert_all_exist(first_arguments(r"(?:->|\.)Play(?:Animation)?"), clips)
        conditions = " ".join(found(r'\b(?:when|while|speed|speed-parameter|parameters)="([^"]*)"', MARKUP))
        self.assert_all_exist(first_arguments(r"nimator(?:->|\.)Set(?:Bool|Trigger|Integer|Float)"),
                              found(r"\w+", conditions))
