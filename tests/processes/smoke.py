#!/usr/bin/env python3
"""Plays the first minute in a window on an X server of its own, by real keys and clicks: smoke.py BUILD_FOLDER"""
import json
import math
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
from processes import Installation, wait_for
from xserver import own_display

START = (-7, -3)
CONFIRM_NAME = (640, 556)
OPEN_GROUND = (760, 480)


def click(point):
    subprocess.run(["xdotool", "mousemove", *map(str, point), "sleep", "0.2", "click", "1"], check=True)


def play(game):
    game.start_server()
    game.start_client("--size", "1280x720", stderr=subprocess.PIPE, text=True)

    def is_named():
        subprocess.run(["xdotool", "mousemove", "640", "200", "key", *["BackSpace"] * 6, "type", "Robin"], check=True)
        time.sleep(2)
        click(CONFIRM_NAME)
        time.sleep(1)
        return game.query("SELECT 1 FROM account WHERE name = 'Robin'")

    wait_for("the account", lambda: game.preference("ACCOUNT_PLAYER_ID"))
    wait_for("the name", is_named)
    wait_for("the village", lambda: game.times_tracked("GAME_JOINED"))
    time.sleep(8)  # the camera flies in
    for _ in range(3):
        click(OPEN_GROUND)
        time.sleep(2)

    game.client.terminate()
    assert game.client.wait(30) == 0, "SIGTERM is a quit, with exit code 0"
    said = game.client.stderr.read().splitlines()
    noise = [line for line in said if line.startswith(("ALSA lib", "AL lib"))]
    assert not noise, f"the sound libraries' own messages belong in the log, not on the terminal: {noise}"
    position = json.loads(game.preference("LAST_PLAYER_POSITION"))["Position"]
    walked = math.dist(START, (position["x"], position["z"]))
    assert walked > 2, "the player has not walked"
    print(f"Named a player, walked {walked:.0f} units and quit.")


if __name__ == "__main__":
    with own_display("1280x720x24"), tempfile.TemporaryDirectory() as folder, Installation(sys.argv[1], folder) as game:
        play(game)
