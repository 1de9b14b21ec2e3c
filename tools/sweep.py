"""The tutorial's sweep: a new player who pauses, quits or is killed at a moment inside a tutorial step, for seconds or
for hours, must be led on to the tutorial's end at the next start.

The moments come from the game itself: `moments` in vantrel-drive leads a new player through the whole tutorial and
prints every step, tap, popup, video, bubble and camera move that began, with when and for how long. Each trial plays
the same game again up to one of them with `meet`, meets the mishap there and is held to the end by `lead`.
"""

import subprocess
import threading
from collections import defaultdict
from dataclasses import dataclass
from datetime import datetime, timezone

# A short break, and one of three hours: past the offline limit, so that the planets greet the player with what they
# earned, and past most of the timers of the game.
MISHAPS = {"pause": "away 5", "quit": "restart 5", "kill": "kill 5", "long pause": "away 10800",
           "long quit": "restart 10800", "long kill": "kill 10800"}
# As each moment begins, and midway through what lasts.
SHARES = (0, 0.5)
LEAD_SECONDS = 600


@dataclass(frozen=True)
class Moment:
    step: str  # "Core 3"
    kind: str
    number: int
    what: str
    lasts: float

    begins: float = 0  # After its step began.

    @classmethod
    def read(cls, line):
        part, step, kind, number, what, begins, lasts = line.split()
        return cls(f"{part} {step}", kind, int(number), what, float(lasts), float(begins))


@dataclass(frozen=True)
class Trial:
    moment: Moment
    seconds: float  # After the moment began.
    mishap: str

    @property
    def name(self):
        moment = self.moment
        return f"{self.mishap} at {moment.step}, {moment.kind} {moment.number} ({moment.what}) + {self.seconds:.2f} s"

    @property
    def script(self):
        moment = self.moment
        return [f"meet {moment.step} {moment.kind} {moment.number} {self.seconds:.3f}", MISHAPS[self.mishap],
                f"lead {LEAD_SECONDS}"]


def survey(program, seed, start, timeout, command="moments"):
    """The moments of a new player's tutorial, played without a mishap; raises RuntimeError when it does not end.
    `command` "grants" finds the frames at which a grant shows in place of the other moments."""
    result = subprocess.run([program, "--seed", str(seed), "--start", start, "-"], input=command, text=True,
                            errors="replace", capture_output=True, timeout=timeout)
    if result.returncode != 0:
        raise RuntimeError("\n".join(result.stderr.strip().splitlines()[-1:]))
    return [Moment.read(line) for line in result.stdout.splitlines()]


def trials(moments):
    for moment in moments:
        for share in SHARES:
            if share == 0 or moment.lasts > 0:
                for mishap in MISHAPS:
                    yield Trial(moment, share * moment.lasts, mishap)


# A tap takes two frames and its button calls back a moment later, so its step completes some frames after it begins:
# every one of those frames is met, and the one after, but no more than these.
FRAME = 1 / 60
MOST_FRAMES_AFTER_A_TAP = 15
TAP_MISHAPS = ("pause", "quit", "kill")
# The network goes before the mishap, and comes back a few seconds after the next start.
NETWORKS = {"": [], "offline": ["net off"], "flaky": ["net flaky"]}
NETWORK_BACK = ["wait 3", "net on"]


@dataclass(frozen=True)
class TapTrial:
    """A short mishap a whole number of frames after a tap began, with the network up, down or flaky across it."""

    moment: Moment
    frames: int
    mishap: str
    network: str

    @property
    def name(self):
        moment = self.moment
        network = f" {self.network}" if self.network else ""
        return f"{self.mishap}{network} at {moment.step}, tap {moment.number} ({moment.what}) + {self.frames} frames"

    @property
    def script(self):
        moment = self.moment
        waited = [f"wait {self.frames * FRAME:.4f}"] if self.frames else []
        back = NETWORK_BACK if self.network else []
        return [f"meet {moment.step} tap {moment.number} 0", *waited, *NETWORKS[self.network], MISHAPS[self.mishap],
                *back, f"lead {LEAD_SECONDS}"]


def frames_to_completion(tap, moments):
    """From the tap to the end of its step, by the step's own moment."""
    for moment in moments:
        if moment.step == tap.step and moment.kind == "step":
            return max(0, round((moment.lasts - tap.begins) / FRAME))
    return 0


