"""Runs clang-tidy on what has changed since the tree was last found clean, so that a new finding is caught before it
lands without the whole lint's forty minutes.

    python3 tools/lint_changes.py BUILD_FOLDER [--jobs N]
    python3 tools/lint_changes.py --record

.ci/lint-clean holds a hash of the contents of every file of src/ and apps/, and of .clang-tidy, as they were when
clang-tidy last found them all clean: `make lint` records them there once it passes (`--record`), and so does this once
the files that it lints pass. BUILD_FOLDER holds the lint build's compile_commands.json (`make lint-changes` configures
it). What is linted is each source file whose contents differ from its record or that has none, and each one that
includes such a header, however deeply; a change to .clang-tidy lints them all. The record is of contents rather than
of a commit, so it holds in a shallow clone too.
"""

import argparse
import hashlib
import json
import posixpath
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RECORD = Path(".ci") / "lint-clean"
FOLDERS = ("src", "apps")
SOURCES = (".h", ".cpp")
SETTINGS = ".clang-tidy"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
HEADER = """\
# The files as they were when clang-tidy last found them all clean, by the hash that git gives their contents: every
# file that still has its hash passed. `make lint` and `make lint-changes` write this once they pass, and the latter
# lints only the files that differ from it.
"""


def project_files(root=ROOT):
    return sorted(path.relative_to(root).as_posix() for folder in FOLDERS for path in (root / folder).rglob("*")
                  if path.suffix in SOURCES)


def content_hash(path):
    """The hash that `git hash-object` gives the file, so that the record can be checked by hand."""
    data = path.read_bytes()
    return hashlib.sha1(b"blob %d\0" % len(data) + data).hexdigest()


def hashes(files, root):
    return {name: content_hash(root / name) for name in [*files, SETTINGS] if (root / name).is_file()}


def read_record(root):
    record = {}
    path = root / RECORD
    for line in path.read_text().splitlines() if path.is_file() else []:
        if line.strip() and not line.startswith("#"):
            digest, name = line.split(maxsplit=1)
            record[name] = digest
    return record


def write_record(root, files):
    lines = [f"{digest} {name}" for name, digest in sorted(hashes(files, root).items())]
    (root / RECORD).write_text(HEADER + "\n".join(lines) + "\n")


def changed(files, root):
    """The files whose contents differ from the record, or every file when the settings of clang-tidy do."""
    record = read_record(root)
    now = hashes(files, root)
    if record.get(SETTINGS) != now.get(SETTINGS):
        return set(files), f"{SETTINGS} differs from the record: linting every file."
    return {name for name in files if record.get(name) != now[name]}, None


def includers(files, root):
    """For each file, those that include it: a name is looked for beside the includer, then below src/."""
    known = set(files)
    graph = defaultdict(set)
    for name in files:
        for included in INCLUDE.findall((root / name).read_text(errors="replace")):
            for candidate in (posixpath.join(posixpath.dirname(name), included), posixpath.join("src", included)):
                if (resolved := posixpath.normpath(candidate)) in known:
                    graph[resolved].add(name)
                    break
    return graph


def affected(changed_files, files, root=ROOT):
    """The changed files and all that include one of them, however deeply."""
    graph = includers(files, root)
    reached = {name for name in changed_files if name in set(files)}
    waiting = list(reached)
    while waiting:
        for includer in graph[waiting.pop()]:
            if includer not in reached:
                reached.add(includer)
                waiting.append(includer)
    return reached


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?")
    parser.add_argument("--record", action="store_true", help="record the files as clean, after a whole lint passed")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()

    files = project_files()
    if options.record:
        write_record(ROOT, files)
        print(f"Recorded {len(files)} files as clean in {RECORD}.")
        return
    if not options.build:
        parser.error("the lint build's folder is needed")

    changed_files, why = changed(files, ROOT)
    if why:
        print(why, flush=True)
    compiled = {Path(entry["file"]).resolve().relative_to(ROOT).as_posix()
                for entry in json.loads((Path(options.build) / "compile_commands.json").read_text())
                if Path(entry["file"]).resolve().is_relative_to(ROOT)}
    units = sorted(name for name in affected(changed_files, files) if name in compiled)
    if not units:
        print(f"Nothing to lint: every source file is as {RECORD} records it.")
        return
    print(f"Linting {len(units)} of the files: changed since the last clean lint, or including what has.", flush=True)
    pattern = "^(" + "|".join(re.escape(str(ROOT / name)) for name in units) + ")$"
    command = ["run-clang-tidy-16", "-p", options.build, "-j", str(options.jobs), "-quiet", pattern]
    if (status := subprocess.run(command, cwd=ROOT).returncode) != 0:
        sys.exit(status)
    # The rest had not changed since they were found clean, so now every file is.
    write_record(ROOT, files)
    print(f"Recorded them as clean in {RECORD}: commit it with the change, and the next lint starts from here.")


if __name__ == "__main__":
    main()
