#!/usr/bin/env python3
"""A player who loses the key of the stored account is told where it is kept and gets it back: lost_key.py BUILD"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
from processes import Installation, wait_for

LOGGED_IN = '"gamestate_name":"INIT_1_1_1_1_1_LOGIN_END"'


def play(game, *options, **popen):
    """Starts the client until it has logged in, and returns what it said on the terminal."""
    logins = game.times_tracked(LOGGED_IN)
    game.start_client("--headless", *options, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, **popen)
    wait_for("the login", lambda: game.times_tracked(LOGGED_IN) > logins)
    game.client.terminate()
    _, said = game.client.communicate(timeout=30)
    assert game.client.returncode == 0, f"exit code {game.client.returncode}:\n{said}"
    return said


def warning(said):
    """The folder that the warning of an account that cannot be read names, and what it says to do."""
    said = re.search(r"cannot be decrypted.* kept in (\S+)\. To bring them back, (.*)", said)
    assert said, f"no warning says where the account is kept:\n{said}"
    return Path(said[1]), said[2]


def held(folder):
    return json.loads((folder / "preferences.json").read_text())["ACCOUNT_PLAYER_ID"]["text"]


def follow(game, advice, earlier_key, replaced):
    """Does what the warning says, word by word; `earlier_key` is the key as it was before the loss."""
    kept, steps = advice
    one = f"end the game, copy preferences.json from {kept} into {game.folder}, replacing the one there, and put "
    if replaced:
        assert "the earlier secrets.key beside it, if secrets.key was replaced" in steps, steps
    if steps.startswith(one):
        shutil.copy(kept / "preferences.json", game.folder)
        (game.folder / "secrets.key").write_bytes(earlier_key)
    else:
        raise AssertionError(f"advice not understood: {steps}")


def check_losses(game, other):
    """Each way of losing the key, then the warning's advice, brings the same account back."""
    key = game.folder / "secrets.key"
    losses = [  # what befalls the folder, and whether the key is replaced
        ("the key of another client", lambda: shutil.copy(other / "secrets.key", key), True),
        ("a byte more in the key", lambda: key.write_bytes(key.read_bytes() + b"x"), False),
    ]
    for name, cause, replaced in losses:
        account, accounts = game.preference("ACCOUNT_PLAYER_ID"), game.query("SELECT COUNT(*) FROM account")[0][0]
        earlier_key = key.read_bytes()
        cause()
        advice = warning(play(game))
        assert game.preference("ACCOUNT_PLAYER_ID") != account, f"{name}: no new account was made"
        assert held(advice[0]) == account, f"{name}: {advice[0]} does not hold account {account}"

        follow(game, advice, earlier_key, replaced)
        said = play(game)
        assert "cannot be decrypted" not in said, f"{name}: {said}"
        assert game.preference("ACCOUNT_PLAYER_ID") == account, f"{name}: the advice did not bring the account back"
        assert game.query("SELECT COUNT(*) FROM account")[0][0] == accounts + 1, f"{name}: more than one new account"
        print(f"{name}: account {account} back as {advice[0]} says")


def check_lost_twice(game):
    """A key lost again before the first one is found keeps the first account where the first warning said."""
    key = game.folder / "secrets.key"
    account, first_key = game.preference("ACCOUNT_PLAYER_ID"), key.read_bytes()
    key.unlink()
    first = warning(play(game))
    key.unlink()
    second = warning(play(game))
    assert second[0] != first[0], f"both kept in {first[0]}"
    assert held(first[0]) == account, f"{first[0]} no longer holds account {account}"
    follow(game, first, first_key, False)
    assert "cannot be decrypted" not in play(game)
    assert game.preference("ACCOUNT_PLAYER_ID") == account, "the first account did not come back"
    print(f"lost twice: account {account} back from {first[0]}, the next one kept in {second[0]}")


def check_forbidden_key(game):
    """A key that this user may not read ends the start; doing as the line says brings the account back."""
    key, user = game.folder / "secrets.key", {}
    if os.geteuid() == 0:  # the superuser reads it all the same
        user = {"user": "nobody", "group": "nogroup", "extra_groups": []}
        for place, folders, files in os.walk(game.folder):
            for name in [place, *(Path(place) / entry for entry in folders + files)]:
                shutil.chown(name, "nobody", "nogroup")
    account, accounts = game.preference("ACCOUNT_PLAYER_ID"), game.query("SELECT COUNT(*) FROM account")
    kept = sorted(game.folder.glob("kept-preferences*"))
    key.chmod(0)
    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, **user)
    _, said = game.client.communicate(timeout=30)
    assert game.client.returncode == 1, f"a key it may not read: exit code {game.client.returncode}"
    line = f"Cannot read {key}, the key of the stored secrets: Permission denied. Put the key back there as a file that this user may read"
    assert line in said, f"no line says why:\n{said}"
    assert sorted(game.folder.glob("kept-preferences*")) == kept, "the account was kept aside as if lost"

    key.chmod(0o600)
    said = play(game, **user)
    assert "cannot be decrypted" not in said, said
    assert game.preference("ACCOUNT_PLAYER_ID") == account, "the account did not come back"
    assert game.query("SELECT COUNT(*) FROM account") == accounts, "another account was made"
    print(f"a key it may not read: exit code 1, then account {account} again")


def check_damaged_preferences(game):
    """A preferences file that cannot be read ends the start; one entry that cannot be read costs only that entry."""
    file, aside = game.folder / "preferences.json", game.folder / "aside.json"
    account, accounts = game.preference("ACCOUNT_PLAYER_ID"), game.query("SELECT COUNT(*) FROM account")
    file.rename(aside)
    file.mkdir()
    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    _, said = game.client.communicate(timeout=30)
    assert game.client.returncode == 1, f"a folder as preferences: exit code {game.client.returncode}"
    assert f"Cannot read {file}, the stored preferences and account: it is a folder. Put them back" in said, said
    file.rmdir()
    aside.rename(file)

    stored = json.loads(file.read_text())
    stored["SOME_FLOAT"] = {"float": "not a number"}
    file.write_text(json.dumps(stored))
    said = play(game)
    assert "Cannot read the entries SOME_FLOAT of" in said, said
    assert game.preference("ACCOUNT_PLAYER_ID") == account, "the account was lost"
    assert game.query("SELECT COUNT(*) FROM account") == accounts, "another account was made"
    assert json.loads((game.folder / "preferences.json.unreadable").read_text()) == {"SOME_FLOAT": stored["SOME_FLOAT"]}
    print(f"preferences as a folder: exit code 1; an entry that cannot be read: account {account} again")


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
        key.rmdir()
        (game.folder / "aside.key").rename(key)

        with tempfile.TemporaryDirectory() as other:
            play(game, "--data-dir", other)
            check_losses(game, Path(other))
        check_lost_twice(game)
        check_forbidden_key(game)
        check_damaged_preferences(game)


if __name__ == "__main__":
    main(sys.argv[1])
