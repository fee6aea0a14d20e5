#!/usr/bin/env python3
"""Writes the game's sound effects as WAV files and their list, assets/sounds/sounds.json.

Every sound is synthesised here from sine partials, enveloped noise and small filters, with
fixed seeds, so running the script again gives the same bytes. Standard library only.

    python3 tools/sounds/generate_sounds.py [output folder, default assets/sounds]
"""

import json
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 0.7  # about -3 dBFS, so sounds that overlap rarely clip
# Interface ticks sit well under the praise and reward sounds.
QUIETER = {"click": 0.45, "wheel": 0.4, "menu-back": 0.45, "aside": 0.55, "puzzle-piece-rotate": 0.5}


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(*layers):
    """Adds layers of (start seconds, samples)."""
    end = max(int(round(start * RATE)) + len(samples) for start, samples in layers)
    out = [0.0] * end
    for start, samples in layers:
        offset = int(round(start * RATE))
        for i, s in enumerate(samples):
            out[offset + i] += s
    return out


def envelope(n, attack, decay):
    """Linear attack, then exponential decay with time constant `decay` seconds."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) / (decay * RATE)))
    return out


def tone(freq, seconds, amp=1.0, attack=0.004, decay=0.15, partials=((1, 1.0),), glide=1.0):
    """A sum of sine partials (ratio, level); the pitch moves by `glide` over the sound."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / n
        f = freq * (glide ** t)
        s = 0.0
        for k, (ratio, level) in enumerate(partials):
            phases[k] += 2 * math.pi * f * ratio / RATE
            # Upper partials fade faster, as in struck and plucked things.
            s += level * math.sin(phases[k]) * math.exp(-t * (ratio - 1) * 2.0)
        out.append(amp * env[i] * s)
    return out


def bell(freq, seconds, amp=1.0, decay=0.25):
    return tone(freq, seconds, amp, 0.002, decay, ((1, 1.0), (2.0, 0.35), (3.01, 0.12), (4.2, 0.05)))


def soft(freq, seconds, amp=1.0, decay=0.12, glide=1.0):
    return tone(freq, seconds, amp, 0.006, decay, ((1, 1.0), (2, 0.18)), glide)


def noise(seconds, seed, amp=1.0, attack=0.002, decay=0.03, low=0.0, high=1.0, sweep=1.0):
    """Band-limited noise: white noise through a one-pole low-pass (high) and high-pass (low);
    `sweep` moves the low-pass corner over the sound."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    lp = 0.0
    hp_in = 0.0
    hp = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        cut = min(0.99, high * (sweep ** (i / n)))
        lp += cut * (x - lp)
        hp = (1.0 - low) * (hp + lp - hp_in)
        hp_in = lp
        out.append(amp * env[i] * hp)
    return out


def finish(samples, peak_level=PEAK):
    """Normalises to peak_level, fades the last 10 ms to zero (no click at the end) and pads 5 ms."""
    peak = max(abs(s) for s in samples) or 1.0
    out = [s * peak_level / peak for s in samples]
    fade = min(len(out), int(0.01 * RATE))
    for i in range(fade):
        out[len(out) - fade + i] *= 1.0 - (i + 1) / fade
    return out + silence(0.005)


def note(name):
    """Frequency of a note like "C5" or "F#6" (A4 = 440 Hz)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def arpeggio(notes, step, length, amp=0.8, decay=0.3):
    return mix(*[(i * step, bell(note(n), length, amp, decay)) for i, n in enumerate(notes)])


def sparkle(seconds, seed, count, low, high, amp=0.25):
    rng = random.Random(seed)
    layers = [(0.0, silence(seconds))]
    for _ in range(count):
        start = rng.uniform(0.0, seconds * 0.7)
        layers.append((start, bell(rng.uniform(low, high), 0.18, amp * rng.uniform(0.5, 1.0), 0.05)))
    return mix(*layers)


