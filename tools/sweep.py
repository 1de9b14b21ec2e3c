"""The tutorial's sweep: a new player who pauses, quits or is killed at a moment inside a tutorial step, for seconds or
for hours, must be led on to the tutorial's end at the next start.

The moments come from the game itself: `moments` in vantrel-drive leads a new player through the whole tutorial and
prints every step, tap, popup, video, bubble and camera move that began, with when and for how long. Each trial plays
the same game again up to one of them with `meet`, meets the mishap there and is held to the end by `lead`.
"""

import json
import socket
import subprocess
import threading
import time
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
        self.command = [drive.with_name("vantrel-server"), "--data", folder, "--listen", "127.0.0.1:0"]
        self.start()

    def start(self):
        """Starts it on its folder, on a new port."""
        self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("Listening on "):
            self.process.kill()
            self.process.wait()
            raise RuntimeError(f"the server did not start: {line.strip()}")
        self.url = "http://" + line.split()[-1]

    def kill(self):
        """A SIGKILL: what it has not committed is lost."""
        self.process.kill()
        self.process.wait()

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


def time_played(text):
    """The seconds of play that a stored `Data/Common/Player` counts, as CHOOSE PROGRESS shows them."""
    player = json.loads(text)["Player"]
    return player.get("OnlineTimeCounterStep", 0) * ANALYTIC_INTERVAL + player.get("OnlineTimeCounter", 0)


ANALYTIC_INTERVAL = 120
PLAYER_KEY = "Data.Common.Player"


def read_message(connection, pending, most_body):
    """One HTTP message, its head and its body by its Content-Length, or None where the connection ended before one
    began. `pending` keeps what was read past it. Raises ValueError where it is cut short or past its bounds."""
    while (end := pending.find(b"\r\n\r\n")) < 0:
        if len(pending) > Relay.MOST_HEAD:
            raise ValueError("a head past its bound")
        if not (chunk := connection.recv(1 << 16)):
            if pending:
                raise ValueError("a head cut short")
            return None
        pending += chunk
    head = bytes(pending[:end + 4])
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"transfer-encoding":
            raise ValueError("a body in a coding")
        if name.strip().lower() == b"content-length":
            length = int(value)
    if not 0 <= length <= most_body:
        raise ValueError("a body past its bound")
    while len(pending) < len(head) + length:
        if not (chunk := connection.recv(1 << 16)):
            raise ValueError("a body cut short")
        pending += chunk
    body = bytes(pending[len(head):len(head) + length])
    del pending[:len(head) + length]
    return head, body


