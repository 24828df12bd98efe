"""The player and the three villagers. They share one rig, so the player's clips move them all."""
import math
from dataclasses import dataclass, field

import faces
from kit.maths import cos, sin, unit
from kit.mesh import Mesh, join, polygon
from kit.model import Material, Model, Node
from kit.palette import *
from kit.shapes import ball, box, cylinder, hoop, lathe, leaf, tube

from .clips import clips
from .plants import blossom

HEAD = (0.74, 0.66, 0.68)  # radii
HEAD_HEIGHT = 0.6  # of its middle above the neck


@dataclass
class Outfit:
    skin: tuple
    sleeve: tuple
    forearm: tuple
    trousers: tuple
    boots: tuple
    head: Mesh  # about the head's middle
    torso: Mesh  # from the hips up
    hips: Mesh = field(default_factory=Mesh)


def _on_head(yaw, pitch, lift=1.0):
    direction = (sin(yaw) * cos(pitch), sin(pitch), cos(yaw) * cos(pitch))
    return tuple(d * r * lift for d, r in zip(direction, HEAD))


def _head_patch(grid, colour):
    """A smooth sheet through rows of points around the head."""
    quads = (
        [low[k], low[k + 1], high[k + 1], high[k]] for low, high in zip(grid, grid[1:]) for k in range(len(low) - 1)
    )
    return join(polygon(quad, colour, [unit(p) for p in quad]) for quad in quads)


def _face_part(name, frame, pitches, lift):
    def uv_of(p):
        return (
            0.5 - math.degrees(math.atan2(p[0] / HEAD[0], p[2] / HEAD[2])) / 108,
            0.44 - math.degrees(math.asin(p[1] / HEAD[1] / lift)) / 108,
        )

    patch = _head_patch([[_on_head(yaw, pitch, lift) for yaw in range(-54, 55, 18)] for pitch in pitches], (1, 1, 1, 1))
    material = Material(name, blended=True, picture=faces.frame(frame), uv_of=uv_of)
    return Node(name, patch, at=(0, HEAD_HEIGHT, 0), material=material)


def _hair(colour, fringe=36, nape=-42):
    """A cap of hair whose edge runs from the forehead past the ears to the nape."""

    def edge(yaw):
        away = abs(yaw)
        return fringe - away * 0.1 if away <= 45 else max(nape, fringe - (away - 45) * 1.05)

    rows = [(0, 0.97), (0.02, 1.1), (0.3, 1.12), (0.55, 1.12), (0.8, 1.11), (1, 1.1)]
    yaws = [22.5 * k for k in range(-8, 9)]
    return _head_patch(
        [[_on_head(y, edge(y) + (90 - edge(y)) * t, lift) for y in yaws] for t, lift in rows], colour
    ).graded(-0.15, 0.1)


def _lock(colour, yaw, pitch, sweep, size=0.15):
    """A lock of hair that ends in a point at (yaw, pitch)."""
    points = [
        _on_head(yaw - sweep * t, pitch + 40 * t, lift) for t, lift in ((1, 1.0), (0.6, 1.06), (0.25, 1.08), (0, 1.06))
    ]
    return tube(points, [size * 0.8, size, size * 0.7, 0], colour, 6, True)


def _trunk(colours, girth=1.0):
    """Seat, waist, belly and chest, each in a colour."""
    profile = [
        (0, -0.14),
        (0.36, -0.08),
        (0.45, 0.14),
        (0.45, 0.26),
        (0.43, 0.55),
        (0.37, 0.84),
        (0.2, 0.99),
        (0, 1.02),
    ]
    seat, waist, belly, chest = colours
    return lathe(profile, [seat, seat, waist, belly, chest, chest, chest], 12, True).scale(girth, 1, girth * 0.82)


def _strap(x, colour, girth=1.0, width=0.055):
    path = [(0.45, 0.36), (0.8, 0.29), (0.96, 0.1), (0.96, -0.1), (0.8, -0.29), (0.3, -0.36)]
    return tube([(x, y, z * girth) for y, z in path], width, colour, 4, True)


