"""Pelora Village: the farm in the west, the market square in the east, and a river along the south."""
from .landscape import Landscape, fluttering, paddling, pecking, rocking
from .regions import band, circle, rectangle, rounded
from .terrain import Terrain

FIELDS = [(-28, 3), (-20, 3), (-28, -5), (-20, -5)]
CHARACTERS = [
    (-7, -3),
    (-13, 5),
    (17, 3),
    (10, 26),
]  # the newcomer, the gardener, the merchant, and who comes from the forest
GATHER_SPOTS = [
    (-5.5, 5),
    (-12, -9),
    (-37, 9),
    (30, -8),
    (-1, -12),
    (19, -10),
    (-36, -11),
    (-37, -1),
    (37, -5),
    (-27, -14),
]


def _terrain():
    return Terrain(
        1,
        clearing=[
            (-42, -20),
            (-42, -6),
            (-43, 14),
            (-32, 16),
            (-30, 22),
            (-8, 21),
            (4, 22),
            (5, 33),
            (15, 33),
            (16, 22),
            (32, 25),
            (42, 25),
            (43, 6),
            (43, -18),
            (10, -24),
            (-20, -24),
        ],
        paths=[
            circle(10, 4, 9),
            circle(-8, 12, 3.6),
            band(rounded([(-18, 12.5), (-17, 9), (-11, 3), (-6, -3), (2, 0), (10, 4), (22, 0), (33, 3)]), 3.6),
            band(rounded([(10, 4), (6, -8), (7, -14), (7, -30), (2, -42), (8, -70)]), 4),
            band(rounded([(10, 4), (10.5, 18), (9.5, 30), (11, 40), (20, 56), (16, 80)]), 4),
            band(rounded([(-13, 6), (-10, 9), (-8, 12)]), 2.9),
            band(rounded([(9, 16), (4, 15), (1.5, 17.5)]), 2.9),
            band(rounded([(11, 15), (17, 15), (22, 15), (22.5, 18)]), 2.9),
        ],
        waters=[
            band(
                rounded(
                    [
                        (-200, -10),
                        (-70, -16),
                        (-44, -24),
                        (-20, -21),
                        (0, -22),
                        (14, -22),
                        (30, -19),
                        (50, -22),
                        (70, -14),
                        (200, -30),
                    ]
                ),
                6.6,
            ),
            circle(29, -20, 6.5),
        ],
        cornfields=[rectangle(-12, -34, 22, 9, 4), rectangle(25, -35, 20, 8, -5)],
    )


def _farm(land):
    land.block(-22, 17, (13.6, 8.4))
    land.keep_clear(-22, 14, 7)
    land.block(-8, 12, 1.9)
    land.keep_clear(-8, 12, 4)
    for x, z in FIELDS:
        land.block(x, z, (4.6, 4.6))
        land.keep_clear(x, z, 4.4)
    land.fence([(-30, 13), (-33.5, 10), (-33.5, 4)])
    land.fence([(-33.5, -4), (-33.5, -10.5), (-24.5, -10.5)])
    land.put("scarecrow", -32.3, 7.2, 160)
    land.put("windmill", -40, 21, 160, y=0)
    land.move("Sails", lambda p: ((0, 0, 0), (0, 0, 2 * p)))
    land.put("cart", -12.3, 19, 150)
    land.put_each("haystack", [(-32, 18), (-27, -31), (39, -33)])
    land.put_each("sunflower", [(-34.5, 6), (-34.6, 8.2), (-34.4, -6), (-34.5, -8.4)], facing=True)
    for i, (x, z) in enumerate([(-26, 9.5), (-23.5, 8.4), (-15.5, -2)]):
        land.put("hen", x, z, motion=pecking(150 + 60 * i, 110 * i))


def _square(land):
    land.pave(10, 4, 8.6)
    land.block(10, 5, 2.2)  # the bell tower
    land.put("stall", 20.5, 7.5, 205)
    land.put("bunting", 10, 16.5, 176)
    land.put("houseBlue", -0.5, 22.5, 172, y=0)
    land.put("cottage", 23, 22, 184, y=0)
    land.put("houseRed", 37.5, 7.5, 218, y=0)
    land.put("cottageRed", -15, 34, 170)
    land.keep_clear(32.5, 21.5, 3.5)  # the old trunk
    land.put("bench", 1.6, 9.6, 135)
    land.put("bench", 25, -11.5, 10)
    land.put("signpost", 11.4, -8, 170)
    land.put_each("barrel", [(16.4, 19.2), (31.4, 10.6)])
    land.put_each("crate", [(29.6, 19.3)])
    land.put_each(
        "lantern", [(-12.5, 10.5), (-2.5, -5.2), (3.4, 12.8), (16.5, -3.6), (3.6, -15.5), (14, 27), (29.5, 5.2)], (1, 1)
    )
    land.fence([(-6, 17), (-0.6, 16.4)], "picketFence")
    land.fence([(24.5, 16.6), (29, 17)], "picketFence")
    land.gateway(10, 32)


def _river(land):
    land.deck("bridge", 7, -22, 0, 11.2, 4.4)
    land.fence([(-23, -28), (-2, -28.6), (3, -29)])
    land.fence([(11, -29), (20, -29.4), (35, -30)])
    land.put("cart", 7, -30.5, 70)
    land.put("boat", -8, -21.5, motion=rocking(75))
    for start, size in ((0, 1), (-28, 0.55), (-50, 0.55), (170, 1)):
        land.put("duck", 29, -20, size=size, motion=paddling(3.4, start))


def landscape():
    land = Landscape(_terrain())
    for x, z in CHARACTERS + GATHER_SPOTS:
        land.keep_clear(x, z)
    _farm(land)
    _square(land)
    _river(land)
    land.put_each("cherryTree", [(-4.5, 15.2), (29, 12.5), (-43, 3)])
    land.put_each("appleTree", [(42.5, -2), (-42, -9), (-9, 25)])
    land.put_each("willow", [(39, -16)], (0.85, 0.85))
    land.put_each("stump", [(-19, -14.5), (26.5, -4.5)])
    for i, (x, z) in enumerate([(-3, -9), (24, -7), (-30, -13), (0, 12)]):
        land.put("butterfly", x, z, motion=fluttering(100 * i))
    land.overgrow(
        ["oak", "birch", "oak", "poplar", "maple", "oak", "fir"],
        ["daisies", "buttercups", "poppies", "daisies", "violets"],
    )
    return land
