#!/usr/bin/env python3
"""Synthesises the scores of a folder as WAV files: sounds.py SCORES OUT. instruments.toml explains the notation."""

import itertools
import math
import operator
import random
import re
import sys
import tomllib
import wave
from array import array
from pathlib import Path

RATE = 44_100  # The device's own, so that nothing is resampled.
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class ScoreError(Exception):
    pass


def semitone(word, chord, octave):
    """A note, or a number within a chord, in semitones above C0."""
    if note := re.fullmatch(r"([A-G])([#b]?)(\d)", word):
        return LETTERS[note[1]] + ACCIDENTALS[note[2]] + 12 * int(note[3])
    root = re.fullmatch(r"([A-G])([#b]?)(m?)", chord)
    third = 3 if root and root[3] else 4
    intervals = {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third, "12": 19}
    if not root or word not in intervals:
        raise ScoreError(f'"{word}" is neither a note nor a number within the chord "{chord}"')
    return LETTERS[root[1]] + ACCIDENTALS[root[2]] + 12 * octave + intervals[word]


def synthesise(instrument, pitch, seconds, volume):
    """The samples of one note that is held for that long."""
    attack, release = instrument.get("attack", 0.003), instrument["release"]
    bend, bend_seconds = instrument.get("bend", (0, 1))
    depth, wobbles = instrument.get("vibrato", (0, 0))
    times = [i / RATE for i in range(round((seconds + release) * RATE))]

    def turn(t):
        offset = bend * math.exp(-t / bend_seconds) + depth * math.sin(math.tau * wobbles * t)
        return math.tau * 440 * 2 ** ((pitch - 57 + offset) / 12) / RATE

    phases = list(itertools.accumulate(map(turn, times)))
    samples = [0.0] * len(times)
    for multiple, loudness, decay in instrument.get("partials", ()):
        samples = [
            sample + loudness * math.exp(-t / decay) * math.sin(multiple * phase)
            for sample, t, phase in zip(samples, times, phases)
        ]
    if "noise" in instrument:
        loudness, decay = instrument["noise"]
        chance = random.Random(0)
        samples = [s + loudness * math.exp(-t / decay) * chance.uniform(-1, 1) for s, t in zip(samples, times)]
    return [s * volume * min(t / attack, 1, (seconds + release - t) / release) for s, t in zip(samples, times)]


def bars_of(part):
    bars = [bar.split() for bar in part["notes"].split("|")]
    if len({len(bar) for bar in bars}) != 1:
        raise ScoreError(f"the bars of a part are not equally long: {[len(bar) for bar in bars]}")
    return bars


def notes_of(part, chords):
    """A part's notes over a section, as (first step, steps, pitch), and the number of its steps."""
    bars = bars_of(part)
    chords = chords or [""] * len(bars)
    steps = [(word, chord) for bar, chord in zip(itertools.cycle(bars), chords) for word in bar]
    notes = []
    for first, (word, chord) in enumerate(steps):
        if word not in (".", "-"):
            held = 1 + len(list(itertools.takewhile(lambda step: step[0] == "-", steps[first + 1 :])))
            notes += [(first, held, semitone(name, chord, part.get("octave", 4))) for name in word.split("+")]
    return notes, len(steps)


def add(mix, start, samples):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def perform(score, instruments):
    """A score's samples, at any level."""
    step = score["step"]
    sections = [score["sections"][name] for name in score.get("form", ())] or [{"parts": score["parts"]}]
    mix, played, elapsed = [], {}, 0
    for section in sections:
        longest = 0
        for name in section["parts"]:
            part = score["parts"][name]
            notes, length = notes_of(part, section.get("chords", "").split())
            longest = max(longest, length)
            for first, held, pitch in notes:
                note = (part["instrument"], pitch, held * step, part.get("volume", 1))
                if note not in played:
                    played[note] = synthesise(instruments[note[0]], *note[1:])
                start = elapsed + first + score.get("swing", 0) * (first % 2)
                add(mix, round(start * step * RATE), played[note])
        elapsed += longest

    if "echo" in score:
        steps, loudness = score["echo"]
        add(mix, round(steps * step * RATE), [sample * loudness for sample in mix])
    if score.get("loop"):
        end = round(elapsed * step * RATE)
        mix, overhang = mix[:end] + [0.0] * (end - len(mix)), mix[end:]
        add(mix, 0, overhang)
    return mix


def write(path, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", [round(sample * gain) for sample in samples]).tobytes())


def main(scores, out):
    out.mkdir(parents=True, exist_ok=True)
    for stale in out.glob("*.wav"):
        stale.unlink()
    path = band = scores / "instruments.toml"
    try:
        instruments = tomllib.loads(band.read_text())
        for path in sorted(set(scores.glob("*.toml")) - {band}):
            score = tomllib.loads(path.read_text())
            write(out / f"{path.stem}.wav", perform(score, instruments), score["peak"])
    except KeyError as error:
        sys.exit(f"{path}: {error} is missing")
    except (ScoreError, tomllib.TOMLDecodeError, OSError) as error:
        sys.exit(f"{path}: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
