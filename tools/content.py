#!/usr/bin/env python3
"""Builds the game's built-in documents and the backend's configuration: content.py assets/content OUT

Each document goes to OUT/<its key>.json and the configuration to OUT/backend.json. Bad content is refused before
anything is written. docs/content.md tells what is where.
"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from content_gen import ContentError, generate


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content", type=Path, help="the folder of TOML files")
    parser.add_argument("out", type=Path, help="the folder to write to")
    arguments = parser.parse_args()
    try:
        for key, document in generate(arguments.content).items():
            path = arguments.out / f"{key}.json"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps(document, indent=2, allow_nan=False) + "\n", encoding="utf-8")
    except (ContentError, OSError) as error:
        sys.exit(f"content: {error}")


if __name__ == "__main__":
    main()
