"""Puts models on a terrain, and keeps track of where they leave room to walk."""
import math
import random
from collections import Counter

from kit import picture
from kit.maths import cos, mix, noise, ramp, sin
from kit.mesh import Mesh
from kit.model import GLOW, HALO, RIPPLING, UNSHADOWED, Clip, Model, Node, as_model
from kit.palette import *
from kit.shapes import disc
from models import animals, buildings, plants, props

from .regions import Neighbourhood, band, circle, nearest, rectangle
from .terrain import WATER_LEVEL, level_mesh

HALF_SIZE = 52  # of the square that holds every clearing
LOOP_SECONDS, LOOP_KEYS = 32, 256

# What a model takes up on the ground: a radius, or a width and a depth. The others can be walked through.
FOOTPRINTS = {
    **dict.fromkeys(plants.TREES, 0.7),
    "bush": 1.3,
    "roseBush": 1.3,
    "rock": 1.2,
    "mossyRock": 1.2,
    "boulder": 2.6,
    "stump": 0.8,
    "fallenLog": (4.6, 1.2),
    "barrel": 0.7,
    "crate": 0.8,
    "sack": 0.6,
    "lantern": 0.7,
    "signpost": 0.7,
    "bench": (3.2, 1.2),
    "haystack": 1.8,
    "cart": (2.6, 4.4),
    "scarecrow": 0.6,
    "campfire": 1.4,
    "tent": (4.6, 4.4),
    "standingStone": 1.0,
    "stall": (9, 4),
    "windmill": 3.6,
    "bellTower": 2.2,
    "cabin": (8.2, 6.6),
    "houseRed": (8, 8.6),
    "houseBlue": (8, 8.6),
    "cottage": (10.4, 7),
    "cottageRed": (10.4, 7),
}
FLOATING = ("lilyPad", "waterLily", "boat", "duck")


