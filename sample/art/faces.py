"""The frames that a face is made of. Brows, eyes and mouth are drawn on one 128 x 128 sheet each, and laid over one another."""
from kit.picture import rasterise

_DARK = "#3B2720"


def _line(path, width=3.4, colour=_DARK):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def _both(left):
    return left + f'<g transform="matrix(-1 0 0 1 128 0)">{left}</g>'


def _open_eyes(height=11.5, width=8.0):
    return "".join(
        f'<ellipse cx="{x}" cy="60" rx="{width}" ry="{height}" fill="{_DARK}"/>'
        f'<ellipse cx="{x}" cy="{60 + height * 0.48}" rx="{width * 0.6}" ry="{height * 0.33}" fill="#8A5A3B"/>'
        f'<circle cx="{x + 2.4}" cy="{60 - height * 0.4}" r="3.2" fill="#fff"/>'
        f'<circle cx="{x - 3}" cy="{60 + height * 0.3}" r="1.4" fill="#fff"/>'
        for x in (37, 91)
    )


def _cheeks(opacity=0.45, width=10):
    return _both(f'<ellipse cx="20" cy="79" rx="{width}" ry="6.5" fill="#F0766B" opacity="{opacity}"/>')


def _open_mouth(path, tongue):
    return (
        f'<clipPath id="lips"><path d="{path}"/></clipPath><path d="{path}" fill="#7A2E2B"/>'
        f'<ellipse cx="64" cy="{tongue}" rx="8" ry="5.5" fill="#F08A84" clip-path="url(#lips)"/>' + _line(path, 2)
    )


FRAMES = {
    "browsCalm": _both(_line("M28 40Q36 35 45 39", colour="#5B3A28")),
    "browsRaised": _both(_line("M28 37Q36 29 45 34", colour="#5B3A28")),
    "browsWorried": _both(_line("M27 43Q38 41 46 34", colour="#5B3A28")),
    "browsAngry": _both(_line("M28 37Q38 39 48 47", 4.2, "#5B3A28")),
    "eyesOpen": _cheeks() + _open_eyes(),
    "eyesClosed": _cheeks() + _both(_line("M28 62Q37 69 46 62")),
    "eyesHappy": _cheeks(0.6) + _both(_line("M28 64Q37 50 46 64", 4)),
    "eyesWide": _cheeks() + _both('<ellipse cx="37" cy="59" rx="12" ry="14.5" fill="#fff"/>') + _open_eyes(9, 7),
    "eyesNarrow": _cheeks() + _open_eyes(8) + _both(_line("M27 51L47 56")),
    "eyesSad": _cheeks(0.25) + _open_eyes(10) + '<path d="M98 70q7 10 0 12q-7-2 0-12" fill="#8FD6F0"/>',
    "eyesShy": _cheeks(0.85, 14) + _open_eyes(9.5),
    "mouthSmile": _line("M54 89Q64 98 74 89", 3),
    "mouthGrin": _open_mouth("M50 87Q64 90 78 87Q76 104 64 104Q52 104 50 87Z", 103),
    "mouthFlat": _line("M56 93Q60 91 64 93T72 92", 3),
    "mouthFrown": _line("M55 96Q64 87 73 96", 3),
    "mouthRound": _open_mouth("M64 87C73 87 73 104 64 104S55 87 64 87Z", 105),
    "mouthTalk1": _open_mouth("M55 89Q64 90 73 89Q71 97 64 97T55 89Z", 99),
    "mouthTalk2": _open_mouth("M54 88Q64 87 74 88Q73 102 64 102T54 88Z", 102),
    "mouthTalk3": _open_mouth("M64 89C71 89 71 99 64 99S57 89 64 89Z", 101),
}


def frame(name):
    return rasterise(FRAMES[name], 128, 128, zoom=2)


def files():
    return {f"images/faces/{name}.png": frame(name) for name in FRAMES}