def tap_trials(moments):
    for moment in moments:
        if moment.kind != "tap":
            continue
        last = min(frames_to_completion(moment, moments) + 1, MOST_FRAMES_AFTER_A_TAP)
        for frames in range(last + 1):
            for network in NETWORKS:
                for mishap in TAP_MISHAPS:
                    yield TapTrial(moment, frames, mishap, network)


def sample(every, count, chance):
    """`count` of the trials, spread over the steps: each step has one before any has two."""
    by_step = defaultdict(list)
    for trial in every:
        by_step[trial.moment.step].append(trial)
    for step_trials in by_step.values():
        chance.shuffle(step_trials)
    chosen = []
    while len(chosen) < count and any(by_step.values()):
        for step_trials in by_step.values():
            if step_trials and len(chosen) < count:
                chosen.append(step_trials.pop())
    return chosen



# The device's clock set back or forward while the game runs, by minutes, an hour and a day; and set back before a
# start, as a machine that keeps its hardware clock in local time begins its next session.
CLOCK_MISHAPS = {"clock back 10 min": ["clock -600"], "clock back an hour": ["clock -3600"],
                 "clock back a day": ["clock -86400"], "clock forward 10 min": ["clock 600"],
                 "clock forward an hour": ["clock 3600"], "clock forward a day": ["clock 86400"],
                 "clock back an hour, then a start": ["clock -3600", "restart 5"],
                 "clock back a day, then a start": ["clock -86400", "restart 5"]}
# Moves that do not cancel, while the game runs: back and then forward by a little less or by more, twice in one
# session, and forward and then back by less.
CLOCK_MISHAPS.update({
    "clock back an hour, forward a second less": ["clock -3600", "wait 2", "clock 3599"],
    "clock back 10 min, forward a second less, twice": ["clock -600", "wait 2", "clock 599", "wait 2", "clock -600",
                                                        "wait 2", "clock 599"],
    "clock back an hour, forward a day": ["clock -3600", "wait 2", "clock 86400"],
    "clock forward a day, back an hour": ["clock 86400", "wait 2", "clock -3600"],
})
# Moves around a pause and the next start: during the pause (`away S D`), or while the game runs before and after it,
# and then a start after a quit or a kill; and a boot of the machine under a clock set back, as one that keeps its
# hardware clock in local time begins its next session.
CLOCK_MISHAPS.update({
    "clock back a day, a pause, forward a day less 400 s, a start": ["clock -86400", "away 16", "clock 86000",
                                                                    "restart 5"],
    "clock back a day, a pause, forward a day less 400 s, a kill": ["clock -86400", "away 16", "clock 86000",
                                                                   "kill 5"],
    "clock forward half an hour, a pause, back again, a start": ["clock 1800", "away 10", "clock -1800",
                                                                "restart 3000"],
    "clock forward an hour in a pause, a kill": ["away 5 3600", "wait 2", "kill 5"],
    "clock back a day in a pause, a start": ["away 10 -86400", "wait 2", "restart 5"],
    "clock back an hour in a pause, forward again, a kill": ["away 10 -3600", "wait 2", "clock 3600", "wait 2",
                                                            "kill 60"],
    "clock forward a day, back a day in a pause, a kill": ["clock 86400", "wait 2", "away 20 -86400", "wait 2",
                                                          "kill 5"],
    "clock back an hour, then a boot": ["clock -3600", "reboot 5"],
    "a boot under a clock a day behind": ["reboot 5 -86400"],
})
# A few seconds after the mishap and at the tutorial's end, the game's clock reads the time that has passed, and so no
# timer ends before its time nor outlives it: to within these seconds, what a resume took of the device's clock set
# forward during its pause, and the seconds of a boot under a clock set back, which cannot know that the machine was
# down.
CLOCK_CHECK = ["wait 5", "time"]
MOST_CLOCK_DRIFT = 5


def clock_allowance(moves):
    """The seconds by which the game's clock may read ahead of the time that has passed, and behind it."""
    words = [move.split() for move in moves]
    ahead = sum(max(float(word[2]), 0) for word in words if word[0] == "away" and len(word) > 2)
    behind = sum(float(word[1]) for word in words if word[0] == "reboot" and len(word) > 1)
    return MOST_CLOCK_DRIFT + ahead, MOST_CLOCK_DRIFT + behind