class Landscape:
    def __init__(self, terrain):
        self.terrain, self.random = terrain, random.Random(terrain.seed)
        self._models = {
            name: as_model(model)
            for family in (plants, props, buildings, animals)
            for name, model in family.models().items()
        }
        self._nodes, self._decks, self._details, self._motions = [], [], [], {}
        self._counts = Counter()
        self._lights = {GLOW: Mesh(), HALO: Mesh()}
        self._blocked, self._taken, self._shaded = Neighbourhood(), Neighbourhood(), Neighbourhood()

    def keep_clear(self, x, z, radius=2.6):
        """Leaves room for something that the game puts here."""
        self._taken.add(circle(x, z, radius), x, z, radius + 4)

    def block(self, x, z, footprint, yaw=0, size=1):
        if isinstance(footprint, tuple):
            region, reach = rectangle(x, z, footprint[0] * size, footprint[1] * size, yaw), max(footprint) * size
        else:
            region, reach = circle(x, z, footprint * size), footprint * size
        for record in (self._blocked, self._taken, self._shaded):
            record.add(region, x, z, reach + 4)

    def gateway(self, x, z):
        """Leaves room for an archway across a path that runs along z."""
        self.keep_clear(x, z, 5)
        for side in (-3.2, 3.2):
            self.block(x + side, z, 0.7)

    def put(self, kind, x, z, yaw=180, size=1, y=None, motion=None):
        """Names the node Oak1, Oak2 and so on. Motion gives (offset, angles) for a phase of the scene's loop, in degrees."""
        if y is None:
            y = WATER_LEVEL + 0.08 if kind in FLOATING else self.terrain.spot(x, z).y
        body, *parts = self._models[kind].nodes
        self._counts[kind] += 1
        node = Node(
            f"{kind[0].upper()}{kind[1:]}{self._counts[kind]}",
            body.mesh,
            [],
            (x, y, z),
            (0, yaw, 0),
            size,
            body.material,
        )
        for part in parts:
            if part.name == "Lights":
                for light in part.children or [part]:
                    self._lights[light.material] += light.mesh.scale(size).turn(yaw=yaw).at(x, y, z)
            else:
                node.children.append(part)
        self._nodes.append(node)
        if motion:
            self.move(node.name, motion)
        if kind in FOOTPRINTS:
            self.block(x, z, FOOTPRINTS[kind], yaw, size)
        if kind == "willow":  # under its curtain, and just behind it, the player would be out of sight
            self.block(x, z + 1.8 * size, (7.2, 9), size=size)
        if kind in plants.TREES:
            self._shaded.add(circle(x, z, 1.8 * size), x, z, 7)

    def put_each(self, kind, places, size=(0.9, 1.15), facing=False):
        """Turned at random, or more or less facing the camera."""
        for x, z in places:
            self.put(kind, x, z, 180 + self.random.uniform(-1, 1) * (25 if facing else 180), self.random.uniform(*size))

    def move(self, node_name, motion):
        self._motions[node_name] = motion

    def deck(self, kind, x, z, yaw, length, width):
        """A bridge or jetty, by its middle."""
        self.put(kind, x, z, yaw, y=0)
        self._decks.append(rectangle(x, z, width, length, yaw))
        self._taken.add(self._decks[-1], x, z, length)

    def fence(self, points, kind="fence"):
        for a, b in zip(points, points[1:]):
            count = max(1, round(math.dist(a, b) / props.FENCE_LENGTH))
            yaw = math.degrees(math.atan2(a[1] - b[1], b[0] - a[0]))
            for i in range(count):
                self.put(kind, *mix(a, b, i / count), yaw, math.dist(a, b) / count / props.FENCE_LENGTH)
            for record in (self._blocked, self._taken):
                record.add(band([a, b], 1.0), *mix(a, b, 0.5), math.dist(a, b) / 2 + 4)
        if kind == "fence":
            self.put("fencePost", *points[-1])

    def pave(self, x, z, radius):
        """Rings of cobbles."""
        for ring in range(2, int(radius / 1.15) + 1):
            for i in range(6 * ring):
                if self.random.random() < 1.9 - 1.6 * ring * 1.15 / radius:
                    stone = disc(0.56, tone(rgb("#E2D3B8"), self.random.uniform(-0.14, 0.3)), 6).turn(
                        yaw=self.random.uniform(0, 60)
                    )
                    self._details.append(stone.at(0, 0, 1.15 * ring).turn(yaw=60 * i / ring + 11 * ring).at(x, 0.05, z))

    def _sites(self, spacing, reach, likelihood, room):
        steps = range(-int(reach / spacing), int(reach / spacing) + 1)
        for row in steps:
            for column in steps:
                x, z = ((i + self.random.uniform(-0.36, 0.36)) * spacing for i in (column + row % 2 / 2, row))
                spot = self.terrain.spot(x, z)
                if self.random.random() < likelihood(spot) and self._taken(x, z) > room:
                    yield spot

    def scatter(self, kinds, spacing, likelihood, size=(0.8, 1.2), room=0.5, reach=72):
        """Strews models where likelihood(spot) says. Neighbours tend to be of one kind; name a kind twice for more of it."""
        for spot in self._sites(spacing, reach, likelihood, room):
            drift = 0.9 * noise(spot.x / 14, spot.z / 14, 9) + self.random.uniform(-0.22, 0.22)
            self.put_each(kinds[int((drift + 0.5) % 1 * len(kinds))], [(spot.x, spot.z)], size)

    def sprinkle(self, mesh, spacing, likelihood, reach=66):
        """Like scatter, for things so small that they become part of the ground's mesh."""
        variants = [mesh.turn(yaw=(24 * i) % 60 - 24).scale(0.75 + 0.12 * i) for i in range(5)]
        self._details += [
            self.random.choice(variants).at(*spot[:3]) for spot in self._sites(spacing, reach, likelihood, 0)
        ]

    def overgrow(self, trees, flowers):
        """What every place has: woods around it, shrubs along their edge, grass, flowers, reeds and pebbles."""

        def open_ground(s):
            return s.path > 0.5 and s.corn > 0.5 and self.terrain.shore(s) > 0.3

        def wooded(s):
            # On the camera's side the trees stand back, or they would hide the player.
            return (
                open_ground(s)
                and s.path > 2
                and s.corn > 5
                and s.outside > 1.5
                and all(self.terrain.spot(s.x, s.z + d).outside > 0 for d in (5, 10))
            )

        self.scatter(trees, 5.6, lambda s: 0.92 * (s.outside < 20 and wooded(s)), (0.9, 1.35), 2, 76)
        self.scatter(
            ["pine", "fir", "pine", "poplar"], 7, lambda s: 20 <= s.outside < 42 and wooded(s), (1.15, 1.7), 2, 98
        )
        self.scatter(["fir"], 14, lambda s: 0.75 * (s.outside >= 42 and s.z > -70 and wooded(s)), (1.8, 2.6), 2, 160)
        self.scatter(
            ["bush", "bush", "roseBush", "bush", "bush", "mossyRock", "bush"],
            3.1,
            lambda s: (0.8 if s.outside < 3.5 else 0.16) * (0.6 < s.outside < 11 and s.path > 1.6 and open_ground(s)),
            (0.75, 1.3),
            0.3,
        )
        self.scatter(
            flowers,
            2.1,
            lambda s: (0.025 + 0.55 * ramp(noise(s.x / 5, s.z / 5, 6), 0.25, 0.6))
            * (s.outside < 12 and open_ground(s)),
            room=0.2,
            reach=62,
        )
        self.scatter(
            ["reeds"],
            1.5,
            lambda s: 0.75 * (-0.9 < s.water < 0.5 and s.outside < 26 and noise(s.x / 5, s.z / 5, 7) > 0.2),
        )
        self.scatter(
            ["lilyPad", "waterLily"],
            3,
            lambda s: 0.5 * (-5 < s.water < -1.6 and s.outside < 26 and noise(s.x / 7, s.z / 7, 8) > 0.2),
            room=1.5,
        )
        self.scatter(["rock"], 5, lambda s: 0.4 * (-1 < s.water < 0.3 and s.outside < 26), (0.45, 0.9), 1.5)
        self.sprinkle(
            plants.sprig(self.terrain.grass[1]),
            2.1,
            lambda s: (0.85 if s.path < 1.6 else 0.4) * (s.outside < 14 and open_ground(s)),
        )
        self.sprinkle(
            plants.pebbles(),
            4.2,
            lambda s: 0.45 * (s.outside < 12 and s.water > 0.8 and (s.path < -0.5 or self.terrain.shore(s) < -1)),
        )
        self.sprinkle(plants.sprig(STRAW, 1.3).scale(1.7, 1, 1), 1.05, lambda s: s.corn < -0.3)

    def _unwalkable(self, x, z):
        spot = self.terrain.spot(x, z)
        return max(min(max(spot.outside, 0.7 - spot.water), nearest(self._decks, x, z)), -min(self._blocked(x, z), 2))

    def model(self):
        def shade_at(spot):
            return (
                0.15 * ramp(self._shaded(spot.x, spot.z), 2, -0.8)
                + 0.08 * ramp(spot.outside, 0, 10)
                - 0.03 * noise(spot.x / 13, spot.z / 13, 11)
            )

        ground, water = self.terrain.meshes(shade_at)
        for detail in self._details:
            x, _, z = detail.triangles[0][0][0]
            ground[self.terrain.tile(x, z)].triangles += detail.triangles
        nodes = [
            Node(
                "Ground",
                children=[Node(f"Ground{i}", mesh, material=UNSHADOWED) for i, mesh in enumerate(ground.values())],
            ),
            Node(
                "Water", children=[Node(f"Water{i}", mesh, material=RIPPLING) for i, mesh in enumerate(water.values())]
            ),
            Node("Props", children=self._nodes),
            Node(
                "NightLights",
                children=[Node(material.name, mesh, material=material) for material, mesh in self._lights.items()],
            ),
            Node("Walkable", level_mesh(self._unwalkable, HALF_SIZE), hidden=True),
        ]
        poses = [{} for _ in range(LOOP_KEYS + 1)]
        for name, motion in self._motions.items():
            for i, pose in enumerate(poses):
                pose[name + ".at"], pose[name] = motion(360 * i / LOOP_KEYS)
        return Model(nodes, [Clip("Ambience", LOOP_SECONDS, poses, True)])

    def ground_kinds(self, cells=104):
        """A map for footsteps, north up: red is grass, green path, blue sand, and black planks."""

        def pixel(x, z):
            spot = self.terrain.spot(x, z)
            if nearest(self._decks, x, z) < 0:
                return (0, 0, 0, 255)
            return (
                (0, 0, 255, 255)
                if self.terrain.shore(spot) < 0
                else (0, 255, 0, 255)
                if spot.path < 0
                else (255, 0, 0, 255)
            )

        centres = [HALF_SIZE * (2 * (i + 0.5) / cells - 1) for i in range(cells)]
        return picture.encode_pixels([[pixel(x, z) for x in centres] for z in reversed(centres)])


def paddling(radius, start=0):
    return lambda p: (
        (radius * sin(p + start), 0.04 * sin(14 * p), radius * cos(p + start)),
        (0, p + start + 90, 3 * sin(12 * p)),
    )


def pecking(yaw, start=0):
    return lambda p: (
        (0, 0, 0),
        (48 * ramp(sin(5 * p + start), 0.3, 0.7) * (0.8 + 0.2 * sin(50 * p)), yaw + 70 * sin(2 * p + start), 0),
    )


def fluttering(start=0):
    def motion(p):
        q = 3 * p + start
        return (3 * sin(q), 2 + 0.5 * sin(11 * p) + 0.15 * sin(47 * p), 2.2 * cos(q)), (0, q + 90, 38 * sin(64 * p))

    return motion


def rocking(yaw):
    return lambda p: ((0, 0.05 * sin(9 * p), 0), (1.5 * sin(7 * p), yaw + 3 * sin(2 * p), 3 * sin(9 * p)))
