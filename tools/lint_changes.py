"""Runs clang-tidy on what has changed since the tree was last found clean, so that a new finding is caught before it
lands without the whole lint's forty minutes.

    python3 tools/lint_changes.py BUILD_FOLDER [--since COMMIT] [--jobs N]

BUILD_FOLDER holds the lint build's compile_commands.json (`make lint-changes` configures it). COMMIT is by default the
one named in .ci/lint-clean: every file that has not changed since it passed clang-tidy there. What is linted is each
source file of src/ and apps/ that differs from it, committed or not, and each one that includes a changed header,
however deeply. A change to .clang-tidy, or a commit that is not in the history (as in a shallow clone), lints them all.
"""

import argparse
import json
import posixpath
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "apps")
SOURCES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def git(*arguments):
    return subprocess.run(["git", *arguments], cwd=ROOT, capture_output=True, text=True)


def recorded_commit():
    for line in (ROOT / ".ci" / "lint-clean").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            return line.strip()
    sys.exit(".ci/lint-clean names no commit")


def changed_since(commit):
    """The files that differ from the commit, committed, staged or not, and the new ones; None when it is not known."""
    if git("cat-file", "-e", f"{commit}^{{commit}}").returncode != 0:
        return None
    changed = git("diff", "--name-only", commit).stdout.split()
    changed += git("ls-files", "--others", "--exclude-standard").stdout.split()
    return set(changed)


def project_files(root=ROOT):
    return sorted(path.relative_to(root).as_posix() for folder in FOLDERS for path in (root / folder).rglob("*")
                  if path.suffix in SOURCES)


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


def affected(changed, files, root=ROOT):
    """The changed files and all that include one of them, however deeply."""
    graph = includers(files, root)
    reached = {name for name in changed if name in set(files)}
    waiting = list(reached)
    while waiting:
        for includer in graph[waiting.pop()]:
            if includer not in reached:
                reached.add(includer)
                waiting.append(includer)
    return reached


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--since", help="a commit at which every file passed (default: the one in .ci/lint-clean)")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()

    commit = options.since or recorded_commit()
    changed = changed_since(commit)
    files = project_files()
    if changed is None:
        print(f"{commit} is not in this history: linting every file.", flush=True)
        changed = set(files)
    elif ".clang-tidy" in changed:
        print(".clang-tidy has changed: linting every file.", flush=True)
        changed = set(files)

    compiled = {Path(entry["file"]).resolve().relative_to(ROOT).as_posix()
                for entry in json.loads((Path(options.build) / "compile_commands.json").read_text())
                if Path(entry["file"]).resolve().is_relative_to(ROOT)}
    units = sorted(name for name in affected(changed, files) if name in compiled)
    if not units:
        print(f"Nothing to lint: no source file has changed since {commit[:12]}.")
        return
    print(f"Linting {len(units)} of the files, changed since {commit[:12]} or including what has.", flush=True)
    pattern = "^(" + "|".join(re.escape(str(ROOT / name)) for name in units) + ")$"
    command = ["run-clang-tidy-16", "-p", options.build, "-j", str(options.jobs), "-quiet", pattern]
    sys.exit(subprocess.run(command, cwd=ROOT).returncode)


if __name__ == "__main__":
    main()