class Relay:
    """Passes the devices' calls on to a `Server`, from a port of its own on 127.0.0.1, for as long as the `with` lasts.
    Armed, it loses one `UpdateUserData` on the way, each time the device sends it again, or kills the server as it
    holds one and then ends every call unanswered until `start_server`. Meanwhile it holds each account's time played
    to the writes that the server answered with success: it never goes back from one to the next, since no trial
    keeps one device's game over the account's."""

    MOST_HEAD = 64 << 10
    MOST_REQUEST = 4 << 20  # Twice what the server takes.
    MOST_REPLY = 48 << 20  # What the game takes.
    WAIT = 30  # Seconds for a connection, or for a read.

    def __init__(self, server):
        self.server = server
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(0.2)
        self.url = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        self.lock = threading.Lock()
        self.stopping = threading.Event()
        self.fired = threading.Event()
        self.connections = set()
        self.armed = None  # What to do, to the first write after the first that carries the key: [fault, key, seen].
        self.lost = set()  # The ids of the calls lost on the way.
        self.is_down = False
        self.last_call = time.monotonic()
        self.players = {}  # Of the sessions.
        self.kept = {}  # The time played by each account's last write kept, and its writer.
        self.last_player = None  # Whose write was kept last.
        self.complaints = []
        self.threads = [threading.Thread(target=self.accept, daemon=True)]
        self.threads[0].start()

    def arm(self, fault, key):
        """`fault` "lose" or "kill": the first write from now that carries `key`, but never the first from now; the
        second where the first carries it."""
        with self.lock:
            self.armed = [fault, key, 0]
            self.fired.clear()

    def start_server(self):
        with self.lock:
            self.server.start()
            self.is_down = False

    def newest(self):
        """The time played by the last write kept, or None."""
        with self.lock:
            last = self.kept.get(self.last_player)
            return last and last[0]

    def quiet(self, seconds, timeout):
        """Waits until no call has come for the seconds."""
        deadline = time.monotonic() + timeout
        while (waited := time.monotonic() - self.last_call) < seconds:
            if time.monotonic() > deadline:
                raise RuntimeError(f"the devices' calls did not stop within {timeout} s")
            time.sleep(seconds - waited)

    def check(self):
        with self.lock:
            if self.complaints:
                raise RuntimeError("; ".join(self.complaints))

    def accept(self):
        while not self.stopping.is_set():
            try:
                connection, _ = self.listener.accept()
            except TimeoutError:
                continue
            except OSError:
                return
            connection.settimeout(self.WAIT)
            with self.lock:
                self.connections.add(connection)
                thread = threading.Thread(target=self.serve, args=(connection,), daemon=True)
                self.threads.append(thread)
            thread.start()

    def serve(self, connection):
        """One call after another, each on a new connection to the server, until the device ends it or a fault does."""
        pending = bytearray()
        try:
            while (request := read_message(connection, pending, self.MOST_REQUEST)) is not None:
                try:
                    call = json.loads(request[1])
                except ValueError:
                    call = {}
                fault = self.fault_for(call if isinstance(call, dict) else {})
                if fault == "lose":
                    return
                host, port = self.server.url[len("http://"):].split(":")
                with socket.create_connection((host, int(port)), self.WAIT) as upstream:
                    with self.lock:
                        self.connections.add(upstream)
                    try:
                        upstream.sendall(request[0] + request[1])
                        if fault == "kill":
                            self.server.kill()
                            return
                        reply = read_message(upstream, bytearray(), self.MOST_REPLY)
                    finally:
                        with self.lock:
                            self.connections.discard(upstream)
                if reply is None:
                    return
                self.note(call, reply[1])
                connection.sendall(reply[0] + reply[1])
        except (OSError, ValueError):
            pass
        finally:
            with self.lock:
                self.connections.discard(connection)
            connection.close()

    def fault_for(self, call):
        """What becomes of the call: None where it goes on, "lose" or "kill"."""
        with self.lock:
            self.last_call = time.monotonic()
            if self.is_down:
                return "lose"
            if call.get("Call") != "UpdateUserData":
                return None
            if call.get("Id") in self.lost:
                return "lose"
            if not self.armed:
                return None
            fault, key, seen = self.armed
            carries = key is None or key in (call.get("Body") or {}).get("Data", {})
            self.armed[2] += 1
            if seen == 0:
                if carries:
                    self.armed[1] = None
                return None
            if not carries:
                return None
            self.armed = None
            self.fired.set()
            if fault == "lose":
                self.lost.add(call.get("Id"))
            else:
                self.is_down = True
            return fault

    def note(self, call, reply):
        """Learns whose a session is, and holds the account's time played, by a write that the server kept, to the
        last write kept before it."""
        try:
            result = json.loads(reply).get("Result")
            if isinstance(result, dict) and "SessionTicket" in result:
                with self.lock:
                    self.players[result["SessionTicket"]] = result.get("PlayFabId")
            text = call["Body"]["Data"].get(PLAYER_KEY) if call.get("Call") == "UpdateUserData" else None
            seconds = text and time_played(text)
        except (ValueError, KeyError, TypeError, AttributeError):
            return
        if result is None or seconds is None:
            return
        writer = call["Body"].get("Writer", "?")
        with self.lock:
            self.last_player = player = self.players.get(call.get("Ticket"))
            last = self.kept.get(player)
            if last and seconds < last[0] - 0.001:
                self.complaints.append(f"the account's time played went back from {last[0]:.1f} s, by the writer "
                                       f"{last[1]}, to {seconds:.1f} s, by the writer {writer}")
            self.kept[player] = (seconds, writer)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stopping.set()
        self.listener.close()
        with self.lock:
            for connection in self.connections:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            threads = list(self.threads)
        for thread in threads:
            thread.join(self.WAIT)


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


def is_wallet(line):
    """Whether the line is what `wallet` prints: the time, the cash and the gems. `autoplay` prints what it gained
    after the time too."""
    parts = line.split()
    if len(parts) != 3 or not parts[0].endswith("Z") or parts[0][:2] != "20":
        return False
    try:
        return float(parts[1]) >= 0 and int(parts[2]) >= 0
    except ValueError:
        return False


def is_time(line):
    """Whether the line is what `time` prints: the game's time, and the time that has passed."""
    parts = line.split()
    return len(parts) == 2 and all(part.endswith("Z") and part[:2] == "20" for part in parts)


