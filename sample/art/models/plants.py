"""Trees, bushes, flowers, rocks and what else grows wild."""
import random

from kit.maths import cos, mix, ramp, sin
from kit.mesh import join, polygon
from kit.model import FOLIAGE, HERBS, Node, grounded
from kit.palette import *
from kit.shapes import ball, cone, disc, lathe, leaf, lump, tube


def scattered(count, radius, seed=0):
    """(x, z) points spread evenly over a disc, as seeds are in a sunflower."""
    spiral = [(radius * ((i + 0.5) / count) ** 0.5, 137.5 * i + 50 * seed) for i in range(count)]
    return [(r * sin(angle), r * cos(angle)) for r, angle in spiral]


def _trunk(height, radius, colour=BARK, bend=0.25):
    points = [(0, -0.4, 0), (0, 0.55, 0), (bend, height * 0.6, 0), (0, height, 0)]
    return tube(points, [radius * 1.75, radius, radius * 0.8, radius * 0.65], colour, 6).graded(-0.15, 0)


def _foliage(clumps, shade, light, seed):
    """Clumps (x, y, z, radius), coloured from shade below to light above. Faces buried in another clump are left out."""

    def buried(p):
        return any(
            (p[0] - x) ** 2 + ((p[1] - y) / 0.85) ** 2 + (p[2] - z) ** 2 < (0.74 * r - 0.25 * (r < 1.25)) ** 2
            for x, y, z, r in clumps
        )

    low, high = min(y - r for _, y, _, r in clumps), max(y + r for _, y, _, r in clumps)
    crown = join(
        lump(r, shade, seed + i, r > 1.25, 0.08).scale(1, 0.85, 1).at(x, y, z).keep(lambda p: not buried(p))
        for i, (x, y, z, r) in enumerate(clumps)
    )
    return crown.paint(lambda p, n, c: mix(shade, light, 0.75 * ramp(p[1], low, high) + 0.25 * max(0, n[1]))).speckled(
        0.035, seed
    )


def oak(shade=DARK_LEAF, light=rgb("#9AD05C"), seed=1):
    clumps = [(0, 6.5, 0, 2.7), (-2.0, 5.0, 0.6, 1.9), (1.9, 5.2, 0.8, 1.8), (0.2, 4.9, -1.9, 1.9)]
    return (
        _trunk(4.6, 0.55)
        + tube([(0.1, 2.4, 0), (1.6, 4.3, 0.6)], [0.28, 0.18], BARK, 4)
        + _foliage(clumps, shade, light, seed)
    )


def _fruit_tree(shade, light, fruit):
    tree = _trunk(3.2, 0.38) + _foliage(
        [(0, 4.5, 0, 2.2), (-1.4, 3.7, 0.5, 1.4), (1.4, 3.8, -0.4, 1.4)], shade, light, 9
    )
    return tree + join(
        fruit.at(0, 2.22).turn(85 - 19 * (i % 4), 137.5 * i).scale(1, 0.86, 1).at(0, 4.5) for i in range(9)
    )


def birch():
    heights = [-0.3, 0.9, 1.1, 2.0, 2.15, 3.0, 3.2, 5.0]
    trunk = tube(
        [(0.15 * sin(y * 70), y, 0) for y in heights],
        [0.34 - 0.03 * y for y in heights],
        [CREAM, IRON] * 3 + [CREAM],
        5,
    )
    crown = _foliage(
        [(0, 5.2, 0, 1.8), (0.7, 4.0, 0.6, 1.2), (-0.8, 4.3, -0.5, 1.2), (0.1, 6.5, 0, 1.1)],
        rgb("#6FA844"),
        rgb("#CFE26E"),
        4,
    )
    return trunk + crown.at(0, -3).scale(1, 1.25, 1).at(0, 3.2)


def pine(colour=PINE, tiers=4):
    tree = tube([(0, -0.4, 0), (0, 2.2, 0)], [0.6, 0.35], BARK, 5)
    for i in range(tiers):
        radius = 2.7 - 1.75 * i / (tiers - 1)
        tier = lathe([(radius * 1.08, 0), (0, 2.9 - 0.2 * i)], tone(colour, 0.04 * i), 14, ribs=0.24)
        tree += (
            tier.rough(0.1, i).turn(yaw=41 * i).paint(lambda p, n, c: tone(c, 0.12 - 0.14 * p[1])).at(0, 1.6 + 1.5 * i)
        )
    return tree


