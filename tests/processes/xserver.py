#!/usr/bin/env python3
"""Runs a command under an X server of its own: xserver.py WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]

The server takes the first free display itself and says which, so servers that start at the same moment cannot take
each other's. Only a client with the server's cookie may connect to it."""
import contextlib
import ctypes
import os
import secrets
import select
import signal
import struct
import subprocess
import sys
import tempfile

START_SECONDS = 60


def _end_with_parent():
    """The server and the command end when this process ends, however it ends."""
    set_parent_death_signal = 1
    ctypes.CDLL(None, use_errno=True).prctl(set_parent_death_signal, signal.SIGTERM)


def _write_cookie(path):
    """An authority file whose one entry holds for any display of this machine."""

    def counted(data):
        return struct.pack(">H", len(data)) + data

    any_address = 0xFFFF
    entry = counted(b"") + counted(b"") + counted(b"MIT-MAGIC-COOKIE-1") + counted(secrets.token_bytes(16))
    with open(path, "wb") as file:
        file.write(struct.pack(">H", any_address) + entry)


def _read_display(announcements, server, log):
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([announcements], [], [], START_SECONDS)
        piece = os.read(announcements, 16) if ready else b""
        if not piece:
            server.kill()
            server.wait()
            log.seek(0)
            sys.exit(f"Xvfb did not start:\n{log.read().decode(errors='replace')}")
        number += piece
    return ":" + number.decode().strip()


@contextlib.contextmanager
def own_display(screen):
    """Points DISPLAY and XAUTHORITY of this process at a new X server of the screen WIDTHxHEIGHTxDEPTH, and leaves
    WAYLAND_DISPLAY out, while the block runs."""
    with tempfile.TemporaryDirectory(prefix="pelora-x-") as folder, tempfile.TemporaryFile() as log:
        cookie = os.path.join(folder, "cookie")
        _write_cookie(cookie)
        announcements, announce = os.pipe()
        # Without -noreset the server resets whenever its last client leaves, and refuses whoever connects meanwhile.
        command = ["Xvfb", "-displayfd", str(announce), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"]
        command += ["-auth", cookie]
        server = subprocess.Popen(command, pass_fds=[announce], stdout=log, stderr=log, preexec_fn=_end_with_parent)
        os.close(announce)
        saved = {name: os.environ.pop(name, None) for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY")}
        try:
            os.environ.update(DISPLAY=_read_display(announcements, server, log), XAUTHORITY=cookie)
            yield os.environ["DISPLAY"]
        finally:
            os.close(announcements)
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
            server.terminate()
            try:
                server.wait(10)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    # A termination ends the command and the server as well, by the parent death signal and the `with` block.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with own_display(sys.argv[1]):
        code = subprocess.run(sys.argv[2:], preexec_fn=_end_with_parent).returncode
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
