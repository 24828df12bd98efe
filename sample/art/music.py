"""The loops: a quiet waltz, birds by day, crickets by night, and the lake's shore."""
import functools
import random

from kit.audio import echoed, encode, glide, hiss, layer, looped, pitch, struck

BEAT = 0.62
CHORDS = {"C": "C3 G3 E4", "F": "F3 A3 C4", "G": "G2 G3 D4", "Am": "A2 A3 E4", "Em": "E3 G3 B3", "Dm": "D3 A3 F4"}
# A bar is its chord and six half beats of melody.
WALTZ = """
    C  E5 - - G5 E5 -  | Em D5 - B4 - G4 -  | F  A4 - - C5 F5 -  | C  E5 - - - - -
    Dm D5 - - F5 D5 -  | Am C5 - E5 - A4 -  | F  A4 - C5 - E5 -  | G  D5 - - - - -
    C  E5 - - G5 E5 -  | Em D5 - B4 - G5 -  | F  A5 - - G5 F5 -  | C  G5 - E5 - C5 -
    Dm D5 - F5 - E5 D5 | G  B4 - G4 - D5 -  | C  C5 - - - - -    | C  - - - - G4 B4
    Am C5 - - B4 A4 -  | Em B4 - E5 - - -   | F  A4 - - G4 F4 -  | C  G4 - C5 - - -
    F  A4 - C5 - F5 -  | C  E5 - - D5 C5 -  | Dm D5 - A4 - C5 -  | G  B4 - - - - -
"""


@functools.cache
def _music_box(note):
    return struck(pitch(note), 2.0, [(1, 1, 2.2), (2, 0.2, 4), (4, 0.07, 12)], 0.005)


@functools.cache
def _harp(note):
    return struck(pitch(note), 2.2, [(1, 1, 1.6), (2, 0.35, 3), (3, 0.12, 5)], 0.012)


def _tune():
    bars = [bar.split() for line in WALTZ.strip().splitlines() for bar in line.split("|")]
    parts = []
    for index, (chord, *melody) in enumerate(bars):
        start = 3 * BEAT * index
        parts += [(start + BEAT * i, 0.36 if i else 0.55, _harp(note)) for i, note in enumerate(CHORDS[chord].split())]
        parts += [
            (start + BEAT * i / 2, 0.6 if i else 0.75, _music_box(note)) for i, note in enumerate(melody) if note != "-"
        ]
    return looped(echoed(layer(*parts)), 3 * BEAT * len(bars))


def _birds():
    rng = random.Random(7)
    parts = []
    for call in range(11):
        start, high, loudness = 2.1 * call + rng.uniform(0, 1.4), rng.uniform(2300, 3700), rng.uniform(0.3, 1)
        bend, gap = rng.choice(((1.35, 0.13), (0.7, 0.2), (1.12, 0.07)))
        parts += [
            (start + gap * i, loudness, glide(high * (1 - 0.03 * i), high * bend, gap * 0.7, 8, 0.015))
            for i in range(rng.randint(2, 5))
        ]
    return looped(echoed(layer(*parts)), 24)


def _crickets():
    chirps = [layer(*((0.04 * i, 1, glide(f, f, 0.03, 20, 0.008)) for i in range(3))) for f in (3900, 4300)]
    return looped(
        layer(
            *((0.5 * i, 1, chirps[0]) for i in range(16) if i % 8 < 6),
            *((0.2 + 0.8 * i, 0.4, chirps[1]) for i in range(10)),
        ),
        8,
    )


def _shore():
    return looped(
        layer(*((3 * i, 1 - 0.2 * (i % 2), hiss(5.5, 200, 1000 + 200 * i, 0.7, 1.8, i)) for i in range(4))), 12
    )


def files():
    loops = {
        "tune": (0.3, _tune()),
        "birds": (0.1, _birds()),
        "crickets": (0.035, _crickets()),
        "shore": (0.09, _shore()),
    }
    return {f"sounds/{name}.wav": encode(sound, peak) for name, (peak, sound) in loops.items()}
