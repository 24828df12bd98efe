"""Things that people have left about: fences, lanterns, gates, chests, a jetty."""
from kit.maths import cos, mix, ramp, sin
from kit.mesh import join, polygon
from kit.model import GLOW, HALO, Clip, Model, Node, grounded
from kit.palette import *
from kit.shapes import ball, beam, box, cone, cylinder, disc, hoop, lathe, lump, prism, tube

from . import plants

FENCE_LENGTH = 3


def barrel():
    return lathe(
        [(0.55, 0), (0.66, 0.3), (0.69, 0.42), (0.69, 1.08), (0.66, 1.2), (0.55, 1.5), (0.46, 1.42), (0, 1.42)],
        [WOOD, IRON, WOOD, IRON, WOOD, DARK_WOOD, PALE_WOOD],
        8,
    )


def bucket():
    handle = tube([(0.45 * cos(a), 0.7 + 0.5 * sin(a), 0) for a in range(0, 181, 45)], 0.035, IRON, 3)
    return (
        lathe(
            [(0, 0), (0.36, 0), (0.42, 0.4), (0.44, 0.52), (0.47, 0.75), (0.39, 0.66), (0, 0.66)],
            [WOOD, WOOD, IRON, WOOD, DARK_WOOD, WATER],
            7,
        )
        + handle
    )


def crate():
    edges = box(0.2, 1.34, 0.2, WOOD).at(0.58, 0, 0.58) + beam((-0.55, 0.1, 0.64), (0.55, 1.2, 0.64), 0.08, WOOD, 0.18)
    return box(1.25, 1.3, 1.25, PALE_WOOD).graded(-0.15, 0) + edges.around(4)


def sack(colour=rgb("#DCC291")):
    return lathe(
        [(0.45, 0), (0.64, 0.3), (0.55, 0.9), (0.2, 1.2), (0.2, 1.28), (0.36, 1.5), (0, 1.4)],
        [colour] * 3 + [RED, colour, colour],
        7,
        True,
    ).graded()


def bell(metal=rgb("#DCE6F0")):
    """Hanging from the origin."""
    profile = [(0, -1.1), (0.8, -1.35), (0.76, -1.2), (0.54, -0.9), (0.46, -0.4), (0.28, -0.14), (0, -0.08)]
    return (
        lathe(profile, metal, 10, True).graded(-0.1, 0.2)
        + ball(0.16, GOLD, 5).at(0, -1.4)
        + hoop(0.14, 0.05, metal, 6).turn(90)
    )


def _fence_post():
    return lathe([(0.22, -0.3), (0.2, 1.5), (0, 1.72)], [WOOD, PALE_WOOD], 4)


def fence():
    """One post and its rails, which reach along +X to the next post."""
    return _fence_post() + join(
        beam((0, y, 0), (FENCE_LENGTH, y + tilt, 0), 0.12, tone(WOOD, 0.18), 0.24)
        for y, tilt in ((0.55, 0.05), (1.15, -0.04))
    )


def picket_fence():
    picket = polygon(
        [(-0.17, -0.2, 0), (0.17, -0.2, 0), (0.17, 1.25, 0), (0, 1.5, 0), (-0.17, 1.25, 0)], CREAM
    ).two_sided()
    return join(picket.at(0.3 + 0.6 * i) for i in range(5)) + box(FENCE_LENGTH, 0.16, 0.12, WALL).at(
        FENCE_LENGTH / 2, 0.75
    )


def glow_pool(radius, colour=rgb("#FFB04A"), strength=0.42):
    """A soft disc of light, lying flat."""
    rings = lathe([(radius * r, 0) for r in (1, 0.65, 0.3, 0)], colour, 12)
    return rings.paint(lambda p, n, c: c[:3] + (strength * ramp((p[0] ** 2 + p[2] ** 2) ** 0.5, radius, 0),))


def lantern():
    post = lathe(
        [(0.42, -0.2), (0.34, 0.5), (0.15, 0.6), (0.12, 3.4), (0.36, 3.55), (0, 3.55)],
        [STONE, STONE, WOOD, DARK_WOOD, DARK_WOOD],
        5,
    )
    glass = lathe([(0.36, 3.55), (0.52, 4.5)], rgb("#FFEDB0"), 4).lit_from_above()
    hood = lathe([(0.64, 4.48), (0.14, 4.85), (0, 5.15)], [rgb("#4E7F7C"), GOLD], 4)
    lights = [
        Node("Flame", lathe([(0.39, 3.56), (0.55, 4.48)], LAMPLIGHT, 4), material=GLOW),
        Node("Pool", glow_pool(5.6).at(0, 0.16), material=HALO),
    ]
    return [Node("Body", post + glass + hood), Node("Lights", children=lights)]


