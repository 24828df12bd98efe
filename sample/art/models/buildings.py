"""Houses, the farm before and after its repair, the well, the stall, the mill and the bell tower."""
import math
import random

from kit.maths import cos, mix, sin
from kit.mesh import join, polygon
from kit.model import GLOW, Clip, Model, Node, grounded
from kit.palette import *
from kit.shapes import ball, beam, box, cone, cylinder, disc, hoop, lathe, lump, prism, tube

from . import crops, plants, props

GLASS = rgb("#7FB4CF")
EAVES = 4.9


def _panel(width, height, colour):
    """Upright and facing +Z."""
    x = width / 2
    return polygon([(-x, 0, 0), (x, 0, 0), (x, height, 0), (-x, height, 0)], colour)


def _arch(width, height):
    radius = width / 2
    return [(-radius, 0), (radius, 0)] + [
        (radius * cos(a), height - radius + radius * sin(a)) for a in range(0, 181, 36)
    ]


def _slope(length, run, rise, colour, rng, holes):
    """One side of a tiled roof, falling from a ridge along x at the origin towards +Z."""
    slant = math.hypot(run, rise)
    rows, columns = max(2, round(slant / 1.15)), max(3, round(length / 1.25))
    step, width = slant / rows, length / columns
    parts = [box(length - 0.1, 0.2, slant - 0.05, tone(DARK_WOOD, -0.55 if holes else 0)).at(0, -0.22, slant / 2)]
    for row in range(rows):
        for column in range(columns + row % 2):
            left, right = (max(0, min(length, (column - row % 2 / 2 + side) * width)) - length / 2 for side in (0, 1))
            top, foot, middle = row * step, (row + 1) * step + 0.06, (left + right) / 2
            if any(math.hypot(middle - x, top - z) < radius for x, z, radius in holes):
                continue
            tile = tone(colour, rng.uniform(-0.07, 0.1))
            if holes and rng.random() < 0.16:
                tile = mix(tile, DARK_GRASS, 0.65)
            edge = [(left, 0.17, foot - 0.16), (middle, 0.19, foot + 0.1), (right, 0.17, foot - 0.16)]
            parts.append(
                polygon(
                    [(left, 0.02, top - 0.2)] + edge + [(right, 0.02, top - 0.2)],
                    [tone(tile, -0.2), tile, tile, tile, tone(tile, -0.2)],
                )
            )
    parts += [
        box(0.2, 0.14, slant, WOOD).at(x + offset, -0.04, slant / 2) for x, _, _ in holes for offset in (-0.8, 0.7)
    ]
    parts.append(box(0.3, 0.5, slant + 0.1, DARK_WOOD).at(length / 2, -0.26, slant / 2).paired())
    return join(parts).turn(math.degrees(math.atan2(rise, run)))


def roof(length, span, rise, colour, holes=()):
    """With its eaves at height 0 and its ridge along x. Holes are (x, distance from the ridge, radius)."""
    rng = random.Random(round(length * 10))
    slopes = join(_slope(length, span / 2, rise, colour, rng, holes).turn(yaw=yaw) for yaw in (0, 180))
    return (
        slopes
        + cylinder(0.27, length + 0.5, tone(colour, -0.18), 5).at(0, -length / 2 - 0.25).turn(roll=90).at(0, 0.06)
    ).at(0, rise)


def _hall(length, depth, rise, wall, tiles, holes=(), eaves=EAVES):
    """Half-timbered walls on a stone footing, under a roof whose ridge runs along x."""
    x, z = length / 2, depth / 2
    gables = prism([(-z, 0), (z, 0), (0, rise)], length, wall).turn(yaw=90).at(0, eaves)
    frame = box(0.42, eaves, 0.42, DARK_WOOD).at(x - 0.1, 0, z - 0.1) + box(0.2, rise - 0.3, 0.3, DARK_WOOD).at(
        x, eaves
    )
    frame += beam((x, eaves, z * 0.55), (x, eaves + rise * 0.5, 0), 0.2, DARK_WOOD)
    footing = box(length + 0.35, 1.2, depth + 0.35, STONE).at(0, -0.4).graded(-0.25, 0.05)
    drop = 0.7 * rise / z
    return (
        box(length, eaves, depth, wall).graded(-0.1, 0)
        + gables
        + footing
        + (frame + frame.scale(1, 1, -1)).paired()
        + box(length + 0.2, 0.32, depth + 0.2, DARK_WOOD).at(0, eaves - 0.3)
        + roof(length + 1.3, depth + 1.4, rise + drop, tiles, holes).at(0, eaves - drop + 0.25)
    )


