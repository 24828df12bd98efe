"""Mirror Lake: a beach with a camp and a jetty, and a boardwalk to the magpies' island."""
from kit.palette import rgb

from .landscape import Landscape, fluttering, paddling, pecking, rocking
from .regions import band, circle, enclosed, rounded
from .terrain import Terrain

ENTRY, CHEST = (-16, -14), (16, 19)
GATHER_SPOTS = [(-28, -8), (-2, -16), (26, -14), (-30, 8)]


def _terrain():
    shore = [
        (-22, 14),
        (-16, 1),
        (-4, -3),
        (8, 0),
        (22, 1),
        (32, -6),
        (48, -4),
        (66, 14),
        (60, 44),
        (24, 54),
        (-14, 48),
        (-28, 32),
    ]
    return Terrain(
        3,
        clearing=[
            (-21, -23),
            (-22, -18),
            (-36, -16),
            (-38, 12),
            (-24, 20),
            (0, 18),
            (6, 32),
            (32, 32),
            (38, 0),
            (36, -19),
            (10, -22),
            (-10, -19),
            (-11, -23),
        ],
        paths=[
            band(
                rounded([(-10, -70), (-18, -40), (-16, -24), (-16, -13), (-6, -9), (5, -11), (14, -8), (15, -2)]), 3.6
            ),
            band(rounded([(-16, -14), (-22, -7), (-24, 0)]), 3.2),
        ],
        waters=[enclosed(rounded(shore, closed=True))],
        islands=[circle(16, 18.5, 9), circle(22, 22, 6), circle(-8, 30, 4.5)],
        beach=3.2,
        grass=(rgb("#86C062"), rgb("#62A452")),
    )


def landscape():
    land = Landscape(_terrain())
    for x, z in [ENTRY, CHEST] + GATHER_SPOTS:
        land.keep_clear(x, z, 3)
    land.gateway(-16, -22)
    land.deck("boardwalk", 15, 5, 0, 12.8, 4.4)
    land.deck("jetty", -6, 2, 0, 12, 3.6)
    land.put("boat", -1.8, 5, motion=rocking(14))
    land.put("barrel", -9.4, -4.6)
    land.put("crate", -11, -4.2, 160)

    land.put("tent", -28, 1.5, 140)
    land.put("campfire", -22.5, -2)
    land.put("fallenLog", -21, 2, 200, 0.75)
    land.put("bench", 5, -5.5, 5)
    land.put("signpost", -11.5, -14.5, 185)
    land.put_each("lantern", [(-20, -14), (-2.6, -5), (18.6, -2.4), (11.4, 14.5)], (1, 1))

    land.put("willow", 20.5, 24, size=1.25)
    for x, z, size in ((11.5, 20.5, 0.8), (14, 23.6, 1), (21.5, 17.5, 0.6)):
        land.put("standingStone", x, z, 180 + 6 * x, size)
    land.put("magpie", 14, 23.6, y=3.9, motion=rocking(140))
    land.put("magpie", 19, 16.3, motion=pecking(230))
    land.put("magpie", 13, 17.5, motion=pecking(120, 140))

    land.put_each("willow", [(28, -7.5), (-27, 16)])
    land.put_each("cherryTree", [(-8, 30.5), (-34, -3), (35, -13)], (1, 1.2))
    land.put_each("boulder", [(33, 5), (-19, 21), (1, 26)], (0.7, 1))
    land.put_each("birch", [(9, -17.5), (-34, -13)], (0.8, 0.9))
    land.put_each("stump", [(20, -10)])
    for x, z, start in ((4, 12, 0), (4, 12, -30), (-13, 12, 120), (28, 8, 200)):
        land.put("duck", x, z, motion=paddling(3.2, start))
    for i, (x, z) in enumerate([(2, -14), (22, -12), (17, 16)]):
        land.put("butterfly", x, z, motion=fluttering(100 * i))
    land.overgrow(["birch", "pine", "oak", "poplar", "maple", "fir"], ["daisies", "violets", "poppies", "buttercups"])
    return land
