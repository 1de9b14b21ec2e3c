"""Holds the pacing's verdicts to what was gained and when, and to the days that were played."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from pacing import DAY, MINUTE, judge

# Everything on time, at the middle of each target's window.
ON_TIME = {
    "sector 1 worker 2": 3 * MINUTE,
    "sector 1 factory 2": 15 * MINUTE,
    "sector 2": 2 * DAY,
    "sector 3": 8 * DAY,
    "sector 1 worker 40": 10 * DAY,
    "sector 2 worker 40": 15 * DAY,
    "sector 3 worker 40": 21 * DAY,
}


class JudgeTest(unittest.TestCase):
    def verdicts(self, gains, days, longest_wait=50):
        return {gain: verdict for verdict, gain, _ in judge(gains, longest_wait, days)}

    def test_a_full_run_on_time_meets_every_target(self):
        self.assertEqual(set(self.verdicts(ON_TIME, 60).values()), {"met"})

    def test_what_comes_too_soon_or_too_late_or_never_is_missed(self):
        # The gain, when it came (None: never, in 60 days).
        cases = [
            ("sector 1 worker 2", 11 * MINUTE),
            ("sector 1 factory 2", 46 * MINUTE),
            ("sector 2", DAY - 1),
            ("sector 2", 4 * DAY + 1),
            ("sector 3", 14 * DAY + 1),
            ("sector 3 worker 40", None),
        ]
        for gain, came in cases:
            with self.subTest(gain=gain, came=came):
                gains = {name: when for name, when in {**ON_TIME, gain: came}.items() if when is not None}
                verdicts = self.verdicts(gains, 60)
                self.assertEqual(verdicts.pop(gain), "missed")
                self.assertEqual(set(verdicts.values()), {"met"})

    def test_a_short_run_skips_only_what_falls_due_after_it(self):
        four_days = {gain: came for gain, came in ON_TIME.items() if came < 4 * DAY}
        self.assertEqual(self.verdicts(four_days, 4), {
            "the longest wait": "met",
            "sector 1 worker 2": "met",
            "sector 1 factory 2": "met",
            "sector 2": "met",
            "sector 3": "skipped",
            "sector 1 worker 40": "skipped",
            "sector 2 worker 40": "skipped",
            "sector 3 worker 40": "skipped",
        })
        # Not yet open after three days is not late, after four it is; and what came is judged however short the run.
        first_day = {gain: came for gain, came in ON_TIME.items() if came < DAY}
        self.assertEqual(self.verdicts(first_day, 3)["sector 2"], "skipped")
        self.assertEqual(self.verdicts(first_day, 4)["sector 2"], "missed")
        self.assertEqual(self.verdicts({**first_day, "sector 2": DAY / 2}, 1)["sector 2"], "missed")

    def test_a_long_wait_in_the_first_half_hour_is_missed(self):
        self.assertEqual(self.verdicts(ON_TIME, 60, longest_wait=121)["the longest wait"], "missed")
        self.assertEqual(self.verdicts(ON_TIME, 60, longest_wait=120)["the longest wait"], "met")


if __name__ == "__main__":
    unittest.main()
