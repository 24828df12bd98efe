#!/usr/bin/env python3
"""A first start on a full disk keeps the new account once there is room again: full_disk.py BUILD [--tmpfs]

By default the disk is full by a file size limit of the client's process, which any machine allows; with --tmpfs (as
root) the data folder is a small filesystem that a filler file fills."""
import errno
import os
import resource
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
from processes import Installation, wait_for

LOGGED_IN = '"gamestate_name":"INIT_1_1_1_1_1_LOGIN_END"'


class LimitedFiles:
    """No file of the client can grow until `make_room`."""

    def __init__(self, folder):
        self.folder, self.client = folder, None

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        pass

    @staticmethod
    def preexec():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a write past the limit fails, as on a full disk
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))

    def make_room(self):
        resource.prlimit(self.client.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


class SmallFilesystem:
    """A 3 MB filesystem at the folder, filled up but for a few bytes."""

    def __init__(self, folder):
        self.folder, self.client, self.preexec = folder, None, None

    def __enter__(self):
        self.folder.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m,mode=0700", "tmpfs", self.folder], check=True)
        filler = os.open(self.folder / "filler", os.O_WRONLY | os.O_CREAT, 0o600)
        try:
            while os.write(filler, b"\0" * 512):
                pass
        except OSError as error:
            if error.errno != errno.ENOSPC:
                self.__exit__()
                raise
        finally:
            os.close(filler)
        return self

    def __exit__(self, *failure):
        subprocess.run(["umount", self.folder], check=True)

    def make_room(self):
        (self.folder / "filler").unlink()


def main(build, disk_kind):
    with tempfile.TemporaryDirectory() as place, Installation(build, place) as game:
        game.start_server()
        data = Path(place) / "data"
        with disk_kind(data) as disk:
            game.start_client("--headless", "--data-dir", data, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True, preexec_fn=disk.preexec)
            disk.client = game.client
            wait_for("the login", lambda: game.times_tracked(LOGGED_IN) == 1)
            assert not (data / "preferences.json").exists(), "the preferences were stored on a full disk"
            account, accounts = game.query("SELECT MAX(id), COUNT(*) FROM account")[0]

            disk.make_room()
            wait_for("the save that follows by itself", (data / "preferences.json").exists, 30)
            game.client.terminate()
            _, said = game.client.communicate(timeout=30)
            assert game.client.returncode == 0, f"exit code {game.client.returncode}:\n{said}"
            assert "Cannot write" in said, f"the full disk went unsaid:\n{said}"
            assert "preferences.json is stored again" in said, said
            assert (data / "secrets.key").exists(), "the key of the stored token was never stored"
            print(f"full, then room: {said.strip().splitlines()[0]}")

            game.start_client("--headless", "--data-dir", data, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True)
            wait_for("the second login", lambda: game.times_tracked(LOGGED_IN) == 2)
            game.client.terminate()
            _, said = game.client.communicate(timeout=30)
            assert "cannot be decrypted" not in said, said
            assert game.query("SELECT MAX(id), COUNT(*) FROM account")[0] == (account, accounts), "another account began"
            print(f"the next start logs in as account {account}")


if __name__ == "__main__":
    main(sys.argv[1], SmallFilesystem if "--tmpfs" in sys.argv[2:] else LimitedFiles)
