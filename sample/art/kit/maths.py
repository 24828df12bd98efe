"""Vectors as tuples, rotations and noise."""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.hypot(*a)
    return mul(a, 1 / length) if length > 1e-12 else (0, 1, 0)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def ramp(value, start, end):
    """Rises smoothly from 0 at start to 1 at end; end may lie below start."""
    t = min(1, max(0, (value - start) / (end - start)))
    return t * t * (3 - 2 * t)


def quaternion(pitch, yaw, roll):
    """The engine's Euler order: roll, then pitch, then yaw."""
    sx, cx, sy, cy, sz, cz = (f(angle / 2) for angle in (pitch, yaw, roll) for f in (sin, cos))
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def rotate(q, v):
    t = mul(cross(q, v), 2)
    return add(add(v, mul(t, q[3])), cross(q, t))


def scramble(*whole_numbers):
    """A repeatable number in [-1, 1] for each combination of arguments."""
    state = 0x9E3779B9
    for number in whole_numbers:
        state = (state ^ number) * 0x85EBCA6B & 0xFFFFFFFF
        state ^= state >> 15
    return (state * 0xC2B2AE35 >> 8 & 0xFFFF) / 32767.5 - 1


def noise(x, z, seed=0):
    """Smooth noise in [-1, 1] with features about one unit across."""
    column, row = math.floor(x), math.floor(z)
    u, v = ramp(x - column, 0, 1), ramp(z - row, 0, 1)
    near, far = (scramble(seed, column, r) * (1 - u) + scramble(seed, column + 1, r) * u for r in (row, row + 1))
    return near * (1 - v) + far * v