def signpost():
    def board(colour):
        plank = prism([(-0.9, -0.3), (0.8, -0.3), (1.25, 0), (0.8, 0.3), (-0.9, 0.3)], 0.14, colour)
        return plank + join(box(w, 0.07, 0.16, DARK_WOOD).at(-0.05, y) for w, y in ((1.2, 0.05), (0.8, -0.14)))

    return (
        box(0.28, 3.2, 0.28, WOOD)
        + board(PALE_WOOD).turn(-12, 0, 5).at(0.2, 2.65, 0.22)
        + board(WALL).turn(12, 180, 4).at(-0.15, 1.85, 0.22)
        + plants.tuft().at(0.3, 0, 0.3)
    )


def archway():
    """The way to another place, 6 units wide."""
    post = tube([(3.2, -0.3, 0), (3.1, 3, 0), (3.2, 5.3, 0)], [0.4, 0.3, 0.28], BARK, 6) + lump(0.7, STONE, 2).at(
        3.3, 0.1
    )
    lintel = tube(
        [(x, 5.6 - 0.035 * x * x, 0) for x in (-4.2, -4.19, -2, 0, 2, 4.19, 4.2)],
        [0, 0.3, 0.3, 0.3, 0.3, 0.3, 0],
        WOOD,
        6,
    )
    sign = box(2.6, 0.95, 0.16, PALE_WOOD).at(0, 4.25) + box(0.06, 0.4, 0.06, IRON).at(0.9, 5.1).paired()
    sign += join(prism([(-0.28, 0), (0.28, 0), (0, 0.62)], 0.2, DARK_LEAF).at(x, 4.4) for x in (-0.65, 0, 0.65))
    vine = join(
        (lump(r, LEAF, i) + plants.blossom(0.22, PINK, CREAM).at(0, r)).at(x, y)
        for i, (x, y, r) in enumerate(
            ((-3.2, 5.3, 0.75), (-2.2, 5.7, 0.55), (-3.3, 4.2, 0.5), (3.1, 5.4, 0.65), (3.2, 1.2, 0.55))
        )
    )
    return post.paired() + lintel + sign + vine.speckled()


def gate():
    """An archway with two wings, which the clip Open swings back."""
    wing = join(
        box(0.36, 1.9 + 0.16 * i, 0.12, tone(WOOD, 0.15 + 0.08 * (i % 2))).at(-0.35 - 0.56 * i, 0.2) for i in range(5)
    )
    wing += join(box(2.8, 0.22, 0.22, DARK_WOOD).at(-1.4, y) for y in (0.6, 1.6))
    lock = (box(0.7, 0.6, 0.3, GOLD) + hoop(0.22, 0.06, IRON, 8).turn(90).at(0, 0.65)).at(-2.8, 1.0, 0.15)
    swing = Clip(
        "Open",
        0.9,
        [{"LeftWing": (0, a, 0), "RightWing": (0, -a, 0)} for a in (100 * ramp(i, 0, 12) for i in range(13))],
    )
    return Model(
        [
            Node("Body", archway()),
            Node("RightWing", wing, [Node("Lock", lock)], at=(2.85, 0, 0)),
            Node("LeftWing", wing.scale(-1, 1, 1), at=(-2.85, 0, 0)),
        ],
        [swing],
    )


def chest(wood, metal):
    def vault(radius, length, colour):
        return prism([(radius * cos(a), 0.8 * radius * sin(a)) for a in range(0, 181, 30)], length, colour).turn(yaw=90)

    base = (
        box(2.3, 1.0, 1.5, wood).graded(-0.2, 0)
        + box(0.26, 1.01, 1.6, metal).at(0.8).paired()
        + box(2.4, 0.18, 1.6, metal)
    )
    base += box(2.05, 0.03, 1.25, INK).at(0, 1.0)
    lid = (
        vault(0.76, 2.3, tone(wood, 0.1))
        + vault(0.82, 0.26, metal).at(0.8).paired()
        + box(0.42, 0.55, 0.14, metal).at(0, -0.3, 0.8)
        + box(0.1, 0.2, 0.16, INK).at(0, -0.16, 0.81)
    )
    hoard = lump(0.55, GOLD, 1).scale(1.6, 0.5, 0.95).at(0, 1.05).speckled(0.2)
    angles = [0, -6, -2, -12, -45, -85, -112, -118, -110, -104, -107, -108]
    return Model(
        [Node("Body", base), Node("Hoard", hoard), Node("Lid", lid.at(0, 0, 0.75), at=(0, 1.0, -0.75))],
        [
            Clip("Open", 0.8, [{"Lid": (angle, 0, 0)} for angle in angles]),
            Clip("Opened", 1, [{"Lid": (angles[-1], 0, 0)}] * 2, True),
        ],
    )


