"""Synthesised sound. A sound is a numpy array of samples; a pitch is in hertz or a note such as "C#5"."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from kit.files import file

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def sound(name, loudness=0.5, args=()):
    """Decorates a function that returns the samples of the effect `name`. `loudness` is its peak, up to 1."""

    def declare(make):
        @file(f"res/Sounds/{name}.ogg")
        def encoded():
            return encode(make(*args), loudness, ["oggenc", "--quiet", "--serial=1", "-q3", "in.wav", "-o", "out"])

        return make

    return declare


def encode(samples, loudness, command):
    """Runs an encoder that turns the file "in.wav" into the file "out"."""
    with tempfile.TemporaryDirectory() as folder:
        with wave.open(f"{folder}/in.wav", "wb") as output:
            output.setparams((1, 2, RATE, 0, "NONE", ""))
            output.writeframes((samples * (loudness * 32767 / np.abs(samples).max())).astype("<i2").tobytes())
        subprocess.run(command, cwd=folder, check=True)
        return Path(folder, "out").read_bytes()


def hertz(pitch, transpose=0):
    if isinstance(pitch, str):
        transpose += SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * (int(pitch[-1]) - 4) - 9
        pitch = 440.0
    return pitch * 2 ** (transpose / 12)


# Building blocks.


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(samples, attack=0.004, release=0.03):
    """Fades both ends, so that nothing clicks."""
    t = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def tone(pitch, seconds, partials=((1, 1),), decay=0.0, vibrato=0.0):
    """`partials` pairs a multiple of the pitch with its strength. The higher ones die away sooner."""
    t, base = times(seconds), hertz(pitch)
    phase = 2 * np.pi * base * t + vibrato * base / 5.5 * np.sin(2 * np.pi * 5.5 * t)
    audible = [(ratio, gain) for ratio, gain in partials if ratio * base < RATE / 2]
    return sum(gain * np.sin(ratio * phase) * np.exp(-decay * ratio**0.6 * t / seconds) for ratio, gain in audible)


def slide(start, end, seconds, warble=0.0, buzz=0.0):
    """A pitch that glides: pops, drips, zaps and, with `buzz`, voices. `warble` is a wobble in hertz."""
    t = times(seconds)
    pitch = np.geomspace(hertz(start), hertz(end), len(t)) * (1 + 0.08 * np.sin(2 * np.pi * warble * t))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return shaped(np.sin(phase + 2 * buzz * np.sin(phase)), release=seconds * 0.7)


def noise(seconds, pitch, octaves=0.7, seed=0):
    """Steady noise in a band around the pitch. It loops without a seam."""
    count = len(times(seconds))
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / hertz(pitch)) / octaves
    band = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).normal(size=count)) * np.exp(-(distance**2)), count)
    return band / np.abs(band).max()


# Instruments: each takes a pitch and a length.


def bell(pitch, seconds=0.7):
    return shaped(tone(pitch, seconds, ((1, 1), (2, 0.25), (2.76, 0.18), (5.4, 0.06)), decay=4))


def music_box(pitch, seconds=0.6):
    return shaped(tone(pitch, seconds, ((1, 1), (2, 0.12), (4, 0.16), (6.2, 0.04)), decay=3.5))


def harp(pitch, seconds=0.5):
    return shaped(tone(pitch, seconds, ((1, 1), (2, 0.45), (3, 0.22), (4, 0.1), (5, 0.05)), decay=3.2))


def marimba(pitch, seconds=0.25):
    return shaped(tone(pitch, seconds, ((1, 1), (4, 0.3), (9.9, 0.05)), decay=5), attack=0.002)


def coin(pitch, seconds=0.3):
    return shaped(tone(pitch, seconds, ((1, 1), (1.51, 0.4), (2.42, 0.35), (3.7, 0.15)), decay=5), attack=0.001)


def flute(pitch, seconds=0.4):
    voice = tone(pitch, seconds, ((1, 1), (2, 0.2), (3, 0.07)), decay=0.6, vibrato=0.005)
    return 0.7 * shaped(voice, attack=0.05, release=seconds * 0.4)


def reed(pitch, seconds=0.3):
    voice = tone(pitch, seconds, ((1, 1), (2, 0.15), (3, 0.4), (5, 0.16), (7, 0.05)), decay=0.8, vibrato=0.004)
    return 0.6 * shaped(voice, attack=0.025, release=seconds * 0.4)


def pad(pitch, seconds=1.0):
    voices = sum(tone(hertz(pitch, detune), seconds, ((1, 0.5), (2, 0.12))) for detune in (-0.04, 0.04))
    return shaped(voices, attack=seconds * 0.3, release=seconds * 0.4)


def thump(pitch=110, seconds=0.2):
    return slide(hertz(pitch) * 1.8, hertz(pitch) * 0.7, seconds) * np.exp(-3 * times(seconds) / seconds)


def puff(pitch=1500, seconds=0.15):
    """A burst of noise: a tick when short and high, a rumble when long and low."""
    return shaped(noise(seconds, pitch) * np.exp(-5 * times(seconds) / seconds), 0.001, min(0.03, seconds / 3))


def whoosh(start, end, seconds):
    progress = times(seconds) / seconds
    blend = noise(seconds, start) * (1 - progress) + noise(seconds, end, seed=1) * progress
    return blend * np.sin(np.pi * progress) ** 2


# Putting sounds together.


def mix(*parts):
    """Sounds at once. A part is a sound, or a pair of its start in seconds and a sound."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        result[start : start + len(samples)] += samples
    return result


def run(instrument, notes, step=0.08, **options):
    """Notes one after another, as in run(bell, "C5 E5 G5"); "." is a rest, and a step of 0 makes a chord."""
    return mix(*((i * step, instrument(note, **options)) for i, note in enumerate(notes.split()) if note != "."))


def scatter(instrument, low, high, count, seconds, seed=0):
    """Short random notes that die away: shards, sparks, bubbles."""
    chance = np.random.default_rng(seed)
    pitches = np.exp(chance.uniform(np.log(hertz(low)), np.log(hertz(high)), count))
    starts = (np.arange(count) + chance.uniform(0, 0.8, count)) * seconds / count
    return mix(*((start, (1 - 0.7 * start / seconds) * instrument(p, 0.14)) for start, p in zip(starts, pitches)))


def echo(samples, delay=0.12, gain=0.3, repeats=3):
    return mix(*((i * delay, gain**i * samples) for i in range(repeats + 1)))


def looped(samples, seconds):
    """Exactly that long, with whatever rings on past the end folded onto the start."""
    count = len(times(seconds))
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)