def _button(x, y, z, colour=GOLD):
    return ball(0.05, colour, 5).at(x, y, z)


def _player():
    hair, denim, shirt = rgb("#8B4F2B"), rgb("#4A7FC1"), rgb("#FFF1D6")
    crown, brim = rgb("#E9663F"), rgb("#D2532F")
    cap = lathe([(0.77, 0), (0.77, 0.14), (0.65, 0.38), (0.36, 0.52), (0, 0.56)], [brim] + [crown] * 3, 14, True)
    cap += lathe([(0, 0), (0.77, 0)], brim, 14)  # the underside, which close-ups show
    cap += ball(0.5, brim, 10).scale(1.1, 0.12, 0.9).turn(-6).at(0, 0.06, 0.66)
    cap += leaf(0.42, 0.3, LEAF).turn(-48, 90).at(0, 0.62).paired() + cylinder(0.035, 0.14, LEAF, 4).at(0, 0.54)
    locks = join(
        _lock(hair, *lock)
        for lock in ((-40, 18, -14), (-12, 25, -22), (18, 27, -18), (46, 16, 12), (68, -14, 4), (-68, -14, -4))
    )
    bib = box(0.46, 0.34, 0.1, denim).turn(-9).at(0, 0.42, 0.33) + box(0.22, 0.14, 0.04, tone(denim, 0.25)).turn(-9).at(
        0, 0.46, 0.39
    )
    scarf = hoop(0.25, 0.09, GOLD, 10).at(0, 0.97, 0.02) + ball(0.13, GOLD, 6).scale(1.1, 1, 0.5).at(0, 0.85, 0.3)
    torso = (
        _trunk([denim, denim, denim, shirt]) + bib + scarf + (_strap(0.2, denim) + _button(0.18, 0.72, 0.36)).paired()
    )
    skin = rgb("#FAD0A8")
    return Outfit(
        skin, shirt, skin, denim, DARK_WOOD, _hair(hair) + locks + cap.turn(-24, 0, 4).at(0, 0.33, -0.12), torso
    )


def _gardener():
    hair, dress, apron = rgb("#E4E0E6"), rgb("#D9718C"), CREAM
    head = _hair(hair, 42) + (_lock(hair, 52, 12, 48, 0.19) + ball(0.22, hair, 7).at(0.66, -0.12, -0.16)).paired()
    hat = lathe(
        [
            (0, 0.02),
            (0.6, 0),
            (1.08, -0.04),
            (1.1, 0.03),
            (0.64, 0.1),
            (0.61, 0.25),
            (0.52, 0.44),
            (0.3, 0.54),
            (0, 0.56),
        ],
        [tone(STRAW, -0.2), tone(STRAW, -0.1), STRAW, tone(STRAW, 0.15), PINK, STRAW, STRAW, STRAW],
        20,
        True,
    )
    hat += blossom(0.24, CREAM).turn(60, 35).at(0.4, 0.27, 0.56) + blossom(0.17, RED).turn(60, 65).at(0.63, 0.24, 0.3)
    head += ball(0.3, hair, 8).at(0, -0.25, -0.72) + hat.turn(-27, 0, -5).at(0, 0.44, -0.2)
    head += hoop(0.205, 0.02, rgb("#B9803A"), 12).turn(90, 16).at(0.28, -0.04, 0.67).paired()
    skirt = lathe(
        [(0, -0.4), (0.66, -0.52), (0.66, -0.42), (0.58, -0.1), (0.44, 0.24)], [dress, CREAM, dress, dress], 12, True
    )
    front = lathe([(0.68, -0.38), (0.61, -0.08), (0.47, 0.25)], apron, 12, True).keep(lambda p: p[2] > abs(p[0]))
    hips = (skirt + front + box(0.3, 0.2, 0.05, GREEN).turn(-18).at(0, -0.2, 0.62)).scale(1, 1, 0.88)
    torso = _trunk([dress, apron, dress, dress]) + box(0.44, 0.46, 0.1, apron).turn(-7).at(0, 0.26, 0.34)
    torso += (_strap(0.19, apron) + ball(0.14, apron, 6).scale(1.3, 0.8, 0.5).at(0.16, 0.22, -0.42)).paired()
    skin = rgb("#F7CDAE")
    return Outfit(skin, dress, skin, CREAM, DARK_LEAF, head, torso + hoop(0.22, 0.07, apron, 10).at(0, 0.98), hips)


