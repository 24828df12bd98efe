"""The characters' clips, as a few key poses each."""
from kit.maths import cos, mix, ramp, sin
from kit.model import Clip

FRAME_RATE = 30


def pose(
    lift=0,
    crouch=0,
    lean=0,
    twist=0,
    sway=0,
    spin=0,
    head=(0, 0, 0),
    arms=None,
    left=None,
    right=None,
    wrist=0,
    legs=None,
):
    """An arm is (forward, outward, elbow, inward turn), a leg (forward, knee); crouch bends the legs and keeps the feet down."""
    left_leg, right_leg = legs or ((crouch, 2 * crouch),) * 2
    joints = {
        "Hips.at": (0, lift - 0.8 * (1 - cos(crouch)), 0),
        "Hips": (0, spin, 0),
        "Torso": (lean, twist, sway),
        "Head": head,
        "RightHand": (wrist, 0, 0),
    }
    for side, x, arm, leg in (("Left", -1, left, left_leg), ("Right", 1, right, right_leg)):
        forward, outward, elbow, inward = arm or arms or (0, 14, 12, 0)
        joints.update(
            {
                side + "Arm": (-forward, -inward * x, outward * x),
                side + "Forearm": (-elbow, 0, 0),
                side + "Leg": (-leg[0], 0, 2 * x),
                side + "Shin": (leg[1], 0, 0),
            }
        )
    return joints


def _sampled(name, seconds, pose_at, loop):
    frames = round(seconds * FRAME_RATE)
    return Clip(name, seconds, [pose_at(i / frames) for i in range(frames + 1)], loop)


def cycle(name, seconds, pose_at):
    """A loop; pose_at takes the phase in degrees."""
    return _sampled(name, seconds, lambda t: pose_at(360 * t), True)


def keyed(name, seconds, keys, start=None, end=None):
    """Eases through {fraction of the clip: pose}, from and to standing unless told otherwise."""
    keys = sorted({0: start or pose(), **keys, 1: end or pose()}.items())

    def pose_at(t):
        (begin, a), (finish, b) = next(pair for pair in zip(keys, keys[1:]) if t <= pair[1][0])
        return {joint: mix(a[joint], b[joint], ramp(t, begin, finish)) for joint in a}

    return _sampled(name, seconds, pose_at, False)


def _gait(p, stride, knee, bounce, lean, elbow):
    legs = [(stride * sin(q) + knee * 0.15, 6 + knee * max(0, cos(q + 25))) for q in (p, p + 180)]
    return pose(
        lift=bounce * (abs(cos(p)) - 0.6),
        lean=lean,
        twist=8 * sin(p),
        sway=2 * cos(p),
        head=(-lean * 0.7, -6 * sin(p), 0),
        left=(-stride * sin(p), 16, elbow, 0),
        right=(stride * sin(p), 16, elbow, 0),
        legs=legs,
    )


def _moving():
    return [
        cycle(
            "Idle",
            3.2,
            lambda p: pose(
                crouch=7 + 5 * sin(2 * p),
                lean=1.5 * sin(2 * p),
                sway=1.2 * sin(p),
                head=(-8 + 2 * sin(2 * p - 60), 7 * sin(p), 2 * cos(p)),
                arms=(0, 15 + 2 * sin(2 * p), 14, 0),
            ),
        ),
        cycle("Walk", 0.6, lambda p: _gait(p, 36, 50, 0.12, 4, 25)),
        cycle("Run", 0.46, lambda p: _gait(p, 54, 90, -0.2, 13, 75)),
    ]


