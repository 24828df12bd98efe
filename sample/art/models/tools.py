"""Tools. The grip is at the origin, the shaft runs along +Z and the working edge points down, as a hand node expects."""
from kit.maths import cos, sin
from kit.palette import *
from kit.shapes import box, cylinder, lathe, prism, tube

from . import props

STEEL = rgb("#B8C4D0")


def _shaft(length):
    return cylinder(0.065, length + 0.35, PALE_WOOD, 6).turn(90).at(0, 0, -0.35)


def _blade(outline, thickness, colour):
    """From an outline in (z, y)."""
    return prism(outline, thickness, colour).turn(yaw=-90)


def _watering_can():
    body = lathe(
        [(0, -0.85), (0.42, -0.85), (0.4, -0.6), (0.39, -0.48), (0.35, -0.22), (0.24, -0.18), (0, -0.22)],
        [TEAL, TEAL, CREAM, TEAL, TEAL, WATER],
        10,
    )
    spout = tube(
        [(0, -0.7, 0.3), (0, -0.3, 0.85), (0, -0.2, 0.98), (0, -0.19, 0.99)],
        [0.1, 0.06, 0.17, 0],
        [TEAL, GOLD, GOLD],
        6,
    )
    return body + spout + tube([(0, -0.25 + 0.28 * sin(a), 0.3 * cos(a)) for a in range(0, 181, 36)], 0.045, TEAL, 4)


def models():
    comb = (
        [(0.07, 0)]
        + [(radius, 0.05 + 0.06 * i) for i, radius in enumerate((0.17, 0.1, 0.21, 0.1, 0.21, 0.1, 0.17))]
        + [(0, 0.48)]
    )
    return {
        "hoe": _shaft(1.75) + box(0.55, 0.55, 0.06, STEEL).at(0, -0.5).turn(14).at(0, 0, 1.7),
        "axe": _shaft(1.4)
        + _blade([(0.95, -0.45), (1.5, -0.45), (1.36, 0.15), (1.08, 0.15)], 0.16, RED)
        + _blade([(1.0, -0.58), (1.45, -0.58), (1.5, -0.45), (0.95, -0.45)], 0.08, STEEL),
        "pickaxe": _shaft(1.45)
        + tube([(0, y, 1.35 - 0.45 * y * y) for y in (-0.75, -0.35, 0, 0.35, 0.75)], [0, 0.1, 0.14, 0.1, 0], STEEL, 4),
        "wateringCan": _watering_can(),
        "seedBag": props.sack().scale(0.5).at(0, -0.65),
        "bucket": props.bucket().scale(0.85).at(0, -1.0),
        "honeyDipper": _shaft(1.0) + lathe(comb, GOLD, 8).turn(90).at(0, 0, 0.95),
    }
