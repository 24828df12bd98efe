"""Regions of the map as distance functions: region(x, z) is negative inside, and about the distance to the edge."""
import math

from kit.maths import cos, mix, sin


def _segment_distance(x, z, a, b):
    dx, dz, px, pz = b[0] - a[0], b[1] - a[1], x - a[0], z - a[1]
    t = (px * dx + pz * dz) / (dx * dx + dz * dz)
    t = 0 if t < 0 else 1 if t > 1 else t
    return math.hypot(px - t * dx, pz - t * dz)


def rounded(points, closed=False):
    """Cuts the corners of a line of points, twice."""
    for _ in range(2):
        pairs = zip(points, points[1:] + points[:1] if closed else points[1:])
        cut = [mix(a, b, t) for a, b in pairs for t in (0.25, 0.75)]
        points = cut if closed else points[:1] + cut[1:-1] + points[-1:]
    return points


def circle(centre_x, centre_z, radius):
    return lambda x, z: math.hypot(x - centre_x, z - centre_z) - radius


def rectangle(centre_x, centre_z, width, depth, yaw=0):
    s, c = sin(yaw), cos(yaw)

    def distance(x, z):
        x, z = x - centre_x, z - centre_z
        return max(abs(x * c - z * s) - width / 2, abs(x * s + z * c) - depth / 2)

    return distance


def band(points, width):
    segments = list(zip(points, points[1:]))
    return lambda x, z: min([_segment_distance(x, z, a, b) for a, b in segments]) - width / 2


def enclosed(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, z):
        crossings = sum(
            (a[1] > z) != (b[1] > z) and x < a[0] + (z - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in edges
        )
        return min([_segment_distance(x, z, a, b) for a, b in edges]) * (-1 if crossings % 2 else 1)

    return distance


def nearest(regions, x, z):
    return min([region(x, z) for region in regions], default=999)


def split(corners, field):
    """Cuts a polygon where the value at index field crosses zero. Gives the corners below zero and those above."""
    below, above = [], []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        (below if a[field] < 0 else above).append(a)
        if (a[field] < 0) != (b[field] < 0):
            crossing = mix(a, b, a[field] / (a[field] - b[field]))
            below.append(crossing)
            above.append(crossing)
    return below, above


class Neighbourhood:
    """Finds the regions near a point without asking all of them."""

    CELL = 8

    def __init__(self):
        self._cells = {}

    def add(self, region, x, z, reach):
        columns, rows = (range(int((v - reach) // self.CELL), int((v + reach) // self.CELL) + 1) for v in (x, z))
        for column in columns:
            for row in rows:
                self._cells.setdefault((column, row), []).append(region)

    def __call__(self, x, z):
        return nearest(self._cells.get((x // self.CELL, z // self.CELL), ()), x, z)
