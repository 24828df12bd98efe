#!/usr/bin/env python3
"""Packs a copy of the sample with one mistake in what its scenes place, and expects it refused at its line, with
nothing written; and packs places that the game can use although they look alike: places.py SOURCE_FOLDER
BUILD_FOLDER"""
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

REACH = ("The player cannot walk to this {} from where it enters the scene: no walkable ground lies within {} of it; "
         "move it onto the ground that the player walks on")
VILLAGE = "the scene 1 (world/village/scene)"
GATHERING = "world/village/gathering.yaml"
TREASURES = "world/lakeside/treasures.yaml"
FREE_IDS = (": fields, buildings and treasures take ids below 100, gather spots those of their group (group 8 has 801 "
            "on), exits 9001 on and characters 9101 on")
CHEST = ("position: [16, 0, 19]\n      rotation: [0, 180, 0]\n"
         "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 21}}")


def chest_standing_at(position, point):
    """The lake chest with one destination point, in the chest's own frame."""
    return (f"position: {position}\n      rotation: [0, 0, 0]\n"
            "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 21}, _playerDestinationPoints: [^Far]}\n"
            f"      children: [{{name: Far, position: {point}}}]")


# (file, text, mistake, message)
FAULTS = [
    ("world/village/treasures.yaml", "_id: 22", "_id: 12",
     "world/village/treasures.yaml:8: Two spots of world/village/scene have the interactable id 12, the treasure 2 "
     "here and a building at world/village/buildings.yaml:35 (its number at world/spots.yaml:13), so that a tap on "
     "one may act on the other; give one of them another id" + FREE_IDS),
    # A gather spot takes the id of its place in its group.
    (GATHERING, "_id: 303}", "_id: 22}",
     "world/village/treasures.yaml:8: Two spots of world/village/scene have the interactable id 22, the treasure 2 "
     f"here and the gather spot 303 of group 3 at {GATHERING}:63, so that a tap on one may act on the other; give one "
     "of them another id" + FREE_IDS),
    ("world/spots.yaml", "_id: 9101", "_id: 1",
     "characters/npcs/gardener.yaml:4: Two spots of world/village/scene have the interactable id 1, a character here "
     "(its number at world/spots.yaml:3) and the field 1 at world/village/fields.yaml:8 (its number at "
     "world/spots.yaml:8), so that a tap on one may act on the other; give one of them another id" + FREE_IDS),
    ("world/village/fields.yaml", "_balancingFieldSpotId: 2}", "_balancingFieldSpotId: 1}",
     "world/village/fields.yaml:13: The field spot 1 is placed twice, here and at world/village/fields.yaml:7; give "
     "one of them another _balancingFieldSpotId"),
    ("tables/buildings.yaml", "name: well, sceneId: 1", "name: well, sceneId: 2",
     f"world/village/buildings.yaml:37: The building 2 is placed in {VILLAGE}, but its row at "
     "tables/buildings.yaml:7 puts it in the scene 2 (world/forest/scene); give the row the sceneId 1, or place it "
     "in the scene 2 (world/forest/scene)"),
    ("tables/treasures.yaml", "sceneId: 3", "sceneId: 1",
     "world/lakeside/treasures.yaml:9: The treasure 1 is placed in the scene 3 (world/lakeside/scene), but its row at "
     f"tables/treasures.yaml:5 puts it in {VILLAGE}; give the row the sceneId 3, or place it in {VILLAGE}"),
    ("tables/gatherGroups.yaml", "availableSpots: 3\n    iDailyRespawnMin: 2", "availableSpots: 4\n    iDailyRespawnMin: 2",
     f"tables/gatherGroups.yaml:25: gatherGroupType 3 has 4 spots, but {VILLAGE} places 3 of them; make "
     "availableSpots 3, or place a spot for each of the ids 301 to 304"),
    ("world/village/gathering.yaml", "_gatherSpotId: 303", "_gatherSpotId: 304",
     f"tables/gatherGroups.yaml:25: gatherGroupType 3 has 3 spots, but {VILLAGE} places 2 of them; make "
     "availableSpots 2, or place a spot for each of the ids 301 to 303\n"
     "world/village/gathering.yaml:64: The gather spot 304 is not one of group 3, which has the ids 301 to 303; give "
     "it one of those ids"),
    ("world/lakeside/gathering.yaml", "_balancingGatherGroupId: 7, _gatherSpotId: 704",
     "_balancingGatherGroupId: 4, _gatherSpotId: 404",
     "tables/gatherGroups.yaml:59: gatherGroupType 7 has 4 spots, but the scene 3 (world/lakeside/scene) places 3 of "
     "them; make availableSpots 3, or place a spot for each of the ids 701 to 704\n"
     "world/lakeside/gathering.yaml:28: This gather spot is placed in the scene 3 (world/lakeside/scene), but its "
     "group 4 is in the scene 2 (world/forest/scene); give it a group of this scene, or place it in the scene 2 "
     "(world/forest/scene)"),
    ("world/lakeside/treasures.yaml", "position: [16, 0, 19]", "position: [16, 0, 70]",
     "world/lakeside/treasures.yaml:6: " + REACH.format("treasure", 3.4)),
    ("world/village/buildings.yaml", "position: [-8, 0, 12]", "position: [-8, 9, 12]",
     "world/village/buildings.yaml:32: " + REACH.format("spot", 4.6)),
    ("world/village/scene.yaml", "position: [-13, 0, 5]", "position: [-13, 0, 90]",
     "world/village/scene.yaml:30: " + REACH.format("character", 4.2)),
    ("world/village/scene.yaml", "position: [-7, 0, -3]", "position: [-7, 0, 90]",
     "world/village/scene.yaml:21: The player enters the scene here, off the ground that it can walk on; move the "
     "entry onto the ground"),
    # The server fills both from one entry, and one of them can never be gathered.
    (GATHERING, "    - name: Berries303", "    - name: Berries302b\n      from: farming/gathering/spots/byHand\n"
     "      position: [-32, 0, -6]\n      rotation: [0, 180, 0]\n"
     "      MonoInteractableSpot: {_spotId: {asset: InteractableId, _id: 304}}\n"
     "      MonoGatherSpot: {_balancingGatherGroupId: 3, _gatherSpotId: 302}\n    - name: Berries303",
     f"{GATHERING}:64: The gather spot 302 of group 3 is placed twice, here and at {GATHERING}:58; give one of them "
     "another _gatherSpotId"),
    # A tap on the ground carries -1, so every such tap would select this spot.
    (GATHERING, "_id: 303}", "_id: -1}",
     f"{GATHERING}:63: This spot of world/village/scene has the interactable id -1, but a tap on the ground carries "
     "-1 and the ids below 0 are kept for such taps; give it an id above 0"),
    # A destination point on the ground does not make up for a chest that the player can never come near.
    (TREASURES, CHEST, chest_standing_at("[16, 0, 69]", "[0, 0, -50]"),
     f"{TREASURES}:6: " + REACH.format("treasure", 3.4)),
    (TREASURES, CHEST, chest_standing_at("[16, 0, 19]", "[0, 0, -20]"),
     f"{TREASURES}:6: The player walks to the destination point of this treasure nearest to where it enters the scene "
     "and stops 20.0 from the treasure, beyond its reach of 3.4; move that point onto the ground within 3.4 of the "
     "treasure"),
]

