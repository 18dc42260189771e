#!/usr/bin/env python3
"""Checks that varnok-driver fails when its replies cannot be written.

With standard output on a full device or closed, the driver must end with a status
other than 0, and with it closed it must not touch the store (a closed descriptor would
otherwise be handed to the store's file, and the replies written into it).
usage: driver_output_test.py DRIVER
"""
import os
import subprocess
import sys
import tempfile

SCRIPT = b"set plname Vasya\nclick Command6\nclick Command8\nscreen\n"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    driver = argv[1]
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        store = os.path.join(tmp, "Varnok.conf")
        cases = {
            "standard output on /dev/full": dict(stdout=open("/dev/full", "wb")),
            "standard output closed": dict(stdout=subprocess.DEVNULL, preexec_fn=lambda: os.close(1)),
        }
        for what, how in cases.items():
            done = subprocess.run([driver, "--store", store], input=SCRIPT, stderr=subprocess.PIPE,
                                  timeout=60, **how)
            if done.returncode == 0:
                print(f"{what}: the driver ended with status 0")
                failed = True
            if what.endswith("closed") and os.path.exists(store):
                print(f"{what}: the store was written: {open(store, 'rb').read()!r}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
