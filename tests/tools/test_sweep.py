"""Holds the sweep's trials to the moments that the game printed, and its sample to every step."""

import random
import sys
import unittest
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from sweep import MISHAPS, MOST_FRAMES_AFTER_A_TAP, NETWORKS, TAP_MISHAPS, Moment, sample, tap_trials, trials

PRINTED = """Core 3 step 1 - 0.000 9.517
Core 3 video 1 VideoPopup 0.017 9.500
Core 4 camera 1 Strip 0.000 0.017
Core 11 popup 1 TransporterPopup 0.000 0.000
Sector 9 step 1 - 0.000 0.667"""
# A step that ends 6 frames after its tap began, and one that waits long after it.
TAPS = """Core 12 step 1 - 0.000 0.783
Core 12 tap 1 BtnTutorial 0.683 0.000
Product 3 step 1 - 0.000 9.000
Product 3 tap 1 BtnTutorial 0.500 0.000"""


class SweepTest(unittest.TestCase):
    def setUp(self):
        self.moments = [Moment.read(line) for line in PRINTED.splitlines()]

    def test_what_lasts_is_met_as_it_begins_and_midway_and_what_only_appears_as_it_does(self):
        seconds = Counter((trial.moment.step, trial.moment.kind, trial.seconds) for trial in trials(self.moments))
        self.assertEqual(seconds[("Core 3", "video", 0)], len(MISHAPS))
        self.assertEqual(seconds[("Core 3", "video", 4.75)], len(MISHAPS))
        self.assertEqual([key for key in seconds if key[1] == "popup"], [("Core 11", "popup", 0)])

    def test_a_sample_reaches_every_step_before_it_takes_a_second_trial_of_one(self):
        every = list(trials(self.moments))
        for count in (4, 6):
            steps = Counter(trial.moment.step for trial in sample(every, count, random.Random(count)))
            self.assertEqual(sorted(steps), ["Core 11", "Core 3", "Core 4", "Sector 9"])
            self.assertLessEqual(max(steps.values()) - min(steps.values()), 1)
        self.assertEqual(len(sample(every, 1000, random.Random(1))), len(every))

    def test_every_frame_from_a_tap_to_just_past_its_step_is_met_with_each_network(self):
        every = list(tap_trials([Moment.read(line) for line in TAPS.splitlines()]))
        frames = Counter((trial.moment.step, trial.frames) for trial in every)
        self.assertEqual(sorted(f for step, f in frames if step == "Core 12"), list(range(8)))
        self.assertEqual(set(frames.values()), {len(NETWORKS) * len(TAP_MISHAPS)})
        self.assertEqual(max(f for step, f in frames if step == "Product 3"), MOST_FRAMES_AFTER_A_TAP)

        offline = next(t for t in every if t.network == "offline" and t.mishap == "quit" and t.frames == 5)
        self.assertEqual(offline.script, ["meet Core 12 tap 1 0", "wait 0.0833", "net off", "restart 5", "wait 3",
                                          "net on", "lead 600"])
        self.assertEqual(len({trial.name for trial in every}), len(every))


if __name__ == "__main__":
    unittest.main()