def poplar():
    crown = lathe([(0, 1.3), (1.2, 2.1), (1.55, 3.8), (1.25, 5.8), (0.65, 7.5), (0, 8.6)], rgb("#67AE4C"), 7)
    return _trunk(2, 0.32) + crown.rough(0.16).graded(-0.3, 0.25).speckled(0.04)


def willow():
    shade, light = rgb("#5C9B55"), rgb("#B7DB78")
    strand = lathe([(0, -3.3), (0.55, -1.6), (0.8, 0), (0, 0.8)], mix(shade, light, 0.45), 5).graded(-0.15, 0.1)
    curtain = join(strand.scale(1, 0.8 + 0.13 * (i % 3), 1).at(0, 5.0, 2.7).turn(yaw=36 * i) for i in range(10))
    return (
        _trunk(5, 0.65, bend=0.6)
        + _foliage([(0, 5.6, 0, 3.0)], shade, light, 3).at(0, -5.6).scale(1, 0.7, 1).at(0, 5.7)
        + curtain
    )


def bush(shade=DARK_LEAF, light=rgb("#8CC95A"), seed=2):
    clumps = [(0, 0.6, 0, 1.26), (-1.0, 0.4, 0.3, 0.85), (0.95, 0.35, 0.4, 0.8)]
    return _foliage(clumps, shade, light, seed).keep(lambda p: p[1] > -0.05)


def dotted(shrub, dot, count):
    """A bush with flowers or berries on top."""
    return shrub + join(
        dot.at(0, 1.27).turn(18 + 62 * i / count, 137.5 * i).scale(1, 0.87, 1).at(0, 0.6) for i in range(count)
    )


def blossom(radius, colour, heart=GOLD, petals=5):
    """Facing up."""
    half = 170 / petals
    petal = polygon(
        [(0, 0, 0)]
        + [
            (r * sin(a), 0.15 * radius, r * cos(a))
            for r, a in ((0.8 * radius, -half), (1.1 * radius, 0), (0.8 * radius, half))
        ],
        colour,
    )
    return petal.around(petals) + disc(0.36 * radius, heart, 5).at(0, 0.14 * radius)


def _blade(height, width, lean, colour, tip=0.3):
    return polygon([(-width, 0, 0), (width, 0, 0), (0, height, lean)], [tone(colour, -0.12)] * 2 + [tone(colour, tip)])


def tuft(colour=GRASS, height=0.75, blades=4):
    return (
        join(
            _blade(height * (1 - 0.16 * (i % 3)), 0.12, 0.3, colour).at(0, 0, 0.1).turn(yaw=137.5 * i)
            for i in range(blades)
        )
        .two_sided()
        .lit_from_above()
    )


def sprig(colour, height=0.85):
    """A tuft that can only be seen from -Z, where the camera is, for a third of the triangles."""
    blades = (
        _blade(height * tall, 0.11, -0.15, colour, 0.1).turn(0, 180, lean).at(lean / 170)
        for tall, lean in ((0.7, -22), (1, 3), (0.8, 22))
    )
    return join(blades).lit_from_above()


def flowers(colour, heart=GOLD):
    heads = join(
        blossom(0.27, colour, heart).turn(14, 120 * i).at(x, 0.42 + 0.13 * i, z)
        for i, (x, z) in enumerate(scattered(3, 0.65))
    )
    return heads.lit_from_above() + _blade(0.85, 0.2, 0, DARK_GRASS).turn(-60).around(3, 20).lit_from_above()


def sunflower():
    head = blossom(0.55, GOLD, DARK_WOOD, 9).two_sided().turn(52).at(0, 2.5, 0.2)
    return (
        tube([(0, 0, 0), (0, 1.9, -0.05), (0, 2.45, 0.14)], 0.06, DARK_LEAF, 3)
        + head
        + leaf(0.8, 0.5, LEAF).turn(-20).at(0, 1.2).around(2, 70)
    )


def fern():
    return join(leaf(1.3 + 0.2 * (i % 2), 0.5, rgb("#58A552"), 0.4).turn(-42, 60 * i) for i in range(6))


def reeds():
    heads = join(
        tube(
            [(x, 0, z), (x * 1.4, 1.5, z), (x * 1.4, 1.55, z), (x * 1.5, 2.05, z), (x * 1.5, 2.15, z)],
            [0.03, 0.03, 0.1, 0.1, 0],
            [DARK_LEAF] + [DARK_WOOD] * 3,
            3,
        )
        for x, z in scattered(2, 0.5)
    )
    return heads + tuft(rgb("#79AE4E"), 1.9, 6).scale(1.2, 1, 1.2)


