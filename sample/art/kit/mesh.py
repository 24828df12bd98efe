"""Triangle meshes with vertex colours. Every operation returns a new mesh; + joins two."""
from .maths import add, cross, mix, mul, quaternion, ramp, rotate, scramble, sub, unit
from .palette import tone


class Mesh:
    def __init__(self, triangles=()):
        """A triangle is three (position, normal, colour) corners."""
        self.triangles = list(triangles)

    def __add__(self, other):
        return Mesh(self.triangles + other.triangles)

    def _map(self, change):
        return Mesh(tuple(change(*corner) for corner in triangle) for triangle in self.triangles)

    def at(self, x=0, y=0, z=0):
        return self._map(lambda p, n, c: (add(p, (x, y, z)), n, c))

    def turn(self, pitch=0, yaw=0, roll=0):
        q = quaternion(pitch, yaw, roll)
        return self._map(lambda p, n, c: (rotate(q, p), rotate(q, n), c))

    def scale(self, x, y=None, z=None):
        y, z = (x, x) if y is None else (y, z)
        scaled = self._map(lambda p, n, c: ((p[0] * x, p[1] * y, p[2] * z), unit((n[0] / x, n[1] / y, n[2] / z)), c))
        return scaled if x * y * z > 0 else Mesh(triangle[::-1] for triangle in scaled.triangles)

    def paired(self):
        """With its mirror image on the other side of x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, start=0):
        """Copies spread evenly about the vertical axis."""
        return join(self.turn(yaw=start + 360 * i / count) for i in range(count))

    def two_sided(self):
        back = self._map(lambda p, n, c: (p, mul(n, -1), c))
        return self + Mesh(triangle[::-1] for triangle in back.triangles)

    def lit_from_above(self):
        """Shaded like level ground, which keeps thin blades from turning black."""
        return self._map(lambda p, n, c: (p, (0, 1, 0), c))

    def warp(self, move):
        """Moves each point by a function of its position; the result is faceted."""
        moved = self._map(lambda p, n, c: (move(p), n, c))
        return join(polygon([p for p, _, _ in t], [c for _, _, c in t]) for t in moved.triangles)

    def rough(self, amount, seed=0):
        """Nudges the points at random, keeping shared ones together."""

        def nudge(p):
            key = [round(v * 64 + 0.123) for v in p]
            return tuple(v + amount * scramble(seed, axis, *key) for axis, v in enumerate(p))

        return self.warp(nudge)

    def paint(self, colour_of):
        """Recolours each corner by colour_of(position, normal, colour)."""
        return self._map(lambda p, n, c: (p, n, colour_of(p, n, c)))

    def graded(self, low=-0.25, high=0.12):
        """Darker at the foot and lighter at the top, as if the sky's light were baked in."""
        heights = [p[1] for triangle in self.triangles for p, _, _ in triangle]
        bottom, top = min(heights), max(heights)
        return self.paint(lambda p, n, c: mix(tone(c, low), tone(c, high), ramp(p[1], bottom, top)))

    def speckled(self, amount=0.06, seed=0):
        """Gives each triangle a tone of its own."""
        return Mesh(
            tuple((p, n, tone(c, amount * scramble(seed, index))) for p, n, c in triangle)
            for index, triangle in enumerate(self.triangles)
        )

    def without_undersides(self):
        """The camera never looks up at what stands on the ground."""
        return Mesh(t for t in self.triangles if any(n[1] > -0.8 for _, n, _ in t))

    def keep(self, wanted):
        """The triangles whose centre passes the test."""
        return Mesh(t for t in self.triangles if wanted(mul(add(add(t[0][0], t[1][0]), t[2][0]), 1 / 3)))


def join(meshes):
    return Mesh(triangle for mesh in meshes for triangle in mesh.triangles)


def polygon(points, colour, normals=None):
    """A fan from the first point, facing along (second - first) x (third - first). Takes one colour or a list."""
    colours = colour if isinstance(colour, list) else [colour] * len(points)
    triangles = []
    for i in range(1, len(points) - 1):
        facing = cross(sub(points[i], points[0]), sub(points[i + 1], points[0]))
        if max(map(abs, facing)) > 1e-9:
            facing = unit(facing)
            triangles.append(tuple((points[k], normals[k] if normals else facing, colours[k]) for k in (0, i, i + 1)))
    return Mesh(triangles)
