"""Makes the sample world's art: python3 build.py OUT_DIR writes OUT_DIR/art/{models,icons,images,sounds}."""
import argparse
import importlib
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from kit import gltf, picture
from kit.model import as_model

SOURCE = Path(__file__).resolve().parent
ICON_SIZE = "192"
FAMILIES = ("characters", "plants", "buildings", "props", "crops", "gatherables", "tools", "markers")
PLACES = ("village", "forest", "lakeside")
# The margins (left, bottom, right, top) that keep their size when a picture is stretched.
SLICE_BORDERS = {
    "panel": [60] * 4,
    "plank": [44] * 4,
    "rounded": [28] * 4,
    "roundedOutline": [28] * 4,
    "pill": [31] * 4,
    "ribbon": [110, 0, 110, 0],
    **{f"button{colour}": [40] * 4 for colour in ("Green", "Gold", "Cream", "Red", "Grey")},
}


def module_files(name):
    return importlib.import_module(name).files()


def model_files(family):
    models = importlib.import_module(f"models.{family}").models()
    return {f"models/{name}.glb": gltf.encode(as_model(model)) for name, model in models.items()}


def place_files(name):
    landscape = importlib.import_module(f"scenery.{name}").landscape()
    return {f"models/{name}.glb": gltf.encode(landscape.model()), f"images/{name}Ground.png": landscape.ground_kinds()}


def import_files():
    files = {f"images/{name}.png.import": f"border: {border}\n".encode() for name, border in SLICE_BORDERS.items()}
    # The splash fills the screen, so smaller copies of it would only cost time and memory.
    return files | {"images/splash.png.import": b"hasMipmaps: false\n"}


def picture_files(folder, *options):
    return {
        f"{folder}/{path.stem}.png": picture.rasterise_file(path, *options)
        for path in sorted((SOURCE / folder).glob("*.svg"))
    }


def write(folder, files):
    """Leaves unchanged files untouched, so that nothing is packed again for them."""
    for name, data in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    folder = parser.parse_args().out_dir.resolve() / "art"
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing; it comes with the package librsvg2-bin.")

    jobs = [(place_files, name) for name in PLACES]
    jobs += [(module_files, name) for name in ("music", "sounds", "faces")]
    jobs += [(picture_files, "icons", "--width", ICON_SIZE), (picture_files, "images"), (import_files,)]
    jobs += [(model_files, family) for family in FAMILIES]
    with ProcessPoolExecutor() as pool:
        results = [pool.submit(*job) for job in jobs]
        try:
            write(folder, {name: data for result in results for name, data in result.result().items()})
        except picture.SourceError as error:
            sys.exit(f"{error.path.relative_to(SOURCE.parent)}:{error.line}: {error.message}")


if __name__ == "__main__":
    main()
