#!/usr/bin/env python3
"""The store on Windows in a Wine prefix of the test's own, for what takes a profile or a
drive of its own. The prefix is made in a moment from the tests' prefix: its registry
copied, its Windows folder shared; it runs its own wineserver, ended with the test.
  profile    a player named in Cyrillic: with no path given, the game's store is
             %APPDATA%\\Varnok\\Varnok.conf in their profile, its folder made on the first
             save; a new run reads it back, and the driver saves and reads the same file
             through its path; a player whose profile has no roaming folder yet gets one
  disk-full  drive T: on a full file system (a tiny tmpfs, mounted in a mount namespace
             of the test's own, so that it is gone with the test whatever happens): a
             save tells that the disk is full, the fighter stays in play, and the old file
             is as it was with nothing left beside it; so too over a damaged file, whose
             copy finds no room either
usage: own_prefix.py WINE64 PREFIX DRIVER_EXE DEFAULT_STORE_EXE CASE
"""
import errno
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "store"))
from store_faults import (NO_SPACE, SAVE_SLOT_1, TWO_SLOTS, Fault, contents, expect,  # noqa: E402
                          messages, put, read_slot, run)

PLAYER = "Игрок Тестов"
NEWCOMER = "Новичок"
DAMAGE = b"this line has no equals sign\n"


class Prefix:
    """A prefix beside the tests' own."""

    def __init__(self, wine64, tests_prefix, folder):
        self.wine64 = wine64
        self.path = os.path.join(folder, "prefix")
        self.env = {"WINEPREFIX": self.path, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
        os.makedirs(os.path.join(self.path, "dosdevices"))
        for name in ("system.reg", "user.reg", "userdef.reg", ".update-timestamp"):
            shutil.copy2(os.path.join(tests_prefix, name), self.path)
        self.drive_c = os.path.join(self.path, "drive_c")
        os.makedirs(os.path.join(self.drive_c, "users"))
        os.symlink(os.path.join(tests_prefix, "drive_c", "windows"), os.path.join(self.drive_c, "windows"))
        self.map_drive("c", self.drive_c)
        self.map_drive("z", "/")

    def map_drive(self, letter, folder):
        os.symlink(folder, os.path.join(self.path, "dosdevices", f"{letter}:"))

    def wrapper(self, program, folder, user):
        """A script that runs `program` in this prefix as `user`, as the tests' wrappers do."""
        path = os.path.join(folder, f"{os.path.basename(program)} as {user}")
        settings = " ".join(shlex.quote(f"{key}={value}") for key, value in self.env.items())
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"#!/bin/sh\nexec env {settings} USER={shlex.quote(user)} "
                    f"{shlex.quote(self.wine64)} {shlex.quote(program)} \"$@\"\n")
        os.chmod(path, 0o755)
        return path

    def run(self, *command):
        done = subprocess.run(list(command), capture_output=True, timeout=60)
        expect(done.returncode == 0, f"{command} ended with status {done.returncode}: {done.stderr!r}")
        return done.stdout.decode("utf-8").strip()

    def end(self):
        wineserver = os.path.join(os.path.dirname(self.wine64), "wineserver")
        subprocess.run([wineserver, "-k"], env=dict(os.environ, **self.env), capture_output=True, timeout=60)


def profile(prefix, folder, driver, default_store):
    roaming = os.path.join(prefix.drive_c, "users", PLAYER, "AppData", "Roaming")
    os.makedirs(roaming)
    store_exe = prefix.wrapper(default_store, folder, PLAYER)
    expect(prefix.run(store_exe, "save", "Вася") == "done", "the first save with no path failed")
    store = os.path.join(roaming, "Varnok", "Varnok.conf")
    expect(os.path.isfile(store), f"no store in %APPDATA%: {os.listdir(roaming)}")
    expect(contents(store).startswith("[save1]\nname=Вася\n".encode()), f"the store holds {contents(store)!r}")
    expect(prefix.run(store_exe, "read") == "Вася", "a new run does not read the save back")

    # The driver through the store's own path, in Windows' words.
    wine_driver = prefix.wrapper(driver, folder, PLAYER)
    windows_path = f"C:\\users\\{PLAYER}\\AppData\\Roaming\\Varnok\\Varnok.conf"
    replies, status = run(wine_driver, windows_path, "set plname Петя\nclick Command6\nclick Command9\n")
    expect(status == 0 and messages(replies) == [], f"the driver's save told {messages(replies)}, status {status}")
    expect(read_slot(wine_driver, windows_path, "save1")[0] == "Вася", "the driver does not read slot 1")
    expect(b"[save2]\nname=\xd0\x9f" in contents(store), f"slot 2 is not in the store: {contents(store)!r}")

    # A profile with no roaming folder yet: made, as Windows makes it at first use.
    newcomer = prefix.wrapper(default_store, folder, NEWCOMER)
    expect(prefix.run(newcomer, "save", "Петя") == "done", "a profile without AppData: the save failed")
    made = os.path.join(prefix.drive_c, "users", NEWCOMER, "AppData", "Roaming", "Varnok", "Varnok.conf")
    expect(os.path.isfile(made), "a profile without AppData: no store made")
    expect(prefix.run(newcomer, "read") == "Петя", "a profile without AppData: the save does not read back")


