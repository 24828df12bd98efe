"""The world's colours, as sRGB with alpha."""
from .maths import mix


def rgb(code, alpha=1.0):
    return tuple(int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)) + (alpha,)


def tone(colour, amount):
    """Lighter towards sunlight for a positive amount, darker towards a cool shade for a negative one."""
    target = (1.0, 0.97, 0.82) if amount > 0 else (0.10, 0.09, 0.17)
    return mix(colour, target + (colour[3],), abs(amount))


GRASS, DARK_GRASS = rgb("#7CB95B"), rgb("#5E9E4A")
LEAF, DARK_LEAF, PINE, STRAW = rgb("#6DB84E"), rgb("#3F8644"), rgb("#35845A"), rgb("#EBC66C")
PATH, SAND, SOIL, WET_SOIL = rgb("#D9B98A"), rgb("#EBD7A4"), rgb("#8A5A3B"), rgb("#5B3A28")
WATER, STONE, IRON = rgb("#5BB7D4"), rgb("#ABA9A4"), rgb("#555A66")
ROOF, WALL = rgb("#C8553D"), rgb("#F4E6C8")
WOOD, DARK_WOOD, PALE_WOOD, BARK = rgb("#A9744A"), rgb("#74492F"), rgb("#E6C08A"), rgb("#82583C")
CREAM, INK, GOLD, LAMPLIGHT = rgb("#FFF6E0"), rgb("#4A3426"), rgb("#F5B83D"), rgb("#FFE08A")
RED, ORANGE, PINK, VIOLET = rgb("#DE4F45"), rgb("#F28A2E"), rgb("#F4A3BC"), rgb("#9A7BD8")
BLUE, TEAL, GREEN = rgb("#4F86C6"), rgb("#3FA39B"), rgb("#58A845")
