#!/usr/bin/env python3
"""Runs a command while one Windows program stays running in the tests' Wine prefix, so
that the prefix's wineserver lasts the whole command.

Debian runs wineserver with -p0: it shuts down the moment the last program in its
prefix ends, and a program started in that moment is ended with it, with status 1 and
nothing said. A run that kills its program and at once starts the next (the kill
harness) meets that moment now and then; with a program kept running it never comes.
The program kept is hold_lock.exe, on a file of its own beside the prefix.
usage: server_kept.py HOLD_LOCK_WRAPPER COMMAND [ARGUMENT...]
"""
import os
import subprocess
import sys
import tempfile


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        keeper = subprocess.Popen([argv[1], os.path.join(folder, "kept.lock")], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE)
        try:
            if keeper.stdout.readline().strip() != b"held":
                print(f"FAILED: the program kept running did not start (status {keeper.wait()})")
                return 1
            return subprocess.run(argv[2:]).returncode
        finally:
            keeper.stdin.close()
            keeper.wait(timeout=60)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