class Device:
    """A vantrel-drive that takes its commands as the trial goes on; its errors go to a file in its folder."""

    def __init__(self, command, folder, name, timeout):
        named = [str(part) for part in command]
        named[named.index("--data") + 1] = str(folder / name)
        (folder / name).mkdir(parents=True, exist_ok=True)
        self.name = name
        self.timeout = timeout
        self.errors = open(folder / f"{name}.err", "a+", errors="replace")
        self.process = subprocess.Popen(named, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors,
                                        text=True, errors="replace")

    def play(self, lines, mark="wallet"):
        """Runs the lines, and returns what they printed, up to the line of `mark`: `wallet`, which waits for the disk,
        or `time`, which does not."""
        self.process.stdin.write("".join(f"{line}\n" for line in [*lines, mark]))
        self.process.stdin.flush()
        printed = []
        timer = threading.Timer(self.timeout, self.process.kill)
        timer.start()
        try:
            for line in self.process.stdout:
                printed.append(line.rstrip("\n"))
                if (is_wallet if mark == "wallet" else is_time)(printed[-1]):
                    return printed
        finally:
            timer.cancel()
        self.process.wait()
        raise self.stopped()

    def quit(self):
        """Ends the game as its player does, and waits while its quit sends what it sends."""
        self.process.stdin.close()
        timer = threading.Timer(self.timeout, self.process.kill)
        timer.start()
        try:
            self.process.stdout.read()
            self.process.wait()
        finally:
            timer.cancel()
        if self.process.returncode != 0:
            raise self.stopped()

    def questions(self):
        """How many times its game has asked which to play, by its log where the command asks for it (`--log`)."""
        self.errors.flush()
        with open(self.errors.name, errors="replace") as log:
            return sum(QUESTION in line for line in log)

    def stopped(self):
        self.errors.seek(0)
        words = "\n".join(self.errors.read().strip().splitlines()[-5:])
        return RuntimeError(f"the {self.name} device: exit status {self.process.returncode}\n{words}")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for pipe in (self.process.stdin, self.process.stdout):
            try:
                pipe.close()
            except OSError:
                pass  # What was left to send to a game that has gone.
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
    def cash(printed):
        return float(printed[-1].split()[1])

    def session(name, lines):
        """Starts the device, plays the lines, quits, and returns the cash that it showed last."""
        device = Device(command, folder, name, timeout)
        try:
            printed = device.play(lines)
            device.quit()
            return cash(printed)
        finally:
            device.close()

    sign_in_lines = sign_in(trial.account, "BtnTutorialSettings")
    session("A", [f"lead {LEAD_SECONDS}", "until BtnSettings", "wait 5", *sign_in(trial.account, "BtnSettings"),
                  "until BtnOk", "tap BtnOk", "wait 3"])
    session("B", [SECOND_DEVICE_MEETS, *sign_in_lines, "until BtnDownload", "tap BtnDownload", "wait 20"])
    old = None
    try:
        if trial.is_running:
            old = Device(command, folder, "B", timeout)
            old.play(["until BtnSettings", "wait 3", *(["net off"] if trial.fate == "back online" else [])])
        played = session("A", ["until BtnSettings", OLD_DEVICE_PLAYS_ON])
        if trial.fate == "opened and killed":
            old = Device(command, folder, "B", timeout)
            old.play(["until BtnSettings", "wait 3"])
            old.close()
        elif trial.fate == "opened and quit":
            session("B", ["until BtnSettings", "wait 3"])
        else:
            old.play(["away 600" if trial.fate == "resumed" else "net on", *CHOOSE_THE_SAVED_GAME])
            old.quit()
    finally:
        if old is not None:
            old.close()
    taken = session("C", [SECOND_DEVICE_MEETS, *sign_in_lines, "until BtnDownload", "tap BtnDownload", "wait 20"])
    if taken < played:
        raise RuntimeError(f"device C took the account's game with cash {taken:g}, where A had played to {played:g}")
    kept = session("B", ["until BtnSettings"])
    if kept < played:
        raise RuntimeError(f"device B plays a game with cash {kept:g}, where A had played to {played:g}")