def _merchant():
    hair, coat, shirt = rgb("#3A2A2A"), rgb("#8A55A8"), CREAM
    cap = lathe(
        [(0.6, 0), (0.64, 0.13), (0.84, 0.24), (0.76, 0.44), (0.4, 0.56), (0, 0.58)],
        [GOLD, coat, coat, coat, coat],
        12,
        True,
    )
    cap += tube(
        [(0.62, 0.1, 0.25), (0.82, 0.5, 0.1), (0.86, 0.85, -0.2), (0.7, 1.0, -0.55)],
        [0.03, 0.13, 0.14, 0],
        TEAL,
        5,
        True,
    )
    whisker = tube(
        [(0, -0.2, 0.68), (0.15, -0.23, 0.66), (0.3, -0.25, 0.6), (0.44, -0.15, 0.57)],
        [0.03, 0.06, 0.045, 0],
        hair,
        6,
        True,
    )
    head = (
        _hair(hair, 44)
        + (whisker + _lock(hair, 70, -16, 0, 0.09)).paired()
        + cap.turn(-18, 0, 9).at(-0.04, 0.43, -0.12)
    )
    waistcoat = lathe([(0.5, 0.02), (0.48, 0.3), (0.46, 0.56), (0.4, 0.85), (0.23, 1.0)], coat, 12, True).keep(
        lambda p: p[2] < 0.2 or abs(p[0]) > 0.16
    )
    torso = _trunk([INK, RED, shirt, shirt], 1.22) + waistcoat.two_sided().scale(1.22, 1, 1.02)
    torso += (
        join(_button(0, y, z) for y, z in ((0.38, 0.44), (0.56, 0.42)))
        + ball(0.11, GOLD, 6).scale(1.2, 0.8, 0.5).at(0.11, 0.85, 0.36).paired()
    )
    purse = lathe([(0, -0.34), (0.17, -0.26), (0.17, -0.1), (0.06, 0), (0.12, 0.08)], GOLD, 7, True).at(0.45, 0.1, 0.36)
    return Outfit(rgb("#D9A070"), shirt, shirt, rgb("#54466B"), rgb("#B5622F"), head, torso, purse)


def _forester():
    hair, tunic, felt = rgb("#D2662B"), rgb("#D8B273"), rgb("#2F7D5B")
    opening = [(0.72, 0.4), (0.84, 0.36), (0.9, 0.12), (0.87, -0.2), (0.68, -0.58), (0.3, -0.84), (0, -1.16)]
    hood = (
        lathe([(radius, -z) for radius, z in opening], [tone(felt, 0.35)] + [felt] * 5, 18, True)
        .turn(-90)
        .scale(1, 0.96, 1)
        .turn(4)
    )
    braid = join(
        ball(0.17 - 0.015 * i, hair, 6).at(0.52 - 0.05 * i, -0.46 - 0.19 * i, 0.36 + 0.03 * i) for i in range(4)
    )
    locks = join(_lock(hair, *lock) for lock in ((-50, 6, -26), (-22, 22, -30), (14, 28, -16), (50, 8, 20)))
    feather = tube([(-0.75, 0.35, 0.1), (-0.92, 0.7, -0.05), (-0.9, 1.05, -0.3)], [0.03, 0.11, 0], GOLD, 5, True)
    cape = lathe([(0.7, 0.52), (0.66, 0.62), (0.56, 0.9), (0.2, 1.06)], [tone(felt, 0.35), felt, felt], 12, True).scale(
        1, 1, 0.72
    )
    torso = _trunk([tunic, DARK_WOOD, tunic, tunic]) + cape.two_sided() + ball(0.085, GOLD, 6).at(0, 0.8, 0.43)
    torso += box(0.2, 0.17, 0.06, GOLD).at(0, 0.115, 0.36)
    hem = lathe([(0.56, -0.26), (0.45, 0.14)], tunic, 12, True).scale(1, 1, 0.85) + ball(0.22, WOOD, 7).scale(
        0.7, 1, 1.1
    ).at(-0.52, -0.08, 0.2)
    skin = rgb("#F5C29B")
    return Outfit(
        skin,
        felt,
        WOOD,
        tone(felt, -0.35),
        DARK_WOOD,
        _hair(hair) + locks + hood.two_sided().at(0, 0.03, -0.03) + braid + feather,
        torso,
        hem,
    )


