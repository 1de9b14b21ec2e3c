"""Holds the sweep's trials to the moments that the game printed, and its sample to every step."""

import json
import random
import sys
import unittest
from collections import Counter
from datetime import datetime, timedelta
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))

from sweep import (FRAME, GRANT_FRAMES, LOST_KEY, MISHAPS, MOST_FRAMES_AFTER_A_TAP, NETWORKS, PLAYER_KEY, STORE_MOMENT,
                   TAP_MISHAPS, ClockTrial, Moment, Relay, grant_trials, lost_holdings, sample, tap_trials, trials)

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

    def test_each_grant_and_the_stores_purchase_are_met_at_every_frame_and_then_every_second_to_thirty(self):
        every = list(grant_trials([*self.moments, Moment.read("Core 18 grant 1 booster 0.017 0.000")]))
        frames = {moment: sorted(t.frames for t in every if t.moment == moment) for moment in {t.moment for t in every}}
        self.assertEqual({moment.step for moment in frames}, {"Core 18", STORE_MOMENT.step})
        for delays in frames.values():
            self.assertEqual(delays[: GRANT_FRAMES + 1], list(range(GRANT_FRAMES + 1)))
            self.assertEqual(delays[-1], round(30 / FRAME))
        booster = next(t for t in every if t.moment.step == "Core 18" and t.frames == 2)
        self.assertEqual(booster.script, ["meet Core 18 grant 1 0", "wait 0.0333", "holdings", "net off", "kill 5",
                                          "until Game 60", "wait 4", "holdings"])
        self.assertEqual(len({trial.name for trial in every}), len(every))

    def test_a_start_must_show_all_that_was_held_and_at_least_the_gems(self):
        before = ["gems 40", "booster Cash_Multiplier x2 until 2026-03-01T13:11:00Z", "sector 1 UnLocked"]
        self.assertEqual(lost_holdings([*before, "wait", *before, "sector 2 Processing"]), [])
        self.assertEqual(lost_holdings([*before, "gems 40", "sector 1 UnLocked"]),
                         ["booster Cash_Multiplier x2 until 2026-03-01T13:11:00Z"])
        self.assertEqual(lost_holdings([*before, "gems 0", *before[1:]]), ["gems 40, where it shows 0"])
        self.assertEqual(lost_holdings([*before, *before], least_gems=200), ["gems 200, where it shows 40"])
        self.assertEqual(lost_holdings(before), ["holdings were printed 1 times"])

    def test_a_clock_trial_allows_what_a_resume_takes_ahead_and_what_a_boot_cannot_know_behind(self):
        def complaint(mishap, drift):
            passed = datetime(2026, 3, 1, 12, 10)
            game = passed + timedelta(seconds=drift)
            return ClockTrial(self.moments[0], 0, mishap).clock_complaint(
                [f"{game:%Y-%m-%dT%H:%M:%SZ} {passed:%Y-%m-%dT%H:%M:%SZ}", "2026-03-01T12:20:00Z 2026-03-01T12:20:00Z"])

        for mishap, least, most in [("clock back a day, a pause, forward a day less 400 s, a kill", -5, 5),
                                    ("clock forward an hour in a pause, a kill", -5, 3605),
                                    ("clock back an hour, then a boot", -10, 5)]:
            self.assertIsNone(complaint(mishap, least), mishap)
            self.assertIsNone(complaint(mishap, most), mishap)
            self.assertIsNotNone(complaint(mishap, least - 2), mishap)
            self.assertIsNotNone(complaint(mishap, most + 2), mishap)


    def test_the_relay_loses_a_later_batch_each_time_it_is_sent_and_holds_each_account_to_its_kept_writes(self):
        def write(number, keys, seconds=None, ticket="a"):
            data = dict.fromkeys(keys, "{}")
            if seconds is not None:
                data[PLAYER_KEY] = json.dumps({"Player": {"OnlineTimeCounterStep": 1, "OnlineTimeCounter": seconds}})
            return {"Call": "UpdateUserData", "Id": str(number), "Ticket": ticket, "Body": {"Data": data}}

        with Relay(None) as relay:
            relay.arm("lose", LOST_KEY)
            # The first write carries the key, so the second goes, whatever it carries, and so does each copy of it.
            self.assertEqual([relay.fault_for(write(n, keys)) for n, keys in [(1, [LOST_KEY]), (2, []), (2, []),
                                                                              (3, [LOST_KEY])]],
                             [None, "lose", "lose", None])
            relay.arm("kill", LOST_KEY)
            self.assertEqual([relay.fault_for(write(n, keys)) for n, keys in [(4, []), (5, []), (6, [LOST_KEY])]],
                             [None, None, "kill"])
            self.assertEqual(relay.fault_for({"Call": "GetUserData"}), "lose", "the server is down")

            for ticket, player in [("a", "P1"), ("b", "P1"), ("c", "P2")]:
                relay.note({"Call": "LoginWithCustomID"},
                           json.dumps({"Result": {"SessionTicket": ticket, "PlayFabId": player}}))
            kept, refused = json.dumps({"Result": {"DataVersion": 1}}), json.dumps({"Error": {"Code": 1014}})
            relay.note(write(7, [], 30, "a"), kept)
            relay.note(write(8, [], 5, "c"), kept)
            relay.note(write(9, [], 20, "b"), refused)
            relay.check()
            self.assertEqual(relay.newest(), 125)
            relay.note(write(10, [], 20, "b"), kept)
            with self.assertRaisesRegex(RuntimeError, "went back from 150.0 s, by the writer [?], to 140.0 s"):
                relay.check()


if __name__ == "__main__":
    unittest.main()