OFF_THE_GROUND = ("world/village/scene.yaml", "position: [-13, 0, 5]", "position: [-13, 0, 90]")
# (why it plays, [(file, text, change)]): each must still pack.
PLAYABLE = [
    ("a spot that opens wherever the player stands may stand off the ground",
     [(TREASURES, "_id: 21}}\n", "_id: 21}, _needsToBeNearby: false}\n"),
      (TREASURES, "position: [16, 0, 19]", "position: [16, 0, 70]")]),
    ("a hidden scene's spots take no taps, so another scene may use the village's id 22",
     [(TREASURES, "_id: 21}", "_id: 22}")]),
    ("a character that opens wherever the player stands may stand off the ground",
     [("characters/npcs/gardener.yaml", "_skipWocMenuIfOnlyOneAction: true}",
       "_skipWocMenuIfOnlyOneAction: true, _needsToBeNearby: false}"), OFF_THE_GROUND]),
    ("the scene's list of who lives there leaves the gardener out, so nobody stands at its empty place",
     [("world/locations.yaml", "CharacterIds: [1, 2]", "CharacterIds: [2]"), OFF_THE_GROUND]),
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


def pack_each(build, sources, folder, changes_of_each):
    """Packs a copy of the sources with each list of (file, text, replacement) changes, where a text of None writes a
    new file, side by side, since one pack of the sample under the sanitizers takes many seconds; gives (exit code,
    standard error, whether anything was written) for each, in order."""

    def one(number, changes):
        case = folder / f"case-{number}"
        copy = case / "sample"
        shutil.copytree(sources, copy)
        for name, written, replacement in changes:
            if written is None:  # a new file
                assert not (copy / name).exists(), f"{name} is there already"
                (copy / name).write_text(replacement)
                continue
            text = (copy / name).read_text()
            assert written in text, f"{name} no longer has {written!r}"
            (copy / name).write_text(text.replace(written, replacement, 1))
        packed = pack(build, copy, case / "output")
        wrote = (case / "output").exists()
        shutil.rmtree(case)
        return packed.returncode, packed.stderr, wrote

    with ThreadPoolExecutor(max(1, min(8, (os.cpu_count() or 2) // 2))) as pool:
        return list(pool.map(one, range(len(changes_of_each)), changes_of_each))


def check(sample, build, folder):
    sources = folder / "sample"
    shutil.copytree(sample, sources)
    packed = pack(build, sources, folder / "sound")
    assert packed.returncode == 0, packed.stderr

    faulty = pack_each(build, sources, folder, [[(name, written, mistake)] for name, written, mistake, _ in FAULTS])
    for (_, _, mistake, message), (code, said, wrote) in zip(FAULTS, faulty):
        assert (code, said) == (1, message + "\n"), f"{mistake!r}:\n{said}"
        assert not wrote, f"{mistake!r}: something was written"
    print(f"Refused {len(FAULTS)} mistakes in the sample's places at their lines.")

    for (why, _), (code, said, _) in zip(PLAYABLE, pack_each(build, sources, folder, [c for _, c in PLAYABLE])):
        assert code == 0, f"{why}:\n{said}"
    print(f"Packed {len(PLAYABLE)} places that the game can use.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve(), Path(temporary))
