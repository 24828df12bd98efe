"""A small synthesiser. A sound is a list of samples."""
import io
import math
import random
import struct
import wave

RATE = 22050
_NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** (_NOTES[note[0]] / 12 + int(note[1]) - 4)


def _shaped(samples, attack, decay):
    """Fades in, dies away, and ends on silence so that nothing clicks."""
    count = len(samples)
    return [
        value * min(1, i / (attack * RATE), (count - i) / (0.15 * count)) * math.exp(-decay * i / RATE)
        for i, value in enumerate(samples)
    ]


def glide(start, end, seconds, decay=12, attack=0.004):
    """A pure tone that slides from one frequency to another."""
    count, step = round(seconds * RATE), 2 * math.pi / RATE
    return _shaped([math.sin(step * i * (start + (end - start) * i / count / 2)) for i in range(count)], attack, decay)


def struck(frequency, seconds, partials, attack=0.003):
    """Partials are (multiple of the frequency, loudness, decay)."""
    return layer(
        *(
            (0, loudness, glide(frequency * multiple, frequency * multiple, seconds, decay, attack))
            for multiple, loudness, decay in partials
            if frequency * multiple < RATE / 2
        )
    )


def hiss(seconds, low, high, decay=20, attack=0.004, seed=1):
    """Noise between two frequencies."""
    rng, samples = random.Random(seed), []
    slow, fast = (1 - math.exp(-2 * math.pi * f / RATE) for f in (low, high))
    rough = smooth = rumble = 0
    for _ in range(round(seconds * RATE)):
        rough += fast * (rng.uniform(-1, 1) - rough)
        smooth += fast * (rough - smooth)
        rumble += slow * (smooth - rumble)
        samples.append(smooth - rumble)
    return _shaped(normalised(samples, 1), attack, decay)


def layer(*parts):
    """Mixes (start in seconds, loudness, sound) parts."""
    mixed = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, loudness, sound in parts:
        first = round(start * RATE)
        mixed[first : first + len(sound)] = [a + b * loudness for a, b in zip(mixed[first : first + len(sound)], sound)]
    return mixed


def echoed(sound):
    return layer((0, 1, sound), (0.13, 0.2, sound), (0.29, 0.12, sound), (0.47, 0.06, sound))


def looped(sound, seconds):
    """Folds what rings on past the end back onto the start."""
    count = round(seconds * RATE)
    return layer((0, 0, [0] * count), *((0, 1, sound[i : i + count]) for i in range(0, len(sound), count)))


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [value * gain for value in sound]


def encode(sound, peak):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *map(round, normalised(sound, peak * 32767))))
    return data.getvalue()