def _door(colour):
    door = prism(_arch(2.5, 3.85), 0.5, DARK_WOOD) + prism(_arch(2.0, 3.6), 0.6, colour)
    door += _panel(0.05, 3.2, tone(colour, -0.25)).at(0.33, 0.2, 0.31).paired() + ball(0.12, GOLD, 5).at(
        0.68, 1.7, 0.36
    )
    return door + box(2.9, 0.28, 1.3, tone(STONE, 0.15)).at(0, 0, 0.6)


def _window(shutter, bloom):
    window = box(1.6, 1.7, 0.2, CREAM).at(0, -0.15) + _panel(1.3, 1.4, GLASS).graded(-0.3, 0.25).at(0, 0, 0.11)
    window += (_panel(0.1, 1.4, CREAM) + _panel(1.3, 0.1, CREAM).at(0, 0.65)).at(0, 0, 0.17)
    window += box(0.52, 1.6, 0.12, shutter).at(1.08, -0.1, 0.04).paired()
    if not bloom:
        return window
    blooms = join(plants.blossom(0.24, bloom).turn(35).at(x, 0.27, 0.55) for x in (-0.6, 0, 0.6))
    return (
        window
        + box(1.9, 0.42, 0.55, WOOD).at(0, -0.55, 0.32)
        + lump(0.4, LEAF).scale(2.6, 0.8, 0.9).at(0, -0.05, 0.32)
        + blooms
    )


def _boarded_window():
    boards = beam((-0.95, 0.2, 0.2), (0.95, 0.75, 0.2), 0.1, WOOD, 0.34) + beam(
        (-0.9, 1.25, 0.22), (0.95, 0.95, 0.22), 0.1, PALE_WOOD, 0.32
    )
    return (
        box(1.6, 1.7, 0.2, BARK).at(0, -0.15)
        + _panel(1.3, 1.4, INK).at(0, 0, 0.11)
        + boards
        + box(0.52, 1.6, 0.12, TEAL).turn(roll=-16).at(1.0, -0.5, 0.1)
    )


def _on_walls(fitting, places):
    return join(fitting.turn(yaw=yaw).at(x, y, z) for x, y, z, yaw in places)


def _lit(body, windows):
    """The node Lights holds the lit panes, for a scene to show at night."""
    return [
        Node("Body", body),
        Node("Lights", _on_walls(_panel(1.3, 1.4, LAMPLIGHT).at(0, 0, 0.14), windows), material=GLOW),
    ]


def _chimney(height):
    return (
        box(1.15, height, 1.15, rgb("#BDB0A2")).graded()
        + box(1.45, 0.35, 1.45, STONE).at(0, height)
        + box(0.8, 0.04, 0.8, INK).at(0, height + 0.35)
    )


def gabled_house(wall, tiles, trim, bloom):
    """Its gable looks onto the street."""
    windows = [(1.7, 2.0, 4, 0), (3.8, 2.0, 0, 90), (-3.8, 2.0, 0, -90)]
    body = (
        _hall(8, 7.6, 3.7, wall, tiles).turn(yaw=90)
        + _door(trim).at(-1.7, 0, 4)
        + _on_walls(_window(trim, bloom), windows)
    )
    porthole = (cylinder(0.7, 0.2, CREAM) + disc(0.5, GLASS).at(0, 0.21)).turn(90).at(0, 6.3, 4)
    return _lit(body + porthole + _chimney(3.4).at(2, 5.6, -1.5), windows)


