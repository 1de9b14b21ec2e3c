#!/usr/bin/env python3
"""Tries to break the game through vantrel-drive: random input, real kills, damaged saves and a failing disk. Also plays
the tutorial through with a mishap at every step, by the test program that lies beside vantrel-drive, sweeps mishaps
over the moments inside its steps with tools/sweep.py, and measures the pace of a new player's first days with
tools/pacing.py.

docs/testing.md says what each trial holds the game to.
"""

import argparse
import json
import os
import random
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, nullcontext
from datetime import datetime, timedelta, timezone
from functools import partial
from pathlib import Path

import sweep

FIRST_START = ["until BtnSkip", "wait 1", "tap BtnSkip", "until Game", "wait 1"]
SAVES = {
    "new": [],
    "mid-tutorial": [*FIRST_START, "follow"],
    "mid-game": [*FIRST_START, "autoplay 1200"],
    "full": [*FIRST_START, "debug UnlockTutorialAndAllLocks", "restart", "debug UnLockWorkers", "debug UnLockFactories",
             "wait 10"],
}
# Seed 1 makes the saves at this time, and the trials start an hour later, after the end of each save. Other seeds
# move both to other days and hours, so that a new seed meets new moments.
FIRST_SAVE = datetime(2026, 3, 1, 12, tzinfo=timezone.utc)
SAVES_LAST = timedelta(hours=1)
READY = ["until Game", "wait 1"]
NOTICE = "StopInitializingPopup"

TUTORIAL_TESTS = "tutorial_tests"
# The play-throughs that are too slow for every run of the tests.
THOROUGH_MISHAPS = ["Pause", "Quit", "LongQuit", "LongKill"]
# The rest of the sweep of timed events across the tutorial, which make test samples.
TIMED_EVENTS = "DISABLED_Sweep/*"

PACING = Path(__file__).with_name("pacing.py")

INPUTS_PER_RUN = 2000
KILLS_PER_RUN = 10
LOSABLE_SECONDS = 30
LIMIT_SECONDS = 3600
NOBODY = 65534


class Failure(Exception):
    pass


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


def last_words(output):
    return "\n".join([line for line in output.splitlines() if not line.startswith("warning:")][-60:])


def stamp(moment):
    return f"{moment:%Y-%m-%dT%H:%M:%SZ}"


def dates(seed):
    """When the saves are made and when the trials start, by the soak's seed."""
    first = FIRST_SAVE + timedelta(days=(seed - 1) % 730, seconds=(seed - 1) * 7919 % 86400)
    return stamp(first), stamp(first + SAVES_LAST)


class Game:
    """A data folder, and the program that plays on it, by default with the soak's seed and from its start."""

    def __init__(self, program, folder, seed, start):
        self.program, self.folder, self.seed, self.start = program, folder, seed, start
        self.database = folder / "preferences.db"

    def command(self, seed=None, start=None):
        return [self.program, "--data", self.folder, "--seed", str(self.seed if seed is None else seed), "--start",
                start or self.start, "-"]

    def attempt(self, script, seed=None, start=None, **options):
        return subprocess.run(self.command(seed, start), input="\n".join(script), text=True, errors="replace",
                              capture_output=True, timeout=LIMIT_SECONDS, **options)

    def play(self, script, **options):
        """The lines that the script printed."""
        result = self.attempt(script, **options)
        require(result.returncode == 0, f"exit status {result.returncode}\n{last_words(result.stderr)}")
        return result.stdout.splitlines()

    def stored(self):
        with closing(sqlite3.connect(self.database)) as database:
            return dict(database.execute("SELECT key, value FROM preferences"))

    def store(self, key, value):
        with closing(sqlite3.connect(self.database)) as database, database:
            database.execute("UPDATE preferences SET value = ? WHERE key = ?", (value, key))

    def progress(self):
        """The level of each worker in the first sector."""
        document = json.loads(self.stored()["Data/Sectors/Sector_1/Worker"])
        return [(worker["Locked"], worker["Level"]) for worker in document["WorkerDboList"]]

    def refuses_to_start(self, message, **options):
        result = self.attempt(READY, **options)
        require(result.returncode == 1 and message in result.stderr, f"no clear refusal\n{last_words(result.stderr)}")


def monkey(game, seed, inputs):
    game.play([f"monkey {inputs}"], seed=seed)


