"""A field's four kinds of ground, and what grows on it. A crop model covers the whole field."""
from kit.maths import mix, ramp
from kit.mesh import join
from kit.palette import *
from kit.shapes import beam, box, lathe, leaf, lump, tube

from . import plants

SIZE = 5
ROWS = (-1.5, 0, 1.5)
RIDGE = 0.36


def _bed(colour):
    half = SIZE / 2 * 2**0.5
    return lathe([(half + 0.1, -0.15), (half - 0.25, 0.14), (0, 0.16)], [tone(colour, -0.1), colour], 4)


def _edging(colour=WOOD):
    return (
        box(SIZE - 0.2, 0.34, 0.16, colour).at(0, -0.08, SIZE / 2)
        + box(0.3, 0.55, 0.3, tone(colour, -0.2)).at(SIZE / 2, -0.08, SIZE / 2)
    ).around(4)


def _clods(colour, count, seed):
    return join(
        lump(0.16 + 0.05 * (i % 3), colour, i).keep(lambda p: p[1] > -0.05).at(x, 0.16, z)
        for i, (x, z) in enumerate(plants.scattered(count, 2.2, seed))
    )


def _furrowed(colour):
    stops = (-2.3, -2.0, -1, 0, 1, 2.0, 2.3)
    ridge = (
        tube([(x, 0, 0) for x in stops], [0] + [0.62] * 5 + [0], colour, 8)
        .scale(1, 0.42, 1)
        .at(0, 0.13)
        .keep(lambda p: p[1] > 0.1)
    )
    return (
        _bed(tone(colour, -0.22))
        + join(ridge.at(0, 0, z) for z in ROWS).rough(0.035).graded(-0.15, 0.1).speckled(0.03)
        + _edging()
    )


def _raw():
    earth = mix(SOIL, PATH, 0.35)
    return (
        _bed(earth)
        + _clods(tone(earth, -0.1), 9, 1)
        + join(plants.tuft(GRASS, 0.55).at(x, 0.14, z) for x, z in plants.scattered(5, 2.2, 3))
        + _edging()
    )


def _overgrown():
    weeds = join(
        plants.tuft(rgb("#9BAD55"), 0.9 + 0.25 * (i % 3), 5).at(x, 0.1, z)
        for i, (x, z) in enumerate(plants.scattered(12, 2.5))
    )
    boards = beam((-2.4, 0.15, 2.5), (0.6, 0.2, 2.3), 0.16, BARK, 0.3) + beam(
        (2.5, 0.1, -2), (2.4, 0.35, 1), 0.16, BARK, 0.3
    )
    return (
        _bed(mix(SOIL, DARK_GRASS, 0.5))
        + weeds
        + boards
        + plants.rock(4).scale(0.42).at(-1, 0.1, -0.8)
        + plants.stump(0.35, 0.55).at(1.2, 0.1, 0.9)
    )


def _sown(plant, per_row, rows=ROWS):
    places = [(3.5 * ((k + 0.5) / per_row - 0.5) * 1.2, z) for z in rows for k in range(per_row)]
    return join(
        plant.turn(yaw=137.5 * i).scale(0.92 + 0.08 * (i % 3)).at(x, RIDGE, z) for i, (x, z) in enumerate(places)
    )


def _seeds(colour):
    return join(lathe([(0.1, 0), (0, 0.1)], colour, 4).at(x, 0.02, z) for x, z in plants.scattered(3, 0.25))


def _rosette(length, width, count, rise, colour=LEAF):
    return join(
        leaf(length, width, tone(colour, 0.1 * (i % 2))).turn(-rise - 8 * (i % 2), 360 * i / count)
        for i in range(count)
    )


def carrot_root():
    root = lathe([(0, -0.9), (0.2, -0.2), (0.26, 0.14), (0.16, 0.28), (0, 0.3)], ORANGE, 5, True)
    return root + _rosette(0.5, 0.22, 3, 65).at(0, 0.26)


def _carrot(growth):
    greens = _rosette(
        0.45 + 0.75 * growth,
        0.28 + 0.14 * growth,
        2 + round(3 * growth),
        45 + 18 * growth,
        mix(rgb("#9EDB63"), rgb("#4FA83F"), growth),
    )
    if growth < 0.6:
        return greens
    shoulder = ramp(growth, 0.4, 1)
    return lathe([(0.2, -0.1), (0.3, 0.28), (0.19, 0.44), (0, 0.46)], ORANGE, 6, True).scale(shoulder) + greens.at(
        0, 0.42 * shoulder
    )


def pumpkin_fruit(radius, colour=ORANGE):
    body = lathe([(0.3, 0), (0.9, 0.3), (1, 0.75), (0.8, 1.25), (0.35, 1.42), (0, 1.28)], colour, 14, True, 0.13)
    body = body.paint(
        lambda p, n, c: tone(c, 0.9 * ((p[0] ** 2 + p[2] ** 2) ** 0.5 - 0.93) if 0.5 < p[1] < 1 else -0.04)
    )
    return (body + tube([(0, 1.25, 0), (0.05, 1.65, 0), (0.25, 1.8, 0)], [0.16, 0.1, 0], DARK_LEAF, 4)).scale(radius)


def _pumpkin(growth):
    vine = _rosette(
        0.55 + 0.75 * growth,
        0.5 + 0.5 * growth,
        2 + round(3 * growth),
        30 - 14 * growth,
        mix(rgb("#9EDB63"), DARK_LEAF, growth * 0.8),
    )
    if growth == 1:
        return vine + pumpkin_fruit(0.78)
    if growth > 0.6:
        return vine + pumpkin_fruit(0.42, rgb("#C3CF5A"))
    return vine + plants.blossom(0.3, GOLD, ORANGE).turn(15).at(0, 0.4) if growth else vine


def models():
    made = {
        "fieldLocked": _overgrown(),
        "fieldRaw": _raw(),
        "fieldPlowed": _furrowed(SOIL),
        "fieldWatered": _furrowed(WET_SOIL),
        "carrot0": _sown(_seeds(PALE_WOOD), 4),
        "pumpkin0": _sown(_seeds(CREAM), 3),
    }
    for stage, growth in enumerate((0, 0.35, 0.7, 1), 1):
        made[f"carrot{stage}"] = _sown(_carrot(growth), 4)
        made[f"pumpkin{stage}"] = _sown(_pumpkin(growth), 2, ROWS[::2]) + _pumpkin(growth).at(0, RIDGE)
    return made