def long_house(wall, tiles, trim, bloom):
    windows = [(-3.1, 1.9, 3.2, 0), (3.1, 1.9, 3.2, 0), (5, 2.0, 0, 90), (-5, 2.0, 0, -90)]
    body = (
        _hall(10, 6.4, 3.2, wall, tiles, eaves=5.3)
        + _door(trim).at(0, 0, 3.2)
        + _on_walls(_window(trim, bloom), windows)
    )
    return _lit(body + _chimney(3).at(-3, 6.5, -0.8), windows)


def farm(repaired):
    wall, tiles = (WALL, ROOF) if repaired else (rgb("#C4BBA6"), rgb("#96695A"))
    windows = [(1.6, 1.9, 2.6, 0), (4.7, 1.9, 2.6, 0), (6.5, 2.0, -0.6, 90), (-6.6, 2.0, 0, -90)]
    body = _hall(10, 6.4, 3.1, wall, tiles, () if repaired else ((0.6, 2.2, 1.5), (3.4, 3.8, 1.1))).at(1.5, 0, -0.6)
    body += _hall(8.6, 6, 3.9, wall, tiles, () if repaired else ((-1.8, 2.3, 1.4),), 5.2).turn(yaw=90).at(-3.6)
    if repaired:
        wreath = (
            (hoop(0.55, 0.17, LEAF, 8) + plants.blossom(0.2, GOLD, RED).at(0, 0.19, 0.55).around(4))
            .turn(90)
            .at(-3.6, 6.5, 4.5)
        )
        body += (
            _door(TEAL).at(-3.6, 0, 4.3)
            + _on_walls(_window(TEAL, RED), windows)
            + _chimney(2.8).at(4.2, 6.4, -1.2)
            + wreath
        )
        body += (
            props.barrel().at(0.4, 0, 3.8)
            + plants.sunflower().at(6.6, 0, 3.4)
            + plants.sunflower().scale(0.8).at(5.7, 0, 3.9)
        )
        return _lit(body + crops.pumpkin_fruit(0.55).at(-5.7, 0, 5.1), windows)
    planks = beam((-1.3, 0.8, 0), (1.3, 2.7, 0), 0.12, WOOD, 0.42) + beam(
        (-1.3, 2.5, 0.1), (1.3, 1.2, 0.1), 0.12, PALE_WOOD, 0.42
    )
    body += (_door(rgb("#66807A")) + planks.at(0, 0, 0.4)).at(-3.6, 0, 4.3) + _on_walls(_boarded_window(), windows)
    body += box(1.15, 2, 1.15, STONE).rough(0.15).turn(roll=-9).at(4.2, 6.4, -1.2) + props.barrel().turn(90, 60).at(
        0.6, 0.65, 3.6
    )
    body += join(
        plants.tuft(rgb("#A3AE5A"), 1.5, 5).at(x, 0, z)
        for x, z in ((-6, 4.9), (-1.4, 4.9), (3, 3.4), (5, 3.6), (6.9, 2.6))
    )
    ivy = join(
        lump(0.85 - 0.12 * i, DARK_LEAF, i).scale(1, 1, 0.5).at(-6.3 + 0.35 * (i % 2), 0.6 + 1.05 * i, 4.5)
        for i in range(5)
    )
    return (
        body
        + ivy
        + beam((3, 0, 4.3), (3.2, 3.6, 2.9), 0.5, WOOD, 0.12)
        + join(
            box(0.9, 0.12, 0.7, tiles).turn(8, 50 * i).at(4 + x, 0.05, 4.4 + z * 0.4)
            for i, (x, z) in enumerate(plants.scattered(4, 1.6))
        )
    )


