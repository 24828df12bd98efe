#!/usr/bin/env python3
"""A headless client that meets a fatal start-up error ends at once, says why once, loses nothing: headless.py BUILD"""
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
from processes import Installation, wait_for

NOBODY = "127.0.0.1:1"  # nothing listens on port 1
UNREACHABLE = {"server": f"ws://{NOBODY}/x", "content": f"http://{NOBODY}/", "gateway": f"http://{NOBODY}/"}
SECONDS = 20


def sessions(game):
    return int(game.preference("SESSION_COUNT"))


def check(game, name, address):
    account, count = game.preference("ACCOUNT_PLAYER_ID"), sessions(game)
    start = time.monotonic()
    game.start_client("--headless", f"--{name}={address}", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        _, errors = game.client.communicate(timeout=SECONDS)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"with the {name} unreachable the client still ran after {SECONDS} s") from None
    took = time.monotonic() - start
    ending = [line for line in errors.splitlines() if "the client ends" in line]
    reason = [line for line in errors.splitlines() if address in line]
    assert game.client.returncode == 1, f"{name}: exit code {game.client.returncode}"
    assert ending, f"{name}: no line says that the client ends:\n{errors}"
    assert len(reason) == 1, f"{name}: not one line names {address}:\n{errors}"
    assert "Exception" not in errors, f"{name}: a line names the failure's class:\n{errors}"
    assert game.preference("ACCOUNT_PLAYER_ID") == account, f"{name}: the stored account was lost"
    assert sessions(game) == count + 1, f"{name}: what the run stored was not flushed"
    print(f"{name} unreachable: exit code 1 after {took:.1f} s; {reason[0]} {ending[-1]}")


def check_refused_account(game):
    """A server that no longer knows the stored account asks whether to forget it; nobody can say yes."""
    game.server.terminate()
    game.server.wait(30)
    for file in (game.folder / "server").glob("accounts.sqlite*"):
        file.unlink()
    game.start_server()
    stored = {key: game.preference(key) for key in ("ACCOUNT_PLAYER_ID", "secret:ACCOUNT_TOKEN_ID")}
    accounts = game.query("SELECT COUNT(*) FROM account")
    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        _, errors = game.client.communicate(timeout=SECONDS)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"with the account refused the client still ran after {SECONDS} s") from None
    ending = [line for line in errors.splitlines() if "the client ends" in line]
    assert game.client.returncode == 1, f"refused account: exit code {game.client.returncode}"
    assert ending and "Login failed with" in ending[-1], f"refused account: no line says why:\n{errors}"
    assert {key: game.preference(key) for key in stored} == stored, "the refused account was forgotten unasked"
    assert game.query("SELECT COUNT(*) FROM account") == accounts, "a new account was made unasked"
    print(f"account refused: exit code 1; {ending[-1]}")


def main(build):
    with tempfile.TemporaryDirectory() as folder, Installation(build, folder) as game:
        game.start_server()
        game.start_client("--headless", stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        wait_for("the account", lambda: game.preference("ACCOUNT_PLAYER_ID"))
        wait_for("the start", lambda: game.times_tracked("INIT_PLAYERSCENE_END"))
        game.client.terminate()
        output, errors = game.client.communicate(timeout=30)
        assert game.client.returncode == 0
        # Attribution runs with its debug mode off, so its calls are not printed.
        assert "[Attribution]" not in output + errors, f"a start printed attribution calls:\n{output}{errors}"
        for name, address in UNREACHABLE.items():
            check(game, name, address)
        check_refused_account(game)


if __name__ == "__main__":
    main(sys.argv[1])
