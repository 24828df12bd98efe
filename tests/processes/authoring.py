#!/usr/bin/env python3
"""Packs a copy of the sample with one mistake that an author makes in its pictures or tables, and expects it refused
at its file or line with nothing written, or packed with a warning: authoring.py SOURCE_FOLDER BUILD_FOLDER"""
import shutil
import struct
import sys
import tempfile
import zlib
from pathlib import Path

from places import pack

ICON = "presentation/honeyIcon.png"
OWN_ICON = ("presentation/resources.yaml", "_iconRef: !guid art/icons/honey", "_iconRef: !guid presentation/honeyIcon")
SIZE = ("{}: the game shows a resource's icon at up to 180 pixels, but this icon of presentation/resources#honey is "
        "{} x {}, which {}; make it 192 x 192 (from 96 to 512 pixels a side)")
FREELY_SOLD = ("      - {resourceId: 2, cost: {resourceId: 1, amount: 1}}    # wood\n"
               "      - {resourceId: 3, cost: {resourceId: 1, amount: 1}}    # stone\n"
               "      - {resourceId: 9, cost: {resourceId: 1, amount: 2}}    # berries\n")
HONEY_SOLD = "      - {resourceId: 11, cost: {resourceId: 1, amount: 10}}  # honey\n"


def png(width, height, drawn=None):
    """A picture of one colour, or one drawn on a square of `drawn` pixels in its corner and clear elsewhere."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    drawn = width if drawn is None else drawn
    rows = b"".join(b"\x00" + (b"\xd0\x90\x30\xff" * min(drawn, width) + b"\x00" * 4 * (width - min(drawn, width))
                             if y < drawn else b"\x00" * 4 * width) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) +
            chunk(b"IEND", b""))


# (what, {file: bytes}, [(file, text, change)], exit code, what the packer says)
CASES = [
    ("a JPEG saved as .png", {ICON: "docs/pictures/village.jpg"}, [OWN_ICON], 1,
     f"{ICON}: this is not a PNG picture (it is a JPEG picture); save it as PNG"),
    ("an icon far too small", {ICON: png(12, 12)}, [OWN_ICON], 1, SIZE.format(ICON, 12, 12, "blurs")),
    ("an icon far too large", {ICON: png(4096, 4096)}, [OWN_ICON], 1,
     SIZE.format(ICON, 4096, 4096, "takes memory for nothing")),
    # An SVG of 640 units where the art expects 64 draws a tenth of the icon, or nothing at all.
    ("an icon drawn on a tenth of its canvas", {ICON: png(192, 192, 19)}, [OWN_ICON], 1,
     f"{ICON}: this icon of presentation/resources#honey is drawn on 19 x 19 of its 192 x 192 pixels, so the game "
     "shows a speck; draw it across its canvas, as the sample's icons are on 64 x 64 units"),
    ("an icon that is clear all over", {ICON: png(192, 192, 0)}, [OWN_ICON], 1,
     f"{ICON}: this icon of presentation/resources#honey is transparent all over, so the game shows nothing of it; "
     "draw it across its canvas, as the sample's icons are on 64 x 64 units"),
    ("an icon drawn on a little more than a quarter of its canvas", {ICON: png(192, 192, 49)}, [OWN_ICON], 0, ""),
    ("a picture that is not an icon may be small", {ICON: png(12, 12)}, [], 0, ""),
    ("a PNG of the name that the art gives the picture of an SVG", {"art/icons/honey.png": png(192, 192)}, [], 1,
     "SOURCES/art/icons/honey.png and MEDIA/art/icons/honey.png are one asset, art/icons/honey, as the source folders "
     "are read as one; remove one of them (what the art step makes goes with the SVG or script that it makes it "
     "from)"),
    ("settings of a picture with two mistakes", {ICON: png(192, 192), ICON + ".import": b"border: wide\npixelsPerUnit: -3\n"},
     [OWN_ICON], 1,
     f"{ICON}.import:1: border is 'wide', where it must be the pixels of each edge that do not stretch: a number of 0 "
     "or more, or four, [left, bottom, right, top], such as 8 or [8, 8, 8, 8]\n"
     f"{ICON}.import:2: pixelsPerUnit is '-3', where it must be the pixels in one unit of the world: a number above 0, "
     "such as 100"),
    ("nothing that can be gathered freely is bought, and the seed costs coins", {},
     [("tables/merchants.yaml", FREELY_SOLD + "      - {resourceId: 10", "      - {resourceId: 10"),
      ("tables/merchants.yaml", HONEY_SOLD, "")], 1,
     "tables/merchants.yaml:5: No merchant buys what a player with nothing can gather or draw (wood, stone, water, "
     "berries, honey), nor sells for it a seed that needs nothing (carrotSeeds), so a player who has sold and spent "
     "everything cannot start over; let a merchant accept one of them under acceptedItem"),
    ("honey, the only free find that a merchant buys, is never put on a spot", {},
     [("tables/merchants.yaml", FREELY_SOLD + "      - {resourceId: 10", "      - {resourceId: 10"),
      ("tables/gatherGroups.yaml", "    spawnResetTime: 30\n", "    spawnResetTime: 30\n    maxFilledSpots: 0\n")], 1,
     "tables/merchants.yaml:5: No merchant buys what a player with nothing can gather or draw (wood, stone, water, "
     "berries), nor sells for it a seed that needs nothing (carrotSeeds), so a player who has sold and spent "
     "everything cannot start over; let a merchant accept one of them under acceptedItem\n"
     "tables/questTasks.yaml:27: questType 6 can never be finished: quest 6 has task 602, which asks the player to "
     "have resourceType 11 (honey), which nothing in play ever gives: no gather group, field, well, merchant, "
     "treasure, quest, level-up or starting item; give it as a reward, sell it at a merchant or let a gather group "
     "yield it, or ask for another resource"),
    ("the only seed that a new player may sow is sold for mushrooms, which need a sticker", {},
     [("tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 2}}",
       "{resourceId: 5, cost: {resourceId: 10, amount: 2}}")], 1,
     "tables/merchants.yaml:5: No merchant sells a seed that needs nothing (carrotSeeds) for what a player with "
     "nothing can gather, draw or sell that for (coin, wood, stone, water, berries, honey), so a player who has sold "
     "and spent everything cannot sow again; let a merchant sell one of them for one of those under stockItem"),
    ("a well's level that holds less than the one before", {},
     [("tables/buildingFeatures.yaml", "{name: maxStoredWater, value: 16}", "{name: maxStoredWater, value: 8}")], 0,
     "tables/buildingFeatures.yaml:15: warning: level 3 of buildingFeatureType 1 sets maxStoredWater to 8, less than "
     "the 10 of level 2, so that the player pays to lose room for water; give it 10 or more, or leave the level out"),
]


def check(sample, build, folder):
    sources = folder / "sample"
    shutil.copytree(sample, sources)
    for what, files, changes, code, said in CASES:
        originals = {name: (sources / name).read_text() for name, *_ in changes}
        for name, written, change in changes:
            text = (sources / name).read_text()
            assert written in text, f"{name} no longer has {written!r}"
            (sources / name).write_text(text.replace(written, change, 1))
        for name, content in files.items():
            (sources / name).write_bytes(content if isinstance(content, bytes) else (sample.parent / content).read_bytes())
        output = folder / "output"
        packed = pack(build, sources, output)
        said = said.replace("SOURCES", str(sources)).replace("MEDIA", str(build / "sample/media"))
        assert (packed.returncode, packed.stderr) == (code, said + "\n" if said else ""), f"{what}:\n{packed.stderr}"
        assert code == 0 or not output.exists(), f"{what}: something was written"
        shutil.rmtree(output, ignore_errors=True)
        for name, text in originals.items():
            (sources / name).write_text(text)
        for name in files:
            (sources / name).unlink()
    print(f"Packed {len(CASES)} mistakes of an author in a copy of the sample, each refused or warned of.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), Path(temporary))
