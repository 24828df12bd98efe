"""Birds and butterflies. They have no joints; a scene moves them as a whole."""
from kit.mesh import polygon
from kit.palette import *
from kit.shapes import ball, cone, cylinder, tube


def _bird(body, head, wing, beak=ORANGE):
    trunk = tube(
        [(0, 0.75, -0.85), (0, 0.45, -0.4), (0, 0.4, 0.15), (0, 0.45, 0.55)], [0, 0.33, 0.42, 0], body, 6, True
    )
    face = (
        ball(0.26, head, 6)
        + cone(0.11, 0.3, beak, 4).turn(95).at(0, -0.03, 0.2)
        + ball(0.045, INK, 4).at(0.19, 0.07, 0.14).paired()
    )
    return trunk + ball(0.3, wing, 5).scale(0.45, 0.7, 1.35).at(0.34, 0.5, -0.1).paired() + face.at(0, 0.95, 0.35)


def _standing(bird):
    return bird.at(0, 0.25) + cylinder(0.04, 0.35, ORANGE, 3).at(0.14).paired()


def _butterfly():
    wing = polygon(
        [(0, 0, 0), (0.16, 0.12, 0.3), (0.42, 0.26, 0.26), (0.3, 0.18, 0), (0.3, 0.18, -0.22), (0.1, 0.06, -0.24)],
        [ORANGE] + [rgb("#FFE27A")] * 5,
    )
    return wing.paired().two_sided().lit_from_above()


def models():
    comb = ball(0.15, RED, 5).scale(0.5, 1, 1.3).at(0, 1.23, 0.36)
    return {
        "duck": _bird(CREAM, DARK_LEAF, WOOD).at(0, -0.25),
        "hen": _standing(_bird(CREAM, CREAM, WALL, GOLD) + comb),
        "magpie": _standing(_bird(CREAM, IRON, rgb("#34507F"), INK)),
        "butterfly": _butterfly(),
    }