def decking(length, width=4):
    """Planks at ground level from the origin along +Z, on piles."""
    planks = join(
        box(width + 0.2 * sin(i * 130), 0.2, 0.72, tone(WOOD, 0.2 + 0.1 * sin(i * 100))).at(0, -0.08, 0.4 + 0.8 * i)
        for i in range(round(length / 0.8))
    )
    pile = lathe([(0.26, -2.5), (0.24, 0.9), (0, 0.95)], [DARK_WOOD, PALE_WOOD], 6)
    return planks + join(pile.at(width / 2, 0, 0.4 + (length - 0.8) * i / 3) for i in range(4)).paired()


def bridge(length):
    rail = tube([(2.4, 1.0 + 0.5 * sin(30 * i), 0.4 + (length - 0.8) * i / 6) for i in range(7)], 0.16, WOOD, 5)
    return (
        decking(length, 4.8)
        + (
            rail + join(box(0.2, 0.7, 0.2, DARK_WOOD).at(2.4, 0.8, 0.4 + (length - 0.8) * i / 3) for i in (1, 2))
        ).paired()
    ).at(0, 0, -length / 2)


def boat():
    hull = lathe(
        [(0, -0.3), (0.7, -0.25), (1.05, 0.45), (1.15, 0.75), (0.98, 0.75), (0.75, 0.15), (0, 0.15)],
        [BLUE, BLUE, CREAM, PALE_WOOD, WOOD, DARK_WOOD],
        10,
    )
    hull = hull.turn(yaw=18).warp(lambda p: (p[0] * 1.1, p[1] + 0.25 * p[2] ** 2 * (p[1] > 0.3), p[2] * 2.4))
    return (
        hull
        + join(box(1.9, 0.1, 0.5, PALE_WOOD).at(0, 0.5, z) for z in (-0.9, 0.6))
        + beam((-0.5, 0.65, -1.3), (1.5, 0.95, 1.6), 0.12, PALE_WOOD)
    )


def bench():
    seat = join(box(3.2, 0.14, 0.42, tone(WOOD, 0.2)).at(0, 0.8, z) for z in (-0.22, 0.26)) + box(
        3.2, 0.5, 0.12, tone(WOOD, 0.2)
    ).turn(-12).at(0, 1.25, -0.5)
    return (
        seat
        + (
            box(0.2, 0.8, 0.85, DARK_WOOD).at(1.25) + box(0.18, 1.6, 0.14, DARK_WOOD).turn(-8).at(1.25, 0, -0.45)
        ).paired()
    )


def haystack():
    return lathe([(1.7, -0.1), (1.8, 0.9), (1.45, 1.0), (1.4, 1.9), (1.0, 2.0), (0.7, 2.8), (0, 3.2)], STRAW, 9).rough(
        0.09
    ).graded(-0.2, 0.2).speckled(0.05) + cylinder(0.07, 3.9, BARK, 4)


def cart():
    wheel = (
        (
            lathe([(0.7, 0), (0.9, 0), (0.9, 0.18), (0.7, 0.18), (0.7, 0)], DARK_WOOD, 10)
            + box(1.5, 0.1, 0.12, PALE_WOOD).around(3)
        )
        .turn(roll=-90)
        .at(1.15, 0.9, -0.3)
    )
    bed = box(2.1, 0.8, 3.2, WOOD).graded().at(0, 0.9) + beam((0.8, 1, 1.5), (0.7, 0.35, 3.8), 0.16, DARK_WOOD).paired()
    return wheel.paired() + bed + lump(1.1, STRAW, 2, True).scale(0.95, 0.7, 1.4).at(0, 1.75).speckled()


