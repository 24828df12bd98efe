"""Signs that float in the world: destination and quest markers, the tutorial's arrow, pellets."""
from kit.maths import cos, sin
from kit.model import DECAL, GLOW, Clip, Model, Node
from kit.palette import *
from kit.shapes import ball, disc, lathe, prism, star_outline, tube


def _bobbing(mesh, height=0.2, seconds=1.4):
    """Unlit, so that it reads by night too; its shading is painted on."""
    shaded = mesh.paint(lambda p, n, c: tone(c, 0.3 * n[1] + 0.12 * n[0] - 0.02))
    bob = Clip(
        "Bob",
        seconds,
        [{"Marker.at": (0, height * (1 - cos(22.5 * i)), 0), "Marker": (0, 14 * sin(22.5 * i), 0)} for i in range(17)],
        True,
    )
    return Model([Node("Marker", shaded, material=GLOW)], [bob])


def _exclamation(colour):
    return ball(0.22, colour).at(0, 0.22) + lathe(
        [(0, 0.58), (0.14, 0.64), (0.3, 1.5), (0.2, 1.7), (0, 1.76)], colour, 8, True
    )


def _question(colour):
    hook = [(0, 0.58, 0), (0, 0.64, 0), (-0.03, 0.86, 0)] + [
        (-0.38 * cos(a), 1.32 + 0.36 * sin(a), 0) for a in range(-40, 191, 38)
    ]
    return ball(0.21, colour).at(0, 0.21) + tube(hook, [0] + [0.16] * (len(hook) - 2) + [0], colour, 6, True)


def _arrow():
    """Points down at the origin, and leans back to face a camera that looks down along +Z."""
    outline = [(0, 0), (1.1, 1.25), (0.45, 1.25), (0.45, 2.4), (-0.45, 2.4), (-0.45, 1.25), (-1.1, 1.25)]
    return (
        prism(outline, 0.3, rgb("#FFC531"), 0.25) + prism(outline, 0.12, INK).scale(1.2, 1.14, 1).at(0, -0.19)
    ).turn(30)


def _destination():
    ring = lathe([(1.0, 0.16), (0.78, 0.16)], rgb("#FFF6E0", 0.95), 20) + disc(0.78, rgb("#FFF6E0", 0.25), 20).at(
        0, 0.16
    )
    return [Node("Ring", ring + disc(0.24, GOLD, 10).at(0, 0.18), material=DECAL)]


def models():
    grey = rgb("#D5DAE3")
    return {
        "questNew": _bobbing(_exclamation(rgb("#FFC531"))),
        "questFinished": _bobbing(_question(rgb("#FFC531"))),
        "questUnfinished": _bobbing(_question(grey)),
        "questProgress": _bobbing(ball(0.2, CREAM).at(0, 0.5) + ball(0.2, CREAM).at(0.55, 0.5).paired()),
        "tutorialArrow": _bobbing(_arrow(), 0.35, 0.9),
        "destination": _destination(),
        "pellet": [Node("Body", prism(star_outline(0.5, 0.26), 0.08, GOLD, 0.16).speckled(0.2), material=GLOW)],
        "footprint": [Node("Body", disc(0.2, rgb("#5B3A28", 0.3)).scale(1, 1, 1.6).at(0, 0.12), material=DECAL)],
    }
