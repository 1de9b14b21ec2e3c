"""Checks that the game reads the backend's error codes as the backend writes them. The two keep their own lists, since
the server knows nothing of the game and the two meet only in JSON; every code of the server's is the game's too, under
the same name and number. The game has a few more of its own, which the server never writes."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SERVER = ROOT / "src" / "server" / "core" / "CallError.h"
CLIENT = ROOT / "src" / "platform" / "backend" / "BackendError.h"


def codes(path, enum):
    """The names and numbers of an enumeration whose every member is given its number."""
    text = path.read_text()
    body = re.search(rf"enum class {enum} \{{(.*?)\}};", text, re.S)
    if not body:
        raise AssertionError(f"{path.relative_to(ROOT)} has no enum class {enum}")
    members = [line for line in re.sub(r"//.*", "", body.group(1)).split(",") if line.strip()]
    named = {}
    for member in members:
        found = re.fullmatch(r"\s*(\w+)\s*=\s*(\d+)\s*", member)
        if not found:
            raise AssertionError(f"{path.relative_to(ROOT)}: {member.strip()!r} of {enum} is not NAME = NUMBER")
        if found.group(1) in named:
            raise AssertionError(f"{path.relative_to(ROOT)}: {found.group(1)} twice in {enum}")
        named[found.group(1)] = int(found.group(2))
    return named


class ErrorCodes(unittest.TestCase):
    def test_every_code_of_the_server_is_the_games_by_the_same_name_and_number(self):
        server = codes(SERVER, "ErrorCode")
        client = codes(CLIENT, "BackendErrorCode")
        self.assertIn("InvalidParams", server)
        for name, number in server.items():
            with self.subTest(name):
                self.assertEqual(client.get(name), number, f"the server writes {name} as {number}")
        by_number = {}
        for name, number in client.items():
            self.assertNotIn(number, by_number, f"{name} and {by_number.get(number)} share {number}")
            by_number[number] = name


if __name__ == "__main__":
    unittest.main()
