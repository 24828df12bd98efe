#!/usr/bin/env python3
"""One server and one client to a data folder: a second of either is refused before it touches anything, also when
the lock file was removed, a killed one leaves nothing held, and a start removes the drafts of saves that a killed client
left; a server names an account database that it cannot use: datafolder.py BUILD_FOLDER"""
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

sys.dont_write_bytecode = True
from processes import Installation, wait_for

ROOT = Path(__file__).resolve().parents[2]
SECONDS = 20
RACES = 5


def server(game, folder):
    command = [game.build / "bin/pelora-server", "--port", "0", "--data-dir", folder, "--content", game.build / "content"]
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def snapshot(folder, besides=None):
    """Sizes and times of what lies in the folder, but for what lies in `besides` (another process's folder)."""
    paths = (path for path in Path(folder).rglob("*") if besides is None or not path.is_relative_to(besides))
    return {path: (path.stat().st_size, path.stat().st_mtime_ns) for path in paths}


def refusal(process, folder):
    """The one line of a process that ended at once, which names the folder and what to do."""
    try:
        output, errors = process.communicate(timeout=SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError(f"a second process on {folder} still ran after {SECONDS} s") from None
    assert process.returncode == 1, f"exit code {process.returncode}:\n{errors}"
    assert not output, f"it started: {output}"
    assert errors.count("\n") == 1 and str(folder) in errors and "--data-dir" in errors, errors
    return errors.strip()


def remove_locks(folder):
    """As a person does who takes a lock file for a leftover: the folder stays held all the same."""
    for lock in Path(folder).glob("*.lock"):
        lock.unlink()


def accounts_in(folder):
    with closing(sqlite3.connect(folder / "accounts.sqlite")) as accounts:
        return accounts.execute("SELECT COUNT(*) FROM account").fetchone()[0]


def dead_process():
    finished = subprocess.Popen(["true"])
    finished.wait()
    return finished.pid


def check_servers(game):
    """Two servers started at one moment on an empty folder: one serves, the other makes no account of its own."""
    for race in range(RACES):
        folder = game.folder / f"race-{race}"
        first, second = server(game, folder), server(game, folder)
        addresses = [process.stdout.readline() for process in (first, second)]
        winners = [process for process, address in zip((first, second), addresses) if address]
        assert len(winners) == 1, f"race {race}: {len(winners)} servers started on one folder"
        loser = second if winners[0] is first else first
        line = refusal(loser, folder)
        assert accounts_in(folder) == 14, f"race {race}: {accounts_in(folder)} accounts, not the 14 rivals"
        winners[0].kill()
        winners[0].wait()

    game.start_server()
    for held in ("held", "held without its lock file"):
        if held != "held":
            remove_locks(game.folder / "server")
        before = snapshot(game.folder / "server")
        refusal(server(game, game.folder / "server"), game.folder / "server")
        assert snapshot(game.folder / "server") == before, f"{held}: the refused server changed the folder"
    game.server.kill()
    game.server.wait()
    game.start_server()  # a killed server leaves the folder free
    print(f"A second server on one folder: exit code 1 and nothing written; {line}")


def check_unusable_accounts(game):
    """A server, or ./play, on an account database that is damaged or another program's names it and what to do, ends
    with exit code 1, and leaves the file as it was."""
    foreign = game.folder / "foreign.sqlite"
    with closing(sqlite3.connect(foreign)) as other:
        other.execute("CREATE TABLE song (title TEXT)")
        other.commit()
    damaged = game.folder / "accounts-copy.sqlite"
    damaged.write_bytes(b"SQLite format 3\0" + b"\xff" * 4000)
    cases = [
        ("not a database", b"my farm, written down\n", "file is not a database"),
        ("damaged", damaged.read_bytes(), "cannot be used: "),
        ("another program's", foreign.read_bytes(), "it holds tables of another program (song)"),
    ]
    for kind, content, cause in cases:
        data = game.folder / f"unusable-{kind.split()[0]}"
        (data / "server").mkdir(parents=True)
        accounts = data / "server/accounts.sqlite"
        accounts.write_bytes(content)
        for command in (
            [game.build / "bin/pelora-server", "--port", "0", "--data-dir", data / "server", "--content",
             game.build / "content"],
            [ROOT / "play", "--data-dir", data, "--headless"],
        ):
            ended = subprocess.run(command, capture_output=True, text=True, timeout=SECONDS * 3)
            said = ended.stderr.strip()
            assert ended.returncode == 1 and not ended.stdout, f"{kind}, {command[0].name}: {ended}"
            assert said.count("\n") == 0, f"{kind}: more than one line: {said}"
            for words in (f"The account database {accounts} cannot be used: ", cause,
                          f"Put back a copy of it that works (with its {accounts}-wal, if it had one), or move "
                          f"{accounts} and its -wal and -shm files away to begin with no accounts"):
                assert words in said, f"{kind}, {command[0].name}: {words!r} not in {said!r}"
            assert accounts.read_bytes() == content, f"{kind}: the refused server changed the file"
            left = sorted(path.name for path in (data / "server").iterdir())
            assert left in (["accounts.sqlite"], ["accounts.sqlite", "pelora-server.lock"]), f"{kind}: {left}"
    print(f"A server on an unusable account database names it and what to do: {said}")


def refuse_second_client(game, held):
    """Starts another client beside the one that runs, which must refuse before it touches anything."""
    first = game.client
    first.send_signal(signal.SIGSTOP)  # so that what changes in the folder is the second one's doing
    server = game.folder / "server"  # the server may still be writing what the first client sent before it stopped
    try:
        before = snapshot(game.folder, besides=server)
        game.start_client("--headless", stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = refusal(game.client, game.folder)
        # ./play names the game, not the server that it would start beside the game's.
        play = subprocess.run([ROOT / "play", "--data-dir", game.folder, "--headless"], capture_output=True, text=True)
        named = f" (process {first.pid})" if (game.folder / "pelora.lock").exists() else ";"
        assert play.returncode == 1 and f"Pelora already runs on the data folder {game.folder}{named}" in play.stderr, play
        after = snapshot(game.folder, besides=server)
        changed = sorted(str(path) for path in set(before) | set(after) if before.get(path) != after.get(path))
        assert not changed, f"{held}: the refused client changed {changed}"
    finally:
        first.send_signal(signal.SIGCONT)
        game.client = first
    assert first.poll() is None, f"{held}: the first client ended"
    return line


def check_clients(game):
    drafts = game.folder / "preferences.json.draft-{}", game.folder / "cache/some/bundle.draft-{}"
    stale = [str(draft).format(dead_process()) for draft in drafts]
    kept = str(drafts[0]).format(game.server.pid)  # a process that still runs may finish its draft
    for draft in [*stale, kept]:
        Path(draft).parent.mkdir(parents=True, exist_ok=True)
        Path(draft).write_text("{")

    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the account", lambda: game.preference("ACCOUNT_PLAYER_ID"))
    assert not any(map(os.path.exists, stale)), "a killed save's draft is left"
    assert os.path.exists(kept), "the draft of a running process was removed"
    wait_for("the login", lambda: game.times_tracked("INIT_PLAYERSCENE_END"))

    player = game.preference("ACCOUNT_PLAYER_ID")
    for draft in stale:
        Path(draft).write_text("{")
    line = refuse_second_client(game, "held")

    # A client killed outright leaves the folder free, and the next start plays on with the same account.
    logins = game.times_tracked("INIT_PLAYERSCENE_END")
    game.client.kill()
    game.client.wait()
    game.start_client("--headless", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the next start", lambda: game.times_tracked("INIT_PLAYERSCENE_END") > logins)
    assert game.preference("ACCOUNT_PLAYER_ID") == player, "the next start made a new account"

    remove_locks(game.folder)
    refuse_second_client(game, "held without its lock file")
    game.client.terminate()
    assert game.client.wait(30) == 0
    print(f"A second client on one folder: exit code 1; {line}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary, Installation(sys.argv[1], temporary) as installation:
        check_servers(installation)
        check_unusable_accounts(installation)
        check_clients(installation)