def _limb(top, bottom, length, colour):
    return lathe(
        [(0, -length - bottom), (bottom, -length), (top, 0), (top * 0.7, top * 0.7), (0, top)], colour, 8, True
    )


def _arm(outfit, side, x):
    forearm = _limb(0.125, 0.11, 0.26, outfit.forearm) + ball(0.155, outfit.skin, 8).at(0, -0.38)
    hand = Node(side + "Hand", at=(0, -0.38, 0))
    return Node(
        side + "Arm",
        _limb(0.17, 0.145, 0.33, outfit.sleeve),
        [Node(side + "Forearm", forearm, [hand], at=(0, -0.36, 0))],
        at=(0.48 * x, 0.78, 0),
        turn=(0, 0, 14 * x),
    )


def _leg(outfit, side, x):
    boot = lathe([(0.17, -0.44), (0.165, -0.2), (0.2, -0.18), (0.2, -0.1), (0, -0.1)], outfit.boots, 8, True)
    boot += ball(0.2, outfit.boots, 8).scale(0.98, 0.72, 1.45).at(0, -0.38, 0.08)
    shin = Node(side + "Shin", _limb(0.16, 0.15, 0.12, outfit.trousers) + boot, at=(0, -0.43, 0))
    return Node(side + "Leg", _limb(0.21, 0.17, 0.4, outfit.trousers), [shin], at=(0.22 * x, 0, 0))


def _rig(outfit):
    """The skull stops where the hair covers it."""
    skull = (
        ball(1, outfit.skin, 18).keep(lambda p: p[1] < 0.8 and (p[2] > -0.35 or p[1] < -0.4)).scale(*HEAD)
        + ball(0.14, outfit.skin, 6).scale(0.7, 1, 0.8).at(0.74, -0.1, 0.04).paired()
    )
    skull += ball(0.07, tone(outfit.skin, -0.06), 6).scale(1.15, 0.9, 1).at(0, -0.16, 0.665)
    face = [
        _face_part("Brows", "browsCalm", (2, 14, 26), 1.03),
        _face_part("Eyes", "eyesOpen", (-28, -14, 0, 13), 1.02),
        _face_part("Mouth", "mouthSmile", (-44, -34, -22), 1.03),
    ]
    head = Node("Head", (skull + outfit.head).at(0, HEAD_HEIGHT), face, at=(0, 0.98, 0))
    sides = (("Left", -1), ("Right", 1))
    torso = Node("Torso", outfit.torso, [head] + [_arm(outfit, *side) for side in sides])
    holsters = [Node(side + "Hip", at=(0.5 * x, 0.1, 0)) for side, x in sides]
    return [
        Node(
            "Hips",
            outfit.hips if outfit.hips.triangles else None,
            [torso] + [_leg(outfit, *side) for side in sides] + holsters,
            at=(0, 0.95, 0),
        )
    ]


def models():
    return {
        "player": Model(_rig(_player()), clips()),
        "gardener": _rig(_gardener()),
        "merchant": _rig(_merchant()),
        "forester": _rig(_forester()),
    }
