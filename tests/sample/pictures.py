#!/usr/bin/env python3
"""A picture of the sample's art that refers to something missing is refused at its line: pictures.py ART_FOLDER"""
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, sys.argv[1])
from kit import picture

ICON = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">\n  <g id="icon"><circle r="9"/></g>\n{}\n</svg>\n'
FAULTS = {
    '<use href="carot.svg#icon"/>': '<use href="carot.svg#icon"> names carot.svg, which does not exist',
    '<use href="carrot.svg#icons"/>': '<use href="carrot.svg#icons">: no element of carrot.svg has the id icons',
    '<use href="#leaf"/>': '<use href="#leaf">: no element of this file has the id leaf',
    '<image xlink:href="photo.png"/>': '<image href="photo.png"> names photo.png, which does not exist',
    "<g>": "this is no well-formed SVG: mismatched tag",
}


def check(folder):
    (folder / "carrot.svg").write_text(ICON.format(""))
    good = {"carrotSeeds": '<use href="carrot.svg#icon"/><use href="#icon"/>', "banner": '<image href="carrot.svg"/>'}
    for name, body in good.items():
        (folder / f"{name}.svg").write_text(ICON.format(body))
        assert picture.rasterise_file(folder / f"{name}.svg").startswith(b"\x89PNG"), name
    for index, (body, message) in enumerate(FAULTS.items()):
        path = folder / f"faulty{index}.svg"
        path.write_text(ICON.format(body))
        try:
            picture.rasterise_file(path)
        except picture.SourceError as error:
            line = 4 if body == "<g>" else 3
            assert (error.path, error.line, error.message) == (path.resolve(), line, message), (body, error.args)
        else:
            raise AssertionError(f"{body} was drawn")
    print(f"Drew {len(good)} pictures and refused {len(FAULTS)} at their lines.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(temporary))