def lily_pad(flowering):
    pad = disc(0.75, LEAF, 9).keep(lambda p: p[2] < 0.42) + disc(0.45, tone(LEAF, -0.15), 7).at(1.2, 0, 0.5)
    return (
        pad + leaf(0.4, 0.26, PINK, -0.3).turn(-25).around(6).at(0, 0.05) + cone(0.1, 0.2, GOLD, 4).at(0, 0.05)
        if flowering
        else pad
    )


def mushroom(cap=RED, spotted=True):
    shape = lathe([(0.19, 0), (0.13, 0.5), (0.5, 0.45), (0.42, 0.72), (0, 0.88)], [CREAM, WALL, cap, cap], 7)
    spots = join(disc(0.075, CREAM, 5).at(0, 0.47).turn(22 + 24 * (i % 2), 72 * i).at(0, 0.38) for i in range(5))
    return shape + spots if spotted else shape


def rock(seed=1, moss=0.0):
    stone = lump(1.2, STONE, seed, roughness=0.2).scale(1.15, 0.8, 1).at(0, 0.35) + lump(0.55, STONE, seed + 1).at(
        1.2, 0.1, -0.6
    )
    return (
        stone.graded(-0.25, 0.15).speckled(0.04).paint(lambda p, n, c: mix(c, DARK_GRASS, moss * ramp(n[1], 0.6, 0.9)))
    )


def boulder(seed=5):
    stone = lump(2.6, rgb("#A3A3A6"), seed, True, 0.14).scale(1.1, 0.85, 0.95).at(0, 0.8).keep(lambda p: p[1] > -0.6)
    return stone.graded(-0.3, 0.15).speckled(0.05).paint(lambda p, n, c: mix(c, GRASS, 0.85 * ramp(n[1], 0.8, 0.92)))


def pebbles(seed=0):
    rng = random.Random(seed)
    return join(
        cone(0.16 + 0.16 * rng.random(), 0.12, tone(PATH, rng.choice((-0.18, 0.3))), 5).at(x, 0, z)
        for x, z in scattered(3, 0.8, seed)
    )


def log(length=2.2, radius=0.3):
    """Lying along x."""
    profile = [
        (0, 0),
        (radius * 0.78, 0),
        (radius, 0.03),
        (radius, length - 0.03),
        (radius * 0.78, length),
        (0, length),
    ]
    return (
        lathe(profile, [PALE_WOOD, BARK, WOOD, BARK, PALE_WOOD], 6).at(0, -length / 2).turn(roll=90).at(0, radius * 0.9)
    )


def stump(radius=0.7, height=0.9):
    profile = [
        (radius * 1.5, -0.1),
        (radius * 1.05, height * 0.35),
        (radius, height),
        (radius * 0.82, height),
        (radius * 0.45, height),
        (0, height),
    ]
    return lathe(profile, [BARK, BARK, WOOD, PALE_WOOD, tone(PALE_WOOD, -0.1)], 10, ribs=0.1).graded(-0.15, 0.03)


TREES = {
    "oak": oak,
    "maple": lambda: oak(rgb("#C9632F"), rgb("#F7C04A"), 6),
    "birch": birch,
    "poplar": poplar,
    "willow": willow,
    "appleTree": lambda: _fruit_tree(DARK_LEAF, rgb("#8FCB58"), ball(0.24, RED, 5)),
    "cherryTree": lambda: _fruit_tree(rgb("#DD7FA2"), rgb("#FFD6E0"), blossom(0.34, CREAM, PINK).at(0, 0.06)),
    "pine": pine,
    "fir": lambda: pine(rgb("#4C9550"), 3),
}


def models():
    herbs = {
        "fern": fern(),
        "reeds": reeds(),
        "lilyPad": lily_pad(False),
        "waterLily": lily_pad(True),
        "daisies": flowers(CREAM),
        "poppies": flowers(RED, INK),
        "buttercups": flowers(rgb("#FFD94A"), ORANGE),
        "violets": flowers(VIOLET, CREAM),
    }
    return grounded(
        {
            **{name: [Node("Body", make(), material=FOLIAGE)] for name, make in TREES.items()},
            **{name: [Node("Body", mesh, material=HERBS)] for name, mesh in herbs.items()},
            "bush": bush(),
            "roseBush": dotted(bush(seed=5), blossom(0.24, PINK, CREAM), 8),
            "sunflower": sunflower(),
            "rock": rock(),
            "mossyRock": rock(3, 0.8),
            "boulder": boulder(),
            "stump": stump(),
            "fallenLog": log(4.6, 0.6),
        }
    )