def kill_after(game, script, seconds, seed, start):
    """Returns the time and the cash of each `wallet` that the game lived to print."""
    with tempfile.TemporaryFile("w+") as source, tempfile.TemporaryFile("w+", errors="replace") as log:
        source.write("\n".join(script))
        source.seek(0)
        with subprocess.Popen(game.command(seed, start), stdin=source, stdout=subprocess.PIPE, stderr=log,
                              text=True) as process:
            killer = threading.Timer(seconds, process.kill)
            killer.start()
            wallets = [line.split() for line in process.stdout if line.endswith("\n")]
        killer.cancel()
        log.seek(0)
        require(process.returncode == -9, f"it ended by itself\n{last_words(log.read())}")
    return [(datetime.fromisoformat(when), float(cash)) for when, cash, _ in wallets]


def kills(game, seed, count):
    """Kills the game while it starts, earns or is played, and holds each start to the cash before the kill."""
    chance = random.Random(seed)
    began = time.monotonic()
    game.play(["until Game 120"])
    start_seconds = time.monotonic() - began
    start, owed = game.start, 0

    def check(cash):
        require(cash >= owed, f"{cash} in cash after a kill, and {owed} {LOSABLE_SECONDS} s before it")

    for _ in range(count):
        is_played = chance.random() < 0.5
        rest = ["monkey 1000000"] if is_played else ["wait 1", "wallet"] * 50_000
        wallets = kill_after(game, [*READY, "wallet", *rest], chance.uniform(0, 4 * start_seconds),
                             chance.randrange(2**31), start)
        if wallets:
            check(wallets[0][1])
            end = wallets[-1][0]
            safe = [cash for when, cash in wallets if when <= end - timedelta(seconds=LOSABLE_SECONDS + 0.1)]
            owed = 0 if is_played else max([owed, *safe])  # The monkey spends, and travels.
            start = f"{end + timedelta(seconds=2):%Y-%m-%dT%H:%M:%SZ}"
    check(float(game.play([*READY, "wallet"], start=start)[0].split()[1]))
    require(not [key for key in game.stored() if key.startswith("Damaged")], "a kill damaged a document")
    require(not list(game.folder.glob("*damaged*")), "a kill damaged the database")


def play_through(game, mishap):
    """The tutorial from a new player to its end, with that mishap at every step."""
    command = [game.program.parent / TUTORIAL_TESTS, "--gtest_also_run_disabled_tests",
               f"--gtest_filter=DISABLED_Thorough/*/{mishap}"]
    result = subprocess.run(command, cwd=game.folder, text=True, errors="replace", capture_output=True,
                            timeout=LIMIT_SECONDS)
    # A filter that matches nothing passes too.
    require(result.returncode == 0 and "[  PASSED  ] 1 test." in result.stdout, last_words(result.stdout))


def swept(game, trial):
    game.play(trial.script)


def swept_on_server(game, trial, servers):
    """A trial whose device plays against a vantrel-server, its clock starting at the server's."""
    command = game.command(start=sweep.server_start())
    command[-1:-1] = ["--backend", servers.url()]
    result = subprocess.run(command, input="\n".join(trial.script), text=True, errors="replace", capture_output=True,
                            timeout=LIMIT_SECONDS)
    require(result.returncode == 0, f"exit status {result.returncode}\n{last_words(result.stderr)}")
    return result.stdout.splitlines()


def clock_swept(game, trial, servers=None):
    """A clock trial, on the embedded backend or against one of `servers`, and its check of the clock."""
    complaint = trial.clock_complaint(swept_on_server(game, trial, servers) if servers else game.play(trial.script))
    require(complaint is None, complaint)