def _working():
    raised = pose(lean=-12, head=(-8, 0, 0), arms=(105, 10, 30, 0), wrist=45)
    struck = pose(crouch=22, lean=26, head=(-10, 0, 0), arms=(58, 0, 10, 26), wrist=70)
    dragged = pose(crouch=14, lean=14, arms=(25, 4, 40, 26), wrist=80)
    dip = pose(crouch=10, lean=10, twist=-25, left=(30, 8, 65, 20), right=(40, 0, 75, 55))
    cast = pose(crouch=14, lean=14, twist=22, left=(30, 8, 65, 20), right=(70, 30, 8, -35))

    def pour(twist, tilt):
        return pose(
            crouch=8, lean=10, twist=twist, head=(8, 0, 0), left=(-10, 28, 20, 0), right=(62, 8, 18, 8), wrist=tilt
        )

    def stoop(reach):
        return pose(crouch=44, lean=40, head=(-14, 0, 0), arms=(reach, 4, 12, 14))

    def haul(high, low):
        return pose(crouch=12, lean=8, head=(10, 0, 0), left=(high, 2, 30, 22), right=(low, 2, 30, 22))

    wound = pose(
        crouch=6, lean=-12, twist=38, head=(0, -28, 0), left=(110, 0, 40, 45), right=(110, 34, 35, 0), wrist=40
    )
    hit = pose(crouch=24, lean=24, twist=-14, head=(-12, 10, 0), arms=(66, 0, 8, 26), wrist=62)
    aloft = pose(lift=0.12, lean=-10, head=(-16, 0, 0), arms=(125, 22, 15, 0))
    return [
        keyed("Plow", 1.6, {0.16: raised, 0.26: struck, 0.36: dragged, 0.52: raised, 0.62: struck, 0.76: dragged}),
        keyed("Chop", 1.5, {0.18: wound, 0.28: hit, 0.36: hit, 0.54: wound, 0.64: hit, 0.78: hit}),
        keyed("Sow", 1.4, {0.16: dip, 0.32: cast, 0.5: dip, 0.66: cast, 0.76: cast}),
        keyed(
            "Water",
            1.7,
            {0.15: pour(0, 70), 0.3: pour(-18, 108), 0.55: pour(18, 114), 0.74: pour(0, 105), 0.85: pour(0, 60)},
        ),
        keyed(
            "Harvest",
            1.4,
            {
                0.22: stoop(70),
                0.4: pose(crouch=38, lean=20, head=(-18, 0, 8), arms=(42, 2, 5, 16)),
                0.55: aloft,
                0.75: aloft,
            },
        ),
        keyed("Gather", 1.2, {0.25: stoop(80), 0.45: stoop(55), 0.7: pose(crouch=8, arms=(35, 6, 70, 25))}),
        keyed(
            "DrawWater",
            1.8,
            {
                0.14: haul(105, 45),
                0.29: haul(45, 105),
                0.44: haul(105, 45),
                0.59: haul(45, 105),
                0.76: pose(lean=-6, arms=(45, 8, 50, 18), wrist=90),
            },
        ),
        keyed(
            "OpenChest",
            1.6,
            {
                0.2: stoop(65),
                0.34: stoop(60),
                0.5: pose(crouch=10, lean=8, arms=(115, 12, 20, 0)),
                0.66: pose(lift=0.2, lean=-12, head=(-8, 0, 0), arms=(20, 110, 25, 0)),
                0.8: pose(crouch=10, arms=(20, 70, 40, 0)),
            },
        ),
    ]


def _minigame():
    """Stealing honey with a dipper, as quietly as can be."""

    def ready(crouch=18):
        return pose(crouch=crouch, lean=12, head=(-12, 0, 0), left=(-15, 35, 40, 0), right=(40, 12, 65, 5), wrist=55)

    def dip(stir):
        return pose(
            crouch=8,
            lean=24,
            twist=-18,
            head=(-16, 14, 0),
            left=(-45, 45, 10, 0),
            right=(100, 4, 5, stir),
            wrist=90,
            legs=((-35, 35), (10, 12)),
        )

    def swat(side):
        return pose(
            lift=0.12,
            lean=-12,
            sway=9 * side,
            head=(-10, 22 * side, 0),
            left=(60, 70 + 40 * side, 50, 0),
            right=(60, 70 - 40 * side, 50, 0),
            legs=((25 + 25 * side, 40), (25 - 25 * side, 40)),
        )

    slump = [pose(crouch=14, lean=20, head=(22, turn, 0), arms=(18, 6, 4, 0), wrist=50) for turn in (18, -18)]
    return [
        keyed("MinigameStart", 0.5, {}, end=ready()),
        cycle("MinigameIdle", 1.0, lambda p: ready(18 + 5 * sin(p))),
        keyed("MinigameMoveSuccess", 0.7, {0.35: dip(-14), 0.62: dip(10)}, ready(), ready()),
        keyed("MinigameMoveFail", 0.9, {0.2: swat(1), 0.4: swat(-1), 0.6: swat(1), 0.78: swat(-1)}, ready(), ready()),
        keyed("MinigameWin", 1.5, {0.18: dip(0), 0.38: _COIL, 0.55: _LEAP, 0.72: _LANDED, 0.84: _LANDED}, ready()),
        keyed(
            "MinigameLose", 1.6, {0.12: swat(1), 0.24: swat(-1), 0.42: slump[0], 0.6: slump[1], 0.78: slump[0]}, ready()
        ),
    ]