def sounds():
    s = {}
    # Interface.
    s["click_1"] = mix((0, soft(1320, 0.06, 1.0, 0.018)), (0, noise(0.01, 11, 0.25, 0.0005, 0.003, 0.3, 0.6)))
    s["click_2"] = mix((0, soft(1480, 0.06, 1.0, 0.016)), (0, noise(0.01, 12, 0.25, 0.0005, 0.003, 0.3, 0.6)))
    s["click_3"] = mix((0, soft(1175, 0.06, 1.0, 0.02)), (0, noise(0.01, 13, 0.25, 0.0005, 0.003, 0.3, 0.6)))
    s["menu-back"] = mix((0, soft(note("A5"), 0.08, 0.8, 0.03)), (0.06, soft(note("E5"), 0.1, 0.8, 0.04)))
    s["wheel"] = mix((0, soft(2100, 0.04, 0.6, 0.006)), (0, noise(0.02, 21, 0.5, 0.0005, 0.004, 0.5, 0.5)))
    # Pieces.
    s["aside"] = mix((0, soft(260, 0.16, 1.0, 0.05, glide=0.7)), (0, noise(0.05, 31, 0.35, 0.001, 0.012, 0.0, 0.15)))
    s["link"] = mix((0, noise(0.03, 41, 0.5, 0.0005, 0.006, 0.2, 0.4)), (0, soft(700, 0.08, 0.7, 0.02)),
                    (0.035, bell(note("E6"), 0.25, 0.7, 0.08)))
    s["puzzle-piece-connected"] = mix((0, noise(0.025, 51, 0.5, 0.0005, 0.005, 0.2, 0.45)),
                                      (0.02, bell(note("G5"), 0.3, 0.6, 0.09)),
                                      (0.02, bell(note("D6"), 0.3, 0.35, 0.08)))
    s["puzzle-piece-rotate"] = mix((0, noise(0.18, 61, 0.8, 0.05, 0.06, 0.05, 0.05, sweep=6.0)),
                                   (0, soft(500, 0.16, 0.25, 0.06, glide=1.6)))
    # Praise and rewards.
    s["good"] = arpeggio(["C6", "E6"], 0.08, 0.5, decay=0.18)
    s["excellent"] = arpeggio(["C6", "E6", "G6"], 0.08, 0.55, decay=0.2)
    s["great"] = mix((0, arpeggio(["C6", "E6", "G6", "C7"], 0.075, 0.6, decay=0.22)),
                     (0.2, sparkle(0.5, 71, 6, 2500, 4200)))
    s["hint"] = mix((0, arpeggio(["G5", "D6", "G6", "B6", "D7"], 0.06, 0.45, 0.6, 0.16)),
                    (0.1, sparkle(0.55, 81, 10, 3000, 5000, 0.2)),
                    (0, noise(0.6, 82, 0.12, 0.15, 0.2, 0.6, 0.9)))
    s["star_get"] = mix((0, soft(note("E6"), 0.5, 0.5, 0.15, glide=2.0)), (0.12, bell(note("B6"), 0.45, 0.8, 0.15)),
                        (0.12, bell(note("E7"), 0.45, 0.4, 0.12)), (0.15, sparkle(0.45, 91, 8, 3500, 5500)))
    chord = mix(*[(0, bell(note(n), 1.4, 0.5, 0.5)) for n in ("C5", "E5", "G5", "C6")])
    s["complete"] = mix((0, arpeggio(["C5", "E5", "G5", "C6", "E6", "G6"], 0.07, 0.5, 0.7, 0.15)),
                        (0.45, chord), (0.5, sparkle(1.0, 101, 14, 2500, 5000, 0.15)))
    return s


MANIFEST = [
    ("click", ["click_1", "click_2", "click_3"]),
    ("menu-back", ["menu-back"]),
    ("wheel", ["wheel"]),
    ("aside", ["aside"]),
    ("link", ["link"]),
    ("puzzle-piece-connected", ["puzzle-piece-connected"]),
    ("puzzle-piece-rotate", ["puzzle-piece-rotate"]),
    ("good", ["good"]),
    ("excellent", ["excellent"]),
    ("great", ["great"]),
    ("hint", ["hint"]),
    ("star_get", ["star_get"]),
    ("complete", ["complete"]),
]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")
    os.makedirs(root, exist_ok=True)
    made = sounds()
    for name, samples in made.items():
        level = QUIETER.get(name.split("_")[0] if name.startswith("click_") else name, PEAK)
        write_wav(os.path.join(root, name + ".wav"), finish(samples, level))
    manifest = {
        "version": 1,
        "sounds": [
            {"id": sound_id, "repeatThreshold": 0.2, "clips": [c + ".wav" for c in clips]}
            for sound_id, clips in MANIFEST
        ],
    }
    with open(os.path.join(root, "sounds.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