def well():
    """Upgrade1 and Upgrade2 are finery that an upgrade can switch on."""
    stone = (
        prism([(-0.36, 0), (0.36, 0), (0.36, 0.46), (-0.36, 0.46)], 0.5, STONE)
        .warp(lambda p: (p[0] * (1.3 + 0.9 * p[2]), p[1], p[2]))
        .at(0, 0, 1.4)
    )
    rng = random.Random(3)
    wall = join(
        stone.paint(lambda p, n, c, t=rng.uniform(-0.12, 0.22): tone(c, t))
        .turn(yaw=40 * i + 20 * row)
        .at(0, 0.48 * row - 0.05)
        for row in range(3)
        for i in range(9)
    )
    frame = box(0.3, 4.2, 0.3, WOOD).at(1.6, 0.2).paired() + cylinder(0.13, 3.9, DARK_WOOD, 5).at(0, -1.8).turn(
        roll=-90
    ).at(0, 2.9)
    frame += cylinder(0.24, 0.8, STRAW, 6).at(0, -0.4).turn(roll=90).at(0, 2.9) + tube(
        [(2.1, 2.9, 0), (2.15, 2.3, 0.2), (2.6, 2.3, 0.2)], 0.07, IRON, 4
    )
    body = (
        wall
        + cylinder(1.3, 0.95, rgb("#3E93BA"), 9)
        + frame
        + props.bucket().scale(0.8).at(0, 1.65)
        + roof(3.9, 2.7, 1.1, ROOF).at(0, 3.75)
    )
    planter = box(1.7, 0.5, 0.7, WOOD) + plants.flowers(PINK).scale(1.1, 1, 0.6).at(0, 0.35)
    pump = tube([(0, 0, 0), (0, 2.2, 0), (0, 2.45, 0.3), (0, 2.2, 0.75)], 0.15, GOLD, 6, True) + props.barrel().scale(
        0.8
    ).at(0, 0, 0.8)
    return [
        Node("Body", body),
        Node("Upgrade1", planter.turn(yaw=-40).at(-1.5, 0, 1.75) + props.bucket().at(1.6, 0, 1.5)),
        Node("Upgrade2", pump.at(-2.4, 0, -0.6) + props.bell(GOLD).scale(0.4).at(0, 5.65)),
    ]


def stall():
    def stripe(i):
        colour, left, right = (RED, CREAM)[i % 2], -3.15 + 0.9 * i, -2.25 + 0.9 * i
        curve = [(5.5, -1.9), (5.35, -0.6), (4.9, 0.5), (4.5, 0.9)]
        cloth = join(
            polygon([(left, *a), (left, *b), (right, *b), (right, *a)], colour) for a, b in zip(curve, curve[1:])
        )
        return cloth + polygon(
            [(left + 0.45 - 0.45 * cos(a), 4.5 - 0.45 * sin(a), 0.9) for a in range(0, 181, 45)], colour
        )

    posts = (box(0.24, 4.6, 0.24, WOOD).at(2.9, 0, 0.6) + box(0.24, 5.4, 0.24, WOOD).at(2.9, 0, -1.7)).paired()
    counter = join(box(0.9, 1.3, 1.6, tone(WOOD, 0.08 * (i % 2))).at(-2.3 + 0.92 * i, 0, 1) for i in range(6)) + box(
        6.1, 0.18, 2, PALE_WOOD
    ).at(0, 1.3, 1)
    wares = (ball(0.25, RED, 5), crops.carrot_root().scale(0.8).turn(80).at(0, 0.1, 0.2), ball(0.26, rgb("#A5CF55"), 5))
    trays = join(
        (box(1.6, 0.3, 1.3, DARK_WOOD) + join(ware.at(x, 0.4, z * 0.7) for x, z in plants.scattered(5, 0.65)))
        .turn(14)
        .at(1.9 * (i - 1), 1.6, 1.2)
        for i, ware in enumerate(wares)
    )
    stock = (
        props.crate().at(-3.9, 0, 0.6)
        + crops.pumpkin_fruit(0.55).at(-3.9, 1.3, 0.6)
        + props.sack().at(3.8, 0, 1)
        + props.barrel().at(3.9, 0, -0.6)
    )
    return join(stripe(i) for i in range(7)).two_sided() + posts + counter + trays + stock


