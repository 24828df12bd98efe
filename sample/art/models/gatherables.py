"""What can be gathered. These are brighter and rounder than the scenery, so that they catch the eye."""
from kit.maths import cos, sin
from kit.mesh import join
from kit.model import Clip, Model, Node
from kit.palette import *
from kit.shapes import ball, disc, lathe, leaf, lump, tube

from . import plants


def _log_pile():
    logs = join(
        plants.log(2.3 - 0.15 * i % 0.4, 0.38).turn(yaw=90).at(x, y, 0.1 * sin(i * 140))
        for i, (x, y) in enumerate(((-0.74, 0), (0, 0), (0.74, 0), (-0.37, 0.6), (0.37, 0.6), (0, 1.2)))
    )
    twig = tube([(0.1, 1.7, 0.2), (0.4, 2.2, 0.3)], [0.09, 0.05], BARK, 4) + leaf(0.55, 0.35, LEAF).turn(-30, 70).at(
        0.4, 2.15, 0.3
    )
    return (logs + twig).turn(yaw=22)


def _stone_pile():
    stones = join(
        lump(r, rgb("#B9C2D2"), i + 7).at(x, 0.6 * r, z)
        for i, (x, z, r) in enumerate(((0, -0.2, 1.15), (1.05, 0.55, 0.65), (-0.95, 0.6, 0.55), (0.1, 1.1, 0.36)))
    )
    shard = lathe([(0.14, 0), (0.2, 0.45), (0, 0.75)], rgb("#DDF3FA"), 4)
    return (
        stones.graded(-0.2, 0.3).speckled(0.05)
        + shard.turn(20, 0, -25).at(0.45, 1.25, 0.2)
        + shard.scale(0.7).turn(30, 0, 20).at(0.1, 1.35, 0.4)
    )


def _berry_bush():
    berries = join(ball(0.17, rgb("#E0366B"), 5).at(x, 0.05, z) for x, z in plants.scattered(2, 0.2))
    return plants.dotted(plants.bush(rgb("#2F7A4C"), rgb("#6CC267"), 8), berries, 9)


def _mushrooms():
    toadstool = plants.mushroom()
    return (
        toadstool.scale(1.8).turn(roll=5)
        + toadstool.scale(1.15).turn(8, 40, -14).at(0.9, 0, 0.5)
        + toadstool.scale(0.85).turn(12, 0, 16).at(-0.75, 0, 0.6)
        + plants.tuft().at(0, 0, 0.7)
    )


def _beehive():
    coils = [
        (r + bulge, 0.36 * i + y)
        for i, r in enumerate((0.85, 0.88, 0.76, 0.52))
        for bulge, y in ((-0.09, 0), (0.03, 0.18))
    ]
    skep = lathe(coils + [(0.25, 1.48), (0, 1.55)], [tone(GOLD, -0.08), tone(GOLD, 0.2)] * 4 + [GOLD], 10)
    skep += disc(0.24, INK, 7).turn(90).at(0, 0.4, 0.89) + tube(
        [(0.15, 0.2, 0.88), (0.17, -0.2, 0.95), (0.17, -0.5, 0.95), (0.17, -0.62, 0.95)],
        [0.14, 0.07, 0.11, 0],
        ORANGE,
        5,
        True,
    )
    bee = lathe(
        [(0, -0.2), (0.11, -0.11), (0.14, -0.03), (0.14, 0.05), (0.11, 0.13), (0, 0.2)], [INK, GOLD, INK, GOLD, GOLD], 5
    ).turn(roll=-90)
    bee += leaf(0.25, 0.18, CREAM).turn(-50).around(2).at(0, 0.1)
    swarm = Node("Bees", join(bee.at(0, 0.4 * i, 1.45 - 0.15 * i).turn(yaw=130 * i) for i in range(3)), at=(0, 1.9, 0))
    buzz = Clip(
        "Buzz",
        3,
        [{"Bees": (8 * cos(45 * i), 22.5 * i, 0), "Bees.at": (0, 0.15 * sin(67.5 * i), 0)} for i in range(17)],
        True,
    )
    return Model([Node("Body", plants.stump(0.95, 1.0) + skep.at(0, 1.0)), swarm], [buzz])


def models():
    return {
        "logPile": _log_pile(),
        "stonePile": _stone_pile(),
        "berryBush": _berry_bush(),
        "mushrooms": _mushrooms(),
        "beehive": _beehive(),
    }
