"""A private D-Bus session bus for the benchmarks, as a desktop has one.

Without a bus in the environment every Qt program waits several milliseconds for one
to be launched before it shows anything, which would hide the programs' own work.
"""
import contextlib
import os
import signal
import subprocess


@contextlib.contextmanager
def session_bus():
    """Starts dbus-daemon for this run and yields its address; ends it by its PID."""
    out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         check=True, capture_output=True, text=True).stdout.split()
    if len(out) != 2:
        raise RuntimeError(f"dbus-daemon printed {out!r}, not an address and a PID")
    address, pid = out[0], int(out[1])
    try:
        yield address
    finally:
        os.kill(pid, signal.SIGTERM)