def fill(path):
    """Writes `path` until the file system has no byte left."""
    with open(path, "wb", buffering=0) as f:
        for chunk in (b"\0" * 4096, b"\0"):
            try:
                while True:
                    f.write(chunk)
            except OSError as error:
                if error.errno != errno.ENOSPC:
                    raise


def disk_full(prefix, folder, driver, _default_store):
    drive = os.path.join(folder, "drive-t")
    os.mkdir(drive)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "varnok-full", drive], capture_output=True)
    expect(mounted.returncode == 0, f"no tmpfs could be mounted: {mounted.stderr!r}")
    prefix.map_drive("t", drive)
    plain = TWO_SLOTS
    damaged = DAMAGE + TWO_SLOTS
    for name, data in (("plain", plain), ("damaged", damaged)):
        put(os.path.join(drive, name + ".conf"), data)
    fill(os.path.join(drive, "filler"))
    wine_driver = prefix.wrapper(driver, folder, PLAYER)
    for name, data in (("plain", plain), ("damaged", damaged)):
        replies, status = run(wine_driver, f"T:\\{name}.conf", "set plname Вася\n" + SAVE_SLOT_1 + "get plname\n")
        expect(status == 0, f"{name}: the driver ended with status {status}")
        expect(messages(replies) == [NO_SPACE], f"{name}: the save told {messages(replies)}")
        expect(replies[-1].get("text") == "Вася", f"{name}: the fighter in play was lost")
        expect(contents(os.path.join(drive, name + ".conf")) == data, f"{name}: the file changed")
        expect(read_slot(wine_driver, f"T:\\{name}.conf", "save2")[0] == "Other", f"{name}: slot 2 does not read")
    left = sorted(os.listdir(drive))
    expect(left == ["damaged.conf", "damaged.conf.lock", "filler", "plain.conf", "plain.conf.lock"],
           f"left on the drive: {left}")


CASES = {"profile": profile, "disk-full": disk_full}


def inside(wine64, tests_prefix, driver, default_store, case, folder):
    """The case in `folder`, in this process's mount namespace for a full disk."""
    prefix = Prefix(wine64, tests_prefix, folder)
    try:
        CASES[case](prefix, folder, driver, default_store)
    except Fault as fault:
        print(f"FAILED: {case}: {fault}")
        return 1
    finally:
        prefix.end()
    print(f"{case}: passed")
    return 0


def main(argv):
    if len(argv) not in (6, 8) or argv[5] not in CASES or (len(argv) == 8 and argv[6] != "--in"):
        print(__doc__, file=sys.stderr)
        return 2
    paths = [os.path.abspath(path) for path in argv[1:5]]
    case = argv[5]
    if len(argv) == 8:
        return inside(*paths, case, argv[7])
    with tempfile.TemporaryDirectory() as folder:
        if case != "disk-full":
            return inside(*paths, case, folder)
        # A mount of the test's own, private to a namespace that ends with this run.
        share = ["--map-root-user"] if os.geteuid() != 0 else []
        done = subprocess.run(["unshare", "--mount", "--propagation", "private", *share, sys.executable,
                               os.path.abspath(__file__), *paths, case, "--in", folder])
        if done.returncode not in (0, 1):
            print(f"FAILED: {case}: no mount namespace of its own (unshare --mount ended with {done.returncode})")
            return 1
        return done.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
