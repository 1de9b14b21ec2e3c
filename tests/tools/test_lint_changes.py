"""Holds the lint of changes to every file that a change can give a finding in."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from lint_changes import SETTINGS, affected, changed, project_files, write_record

# A header included below src/, one included beside its includer and from a folder up, and two of one name.
TREE = {
    "src/engine/core/Math.h": "",
    "src/engine/core/Rect.h": '#include "engine/core/Math.h"\n',
    "src/engine/core/Rect.cpp": '#include "engine/core/Rect.h"\n',
    "src/engine/render/Text.cpp": '#include "engine/core/Rect.h"\n',
    "src/engine/render/Font.cpp": "#include <Math.h>\n",
    "apps/drive/Targets.h": '  #  include "engine/core/Math.h"\n',
    "apps/drive/Targets.cpp": '#include "Targets.h"\n',
    "apps/drive/autoplay/Hands.cpp": '#include "../Targets.h"\n',
    "apps/drive/autoplay/Targets.h": "",
    "apps/drive/autoplay/Player.cpp": '#include "Targets.h"\n',
}


class AffectedTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        for name, text in TREE.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def affected(self, *changed):
        return affected(set(changed), project_files(self.root), self.root)

    def test_a_header_reaches_whatever_includes_it_however_deeply(self):
        self.assertEqual(self.affected("src/engine/core/Math.h"), {
            "src/engine/core/Math.h", "src/engine/core/Rect.h", "src/engine/core/Rect.cpp",
            "src/engine/render/Text.cpp", "apps/drive/Targets.h", "apps/drive/Targets.cpp",
            "apps/drive/autoplay/Hands.cpp"})

    def test_a_name_is_found_beside_its_includer_first(self):
        self.assertEqual(self.affected("apps/drive/autoplay/Targets.h"),
                         {"apps/drive/autoplay/Targets.h", "apps/drive/autoplay/Player.cpp"})

    def test_a_source_file_or_a_file_elsewhere_reaches_only_itself(self):
        self.assertEqual(self.affected("src/engine/core/Rect.cpp", "docs/testing.md"), {"src/engine/core/Rect.cpp"})


class RecordTest(unittest.TestCase):
    """What differs from the record of the last clean lint: it needs no history, as in a shallow clone."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        (self.root / ".ci").mkdir()
        for name, text in {**TREE, SETTINGS: "Checks: '*'\n"}.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        write_record(self.root, project_files(self.root))

    def changed(self):
        return changed(project_files(self.root), self.root)[0]

    def test_only_files_whose_contents_differ_or_that_are_new_have_changed(self):
        self.assertEqual(self.changed(), set())
        (self.root / "src/engine/core/Rect.cpp").write_text('#include "engine/core/Rect.h"\nint x;\n')
        (self.root / "src/engine/core/Math.h").write_text("")
        (self.root / "apps/drive/New.cpp").write_text("")
        self.assertEqual(self.changed(), {"src/engine/core/Rect.cpp", "apps/drive/New.cpp"})

    def test_other_settings_of_clang_tidy_change_every_file(self):
        (self.root / SETTINGS).write_text("Checks: 'bugprone-*'\n")
        self.assertEqual(self.changed(), set(project_files(self.root)))


if __name__ == "__main__":
    unittest.main()
