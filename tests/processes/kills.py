#!/usr/bin/env python3
"""Kills client and server at random moments, and checks that nothing is lost: kills.py BUILD_FOLDER [KILLS]"""
import random
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True
import wire
from processes import Installation, wait_for

COIN = 1
KILLS_PER_INSTALLATION = 10


def coins_in(answer):
    return next(item[2][0] for item in map(wire.decode, answer[1]) if item[1] == [COIN])


class Shaker:
    """A headless client, and beside it a second account that sends commands without a pause."""

    def __init__(self, game):
        self.game = game
        game.start_server()
        account = wire.Connection(game.port).send(wire.REGISTER, {})
        self.player, self.token = account[3][0], account[4][0]
        self.answered_coins = self.commands = 0
        self.stored_id = None

    def log_in(self):
        connection = wire.Connection(self.game.port)
        connection.send(wire.LOGIN, {7: self.player, 8: self.token})
        assert coins_in(connection.send(wire.INVENTORY, {})) >= self.answered_coins, "an answered command was undone"
        return connection

    def earn_until(self, connection, stop):
        try:
            while not stop.is_set():
                coin = wire.encode({1: COIN, 2: 1})
                self.answered_coins = coins_in(connection.send(wire.ADD_RESOURCES, {1: self.player, 2: coin, 3: 1}))
                self.commands += 1
        except OSError:
            pass  # the server was killed

    def start_client(self):
        self.game.start_client("--headless", stderr=subprocess.DEVNULL)

    def check_account(self):
        stored = self.game.preference("ACCOUNT_PLAYER_ID")
        assert self.stored_id in (None, stored), "the stored account was lost"
        assert not stored or self.game.query("SELECT 1 FROM account WHERE id = ?", stored), "the server lost it"
        self.stored_id = stored

    def kill_one(self):
        stop = threading.Event()
        earner = threading.Thread(target=self.earn_until, args=(self.log_in(), stop))
        earner.start()
        self.start_client()
        time.sleep(random.uniform(0, 1.5))
        victim = random.choice([self.game.client, self.game.server])
        victim.kill()
        victim.wait()
        stop.set()
        earner.join()
        self.game.client.terminate()
        self.game.client.wait(30)
        if victim is self.game.server:
            self.game.start_server()
        self.check_account()
        self.check_next_start()

    def check_next_start(self):
        # The player's own start-up scene is loaded only after a login.
        logins = self.game.times_tracked("INIT_PLAYERSCENE_END")
        self.start_client()
        wait_for("the next start", lambda: self.game.times_tracked("INIT_PLAYERSCENE_END") > logins)
        self.game.client.terminate()
        assert self.game.client.wait(30) == 0
        self.check_account()
        self.log_in()


def main(build, kills="200"):
    commands = 0
    for done in range(0, int(kills), KILLS_PER_INSTALLATION):
        with tempfile.TemporaryDirectory() as folder, Installation(build, folder) as game:
            shaker = Shaker(game)
            for _ in range(min(KILLS_PER_INSTALLATION, int(kills) - done)):
                shaker.kill_one()
            commands += shaker.commands
    print(f"{kills} kills, {commands} answered commands, nothing lost.")


if __name__ == "__main__":
    main(*sys.argv[1:])
