#!/usr/bin/env python3
"""A player who loses the key of the stored account is told where it is kept and gets it back: lost_key.py BUILD"""
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
from processes import Installation, wait_for

LOGGED_IN = '"gamestate_name":"INIT_1_1_1_1_1_LOGIN_END"'


def play(game):
    """Starts the client until it has logged in, and returns what it said on the terminal."""
    logins = game.times_tracked(LOGGED_IN)
    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    wait_for("the login", lambda: game.times_tracked(LOGGED_IN) > logins)
    game.client.terminate()
    _, said = game.client.communicate(timeout=30)
    assert game.client.returncode == 0, f"exit code {game.client.returncode}:\n{said}"
    return said


def main(build):
    with tempfile.TemporaryDirectory() as folder, Installation(build, folder) as game:
        key = game.folder / "secrets.key"
        game.start_server()
        play(game)
        account = game.preference("ACCOUNT_PLAYER_ID")

        shutil.move(key, game.folder / "found.key")
        said = play(game)
        warning = re.search(r"cannot be decrypted.* kept in (\S+)\. To bring them back.*", said)
        assert warning, f"no warning says where the account is kept:\n{said}"
        assert game.preference("ACCOUNT_PLAYER_ID") != account, "no new account was made"
        accounts = game.query("SELECT COUNT(*) FROM account")
        print(f"key lost: {warning[0]}")

        # As the warning says.
        shutil.copy(f"{warning[1]}/preferences.json", game.folder)
        shutil.move(game.folder / "found.key", key)
        said = play(game)
        assert "cannot be decrypted" not in said, said
        assert game.preference("ACCOUNT_PLAYER_ID") == account, "the account did not come back"
        assert game.query("SELECT COUNT(*) FROM account") == accounts, "another account was made"
        print(f"key put back: account {account} again")

        key.rename(game.folder / "aside.key")
        key.mkdir()
        game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        _, said = game.client.communicate(timeout=30)
        assert game.client.returncode == 1, f"a folder as key: exit code {game.client.returncode}"
        assert f"Cannot read {key}" in said, f"no line says why:\n{said}"
        assert game.preference("ACCOUNT_PLAYER_ID") == account, "the account was lost"
        assert game.query("SELECT COUNT(*) FROM account") == accounts, "another account was made"
        print(f"a folder as key: exit code 1; {said.strip()}")


if __name__ == "__main__":
    main(sys.argv[1])
