"""Runs the real executables, for the checks in this folder."""
import json
import os
import sqlite3
import subprocess
import time
from contextlib import closing
from pathlib import Path


def wait_for(what, is_there, seconds=60):
    deadline = time.monotonic() + seconds
    while not is_there():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.02)


class Installation:
    """One data folder with its server and client. Leaving the `with` block ends both."""

    def __init__(self, build, folder):
        self.build, self.folder = Path(build).resolve(), Path(folder)
        self.server = self.client = None
        self.port = 0

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        for process in filter(None, (self.client, self.server)):
            process.kill()
            process.wait()

    def start_server(self):
        command = [self.build / "bin/pelora-server", "--port", str(self.port), "--data-dir", self.folder / "server"]
        self.server = subprocess.Popen([*command, "--content", self.build / "content"], stdout=subprocess.PIPE)
        with self.server.stdout as output:
            self.port = int(output.readline().rsplit(b":", 1)[1])

    def start_client(self, *options, **popen):
        address = f"127.0.0.1:{self.port}"
        urls = {
            "gateway": f"http://{address}",
            "server": f"ws://{address}/master/client",
            "content": f"http://{address}/content",
            "telemetry": f"http://{address}/telemetry",
        }
        command = [self.build / "bin/pelora", "--data-dir", self.folder]
        command += [f"--{name}={url}" for name, url in urls.items()]
        command += options  # the last of an option holds, so these may replace an address
        self.client = subprocess.Popen(command, env={**os.environ, "LC_ALL": "C.UTF-8"}, **popen)

    def times_tracked(self, text):
        records = self.folder / "server/tracking.jsonl"
        return records.read_text().count(text) if records.exists() else 0

    def preference(self, key):
        """Its text, or None."""
        file = self.folder / "preferences.json"
        entry = json.loads(file.read_text()).get(key) if file.exists() else None
        return entry and next(iter(entry.values()))

    def query(self, statement, *values):
        with closing(sqlite3.connect(self.folder / "server/accounts.sqlite")) as accounts:
            return accounts.execute(statement, values).fetchall()