def scarecrow():
    head = (
        ball(0.5, rgb("#E8CF9A"), 7)
        + ball(0.07, INK, 4).at(0.18, 0.06, 0.46).paired()
        + cone(0.08, 0.35, ORANGE, 4).turn(90).at(0, -0.08, 0.45)
    )
    hat = (
        lathe([(0, 0), (0.85, 0), (0.42, 0.14), (0.36, 0.3), (0, 0.9)], [DARK_WOOD, DARK_WOOD, RED, DARK_WOOD], 7)
        .turn(-22, 0, 10)
        .at(0, 0.3, -0.1)
    )
    arm = (
        tube([(0, 2.45, 0), (1.2, 2.4, 0)], [0.26, 0.2], BLUE, 5)
        + tube([(1.15, 2.4, 0), (1.65, 2.35, 0)], [0.08, 0.24], STRAW, 5).two_sided()
    )
    coat = lathe([(0.5, 0.85), (0.3, 1.3), (0.62, 1.25), (0.4, 2.6), (0, 2.75)], [STRAW, BLUE, BLUE, RED], 6)
    return cylinder(0.09, 1.4, BARK, 4) + coat + arm.paired() + (head + hat).at(0, 3.1)


def bunting(length=12):
    """Pennants between two poles, along x."""

    def string(t):
        return (length * (t - 0.5), 5.4 - 1.1 * sin(180 * t), 0)

    flags = join(
        polygon(
            [
                string((i + 0.1) / 11),
                mix(string((i + 0.5) / 11), (string((i + 0.5) / 11)[0], 0, 0), 0.2),
                string((i + 0.9) / 11),
            ],
            (RED, GOLD, TEAL, CREAM)[i % 4],
        )
        for i in range(11)
    )
    return (
        flags.two_sided().lit_from_above()
        + tube([string(i / 8) for i in range(9)], 0.035, CREAM, 3)
        + cylinder(0.13, 5.6, WOOD, 5).at(length / 2).paired()
    )


def campfire():
    ring = lump(0.36, STONE, 1).at(0, 0.12, 1.15).around(8).speckled()
    flames = join(
        lathe([(0.2, 0.2), (0.34, 0.55), (0, height)], colour, 5).at(x, 0, z)
        for x, z, height, colour in ((0, 0.1, 1.7, GOLD), (0.28, -0.1, 1.2, ORANGE), (-0.28, -0.05, 1.3, ORANGE))
    )
    return [
        Node("Body", ring + disc(1.1, INK).at(0, 0.08) + beam((0.8, 0.1, 0), (0.1, 0.6, 0), 0.22, BARK).around(5)),
        Node("Fire", flames, material=GLOW),
        Node("Lights", glow_pool(5.5, rgb("#FFB45A")).at(0, 0.16), material=HALO),
    ]


def tent():
    cloth = prism([(-2.3, 0), (2.3, 0), (0, 3.3)], 4.4, rgb("#F0D9A8")).graded(-0.15, 0.1)
    stripe = prism([(-2.36, 0), (2.36, 0), (0, 3.38)], 0.5, ROOF)
    return (
        cloth
        + stripe.at(0, 0, 1.4)
        + stripe.at(0, 0, -1.4)
        + polygon([(-1.1, 0, 2.22), (1.1, 0, 2.22), (0, 2.7, 2.22)], INK)
        + cylinder(0.08, 3.9, WOOD, 4).at(0, 0, 2.3)
    )


def standing_stone():
    slab = lathe([(1.05, -0.3), (1.1, 1.6), (0.8, 3.6), (0, 4.1)], rgb("#A9AEB8"), 5).scale(1, 1, 0.65).rough(0.13, 2)
    return slab.graded(-0.25, 0.15).paint(lambda p, n, c: mix(c, DARK_GRASS, 0.7 * ramp(p[1], 1.2, -0.3)))


def models():
    return grounded(
        {
            "barrel": barrel(),
            "crate": crate(),
            "sack": sack(),
            "fence": fence(),
            "fencePost": _fence_post(),
            "picketFence": picket_fence(),
            "lantern": lantern(),
            "signpost": signpost(),
            "archway": archway(),
            "gate": gate(),
            "chest": chest(rgb("#B5622F"), GOLD),
            "trunk": chest(rgb("#5F7F8C"), rgb("#C9A25A")),
            "jetty": decking(12).at(0, 0, -6),
            "bridge": bridge(11.2),
            "boardwalk": bridge(12.8),
            "boat": boat(),
            "bench": bench(),
            "haystack": haystack(),
            "cart": cart(),
            "scarecrow": scarecrow(),
            "bunting": bunting(),
            "campfire": campfire(),
            "tent": tent(),
            "standingStone": standing_stone(),
            "silverBell": bell().at(0, 1.55),
        }
    )
