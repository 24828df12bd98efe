"""The lie of the land, and its meshes. Paths and shores are cut into the ground's triangles, so their edges are crisp."""
import bisect
import functools
import itertools
from collections import namedtuple

from kit.maths import mix, noise, ramp, scramble
from kit.mesh import join, polygon
from kit.palette import *

from .regions import enclosed, nearest, rounded, split

WATER_LEVEL = -0.45
CELL = 2
TILE_CELLS = 7
# Grid lines: even where the player goes, ever wider out to the fog.
_OUTER = [56 + d for d in (2.6, 6, 10, 15, 21, 28, 36, 46, 58, 74, 94, 120, 160)]
_LINES = [-d for d in reversed(_OUTER)] + [CELL * i for i in range(-28, 29)] + _OUTER

# Distances to the edge of the clearing, of water, of a path and of a cornfield, negative inside.
Spot = namedtuple("Spot", "x y z outside water path corn")
_Corner = namedtuple("_Corner", "x y z water wet sand path verge corn lush shade")
_FIELD = {name: index for index, name in enumerate(_Corner._fields)}


class Terrain:
    def __init__(
        self,
        seed,
        clearing,
        paths,
        waters,
        islands=(),
        cornfields=(),
        beach=1.3,
        grass=(GRASS, DARK_GRASS),
        path_colour=PATH,
    ):
        """Clearing outlines where the player may walk; the others are lists of regions."""
        self.seed, self.beach, self.grass, self.path_colour = seed, beach, grass, path_colour
        self._clearing = enclosed(rounded(clearing, closed=True))
        self._paths, self._waters, self._islands, self._cornfields = paths, waters, islands, cornfields
        self._surveyed = functools.cache(self._survey)

    def _survey(self, column, row):
        x, z = _LINES[column], _LINES[row]
        outside = self._clearing(x, z)
        water = max(nearest(self._waters, x, z), -nearest(self._islands, x, z)) + 0.6 * noise(x / 4.5, z / 4.5, 1)
        path = nearest(self._paths, x, z) + 0.3 * noise(x / 2.6, z / 2.6, 2)
        # Characters walk on the level, so hills keep outside the clearing, and low on the camera's side of it.
        hills = ramp(outside, 1, 24) * (4.5 + 3.5 * noise(x / 17, z / 17, self.seed)) * (0.25 + 0.75 * ramp(z, -35, 0))
        hills += ramp(outside, 30, 110) * (20 + 14 * noise(x / 45, z / 45, self.seed)) * ramp(z, -60, 0)
        bumps = (0.06 * noise(x / 3.5, z / 3.5, 3) + 0.025 * scramble(column, row)) * ramp(path, -1, 2)
        bank = WATER_LEVEL * (1 - water / 1.3) if water < 1.3 else 0
        return Spot(
            x,
            max(-1.8, bank) + (hills * ramp(water, 1, 14) + bumps) * ramp(water, 0, 2),
            z,
            outside,
            water,
            path,
            nearest(self._cornfields, x, z),
        )

    def spot(self, x, z):
        """What the ground is like at a point."""
        (column, u), (row, v) = _locate(x), _locate(z)
        near, far = (mix(self._surveyed(column, r), self._surveyed(column + 1, r), u) for r in (row, row + 1))
        return Spot(*mix(near, far, v))

    def tile(self, x, z):
        return (_locate(x)[0] // TILE_CELLS, _locate(z)[0] // TILE_CELLS)

    def shore(self, spot):
        """Negative on sand."""
        return spot.water - self.beach * (1 + 0.45 * noise(spot.x / 9, spot.z / 9, 4))

    def _triangles(self, shade_at):
        @functools.cache
        def corner(column, row):
            s = self._surveyed(column, row)
            lush = noise(s.x / 9, s.z / 7, self.seed + 1) + 0.35 * noise(s.x / 3, s.z / 3, 5) + 0.22
            return _Corner(
                s.x, s.y, s.z, s.water, s.water - 0.4, self.shore(s), s.path, s.path - 0.35, s.corn, lush, shade_at(s)
            )

        for column, row in itertools.product(range(len(_LINES) - 1), repeat=2):
            quad = [corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row)]
            if (column + row) % 2:
                quad = quad[1:] + quad[:1]
            yield (column, row), quad[:3]
            yield (column, row), quad[2:] + quad[:1]

    def meshes(self, shade_at):
        """Ground and water as {tile: mesh} each; shade_at(spot) says how much trees and houses darken the ground."""
        light, dark = self.grass
        paints = [
            ("wet", tone(SAND, -0.16)),
            ("sand", SAND),
            ("path", self.path_colour),
            ("verge", mix(light, self.path_colour, 0.42)),
            ("corn", tone(STRAW, -0.1)),
            ("lush", mix(light, dark, 0.45)),
            (None, light),
        ]
        ground, water = {}, {}
        for index, ((column, row), rest) in enumerate(self._triangles(shade_at)):
            tile = (column // TILE_CELLS, row // TILE_CELLS)
            pool = [_Corner(*c) for c in split(rest, _FIELD["wet"])[0]]
            if pool:
                tints = [
                    mix(rgb("#86D8DA"), tone(WATER, -0.1), ramp(-c.water, 0, 7))[:3] + (min(1, max(0, -c.water / 2.2)),)
                    for c in pool
                ]
                water.setdefault((tile[0] // 2, tile[1] // 2), []).append(
                    polygon([(c.x, WATER_LEVEL, c.z) for c in pool], tints)
                )
            for field, colour in paints:
                piece, rest = split(rest, _FIELD[field]) if field else (rest, [])
                if piece:
                    colours = [
                        _tinted(colour, _Corner(*c), 0.014 * scramble(index), field in ("lush", None)) for c in piece
                    ]
                    ground.setdefault(tile, []).append(polygon([c[:3] for c in piece], colours))
                if not rest:
                    break
        return ({tile: join(pieces) for tile, pieces in layer.items()} for layer in (ground, water))


def _tinted(colour, corner, variation, is_grass):
    if is_grass:
        colour = mix(colour, rgb("#B4CC5C"), 0.36 * ramp(noise(corner.x / 11, corner.z / 8, 13), -0.2, 0.8))
    return tone(colour, variation - corner.shade)


def _locate(value):
    index = min(max(bisect.bisect(_LINES, value) - 1, 0), len(_LINES) - 2)
    return index, (value - _LINES[index]) / (_LINES[index + 1] - _LINES[index])


def level_mesh(region, half_size, cell=0.8):
    """A region as a mesh at height 0, with the cells wholly inside it joined into strips."""
    lines = [cell * i - half_size for i in range(round(2 * half_size / cell) + 1)]
    rows = [[(x, 0, z, region(x, z)) for x in lines] for z in lines]
    pieces = []
    for near, far in zip(rows, rows[1:]):
        cells = [[near[i], far[i], far[i + 1], near[i + 1]] for i in range(len(lines) - 1)]
        for whole, run in itertools.groupby(cells, lambda quad: all(c[3] < 0 for c in quad)):
            run = list(run)
            pieces += [run[0][:2] + run[-1][2:]] if whole else [split(quad, 3)[0] for quad in run]
    return join(polygon([c[:3] for c in piece], GRASS) for piece in pieces)
