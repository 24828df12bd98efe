"""The shapes that models are put together from."""
import itertools
import math

from .maths import add, cos, cross, dot, mix, mul, sin, sub, unit
from .mesh import join, polygon
from .palette import tone


def _skin(rings, colour, smooth):
    """Joins rings of equally many points; colour may be a list with one entry per band."""
    sides, last = len(rings[0]), len(rings) - 1

    def normal(i, k):
        ring = rings[i]
        if ring[0] == ring[1]:
            inner = rings[1 if i == 0 else i - 1]
            return unit(sub(ring[0], mul(tuple(map(sum, zip(*inner))), 1 / sides)))
        return unit(
            cross(sub(ring[(k + 1) % sides], ring[k - 1]), sub(rings[min(i + 1, last)][k], rings[max(i - 1, 0)][k]))
        )

    faces = []
    for i, k in itertools.product(range(last), range(sides)):
        corners = [(i, k), (i, (k + 1) % sides), (i + 1, (k + 1) % sides), (i + 1, k)]
        faces.append(
            polygon(
                [rings[a][b] for a, b in corners],
                colour[i] if isinstance(colour, list) else colour,
                [normal(a, b) for a, b in corners] if smooth else None,
            )
        )
    return join(faces)


def lathe(profile, colour, sides=8, smooth=False, ribs=0.0):
    """Spins (radius, height) points, listed from the bottom up, about the vertical axis. Ribs dent every other side."""

    def ring(radius, y):
        spokes = [(radius * (1 - ribs * (k % 2)), 360 * (k + 0.5) / sides) for k in range(sides)]
        return [(r * sin(angle), y, r * cos(angle)) for r, angle in spokes]

    return _skin([ring(*point) for point in profile], colour, smooth)


def cylinder(radius, height, colour, sides=8, top=None):
    return lathe([(0, 0), (radius, 0), (radius if top is None else top, height), (0, height)], colour, sides)


def cone(radius, height, colour, sides=6):
    return lathe([(radius, 0), (0, height)], colour, sides)


def disc(radius, colour, sides=8):
    return polygon(
        [(radius * sin(a), 0, radius * cos(a)) for a in (360 * (k + 0.5) / sides for k in range(sides))], colour
    )


def ball(radius, colour, sides=8, smooth=True, ribs=0.0):
    """Centred on the origin."""
    rings = max(3, round(sides * 0.6))
    profile = [(round(radius * sin(180 * i / rings), 9), -radius * cos(180 * i / rings)) for i in range(rings + 1)]
    return lathe(profile, colour, sides, smooth, ribs)


def hoop(radius, thickness, colour, sides=12):
    """A ring lying flat."""
    return lathe([(radius + thickness * sin(a), -thickness * cos(a)) for a in range(0, 361, 90)], colour, sides, True)


def tube(points, radii, colour, sides=6, smooth=False):
    """Follows a line of points, with one radius or one for each point. Its ends are open unless their radius is 0."""
    radii = radii if isinstance(radii, list) else [radii] * len(points)
    rings, side = [], (0.8, 0.01, 0.6)
    for i, (point, radius) in enumerate(zip(points, radii)):
        along = unit(sub(points[min(i + 1, len(points) - 1)], points[max(i - 1, 0)]))
        side = unit(sub(side, mul(along, dot(side, along))))
        other = cross(along, side)
        angles = [360 * k / sides for k in range(sides)]
        rings.append([add(point, add(mul(side, radius * cos(a)), mul(other, radius * sin(a)))) for a in angles])
    return _skin(rings, colour, smooth)


def prism(outline, depth, colour, puff=0.0):
    """Extrudes an anticlockwise (x, y) outline along z, and domes its faces by puff. The outline's middle sees all of it."""
    middle = tuple(sum(v) / len(outline) for v in zip(*outline))
    faces, half = [], depth / 2
    for a, b in zip(outline, outline[1:] + outline[:1]):
        faces.append(polygon([(*a, -half), (*b, -half), (*b, half), (*a, half)], colour))
        faces.append(polygon([(*middle, half + puff), (*a, half), (*b, half)], colour))
        faces.append(polygon([(*middle, -half - puff), (*b, -half), (*a, -half)], colour))
    return join(faces)


def box(width, height, depth, colour):
    """Standing on the origin."""
    x, z = width / 2, depth / 2
    low, high = ([(x, y, z), (x, y, -z), (-x, y, -z), (-x, y, z)] for y in (0, height))
    return _skin([low, high], colour, False) + polygon(high, colour) + polygon(low[::-1], colour)


def beam(start, end, width, colour, depth=None):
    """A squared timber between two points."""
    x, y, z = sub(end, start)
    timber = box(width, math.hypot(x, y, z), depth or width, colour)
    return timber.turn(math.degrees(math.atan2(math.hypot(x, z), y)), math.degrees(math.atan2(x, z))).at(*start)


def _icosahedron():
    golden = (1 + 5**0.5) / 2
    points = [p for a in (-1, 1) for b in (-golden, golden) for p in ((0, a, b), (a, b, 0), (b, 0, a))]
    for a, b, c in itertools.combinations(points, 3):
        if max(math.dist(a, b), math.dist(b, c), math.dist(a, c)) < 2.1:
            yield tuple(map(unit, (a, b, c) if dot(cross(sub(b, a), sub(c, a)), a) > 0 else (a, c, b)))


def lump(radius, colour, seed=0, fine=False, roughness=0.12):
    """An uneven faceted ball of 20 triangles, or 80 when fine."""
    faces = list(_icosahedron())
    if fine:
        halved = [(f, [unit(mix(f[i], f[(i + 1) % 3], 0.5)) for i in range(3)]) for f in faces]
        faces = [t for (a, b, c), (ab, bc, ca) in halved for t in ((a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca))]
    return join(polygon(f, colour) for f in faces).rough(roughness, seed).turn(seed * 37, seed * 71).scale(radius)


def leaf(length, width, colour, droop=0.2):
    """Lying along +Z from the origin, folded on its midrib."""
    tip, rib = (0, -droop * length, length), (0, 0.02 * length, 0.55 * length)
    edge = (width / 2, 0.1 * length, 0.55 * length)
    return (
        polygon([rib, tip, edge, (0, 0, 0)], [colour, tone(colour, 0.15), colour, tone(colour, -0.2)])
        .paired()
        .two_sided()
    )


def star_outline(radius, inner, points=5):
    corners = [(inner if i % 2 else radius, 180 * i / points) for i in range(2 * points)]
    return [(-r * sin(angle), r * cos(angle)) for r, angle in corners]