@dataclass(frozen=True)
class ClockTrial(Trial):
    server: bool = False  # Against a vantrel-server, whose clock the device's then leaves.

    @property
    def name(self):
        return f"{super().name}{' against a server' if self.server else ''}"

    @property
    def script(self):
        moment = self.moment
        return [f"meet {moment.step} {moment.kind} {moment.number} {self.seconds:.3f}", *CLOCK_MISHAPS[self.mishap],
                *CLOCK_CHECK, f"lead {LEAD_SECONDS}", "time"]

    def clock_complaint(self, printed):
        """What is wrong with the game's clock by the lines of `time` that the script printed, or None.

        Against a server the game follows the server's clock, which runs in real time beside the virtual one.
        """
        readings = [line.split() for line in printed if line.count(" ") == 1 and line[:4].isdigit()]
        if len(readings) != 2:
            return f"the script printed {len(readings)} times, not 2"
        if self.server:
            return None
        ahead, behind = clock_allowance(CLOCK_MISHAPS[self.mishap])
        for game, passed in readings:
            drift = (read_time(game) - read_time(passed)).total_seconds()
            if not -behind <= drift <= ahead:
                return f"the game's clock reads {game}, {drift:+.1f} s off the time that passed, {passed}"
        return None


def read_time(text):
    return datetime.fromisoformat(text.replace("Z", "+00:00"))


def clock_trials(moments, server=False):
    for moment in moments:
        for share in SHARES:
            if share == 0 or moment.lasts > 0:
                for mishap in CLOCK_MISHAPS:
                    yield ClockTrial(moment, share * moment.lasts, mishap, server)


