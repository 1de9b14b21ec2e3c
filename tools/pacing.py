"""Measures the pace of the game: `autoplay` plays a first visit of 45 minutes, then four of 15 minutes a day.

    python3 tools/pacing.py build/release/vantrel-drive [--days N] [--seed N]

Prints the timeline of docs/pacing.md and each target with its verdict: met, missed, or skipped when it was not gained
and falls due after the days played. Exits with 1 when one is missed.
"""

import argparse
import subprocess
import sys
from datetime import datetime, timedelta

START = datetime(2026, 3, 2, 8)
VISIT_HOURS = (0, 4, 8, 12)
SECTORS = ("1", "2", "3")
MINUTE = 60
DAY = 24 * 3600

# What is gained, and the earliest and the latest that it may come, in seconds from the start.
TARGETS = [
    ("sector 1 worker 2", 0, 10 * MINUTE),
    ("sector 1 factory 2", 0, 45 * MINUTE),
    ("sector 2", 1 * DAY, 4 * DAY),
    ("sector 3", 0, 14 * DAY),
    *((f"sector {sector} worker 40", 0, 60 * DAY) for sector in SECTORS),
]
LONGEST_WAIT = 2 * MINUTE  # in the first half hour


class Player:
    """Keeps the driver running, so that each visit can begin on time however long the last one ran over."""

    def __init__(self, driver, seed):
        command = [driver, "--seed", str(seed), "--start", f"{START.isoformat()}Z", "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.now = 0
        self.gains = {"sector 1": 0}

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)

    def play(self, seconds):
        """Returns the most seconds between two purchases."""
        self.send(f"autoplay {seconds}")
        for line in self.process.stdout:
            date, text = line.strip().split(" ", 1)
            self.now = (datetime.fromisoformat(date[:19]) - START).total_seconds()
            if text.startswith("longest wait"):
                return int(text.split()[2])
            self.gains.setdefault(text, self.now)
            print(f"{when(self.now)}: {text}", file=sys.stderr)
        sys.exit("The driver has stopped.")

    def visit(self, start):
        self.send(f"restart {start - self.now}")
        self.play(15 * MINUTE)

    def quit(self):
        self.process.communicate()


def when(seconds):
    if seconds is None:
        return "-"
    if seconds < 3600:
        return f"{seconds / MINUTE:.1f} min"
    return f"day {int(seconds // DAY) + 1}, {START + timedelta(seconds=seconds):%H:%M}"


def print_timeline(gains):
    rows = [("Opens", ""), ("Worker 2", " worker 2"), *((f"Factory {n}", f" factory {n}") for n in range(2, 6)),
            ("Last worker", " worker 40")]
    print("| |", " | ".join(f"Sector {sector}" for sector in SECTORS), "|")
    print("|---" * (len(SECTORS) + 1) + "|")
    for title, gain in rows:
        print(f"| {title} |", " | ".join(when(gains.get(f"sector {sector}{gain}")) for sector in SECTORS), "|")


def window(earliest, latest):
    return f"by {when(latest)}" if earliest == 0 else f"from {when(earliest)} to {when(latest)}"


def judge(gains, longest_wait, days):
    """Each target as its verdict, its name and a line on what came of it."""
    verdicts = [("met" if longest_wait <= LONGEST_WAIT else "missed", "the longest wait",
                 f"{longest_wait} s between two purchases in the first half hour, at most {LONGEST_WAIT} s")]
    for gain, earliest, latest in TARGETS:
        came = gains.get(gain)
        if came is None:
            verdict = "missed" if latest <= days * DAY else "skipped"
            what = f"not gained in {days} days"
        else:
            verdict = "met" if earliest <= came <= latest else "missed"
            what = when(came)
        verdicts.append((verdict, gain, f"{what}, {window(earliest, latest)}"))
    return verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--days", type=int, default=60, help="stop after these, or at the last worker")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    player = Player(options.driver, options.seed)
    longest_wait = player.play(30 * MINUTE)
    player.play(45 * MINUTE - player.now)
    for start in [day * DAY + hour * 3600 for day in range(options.days) for hour in VISIT_HOURS][1:]:
        if all(gain in player.gains for gain, _, _ in TARGETS):
            break
        player.visit(start)
    player.quit()

    print_timeline(player.gains)
    print()
    verdicts = judge(player.gains, longest_wait, options.days)
    for verdict, gain, what in verdicts:
        print(f"{verdict:8} {gain}: {what}")
    missed = [gain for verdict, gain, _ in verdicts if verdict == "missed"]
    if missed:
        sys.exit(f"Off target: {', '.join(missed)}.")


if __name__ == "__main__":
    main()