def windmill():
    tower = lathe(
        [(3.5, -0.5), (3.4, 1.4), (3.2, 1.4), (2.3, 9), (2.9, 8.9), (2.0, 10.8), (0, 12.4)],
        [STONE, STONE, WALL, DARK_WOOD, ROOF, ROOF],
        8,
    )
    windows = [(0, 5, 2.62, 0)]
    body = (
        tower.graded(-0.1, 0.05)
        + _door(BLUE).at(0, 0, 3.05)
        + _on_walls(_window(BLUE, None), windows)
        + cylinder(0.3, 2, DARK_WOOD, 6).turn(90).at(0, 9.3, 1.9)
    )
    sail = (
        box(0.24, 6.2, 0.2, DARK_WOOD)
        + box(1.5, 4.6, 0.06, CREAM).at(0.85, 1.4)
        + join(box(1.7, 0.1, 0.14, WOOD).at(0.85, 1.4 + 1.5 * i) for i in range(4))
    )
    sails = Node("Sails", join(sail.turn(roll=90 * i + 25) for i in range(4)) + ball(0.5, ROOF, 6), at=(0, 9.3, 3.9))
    return _lit(body, windows) + [sails]


def bell_tower():
    """Bell is missing until the story brings it home."""
    frame = (
        beam((1.3, 0.4, 1), (1.05, 5.2, 0.8), 0.32, WOOD)
        + beam((1.3, 0.4, -1), (1.05, 5.2, -0.8), 0.32, WOOD)
        + beam((1.25, 1, 1), (1.15, 3, -0.9), 0.18, DARK_WOOD)
    ).paired()
    body = (
        cylinder(2.3, 0.25, tone(STONE, 0.2))
        + cylinder(1.9, 0.5, STONE)
        + frame
        + box(2.6, 0.3, 2, DARK_WOOD).at(0, 5.05)
    )
    body += (
        prism([(-1.3, 0), (1.3, 0), (0, 1.3)], 1.9, WALL).at(0, 5.35)
        + roof(2.7, 3.7, 1.9, TEAL).turn(yaw=90).at(0, 5.0)
        + cone(0.16, 1, GOLD, 4).at(0, 7.1)
    )
    swing = Clip("Ring", 1.6, [{"Bell": (0, 0, 28 * sin(22.5 * i))} for i in range(17)], True)
    return Model(
        [
            Node("Body", body + cylinder(0.05, 0.9, IRON, 4).at(0, 4.2)),
            Node("Bell", props.bell().scale(0.95), at=(0, 4.25, 0)),
        ],
        [swing],
    )


def cabin():
    logs = join(plants.log(8.2, 0.42).at(0, 0.7 * i, z) for i in range(6) for z in (-2.7, 2.7))
    logs += join(plants.log(6.6, 0.42).turn(yaw=90).at(3.4, 0.7 * i + 0.35) for i in range(6)).paired()
    gables = prism([(-2.9, 0), (2.9, 0), (0, 2.6)], 7, WOOD).turn(yaw=90).at(0, 4.4) + box(6.6, 4.5, 5.2, DARK_WOOD)
    windows = [(1.6, 1.7, 3.1, 0)]
    fittings = (
        _door(DARK_LEAF).at(-1.5, 0, 2.95) + _on_walls(_window(DARK_LEAF, GOLD), windows) + _chimney(3).at(2, 4.8, -0.9)
    )
    return _lit(logs + gables + fittings + roof(8.6, 7.2, 3, rgb("#6E9A4E")).at(0, 4.25), windows)


def models():
    return grounded(
        {
            "farm": farm(True),
            "farmRuined": farm(False),
            "well": well(),
            "stall": stall(),
            "windmill": windmill(),
            "bellTower": bell_tower(),
            "cabin": cabin(),
            "houseRed": gabled_house(WALL, ROOF, BLUE, PINK),
            "houseBlue": gabled_house(rgb("#FBEFD9"), rgb("#5B83B5"), GOLD, RED),
            "cottage": long_house(rgb("#F8DFC0"), rgb("#DDAE55"), GREEN, VIOLET),
            "cottageRed": long_house(WALL, rgb("#D06E45"), RED, CREAM),
        }
    )