class Server:
    """A vantrel-server on a port of its own, beside vantrel-drive, for as long as the `with` lasts."""

    def __init__(self, drive, folder):
        folder.mkdir(parents=True, exist_ok=True)
        self.process = subprocess.Popen([drive.with_name("vantrel-server"), "--data", folder, "--listen",
                                         "127.0.0.1:0"], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("Listening on "):
            self.process.kill()
            raise RuntimeError(f"the server did not start: {line.strip()}")
        self.url = "http://" + line.split()[-1]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


class Servers:
    """vantrel-servers beside vantrel-drive for as long as the `with` lasts, a new one for each `TRIALS_PER_SERVER` of
    the trials that ask for one. Every trial comes from 127.0.0.1, and a server makes an address 300 new accounts at
    once before it asks it to wait, as it would a crowd; a trial here makes one, for its device, and signs up no name."""

    TRIALS_PER_SERVER = 50

    def __init__(self, drive, folder):
        self.drive = drive
        self.folder = folder
        self.servers = []
        self.asked = 0
        self.lock = threading.Lock()

    def url(self):
        """The address of the server for the next trial, started if need be."""
        with self.lock:
            if self.asked % self.TRIALS_PER_SERVER == 0:
                self.servers.append(Server(self.drive, self.folder / str(len(self.servers))))
            self.asked += 1
            return self.servers[-1].url

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for server in self.servers:
            server.__exit__()


def server_start():
    """The server's clock now, as a --start for the device: the trials move it away from there."""
    return datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


# What the backend grants must be on the disk by the frame that shows it: the game is killed at every frame of the
# first seconds after a grant shows, and at each whole second after them up to the save in case of a crash, and starts
# again without the network. It must then show every line of `holdings` that it showed before the kill.
GRANT_FRAMES = 120
GRANT_SECONDS = range(3, 31)
GRANT_START = ["net off", "kill 5", "until Game 60", "wait 4", "holdings"]
# A player past the tutorial buys the store's first pack of gems with money.
STORE_PURCHASE = ["until BtnSkip", "wait 1", "tap BtnSkip", "until Game", "wait 1", "debug UnlockTutorialAndAllLocks",
                  "restart", "until Game", "wait 3", "tap BtnHardCurrency", "wait 1", "tap BtnPurchase", "wait 1",
                  "tap BtnConfirmPayment", "until RewardPopup"]


def grant_delays():
    """Frames after the grant shows."""
    return [*range(GRANT_FRAMES + 1), *(round(seconds / FRAME) for seconds in GRANT_SECONDS)]


# The first words of the lines that `holdings` prints, of which the gems come first.
HOLDINGS = ("gems", "booster", "ad-free", "product", "sector")


def read_holdings(lines):
    """The blocks that `holdings` printed, each a set of its lines and its gems; other lines are left out."""
    blocks = []
    for line in lines:
        word = line.split(" ", 1)[0]
        if word == "gems":
            blocks.append((set(), int(line.split()[1])))
        elif blocks and word in HOLDINGS:
            blocks[-1][0].add(line)
    return blocks


def lost_holdings(lines, least_gems=0):
    """What the start after the kill no longer shows; empty when it shows all."""
    blocks = read_holdings(lines)
    if len(blocks) != 2:
        return [f"holdings were printed {len(blocks)} times"]
    (before, gems_before), (after, gems_after) = blocks
    lost = sorted(before - after)
    if gems_after < max(gems_before, least_gems):
        lost.append(f"gems {max(gems_before, least_gems)}, where it shows {gems_after}")
    return lost


@dataclass(frozen=True)
class GrantTrial:
    """A kill some frames after a grant showed in the tutorial, or in the store, followed by a start without the
    network."""

    moment: Moment  # Its kind is "grant"; a store's moment has no step.
    frames: int

    @property
    def name(self):
        moment = self.moment
        where = f"{moment.step}, grant {moment.number}" if moment.step != "Store purchase" else moment.step
        return f"kill offline at {where} ({moment.what}) + {self.frames} frames"

    @property
    def script(self):
        moment = self.moment
        lead = STORE_PURCHASE if moment.step == "Store purchase" else [f"meet {moment.step} grant {moment.number} 0"]
        waited = [f"wait {self.frames * FRAME:.4f}"] if self.frames else []
        return [*lead, *waited, "holdings", *GRANT_START]


STORE_MOMENT = Moment("Store purchase", "grant", 1, "gems", 0)


def grant_trials(moments):
    """Every grant of the tutorial and the store's purchase, each at every delay."""
    for moment in [*(moment for moment in moments if moment.kind == "grant"), STORE_MOMENT]:
        for frames in grant_delays():
            yield GrantTrial(moment, frames)


# A second device of one account: the first device signs in to a name as a part of the tutorial begins after another
# has ended, or midway through that part's first step, and then quits, is killed or plays on; the second, a new player
# partway through its own tutorial, signs in to the same name, takes the account's progress and is led on to the
# tutorial's end. Then the first is led on to the end at its next start, after half a minute more where it played on,
# and so is the second at its next start after that.
FIRST_DEVICE_FATES = ("quit", "killed", "still playing")
# Where the second device has come to in its own tutorial when it signs in.
SECOND_DEVICE_MEETS = "meet Product 1 step 1 0"
SIGN_IN_SECONDS = 2
FIRST_PLAYS_ON = "wait 30"


def sign_in(name, settings):
    """Through the settings, to a name that has a passphrase already or gets one."""
    return [f"tap {settings}", "until BtnFacebookConnect", "wait 0.3", "tap BtnFacebookConnect", "until InputName",
            "tap InputName", f"type {name}", "tap InputPassphrase", "type open sesame", "tap BtnSignIn"]


@dataclass(frozen=True)
class SecondDeviceTrial:
    step: str  # "Product 1": the first step of a part that follows another.
    seconds: float
    fate: str

    @property
    def name(self):
        return f"a second device takes the account at {self.step} + {self.seconds:.2f} s, the first {self.fate}"

    @property
    def account(self):
        """A name of its own on the server that the trials share."""
        return "".join(character for character in f"{self.step} {self.seconds:.2f} {self.fate}".title()
                       if character.isalnum())

    @property
    def first_script(self):
        # The tutorial's own settings button lies above its blocker while the step leads.
        return [f"meet {self.step} step 1 {self.seconds:.3f}", *sign_in(self.account, "BtnTutorialSettings"),
                "until BtnOk", "tap BtnOk", "wallet"]

    @property
    def second_script(self):
        return [SECOND_DEVICE_MEETS, *sign_in(self.account, "BtnTutorialSettings"), "until BtnDownload",
                "tap BtnDownload", f"lead {LEAD_SECONDS}", "restart 5", f"lead {LEAD_SECONDS}"]


def second_device_trials(moments):
    """At the first step of each part after the first, as it begins and midway through it."""
    steps = [moment for moment in moments if moment.kind == "step"]
    for last, following in zip(steps, steps[1:]):
        if last.step.split()[0] != following.step.split()[0]:
            # Midway through a step of a moment leaves no time to sign in.
            for share in SHARES if following.lasts >= SIGN_IN_SECONDS else SHARES[:1]:
                for fate in FIRST_DEVICE_FATES:
                    yield SecondDeviceTrial(following.step, share * following.lasts, fate)


def play_second_device(command, folder, trial, timeout):
    """Plays the trial against the server that `command` names, each device in a folder of its own below `folder`.
    Raises RuntimeError, naming the device and its last words, when either is not led to the end."""
    def started(device):
        named = [str(part) for part in command]
        named[named.index("--data") + 1] = str(folder / device)
        return subprocess.Popen(named, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, errors="replace")

    def finish(process, device, lines=()):
        output, errors = process.communicate("".join(f"{line}\n" for line in lines), timeout=timeout)
        if process.returncode != 0:
            words = "\n".join(errors.strip().splitlines()[-5:])
            raise RuntimeError(f"the {device} device: exit status {process.returncode}\n{words}")

    first = started("first")
    try:
        first.stdin.write("".join(f"{line}\n" for line in trial.first_script))
        first.stdin.flush()
        # The wallet's line: the first device has signed in, and waits for what comes next.
        if not first.stdout.readline():
            finish(first, "first")
            raise RuntimeError("the first device ended before it had signed in")
        if trial.fate == "killed":
            first.kill()
            first.communicate(timeout=timeout)
        elif trial.fate == "quit":
            finish(first, "first")
        finish(started("second"), "second", trial.second_script)
        if trial.fate == "still playing":
            finish(first, "first", [FIRST_PLAYS_ON, "restart 5", f"lead {LEAD_SECONDS}"])
        else:
            finish(started("first"), "first", [f"lead {LEAD_SECONDS}"])
        finish(started("second"), "second", [f"lead {LEAD_SECONDS}"])
    finally:
        if first.poll() is None:
            first.kill()
            first.communicate()


# One account on two devices that both play on: the first buys gems, one device buys two x3 boosters, one uses the
# first of them, the other the second, and the first to use one then tries again at once and is refused, since the
# stock that it shows is old. After each of these every device pauses and resumes, and within 5 s shows the gems that
# the backend counts, by the soak's own tally, and the same running boosters as the other device.
SPARK = ("vcp_booster_cash_3x_15m", 60)
PACK = ("iap_hc_2", 550 + 60)  # With the gems of a first payment.
DEVICES = ("first", "second")
SHARED_READY = ["until BtnSkip", "wait 1", "tap BtnSkip", "until Game", "wait 1", "debug UnlockTutorialAndAllLocks",
                "restart", "until Game", "wait 3"]
# What the devices show is read 5 s after each resume; the question of which game to play may come later.
SETTLE = ["away 30", "wait 5", "holdings", "wait 5", "list"]
# A device that finds at its resume that the other has written the account's game since, and has played on itself,
# asks which game to play: the player loads the account's.
CHOOSE = "LoginChooseSidePopup/BtnDownload"
LOAD_THE_SAVED_GAME = [f"until {CHOOSE} 150", f"tap {CHOOSE}", "until Game 60", "wait 5"]


@dataclass(frozen=True)
class SharedAccountTrial:
    buyer: str  # Of the boosters.
    user: str  # Of the first booster; the other device uses the second.
    pause: bool  # Between the purchase and the first use, on the buyer.

    @property
    def name(self):
        pause = ", pausing between" if self.pause else ""
        return f"two devices of one account: the {self.buyer} buys boosters, the {self.user} uses one first{pause}"

    @property
    def account(self):
        return "Shared" + "".join(word.title() for word in (self.buyer, self.user, str(self.pause)))


def shared_account_trials():
    for buyer in DEVICES:
        for user in DEVICES:
            for pause in (False, True):
                yield SharedAccountTrial(buyer, user, pause)


def store_purchase(item, confirm):
    return ["tap BtnHardCurrency", "wait 1", f"scroll {item}/BtnPurchase", f"tap {item}/BtnPurchase", "wait 1", confirm,
            "until RewardPopup", "wait 1", "tap BtnDone", "wait 1", "tap BtnCloseStore", "wait 1"]


def booster_use(refused=False):
    ends = ["until TxtUseRefused"] if refused else []
    return ["tap BtnBooster1", "wait 1", f"tap {SPARK[0]}/BtnUse", "wait 2", *ends, "tap BoosterPopup/BtnHide",
            "wait 1"]


class Device:
    """A vantrel-drive that takes its commands as the trial goes on; its errors go to a file in its folder."""

    def __init__(self, command, folder, name, timeout):
        named = [str(part) for part in command]
        named[named.index("--data") + 1] = str(folder / name)
        (folder / name).mkdir(parents=True, exist_ok=True)
        self.name = name
        self.timeout = timeout
        self.errors = open(folder / f"{name}.err", "w+", errors="replace")
        self.process = subprocess.Popen(named, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors,
                                        text=True, errors="replace")

    def play(self, lines):
        """Runs the lines, and returns what they printed."""
        self.process.stdin.write("".join(f"{line}\n" for line in [*lines, "wallet"]))
        self.process.stdin.flush()
        printed = []
        timer = threading.Timer(self.timeout, self.process.kill)
        timer.start()
        try:
            for line in self.process.stdout:
                printed.append(line.rstrip("\n"))
                parts = printed[-1].split()
                if len(parts) == 3 and parts[0].endswith("Z") and parts[0][:2] == "20":
                    return printed
        finally:
            timer.cancel()
        self.process.wait()
        self.errors.seek(0)
        words = "\n".join(self.errors.read().strip().splitlines()[-5:])
        raise RuntimeError(f"the {self.name} device: exit status {self.process.returncode}\n{words}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()
        self.errors.close()


def play_shared_account(command, folder, trial, timeout):
    """Plays the trial against the server that `command` names. Raises RuntimeError, naming the device, when either
    stops or shows other gems or boosters than the backend's."""
    devices = {name: Device(command, folder, name, timeout) for name in DEVICES}
    gems = 0

    def resume(device, lines):
        """Returns what the device printed, and what it printed after taking the account's game where it asked."""
        printed = device.play(lines)
        if any(line.startswith("tap ") and "BtnDownload" in line.split() for line in printed):
            printed += device.play([*LOAD_THE_SAVED_GAME, "holdings"])
        return printed

    def settled(what):
        shown = {}
        for name, device in devices.items():
            blocks = read_holdings(resume(device, SETTLE))
            for block in blocks or [(set(), None)]:
                if block[1] != gems:
                    raise RuntimeError(f"after {what}, the {name} device shows {block[1]} gems, the backend {gems}")
            shown[name] = [frozenset(line for line in lines if line.startswith("booster ")) for lines, _ in blocks]
        if len({boosters for blocks in shown.values() for boosters in blocks}) > 1:
            raise RuntimeError(f"after {what}, the devices show other boosters: {shown}")

    other = {"first": "second", "second": "first"}
    try:
        devices["first"].play([*SHARED_READY, *sign_in(trial.account, "BtnSettings"), "until BtnOk", "tap BtnOk",
                               "wait 2"])
        devices["second"].play([*SHARED_READY, *sign_in(trial.account, "BtnSettings"), "until BtnDownload",
                                "tap BtnDownload", "until Game 60", "wait 5"])
        devices["first"].play(LOAD_THE_SAVED_GAME)
        devices["first"].play(store_purchase(PACK[0], "tap BtnConfirmPayment"))
        gems += PACK[1]
        settled("a purchase of gems on the first device")
        for _ in range(2):
            devices[trial.buyer].play(store_purchase(SPARK[0], "tap BtnOk"))
            gems -= SPARK[1]
        settled(f"two boosters bought on the {trial.buyer} device")
        if trial.pause:
            resume(devices[trial.buyer], ["away 600", "wait 10", "list"])
        devices[trial.user].play(booster_use())
        settled(f"a use on the {trial.user} device")
        devices[other[trial.user]].play(booster_use())
        # Its stock was read at its last resume, with a booster that the other device has used since.
        devices[trial.user].play(booster_use(refused=True))
        settled(f"a use on the {other[trial.user]} device, and one refused on the {trial.user}")
    finally:
        for device in devices.values():
            device.close()


# An old device of one account: A plays through the tutorial and signs in to a name, B takes the account's progress,
# and then A plays on and quits while B is closed, paused or offline. B is then opened and killed, opened and quit,
# resumed or brought back online, and a third device C takes the account: C must get A's game, never B's older one,
# and B must play A's game from then on. B has played nothing of its own in the first two and takes A's game by itself;
# in the last two it has run, asks which game to play, and the player loads the account's.
OLD_DEVICE_FATES = ("opened and killed", "opened and quit", "resumed", "back online")
OLD_DEVICE_PLAYS_ON = "autoplay 600"
CHOOSE_THE_SAVED_GAME = ["until LoginChooseSidePopup/BtnDownload 150", "tap LoginChooseSidePopup/BtnDownload",
                         "wait 20"]


@dataclass(frozen=True)
class OldDeviceTrial:
    fate: str

    @property
    def name(self):
        return f"an old device of the account {self.fate} after another has played on"

    @property
    def account(self):
        return "Old" + "".join(word.title() for word in self.fate.split())

    @property
    def is_running(self):
        """Whether B's game stays open, paused or offline, while A plays on."""
        return self.fate in ("resumed", "back online")


def old_device_trials():
    return [OldDeviceTrial(fate) for fate in OLD_DEVICE_FATES]


def play_old_device(command, folder, trial, timeout):
    """Plays the trial against the server that `command` names, each device in a folder of its own below `folder`.
    Raises RuntimeError, naming the device and what it holds, when the account's game or B's is the older one."""
    def started(device):
        named = [str(part) for part in command]
        named[named.index("--data") + 1] = str(folder / device)
        return subprocess.Popen(named, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, errors="replace")

    def tell(process, lines):
        process.stdin.write("".join(f"{line}\n" for line in lines))
        process.stdin.flush()

    def cash_of(line):
        fields = line.split()
        if len(fields) != 3:
            raise RuntimeError(f"no wallet in {line!r}")
        return float(fields[1])

    def finish(process, device, lines=()):
        output, errors = process.communicate("".join(f"{line}\n" for line in lines), timeout=timeout)
        if process.returncode != 0:
            words = "\n".join(errors.strip().splitlines()[-5:])
            raise RuntimeError(f"device {device}: exit status {process.returncode}\n{words}")
        wallets = [line for line in output.splitlines() if len(line.split()) == 3]
        return cash_of(wallets[-1]) if wallets else None

    sign_in_lines = sign_in(trial.account, "BtnTutorialSettings")
    finish(started("A"), "A", [f"lead {LEAD_SECONDS}", "until BtnSettings", "wait 5",
                               *sign_in(trial.account, "BtnSettings"), "until BtnOk", "tap BtnOk", "wait 3"])
    finish(started("B"), "B", [SECOND_DEVICE_MEETS, *sign_in_lines, "until BtnDownload", "tap BtnDownload",
                               "wait 20", "wallet"])
    old = None
    try:
        if trial.is_running:
            old = started("B")
            tell(old, ["until BtnSettings", "wait 3", *(["net off"] if trial.fate == "back online" else []), "wallet"])
            if not old.stdout.readline():
                finish(old, "B")
                raise RuntimeError("device B ended before it was open")
        played = finish(started("A"), "A", ["until BtnSettings", OLD_DEVICE_PLAYS_ON, "wallet"])
        if trial.fate == "opened and killed":
            old = started("B")
            tell(old, ["until BtnSettings", "wait 3", "wallet"])
            if not old.stdout.readline():
                finish(old, "B")
                raise RuntimeError("device B ended before it was open")
            old.kill()
            old.communicate(timeout=timeout)
        elif trial.fate == "opened and quit":
            finish(started("B"), "B", ["until BtnSettings", "wait 3"])
        else:
            finish(old, "B", ["away 600" if trial.fate == "resumed" else "net on", *CHOOSE_THE_SAVED_GAME])
    finally:
        if old is not None and old.poll() is None:
            old.kill()
            old.communicate()
    taken = finish(started("C"), "C", [SECOND_DEVICE_MEETS, *sign_in_lines, "until BtnDownload", "tap BtnDownload",
                                       "wait 20", "wallet"])
    if taken < played:
        raise RuntimeError(f"device C took the account's game with cash {taken:g}, where A had played to {played:g}")
    kept = finish(started("B"), "B", ["until BtnSettings", "wallet"])
    if kept < played:
        raise RuntimeError(f"device B plays a game with cash {kept:g}, where A had played to {played:g}")