def clock_sweeps(options, moments, chance):
    """The clock's mishaps at the tutorial's moments, on the embedded backend and against a server: each a quarter of
    the tutorial's sample."""
    count = max(1, options.moments // 4)
    for trial in sweep.sample(sweep.clock_trials(moments), count, chance):
        yield "tutorial", trial.name, None, partial(clock_swept, trial=trial)
    for trial in sweep.sample(sweep.clock_trials(moments, server=True), count, chance):
        yield "tutorial", trial.name, None, partial(clock_swept, trial=trial, servers=options.servers)


def kept_grant(game, trial, least_gems=0):
    """A kill after a grant showed, and a start without the network: it still shows all that it showed."""
    lost = sweep.lost_holdings(game.play(trial.script), least_gems)
    require(not lost, "a start without the network lost what was granted: " + "; ".join(lost))


def grant_sweep(options, chance):
    """Kills after each grant of the tutorial and after the store's purchase: a quarter of the tutorial's sample. The
    purchase's gems are those of the same purchase whose reward popup was closed."""
    with tempfile.TemporaryDirectory(prefix="vantrel-store-") as folder:
        try:
            moments = sweep.survey(options.program, options.seed, options.start, LIMIT_SECONDS, "grants")
            bought = sweep.read_holdings(Game(options.program, Path(folder), options.seed, options.start).play(
                [*sweep.STORE_PURCHASE, "tap BtnDone", "wait 1", "holdings"]))
        except (RuntimeError, Failure, subprocess.TimeoutExpired) as failure:
            complaint = str(failure)
            yield "tutorial", "the grants of the tutorial and the store", None, partial(unsurveyed, complaint=complaint)
            return
    for trial in sweep.sample(sweep.grant_trials(moments), max(1, options.moments // 4), chance):
        least = bought[-1][1] if trial.moment is sweep.STORE_MOMENT else 0
        yield "tutorial", trial.name, None, partial(kept_grant, trial=trial, least_gems=least)


def on_own_server(game, play, trial, relayed=False):
    """Plays a trial of several devices that sign up names against a vantrel-server of its own, their clocks starting
    at the server's. A server gives one address a few places at once to hash passphrases in and tells the rest to come
    back, by its own clock, while a device's clock runs ahead of it: trials beside them, all from one address, would
    take those places. A trial `relayed` reaches the server through a `sweep.Relay`, which `play` is given too."""
    with sweep.Server(game.program, game.folder / "server") as server, \
            (sweep.Relay(server) if relayed else nullcontext()) as relay:
        command = game.command(start=sweep.server_start())
        command[-1:-1] = ["--backend", relay.url if relayed else server.url]
        try:
            play(command, game.folder, trial, LIMIT_SECONDS, *([relay] if relayed else []))
        except RuntimeError as failure:
            raise Failure(str(failure)) from None


def second_device_sweep(options, moments, chance):
    """A second device that takes the account's progress as each part of the tutorial ends: a twentieth of the
    tutorial's sample, or all of them."""
    every = list(sweep.second_device_trials(moments))
    for trial in chance.sample(every, min(len(every), max(1, options.moments // 20))):
        yield "tutorial", trial.name, None, partial(on_own_server, play=sweep.play_second_device, trial=trial)


def shared_account_sweep(options, chance):
    """Purchases and booster uses on both devices of one account: a twentieth of the tutorial's sample, or all."""
    every = list(sweep.shared_account_trials())
    for trial in chance.sample(every, min(len(every), max(1, options.moments // 20))):
        yield "tutorial", trial.name, None, partial(on_own_server, play=sweep.play_shared_account, trial=trial)


def kept_game_sweep(options, chance):
    """Lost uploads, kills and a flaky network on two devices of one account: a twentieth of the tutorial's sample, or
    all."""
    every = list(sweep.kept_game_trials())
    for trial in chance.sample(every, min(len(every), max(1, options.moments // 20))):
        yield "tutorial", trial.name, None, partial(on_own_server, play=sweep.play_kept_game, trial=trial, relayed=True)


def old_device_sweep(options):
    """An old device of an account that is opened, quits, resumes and comes back online after another device has
    played on: each of them once."""
    for trial in sweep.old_device_trials():
        yield "tutorial", trial.name, None, partial(on_own_server, play=sweep.play_old_device, trial=trial)


def unsurveyed(game, complaint):
    raise Failure(complaint)


def timed_events(game):
    """Each timed event of the game ending inside every step of the tutorial and the travel, with each pastime."""
    command = [game.program.parent / TUTORIAL_TESTS, "--gtest_also_run_disabled_tests", f"--gtest_filter={TIMED_EVENTS}"]
    result = subprocess.run(command, cwd=game.folder, text=True, errors="replace", capture_output=True,
                            timeout=LIMIT_SECONDS)
    # A filter that matches nothing passes too.
    require(result.returncode == 0 and "[  PASSED  ] 0 tests." not in result.stdout, last_words(result.stdout))


def pacing(game, seed, days):
    """The sensible player's days, held to the targets that fall within them."""
    command = [sys.executable, PACING, game.program, "--seed", str(seed), "--days", str(days)]
    result = subprocess.run(command, cwd=game.folder, text=True, errors="replace", capture_output=True,
                            timeout=LIMIT_SECONDS)
    require(result.returncode == 0, f"{result.stdout}\n{last_words(result.stderr)}")


def with_wrong_types(text):
    return json.dumps({key: value if key == "Version" else [[7]] for key, value in json.loads(text).items()})


def overwritten(content):
    return content[:4096] + b"?" * (len(content) - 4096)


DAMAGES = {"truncated": lambda content: content[: len(content) // 2], "emptied": lambda content: content[:0]}
DOCUMENT_DAMAGES = {**DAMAGES, "given wrong types": with_wrong_types}
FILE_DAMAGES = {**DAMAGES, "overwritten": overwritten, "without its header": lambda content: b"?" * 99 + content[99:]}


def start_past_notice(game, named):
    game.play([f"until {NOTICE}", "wait 2", f"expect {NOTICE} could not be read", f"expect {NOTICE} {named}",
               f"tap {NOTICE}/BtnOk", *READY])


def damaged_document(game, key, damage):
    game.play(READY)
    progress, text = game.progress(), damage(game.stored()[key])
    game.store(key, text)
    start_past_notice(game, key)
    require(game.stored().get(f"Damaged/{key}") == text, "the damaged text was not kept")
    require(game.progress() == progress, "progress was lost")


def damaged_database(game, damage):
    progress, content = game.progress(), damage(game.database.read_bytes())
    game.database.write_bytes(content)
    start_past_notice(game, "preferences.damaged-1.db")
    require((game.folder / "preferences.damaged-1.db").read_bytes() == content, "the damaged file was not kept")
    require(game.progress() == progress, "progress was lost")


def deleted_database(game):
    progress = game.progress()
    game.database.unlink()
    start_past_notice(game, "preferences.db")
    require(game.progress() == progress, "progress was lost")


LOST_ACCOUNT = "does not hold the game's account"


def damaged_backend(game, damage):
    file = game.folder / "backend/backend.db"
    progress, good = game.progress(), file.read_bytes()
    content = damage(good)
    file.write_bytes(content)
    game.refuses_to_start("were left as they are")
    require(file.read_bytes() == content, "the damaged file was not kept")
    shutil.rmtree(file.parent)  # Moved away: a fresh backend would take the gems all the same.
    game.refuses_to_start(LOST_ACCOUNT)
    file.parent.mkdir()
    file.write_bytes(good)  # A copy put back.
    game.play(READY)
    require(game.progress() == progress, "progress was lost")


def deleted_backend(game, path):
    backend, lost, copy = game.folder / "backend", game.folder / path, game.folder / "backend copy"
    progress = game.progress()
    shutil.copytree(backend, copy)
    shutil.rmtree(lost) if lost.is_dir() else lost.unlink()
    game.refuses_to_start(LOST_ACCOUNT)
    require(not (backend / "backend.db").exists(), "a fresh backend was made")
    shutil.rmtree(backend, ignore_errors=True)
    copy.rename(backend)
    game.play(READY)
    require(game.progress() == progress, "progress was lost")


def read_only_folder(game):
    progress, paths = game.progress(), [game.folder, *game.folder.rglob("*")]
    for path in paths:
        path.chmod(0o555 if path.is_dir() else 0o444)
    try:
        game.refuses_to_start("read-only", user=NOBODY if os.geteuid() == 0 else None)  # Nothing stops root.
    finally:
        for path in paths:
            path.chmod(0o700)
    game.play(READY)
    require(game.progress() == progress, "progress was lost")


def full_disk(game):
    """A limit of nothing on the size of files fails every write, as a full disk does."""
    progress = game.progress()
    with subprocess.Popen(game.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, restore_signals=False) as process:  # SIGXFSZ stays ignored.

        def play(script):
            print(*script, "wallet", sep="\n", file=process.stdin, flush=True)
            output = ""
            while not (line := process.stdout.readline())[:4].isdigit():
                require(line, last_words(output))
                output += line
            return float(line.split()[1])

        play(READY)
        limits = resource.prlimit(process.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (0, limits[1]))
        play(["wait 40", "away 5", "wait 5"])
        cash = play(["until SaveWarning", "expect SaveWarning cannot be saved", "wait 31"])
        resource.prlimit(process.pid, resource.RLIMIT_FSIZE, limits)
        play([])
        play(["gone SaveWarning"])
        process.communicate()
    require(float(game.play([*READY, "wallet"])[0].split()[1]) >= cash, "what was earned meanwhile was lost")
    require(game.progress() == progress, "progress was lost")


def shares(total, size):
    """The total in parts of at most that size, at least one for each save, each with the save whose turn it is."""
    count = min(total, max(len(SAVES), -(-total // size)))
    return [(list(SAVES)[part % len(SAVES)], (total + part) // count) for part in range(count)]


def plan(options, documents):
    """The kind, the name, the save and the function of each trial."""
    chance = random.Random(options.seed)
    # The longest, first.
    yield "pacing", f"up to {options.days} days, seed {options.seed}", None, partial(pacing, seed=options.seed,
                                                                                     days=options.days)
    for save, inputs in shares(options.inputs, INPUTS_PER_RUN):
        seed = chance.randrange(2**31)
        yield "monkey", f"{inputs} inputs, seed {seed}", save, partial(monkey, seed=seed, inputs=inputs)
    for save, count in shares(options.kills, KILLS_PER_RUN):
        seed = chance.randrange(2**31)
        yield "kills", f"{count}, seed {seed}", save, partial(kills, seed=seed, count=count)
    cases = [(key, name) for key in documents for name in DOCUMENT_DAMAGES]
    for key, name in chance.sample(cases, min(options.documents, len(cases))):
        yield "documents", f"{key} {name}", "full", partial(damaged_document, key=key, damage=DOCUMENT_DAMAGES[name])
    for name, damage in FILE_DAMAGES.items():
        yield "files", f"the database {name}", "full", partial(damaged_database, damage=damage)
        yield "files", f"the backend's database {name}", "full", partial(damaged_backend, damage=damage)
    yield "files", "the database deleted", "full", deleted_database
    for name, path in {"deleted": "backend/backend.db", "deleted with its folder": "backend"}.items():
        yield "files", f"the backend's database {name}", "full", partial(deleted_backend, path=path)
    yield "files", "a read-only folder", "full", read_only_folder
    yield "files", "a full disk", "full", full_disk
    for mishap in THOROUGH_MISHAPS:
        yield "tutorial", f"{mishap} at every step", None, partial(play_through, mishap=mishap)
    yield "tutorial", "timed events ending at every step", None, timed_events
    if options.only and "tutorial" not in options.only:
        return
    try:
        moments = sweep.survey(options.program, options.seed, options.start, LIMIT_SECONDS)
    except (RuntimeError, subprocess.TimeoutExpired) as failure:
        yield "tutorial", "a new player led through", None, partial(unsurveyed, complaint=str(failure))
        return
    every = [*sweep.trials(moments), *sweep.tap_trials(moments)]
    for trial in sweep.sample(every, options.moments, chance):
        yield "tutorial", trial.name, None, partial(swept, trial=trial)
    yield from clock_sweeps(options, moments, chance)
    yield from grant_sweep(options, chance)
    yield from second_device_sweep(options, moments, chance)
    yield from shared_account_sweep(options, chance)
    yield from old_device_sweep(options)
    yield from kept_game_sweep(options, chance)


def read_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", type=Path, help="vantrel-drive")
    parser.add_argument("--only", nargs="+", choices=["monkey", "kills", "documents", "files", "tutorial", "pacing"])
    parser.add_argument("--inputs", type=int, default=200_000, help="of the monkey, in all")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--documents", type=int, default=sys.maxsize, help="damaged in turn (default: all)")
    parser.add_argument("--moments", type=int, default=sys.maxsize,
                        help="of the tutorial's sweep, spread over its steps (default: all)")
    parser.add_argument("--days", type=int, default=60, help="of the pacing, which stops at the last worker")
    parser.add_argument("--seed", type=int, default=random.randrange(1_000_000))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    return parser.parse_args()


def main():
    options = read_options()
    program, root = options.program.resolve(), Path(tempfile.mkdtemp(prefix="vantrel-soak-"))
    root.chmod(0o755)
    saved, options.start = dates(options.seed)
    print(f"Soaking with --seed {options.seed}: the saves made at {saved}, the trials from --start {options.start}",
          flush=True)

    def make_save(name):
        (root / name).mkdir()
        Game(program, root / name, options.seed, saved).play(SAVES[name])

    def run(number, trial):
        kind, name, save, function = trial
        folder = root / str(number)
        game = Game(program, shutil.copytree(root / save, folder) if save else folder, options.seed, options.start)
        folder.mkdir(exist_ok=True)
        title = f"{kind} ({save}): {name}" if save else f"{kind}: {name}"
        try:
            function(game)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED {title}, in {game.folder}: {failure}", flush=True)
            return False
        print(f"ok     {title}", flush=True)
        shutil.rmtree(game.folder)
        return True

    options.servers = sweep.Servers(program, root / "servers")
    with options.servers, ThreadPoolExecutor(options.jobs) as pool:
        list(pool.map(make_save, SAVES))
        documents = sorted(key for key in Game(program, root / "full", options.seed, saved).stored()
                           if key.startswith("Data/"))
        trials = [trial for trial in plan(options, documents) if not options.only or trial[0] in options.only]
        passed = sum(pool.map(run, range(len(trials)), trials))
    print(f"{passed} of {len(trials)} trials passed")
    if passed < len(trials):
        sys.exit(f"The saves, and the folders of the failed trials, are in {root}")
    shutil.rmtree(root)


if __name__ == "__main__":
    main()