_COIL = pose(crouch=32, lean=14, arms=(-25, 20, 30, 0))
_LEAP = pose(lift=0.75, lean=-8, head=(-14, 0, 0), arms=(10, 128, 15, 0), legs=((20, 70), (-10, 50)))
_LANDED = pose(crouch=16, head=(-10, 0, 0), arms=(15, 112, 35, 0))


def _moods():
    """Named after the states of a conversation actor."""

    def hop(p, height, **more):
        return pose(lift=height * max(0, sin(p)), crouch=22 * max(0, -sin(p)), **more)

    return [
        keyed("Cheer", 1.4, {0.15: _COIL, 0.32: _LEAP, 0.48: _LANDED, 0.62: _LEAP, 0.8: _LANDED}),
        cycle("Wave", 1.2, lambda p: pose(sway=5, head=(-6, 0, 7), right=(12, 112 + 16 * sin(2 * p), 20, 0))),
        cycle(
            "Talking",
            2.4,
            lambda p: pose(
                crouch=5,
                twist=4 * sin(p),
                head=(3 * sin(3 * p), 4 * sin(p), 3 * cos(p)),
                right=(22, 16, 62 + 16 * sin(2 * p), -22 + 12 * sin(p)),
            ),
        ),
        cycle(
            "Talking2",
            2.0,
            lambda p: pose(
                crouch=6 + 4 * sin(2 * p),
                head=(3 * sin(2 * p), 0, 5 * sin(p)),
                arms=(18, 18, 66 + 10 * sin(2 * p), -30 + 16 * sin(p)),
            ),
        ),
        cycle(
            "Talking3",
            1.8,
            lambda p: pose(
                lean=5, head=(4 * sin(2 * p), -6, -6), left=(-20, 40, 70, 60), right=(55, 22, 75 + 14 * sin(3 * p), -10)
            ),
        ),
        cycle(
            "Angry",
            1.0,
            lambda p: pose(
                lean=10,
                head=(4, 8 * sin(2 * p), 0),
                arms=(-20, 28, 35, 0),
                legs=((0, 0), (35 * max(0, sin(p)), 60 * max(0, sin(p)))),
            ),
        ),
        cycle("Blush", 2.0, lambda p: pose(twist=12 * sin(p), head=(10, 8 * sin(p), 9), arms=(28, 2, 30, 42))),
        cycle(
            "Concerned",
            2.2,
            lambda p: pose(
                lean=3, head=(5, 9 * sin(p), -9), left=(25, 4, 70, 55), right=(55, 4, 95 + 5 * sin(3 * p), 28)
            ),
        ),
        cycle(
            "Happy", 1.2, lambda p: hop(2 * p, 0.1, sway=4 * sin(p), head=(-6, 0, 7 * sin(p)), arms=(20, 26, 85, -12))
        ),
        cycle(
            "Happy2",
            1.2,
            lambda p: pose(crouch=8 + 6 * sin(3 * p), head=(-8, 0, 5), arms=(48, 6, 50, 22 + 22 * sin(3 * p))),
        ),
        cycle("Sad", 2.6, lambda p: pose(crouch=9, lean=11 + 2 * sin(p), head=(14, 8 * sin(p), 0), arms=(12, 8, 3, 0))),
        keyed(
            "Surprised",
            1.2,
            {
                0.14: pose(lift=0.3, lean=-12, arms=(30, 65, 70, 0)),
                0.3: pose(crouch=12, lean=-9, arms=(35, 35, 95, 0)),
                0.75: pose(crouch=6, lean=-6, arms=(35, 30, 95, 0)),
            },
        ),
        cycle(
            "Celebration",
            1.4,
            lambda p: hop(2 * p, 0.4, head=(-10, 0, 6 * sin(p)), arms=(12, 112 + 16 * sin(2 * p), 20, 0)),
        ),
        cycle(
            "Dance",
            1.4,
            lambda p: hop(
                2 * p,
                0.16,
                spin=28 * sin(p),
                sway=8 * sin(p),
                head=(-5, 0, 8 * sin(p)),
                left=(15, 75 + 45 * sin(p), 35, 0),
                right=(15, 75 - 45 * sin(p), 35, 0),
            ),
        ),
    ]


def clips():
    return _moving() + _working() + _minigame() + _moods()
