#!/usr/bin/env python3
"""Writes the game's music and sound effects (16-bit mono PCM WAV) and AudioConfig.json.

Everything is synthesised here from notes and envelopes, so the sounds are ours and small; edit the
note lists or the timbres and run the script again. The music is one loop of LOOP_BEATS beats plus a
tail: notes that ring over the loop point go on in the tail, which the second music source plays
underneath the restart, so the loop has no gap and no click. AudioConfig's EndingTime is the loop point.
"""
import json
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND_RATE = 22050
MUSIC_RATE = 16000
TEMPO = 104.0                  # beats per minute
BEAT = 60.0 / TEMPO            # seconds
LOOP_BEATS = 16
TAIL = 1.5                     # seconds after the loop point

random.seed(7)                 # the noise in the sounds is the same on every run


def note(name):
    """'C4' -> frequency in Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base, octave = name[:-1], int(name[-1])
    n = steps[base[0]] + (1 if base.endswith("#") else 0) + 12 * (octave - 4)
    return 440.0 * 2 ** (n / 12.0)


def blank(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def add_tone(buf, rate, start, freq, length, volume, attack=0.005, decay=3.0, harmonics=(1.0,), vibrato=0.0):
    """A tone with a short attack and an exponential decay (decay: per second)."""
    first = int(start * rate)
    count = int((length + 4.0 / decay) * rate)
    phase = 0.0
    for i in range(count):
        k = first + i
        if k >= len(buf):
            break
        t = i / rate
        env = min(1.0, t / attack) * math.exp(-decay * t)
        if t > length:
            env *= math.exp(-12.0 * (t - length))  # release after the note's length
        if env < 1e-4 and t > attack:
            break
        f = freq * (1.0 + vibrato * math.sin(2 * math.pi * 5.0 * t))
        phase += 2 * math.pi * f / rate
        s = sum(h * math.sin(phase * (n + 1)) for n, h in enumerate(harmonics))
        buf[k] += volume * env * s


def add_noise(buf, rate, start, length, volume, decay=30.0):
    first = int(start * rate)
    last = 0.0
    for i in range(int(length * rate)):
        if first + i >= len(buf):
            break
        t = i / rate
        last = 0.6 * last + 0.4 * random.uniform(-1.0, 1.0)  # a little low-passed
        buf[first + i] += volume * math.exp(-decay * t) * last


def write(name, buf, rate):
    peak = max(1e-9, max(abs(s) for s in buf))
    scale = min(1.0, 0.89 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in buf)
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def music():
    rate = MUSIC_RATE
    loop = LOOP_BEATS * BEAT
    buf = blank(loop + TAIL, rate)
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
              ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])]
    melody = ["E5", "G5", "C6", "G5", "E5", "D5", "C5", "E5",
              "A5", "G5", "E5", "C5", "D5", "E5", "G5", "D5",
              "F5", "A5", "C6", "A5", "G5", "F5", "E5", "C5",
              "D5", "G5", "B5", "G5", "D5", "E5", "F5", "D5"]
    for bar, (bass, triad) in enumerate(chords):
        at = bar * 4 * BEAT
        for beat in (0, 2):
            add_tone(buf, rate, at + beat * BEAT, note(bass), BEAT * 1.6, 0.28, decay=2.0,
                     harmonics=(1.0, 0.35, 0.12))
        for i in range(8):  # a soft marimba arpeggio in eighths
            add_tone(buf, rate, at + i * BEAT / 2, note(triad[(0, 1, 2, 1)[i % 4]]), BEAT / 2, 0.11,
                     decay=7.0, harmonics=(1.0, 0.0, 0.25))
        for tone in triad:  # a quiet pad under the bar
            add_tone(buf, rate, at, note(tone) / 2, 4 * BEAT * 0.95, 0.035, attack=0.25, decay=0.4,
                     harmonics=(1.0, 0.5, 0.25), vibrato=0.002)
    for i, name in enumerate(melody):  # the tune in eighths, every other one rests on the long notes
        if i % 8 in (3, 7):
            continue
        add_tone(buf, rate, i * BEAT / 2, note(name), BEAT * 0.45, 0.13, decay=4.5,
                 harmonics=(1.0, 0.3, 0.08))
    write("Music", buf, rate)
    return loop


def sounds():
    r = SOUND_RATE
    click = blank(0.06, r)
    add_noise(click, r, 0.0, 0.02, 0.5, decay=250.0)
    add_tone(click, r, 0.0, 1800.0, 0.015, 0.6, attack=0.001, decay=140.0)
    write("Click", click, r)

    purchase = blank(0.5, r)  # a coin: two bright pings
    add_tone(purchase, r, 0.0, note("B5"), 0.08, 0.5, attack=0.002, decay=18.0, harmonics=(1.0, 0.0, 0.3))
    add_tone(purchase, r, 0.08, note("E6"), 0.3, 0.55, attack=0.002, decay=8.0, harmonics=(1.0, 0.0, 0.3))
    write("Purchase", purchase, r)

    upgrade = blank(0.6, r)  # a rising arpeggio
    for i, name in enumerate(["C5", "E5", "G5", "C6"]):
        add_tone(upgrade, r, i * 0.07, note(name), 0.12, 0.45, attack=0.003, decay=9.0, harmonics=(1.0, 0.4, 0.1))
    write("Upgrade", upgrade, r)

    collect = blank(0.7, r)  # a sparkle
    for i, name in enumerate(["G5", "C6", "E6", "G6"]):
        add_tone(collect, r, i * 0.05, note(name), 0.2, 0.35, attack=0.002, decay=7.0, harmonics=(1.0, 0.0, 0.2),
                 vibrato=0.004)
    write("Collect", collect, r)

    van = blank(1.1, r)  # the engine, then a two-tone horn
    add_tone(van, r, 0.0, 55.0, 1.0, 0.35, attack=0.08, decay=0.6, harmonics=(1.0, 0.6, 0.45, 0.3, 0.2))
    add_noise(van, r, 0.0, 1.0, 0.12, decay=1.5)
    add_tone(van, r, 0.45, 392.0, 0.16, 0.25, attack=0.01, decay=2.0, harmonics=(1.0, 0.7, 0.5, 0.3))
    add_tone(van, r, 0.65, 330.0, 0.22, 0.25, attack=0.01, decay=2.0, harmonics=(1.0, 0.7, 0.5, 0.3))
    write("Van", van, r)

    finished = blank(1.4, r)  # a chime: a bell chord
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        add_tone(finished, r, i * 0.04, note(name), 1.0, 0.25, attack=0.002, decay=3.0,
                 harmonics=(1.0, 0.0, 0.0, 0.15, 0.0, 0.05))
    write("BuildFinished", finished, r)


def main():
    loop = music()
    sounds()
    config = {
        "Music": "Audio/Music",
        "EndingTime": round(loop, 4),
        "Click": "Audio/Click",
        "Sounds": [{"Type": t, "Clip": "Audio/" + t} for t in ["Purchase", "Upgrade", "Collect", "Van",
                                                               "BuildFinished"]],
    }
    with open(os.path.join(HERE, "AudioConfig.json"), "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")
    print("music loop %.3f s + %.1f s tail" % (loop, TAIL))


if __name__ == "__main__":
    main()
