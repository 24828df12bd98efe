"""Whisperwood: a path over a brook to the forester's cabin, with the bees' glade in the west and old stones in the east."""
from kit.maths import cos, noise, sin
from kit.palette import rgb

from .landscape import Landscape, fluttering, pecking
from .regions import band, circle, rounded
from .terrain import Terrain

CHARACTERS = [(0, -23), (8.5, 23), (3, 23)]  # who comes from the village, the forester, and who comes from the lake
WOOD = [(-10, -21), (13, -20), (26, 15), (-9, 3)]
MUSHROOMS = [(28, 0), (20, -3), (35.5, 6), (-20, -19)]
HIVES = [(-27, 15), (-20, 18), (-31, 8)]


def _terrain():
    return Terrain(
        2,
        clearing=[
            (-5, -32),
            (-6, -27),
            (-26, -25),
            (-27, -10),
            (-38, -2),
            (-38, 20),
            (-18, 26),
            (-10, 17),
            (-2, 22),
            (-2, 31),
            (8, 31),
            (9, 27),
            (30, 26),
            (32, 15),
            (42, 11),
            (40, -8),
            (24, -12),
            (22, -25),
            (6, -27),
            (5, -32),
        ],
        paths=[
            band(
                rounded(
                    [
                        (4, -70),
                        (-2, -44),
                        (0, -30),
                        (0, -21),
                        (3, -16),
                        (3, -3),
                        (-1, 5),
                        (4, 14),
                        (3, 24),
                        (3, 36),
                        (-5, 50),
                        (0, 80),
                    ]
                ),
                3.8,
            ),
            band(rounded([(0, 6), (-8, 9), (-16, 8), (-23, 11)]), 3.3),
            band(rounded([(2, 2), (11, 4), (18, 2), (23, 1)]), 3.3),
            band(rounded([(4, 15), (11, 15), (19, 17), (19.5, 20)]), 3.3),
            circle(13, 14, 4.2),
        ],
        waters=[
            band(
                rounded(
                    [
                        (-200, 10),
                        (-60, -4),
                        (-36, -12),
                        (-18, -8),
                        (-6, -11),
                        (10, -9.5),
                        (22, -13),
                        (40, -15),
                        (60, -26),
                        (200, -20),
                    ]
                ),
                5,
            ),
            circle(-19, -8, 5),
        ],
        beach=0.9,
        grass=(rgb("#6FB05A"), rgb("#478A4C")),
        path_colour=rgb("#C9A678"),
    )


def landscape():
    land = Landscape(_terrain())
    for x, z in CHARACTERS + WOOD + MUSHROOMS + HIVES:
        land.keep_clear(x, z, 3)
    land.gateway(0, -31)
    land.gateway(3, 30)
    land.fence([(-0.8, 30), (-7, 29)])
    land.fence([(6.8, 30), (13, 29.4)])
    land.deck("bridge", 3, -10, 0, 11.2, 4.4)

    land.put("cabin", 19, 23.5, 188, y=0)
    land.put("campfire", 13, 13.5)
    land.put("fallenLog", 12, 17.6, 172, 0.8)
    land.put_each("barrel", [(24.6, 20.4)])
    land.put_each("stump", [(17.5, 11.5), (-14, -17), (8, -1)])
    land.put("signpost", -3, 11, 175)
    land.put_each("lantern", [(-3.8, -24), (6.6, -3.2), (-1.4, 25), (-16, 11.4)], (1, 1))
    land.put("magpie", 23, 12, motion=pecking(220))

    for angle in (-55, -10, 35, 80, 130):
        land.put("standingStone", 28 + 6 * sin(angle), 5.5 * cos(angle), angle, 1.0 - abs(angle) / 330)
    land.put_each("boulder", [(-29, -4.5), (-11, 19), (34, 17), (25, -19)])
    land.put_each("fallenLog", [(18, -24)])
    land.put_each("oak", [(-7, 17), (13, -6)], (1.05, 1.2))
    land.put_each("birch", [(-12.5, -4), (-15, -2.5), (-24, -15), (9, -15.5)])
    land.put_each("cherryTree", [(-25, 22), (-35, 16)], (1.1, 1.25))
    land.put_each("pine", [(-5.5, -16), (19, -16.5), (-4, 21), (-25, -2), (-12, 13.5)])
    land.put_each("maple", [(-35, -1)], (0.9, 1))
    land.put_each("sunflower", [(-23.5, 19.5), (-30.5, 17), (-32, 13), (-16.5, 20), (-34, 10)], facing=True)
    for i, (x, z) in enumerate([(-24, 10), (-18, 14), (27, -2), (-6, -20)]):
        land.put("butterfly", x, z, motion=fluttering(100 * i))

    glade = circle(-25, 12, 10)
    land.scatter(
        ["buttercups", "violets", "daisies"],
        2,
        lambda s: 0.6 * (glade(s.x, s.z) < 0 and s.path > 0.6),
        room=-1,
        reach=40,
    )
    land.overgrow(["pine", "oak", "fir", "pine", "maple", "birch", "pine"], ["violets", "daisies", "violets"])
    land.scatter(
        ["fern"],
        2.8,
        lambda s: 0.5 * (-5 < s.outside < 9 and s.path > 1 and s.water > 1.5 and noise(s.x / 6, s.z / 6, 12) > -0.1),
        room=0,
    )
    return land
