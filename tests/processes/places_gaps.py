#!/usr/bin/env python3
"""Places that the packer still judges otherwise than the game plays them: mistakes that pack and break the game,
and places that the game can use but that are refused: places_gaps.py SOURCE_FOLDER BUILD_FOLDER"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GATHERING = "world/village/gathering.yaml"
TREASURES = "world/lakeside/treasures.yaml"
CHEST = ("position: [16, 0, 19]\n      rotation: [0, 180, 0]\n"
         "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 801}}")


def chest_standing_at(position, point):
    """The lake chest with one destination point, in the chest's own frame."""
    return (f"position: {position}\n      rotation: [0, 0, 0]\n"
            "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 801}, _playerDestinationPoints: [^Far]}\n"
            f"      children: [{{name: Far, position: {point}}}]")


# (why the game breaks, [(file, text, mistake)], where the refusal belongs)
BREAKING = [
    ("two spots of one group share the spot id 302: the server fills both from one entry and one of them can "
     "never be gathered",
     [(GATHERING, "    - name: Berries303", "    - name: Berries302b\n      from: farming/gathering/spots/byHand\n"
       "      position: [-30, 0, -14]\n      rotation: [0, 180, 0]\n"
       "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 304}}\n"
       "      MonoGatherSpot: {_balancingGatherGroupId: 3, _gatherSpotId: 302}\n    - name: Berries303")],
     f"{GATHERING}:64: "),
    ("the interactable id -1 is the one that a tap on the ground carries, so every such tap selects this spot",
     [(GATHERING, "_id: 303}", "_id: -1}")], f"{GATHERING}:63: "),
    ("the player walks to the destination point and stands 50 from the chest, beyond its reach of 3.4",
     [(TREASURES, CHEST, chest_standing_at("[16, 0, 69]", "[0, 0, -50]"))], f"{TREASURES}:"),
    ("the chest stands on the ground, but the player walks to its only destination point, 20 away",
     [(TREASURES, CHEST, chest_standing_at("[16, 0, 19]", "[0, 0, -20]"))], f"{TREASURES}:"),
]

# (why it plays, [(file, text, change)])
PLAYABLE = [
    ("a character that opens wherever the player stands may stand off the ground",
     [("characters/npcs/gardener.yaml", "_skipWocMenuIfOnlyOneAction: true}",
       "_skipWocMenuIfOnlyOneAction: true, _needsToBeNearby: false}"),
      ("world/village/scene.yaml", "position: [-13, 0, 5]", "position: [-13, 0, 90]")]),
    ("the scene's list of who lives there leaves the gardener out, so nobody stands at its empty place",
     [("world/locations.yaml", "CharacterIds: [1, 2]", "CharacterIds: [2]"),
      ("world/village/scene.yaml", "position: [-13, 0, 5]", "position: [-13, 0, 90]")]),
    ("the scene's list of who lives there leaves the gardener out, so its id may be a field's",
     [("world/locations.yaml", "CharacterIds: [1, 2]", "CharacterIds: [2]"),
      ("world/spots.yaml", "_id: 9101", "_id: 1")]),
    ("the well's model is 4.6 high, which is its reach, so the player acts from the ground below its front, 4.1 from it",
     [("world/village/buildings.yaml", "position: [-8, 0, 12]", "position: [-8, 2.5, 12]")]),
]


def pack(build, sources, output):
    command = [build / "bin/pelora-pack", sources, build / "sample/media", "--content", output / "content",
               "--app", output / "app"]
    return subprocess.run(command, capture_output=True, text=True)


def changed(sample, folder, changes):
    sources = folder / "sample"
    if sources.exists():
        shutil.rmtree(sources)
    shutil.copytree(sample, sources)
    for name, written, change in changes:
        text = (sources / name).read_text()
        assert written in text, f"{name} no longer has {written!r}"
        (sources / name).write_text(text.replace(written, change, 1))
    return sources


def check(sample, build, folder):
    wrong = []
    for why, changes, at in BREAKING:
        packed = pack(build, changed(sample, folder, changes), folder / "out")
        if packed.returncode != 1 or not packed.stderr.startswith(at):
            wrong.append(f"packed, though {why}:\n{packed.stderr}")
    for why, changes in PLAYABLE:
        packed = pack(build, changed(sample, folder, changes), folder / "out")
        if packed.returncode != 0:
            wrong.append(f"refused, though {why}:\n{packed.stderr}")
    assert not wrong, "\n".join(wrong)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), Path(temporary))
