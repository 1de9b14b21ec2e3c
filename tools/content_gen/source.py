"""Reads the TOML files so that every complaint names the file and the entry at fault."""

import math
import tomllib

INT_MAX = 2**31 - 1
REQUIRED = object()


class ContentError(Exception):
    """A fault in the content, worded for whoever wrote it."""


class Table:
    """A TOML table with checked getters. It remembers what was read, so that a misspelt key can't go unnoticed."""

    def __init__(self, values, where):
        self._values = values
        self._where = where
        self._read = set()
        self._children = {}

    @classmethod
    def load(cls, folder, name):
        try:
            return cls(tomllib.loads((folder / name).read_text(encoding="utf-8")), name)
        except (OSError, ValueError) as error:
            raise ContentError(f"{name}: {error}") from None

    def __contains__(self, key):
        return key in self._values

    def __iter__(self):
        return iter(self._values)

    def require(self, condition, complaint):
        if not condition:
            raise ContentError(f"{self._where}: {complaint}")

    def get(self, key, types, what, default=REQUIRED):
        self._read.add(key)
        if key not in self._values:
            self.require(default is not REQUIRED, f"{key} is missing")
            return default
        self.require(type(self._values[key]) in types, f"{key} must be {what}")
        return self._values[key]

    def flag(self, key, default=False):
        return self.get(key, [bool], "true or false", default)

    def text(self, key, default=REQUIRED):
        value = self.get(key, [str], "a text", default)
        self.require(key not in self or value.strip(), f"{key} is empty")
        return value

    def choice(self, key, choices, default=REQUIRED):
        value = self.text(key, default)
        self.require(key not in self or value in choices, f'{key} can\'t be "{value}"')
        return value

    def integer(self, key, low=1, high=INT_MAX):
        value = self.get(key, [int], "a whole number")
        self.require(value >= low, f"{key} must be at least {low}")
        self.require(value <= high, f"{key} must be at most {high}")
        return value

    def number(self, key, above=0, high=1e30):
        value = float(self.get(key, [int, float], "a number"))
        self.require(math.isfinite(value) and value > above, f"{key} must be above {above}")
        self.require(value <= high, f"{key} must be at most {high}")
        return value

    def table(self, key):
        return self._child(key, self.get(key, [dict], "a table"), key)

    def each(self, key, getter, count=None, **limits):
        """A list's entries, each read by one of the getters above. An entry with an id is known by it."""
        entries = self.get(key, [list], "a list")
        self.require(entries, f"{key} is empty")
        self.require(count in (None, len(entries)), f"{key} must have {count} entries, not {len(entries)}")
        named = {}
        for index, entry in enumerate(entries):
            name = str(entry["id"]) if type(entry) is dict and "id" in entry else f"{key}[{index}]"
            self.require(name not in named, f"{name} is listed twice")
            named[name] = entry
        holder = self._child(key, named, None)
        return [getter(holder, name, **limits) for name in named]

    def tables(self, key, count=None):
        return self.each(key, Table.table, count)

    def refuse_unread(self):
        for key in self._values:
            self.require(key in self._read, f"{key} is not a known key")
        for child in self._children.values():
            child.refuse_unread()

    def _child(self, key, values, name):
        return self._children.setdefault(key, Table(values, f"{self._where}: {name}" if name else self._where))


def claim_id(taken, table, key="id"):
    """Reads an id and adds it to those taken, among which it must be new."""
    value = table.text(key)
    table.require(value.isascii() and value.isidentifier(), f'"{value}" may hold only letters, digits and "_"')
    table.require(value not in taken, f"the id {value} is used twice")
    taken.add(value)
    return value
