#!/usr/bin/env python3
"""Options that client and server refuse at the option, as CLI11 refuses the others, and with nothing written:
options.py BUILD_FOLDER"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

REFUSED = 105  # the exit code of every option that fails its check, such as --size 3
FOLDER = "expected a folder, not an empty name"
WS = "expected ws:// or wss:// and a host"
HTTP = "expected http:// or https:// and a host"

# (program, options, the first line of what it says)
CASES = [
    ("pelora", ["--size", "3"], "--size: expected WIDTHxHEIGHT, each from 200 to 8192"),
    ("pelora", ["--data-dir", ""], f"--data-dir: {FOLDER}"),
    ("pelora", ["--server", "ws://"], f"--server: {WS}"),
    ("pelora", ["--server", "wss://:443/master/client"], f"--server: {WS}"),
    ("pelora", ["--server", "http://127.0.0.1/master/client"], f"--server: {WS}"),
    ("pelora", ["--gateway", "http:///"], f"--gateway: {HTTP}"),
    ("pelora", ["--gateway", "https://player@/"], f"--gateway: {HTTP}"),
    ("pelora", ["--content", "http://?bundle"], f"--content: {HTTP}"),
    ("pelora", ["--content", "ftp://127.0.0.1/content"], f"--content: {HTTP}"),
    ("pelora", ["--telemetry", "https://[]:80/telemetry"], f"--telemetry: {HTTP}"),
    ("pelora-server", ["--data-dir", ""], f"--data-dir: {FOLDER}"),
    # An empty value after "=" is refused as an empty one, not filled with the next option.
    ("pelora", ["--data-dir="], f"--data-dir: {FOLDER}"),
    ("pelora", ["--data-dir=", "--gateway=http://127.0.0.1:1"], f"--data-dir: {FOLDER}"),
    ("pelora", ["--gateway=", "--data-dir", "x"], f"--gateway: {HTTP}"),
    ("pelora", ["--server=", "--console"], f"--server: {WS}"),
    ("pelora-server", ["--data-dir=", "--port", "0"], f"--data-dir: {FOLDER}"),
    ("pelora-server", ["--data-dir", "d", "--content="], f"--content: {FOLDER}"),
    ("pelora-pack", ["--content=", "--app", "app", "sample"], f"--content: {FOLDER}"),
    ("pelora-pack", ["--content", "c", "--app", "app", ""], f"source: {FOLDER}"),
]


def main(build):
    build = Path(build).resolve()
    with tempfile.TemporaryDirectory() as home:
        environment = {**os.environ, "HOME": home, "LC_ALL": "C.UTF-8"}
        for name in ("XDG_DATA_HOME", "XDG_CACHE_HOME"):
            environment.pop(name, None)
        for program, options, message in CASES:
            command = [build / "bin" / program, *options, "--headless"]
            if program == "pelora-server":
                command = [build / "bin" / program, "--content", build / "content", *options]
            if program == "pelora-pack":
                command = [build / "bin" / program, *options]
            ended = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=30)
            said = ended.stderr.splitlines()[:1]
            assert (ended.returncode, said) == (REFUSED, [message]), f"{program} {options}: {ended}"
            assert not any(Path(home).iterdir()), f"{program} {options} wrote {list(Path(home).rglob('*'))}"
    print(f"Refused {len(CASES)} options with exit code {REFUSED}, and wrote nothing.")


if __name__ == "__main__":
    main(sys.argv[1])