# One account on two devices, A and B, played in turn, through a fault where the account's game could go back: A's
# pause's or quit's upload reaching the server in part, a batch lost on the way or the server killed while it holds
# one; a SIGKILL of A a few milliseconds after its pause began; a take by B after A was killed a moment after the
# backend granted it a booster; and B's network flaky while A takes its game, quits and starts again.
FAULTS = ("a batch lost", "the server killed", "a kill after a pause", "a kill after a grant", "a flaky network")
UPLOADS = ("pause", "quit")
PAUSE_KILL_MILLISECONDS = (0, 2, 5, 10)
# Each in turn after 20 s of play: a kill a few milliseconds after a send falls on either side of the disk's write.
PAUSE_KILLS = 4
GRANT_KILL_MILLISECONDS = 7
QUESTION = "ShowDefault: LoginChooseSidePopup"
# What a device holds that only grows while it plays: its time played, and its first sector's worker levels.
PROGRESS = ["doc Data/Common/Player", "doc Data/Sectors/Sector_1/Worker"]
# A start or a resume that may take the account's game restarts with it once the game shows.
SETTLED = ["until Game 60", "wait 20", "until Game 60", "wait 3"]
PLAYS_ON = "autoplay 60"
# Of A's pause or quit, the batch that carries sector 1's workers, which is not its first.
LOST_KEY = "Data.Sectors.Sector_1.Worker"
# The ad that lengthens the x2 booster by 10 minutes, from the main screen.
AD = ["tap BtnAdCampaign", "until BtnWatchAd", "tap BtnWatchAd", "wait 5.1", "tap BtnCloseAd", "wait 2"]


def boosters(lines):
    return {line for line in lines if line.startswith("booster ")}


@dataclass(frozen=True)
class Progress:
    seconds: float
    levels: int

    @classmethod
    def read(cls, printed):
        """By the last documents of `PROGRESS` that the lines show, each printed from a line "{" to a line "}"."""
        documents, begun = {}, None
        for number, line in enumerate(printed):
            if line == "{":
                begun = number
            elif line == "}" and begun is not None:
                document = json.loads("\n".join(printed[begun:number + 1]))
                documents.update((key, document) for key in ("Player", "WorkerDboList") if key in document)
                begun = None
        if len(documents) < 2:
            raise RuntimeError(f"the device printed no progress: {printed[-3:]}")
        return cls(time_played(json.dumps(documents["Player"])),
                   sum(worker["Level"] for worker in documents["WorkerDboList"]["WorkerDboList"]))

    def is_behind(self, other):
        return self.seconds < other.seconds - 0.001 or self.levels < other.levels

    def __str__(self):
        return f"{self.seconds:.1f} s played and {self.levels} worker levels in sector 1"


@dataclass(frozen=True)
class KeptGameTrial:
    fault: str
    upload: str = ""  # Of the first two faults.
    milliseconds: int = 0  # Of a kill, after the pause began or the grant showed.

    @property
    def name(self):
        if self.fault in FAULTS[:2]:
            return f"two devices of one account: A's {self.upload} reaches the server in part, {self.fault}"
        if self.fault == "a kill after a pause":
            return f"two devices of one account: A killed {self.milliseconds} ms after its pause began"
        if self.fault == "a kill after a grant":
            return "two devices of one account: A killed after the backend lengthened its booster, B takes its game"
        return ("two devices of one account: B, put aside for 5 minutes, resumes on a flaky network while A takes its "
                "game, quits and starts again")

    @property
    def account(self):
        return "Kept" + "".join(character for character in f"{self.fault} {self.upload} {self.milliseconds}".title()
                                if character.isalnum())


def kept_game_trials():
    for fault in FAULTS[:2]:
        for upload in UPLOADS:
            yield KeptGameTrial(fault, upload)
    for milliseconds in PAUSE_KILL_MILLISECONDS:
        yield KeptGameTrial(FAULTS[2], milliseconds=milliseconds)
    yield KeptGameTrial(FAULTS[3], milliseconds=GRANT_KILL_MILLISECONDS)
    yield KeptGameTrial(FAULTS[4])


