#!/usr/bin/env python3
"""Runs the packer as its users do: a fault names its place and leaves the last output alone: pack.py BUILD_FOLDER"""
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCES = {
    "bundles.yaml": 'builtIn: {scenes: [level]}\n'
                    'bundles: {main: {paths: [""], shipped: true}, notes: {paths: [notes]}}\n',
    "level.yaml": "scene:\n  - name: Crate\n    BoxCollider: {size: [1, 2, 1]}\n    AudioSource: {volume: 0.5}\n",
    "notes/welcome.txt": "Welcome",
}
FAULTS = {
    "level.yaml:3: BoxCollider has no field 'sise'; did you mean 'size'?": ("level.yaml", "size:", "sise:"),
    "level.yaml:3: unknown type 'BoxColider'; did you mean 'BoxCollider'?": ("level.yaml", "BoxCollider", "BoxColider"),
    "level.yaml:4: no asset is named 'notes/welcom'; did you mean 'notes/welcome'?":
        ("level.yaml", "volume: 0.5", "clip: notes/welcom"),
}


def write(folder, files):
    for name, text in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text)


def snapshot(folder):
    """Each file's bytes and modification time."""
    return {path.relative_to(folder): (path.read_bytes(), path.stat().st_mtime_ns)
            for path in sorted(folder.rglob("*")) if path.is_file()}


def pack(build, sources, output):
    command = [build / "bin/pelora-pack", sources, "--content", output / "content", "--app", output / "app"]
    return subprocess.run(command, capture_output=True, text=True)


def check(build, folder):
    sources, output = folder / "sources", folder / "output"
    write(sources, SOURCES)
    packed = pack(build, sources, output)
    assert packed.returncode == 0, packed.stderr
    before = snapshot(output)
    assert any(path.parts[:2] == ("content", "Android") for path in before), sorted(before)

    for message, (name, old, new) in FAULTS.items():
        write(sources, {name: SOURCES[name].replace(old, new)})
        faulty = pack(build, sources, output)
        assert (faulty.returncode, faulty.stderr) == (1, message + "\n"), faulty
        assert snapshot(output) == before, f"{message}: the previous output was touched"
        write(sources, SOURCES)

    again = pack(build, sources, output)
    assert again.returncode == 0, again.stderr
    assert snapshot(output) == before, "packing the same sources again rewrote files"
    fresh = pack(build, sources, folder / "fresh")
    assert fresh.returncode == 0, fresh.stderr
    assert {path: data for path, (data, _) in snapshot(folder / "fresh").items()} == \
           {path: data for path, (data, _) in before.items()}, "a fresh folder got other bytes"
    print(f"Refused {len(FAULTS)} faults at their lines and packed {len(before)} files the same way three times.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        check(Path(sys.argv[1]).resolve(), Path(temporary))
