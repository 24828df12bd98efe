"""Short, soft sounds for steps, work and the interface. Each has its own peak level, so all can play at full volume."""
import random

from kit.audio import echoed, encode, glide, hiss, layer, pitch, struck


def _knock(frequency, seconds=0.16):
    return struck(frequency, seconds, [(1, 1, 34), (2.4, 0.45, 55), (4.1, 0.2, 90)], 0.001)


def _chime(note, seconds=0.7):
    return struck(pitch(note), seconds, [(1, 1, 5.5), (2, 0.25, 9), (4, 0.14, 22)])


def _phrase(notes, gap):
    return echoed(layer(*((gap * i, 1, _chime(note)) for i, note in enumerate(notes.split()) if note != "-")))


def _bubbles(count, seconds, seed):
    rng = random.Random(seed)
    starts = [rng.uniform(450, 1300) for _ in range(count)]
    return layer(*((rng.uniform(0, seconds), rng.uniform(0.3, 1), glide(f, f * 1.7, 0.06, 45)) for f in starts))


def _rustle(count, gap, low, high):
    return layer(*((gap * i, 1 - 0.6 * i / count, hiss(0.12, low, high, 30, 0.012, i)) for i in range(count)))


def _thud(frequency=130):
    return glide(frequency, frequency * 0.55, 0.14, 26)


def _coin(note):
    return struck(pitch(note), 0.35, [(1, 1, 13), (2.76, 0.3, 24)], 0.001)


def _buzz():
    return layer(*((0, 1 / k, glide(k * f, k * f * 1.18, 0.7, 1.5, 0.12)) for k in range(1, 6) for f in (185, 192)))


def _steps():
    return {
        "stepGrass": (0.14, layer((0, 1, hiss(0.13, 500, 2400, 28, 0.015)), (0, 0.5, _thud(110)))),
        "stepPath": (0.17, layer((0, 0.7, _rustle(2, 0.025, 300, 1500)), (0, 1, _thud(150)))),
        "stepSand": (0.13, hiss(0.18, 900, 3600, 18, 0.035)),
        "stepWood": (0.22, layer((0, 1, _knock(170)), (0.03, 0.35, _knock(230)))),
    }


def _work():
    return {
        "plow": (0.45, layer((0, 1, _thud()), (0.01, 0.7, _rustle(4, 0.05, 200, 1300)))),
        "sow": (0.25, _rustle(6, 0.04, 2200, 5500)),
        "water": (0.35, layer((0, 0.6, hiss(1.0, 1200, 4500, 1.2, 0.15)), (0.05, 0.5, _bubbles(22, 0.85, 1)))),
        "splash": (0.4, layer((0, 0.9, hiss(0.5, 400, 2800, 8, 0.02)), (0.04, 0.7, _bubbles(10, 0.45, 2)))),
        "harvest": (0.45, layer((0, 0.5, _rustle(3, 0.05, 400, 2200)), (0.12, 1, glide(260, 820, 0.12, 18)))),
        "gather": (0.3, layer((0, 1, _rustle(4, 0.07, 900, 3800)), (0.22, 0.7, glide(500, 900, 0.07, 30)))),
        "chop": (0.5, layer((0, 1, _knock(260, 0.22)), (0, 0.6, hiss(0.09, 700, 3500, 45, 0.001)))),
        "mine": (
            0.4,
            layer(
                (0, 0.7, struck(1480, 0.3, [(1, 1, 22), (1.58, 0.5, 30), (2.7, 0.3, 45)], 0.001)),
                (0, 1, _thud(190)),
                (0.05, 0.3, _rustle(3, 0.05, 600, 2500)),
            ),
        ),
        "build": (
            0.5,
            layer(
                *((0.19 * i, 1, _knock(f)) for i, f in enumerate((300, 330, 300, 380))),
                (0.85, 0.5, _phrase("G4 C5 E5 G5", 0.07)),
            ),
        ),
        "chest": (
            0.45,
            layer(
                (0, 1, _knock(200)),
                *((0.1 + 0.028 * i, 0.25, _knock(380 + 22 * i, 0.05)) for i in range(10)),
                (0.42, 0.5, _phrase("C5 E5 G5 C6 E6 G6", 0.06)),
            ),
        ),
        "bees": (0.22, _buzz()),
        "bell": (
            0.5,
            echoed(
                struck(
                    pitch("C5"),
                    3,
                    [
                        (0.5, 0.4, 1.2),
                        (1, 1, 1.5),
                        (1.004, 0.5, 1.6),
                        (1.5, 0.25, 2.2),
                        (2, 0.5, 2.6),
                        (3.01, 0.25, 4),
                        (4.2, 0.15, 7),
                    ],
                )
            ),
        ),
    }


def _interface():
    return {
        "click": (0.3, layer((0, 1, glide(620, 480, 0.06, 55, 0.002)), (0, 0.25, _knock(1100, 0.04)))),
        "open": (0.28, layer((0, 1, glide(380, 700, 0.1, 22)), (0.06, 0.6, glide(600, 980, 0.1, 26)))),
        "close": (0.25, glide(660, 340, 0.13, 20)),
        "pop": (0.3, glide(330, 950, 0.08, 28)),
        "refuse": (0.3, layer((0, 1, _knock(247)), (0.12, 1, _knock(196)))),
        "typing": (0.11, glide(560, 520, 0.04, 60)),
        "tick": (0.2, _knock(900, 0.05)),
        "page": (0.22, layer((0, 0.6, hiss(0.2, 700, 3000, 8, 0.1)), (0.14, 1, hiss(0.1, 1200, 4500, 35)))),
        "whoosh": (0.2, hiss(0.6, 250, 1100, 3, 0.3)),
        "pellet": (0.24, struck(pitch("G5"), 0.22, [(1, 1, 20), (2, 0.3, 30)])),
        "xp": (0.22, layer((0, 1, _coin("C6")), (0.05, 0.8, _coin("G6")))),
        "coins": (
            0.3,
            layer(*((0.065 * i, 1 - 0.12 * i, _coin(note)) for i, note in enumerate(("B5", "E6", "G6", "E6")))),
        ),
        "ripe": (0.28, _phrase("E5 A5", 0.1)),
        "questUpdate": (0.35, _phrase("G5 C6", 0.11)),
        "questComplete": (0.45, _phrase("G4 C5 E5 G5 - E5 G5 C6", 0.11)),
        "levelUp": (
            0.5,
            layer((0, 1, _phrase("C5 E5 G5 C6 - A5 B5 C6 E6 G6", 0.09)), (0.8, 0.7, _phrase("C4 G4 E5", 0.01))),
        ),
        "newDay": (0.35, _phrase("C5 G5 E5 - A5 G5", 0.19)),
        "hit": (0.35, _phrase("E5 G5", 0.06)),
        "win": (0.45, _phrase("C5 E5 G5 C6 - G5 C6", 0.09)),
        "lose": (0.35, _phrase("A4 G4 E4 - C4", 0.17)),
    }


def files():
    return {
        f"sounds/{name}.wav": encode(sound, peak)
        for name, (peak, sound) in {**_steps(), **_work(), **_interface()}.items()
    }