def play_kept_game(command, folder, trial, timeout, relay):
    """Plays the trial against the relay that `command` names, each device in a folder of its own below `folder`.
    Raises RuntimeError, naming the device and what it held before and after, when a device's game goes back unasked;
    when one that takes the account's game gets less than the last write that the server kept, or the account's time
    played goes back from one kept write to the next; and when a device stops, or shows other boosters than the
    backend's."""
    command = [*command[:-1], "--log", command[-1]]  # The game's own lines tell when it asked which game to play.
    devices, held = {}, {}

    def start(name):
        devices[name] = Device(command, folder, name, timeout)

    def step(name, lines, what):
        """Plays the lines, and where the device asks which game to play, loads the account's, as the sensible player
        does too. Returns what they printed."""
        device = devices[name]
        asked = device.questions()
        printed = device.play([*lines, "list", *PROGRESS])
        if any(line.startswith("tap ") and "BtnDownload" in line.split() for line in printed):
            printed += device.play([*LOAD_THE_SAVED_GAME, *PROGRESS])
        relay.check()
        progress = Progress.read(printed)
        if name in held and progress.is_behind(held[name]) and device.questions() == asked:
            raise RuntimeError(f"device {name} held {held[name]}, and after {what} {progress}, unasked")
        held[name] = progress
        return printed

    def took(name, what):
        """The device has taken the account's game: it has all that the last kept write gave the account."""
        newest = relay.newest()
        if newest is not None and held[name].seconds < newest - 0.001:
            raise RuntimeError(f"device {name} took the account's game at {what} with {held[name]}, where the last "
                               f"write that the server kept has {newest:.1f} s played")

    def restart(name, what):
        start(name)
        step(name, SETTLED, what)
        took(name, what)

    def kill(name, lines, milliseconds):
        """A SIGKILL that many milliseconds after the lines have run, which `time` tells without waiting for the disk,
        as `wallet` does."""
        devices[name].play(lines, mark="time")
        time.sleep(milliseconds / 1000)
        devices.pop(name).close()

    sign_in_lines = [*SHARED_READY, *sign_in(trial.account, "BtnSettings")]
    try:
        start("A")
        step("A", [*sign_in_lines, "until BtnOk", "tap BtnOk", "wait 2"], "its sign-in")
        devices.pop("A").quit()
        start("B")
        step("B", [*sign_in_lines, "until BtnDownload", "tap BtnDownload", "until Game 60", "wait 5"], "its download")
        if trial.fault == "a flaky network":
            # B's game then ends where its saves are some minutes old, and not a minute.
            step("B", [PLAYS_ON, "away 300", "net flaky"], "60 s of play and 300 s put aside")
            restart("A", "its start")
            devices.pop("A").quit()
            restart("A", "its second start")
            step("B", ["autoplay 120"], "120 s of play on a flaky network")
            step("B", ["net on", "wait 10"], "the network back")
            return
        devices.pop("B").quit()
        restart("A", "its start")
        if trial.fault == "a kill after a grant":
            # A writes the account's game, which B then takes at its start.
            step("A", ["autoplay 30", "away 5", "wait 3"], "30 s of play and a pause")
            granted = read_holdings(step("A", [*AD, "holdings"], "the ad"))
            kill("A", [], trial.milliseconds)
            start("B")
            shown = read_holdings(step("B", [*SETTLED, "holdings", "wait 10", "holdings"], "its start"))
            took("B", "its start")
            backend = boosters(granted[-1][0])
            for when, (lines, _) in zip(("once its start has settled", "10 s later"), shown):
                if boosters(lines) != backend:
                    raise RuntimeError(f"device B took the account's game, and {when} shows the boosters "
                                       f"{sorted(boosters(lines))}, where the backend has {sorted(backend)}")
            return
        if trial.fault == "a kill after a pause":
            for _ in range(PAUSE_KILLS):
                step("A", ["autoplay 20"], "20 s of play")
                kill("A", ["wait 5", "pause"], trial.milliseconds)
                restart("A", "its start after the kill")
        else:
            # Offline, no write takes what A plays, so that its pause or quit sends every document that its start
            # took from the account, in several batches.
            step("A", ["net off", PLAYS_ON], "60 s of play offline")
            relay.arm("lose" if trial.fault == "a batch lost" else "kill", LOST_KEY)
            if trial.upload == "pause":
                step("A", ["net on", "pause"], "its pause")
            else:
                devices["A"].play(["net on"])
                devices.pop("A").quit()
            relay.quiet(2, timeout)
            if not relay.fired.is_set():
                raise RuntimeError(f"device A's {trial.upload} sent no write after its first that carried "
                                   f"{LOST_KEY}, or none after its first")
            if trial.fault == "the server killed":
                relay.start_server()
            restart("B", "its start")
            step("B", ["wait 10"], "10 s of play")
            devices.pop("B").quit()
            if trial.upload == "pause":
                step("A", ["away 30", *SETTLED], "its resume")
                took("A", "its resume")
            else:
                restart("A", "its start")
        devices.pop("A").quit()
        restart("B", "its start after A's")
    finally:
        for device in devices.values():
            device.close()
